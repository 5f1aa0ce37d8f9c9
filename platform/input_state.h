#pragma once
// Internal to platform/: the two layers of the key state. The keyboard of a windowed backend feeds the
// device layer; the input script and the headless setters feed the scripted layer. A key reads as down
// when either layer holds it, so a scripted press stays held whatever the real keyboard does.
#include <cstdint>

namespace plat::detail {

void SetDeviceKeyState(uint8_t vk, bool down);
// The window lost the focus: every real key reads as up (its key-up would go to another window).
void ReleaseDeviceKeys();

}  // namespace plat::detail
