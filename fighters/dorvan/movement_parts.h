#pragma once
// Small pieces dorvan's movement handlers share: the slot check, the counter step, the facing test and
// the cancel writes.
#include <cstdint>

#include "fighters/kit/cancels.h"
#include "framework/record.h"

inline bool IsDorvanSlot(int32_t slot) { return slot == 0 || slot == 1; }

// Wraps instead of overflowing for a counter that runs without end.
inline void AdvanceDorvanFrame(TFighterRecord& r) {
    r.ActionFrame = static_cast<int32_t>(static_cast<uint32_t>(r.ActionFrame) + 1u);
}

// The no-contact cancel row written straight: the listed groups open, the rest closed; the guard and hit
// rows are left as they are.
inline void OpenOnNone(int32_t slot, kit::GroupMask groups) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = (groups >> g) & 1u ? 1 : 0;
}

// Facing away from the opponent: facing right with the opponent to the left, or the other way round.
inline bool FacesWrongWay(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const int32_t oppX = FighterRecords[OpponentSlot(slot)].X;
    return (r.FacingRight != 0 && oppX < r.X) || (r.FacingRight == 0 && oppX > r.X);
}
