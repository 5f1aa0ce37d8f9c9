/*
 * Writes an Attack into a fighter slot through three nested steps, each calling the one before:
 * codes and class as bytes, then damage and hit strength, then AttackOff cleared.
 */
#include "fighters/kit/attack_data.h"

#include "framework/attack.h"
#include "framework/record.h"

namespace kit {

void WriteAttackBytes(int32_t slot, const Attack& a) {
    if (!IsFighterSlot(slot)) return;
    const uint8_t values[kAttackValueCount] = {a.Codes[0], a.Codes[1], a.Codes[2], a.Codes[3],
                                               a.Codes[4], a.Codes[5], a.Class};
    SetAttackBytes(slot, values);
}

void WriteAttack(int32_t slot, const Attack& a) {
    if (!IsFighterSlot(slot)) return;
    WriteAttackBytes(slot, a);
    FighterRecords[slot].Damage = a.Damage;
    FighterRecords[slot].HitStrength = a.HitStrength;
}

void SwitchAttackOn(int32_t slot, const Attack& a) {
    if (!IsFighterSlot(slot)) return;
    WriteAttack(slot, a);
    // Cleared after the values are in place, so the attack goes live with them.
    FighterRecords[slot].AttackOff = 0;
}

}  // namespace kit
