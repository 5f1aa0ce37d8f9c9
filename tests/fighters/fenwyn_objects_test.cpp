// Fenwyn's object kinds one handler call at a time, as the object pass makes them, through the routines
// her setup stored: launches, follow-up kinds, re-arming periods, children, cells and ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace fenwyn_objects_test {

namespace {

using object_test::ArmedFrames;
using object_test::Call;
using object_test::ChildrenOf;
using object_test::LifeOf;
using object_test::Put;
using object_test::Range;

TFighterRecord& Own() { return FighterRecords[0]; }

class FenwynObjects : public FenwynSandbox {
protected:
    void SetUp() override {
        FenwynSandbox::SetUp();
        InitMathTables();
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

// Each burst arms on its listed frames only: 40 twice, 41 and 46 three times, 44 and 47 four, 65 and 66
// eight; 45 and 46 from f0 although the f0 step first switches the attack off.
TEST_F(FenwynObjects, BurstsArmOnTheirListedFrames) {
    const struct {
        int32_t kind, life;
        std::vector<int32_t> on;
    } cases[] = {
        {40, 18, {4, 11}},
        {41, 18, {4, 8, 11}},
        {44, 18, {5, 7, 8, 10}},
        {45, 18, {0, 11}},
        {46, 18, {0, 8, 11}},
        {47, 18, {5, 7, 8, 10}},
        {65, 12, {2, 3, 4, 6, 8, 9, 10, 11}},
        {66, 12, {2, 3, 4, 6, 8, 9, 10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ArmedFrames(c.kind, 40), c.on);
        EXPECT_EQ(LifeOf(c.kind, 40), c.life);
    }
    // Armed at f4 and without a contact, kind 40's attack is still on at f10.
    TFighterObject& o = Put(5, 40);
    for (int32_t f = 0; f <= 10; ++f) {
        Call(5);
        EXPECT_EQ(o.AttackOff, f >= 4 ? 0 : 1) << f;
    }
}

// Damage and strength follow the frame of the call (f mod 6, f mod 4), except kinds 65 and 66.
TEST_F(FenwynObjects, BurstDamageFollowsTheFrame) {
    const struct {
        int32_t kind, f, damage, strength, stop, push, level, guard;
    } cases[] = {
        {40, 0, 1000, 35, 3, 1, 1, 70},  {40, 5, 2200, 38, 3, 1, 1, 70},   {40, 11, 2200, 44, 3, 1, 1, 70},
        {41, 4, 2340, 38, 3, 1, 2, 80},  {44, 0, 4200, 44, 3, 1, 3, 80},   {44, 6, 4200, 50, 3, 1, 3, 80},
        {44, 12, 4200, 44, 3, 1, 3, 80}, {44, 5, 7400, 47, 3, 1, 3, 80},   {45, 0, 1200, 40, 4, 1, 1, 140},
        {46, 8, 1840, 41, 4, 1, 2, 100}, {47, 10, 6760, 50, 4, 1, 3, 100}, {65, 0, 2800, 20, 6, 0, 1, 40},
        {65, 11, 2800, 20, 6, 0, 1, 40}, {66, 7, 3000, 20, 4, 0, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        TFighterObject& o = Put(6, c.kind, c.f);
        Call(6);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.HitStopFrames, c.stop);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.KeepOwnerHitFlag, 1);
        EXPECT_EQ(o.LowGaugeGain, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.Attack.VsStanding, hrKnockdown);
    }
}

// The sparks of each set at f0, f4, f8 and f10; 47 throws none.
TEST_F(FenwynObjects, BurstsThrowSparksOfTheirSet) {
    const struct {
        int32_t kind;
        int32_t x[4], y[4];
    } cases[] = {
        {40, {3200, -800, -2800, -3200}, {2400, 3200, -2400, -3200}},
        {41, {3200, -800, -2800, -3200}, {2400, 3200, -2400, -3200}},
        {45, {-2000, -1600, 1600, 2400}, {2400, -1600, -3200, -2400}},
        {46, {-2000, -1600, 1600, 2400}, {2400, -1600, -3200, -2400}},
        {44, {4800, -1200, -4200, -4800}, {3600, 4800, -3600, -4800}},
        {65, {6400, -9600, -9600, -6400}, {2400, 3200, -2400, -3200}},
        {66, {6400, -9600, -9600, -6400}, {2400, 3200, -2400, -3200}},
    };
    const int32_t frames[] = {0, 4, 8, 10};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::vector<int32_t> kids = ChildrenOf(c.kind, 40);
        for (size_t f = 0; f < kids.size(); ++f) {
            const bool listed = f == 0 || f == 4 || f == 8 || f == 10;
            EXPECT_EQ(kids[f], listed ? 43 : 0) << f;
        }
        for (int32_t i = 0; i < 4; ++i) {
            TFighterObject& o = Put(6, c.kind, frames[i]);
            Call(6);
            EXPECT_EQ(o.ChildOffsetX, c.x[i]) << frames[i];
            EXPECT_EQ(o.ChildOffsetY, c.y[i]) << frames[i];
        }
    }
    EXPECT_EQ(ChildrenOf(47, 40), std::vector<int32_t>(18, 0));
}

// A spark sinks at a speed by its slot; even slots draw behind from the first row of cells.
TEST_F(FenwynObjects, SparksBySlot) {
    const struct {
        int32_t index, f, speed, cell, behind;
    } cases[] = {
        {0, 0, 16, 89, 1}, {1, 0, 32, 97, 0}, {4, 31, 80, 96, 1}, {5, 8, 16, 99, 0}, {9, 4, 80, 98, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TFighterObject& o = Put(c.index, 43, c.f);
        Call(c.index);
        EXPECT_EQ(o.VelocityY, c.speed);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.DrawBehind, c.behind);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.AttackOff, 1);
    }
    EXPECT_EQ(LifeOf(43, 60), 32);
}

// Debris flies off by its slot alone; slots 3 and 11 share a cell but not a launch; a landing rests it.
TEST_F(FenwynObjects, DebrisLaunchesBySlot) {
    struct Launch {
        int32_t cell, impulse, speed;
    };
    auto launch = [&](int32_t kind, int32_t index) {
        TFighterObject& o = Put(index, kind);
        o.MomentumX = 500;
        Call(index);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.MomentumX, 0);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KindOnLanding, 42);
        return Launch{o.Cell, o.ImpulseX, o.VelocityY};
    };
    const Launch three = launch(21, 3);
    const Launch eleven = launch(21, 11);
    EXPECT_EQ(three.cell, 66);
    EXPECT_EQ(eleven.cell, 66);
    EXPECT_NE(three.impulse, eleven.impulse);
    EXPECT_EQ(three.impulse, FixedSin(666) * 17 / 48);
    EXPECT_EQ(three.speed, FixedCos(384) * 17 / 48);
    EXPECT_EQ(eleven.speed, FixedCos((128 * 11) & 1023) * 25 / 48);
    const Launch again = launch(8, 3);
    EXPECT_EQ(again.impulse, three.impulse);
    EXPECT_EQ(again.speed, three.speed);
    // Slot 0 throws it straight up.
    EXPECT_EQ(launch(21, 0).impulse, 0);
    // After f0 the debris flies on untouched.
    TFighterObject& o = Put(3, 21, 5);
    o.ImpulseX = 0;
    o.VelocityY = -300;
    Call(3);
    EXPECT_EQ(o.ImpulseX, 0);
    EXPECT_EQ(o.VelocityY, -300);
    EXPECT_EQ(LifeOf(21, 60), 40);
    // Resting debris: still on the ground, cells 55..62, 48 frames.
    const struct { int32_t f, cell; } rest[] = {{0, 55}, {5, 55}, {6, 56}, {47, 62}};
    for (const auto& c : rest) {
        TFighterObject& r = Put(2, 42, c.f);
        r.VelocityY = 200;
        Call(2);
        EXPECT_EQ(r.Cell, c.cell) << c.f;
        EXPECT_EQ(r.Posture, 0);
        EXPECT_EQ(r.VelocityY, 0);
        EXPECT_EQ(r.KindOnLanding, 0);
    }
    EXPECT_EQ(LifeOf(42, 60), 48);
}

