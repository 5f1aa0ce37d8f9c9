#pragma once
// Internal to platform/: keyboard and joystick events of the SDL backend.
#include "platform/input.h"

union SDL_Event;

namespace plat::detail {

// Turns key, focus and joystick hot-plug events into the platform's events; false for other events.
bool SdlHandleInputEvent(const SDL_Event& event);

// Joystick id = SDL device index, opened on first use and again after a hot-plug.
bool SdlJoystickCaps(int id, JoystickCaps* caps);
bool SdlJoystickPos(int id, JoystickPos* pos);
void SdlCloseJoysticks();

}  // namespace plat::detail
