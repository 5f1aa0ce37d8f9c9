#pragma once
// Object kinds one handler call at a time, as the object pass makes it: an object put into one of side 0's
// slots, then its kind's handler called with the engine's per-frame values restored first.
#include <cstdint>

#include "engine/object_frame.h"
#include "framework/record.h"

namespace fighter_test {

// A live object of the kind in side 0's slot, at frame f, at (x, 15000), facing right, airborne and still,
// its boxes off.
inline TFighterObject& PutObject(int32_t index, int32_t kind, int32_t f, int32_t x) {
    TFighterObject& o = FighterRecords[0].Objects[index];
    o.Live = 1;
    o.Kind = kind;
    o.Frame = f;
    o.X = x;
    o.Y = 15000;
    o.Facing = 1;
    o.Direction = 1;
    o.Posture = 2;
    o.AttackOff = o.HurtOff = o.PushOff = 1;
    o.MomentumX = 0;
    o.VelocityY = 0;
    return o;
}

// One handler call of side 0's object, the per-frame values restored first.
inline void CallObject(int32_t index) {
    ApplyObjectDefaults();
    TFighterObject& o = FighterRecords[0].Objects[index];
    FighterRecords[0].ObjectKindHandlers[o.Kind](0, index);
}

}  // namespace fighter_test
