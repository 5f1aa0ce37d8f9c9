#pragma once
// Small pieces dorvan's movement handlers share: the slot check and the cancel write.
#include <cstdint>

#include "fighters/kit/cancels.h"
#include "fighters/kit/motion.h"
#include "framework/record.h"

inline bool IsDorvanSlot(int32_t slot) { return slot == 0 || slot == 1; }

// The no-contact cancel row written straight: the listed groups open, the rest closed; the guard and hit
// rows are left as they are.
inline void OpenOnNone(int32_t slot, kit::GroupMask groups) {
    if (IsDorvanSlot(slot)) kit::OpenOnNone(FighterRecords[slot], groups);
}
