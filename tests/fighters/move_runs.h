#pragma once
// Helpers of the fighters' attack tests on side 0: the shared attack probes, a grab tried on an opponent
// kept in the air, a grab the opponent steps into late, and a grab played until it holds or ends.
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

// Plays the grab from frame 0 with the opponent far away until, before the call of frame reachFrom, it
// steps `close` ahead and stays there; returns when the grab's action has ended.
inline void GrabWithReachFrom(int32_t grab, int32_t reachFrom, int32_t close) {
    Opp().X = Own().X + 20000;
    Enter(0, grab);
    for (int32_t i = 0; i < 20 && Own().Action == grab; ++i) {
        if (Own().ActionFrame >= reachFrom) Opp().X = Own().X + close;
        StepSandboxFrame();
    }
}

// Plays the grab from frame 0 (entered as a reader enters it) until its action ends: true when it went on
// into `hold` with the opponent held.
inline bool GrabTakesHold(int32_t grab, int32_t hold) {
    Enter(0, grab);
    CloseGroups();
    for (int32_t i = 0; i < 20 && Own().Action == grab; ++i) StepSandboxFrame();
    return Own().Action == hold && Opp().Action == actHeld;
}

}  // namespace attack_runs