// The emitters ride on their fighter, bobbing, face as she faces, drop hit boxes 28..35 on frames 8-15 of
// every 16 and weave behind and in front of her; 24 and 26 mirror each other.
TEST_F(FenwynObjects, EmittersRideAndDropHitBoxes) {
    Own().X = 40000;
    Own().Y = 20400;
    Own().FacingRight = 0;
    for (const int32_t kind : {22, 24, 26}) {
        SCOPED_TRACE(kind);
        std::vector<int32_t> kids = ChildrenOf(kind, 32);
        for (int32_t f = 0; f < 32; ++f) EXPECT_EQ(kids[f], f % 16 >= 8 ? 28 + f % 8 : 0) << f;
    }
    const struct {
        int32_t kind, f, y, behind, cell;
    } cases[] = {
        {22, 0, 20400, 0, 9},
        {22, 5, 20400 - FixedSin(100) * 480 / 128, 0, 10},
        {22, 20, 20400 - FixedSin(400) * 480 / 128, 1, 9},
        {22, 39, 20400 - FixedSin(780) * 480 / 128, 1, 10},
        {22, 83, 20400 - FixedSin((20 * 83) & 1023) * 480 / 128, 0, 9 + (83 / 3) % 6},
        {22, 84, 20400 - FixedSin((20 * 84) & 1023) * 480 / 128, 0, 15 + 28 % 8},
        {24, 10, 20400 - FixedSin(160) * 280 / 128, 0, 12},
        {26, 10, 20400 + FixedSin(160) * 280 / 128, 1, 12},
        {24, 16, 20400 - FixedSin(256) * 304 / 128, 1, 14},
        {26, 16, 20400 + FixedSin(256) * 304 / 128, 0, 14},
        {24, 44, 20400 - FixedSin((16 * 44) & 1023) * 416 / 128, 0, 15 + (44 / 3) % 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        TFighterObject& o = Put(4, c.kind, c.f);
        o.Facing = 1;
        Call(4);
        EXPECT_EQ(o.X, 40000);
        EXPECT_EQ(o.Y, c.y);
        EXPECT_EQ(o.Facing, 0);
        EXPECT_EQ(o.DrawBehind, c.behind);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.ChildOffsetX, 17600);
        EXPECT_EQ(o.ChildOffsetY, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.AttackLevel, 3);
    }
    EXPECT_EQ(LifeOf(22, 200), 100);
    EXPECT_EQ(LifeOf(24, 200), 60);
    EXPECT_EQ(LifeOf(26, 200), 60);
}

