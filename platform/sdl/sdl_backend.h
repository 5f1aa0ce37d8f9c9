#pragma once
// Internal to platform/: the SDL2 backend. platform.cpp asks it for a backend unless --headless was
// given; it answers null when no display can be opened, and the run stays headless.
#include <cstdint>

#include "platform/backend.h"

namespace plat::detail {

struct WindowOptions {
    int32_t scale = 0;        // 0: the largest whole scale that fits the desktop
    bool fullscreen = false;  // desktop full screen, whole scale, black borders
    bool vsync = true;        // presents wait for the vertical blank
    bool dialogs = true;      // false: message boxes go to stderr as headless
};

// Takes effect for the next window opened.
void SetWindowOptions(const WindowOptions& options);
const WindowOptions& CurrentWindowOptions();

// Starts SDL (video, events, joysticks); null, with a note on stderr, when there is no display.
const Backend* CreateSdlBackend();
// Closes the window, the joysticks, the audio device and SDL itself; nothing when SDL is not running.
void ShutdownSdlBackend();
bool SdlBackendRunning();

}  // namespace plat::detail
