// Dorvan's object kinds, one handler call at a time as the object pass makes it, and in stepped frames
// against thessa where a contact, a landing or a child decides what happens: the shots' growth, arming,
// expiry and bursts, the bursts' schedules, the fan's spawners, sparks and blasts, the air super's drop,
// row and eruptions, the slam effects that carry dorvan, the grab effects and dusts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/dorvan_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace dorvan_objects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
constexpr auto Codes = fighter_test::ReactionCodes;

class DorvanObjects : public DorvanVsThessa {
protected:
    void SetUp() override {
        DorvanVsThessa::SetUp();
        InitMathTables();
    }
    // A live object of the kind in the slot at frame f, facing thessa (to the right), boxes off.
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = f;
        o.X = Own().X + 2000;
        o.Y = 15000;
        o.Facing = 1;
        o.Direction = 1;
        o.Posture = 2;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        o.MomentumX = 0;
        o.VelocityY = 0;
        o.Gravity = 24.0;
        o.NextKind = -1;
        return o;
    }
    // One handler call, the per-frame values restored first.
    static void Call(int32_t index) {
        ApplyObjectDefaults();
        TFighterObject& o = Own().Objects[index];
        Own().ObjectKindHandlers[o.Kind](0, index);
    }
    // The frames (from 0) on which a call finds the attack switched back on after it was off.
    static std::vector<int32_t> ArmedFrames(int32_t kind, int32_t calls) {
        std::vector<int32_t> frames;
        TFighterObject& o = Put(6, kind);
        for (int32_t f = 0; f < calls && o.Live != 0 && o.NextKind < 0; ++f) {
            o.AttackOff = 1;
            Call(6);
            if (o.AttackOff == 0) frames.push_back(f);
        }
        return frames;
    }
    // Boxes on every effect cell of both sides, so objects touch whatever they overlap.
    static void ArmEffectCells() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TCellBoxes& b : FighterRecords[s].CellBoxes[1]) {
                b.AttackBox1 = b.AttackBox2 = TBox{-10, -10, 10, 10};
                b.HurtBox1 = b.HurtBox2 = TBox{-10, -10, 10, 10};
            }
        }
    }
    static void ClearObjects() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
    }
};

// Each shot: its strength by age at its first and last frame, its flight, cells, contact burst and the
// burst it turns into when it runs out (5 into 4, not 6; 7 into 2, not 8).
TEST_F(DorvanObjects, ShotsFlyGrowOrFadeAndTurnIntoTheirBursts) {
    const struct {
        int32_t kind, level, damage0, damageLast, speed, cell0, cellLast, guard, contact, life, expiry;
        bool strong;  // low gauge gain, no hit-stop of its own, 30-coded
    } cases[] = {
        {1, 1, 3300, 3300 + 32 * 71, 300, 1, 8, 110, 2, 72, 2, false},
        {3, 1, 3300, 3300 + 40 * 79, 640, 1, 8, 120, 4, 80, 4, false},
        {5, 2, 3800, 3800 + 32 * 39, 800, 13, 16, 220, 6, 40, 4, true},
        {7, 1, 3300, 2164, 155, 1, 8, 110, 8, 72, 2, false},
        {9, 1, 3300, 3300 - 16 * 39, 720, 1, 8, 120, 10, 40, 4, false},
        {11, 2, 6800, 6800 - 16 * 23, 960, 13, 16, 220, 12, 24, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(4, c.kind);
        Call(4);
        EXPECT_EQ(o.Damage, c.damage0);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.SpeedX, c.speed);
        EXPECT_EQ(o.Cell, c.cell0);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.UpdatedThisFrame, 1);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.HitStrength, 40);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.KindAfterHit, c.contact);
        EXPECT_EQ(o.KindAfterGuarded, c.contact);
        for (int32_t k : o.StruckKinds) EXPECT_EQ(k, c.contact);
        EXPECT_EQ(o.LowGaugeGain, c.strong ? 1 : 0);
        EXPECT_EQ(o.CustomHitStop, c.strong ? 0 : 1);
        if (!c.strong) {
            EXPECT_EQ(o.HitStopFrames, 4);
        }
        const uint8_t code = c.strong ? 30 : 20;
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{code, code, code, code, code, code}));
        EXPECT_EQ(o.Attack.AttackClass, acMid);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashRed, -128);
        EXPECT_EQ(o.HitFlashGreen, -128);
        EXPECT_EQ(o.HitFlashBlue, -128);
        EXPECT_EQ(o.NextKind, -1);

        // The last frame: its strength by age, the cell cycle's end, then the burst of running out.
        Put(4, c.kind, c.life - 2);
        Call(4);
        EXPECT_EQ(o.NextKind, -1);
        EXPECT_EQ(o.Live, 1);
        Call(4);
        EXPECT_EQ(o.Damage, c.damageLast);
        EXPECT_EQ(o.Cell, c.cellLast);
        EXPECT_EQ(o.NextKind, c.expiry);
        EXPECT_EQ(o.Live, 1);
    }
}