// Hit boxes strike on both of their two frames (30 on the second only), 640 more damage and 3 more
// strength on the second; 34's guard damage is a tenth of its siblings'.
TEST_F(FenwynObjects, HitBoxesStrikeTwice) {
    const struct {
        int32_t kind, cell, blend, guard, damage;
        std::vector<int32_t> on;
    } cases[] = {
        {28, 23, kFenwynBlendAdd, 70, 1080, {0, 1}}, {29, 24, kFenwynBlendLight, 70, 1200, {0, 1}},
        {30, 25, kFenwynBlendAdd, 70, 1430, {1}},    {31, 26, kFenwynBlendLight, 70, 1400, {0, 1}},
        {32, 27, kFenwynBlendAdd, 70, 1280, {0, 1}}, {33, 28, kFenwynBlendLight, 70, 1360, {0, 1}},
        {34, 29, kFenwynBlendAdd, 7, 1120, {0, 1}},  {35, 30, kFenwynBlendLight, 70, 1020, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ArmedFrames(c.kind, 5), c.on);
        EXPECT_EQ(LifeOf(c.kind, 5), 2);
        for (int32_t f = 0; f < 2; ++f) {
            TFighterObject& o = Put(3, c.kind, f);
            Call(3);
            EXPECT_EQ(o.Damage, c.damage + 640 * f);
            EXPECT_EQ(o.HitStrength, 40 + 3 * f);
            EXPECT_EQ(o.Cell, c.cell);
            EXPECT_EQ(o.BlendFlags, c.blend);
            EXPECT_EQ(o.GuardDamage, c.guard);
            EXPECT_EQ(o.HitStopFrames, 1);
            EXPECT_EQ(o.PushStrength, 2);
            EXPECT_EQ(o.Attack.VsStanding, hrMedium);
        }
    }
    // The spare effect cells strike nothing and live two frames.
    for (const int32_t kind : {36, 37, 38, 39}) {
        EXPECT_EQ(ArmedFrames(kind, 5), std::vector<int32_t>{}) << kind;
        EXPECT_EQ(LifeOf(kind, 5), 2) << kind;
        TFighterObject& o = Put(3, kind, 1);
        Call(3);
        EXPECT_EQ(o.Cell, kind - 5);
        EXPECT_EQ(o.BlendFlags, 0);
    }
}

