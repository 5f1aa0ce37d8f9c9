#pragma once
// Wesla in the sandbox: both sides her, standing apart at the match start, one frame in; and the helpers
// her pad-played tests share.
#include <cstdint>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/sandbox.h"

using WeslaSandbox = FighterSandboxOf<WeslaDef, SetupWesla>;

namespace wesla_test {

// An entry that keeps the action it was entered with: a pad-played test swaps it in for the moves whose
// number it waits to see, so that the move itself does not carry her on to another action.
inline void Stay(int32_t) {}

// A light kick that asks for the stand at once, so that kicks typed in a row reach her reader from
// standing instead of chaining into each other.
inline void StandAgain(int32_t slot) { FighterRecords[slot].NextAction = actStand; }
inline void KicksStandAgain(int32_t slot) {
    FighterRecords[slot].ActionHandlers[wsStandLK] = StandAgain;
    FighterRecords[slot].ActionHandlers[wsStandLKChain] = StandAgain;
}

// Side 0's pad held at each state for one whole frame, in order.
inline void Play(const std::vector<uint32_t>& pads) {
    for (uint32_t pad : pads) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
}

}  // namespace wesla_test