// A shot's attack comes back on every third frame; the plain bursts' every second, the air bursts' once.
TEST_F(DorvanObjects, ShotsAndBurstsArmOnTheirOwnSchedules) {
    const std::vector<int32_t> third = {0, 3, 6, 9, 12, 15, 18, 21};
    for (int32_t kind : {1, 3, 5, 7, 9, 11}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ArmedFrames(kind, 24), third);
    }
    const struct {
        int32_t kind;
        std::vector<int32_t> armed;
    } bursts[] = {
        {2, {0, 2, 4, 6}},
        {4, {0, 2, 4, 6, 8, 10}},
        {6, {0, 2, 4, 6, 8, 10, 12, 14, 16}},
        {8, {0}},
        {10, {0}},
        {12, {0}},
    };
    for (const auto& b : bursts) {
        SCOPED_TRACE(b.kind);
        EXPECT_EQ(ArmedFrames(b.kind, 40), b.armed);
    }
}

// The bursts' values, cells and lives; contact leaves them what they are.
TEST_F(DorvanObjects, BurstsHitByTheirTableAndEnd) {
    const struct {
        int32_t kind, level, damage, strength, guard, push, life,
            stopFrames;  // stopFrames 0: no own hit-stop
        bool lowGauge, force;
        std::array<uint8_t, 6> codes;
    } cases[] = {
        {2, 1, 2000, 40, 35, 0, 8, 1, false, false, {20, 20, 20, 20, 20, 20}},
        {4, 1, 1600, 40, 35, 0, 12, 1, false, false, {20, 20, 20, 20, 20, 20}},
        {6, 2, 1800, 55, 35, 0, 18, 1, true, true, {30, 30, 50, 30, 30, 50}},
        {8, 1, 3400, 40, 110, 0, 8, 0, false, false, {20, 20, 20, 20, 20, 20}},
        {10, 1, 5000, 40, 100, 0, 12, 0, false, false, {20, 20, 20, 20, 20, 20}},
        {12, 2, 10500, 75, 110, 1, 18, 4, true, false, {50, 50, 50, 50, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(5, c.kind);
        o.PushStrength = 9;
        Call(5);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.SpeedX, 100);
        EXPECT_EQ(o.CustomHitStop, c.stopFrames > 0 ? 1 : 0);
        if (c.stopFrames > 0) {
            EXPECT_EQ(o.HitStopFrames, c.stopFrames);
        }
        EXPECT_EQ(o.LowGaugeGain, c.lowGauge ? 1 : 0);
        EXPECT_EQ(o.ForceReaction, c.force ? 1 : 0);
        EXPECT_EQ(Codes(o), c.codes);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(o.KindAfterGuarded, 0);
        EXPECT_EQ(o.StruckKinds[1], 0);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashBlue, -128);
        // Cells 9-12, two frames each.
        const int32_t cells[] = {9, 9, 10, 10, 11, 11, 12, 12};
        for (int32_t f = 1; f < 8; ++f) {
            Call(5);
            EXPECT_EQ(o.Cell, cells[f]) << "frame " << f;
        }
        Put(5, c.kind, c.life - 1);
        Call(5);
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.NextKind, -1);
    }
}

