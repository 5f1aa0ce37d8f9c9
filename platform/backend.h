#pragma once
// Internal to platform/: what a backend (headless or windowed) supplies. The platform's common code
// keeps surfaces, palettes, sound buffers, key state and the event queue; a backend only tells time,
// shows a finished picture, feeds events, mixes sound and shows dialogs. No other layer includes this.
#include <cstdint>
#include <string>

#include "platform/capture.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/input.h"

namespace plat::detail {

struct Backend {
    const char* name;
    bool headless;
    uint64_t (*nowMs)();
    void (*waitUntil)(uint64_t deadlineMs);
    // Window for the display (windowed backends); headless: nothing to do.
    bool (*openDisplay)(const DisplayConfig& config);
    void (*closeDisplay)();
    // Shows a finished 8-bit picture with its 256 colours.
    void (*present)(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                    const PaletteEntry* palette256, PresentKind kind);
    void (*waitForVerticalBlank)();
    // Moves the platform's pending events into the common queue (PushKeyEvent and friends).
    void (*pollEvents)();
    // Sound output. When mixesAudio is true the backend advances playing positions itself (under
    // lockAudio); otherwise the common code advances them from the clock.
    bool mixesAudio;
    bool (*openAudio)();
    void (*closeAudio)();
    void (*lockAudio)();
    void (*unlockAudio)();
    void (*messageBox)(const std::string& caption, const std::string& text, BoxIcon icon);
    // Joysticks of the backend; headless uses the common setters' state instead.
    bool (*joystickCaps)(int id, JoystickCaps* caps);
    bool (*joystickPos)(int id, JoystickPos* pos);
    // Local date; false means "use the fixed default".
    bool (*todayLocal)(LocalDate* date);
};

const Backend& ActiveBackend();
// A windowed backend is installed behind entries that mark each call as foreign code (foreign_code.h).
void SetActiveBackend(const Backend* backend);
const Backend* GuardForeignBackend(const Backend* backend);
extern const Backend kHeadlessBackend;
// Set by a windowed backend's unit; InitPlatform asks it for a backend unless --headless was given.
// It returns null when no display can be opened, and the run falls back to headless.
extern const Backend* (*gWindowedBackendFactory)();

// Event queue fed by backends and by the input script. atMs 0 = due at once.
// A key of the real keyboard; the script's keys are held apart (see input_state.h).
void PushKeyEvent(uint64_t atMs, uint8_t vk, bool down);
// The window lost the keyboard focus: every real key goes up.
void PushFocusLostEvent(uint64_t atMs);
void PushJoystickEvent(uint64_t atMs, int id, uint32_t x, uint32_t y, uint32_t buttons);
void PushJoystickOffEvent(uint64_t atMs, int id);
void PushCloseEvent(uint64_t atMs);
// The MIDI player's end-of-song notification (code 1 successful, 2 superseded, 4 aborted).
void PushMidiNotifyEvent(uint64_t atMs, int32_t code);

}  // namespace plat::detail
