#include "framework/attack.h"

namespace {

void FillAttack(TAttackBytes& a, const uint8_t* values) {
    // Callers list the six reaction codes first and the class last; storage has the class first.
    a.AttackClass = values[6];
    a.VsStanding = values[0];
    a.VsCrouching = values[1];
    a.VsAirborne = values[2];
    a.CounterVsStanding = values[3];
    a.CounterVsCrouching = values[4];
    a.CounterVsAirborne = values[5];
}

}  // namespace

namespace fwdetail {

void StoreAttackBytes(int32_t slot, const uint8_t* values) {
    if (!IsFighterSlot(slot)) return;
    FillAttack(FighterRecords[slot].Attack, values);
}

void StoreObjectAttackBytes(int32_t slot, int32_t object, const uint8_t* values) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(object)) return;
    FillAttack(FighterRecords[slot].Objects[object].Attack, values);
}

void StoreCancelFlags(int32_t slot, const uint8_t* values) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // The record keeps the rows as none, hit, guard; the argument blocks are none, guard, hit.
    for (int32_t g = 0; g < cgCount; ++g) {
        r.CancelOnNone[g] = values[g];
        r.CancelOnGuard[g] = values[cgCount + g];
        r.CancelOnHit[g] = values[2 * cgCount + g];
    }
}

}  // namespace fwdetail

void SetFrameData(int32_t slot, int16_t startup, int16_t total, int32_t, int32_t) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].FrameDataStartup = startup;
    FighterRecords[slot].FrameDataTotal = total;
}

bool CancelGroupOpen(int32_t slot, int32_t group) {
    if (!IsFighterSlot(slot) || group < 0 || group >= cgCount) return false;
    const TFighterRecord& r = FighterRecords[slot];
    switch (r.CancelMode) {
        case cmNone: return r.CancelOnNone[group] != 0;
        case cmGuarded: return r.CancelOnGuard[group] != 0;
        case cmHit: return r.CancelOnHit[group] != 0;
        default: return false;
    }
}
