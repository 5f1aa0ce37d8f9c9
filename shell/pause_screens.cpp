#include "shell/pause_screens.h"

#include <cstdint>

#include "engine/joykeyex2.h"
#include "engine/pause.h"
#include "render/blitter.h"
#include "render/devices.h"

namespace {

// Pictures of the system sheet: the pause title and the continue / quit cursor.
constexpr TRect kPauseTitle{248, 64, 288, 80};
constexpr TRect kChoiceContinue{256, 1640, 288, 1664};
constexpr TRect kChoiceQuit{256, 1664, 288, 1688};

void DrawPicture(plat::Surface dest, int32_t x, int32_t y, plat::Surface src, const TRect& rect) {
    BlitSprite(dest, x, y, src, rect, 0, 0, bmSprite, 0, 0, 1);
}

// The built-in picture with the pause's title and the cursor on the choice.
void DrawPause(bool quit) {
    DrawBuiltInPause(quit);
    DrawPicture(BackBuffer, 140, 96, SystemSheet, kPauseTitle);
    DrawPicture(BackBuffer, 144, 120, SystemSheet, quit ? kChoiceQuit : kChoiceContinue);
}

}  // namespace

void RunGamePauseScreen1P() { RunPauseLoop(JOY, false, DrawPause); }
void RunGamePauseScreen2P() { RunPauseLoop(JOY2, true, DrawPause); }

void InstallGamePauseScreens() {
    PauseScreen1P = RunGamePauseScreen1P;
    PauseScreen2P = RunGamePauseScreen2P;
}