// In stepped frames: a shot hitting thessa or guarded by her becomes its own burst at once; one that
// runs out becomes the burst of running out (a strong shot's 4, not its 6).
TEST_F(DorvanObjects, ShotContactOrExpiryTurnsItIntoItsBurst) {
    const struct {
        int32_t kind;
        bool guard;
        int32_t becomes;
    } cases[] = {{1, false, 2}, {1, true, 2}, {5, false, 6}, {5, true, 6}, {7, true, 8}, {11, false, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.guard ? " guarded" : " hit"));
        Fresh();
        ArmEffectCells();
        ClearObjects();
        SetSandboxPad(1, c.guard ? BackBit(1) : 0);
        StepSandboxFrame();
        const int32_t life = Opp().Life;
        TFighterObject& o = Put(4, c.kind);
        o.X = Opp().X - 1500;
        o.Y = Opp().Y - 3000;
        for (int32_t frame = 0; frame < 6 && o.Kind == c.kind; ++frame) StepSandboxFrame();
        EXPECT_EQ(o.Kind, c.becomes);
        if (c.guard) {
            EXPECT_TRUE(Opp().Action >= actGuardStandLight && Opp().Action <= actGuardAirHeavy)
                << Opp().Action;
        } else {
            EXPECT_LT(Opp().Life, life);
        }
    }
    // Far from thessa the strong shot runs its 40 frames and turns into burst 4.
    Fresh();
    ArmEffectCells();
    ClearObjects();
    TFighterObject& o = Put(4, 5);
    o.Facing = 0;
    o.X = Own().X - 200;
    for (int32_t frame = 0; frame < 40; ++frame) StepSandboxFrame();
    EXPECT_EQ(o.Kind, 4);
    EXPECT_EQ(o.Live, 1);
}

// A fan spawner hangs still for 60 frames, hands each call's frame to its sparks through the owner's first
// work value and asks for a spark on frames 0, 3, ..., 57, at its own position.
TEST_F(DorvanObjects, FanSpawnersPassTheirFrameAndPutOutTwentySparks) {
    for (const auto& [kind, spark] : {std::pair{13, 14}, std::pair{19, 20}}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(7, kind);
        std::vector<int32_t> sparkFrames;
        for (int32_t f = 0; f < 70 && o.Live != 0; ++f) {
            Call(7);
            EXPECT_EQ(Own().WorkVars[0], f);
            EXPECT_EQ(o.Cell, 25 + (f / 2) % 4);
            EXPECT_EQ(o.ChildOffsetX, 0);
            EXPECT_EQ(o.ChildOffsetY, 0);
            EXPECT_EQ(o.SpeedX, 0);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            if (o.ChildKind != 0) {
                EXPECT_EQ(o.ChildKind, spark);
                sparkFrames.push_back(f);
            }
        }
        EXPECT_EQ(o.Frame, 60);
        ASSERT_EQ(sparkFrames.size(), 20u);
        EXPECT_EQ(sparkFrames.front(), 0);
        EXPECT_EQ(sparkFrames.back(), 57);
    }
}

