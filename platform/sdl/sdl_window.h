#pragma once
// Internal to platform/: the game window. The 8-bit picture goes through a 256-entry colour lookup into
// a streaming texture, scaled by a whole factor. The last picture is kept so that a palette change alone
// can be shown again without the game presenting.
#include <cstdint>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Window;

namespace plat::detail {

// Opens the window for the display; a window left by the launcher is taken on, resized and given its
// own renderer.
bool SdlOpenWindow(const DisplayConfig& config);
// The launcher's window with a renderer of its own (lent to the launcher's view).
bool SdlOpenLauncherWindow(int32_t width, int32_t height);
void SdlReleaseLauncherRenderer();
bool SdlLauncherWindowOpen();
void SdlCloseWindow();
void SdlPresent(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                const PaletteEntry* palette256);
// Shows the last picture again when the attached palette no longer matches the colours it was shown
// with (a palette change without a present), or unconditionally when force is set (window exposed).
void SdlRefreshWindow(bool force);
// Brings the system cursor in line with the game's cursor flag.
void SdlApplyCursorFlag();

// Null while no window is open. For message-box parents and the windowed tests.
SDL_Window* SdlWindow();
SDL_Renderer* SdlRenderer();
// Whole-pixel scale of the picture in the window (1 when no window is open).
int32_t SdlWindowScale();

}  // namespace plat::detail
