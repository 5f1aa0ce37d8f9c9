#pragma once
// Keyboard state by virtual-key code and up to two joysticks. The state changes only when messages are
// pumped (PumpMessages), so a frame sees one consistent picture.
#include <cstdint>

namespace plat {

// True while the key is held.
bool KeyDown(uint8_t vk);

struct JoystickCaps {
    uint32_t xMin = 0, xMax = 65535;
    uint32_t yMin = 0, yMax = 65535;
    uint32_t buttonCount = 0;
};
struct JoystickPos {
    uint32_t x = 32767;
    uint32_t y = 32767;
    uint32_t buttons = 0;  // bit n = button n + 1 (bits 0..8 used; bit 8 is start)
};
constexpr int kMaxJoysticks = 2;

// False when joystick id is absent (caps then hold the defaults above).
bool JoystickGetCaps(int id, JoystickCaps* caps);
// False (an error) when joystick id is absent.
bool JoystickGetPos(int id, JoystickPos* pos);

// Headless setters (tests and scripts). They change the state at once.
void SetKeyState(uint8_t vk, bool down);
void SetJoystick(int id, uint32_t x, uint32_t y, uint32_t buttons);
void RemoveJoystick(int id);

}  // namespace plat
