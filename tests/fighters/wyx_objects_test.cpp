// Wyx's object kinds, one handler call at a time as the object pass makes it: cells, damage, arming and
// ends by frame; what every attacking kind strikes with; how the kinds move through the engine's motion;
// the riding effects on her; the decoration's children, and the kinds that run the decoration's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighters/wyx/objects.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_objects_test {

namespace {

using fighter_test::Own;

class WyxObjects : public WyxSandbox {
protected:
    void SetUp() override {
        WyxSandbox::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
    // A live object of the kind in the slot at frame f, facing right, no kind change asked.
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        TFighterObject& o = fighter_test::PutObject(index, kind, f, 30000);
        o.NextKind = -1;
        return o;
    }
    // One handler call as the object pass makes it.
    static void Call(int32_t index) { fighter_test::CallObject(index); }
};

// Cells, damage, the reaction code, whether the call switches the attack on, and the end, by kind and
// frame (the frame the call finds).
TEST_F(WyxObjects, AttackingKindsByFrame) {
    const struct {
        int32_t kind, f, cell, damage;
        uint8_t code;
        bool armed;
        int32_t live, next;
    } cases[] = {
        // The fireball: re-armed every third frame, knocking down from 20, the blast at its end.
        {2, 0, 1, 3200, hrHeavy, true, 1, -1},
        {2, 1, 1, 3168, hrHeavy, false, 1, -1},
        {2, 2, 1, 3136, hrHeavy, false, 1, -1},
        {2, 3, 2, 3104, hrHeavy, true, 1, -1},
        {2, 19, 7, 2592, hrHeavy, false, 1, -1},
        {2, 20, 7, 2560, hrKnockdown, false, 1, -1},
        {2, 21, 8, 2528, hrKnockdown, true, 1, -1},
        {2, 22, 8, 2496, hrKnockdown, false, 1, -1},
        {2, 23, 8, 2464, hrKnockdown, false, 1, 3},
        // The blast it becomes: on at its first frame only, 48 frames.
        {3, 0, 9, 21000, hrBlowAway, true, 1, -1},
        {3, 1, 9, 20840, hrBlowAway, false, 1, -1},
        {3, 26, 17, 16840, hrBlowAway, false, 1, -1},
        {3, 46, 24, 13640, hrBlowAway, false, 1, -1},
        {3, 47, 24, 13480, hrBlowAway, false, 0, -1},
        // The standing blast: on every frame, its finish after 16.
        {4, 0, 1, 2850, hrHeavy, true, 1, -1},
        {4, 8, 9, 2594, hrHeavy, true, 1, -1},
        {4, 9, 1, 2562, hrHeavy, true, 1, -1},
        {4, 14, 6, 2402, hrHeavy, true, 1, -1},
        {4, 15, 7, 2370, hrHeavy, true, 1, 5},
        {5, 0, 9, 18500, hrBlowAway, true, 1, -1},
        {5, 1, 9, 18340, hrBlowAway, false, 1, -1},
        {5, 47, 24, 10980, hrBlowAway, false, 0, -1},
        // The ultimate's blast: rising damage, on at 0, 21, 42 and 63.
        {7, 0, 55, 28000, hrLaunchHigh, true, 1, -1},
        {7, 7, 62, 28700, hrLaunchHigh, false, 1, -1},
        {7, 8, 55, 28800, hrLaunchHigh, false, 1, -1},
        {7, 20, 59, 30000, hrLaunchHigh, false, 1, -1},
        {7, 21, 60, 30100, hrLaunchHigh, true, 1, -1},
        {7, 42, 57, 32200, hrLaunchHigh, true, 1, -1},
        {7, 62, 61, 34200, hrLaunchHigh, false, 1, -1},
        {7, 63, 62, 34300, hrLaunchHigh, true, 0, -1},
        // The air shot: on every frame, its finish after 16; the finish on at 0 only, 8 frames.
        {10, 0, 71, 2000, hrKnockdown, true, 1, -1},
        {10, 5, 72, 1840, hrKnockdown, true, 1, -1},
        {10, 15, 74, 1520, hrKnockdown, true, 1, 11},
        {11, 0, 63, 12000, hrBlowAway, true, 1, -1},
        {11, 6, 69, 12000, hrBlowAway, false, 1, -1},
        {11, 7, 70, 12000, hrBlowAway, false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " frame " << c.f);
        TFighterObject& o = Put(4, c.kind, c.f);
        Call(4);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.AttackOff, c.armed ? 0 : 1);
        EXPECT_EQ(o.Frame, c.f + 1);
        EXPECT_EQ(o.Live, c.live);
        EXPECT_EQ(o.NextKind, c.next);
        const uint8_t codes[] = {o.Attack.VsStanding,         o.Attack.VsCrouching,
                                 o.Attack.VsAirborne,         o.Attack.CounterVsStanding,
                                 o.Attack.CounterVsCrouching, o.Attack.CounterVsAirborne};
        for (const uint8_t code : codes) EXPECT_EQ(code, c.code);
        EXPECT_EQ(o.Attack.AttackClass, acMid);
    }
}