// A spark leaves at 18 pixels a frame along the angle its spawner's frame gives: 4W - 24 for the low fan,
// 6W + 916 for the high one, both taken in 1024 steps a turn; the launch is the exact truncated quotient.
TEST_F(DorvanObjects, FanSparksLeaveAtTheAngleTheirSpawnerFrameGives) {
    const struct {
        int32_t kind, work, angle;
    } cases[] = {
        {14, 0, 1000},         {14, 6, 0},    {14, 57, 204}, {14, 30, 96}, {20, 0, 916},
        {20, 18, 1024 & 1023}, {20, 57, 234}, {20, 10, 976},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " work " << c.work);
        Own().WorkVars[0] = c.work;
        TFighterObject& o = Put(8, c.kind);
        Call(8);
        const auto a = static_cast<int16_t>(c.angle);
        EXPECT_EQ(o.ImpulseX, static_cast<int32_t>(std::trunc(FixedCos(a) / 1024.0 * 1800)));
        EXPECT_EQ(o.VelocityY, static_cast<int32_t>(std::trunc(FixedSin(a) / 1024.0 * 1800)));
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KindOnLanding, 15);
        // Later calls leave the flight to the engine.
        o.ImpulseX = 0;
        o.VelocityY = -77;
        o.Posture = 2;
        Call(8);
        EXPECT_EQ(o.ImpulseX, 0);
        EXPECT_EQ(o.VelocityY, -77);
        EXPECT_EQ(o.Posture, 2);
    }
    // Straight ahead and straight up are the full speed.
    Own().WorkVars[0] = 6;
    TFighterObject& o = Put(8, 14);
    Call(8);
    EXPECT_EQ(o.ImpulseX, 1800);
    EXPECT_EQ(o.VelocityY, 0);
}

// A spark's strength grows, its guard damage wears on, its attack comes back only every 56 frames; it
// keeps the owner's hit flag, hits downed opponents and blows them away; it is gone after 240 frames.
TEST_F(DorvanObjects, FanSparksStrikeEveryFiftySixFramesFor240) {
    for (int32_t kind : {14, 20}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ArmedFrames(kind, 300), (std::vector<int32_t>{0, 56, 112, 168, 224}));
        TFighterObject& o = Put(8, kind, 100);
        Call(8);
        EXPECT_EQ(o.Damage, 2000 + 25 * 100);
        EXPECT_EQ(o.GuardDamage, 50 + 25);
        EXPECT_EQ(o.HitStrength, 64);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.KeepOwnerHitFlag, 1);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.ForceReaction, 1);
        EXPECT_EQ(o.LowGaugeGain, 1);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, 2);
        EXPECT_EQ(o.PushStrength, 0);
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{50, 50, 50, 50, 50, 50}));
        EXPECT_EQ(o.Attack.AttackClass, acAir);
        Put(8, kind, 239);
        Call(8);
        EXPECT_EQ(o.Live, 0);
    }
}

// Drawn as lines: nine segments of the diamond style in two colour ramps, a streak along the spark's last
// positions (segments 0 and 1 from the newest position to the one before, segment k one step older).
TEST_F(DorvanObjects, FanSparksDrawAStreakOfTheirLastPositions) {
    Own().WorkVars[0] = 6;
    TFighterObject& o = Put(9, 14);
    std::vector<TPoint> at;
    for (int32_t n = 0; n < 12; ++n) {
        o.X = 10000 + 300 * n;
        o.Y = 20000 - 100 * n * n;
        at.push_back(TPoint{o.X, o.Y});
        Call(9);
    }
    EXPECT_EQ(o.CustomVisual, 1);
    EXPECT_EQ(o.LineStyle, lsLine3);
    EXPECT_EQ(o.LineCount, 9);
    EXPECT_EQ(o.Cell, 0);
    EXPECT_EQ(o.BlendFlags, 2);
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(o.LineColorA[i], 16 + i) << i;
        EXPECT_EQ(o.LineColorB[i], 18 + i) << i;
    }
    const auto p = [&](int32_t back) { return at[at.size() - 1 - static_cast<size_t>(back)]; };
    const auto same = [](TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; };
    EXPECT_TRUE(same(o.LineFrom[0], p(0)));
    EXPECT_TRUE(same(o.LineTo[0], p(1)));
    for (int32_t k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(same(o.LineFrom[k], p(k - 1)));
        EXPECT_TRUE(same(o.LineTo[k], p(k)));
    }
    // On its first frame every segment sits on the spark.
    TFighterObject& fresh = Put(9, 14);
    fresh.X = 5000;
    fresh.Y = 6000;
    Call(9);
    for (int32_t k = 0; k <= 9; ++k) {
        EXPECT_TRUE(same(fresh.LineFrom[k], TPoint{5000, 6000})) << k;
        EXPECT_TRUE(same(fresh.LineTo[k], TPoint{5000, 6000})) << k;
    }
}

