#pragma once
// Internal to platform/: the game window. The 8-bit picture goes through a 256-entry colour lookup into
// a streaming texture, scaled by a whole factor. The last picture is kept so that a palette change alone
// can be shown again without the game presenting; a change the game's next flip shows waits for it.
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
// A palette change seen by the pump waits this long for the game's next flip, which shows it: longer than
// a frame at the slowest game speed (54 a second) and than two frames at 60 with every other one skipped.
inline constexpr uint64_t kRecolourWaitsForFlipMs = 40;
// Called by every pump. Shows the last picture again when the attached palette no longer matches the
// colours it was shown with and no flip has shown them within kRecolourWaitsForFlipMs of the pump first
// seeing the change; once it has, every further change at the first pump (until the game flips again).
// When exposed is set (the window uncovered), it shows the picture at once.
void SdlRefreshWindow(bool exposed);
// SDL_RenderPresent calls for the game's picture since start-up: the game's presents and the re-shows.
int64_t SdlWindowPresentCount();
// Brings the system cursor in line with the game's cursor flag.
void SdlApplyCursorFlag();

// Null while no window is open. For message-box parents and the windowed tests.
SDL_Window* SdlWindow();
SDL_Renderer* SdlRenderer();
// Whole-pixel scale of the picture in the window (1 when no window is open).
int32_t SdlWindowScale();

}  // namespace plat::detail