// What every attacking kind strikes with, on every frame alike (frame 5 shown), and what all of them
// share: the effect sheet, airborne with no gravity, no push, the orange flash and the lowered gauge gain.
TEST_F(WyxObjects, AttackingKindsStrikeWithTheirOwnValues) {
    const struct {
        int32_t kind, strength, level, guard, hurtOff, blend, unblockableLow, customStop, stopFrames, push;
        int32_t noClash, speedX;
    } cases[] = {
        {2, 60, 3, 80, 0, 2, 1, 1, 4, 1, 0, 100},    {3, 62, 3, 350, 1, 2, 0, 0, -7, 1, 0, 0},
        {4, 30, 3, 33, 0, 2, 1, 1, 1, 0, 0, 0},      {5, 70, 3, 350, 1, 2, 0, 0, -7, 1, 0, 0},
        {7, 90, 4, 650, 1, 2, 0, 1, 0, 0, 1, 0},     {10, 50, 3, 60, 0, 2, 1, 1, 1, 1, 0, 360},
        {11, 80, 3, 180, 1, 2, 0, 0, -7, 1, 0, 560},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind, 5);
        o.HitStopFrames = -7;  // left alone where the hit-stop goes by reaction code
        o.PushStrength = 1;
        o.NoGravity = 0;
        o.Sheet = 0;
        Call(6);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.BlendFlags, c.blend);
        EXPECT_EQ(o.UnblockableCrouching, c.unblockableLow);
        EXPECT_EQ(o.UnblockableStanding, 0);
        EXPECT_EQ(o.CustomHitStop, c.customStop);
        EXPECT_EQ(o.HitStopFrames, c.stopFrames);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.NoClash, c.noClash);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashRed, 256);
        EXPECT_EQ(o.HitFlashGreen, 160);
        EXPECT_EQ(o.HitFlashBlue, 24);
        EXPECT_EQ(o.HitFlashCycle, 0);
        EXPECT_EQ(o.LowGaugeGain, 1);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(o.KindAfterGuarded, 0);
        EXPECT_EQ(o.Work1, 0);
        EXPECT_EQ(o.Work2, 0);
    }
}

// The standing blast holds the fight 40 frames for a hit on its first frame only.
TEST_F(WyxObjects, StandingBlastHoldsLongOnlyOnItsFirstFrame) {
    for (const int32_t f : {0, 1, 2, 15}) {
        SCOPED_TRACE(f);
        TFighterObject& o = Put(3, 4, f);
        Call(3);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, f == 0 ? 40 : 1);
    }
}

