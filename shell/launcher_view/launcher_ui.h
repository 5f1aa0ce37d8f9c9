#pragma once
// The launcher window's look: every visible launcher control drawn with Dear ImGui at its place, acting
// through the launcher model. Free of any backend: the caller owns the ImGui context, feeds it input and
// shows what it draws. Only this view's own files include ImGui.
#include <cstdint>

#include "shell/launcher_model.h"

// The client area under the menu bar, and the bar's height at the launcher's font and frame padding.
inline constexpr int32_t kLauncherClientWidth = 352;
inline constexpr int32_t kLauncherClientHeight = 272;
inline constexpr int32_t kLauncherMenuBarHeight = 17;

// Prepares the current ImGui context: no settings or log file, the light style, the launcher's fonts
// (whoever builds the atlas first builds them) and the FONT dialog. False when the font file is missing
// and ImGui's own font stands in (with one warning on stderr).
bool SetUpLauncherUi();
// After the ImGui context is gone: frees what the fonts needed until the atlas was built.
void ForgetLauncherUi();
// One launcher frame, between ImGui's NewFrame and Render.
void DrawLauncherUi();

// Parts of a control that take their own clicks.
enum class TLauncherUiPart : int32_t { Whole, Minus, Plus, Item0, Item1, Item2, Item3, Ok, Count };

struct TLauncherUiRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    const char* text = nullptr;  // the caption or item text drawn there, UTF-8
    uint8_t drawn = 0;
};

// Where the last frame drew a control or one of its parts, in window pixels (menu bar included); drawn
// is 0 when that frame did not draw it.
TLauncherUiRect LauncherUiRect(TLauncherControl control, TLauncherUiPart part = TLauncherUiPart::Whole);
