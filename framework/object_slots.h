#pragma once
// Routines on a fighter's object slots: the per-kind limit test the command readers ask before starting a
// move that creates an object, and the two helpers every object creation or kind change uses.
#include <cstdint>

#include "framework/record.h"

// Object index of a slot, or nullptr when slot or index is out of range.
TFighterObject* ObjectAt(int32_t slot, int32_t index);

// True while fewer live objects of the kind exist than ObjectKindLimits[kind] (read as an unsigned byte).
// A kind outside 0..127 is never admitted.
bool ObjectKindBelowLimit(int32_t slot, int32_t kind);

// Clears the motion and reaction fields of the object: MomentumX, ImpulseX, SpeedX, VelocityY, NoDamage,
// DrawBehind, StruckKinds, KindAfterHit, KindAfterGuarded, KindOnLanding, SpawnKindOnHit, SpawnKindOnGuard :=
// 0 and PushStrength := 1. Kind, Frame, Live, position, facing and Gravity stay.
void InitObjectSlot(int32_t slot, int32_t index);

// Clears CustomVisual and DrawAfterimages and puts all 16 LineFrom and 16 LineTo points on the object's
// position. Afterimages, line colours, counts and style stay.
void ResetObjectTrail(int32_t slot, int32_t index);

// One step of a line trail of n segments (n clamped to 1..16): LineFrom[0] := the object's position,
// LineTo[0] := LineFrom[1], then for i = n - 1 down to 1 LineFrom[i] := LineFrom[i - 1] and
// LineTo[i] := LineTo[i - 1]. Called once a frame, segment 0 joins the position to the previous one and
// each later segment is an older piece of the path. Nothing else is written.
void StepObjectTrail(int32_t slot, int32_t index, int32_t n);