// The blast a spark leaves on landing: one launching strike from its first frame, growing, 16 frames.
TEST_F(DorvanObjects, SparkBlastLaunchesOnceFromItsFirstFrame) {
    EXPECT_EQ(ArmedFrames(15, 30), std::vector<int32_t>{0});
    TFighterObject& o = Put(10, 15, 5);
    o.PushStrength = 7;
    Call(10);
    EXPECT_EQ(o.Damage, 3800 + 32 * 5);
    EXPECT_EQ(o.HitStrength, 40);
    EXPECT_EQ(o.GuardDamage, 60);
    EXPECT_EQ(o.PushStrength, -2);
    EXPECT_EQ(o.Posture, 1);
    EXPECT_EQ(o.HurtOff, 1);
    EXPECT_EQ(o.Cell, 17 + 2);
    EXPECT_EQ(o.ForceReaction, 1);
    EXPECT_EQ(o.KeepOwnerHitFlag, 1);
    EXPECT_EQ(o.HitsDowned, 1);
    EXPECT_EQ(o.HitStopFrames, 4);
    EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{60, 60, 60, 60, 60, 60}));
    Put(10, 15, 15);
    Call(10);
    EXPECT_EQ(o.Live, 0);
}

// In stepped frames a low fan spawner put above the floor fills the stage with sparks; every one of them
// lands into a blast, and once the spawner is gone no spark is left flying.
TEST_F(DorvanObjects, FanSparksFallAndLandIntoBlasts) {
    ClearObjects();
    TFighterObject& spawner = Put(0, 13);
    spawner.X = Own().X;
    spawner.Y = Own().Y - 14000;
    int32_t sparksSeen = 0, blastsSeen = 0;
    std::vector<uint8_t> wasSpark(64, 0);
    for (int32_t frame = 0; frame < 200; ++frame) {
        StepSandboxFrame();
        for (int32_t i = 0; i < 64; ++i) {
            const TFighterObject& o = Own().Objects[i];
            if (o.Live == 0) continue;
            if (o.Kind == 14 && wasSpark[static_cast<size_t>(i)] == 0) {
                ++sparksSeen;
                wasSpark[static_cast<size_t>(i)] = 1;
            }
            if (o.Kind == 15 && wasSpark[static_cast<size_t>(i)] != 0) {
                ++blastsSeen;
                wasSpark[static_cast<size_t>(i)] = 0;
            }
        }
    }
    EXPECT_EQ(sparksSeen, 20);
    EXPECT_EQ(blastsSeen, 20);
    for (const TFighterObject& o : Own().Objects) EXPECT_FALSE(o.Live != 0 && o.Kind == 14);
}