// A whole life with a hit on every call that finds the attack on: how often each kind can strike.
TEST_F(WyxObjects, HitsInOneLife) {
    const struct {
        int32_t kind, hits, calls;
    } cases[] = {{2, 8, 24}, {3, 1, 48}, {4, 16, 16}, {5, 1, 48}, {7, 4, 64}, {10, 16, 16}, {11, 1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(2, c.kind);
        int32_t hits = 0;
        int32_t calls = 0;
        while (o.Live != 0 && o.NextKind < 0 && calls < 100) {
            Call(2);
            ++calls;
            if (o.AttackOff == 0) {
                ++hits;
                o.AttackOff = 1;  // what a contact does
            }
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(calls, c.calls);
    }
    // Unhit, the ultimate's blast stays on from its first frame.
    TFighterObject& o = Put(2, 7);
    for (int32_t i = 0; i < 20; ++i) Call(2);
    EXPECT_EQ(o.AttackOff, 0);
}

// Through the engine's object pass: the fireball moves 100 a frame and turns into the blast where it
// stands, which starts still and then drifts 96 a frame on its own push; the standing kinds and the
// ultimate's blast stay put; the air shot and its finish fly 360 and 560. Facing left mirrors it all.
TEST_F(WyxObjects, KindsMoveThroughTheObjectPass) {
    const struct {
        int32_t kind, calls, dx;  // over the calls, facing right
    } cases[] = {{2, 24, 2400}, {3, 10, 960},   {4, 16, 0},   {5, 10, 0},
                 {7, 64, 0},    {10, 16, 5760}, {11, 8, 4480}};
    for (const int32_t facing : {1, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << facing);
            TFighterObject& o = Put(1, c.kind);
            o.Facing = static_cast<uint8_t>(facing);
            o.Direction = facing == 1 ? 1 : -1;
            o.MomentumX = 0;
            const int32_t x = o.X;
            const int32_t y = o.Y;
            for (int32_t i = 0; i < c.calls; ++i) {
                ApplyObjectDefaults();
                RunObjects();
            }
            EXPECT_EQ(o.X - x, facing == 1 ? c.dx : -c.dx);
            EXPECT_EQ(o.Y, y);
            EXPECT_EQ(o.Posture, 2);
            o.Live = 0;
        }
    }
    // The chains: each first kind becomes its second in place, at frame 0 and with no run of its own.
    const struct { int32_t first, calls, second; } chains[] = {{2, 24, 3}, {4, 16, 5}, {10, 16, 11}};
    for (const auto& c : chains) {
        SCOPED_TRACE(c.first);
        TFighterObject& o = Put(1, c.first);
        for (int32_t i = 0; i < c.calls; ++i) {
            ApplyObjectDefaults();
            RunObjects();
        }
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(o.Kind, c.second);
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(o.MomentumX, 0);
        const int32_t x = o.X;
        ApplyObjectDefaults();
        RunObjects();
        EXPECT_EQ(o.X - x, c.second == 3 ? 96 : c.second == 11 ? 560 : 0);
        o.Live = 0;
    }
}

// Kinds 2, 4 and 10 can be struck by enemy objects, and nothing happens to them when they are.
TEST_F(WyxObjects, StruckShotsKeepTheirKind) {
    for (const int32_t kind : {2, 4, 10}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(0, kind, 4);
        Call(0);
        EXPECT_EQ(o.HurtOff, 0);
        for (const int32_t k : o.StruckKinds) EXPECT_EQ(k, 0);
    }
}

// The decoration by frame: its cell, its child request and its end; kinds without a table of their own
// (12..127, among them the children 20 and 22 it asks for, and 0, which the object pass removes before
// any handler sees it) run the same table.
TEST_F(WyxObjects, DecorationByFrame) {
    const auto circle = [](int32_t f, int32_t& x, int32_t& y) {
        const auto a = static_cast<int16_t>((64 * f) & 1023);
        x = FixedSin(a) * 90 / 64;
        y = FixedCos(a) * 90 / 64;
    };
    for (const int32_t kind : {1, 12, 20, 22, 40, 127}) {
        for (int32_t f = 0; f < 24; ++f) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " frame " << f);
            TFighterObject& o = Put(8, kind, f);
            o.MomentumX = 50;
            o.VelocityY = 30;
            o.AttackOff = 0;
            Call(8);
            EXPECT_EQ(o.Cell, 19 + f / 2);
            EXPECT_EQ(o.Sheet, 1);
            EXPECT_EQ(o.Posture, 2);
            EXPECT_EQ(o.AttackLevel, 0);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            EXPECT_EQ(o.RunsInFreeze, 1);
            EXPECT_EQ(o.NoGravity, 1);
            EXPECT_EQ(o.MomentumX, 0);
            EXPECT_EQ(o.VelocityY, 0);
            EXPECT_EQ(o.Live, f == 23 ? 0 : 1);
            EXPECT_EQ(o.Kind, kind);
            const int32_t expected = f % 4 == 0 ? 20 : f % 4 == 2 ? 22 : 0;
            EXPECT_EQ(o.ChildKind, expected);
            if (expected == 20) {
                EXPECT_EQ(o.ChildOffsetX, 0);
                EXPECT_EQ(o.ChildOffsetY, 0);
            }
            if (expected == 22) {
                int32_t x = 0;
                int32_t y = 0;
                circle(f, x, y);
                EXPECT_EQ(o.ChildOffsetX, x);
                EXPECT_EQ(o.ChildOffsetY, y);
            }
        }
    }
    EXPECT_EQ(Own().ObjectKindHandlers[0], Own().ObjectKindHandlers[1]);
    // The circle's four places, a quarter turn apart from 45 degrees: 14.4 px out, toward zero.
    const struct {
        int32_t f, x, y;
    } places[] = {{2, 1018, 1018}, {6, 1018, -1018}, {10, -1018, -1018}, {14, -1018, 1018}, {18, 1018, 1018}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.f);
        TFighterObject& o = Put(8, 1, p.f);
        Call(8);
        EXPECT_EQ(o.ChildOffsetX, p.x);
        EXPECT_EQ(o.ChildOffsetY, p.y);
    }
}

