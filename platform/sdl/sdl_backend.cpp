// The SDL2 backend: a real millisecond clock, the game window, keyboard, joysticks, the sound device,
// message boxes and the local date. Chosen when video starts; otherwise the run stays headless.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/dialog.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_launcher.h"
#include "platform/sdl/sdl_midi.h"
#include "platform/sdl/sdl_midi_events.h"
#include "platform/sdl/sdl_window.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_TIMER;

bool gRunning = false;
WindowOptions gWindowOptions{};

void ResetSdlBackend() {
    ShutdownSdlBackend();
    gWindowOptions = WindowOptions{};
}
TORVE_REGISTER_RESET(ResetSdlBackend);

uint64_t SdlNowMs() { return SDL_GetTicks64(); }

void SdlWaitUntil(uint64_t deadlineMs) {
    for (uint64_t now = SDL_GetTicks64(); now < deadlineMs; now = SDL_GetTicks64()) {
        SDL_Delay(static_cast<Uint32>(deadlineMs - now > 1000 ? 1000 : deadlineMs - now));
    }
}

void SdlClose() { SdlCloseWindow(); }

void SdlShow(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
             const PaletteEntry* palette256, PresentKind) {
    SdlPresent(pixels, pitch, width, height, palette256);
}

// Presents wait for the vertical blank themselves, as flips did.
void SdlWaitForVerticalBlank() {}

bool IsMidiEvent(Uint32 type) {
    const Uint32 midi = MidiFinishedEventType();
    return midi != 0 && midi != static_cast<Uint32>(-1) && type == midi;
}

void SdlPollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        SdlFeedRawEvent(event);
        if (SdlHandleInputEvent(event)) continue;
        if (event.type == SDL_QUIT) {
            PushCloseEvent(0);
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) PushCloseEvent(0);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) SdlRefreshWindow(true);
        } else if (IsMidiEvent(event.type)) {
            PushMidiNotifyEvent(0, event.user.code);
        }
    }
    SdlRefreshWindow(false);
    SdlApplyCursorFlag();
}

// Characters on a box's line: a box this wide fits a 640-pixel screen.
constexpr size_t kBoxLineWidth = 72;

Uint32 BoxFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning: return SDL_MESSAGEBOX_WARNING;
        case BoxIcon::Error: return SDL_MESSAGEBOX_ERROR;
        case BoxIcon::Information:
        case BoxIcon::None: break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

void SdlMessageBox(const std::string& caption, const std::string& text, BoxIcon icon) {
    // Before the window exists the box stands alone; it is modal to the window afterwards.
    if (gWindowOptions.dialogs &&
        SDL_ShowSimpleMessageBox(BoxFlags(icon), caption.c_str(), WrapBoxText(text, kBoxLineWidth).c_str(),
                                 SdlWindow()) == 0) {
        return;
    }
    kHeadlessBackend.messageBox(caption, text, icon);
}

bool SdlTodayLocal(LocalDate* date) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return false;
    *date = LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    return true;
}

const Backend kSdlBackend = {
    "sdl",          false,          SdlNowMs,      SdlWaitUntil,
    SdlOpenWindow,  SdlClose,       SdlShow,       SdlWaitForVerticalBlank,
    SdlPollEvents,  true,           SdlOpenAudio,  SdlCloseAudio,
    SdlLockAudio,   SdlUnlockAudio, SdlMessageBox, SdlJoystickCaps,
    SdlJoystickPos, SdlTodayLocal,
};

// SDL would try a console framebuffer when no display server is named; a run without one is headless.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return true;
    }
    return false;
}

// SDL_VIDEODRIVER names the driver outright; then whatever it names is what the user asked for.
bool DriverChosen() {
    const char* value = std::getenv("SDL_VIDEODRIVER");
    return value != nullptr && value[0] != '\0';
}

// The drivers SDL falls back to when no display answers: they draw into memory, never onto a screen.
bool InvisibleDriver(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

}  // namespace

void SetWindowOptions(const WindowOptions& options) { gWindowOptions = options; }
const WindowOptions& CurrentWindowOptions() { return gWindowOptions; }

const Backend* CreateSdlBackend() {
    if (gRunning) return &kSdlBackend;
    if (!DisplayNamed()) {
        std::fprintf(stderr, "torve: no display, running headless\n");
        return nullptr;
    }
    // Pads are read whichever window has the focus, as the game always read them.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL turns Ctrl+C into a quit event: a close request, like closing the window.
    if (SDL_Init(kSubsystems) != 0) {
        std::fprintf(stderr, "torve: no display (%s), running headless\n", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // A display named but out of reach (DISPLAY=:9 with no server there) leaves SDL on a driver that shows
    // nothing: a launcher waiting there for a click would wait forever, unseen.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !DriverChosen() && InvisibleDriver(driver)) {
        std::fprintf(stderr, "torve: no display (the display named cannot be reached), running headless\n");
        SDL_Quit();
        return nullptr;
    }
    gRunning = true;
    return &kSdlBackend;
}

void ShutdownSdlBackend() {
    if (!gRunning) return;
    SdlCloseWindow();
    SdlCloseJoysticks();
    SdlCloseAudio();
    SdlMidiCloseDevice();
    SDL_Quit();
    gRunning = false;
}

bool SdlBackendRunning() { return gRunning; }

}  // namespace plat::detail
