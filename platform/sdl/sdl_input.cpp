// Keyboard and joysticks of the SDL backend. Keys reach the game as events through the pump, so a frame
// sees one consistent key state; joysticks are read when the game asks, after the pump has updated them.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <array>

#include "platform/backend.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_keymap.h"

namespace plat::detail {
namespace {

constexpr uint32_t kAxisOffset = 32768;
constexpr uint32_t kAxisMax = 65535;
constexpr int kButtonBits = 9;  // buttons 1..8 and start

std::array<SDL_Joystick*, kMaxJoysticks> gJoysticks{};

void ResetSdlInput() { SdlCloseJoysticks(); }
TORVE_REGISTER_RESET(ResetSdlInput);

bool ValidId(int id) { return id >= 0 && id < kMaxJoysticks; }

// The joystick at device index id, opened on first use; null when absent or unplugged.
SDL_Joystick* JoystickAt(int id) {
    if (!ValidId(id) || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return nullptr;
    SDL_Joystick*& slot = gJoysticks[static_cast<size_t>(id)];
    if (slot != nullptr && SDL_JoystickGetAttached(slot)) return slot;
    if (slot != nullptr) {
        SDL_JoystickClose(slot);
        slot = nullptr;
    }
    if (id >= SDL_NumJoysticks()) return nullptr;
    slot = SDL_JoystickOpen(id);
    return slot;
}

uint32_t AxisPosition(SDL_Joystick* joystick, int axis) {
    if (axis >= SDL_JoystickNumAxes(joystick)) return kAxisOffset;  // no such axis: centred
    return static_cast<uint32_t>(static_cast<int32_t>(SDL_JoystickGetAxis(joystick, axis)) + 32768);
}

}  // namespace

bool SdlHandleInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat downs go to the key handler too, as held keys repeated for the game's menus.
            const uint8_t vk = VkForScancode(event.key.keysym.scancode);
            if (vk != 0) PushKeyEvent(0, vk, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            PushFocusLostEvent(0);
            return true;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            // Device indices shift when a pad comes or goes: every id is opened afresh when next read.
            SdlCloseJoysticks();
            return true;
        default: return false;
    }
}

bool SdlJoystickCaps(int id, JoystickCaps* caps) {
    SDL_Joystick* joystick = JoystickAt(id);
    if (joystick == nullptr) return false;
    *caps = JoystickCaps{};
    caps->xMin = caps->yMin = 0;
    caps->xMax = caps->yMax = kAxisMax;
    const int buttons = SDL_JoystickNumButtons(joystick);
    caps->buttonCount = buttons > 0 ? static_cast<uint32_t>(buttons) : 0;
    return true;
}

bool SdlJoystickPos(int id, JoystickPos* pos) {
    SDL_Joystick* joystick = JoystickAt(id);
    if (joystick == nullptr) return false;
    pos->x = AxisPosition(joystick, 0);
    pos->y = AxisPosition(joystick, 1);
    // Most D-pads report only a hat: its directions count as the stick pushed to the end.
    if (SDL_JoystickNumHats(joystick) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_LEFT) pos->x = 0;
        if (hat & SDL_HAT_RIGHT) pos->x = kAxisMax;
        if (hat & SDL_HAT_UP) pos->y = 0;
        if (hat & SDL_HAT_DOWN) pos->y = kAxisMax;
    }
    pos->buttons = 0;
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int b = 0; b < kButtonBits && b < buttons; ++b) {
        if (SDL_JoystickGetButton(joystick, b) != 0) pos->buttons |= 1u << b;
    }
    return true;
}

void SdlCloseJoysticks() {
    for (SDL_Joystick*& joystick : gJoysticks) {
        if (joystick != nullptr && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
}

}  // namespace plat::detail