// Through the object pass a decoration's requests cascade: children run the decoration's table at once
// and ask for more, until all 64 slots are live; requests then find no slot and are lost, and once the
// first generation has ended the slots come free again.
TEST_F(WyxObjects, DecorationCascadeFillsTheSlotsAndThenLosesRequests) {
    Put(0, 1);
    int32_t most = 0;
    bool full = false;
    for (int32_t frame = 0; frame < 200; ++frame) {
        ApplyObjectDefaults();
        RunObjects();
        int32_t live = 0;
        for (const TFighterObject& o : Own().Objects) live += o.Live != 0;
        most = std::max(most, live);
        full = full || live == kObjectSlots;
    }
    EXPECT_TRUE(full);
    EXPECT_EQ(most, kObjectSlots);
    // A first pass: one child of kind 20 on it in the next slot, already one frame on.
    for (TFighterObject& o : Own().Objects) o.Live = 0;
    Put(0, 1);
    ApplyObjectDefaults();
    RunObjects();
    const TFighterObject& child = Own().Objects[1];
    EXPECT_EQ(child.Live, 1);
    EXPECT_EQ(child.Kind, 20);
    EXPECT_EQ(child.X, 30000);
    EXPECT_EQ(child.Y, 15000);
    EXPECT_EQ(child.Frame, 1);
}

// The riding effect and the hit flashes stand on her after her move, whatever the spawn placed: exactly
// at her X, or 4200 / 4400 in front by her facing, 2800 above her feet; each their cells and life.
TEST_F(WyxObjects, RidingEffectsStandOnHer) {
    const struct {
        int32_t kind, ahead, cell0, cell5, life, blend, runs;
    } cases[] = {{6, 0, 25, 30, 20, 2, 0}, {8, 4200, 63, 65, 16, 0, 1}, {9, 4400, 71, 73, 8, 0, 1}};
    for (const int32_t facing : {1, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << facing);
            Own().X = 31000;
            Own().Y = 20400;
            Own().FacingRight = static_cast<uint8_t>(facing);
            TFighterObject& o = Put(3, c.kind);
            o.MomentumX = 700;  // a run left in the slot by an earlier life
            o.X = 2000;
            ApplyObjectDefaults();
            RunObjects();
            EXPECT_EQ(o.X, 31000 + (facing == 1 ? c.ahead : -c.ahead));
            EXPECT_EQ(o.Y, 20400 - 2800);
            EXPECT_EQ(o.MomentumX, 0);
            EXPECT_EQ(o.Cell, c.cell0);
            EXPECT_EQ(o.BlendFlags, c.blend);
            EXPECT_EQ(o.RunsInFreeze, c.runs);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            EXPECT_EQ(o.AttackLevel, 1);
            // She moves; the effect goes with her.
            Own().X = 25000;
            Own().Y = 12000;
            for (int32_t i = 1; i <= 5; ++i) {
                ApplyObjectDefaults();
                RunObjects();
            }
            EXPECT_EQ(o.X, 25000 + (facing == 1 ? c.ahead : -c.ahead));
            EXPECT_EQ(o.Y, 12000 - 2800);
            EXPECT_EQ(o.Cell, c.cell5);
            while (o.Live != 0 && o.Frame < 100) {
                ApplyObjectDefaults();
                RunObjects();
            }
            EXPECT_EQ(o.Frame, c.life);
        }
    }
}

// The hit flash that her dash grab's finish asks for 5600 ahead and 3200 up shows 4400 ahead and 2800 up
// from its first frame.
TEST_F(WyxObjects, DashGrabFlashShowsInFrontOfHerFromItsFirstFrame) {
    Own().X = 30000;
    Own().Y = 20400;
    Own().FacingRight = 0;
    Own().Direction = -1;
    Own().SpawnKind = 9;
    Own().SpawnOffsetX = 5600;
    Own().SpawnOffsetY = -3200;
    ServeSpawnRequests();
    Own().SpawnKind = 0;
    ApplyObjectDefaults();
    RunObjects();
    const TFighterObject& o = Own().Objects[0];
    ASSERT_EQ(o.Live, 1);
    EXPECT_EQ(o.Kind, 9);
    EXPECT_EQ(o.X, 30000 - 4400);
    EXPECT_EQ(o.Y, 20400 - 2800);
    EXPECT_EQ(o.Cell, 71);
}

}  // namespace

}  // namespace wyx_objects_test
