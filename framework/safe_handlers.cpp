/*
 * Fills every handler slot of a record with a fallback routine so that no dispatch finds a null
 * entry. Common actions and controller slots do nothing, own actions send the fighter back to
 * standing, and object kinds end their object.
 */
#include "framework/safe_handlers.h"

void DoReturnToStand(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].NextAction = actStand;
}

void DoNothing(int32_t) {}

void DoFreeObject(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    FighterRecords[slot].Objects[index].Live = 0;
}

void InstallSafeHandlers(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    for (int32_t a = 0; a < actOwnBase; ++a) r.ActionHandlers[a] = DoNothing;
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) r.ActionHandlers[a] = DoReturnToStand;
    r.GroundReader = DoNothing;
    r.CrouchReader = DoNothing;
    r.AirReader = DoNothing;
    r.CpuThink = DoNothing;
    r.GaugeHook = DoNothing;
    for (int32_t k = 0; k < kObjectKinds; ++k) r.ObjectKindHandlers[k] = DoFreeObject;
    // Until other code aims them elsewhere, corner pushes land on the fighter's own VelocityX.
    r.PushVelocityRef = &r.VelocityX;
    r.PushStrengthRef = &r.PushStrength;
}
