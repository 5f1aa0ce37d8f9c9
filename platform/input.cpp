/*
 * Holds the key and joystick state the game reads. Keys live in two 256-entry arrays indexed by
 * the 8-bit code, so every uint8_t is in range. SetKeyState feeds the scripted layer and the
 * detail setters feed the device layer. Joystick queries ask the active backend first and fall
 * back to the joysticks set through SetJoystick. A registered reset clears both layers and every
 * joystick.
 */
#include "platform/input.h"

#include <array>

#include "platform/backend.h"
#include "platform/input_state.h"
#include "platform/reset.h"

namespace plat {
namespace {

struct JoystickState {
    bool present = false;
    JoystickPos pos{};
};

std::array<bool, 256> gKeyDown{};        // scripted layer (input script, headless setters)
std::array<bool, 256> gDeviceKeyDown{};  // the real keyboard of a windowed backend
std::array<JoystickState, kMaxJoysticks> gJoysticks{};

void ResetInput() {
    gKeyDown.fill(false);
    gDeviceKeyDown.fill(false);
    gJoysticks.fill(JoystickState{});
}
TORVE_REGISTER_RESET(ResetInput);

// Guards the array index: -1 and 2 are refused without touching the state.
bool ValidJoystick(int id) { return id >= 0 && id < kMaxJoysticks; }

}  // namespace

// Down when either layer holds the key.
bool KeyDown(uint8_t vk) { return gKeyDown[vk] || gDeviceKeyDown[vk]; }

namespace detail {

void SetDeviceKeyState(uint8_t vk, bool down) { gDeviceKeyDown[vk] = down; }
void ReleaseDeviceKeys() { gDeviceKeyDown.fill(false); }

}  // namespace detail

// The caps are reset first, so a false return leaves the defaults in them. A scripted joystick
// reports 9 buttons, matching bits 0..8 of its button mask.
bool JoystickGetCaps(int id, JoystickCaps* caps) {
    *caps = JoystickCaps{};
    if (detail::ActiveBackend().joystickCaps(id, caps)) return true;
    if (!ValidJoystick(id) || !gJoysticks[id].present) return false;
    caps->buttonCount = 9;
    return true;
}

// On a false return pos is left as the caller passed it.
bool JoystickGetPos(int id, JoystickPos* pos) {
    if (detail::ActiveBackend().joystickPos(id, pos)) return true;
    if (!ValidJoystick(id) || !gJoysticks[id].present) return false;
    *pos = gJoysticks[id].pos;
    return true;
}

void SetKeyState(uint8_t vk, bool down) { gKeyDown[vk] = down; }

void SetJoystick(int id, uint32_t x, uint32_t y, uint32_t buttons) {
    if (!ValidJoystick(id)) return;
    gJoysticks[id].present = true;
    gJoysticks[id].pos = JoystickPos{x, y, buttons};
}

void RemoveJoystick(int id) {
    if (!ValidJoystick(id)) return;
    // Leaves the slot absent, with its position back at the centre defaults.
    gJoysticks[id] = JoystickState{};
}

}  // namespace plat
