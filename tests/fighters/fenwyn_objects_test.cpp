// Fenwyn's object kinds one handler call at a time, as the object pass makes them, through the routines
// her setup stored: launches, follow-up kinds, re-arming periods, children, cells and ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }

class FenwynObjects : public FenwynSandbox {
protected:
    void SetUp() override {
        FenwynSandbox::SetUp();
        InitMathTables();
    }
    // A live object of the kind in the slot at frame f, facing right, with its boxes off.
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = f;
        o.X = 30000;
        o.Y = 15000;
        o.Facing = 1;
        o.Direction = 1;
        o.Posture = 2;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        o.MomentumX = 0;
        o.VelocityY = 0;
        o.Work1 = o.Work2 = 0;
        return o;
    }
    // One handler call, the per-frame values restored first.
    static void Call(int32_t index) {
        ApplyObjectDefaults();
        TFighterObject& o = Own().Objects[index];
        Own().ObjectKindHandlers[o.Kind](0, index);
    }
    // From frame 0 until the object ends or changes kind (or `calls` run out): the child it asks for on each
    // call.
    static std::vector<int32_t> ChildrenOf(int32_t kind, int32_t calls, int32_t index = 5) {
        TFighterObject& o = Put(index, kind);
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < calls && o.Live != 0 && o.NextKind < 0; ++i) {
            Call(index);
            kinds.push_back(o.ChildKind);
        }
        return kinds;
    }
    // The frames (of the first `calls`) on which the handler switches the attack on, the attack having been
    // switched off by a contact before each call.
    static std::vector<int32_t> ArmedFrames(int32_t kind, int32_t calls, int32_t index = 5) {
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
    static int32_t LifeOf(int32_t kind, int32_t calls, int32_t index = 5) {
        TFighterObject& o = Put(index, kind);
        int32_t n = 0;
        while (n < calls && o.Live != 0) {
            Call(index);
            ++n;
        }
        return n;
    }
    static std::vector<int32_t> Range(int32_t first, int32_t last, int32_t step = 1) {
        std::vector<int32_t> v;
        for (int32_t f = first; f <= last; f += step) v.push_back(f);
        return v;
    }
};

// An object of any kind without a routine of its own ends in its first call, whatever spawns it.
TEST_F(FenwynObjects, DefaultKindsEndInTheirFirstCall) {
    for (const int32_t kind : {0, 1, 6, 7, 23, 25, 27, 54, 68, 100, 127}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(9, kind, 0);
        o.AttackOff = 0;
        o.HurtOff = 0;
        Call(9);
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.Cell, 0);
        EXPECT_EQ(o.Frame, 1);
    }
}

// The thrown kinds' launch on their first call, what they turn into and what they carry.
TEST_F(FenwynObjects, ThrownKindsLaunchAndFollowUp) {
    const struct {
        int32_t kind, impulse, speed, momentum;  // momentum after the first call, from 700
        int32_t hit, guarded, struck, landing;
        int32_t level, hurtOff, guard, damage, strength, hitsDowned, cell;
    } cases[] = {
        {2, 560, 240, 0, 4, 4, 4, 4, 1, 0, 140, 6000, 60, 1, 44},
        {3, 200, 320, 0, 5, 5, 5, 5, 1, 0, 140, 5000, 60, 1, 44},
        {4, -40, 240, 0, 0, 0, 0, 0, 1, 0, 140, 1, 10, 0, 0},
        {5, 60, 320, 0, 0, 0, 0, 0, 1, 0, 140, 1, 10, 0, 0},
        {15, 50, 640, 700, 0, 0, 0, 0, 1, 0, 140, 5320, 80, 1, 45},
        {16, 400, 600, 700, 0, 0, 0, 0, 1, 0, 140, 5320, 80, 1, 45},
        {17, 288, 980, 350, 0, 0, 0, 18, 2, 1, 90, 1000, 24, 1, 105},
        {18, -400, 800, 0, 19, 19, 19, 19, 2, 1, 90, 1600, 40, 1, 105},
        {19, 700, 480, 0, 0, 0, 0, 0, 2, 0, 50, 1900, 40, 1, 137},
        {20, 60, 320, 0, 0, 0, 0, 0, 1, 0, 140, 1, 10, 0, 248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = 700;
        o.ImpulseX = 700;
        o.Damage = 1;
        o.HitStrength = 10;
        o.HitsDowned = 0;
        Call(6);
        EXPECT_EQ(o.ImpulseX, c.impulse);
        EXPECT_EQ(o.VelocityY, c.speed);
        EXPECT_EQ(o.MomentumX, c.momentum);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KindAfterHit, c.hit);
        EXPECT_EQ(o.KindAfterGuarded, c.guarded);
        EXPECT_EQ(o.StruckKinds[0], c.struck);
        EXPECT_EQ(o.StruckKinds[2], c.struck);
        EXPECT_EQ(o.KindOnLanding, c.landing);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.HitsDowned, c.hitsDowned);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.Frame, 1);
    }
}

