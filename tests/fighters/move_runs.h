#pragma once
// Helpers of wyx's attack tests on side 0: the shared attack probes, and a grab tried on an opponent kept
// in the air.
#include <cstdint>

#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/fighter_sandbox.h"

namespace attack_runs {
using namespace attack_probe;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Whether the grab ever takes an opponent kept in the air on every frame of the grab's action.
inline bool GrabsAnAirborneOpponent(int32_t grab) {
    Enter(0, grab);
    bool held = false;
    for (int32_t i = 0; i < 20 && Own().Action == grab; ++i) {
        Opp().Posture = psAir;
        Opp().Y = kFloorY - 2000;
        Opp().VelocityY = 0;
        Enter(1, actAirNeutral);
        StepSandboxFrame();
        held = held || Opp().Action == actHeld;
    }
    return held;
}

}  // namespace attack_runs
