/*
 * Spreads a Cancels value into three rows of per-group bytes for SetCancelFlags, after a
 * CancelChoice picks its set by the slot's AttackOff.
 */
#include "fighters/kit/cancels.h"

#include "framework/attack.h"
#include "framework/record.h"

namespace kit {

void WriteCancels(int32_t slot, Cancels c) {
    uint8_t bytes[kCancelValueCount] = {};
    for (int32_t g = 0; g < cgCount; ++g) {
        // E.g. None 0x18 sets bytes 3 and 4 of the none row.
        bytes[g] = (c.None >> g) & 1u;
        bytes[cgCount + g] = (c.Guard >> g) & 1u;
        bytes[2 * cgCount + g] = (c.Hit >> g) & 1u;
    }
    SetCancelFlags(slot, bytes);
}

void WriteCancelChoice(int32_t slot, const CancelChoice& choice) {
    if (!choice.Writes() || !IsFighterSlot(slot)) return;
    WriteCancels(slot, choice.Pick(FighterRecords[slot].AttackOff));
}

}  // namespace kit