// Which frames arm each thrown kind: the lobs always, their bursts never, the second bounces from f2, the
// gauge shot every third frame, its back hop every sixth, the last hop every second.
TEST_F(FenwynObjects, ThrownKindsArmOnTheirFrames) {
    EXPECT_EQ(ArmedFrames(2, 20), Range(0, 19));
    EXPECT_EQ(ArmedFrames(3, 20), Range(0, 19));
    EXPECT_EQ(ArmedFrames(4, 18), std::vector<int32_t>{});
    EXPECT_EQ(ArmedFrames(20, 18), std::vector<int32_t>{});
    EXPECT_EQ(ArmedFrames(17, 240), Range(0, 239, 3));
    EXPECT_EQ(ArmedFrames(18, 240), Range(0, 239, 6));
    EXPECT_EQ(ArmedFrames(19, 32), Range(0, 31, 2));
    // A bounce is unarmed on its first two frames and, once armed, stays armed until a contact.
    for (const int32_t kind : {15, 16}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(4, kind);
        o.AttackOff = 0;
        const uint8_t expected[] = {1, 1, 0, 0, 0};
        for (const uint8_t off : expected) {
            Call(4);
            EXPECT_EQ(o.AttackOff, off) << o.Frame;
        }
    }
}

// The bursts throw their bounce at f0 and debris on f1-5, 8 pixels up; the lobs a spark every fourth frame.
TEST_F(FenwynObjects, BurstsAndLobsThrowTheirChildren) {
    const std::vector<int32_t> quiet(12, 0);
    auto burst = [&](int32_t first, int32_t then) {
        std::vector<int32_t> v{first, then, then, then, then, then};
        v.insert(v.end(), quiet.begin(), quiet.end());
        return v;
    };
    EXPECT_EQ(ChildrenOf(4, 40), burst(15, 21));
    EXPECT_EQ(ChildrenOf(5, 40), burst(16, 21));
    EXPECT_EQ(ChildrenOf(20, 40), burst(21, 7));
    EXPECT_EQ(Own().Objects[5].ChildOffsetX, 0);
    const std::vector<int32_t> lob = ChildrenOf(2, 9);
    EXPECT_EQ(lob, (std::vector<int32_t>{43, 0, 0, 0, 43, 0, 0, 0, 43}));
    TFighterObject& o = Put(5, 4, 3);
    Call(5);
    EXPECT_EQ(o.ChildKind, 21);
    EXPECT_EQ(o.ChildOffsetX, 0);
    EXPECT_EQ(o.ChildOffsetY, -800);
}

// Lifetimes: the bursts 18 frames, the gauge shot and its back hop 240, the last hop 32; the lobs and
// the second bounces end only by a change of kind.
TEST_F(FenwynObjects, ThrownKindsLiveTheirFrames) {
    const struct {
        int32_t kind, life;
    } cases[] = {{4, 18},  {5, 18},  {20, 18}, {17, 240}, {18, 240},
                 {19, 32}, {2, 400}, {3, 400}, {15, 400}, {16, 400}};
    for (const auto& c : cases) EXPECT_EQ(LifeOf(c.kind, 400), c.life) << c.kind;
}

// The gauge shot's hit-stop is 8; its back hop's shrinks from 12 by one every second frame down to 2;
// both throw debris from their hits and guards, the last hop does not.
TEST_F(FenwynObjects, GaugeShotHitStopsAndDebris) {
    const struct {
        int32_t kind, f, stop, spawn;
    } cases[] = {{17, 0, 8, 21},  {17, 200, 8, 21}, {18, 0, 12, 21},  {18, 1, 12, 21}, {18, 2, 11, 21},
                 {18, 19, 3, 21}, {18, 20, 2, 21},  {18, 239, 2, 21}, {19, 0, 1, 0},   {19, 30, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        TFighterObject& o = Put(7, c.kind, c.f);
        Call(7);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, c.stop);
        EXPECT_EQ(o.SpawnKindOnHit, c.spawn);
        EXPECT_EQ(o.SpawnKindOnGuard, c.spawn);
    }
    // Cells: the shot and its back hop run 105..112 a step every second frame, the last hop 137..140.
    const struct {
        int32_t kind, f, cell;
    } cells[] = {{17, 0, 105},  {17, 1, 105}, {17, 2, 106}, {17, 15, 112}, {17, 16, 105},
                 {18, 15, 112}, {19, 0, 137}, {19, 7, 140}, {19, 8, 137}};
    for (const auto& c : cells) {
        Put(7, c.kind, c.f);
        Call(7);
        EXPECT_EQ(Own().Objects[7].Cell, c.cell) << c.kind << " f" << c.f;
    }
}

}  // namespace
