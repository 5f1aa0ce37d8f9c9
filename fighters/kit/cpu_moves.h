#pragma once
// Pieces that every fighter's computer player plays the same way: a double tap toward the opponent, the
// throw input, and the release draw that takes back some of the presses.
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace kit {

// A double tap in screen directions toward the opponent (to the left at equal X).
inline void CpuTapToward(int32_t slot) {
    if (OpponentToRight(slot)) {
        ShortInject(slot, {inpRightPress, inpNeutral, inpRightPress});
    } else {
        ShortInject(slot, {inpLeftPress, inpNeutral, inpLeftPress});
    }
}

// The throw: LP pressed while LK is held, on wiped histories.
inline void CpuThrowInput(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    ClearInputHistories(slot);
    r.PressLP = 1;
    r.PressLK = 1;
    Inject(slot, {inpLP});
    r.HoldLK = 2;
}

// The release draw r: 0..wipeLast wipes the histories (and the pad with them); 20-29, 30-39, 40-59, 60-79,
// 80-89 and 90-99 take back the LP, LK, HP, HK, up and back presses; anything else does nothing.
inline void CpuRelease(int32_t slot, int32_t r, int32_t wipeLast) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const auto in = [r](int32_t lo, int32_t hi) { return r >= lo && r <= hi; };
    if (in(0, wipeLast)) ClearInputHistories(slot);
    if (in(20, 29)) own.PressLP = 0;
    if (in(30, 39)) own.PressLK = 0;
    if (in(40, 59)) own.PressHP = 0;
    if (in(60, 79)) own.PressHK = 0;
    if (in(80, 89)) own.PressUp = 0;
    if (in(90, 99)) own.PressBack = 0;
}

}  // namespace kit
