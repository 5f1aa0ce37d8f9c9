#pragma once
// Object kinds one handler call at a time, as the object pass makes it: an object put into one of side 0's
// slots, then its kind's handler called with the engine's per-frame values restored first; and what such
// calls leave: the children asked for, the frames the attack was switched on, how many calls it lived.
//
//   object_test::Put(5, 17);                                   // a live kind-17 object in slot 5 at f0
//   EXPECT_EQ(object_test::ArmedFrames(17, 240), object_test::Range(0, 239, 3));
#include <array>
#include <cstdint>
#include <vector>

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

// The six reaction codes an object's attack carries, standing to counter-airborne.
inline std::array<uint8_t, 6> ReactionCodes(const TFighterObject& o) {
    const TAttackBytes& a = o.Attack;
    return {a.VsStanding,        a.VsCrouching,        a.VsAirborne,
            a.CounterVsStanding, a.CounterVsCrouching, a.CounterVsAirborne};
}

// One handler call of side 0's object, the per-frame values restored first.
inline void CallObject(int32_t index) {
    ApplyObjectDefaults();
    TFighterObject& o = FighterRecords[0].Objects[index];
    FighterRecords[0].ObjectKindHandlers[o.Kind](0, index);
}

}  // namespace fighter_test

namespace object_test {

// PutObject at (30000, 15000), its work values cleared, falling under the usual gravity, no kind change
// asked for.
inline TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
    TFighterObject& o = fighter_test::PutObject(index, kind, f, 30000);
    o.Work1 = o.Work2 = 0;
    o.Gravity = 24.0;
    o.NextKind = -1;
    return o;
}

inline void Call(int32_t index) { fighter_test::CallObject(index); }

// The object's six reaction codes and its attack class, in the order the kind tables write them.
inline std::array<uint8_t, 7> AttackOf(const TFighterObject& o) {
    const TAttackBytes& a = o.Attack;
    return {a.VsStanding,         a.VsCrouching,       a.VsAirborne, a.CounterVsStanding,
            a.CounterVsCrouching, a.CounterVsAirborne, a.AttackClass};
}

// From frame 0 until the object ends or asks for another kind (or `calls` run out): the child it asks
// for on each call.
inline std::vector<int32_t> ChildrenOf(int32_t kind, int32_t calls, int32_t index = 5) {
    TFighterObject& o = Put(index, kind);
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < calls && o.Live != 0 && o.NextKind < 0; ++i) {
        Call(index);
        kinds.push_back(o.ChildKind);
    }
    return kinds;
}

// The frames (of the first `calls`) on which the handler switches the attack on, a contact having
// switched it off before each call.
inline std::vector<int32_t> ArmedFrames(int32_t kind, int32_t calls, int32_t index = 5) {
    TFighterObject& o = Put(index, kind);
    std::vector<int32_t> frames;
    for (int32_t f = 0; f < calls && o.Live != 0 && o.NextKind < 0; ++f) {
        o.AttackOff = 1;
        Call(index);
        if (o.AttackOff == 0) frames.push_back(f);
    }
    return frames;
}

// The number of calls from frame 0 until Live drops (or `calls` run out).
inline int32_t LifeOf(int32_t kind, int32_t calls, int32_t index = 5) {
    TFighterObject& o = Put(index, kind);
    int32_t n = 0;
    while (n < calls && o.Live != 0) {
        Call(index);
        ++n;
    }
    return n;
}

// first, first + step, ... up to last.
inline std::vector<int32_t> Range(int32_t first, int32_t last, int32_t step = 1) {
    std::vector<int32_t> v;
    for (int32_t f = first; f <= last; f += step) v.push_back(f);
    return v;
}

}  // namespace object_test