// The forming object turns after 11 frames: falling when she is in a hit reaction or knockdown, else
// hovering. The hovering one comes down whenever she is hit or releases the super, and ends in the
// closing blow after 64 frames whatever she does.
TEST_F(FenwynObjects, ConjuredObjectTurnsByHerState) {
    const struct {
        int32_t action, forming, hovering;
    } cases[] = {{1, 12, -1},
                 {179, 12, -1},
                 {180, 10, 10},
                 {300, 10, 10},
                 {441, 10, 10},
                 {442, 12, -1},
                 {fwnDownDownSuper, 12, -1},
                 {fwnDownDownSuperSecond, 12, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Own().Action = c.action;
        TFighterObject& o = Put(8, fwkConjureForming, 9);
        Call(8);
        EXPECT_EQ(o.NextKind, -1);
        Call(8);
        EXPECT_EQ(o.NextKind, c.forming);
        TFighterObject& h = Put(8, fwkConjureHovering, 30);
        Call(8);
        EXPECT_EQ(h.NextKind, c.hovering);
        Put(8, fwkConjureHovering, 63);
        Call(8);
        EXPECT_EQ(h.NextKind, fwkConjureBlow);
    }
}

// What each state of the conjured object carries, and when it strikes: hovering on every even frame from
// f0, falling once from f2 (against fenwyn herself), the closing blow at f0 only.
TEST_F(FenwynObjects, ConjuredObjectStrikes) {
    Own().Action = 1;
    EXPECT_EQ(ArmedFrames(fwkConjureForming, 11), std::vector<int32_t>{});
    EXPECT_EQ(ArmedFrames(fwkConjureHovering, 64), Range(0, 63, 2));
    EXPECT_EQ(ArmedFrames(fwkConjureFalling, 80), std::vector<int32_t>{2});
    EXPECT_EQ(ArmedFrames(fwkConjureBlow, 24), std::vector<int32_t>{0});
    EXPECT_EQ(LifeOf(fwkConjureFalling, 100), 80);
    EXPECT_EQ(LifeOf(fwkConjureBlow, 100), 24);
    const struct {
        int32_t kind, f, damage, strength, code, hitsOwner, follow, speed, hurtOff, guard, noGravity, stop;
    } cases[] = {
        {fwkConjureForming, 0, 1, 10, 0, 0, 0, 0, 0, 80, 1, 0},
        {fwkConjureHovering, 0, 2700, 77, hrKnockdown, 0, 0, 0, 0, 110, 1, 0},
        {fwkConjureHovering, 5, 2700, 77, hrKnockdown, 0, 0, -20, 0, 110, 1, 0},
        {fwkConjureFalling, 0, 19000, 85, hrSlam, 1, fwkConjureBlow, 240, 0, 116, 0, 2},
        {fwkConjureFalling, 9, 19000, 85, hrSlam, 1, fwkConjureBlow, 77, 0, 116, 0, 2},
        {fwkConjureBlow, 0, 13000, 90, hrLaunchHigh, 0, 0, 0, 1, 80, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        TFighterObject& o = Put(8, c.kind, c.f);
        o.Damage = 1;
        o.HitStrength = 10;
        o.Attack = {};
        o.VelocityY = 77;
        o.HitStopFrames = 0;
        Call(8);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.Attack.VsStanding, c.code);
        EXPECT_EQ(o.HitsOwner, c.hitsOwner);
        EXPECT_EQ(o.KindAfterHit, c.follow);
        EXPECT_EQ(o.StruckKinds[1], c.follow);
        EXPECT_EQ(o.KindOnLanding, c.follow);
        EXPECT_EQ(o.VelocityY, c.speed);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.NoGravity, c.noGravity);
        EXPECT_EQ(o.HitStopFrames, c.stop);
        EXPECT_EQ(o.AttackLevel, 4);
        EXPECT_EQ(o.LowGaugeGain, 1);
        EXPECT_EQ(o.BlendFlags, 2);
    }
    // The closing blow raises the opponent's next damage at its first call only; its cells count down.
    FighterRecords[1].ComboScaling = 0;
    TFighterObject& o = Put(8, fwkConjureBlow, 0);
    Call(8);
    EXPECT_EQ(FighterRecords[1].ComboScaling, -55);
    EXPECT_EQ(Own().ComboScaling, 0);
    EXPECT_EQ(o.Cell, 124);
    FighterRecords[1].ComboScaling = 0;
    for (const auto& [f, cell] : {std::pair{1, 124}, std::pair{2, 123}, std::pair{23, 113}}) {
        Put(8, fwkConjureBlow, f);
        Call(8);
        EXPECT_EQ(o.Cell, cell) << f;
    }
    EXPECT_EQ(FighterRecords[1].ComboScaling, 0);
}

