// The launcher's share of the game window: opening it early, lending its renderer, the raw-event hook
// and a readback of its pixels.
#include "platform/sdl/sdl_launcher.h"

#include <SDL.h>

#include <string>

#include "platform/foreign_code.h"
#include "platform/launcher_window.h"
#include "platform/platform.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_window.h"

namespace plat {
namespace {

// Null means no hook: SdlFeedRawEvent then passes nothing on, and the backend's own handling still
// sees every event; the reset clears it.
RawEventHook gRawEventHook = nullptr;

void ResetLauncherWindow() { gRawEventHook = nullptr; }
TORVE_REGISTER_RESET(ResetLauncherWindow);

// The launcher gets a window only when the run is not headless and the SDL backend has started;
// otherwise opening fails.
bool Windowed() { return !IsHeadless() && detail::SdlBackendRunning(); }

}  // namespace

bool OpenLauncherWindow(int32_t width, int32_t height) {
    if (!Windowed()) return false;
    const ForeignCodeScope scope;  // display drivers keep blocks for the life of the process
    return detail::SdlOpenLauncherWindow(width, height);
}

// Null whenever the launcher's window is not open, even if the game's window exists.
SDL_Window* LauncherWindow() { return detail::SdlLauncherWindowOpen() ? detail::SdlWindow() : nullptr; }

SDL_Renderer* LauncherRenderer() { return detail::SdlLauncherWindowOpen() ? detail::SdlRenderer() : nullptr; }

void ReleaseLauncherRenderer() {
    const ForeignCodeScope scope;
    detail::SdlReleaseLauncherRenderer();
}

void SetRawEventHook(RawEventHook hook) { gRawEventHook = hook; }

// 0 when no window exists, so callers can compare it against an event's window id.
uint32_t WindowId() {
    SDL_Window* window = detail::SdlWindow();
    return window != nullptr ? SDL_GetWindowID(window) : 0;
}

bool WindowClientSize(int32_t* width, int32_t* height) {
    SDL_Window* window = detail::SdlWindow();
    if (window == nullptr) return false;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    *width = w;
    *height = h;
    return true;
}

// Saves the renderer's current output as a 24-bit BMP, with the logical size and viewport cleared
// so the whole output is read; they are put back whether the save succeeds or fails.
bool SaveWindowBmp(const std::string& path, std::string* error) {
    const ForeignCodeScope scope;
    SDL_Renderer* renderer = detail::SdlRenderer();
    if (renderer == nullptr) {
        *error = "no window to read back";
        return false;
    }
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        *error = std::string("cannot size the window: ") + SDL_GetError();
        return false;
    }
    // Read the whole output, whatever viewport or logical size the game set.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    bool ok =
        image != nullptr &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGR24, image->pixels, image->pitch) == 0 &&
        SDL_SaveBMP(image, path.c_str()) == 0;
    // One message covers every failing step, the surface, the readback or the write, and names the
    // path with SDL's last error.
    if (!ok) *error = "cannot save " + path + ": " + SDL_GetError();
    if (image != nullptr) SDL_FreeSurface(image);
    // A logical size that was set is restored, which also sets the viewport, with integer scaling
    // turned on; without one, the saved viewport is restored instead.
    if (logicalW > 0 && logicalH > 0) {
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
        SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    } else {
        SDL_RenderSetViewport(renderer, &viewport);
    }
    return ok;
}

namespace detail {

void SdlFeedRawEvent(const SDL_Event& event) {
    if (gRawEventHook != nullptr) gRawEventHook(event);
}

}  // namespace detail
}  // namespace plat
