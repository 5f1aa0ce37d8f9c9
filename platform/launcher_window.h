#pragma once
// The game's one window, opened early for the launcher. The launcher's view draws into it with a renderer
// lent for that time; when the game starts the renderer goes and the display takes the same window on.
// Only the launcher's view uses the SDL types named here.
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace plat {

// Opens the window as the launcher: caption "T O R V E", centred, not resizable, width x height client
// pixels at one pixel per pixel, cursor shown. False (nothing opened, a line on stderr) headless, when a
// window is already open, or when the window or its renderer cannot be made.
bool OpenLauncherWindow(int32_t width, int32_t height);
// The launcher's window and lent renderer; null while there is none.
SDL_Window* LauncherWindow();
SDL_Renderer* LauncherRenderer();
// Destroys the lent renderer; the window stays open for the display.
void ReleaseLauncherRenderer();

// Every window event goes to the hook first, then on as usual (a close still requests the exit).
using RawEventHook = void (*)(const SDL_Event& event);
void SetRawEventHook(RawEventHook hook);

// The open window's id, the same from the launcher to the game; 0 without a window.
uint32_t WindowId();
// The open window's client size; false without a window.
bool WindowClientSize(int32_t* width, int32_t* height);
// The window's pixels as its renderer last drew them, saved as a 24-bit BMP.
bool SaveWindowBmp(const std::string& path, std::string* error);

}  // namespace plat