// Turrets: the opening turns into firing from f11, the firing into closing at f127, the closing ends
// after 28 frames; each firing turret shoots on every even frame, 64 shots in all.
TEST_F(FenwynObjects, TurretsOpenFireAndClose) {
    const struct {
        int32_t kind, next, atCall;
    } turns[] = {{fwkTurretOpening, fwkTurretFiring, 12},
                 {fwkLurcherOpening, fwkLurcherFiring, 12},
                 {fwkTurretFiring, fwkTurretClosing, 128},
                 {fwkLurcherFiring, fwkLurcherClosing, 128}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.kind);
        const std::vector<int32_t> kids = ChildrenOf(t.kind, 300);
        EXPECT_EQ(static_cast<int32_t>(kids.size()), t.atCall);
        EXPECT_EQ(Own().Objects[5].NextKind, t.next);
        int32_t shots = 0;
        for (const int32_t k : kids) shots += k != 0 ? 1 : 0;
        EXPECT_EQ(shots, t.next == fwkTurretFiring || t.next == fwkLurcherFiring ? 0 : 64);
    }
    EXPECT_EQ(LifeOf(fwkTurretClosing, 100), 28);
    EXPECT_EQ(LifeOf(fwkLurcherClosing, 100), 28);
    // The lurching turret alternates its two shots; the other fires by what she holds, back winning.
    const std::vector<int32_t> lurch = ChildrenOf(fwkLurcherFiring, 6);
    EXPECT_EQ(lurch, (std::vector<int32_t>{fwkShotFast, 0, fwkShot, 0, fwkShotFast, 0}));
    const struct {
        int32_t forward, back, shot;
    } holds[] = {{0, 0, fwkShot}, {3, 0, fwkShotFast}, {0, 1, fwkShotSlow}, {5, 5, fwkShotSlow}};
    for (const auto& h : holds) {
        Own().HoldForward = h.forward;
        Own().HoldBack = h.back;
        TFighterObject& o = Put(5, fwkTurretFiring, 40);
        Call(5);
        EXPECT_EQ(o.ChildKind, h.shot) << h.forward << " " << h.back;
        EXPECT_EQ(o.ChildOffsetX, 2400);
        EXPECT_EQ(o.ChildOffsetY, -4800);
        EXPECT_EQ(o.TurnRequest, 1);
        EXPECT_EQ(o.Cell, 128 + (40 / 3) % 3);
    }
    // The lurch: f0, f24, ... f120.
    std::vector<int32_t> lurches;
    TFighterObject& o = Put(5, fwkLurcherFiring, 0);
    for (int32_t f = 0; f < 128; ++f) {
        o.ImpulseX = 0;
        Call(5);
        if (o.ImpulseX == 960) lurches.push_back(f);
    }
    EXPECT_EQ(lurches, Range(0, 120, 24));
    // Opening and closing cells.
    const struct {
        int32_t kind, f, cell;
    } cells[] = {{48, 0, 126},  {48, 2, 132}, {48, 5, 131},  {51, 7, 130},  {51, 9, 129},  {48, 11, 130},
                 {50, 3, 130},  {50, 4, 129}, {53, 11, 130}, {53, 12, 131}, {50, 19, 131}, {50, 20, 132},
                 {50, 27, 126}, {49, 0, 128}, {52, 3, 129},  {52, 8, 130},  {49, 9, 128}};
    for (const auto& c : cells) {
        TFighterObject& t = Put(5, c.kind, c.f);
        Call(5);
        EXPECT_EQ(t.Cell, c.cell) << c.kind << " f" << c.f;
        EXPECT_EQ(t.DrawBehind, 1);
        EXPECT_EQ(t.AttackOff, 1);
        EXPECT_EQ(t.HurtOff, 1);
        EXPECT_EQ(t.Posture, 0);
    }
}

