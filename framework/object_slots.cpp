/*
 * Gives range-checked access to a fighter's object slots, counts live objects per kind against the
 * record's limit byte, and keeps each object's line trail. Each routine reaches an object only
 * through ObjectAt or the same range checks, so a bad slot, index or kind does nothing and returns
 * nullptr or false. ResetObjectTrail puts every trail point on the object's position, and
 * StepObjectTrail then shifts the points along once per call.
 */
#include "framework/object_slots.h"

#include <algorithm>

TFighterObject* ObjectAt(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return nullptr;
    return &FighterRecords[slot].Objects[index];
}

bool ObjectKindBelowLimit(int32_t slot, int32_t kind) {
    if (!IsFighterSlot(slot) || !IsObjectKind(kind)) return false;
    const TFighterRecord& r = FighterRecords[slot];
    int32_t count = 0;
    for (const TFighterObject& o : r.Objects) {
        // Only live objects count, so a dead slot that still holds the kind leaves room.
        if (o.Kind == kind && o.Live != 0) ++count;
    }
    // With a limit byte of 2, two live objects give 2 < 2, which is false; a limit of 0 admits
    // nothing.
    return count < static_cast<int32_t>(r.ObjectKindLimits[kind]);
}

void InitObjectSlot(int32_t slot, int32_t index) {
    TFighterObject* o = ObjectAt(slot, index);
    if (o == nullptr) return;
    o->MomentumX = 0;
    // A one-shot push the last life set and never used must not carry into the new one.
    o->ImpulseX = 0;
    o->SpeedX = 0;
    o->VelocityY = 0;
    o->PushStrength = 1;
    o->NoDamage = 0;
    o->DrawBehind = 0;
    o->KindAfterHit = 0;
    o->KindAfterGuarded = 0;
    for (int32_t& k : o->StruckKinds) k = 0;
    o->KindOnLanding = 0;
    o->SpawnKindOnHit = 0;
    o->SpawnKindOnGuard = 0;
}

void ResetObjectTrail(int32_t slot, int32_t index) {
    TFighterObject* o = ObjectAt(slot, index);
    if (o == nullptr) return;
    o->CustomVisual = 0;
    o->DrawAfterimages = 0;
    for (int32_t i = 0; i < kObjectLinePoints; ++i) {
        o->LineFrom[i] = TPoint{o->X, o->Y};
        o->LineTo[i] = TPoint{o->X, o->Y};
    }
}

void StepObjectTrail(int32_t slot, int32_t index, int32_t n) {
    TFighterObject* o = ObjectAt(slot, index);
    if (o == nullptr) return;
    const int32_t count = std::clamp(n, 1, kObjectLinePoints);
    o->LineFrom[0] = TPoint{o->X, o->Y};
    o->LineTo[0] = o->LineFrom[1];
    // Copying from the top index down reads each entry before it is overwritten: with n = 3, entry
    // 1 moves into 2 and then entry 0 into 1.
    for (int32_t i = count - 1; i >= 1; --i) {
        o->LineFrom[i] = o->LineFrom[i - 1];
        o->LineTo[i] = o->LineTo[i - 1];
    }
}