// The air super's drop falls forward and down, re-armed on every frame so it can hit on consecutive ones,
// growing stronger, with no end of its own: only its landing (into the row, kind 18) ends it.
TEST_F(DorvanObjects, DropIsReArmedEveryFrameAndOnlyALandingEndsIt) {
    const std::vector<int32_t> armed = ArmedFrames(16, 300);
    ASSERT_EQ(armed.size(), 300u);
    EXPECT_EQ(armed.back(), 299);
    TFighterObject& o = Put(11, 16, 20);
    Call(11);
    EXPECT_EQ(o.Live, 1);
    EXPECT_EQ(o.NextKind, -1);
    EXPECT_EQ(o.SpeedX, 640);
    EXPECT_EQ(o.VelocityY, -640);
    EXPECT_EQ(o.NoGravity, 0);
    EXPECT_EQ(o.KindOnLanding, 18);
    EXPECT_EQ(o.Damage, 2250 + 64 * 20);
    EXPECT_EQ(o.HitStrength, 70);
    EXPECT_EQ(o.GuardDamage, 52);
    EXPECT_EQ(o.HitsDowned, 1);
    EXPECT_EQ(o.CustomHitStop, 1);
    EXPECT_EQ(o.HitStopFrames, 0);
    EXPECT_EQ(o.Cell, 29);
    EXPECT_EQ(o.HitFlashRed, -128);
    EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{30, 30, 80, 30, 30, 80}));
}

// The row raises six eruptions ten frames apart, 25 px further ahead each, and ends after 60 frames.
TEST_F(DorvanObjects, DropRowRaisesSixEruptionsAhead) {
    TFighterObject& o = Put(12, 18);
    std::vector<std::pair<int32_t, int32_t>> children;  // frame, offset
    for (int32_t f = 0; f < 70 && o.Live != 0; ++f) {
        Call(12);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.Posture, 1);
        if (o.ChildKind == 17) {
            EXPECT_EQ(o.ChildOffsetY, 0);
            children.emplace_back(f, o.ChildOffsetX);
        }
    }
    EXPECT_EQ(o.Frame, 60);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 0},     {10, 2500},  {20, 5000},
                                                               {30, 7500}, {40, 10000}, {50, 12500}};
    EXPECT_EQ(children, expected);
}

// An eruption strikes once from its first frame, harder when the opponent crouched the frame before.
TEST_F(DorvanObjects, EruptionHitsHarderAtAnOpponentWhoCrouched) {
    EXPECT_EQ(ArmedFrames(17, 30), std::vector<int32_t>{0});
    const struct {
        uint8_t prevPosture;
        int32_t damage, strength;
    } cases[] = {{0, 2800, 66}, {1, 5000, 84}, {2, 2800, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.prevPosture));
        Opp().PrevPosture = c.prevPosture;
        TFighterObject& o = Put(13, 17, 3);
        Call(13);
        EXPECT_EQ(o.Damage, c.damage + 32 * 3);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.GuardDamage, 95);
        EXPECT_EQ(o.PushStrength, 2);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.Posture, 1);
        EXPECT_EQ(o.Cell, 17 + 1);
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{40, 31, 40, 40, 31, 40}));
    }
    TFighterObject& o = Put(13, 17, 15);
    Call(13);
    EXPECT_EQ(o.Live, 0);
}

// In stepped frames the drop falls to the floor, turns into the row there, and the row's six eruptions
// stand 0, 25, ..., 125 px ahead of where it landed.
TEST_F(DorvanObjects, DropLandsIntoARowOfEruptionsAhead) {
    ClearObjects();
    TFighterObject& drop = Put(0, 16);
    drop.X = Own().X;
    drop.Y = Own().Y - 12000;
    int32_t frames = 0;
    while (drop.Kind == 16 && frames < 120) {
        StepSandboxFrame();
        ++frames;
    }
    ASSERT_EQ(drop.Kind, 18);
    const int32_t landedX = drop.X;
    std::vector<int32_t> ahead;
    for (int32_t f = 0; f < 60; ++f) {
        StepSandboxFrame();
        for (int32_t i = 1; i < 64; ++i) {
            TFighterObject& o = Own().Objects[i];
            if (o.Live != 0 && o.Kind == 17 && o.Frame == 1) ahead.push_back(o.X - landedX);
        }
    }
    EXPECT_EQ(ahead, (std::vector<int32_t>{0, 2500, 5000, 7500, 10000, 12500}));
}