// Shots fly at speeds by their slot (mod 8 across, mod 9 up), target fenwyn on the first two frames of
// four, re-arm every eight frames and ricochet when guarded.
TEST_F(FenwynObjects, ShotsBySlotAndTarget) {
    const struct {
        int32_t kind, index, speedX, speedY, level;
    } cases[] = {
        {fwkShot, 0, 620, -240, 4},     {fwkShot, 8, 620, 240, 4},     {fwkShot, 9, 740, -240, 4},
        {fwkShotFast, 0, 680, -120, 3}, {fwkShotFast, 8, 680, 40, 3},  {fwkShotFast, 7, 1688, 20, 3},
        {fwkShotSlow, 0, 560, -480, 3}, {fwkShotSlow, 8, 560, 480, 3}, {fwkShotSlow, 13, 1060, -0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " slot " << c.index);
        TFighterObject& o = Put(c.index, c.kind, 3);
        Call(c.index);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.speedY);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.Cell, 133 + c.index % 4);
        EXPECT_EQ(o.KindAfterGuarded, fwkRicochet);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.Damage, 2800);
        EXPECT_EQ(o.HitStrength, 49);
        EXPECT_EQ(o.HitStopFrames, 2);
        EXPECT_EQ(o.Attack.VsAirborne, hrKnockdownDelayed);
        EXPECT_EQ(LifeOf(c.kind, 200, c.index), 90);
    }
    for (const int32_t kind : {fwkShot, fwkShotFast, fwkShotSlow}) {
        EXPECT_EQ(ArmedFrames(kind, 90), Range(0, 89, 8)) << kind;
        // Armed at f0 and without a contact, the shot is still armed at f2, now against the opponent.
        TFighterObject& o = Put(5, kind);
        for (const int32_t owner : {1, 1, 0, 0, 1, 1, 0, 0}) {
            Call(5);
            EXPECT_EQ(o.HitsOwner, owner) << kind << " f" << o.Frame - 1;
            EXPECT_EQ(o.AttackOff, 0);
        }
    }
    // The ricochet: back and up by its slot, under gravity, against fenwyn on even frames.
    const struct {
        int32_t index, impulse, speed;
    } ricochets[] = {{0, -160, 240}, {5, -560, 560}, {12, -160, 496}, {13, -240, 560}};
    for (const auto& r : ricochets) {
        TFighterObject& o = Put(r.index, fwkRicochet);
        Call(r.index);
        EXPECT_EQ(o.ImpulseX, r.impulse) << r.index;
        EXPECT_EQ(o.VelocityY, r.speed) << r.index;
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.HitsOwner, 1);
        EXPECT_EQ(o.Damage, 2200);
        EXPECT_EQ(o.GuardDamage, 80);
        EXPECT_EQ(o.KindAfterGuarded, 0);
        Call(r.index);
        EXPECT_EQ(o.HitsOwner, 0);
    }
    EXPECT_EQ(ArmedFrames(fwkRicochet, 120), Range(0, 119, 4));
    EXPECT_EQ(LifeOf(fwkRicochet, 200), 120);
}

// The struck turret spends 20 of its budget in Work1 per strike: out of budget it closes, else it fires
// again after 24 frames.
TEST_F(FenwynObjects, StruckTurretSpendsItsBudget) {
    const struct {
        int32_t budget, f, after, next;
    } cases[] = {{100, 0, 80, -1},
                 {21, 0, 1, -1},
                 {20, 0, 0, fwkTurretClosing},
                 {0, 5, 0, fwkTurretClosing},
                 {50, 22, 50, -1},
                 {50, 23, 50, fwkTurretFiring},
                 {0, 23, 0, fwkTurretFiring}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.budget << " f" << c.f);
        TFighterObject& o = Put(5, fwkTurretStruck, c.f);
        o.Work1 = c.budget;
        o.ImpulseX = 0;
        Call(5);
        EXPECT_EQ(o.Work1, c.after);
        EXPECT_EQ(o.NextKind, c.next);
        EXPECT_EQ(o.Cell, c.f == 0 ? 125 : 127);
        EXPECT_EQ(o.ImpulseX, c.f == 0 ? -120 : 0);
        EXPECT_EQ(o.KindAfterHit, fwkTurretStruck);
        EXPECT_EQ(o.KindOnLanding, fwkTurretStruck);
        EXPECT_EQ(o.HurtOff, 0);
    }
}

}  // namespace

}  // namespace fenwyn_objects_test
