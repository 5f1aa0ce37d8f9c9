#pragma once
// A fighter's pad state as a pad sequence leaves it, recorded through the game's own input poll: both
// input histories, the press flags, the previous states and the hold counters. The census writes a
// recorded state into her record in place of the live one before it calls a reader.
#include <cstdint>

#include "framework/record.h"
#include "tools/movelist/census_commands.h"

namespace movelist {

struct TInputState {
    int32_t InputHistory[kInputHistoryLength];
    int32_t ShortHistory[kShortHistoryLength];
    uint8_t Press[8];
    uint8_t Prev[8];
    int32_t Hold[8];
};

TInputState InputStateOf(const TFighterRecord& r);
void PutInputState(const TInputState& s, TFighterRecord& r);

// The state side 0 is left in by the pads, one poll a frame from empty histories after a frame with
// nothing held (she faces right). Both sides' input state and the pads' keys are as they were afterwards.
TInputState RecordInputState(const TPads& pads);

}  // namespace movelist