// A slam effect lifts dorvan by 30 a frame, draws him in its own pair of pictures in front of or behind
// the opponent, hides the stage; two alive lift him 60 a frame and the later one decides.
TEST_F(DorvanObjects, SlamEffectsCarryDorvanAndTheLaterOneDecides) {
    const struct {
        int32_t kind;
        uint8_t ownFront, oppFront;
        int32_t ownCell;
    } cases[] = {{21, 1, 0, 182}, {22, 0, 1, 185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearObjects();
        Own().HideStage = 0;
        const int32_t y = Own().Y;
        TFighterObject& o = Put(3, c.kind);
        for (int32_t f = 0; f < 12; ++f) {
            Call(3);
            EXPECT_EQ(o.Cell, f < 10 ? 39 + f : 0) << f;
            EXPECT_EQ(Own().Cell, c.ownCell + (f / 2) % 2) << f;
        }
        EXPECT_EQ(Own().Y, y - 12 * 30);
        EXPECT_EQ(Own().DrawInFront, c.ownFront);
        EXPECT_EQ(Opp().DrawInFront, c.oppFront);
        EXPECT_EQ(Own().HideStage, 1);
        EXPECT_EQ(o.RunsInFreeze, 1);
        EXPECT_EQ(o.AttackOff, 1);
        Put(3, c.kind, 29);
        Call(3);
        EXPECT_EQ(o.Live, 0);
    }
    // Both at once, 22 in the later slot, run in slot order as the object pass runs them: 60 a frame,
    // 22's picture and draw order.
    ClearObjects();
    Put(2, 21, 4);
    Put(9, 22, 4);
    const int32_t y = Own().Y;
    ApplyObjectDefaults();
    Own().ObjectKindHandlers[21](0, 2);
    Own().ObjectKindHandlers[22](0, 9);
    EXPECT_EQ(Own().Y, y - 60);
    EXPECT_EQ(Own().Cell, 185 + 0);
    EXPECT_EQ(Own().DrawInFront, 0);
    EXPECT_EQ(Opp().DrawInFront, 1);
}

// The grab effects and dusts only show: their pictures, their place in the draw order and their lives.
TEST_F(DorvanObjects, GrabEffectsAndDustsOnlyShow) {
    const struct {
        int32_t kind, life, posture, behind, inFreeze;
        std::vector<int32_t> cells;  // frames 0..5
    } cases[] = {
        {23, 56, 0, 1, 0, {49, 49, 50, 50, 51, 51}},
        {24, 56, 0, 0, 0, {52, 53, 54, 52, 53, 54}},
        {25, 18, 2, 0, 1, {55, 55, 55, 56, 56, 56}},
        {26, 12, 2, 0, 1, {61, 61, 62, 62, 63, 63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(14, c.kind);
        const int32_t x = o.X;
        std::vector<int32_t> cells;
        for (int32_t f = 0; f < 6; ++f) {
            Call(14);
            cells.push_back(o.Cell);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            EXPECT_EQ(o.Posture, c.posture);
            EXPECT_EQ(o.DrawBehind, c.behind);
            EXPECT_EQ(o.RunsInFreeze, c.inFreeze);
            EXPECT_EQ(o.SpeedX, 0);
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(o.X, x);
        Put(14, c.kind, c.life - 2);
        Call(14);
        EXPECT_EQ(o.Live, 1);
        Call(14);
        EXPECT_EQ(o.Live, 0);
    }
    // The dusts' last pictures are 60 and 66.
    TFighterObject& hop = Put(14, 25, 17);
    Call(14);
    EXPECT_EQ(hop.Cell, 60);
    TFighterObject& dive = Put(14, 26, 11);
    Call(14);
    EXPECT_EQ(dive.Cell, 66);
}

}  // namespace

}  // namespace dorvan_objects_test
