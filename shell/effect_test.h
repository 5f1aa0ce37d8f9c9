#pragma once
// A hidden tool of the configuration screen: any of the 25 system effects started by number in the
// middle of an empty screen, to see and hear it on its own.
#include <cstdint>

struct TEffectTestScreen {
    int32_t Number = 1;   // the effect kind, 1..25
    uint8_t Pending = 0;  // 1 from the trigger until a slot takes the effect
    uint8_t Ending = 0;   // 1 in the frame the test is left
};

extern TEffectTestScreen EffectTestScreen;

// Runs the test until trigger 2 or the exit request. A K.O. banner's quit request does not end it, and
// it is cleared on leaving, so the configuration screen runs on.
void RunEffectTest();
