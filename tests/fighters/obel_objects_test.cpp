// Obel's blasts and shots, one handler call at a time as the object pass makes it, and stepped frames
// where the engine's kind change or spawn decides what follows: the default kind, the rush blast and its
// flare, the ground shot and its end, the blast of his special chain.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/obel_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace obel_objects_test {

namespace {

using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::AttackOf;
using object_test::Call;
using object_test::Put;
using object_test::Range;

// Live chain links of either kind of the long chain on side 0.
int32_t CountLive17Or18() {
    int32_t n = 0;
    for (const TFighterObject& o : Own().Objects) n += o.Live != 0 && (o.Kind == 17 || o.Kind == 18);
    return n;
}

class ObelObjects : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
};

// What each kind writes on its first call: level, boxes, blending, posture, gravity, hit values, flash,
// cell, and what it keeps of the motion it was given (500 forward, 300 rising).
TEST_F(ObelObjects, EachKindWritesItsHitValuesOnItsFirstFrame) {
    constexpr int32_t kUnset = 99;  // a push the kind never writes
    const struct {
        int32_t kind, level, hurtOff, posture, cell, guard, damage, strength, push, hitStop, downed, sparks,
            lowGain, noGravity, momentum, velocity;
        std::array<uint8_t, 7> attack;
    } cases[] = {
        {1, 3, 1, 0, 51, 8, 1500, 50, -2, 1, 1, 9, 1, 1, 0, 0, {60, 60, 110, 60, 60, 40, acHigh}},
        {2, 1, 0, 0, 23, 130, 5000, 80, -2, 0, 0, 9, 0, 1, 0, 0, {30, 30, 40, 30, 30, 40, acHigh}},
        {4, 1, 1, 0, 1, 120, 3100, 38, -1, 4, 1, 9, 0, 1, 0, 0, {40, 40, 40, 40, 40, 40, acHigh}},
        {5, 1, 0, 2, 7, 120, 2600, 80, 1, 2, 0, 0, 0, 0, 0, -320, {20, 20, 20, 20, 20, 20, acHigh}},
        {32, 1, 0, 2, 47, 55, 2400, 50, 0, 2, 0, 9, 0, 1, 0, 0, {30, 30, 30, 30, 30, 40, acHigh}},
        {7, 2, 0, 2, 31, 160, 3200, 80, -3, 2, 0, 9, 1, 1, 0, 0, {30, 30, 30, 40, 40, 40, acHigh}},
        {8, 2, 0, 2, 31, 35, 3880, 33, -2, 2, 0, 9, 1, 1, 166, 0, {31, 31, 31, 31, 31, 31, acHigh}},
        {10, 1, 0, 2, 47, 100, 3200, 50, 2, 2, 0, 9, 0, 1, 0, 0, {30, 30, 30, 30, 30, 41, acHigh}},
        {11, 1, 0, 2, 48, 45, 4100, 10, 1, 2, 0, 9, 0, 1, 0, 0, {30, 30, 41, 30, 30, 41, acHigh}},
        {12, 1, 0, 2, 49, 65, 3800, 30, 2, 2, 0, 9, 0, 1, 0, 0, {30, 30, 30, 30, 30, 41, acHigh}},
        {13, 1, 0, 2, 50, 100, 3100, 22, 1, 2, 0, 9, 0, 1, 0, 0, {30, 30, 41, 30, 30, 41, acHigh}},
        {14, 2, 0, 2, 31, 50, 6000, 80, kUnset, 20, 0, 9, 1, 0, 500, -400, {41, 41, 41, 41, 41, 41, acHigh}},
        {15, 2, 1, 0, 51, 60, 3800, 43, kUnset, 4, 1, 9, 0, 1, 0, 0, {40, 40, 40, 40, 40, 40, acHigh}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = 500;
        o.VelocityY = 300;
        o.PushStrength = kUnset;
        Call(6);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.BlendFlags, 2);
        EXPECT_EQ(o.Posture, c.posture);
        EXPECT_EQ(o.NoGravity, c.noGravity);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.CustomHitStop, c.hitStop != 0 ? 1 : 0);
        if (c.hitStop != 0) {
            EXPECT_EQ(o.HitStopFrames, c.hitStop);
        }
        EXPECT_EQ(o.HitsDowned, c.downed);
        EXPECT_EQ(o.SpawnKindOnHit, c.sparks);
        EXPECT_EQ(o.ChildRunsInFreeze, c.sparks != 0 ? 1 : 0);
        EXPECT_EQ(o.LowGaugeGain, c.lowGain);
        EXPECT_EQ(AttackOf(o), c.attack);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashRed, 4);
        EXPECT_EQ(o.HitFlashGreen, -8);
        EXPECT_EQ(o.HitFlashBlue, 240);
        EXPECT_EQ(o.HitFlashCycle, 0);
        EXPECT_EQ(o.MomentumX, c.momentum);
        EXPECT_EQ(o.VelocityY, c.velocity);
        EXPECT_EQ(o.Frame, 1);
    }
}

// Cells, lifetimes, the frames the attack is armed on and the children of each kind over its life.
TEST_F(ObelObjects, CellsLivesArmingAndChildrenOverEachKindsLife) {
    const struct {
        int32_t kind;
        std::vector<int32_t> cells;  // of the calls until it ends or changes kind
        std::vector<int32_t> armed;
        int32_t flareAt;  // the call that asks for the flare (kind 37), -1 none
    } cases[] = {
        {40,
         {1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,
          9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16},
         {},
         -1},
        {1,
         {51, 52, 53, 54, 55, 56, 57, 58, 51, 52, 53, 54, 55, 56, 57, 58, 51, 52, 53, 54, 55, 56, 57, 58},
         {0, 3, 6},
         0},
        {37,
         {112, 113, 114, 115, 112, 113, 114, 115, 112, 113, 114, 115,
          112, 113, 114, 115, 112, 113, 114, 115, 112, 113, 114, 115},
         {},
         -1},
        {3, {27, 27, 27, 28, 28, 28, 29, 29, 29, 30, 30, 30}, {}, -1},
        {32, {47, 47, 48, 48, 49, 49, 50, 50}, {0, 2, 4, 6}, -1},
        {6,
         {15, 15, 15, 16, 16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 19, 20, 20, 20, 21, 21, 21, 22, 22, 22},
         {},
         -1},
        {10, {47, 47, 47}, {0}, -1},
        {13, {50, 50, 50}, {0}, -1},
        {22, {95, 95, 95, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99}, {}, -1},
        {24, {100, 100}, {}, -1},
        {27, {103, 103}, {}, -1},
        {31, {107, 107}, {}, -1},
        {39,
         {116, 116, 117, 117, 118, 118, 119, 119, 120, 120, 121, 121, 122, 122, 123, 123, 124, 124, 125, 125},
         {},
         -1},
        {15,
         {51, 51, 51, 52, 52, 52, 53, 53, 53, 54, 54, 54, 55, 55, 55, 56, 56, 56, 57, 57, 57, 58, 58, 58},
         {0, 3, 6, 9, 12},
         0},
        {4, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, {0, 3, 6}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Kind 40 stands for the default: a kind-0 object is freed by the engine's defaults first.
        TFighterObject& o = Put(6, c.kind);
        std::vector<int32_t> cells;
        int32_t flareAt = -1;
        while (o.Live != 0 && cells.size() < 100) {
            Call(6);
            cells.push_back(o.Cell);
            if (o.ChildKind == 37) {
                EXPECT_EQ(flareAt, -1);
                flareAt = static_cast<int32_t>(cells.size()) - 1;
                EXPECT_EQ(o.ChildOffsetX, 0);
                EXPECT_EQ(o.ChildOffsetY, 0);
            }
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(flareAt, c.flareAt);
        EXPECT_EQ(ArmedFrames(c.kind, 100), c.armed);
    }
}

// The default kind serves 0 and 40..127: an airborne, harmless effect.
TEST_F(ObelObjects, TheDefaultKindIsAHarmlessAirborneEffect) {
    for (int32_t kind : {40, 127}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Own().ObjectKindHandlers[kind], Own().ObjectKindHandlers[0]);
        TFighterObject& o = Put(6, kind);
        o.AttackOff = 0;
        o.HurtOff = 0;
        Call(6);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.AttackLevel, 0);
        EXPECT_EQ(o.BlendFlags, 0);
        EXPECT_EQ(object_test::LifeOf(kind, 100), 32);
    }
}

// The blasts push back, then in, then back again over their three hits, and switch off at f9.
TEST_F(ObelObjects, BlastsPushByHitAndSwitchOffAfterTheThird) {
    const struct {
        int32_t kind;
        std::array<int32_t, 3> push;
    } cases[] = {{1, {-2, 2, -3}}, {4, {-1, 2, -2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        for (int32_t f = 0; f <= 9; ++f) {
            Call(6);
            if (f < 9) {
                EXPECT_EQ(o.PushStrength, c.push[static_cast<size_t>(f / 3)]) << f;
            }
        }
        EXPECT_EQ(o.AttackOff, 1);  // armed at f6 without contact, off at f9
    }
    // The chain blast creeps forward; the rush blast stands.
    TFighterObject& chain = Put(6, 4);
    Call(6);
    EXPECT_EQ(chain.SpeedX, 80);
    TFighterObject& rush = Put(6, 1);
    Call(6);
    EXPECT_EQ(rush.SpeedX, 0);
}

// The rush blast is drawn behind the fighters in odd slots only.
TEST_F(ObelObjects, TheRushBlastIsDrawnBehindInOddSlots) {
    for (int32_t index : {2, 3, 6, 63}) {
        SCOPED_TRACE(index);
        TFighterObject& o = Put(index, 1, 5);
        Call(index);
        EXPECT_EQ(o.DrawBehind, index % 2);
    }
}

// The ground shot: launched from rest with 1200 on f0, 22 on every later frame; armed only on f0; any
// contact (hit, guard, struck) turns it into its end.
TEST_F(ObelObjects, TheGroundShotLaunchesOnceAndEndsOnContact) {
    TFighterObject& o = Put(6, 2);
    o.MomentumX = 700;
    Call(6);
    EXPECT_EQ(o.ImpulseX, 1200);
    EXPECT_EQ(o.MomentumX, 0);
    EXPECT_EQ(o.AttackOff, 0);
    EXPECT_EQ(o.KindAfterHit, 3);
    EXPECT_EQ(o.KindAfterGuarded, 3);
    for (int32_t k : o.StruckKinds) EXPECT_EQ(k, 3);
    o.AttackOff = 1;  // a contact
    Call(6);
    EXPECT_EQ(o.ImpulseX, 22);
    EXPECT_EQ(o.AttackOff, 1);
    EXPECT_EQ(ArmedFrames(2, 80), Range(0, 0));
}

// Stepped in the round loop: without contact the ground shot turns into its end at 72 frames instead of
// ending, and the end is gone 12 frames later; it slides forward all the while.
TEST_F(ObelObjects, TheGroundShotTurnsIntoItsEndAt72AndThatEnds12FramesLater) {
    TFighterObject& o = Put(6, 2);
    o.Y = 20000;
    const int32_t x0 = o.X;
    StepSandboxFrames(71);
    EXPECT_EQ(o.Kind, 2);
    EXPECT_GT(o.X, x0);
    StepSandboxFrame();
    EXPECT_EQ(o.Kind, 3);
    EXPECT_EQ(o.Frame, 0);
    EXPECT_EQ(o.Live, 1);
    StepSandboxFrames(11);
    EXPECT_EQ(o.Live, 1);
    StepSandboxFrame();
    EXPECT_EQ(o.Live, 0);
}

// The rush blast's flare appears beside it in the object pass of its first frame and lives 24 frames.
TEST_F(ObelObjects, TheRushBlastsFlareComesWithItsFirstFrame) {
    TFighterObject& o = Put(6, 1);
    o.Y = 20000;
    StepSandboxFrame();
    int32_t flares = 0;
    for (const TFighterObject& c : Own().Objects) {
        if (c.Live == 0 || c.Kind != 37) continue;
        ++flares;
        EXPECT_EQ(c.X, o.X);
        EXPECT_EQ(c.Y, o.Y);
    }
    EXPECT_EQ(flares, 1);
}

// The long-lived shots: the frames they are armed on and how many calls they live.
TEST_F(ObelObjects, ShotsRearmOnTheirFramesAndLiveTheirTime) {
    const struct {
        int32_t kind;
        std::vector<int32_t> armed;
        int32_t life;
    } cases[] = {
        {7, Range(0, 69, 3), 72},
        {8, Range(0, 21, 3), 24},
        {14, {0}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ArmedFrames(c.kind, 300), c.armed);
        EXPECT_EQ(object_test::LifeOf(c.kind, 300), c.life);
    }
    // The falling shot is armed for three hits and asks to fade at 72 instead of ending.
    EXPECT_EQ(ArmedFrames(5, 71), (std::vector<int32_t>{0, 3, 6}));
    TFighterObject& o = Put(6, 5, 71);
    Call(6);
    EXPECT_EQ(o.Live, 1);
    EXPECT_EQ(o.NextKind, 6);
}

// The shot launches with 20 and is pushed on by 32 a frame; contact or landing leaves its slowed remainder,
// which hits harder and pushes in past its frame 20.
TEST_F(ObelObjects, TheShotTurnsIntoItsSlowedRemainderThatHitsHarderLate) {
    TFighterObject& o = Put(6, 7);
    Call(6);
    EXPECT_EQ(o.ImpulseX, 20);
    EXPECT_EQ(o.SpeedX, 200);
    EXPECT_EQ(o.KindAfterHit, 8);
    EXPECT_EQ(o.KindAfterGuarded, 8);
    EXPECT_EQ(o.KindOnLanding, 8);
    for (int32_t k : o.StruckKinds) EXPECT_EQ(k, 8);
    Call(6);
    EXPECT_EQ(o.ImpulseX, 32);

    const struct { int32_t f, code, push; } late[] = {{1, 31, 0}, {20, 31, 0}, {21, 50, 1}, {23, 50, 1}};
    for (const auto& c : late) {
        SCOPED_TRACE(c.f);
        TFighterObject& s = Put(6, 8, c.f);
        s.MomentumX = 900;
        Call(6);
        EXPECT_EQ(AttackOf(s), (std::array<uint8_t, 7>{
                                   static_cast<uint8_t>(c.code), static_cast<uint8_t>(c.code),
                                   static_cast<uint8_t>(c.code), static_cast<uint8_t>(c.code),
                                   static_cast<uint8_t>(c.code), static_cast<uint8_t>(c.code), acHigh}));
        EXPECT_EQ(s.PushStrength, c.push);
        EXPECT_EQ(s.MomentumX, 900);  // only its first frame slows it
    }
    TFighterObject& back = Put(6, 8);
    back.MomentumX = -901;
    Call(6);
    EXPECT_EQ(back.MomentumX, -300);  // a third, toward zero
}

// Stepped: the falling and the diving shot fall under gravity and turn into their blasts on landing. Neither
// resets the gravity their slot last had, so two slots with different histories fall at different speeds.
TEST_F(ObelObjects, FallingShotsLandIntoTheirBlastsAtTheirSlotsGravity) {
    const struct { int32_t kind, landsAs; } cases[] = {{5, 32}, {14, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (TFighterObject& x : Own().Objects) x.Live = 0;
        TFighterObject& slow = Put(6, c.kind);
        TFighterObject& fast = Put(7, c.kind);
        slow.Y = fast.Y = 10000;
        fast.Gravity = 96.0;
        StepSandboxFrames(3);
        EXPECT_EQ(slow.Kind, c.kind);
        EXPECT_GT(slow.Y, 10000);
        EXPECT_GT(fast.Y, slow.Y);
        int32_t frames = 0;
        while (slow.Kind == c.kind && frames < 200) {
            StepSandboxFrame();
            ++frames;
        }
        EXPECT_EQ(slow.Kind, c.landsAs);
        EXPECT_EQ(slow.Live, 1);
        EXPECT_EQ(fast.Kind, c.landsAs);
    }
}

// The spark throws a particle on every even frame onto a circle in its slot's direction, and each
// particle flies out in its own slot's direction: the hit itself decides neither.
TEST_F(ObelObjects, SparkParticlesTakeTheirDirectionsFromTheSlots) {
    for (int32_t index : {0, 5, 8, 63}) {
        SCOPED_TRACE(index);
        const int16_t angle = static_cast<int16_t>(32 * index);
        TFighterObject& spark = Put(index, 9);
        int32_t calls = 0;
        while (spark.Live != 0) {
            const int32_t f = spark.Frame;
            Call(index);
            ++calls;
            EXPECT_EQ(spark.RunsInFreeze, 1);
            EXPECT_EQ(spark.AttackOff, 1);
            EXPECT_EQ(spark.ChildKind, f % 2 == 0 ? 16 : 0) << f;
            if (f % 2 == 0) {
                EXPECT_EQ(spark.ChildRunsInFreeze, 1);
                EXPECT_EQ(spark.ChildOffsetX, 2 * FixedSin(angle));
                EXPECT_EQ(spark.ChildOffsetY, 2 * FixedCos(angle));
            }
        }
        EXPECT_EQ(calls, 16);

        TFighterObject& particle = Put(index, 16);
        particle.MomentumX = 300;
        Call(index);
        EXPECT_EQ(particle.SpeedX, 24 * FixedCos(angle) / 64);
        EXPECT_EQ(particle.VelocityY, 24 * FixedSin(angle) / 64);
        EXPECT_EQ(particle.MomentumX, 0);
        EXPECT_EQ(object_test::LifeOf(16, 100, index), 8);
    }
    // Slot 0 throws straight down the circle's cosine axis and flies straight ahead.
    TFighterObject& p = Put(0, 16);
    Call(0);
    EXPECT_EQ(p.SpeedX, 384);
    EXPECT_EQ(p.VelocityY, 0);
}

// The glow and the stage blank stay fixed to the view wherever they were put; the blank hides the stage.
TEST_F(ObelObjects, ViewFixedEffectsFollowTheCamera) {
    const struct {
        int32_t kind, below, life;
        bool hides;
    } cases[] = {{23, 12000, 64, false}, {39, 12800, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Own().HideStage = 0;
        TFighterObject& o = Put(6, c.kind);
        o.Facing = 0;
        o.MomentumX = 200;
        CameraX = 5000;
        CameraY = 300;
        Call(6);
        EXPECT_EQ(o.X, 21000);
        EXPECT_EQ(o.Y, 300 + c.below);
        EXPECT_EQ(o.DrawBehind, 1);
        EXPECT_EQ(o.MomentumX, 0);
        EXPECT_EQ(Own().HideStage, c.hides ? 1 : 0);
        CameraX = 12000;
        CameraY = 0;
        Call(6);
        EXPECT_EQ(o.X, 28000);
        EXPECT_EQ(o.Y, c.below);
        EXPECT_EQ(object_test::LifeOf(c.kind, 100), c.life);
    }
    TFighterObject& glow = Put(6, 23);
    glow.Facing = 0;
    Call(6);
    EXPECT_EQ(glow.Facing, 1);
    TFighterObject& blank = Put(6, 39);
    Call(6);
    EXPECT_EQ(blank.RunsInFreeze, 1);
    EXPECT_EQ(blank.AttackLevel, 4);
}

// The chain links and their impact: what each writes on its first call, its cells, the frame its single
// hit is armed on, the next link it asks for on its second call, and how many calls it lives (a link high
// above the floor and inside the stage).
TEST_F(ObelObjects, ChainLinksArmOnceAskForTheNextLinkAndLiveTheirTime) {
    const struct {
        int32_t kind, guard, damage, strength, hitStop, landsAs;
        std::vector<int32_t> cells;
        std::vector<int32_t> armed;
        int32_t stepX, stepY;  // of the next link, asked for on the second call (0, 0: none)
    } cases[] = {
        {17,
         32,
         2800,
         45,
         2,
         18,
         {91, 91, 75, 75, 76, 76, 77, 77, 78, 78, 79, 79, 80, 80, 81, 81, 82, 82},
         {1},
         1200,
         1200},
        {18,
         32,
         2800,
         45,
         2,
         0,
         {93, 93, 83, 83, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 89, 89, 90, 90},
         {1},
         1200,
         -1200},
        {20,
         28,
         1900,
         40,
         2,
         21,
         {91, 91, 75, 75, 76, 76, 77, 77, 78, 78, 79, 79, 80, 80, 81, 81, 82, 82},
         {1},
         400,
         400},
        {21,
         28,
         1900,
         40,
         2,
         0,
         {93, 93, 83, 83, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 89, 89, 90, 90},
         {1},
         400,
         -400},
        {19,
         10,
         1800,
         58,
         1,
         0,
         {47, 47, 48, 48, 49, 49, 50, 50, 47, 47, 48, 48, 49, 49, 50, 50},
         Range(0, 14, 2),
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = 500;
        o.AttackOff = 0;  // left on by the slot's last life
        Call(6);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(o.AttackOff, c.kind == 19 ? 0 : 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.BlendFlags, 0);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, c.hitStop);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.KindOnLanding, c.landsAs);
        EXPECT_EQ(o.SpawnKindOnHit, 0);
        EXPECT_EQ(o.FlashTargetOnHit, 0);
        EXPECT_EQ(AttackOf(o), (std::array<uint8_t, 7>{40, 40, 40, 40, 40, 40, acHigh}));
        EXPECT_EQ(o.MomentumX, 500);  // links stand where they were put but keep what they were given

        Put(6, c.kind);
        std::vector<int32_t> cells;
        std::vector<int32_t> children;
        while (o.Live != 0 && cells.size() < 100) {
            Call(6);
            cells.push_back(o.Cell);
            children.push_back(o.ChildKind);
            if (o.ChildKind != 0) {
                EXPECT_EQ(o.ChildOffsetX, c.stepX);
                EXPECT_EQ(o.ChildOffsetY, c.stepY);
            }
            EXPECT_EQ(o.NextKind, -1);
        }
        EXPECT_EQ(cells, c.cells);
        std::vector<int32_t> expected(c.cells.size(), 0);
        if (c.stepX != 0) expected[1] = c.kind;
        EXPECT_EQ(children, expected);
        EXPECT_EQ(ArmedFrames(c.kind, 100), c.armed);
    }
}

// One call of a link where it stands: the floor test of the descending kinds (a new ascending kind, an
// impact where it turned, its count started again), the turn at a stage edge, the end high above the view.
TEST_F(ObelObjects, ChainLinksBounceAtTheFloorTurnAtTheEdgesAndEndAboveTheView) {
    const struct {
        const char* what;
        int32_t kind, f, x, y;
        uint8_t facing;
        int32_t nextKind, child, frame, live;
        uint8_t facingAfter;
    } cases[] = {
        {"just below the floor", 17, 0, 30000, 20401, 1, 18, 19, 1, 1, 1},
        {"on the floor line", 17, 0, 30000, 20400, 1, -1, 0, 1, 1, 1},
        {"below on its second call: the impact replaces the next link", 17, 1, 30000, 25000, 1, 18, 19, 1, 1,
         1},
        {"below the floor at its last frame: counted again, not ended", 20, 17, 30000, 21000, 1, 21, 19, 1, 1,
         1},
        {"the ascending kinds have no floor test", 18, 1, 30000, 30000, 1, -1, 18, 2, 1, 1},
        {"short ascending", 21, 3, 30000, 30000, 1, -1, 0, 4, 1, 1},
        {"past the right edge facing right", 21, 3, 64001, 15000, 1, 19, 0, 4, 1, 0},
        {"on the right edge", 21, 3, 64000, 15000, 1, -1, 0, 4, 1, 1},
        {"past the left edge facing left", 17, 5, -1, 15000, 0, 19, 0, 6, 1, 1},
        {"left of the stage facing right: coming back", 17, 5, -1, 15000, 1, -1, 0, 6, 1, 1},
        {"below the floor and past an edge: the impact kind wins", 20, 1, 64500, 22000, 1, 19, 19, 1, 1, 0},
        {"far above the view", 18, 3, 30000, -24001, 1, -1, 0, 4, 0, 1},
        {"at the top of the view's reach", 18, 3, 30000, -24000, 1, -1, 0, 4, 1, 1},
        {"its last frame", 18, 17, 30000, 15000, 1, -1, 0, 18, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFighterObject& o = Put(6, c.kind, c.f);
        o.X = c.x;
        o.Y = c.y;
        o.Facing = c.facing;
        Call(6);
        EXPECT_EQ(o.NextKind, c.nextKind);
        EXPECT_EQ(o.ChildKind, c.child);
        if (c.child == 19) {
            EXPECT_EQ(o.ChildOffsetX, 0);
            EXPECT_EQ(o.ChildOffsetY, 0);
        }
        EXPECT_EQ(o.Frame, c.frame);
        EXPECT_EQ(o.Live, c.live);
        EXPECT_EQ(o.Facing, c.facingAfter);
        EXPECT_EQ(o.X, c.x);  // links never move
        EXPECT_EQ(o.Y, c.y);
    }
}

// Stepped in the round loop: a chain grows one step a frame from the second frame of each link; a link
// created below the floor line turns ascending only at its second call, since the kind change of its first
// call, made in the child pass, is never applied. The impact that first call asks for comes only when the
// new link's slot lies after its parent's (the child pass has not passed it yet): one impact or two.
TEST_F(ObelObjects, AChainGrowsDiagonallyAndBouncesOffTheFloorWithOneOrTwoImpacts) {
    const struct {
        int32_t parentSlot;
        int32_t impacts;
    } cases[] = {{5, 1}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentSlot);
        for (TFighterObject& x : Own().Objects) x.Live = 0;
        TFighterObject& parent = Put(c.parentSlot, 17);
        parent.X = 20000;
        parent.Y = 19800;    // its next link lands 1200 lower: below the floor line
        StepSandboxFrame();  // the parent's f0
        EXPECT_EQ(CountLive17Or18(), 1);
        StepSandboxFrame();  // its f1 asks for the next link, created and called at once
        const int32_t child = c.parentSlot == 5 ? 0 : 1;
        TFighterObject& link = Own().Objects[child];
        ASSERT_EQ(link.Live, 1);
        EXPECT_EQ(link.Kind, 17);  // the turn asked for in its first call is dropped
        EXPECT_EQ(link.X, 21200);
        EXPECT_EQ(link.Y, 21000);
        EXPECT_EQ(link.Frame, 1);
        StepSandboxFrame();  // its second call: the turn holds now
        EXPECT_EQ(link.Kind, 18);
        EXPECT_EQ(link.Frame, 0);
        int32_t impacts = 0;
        for (const TFighterObject& o : Own().Objects) {
            if (o.Live == 0 || o.Kind != 19) continue;
            ++impacts;
            EXPECT_EQ(o.X, 21200);
            EXPECT_EQ(o.Y, 21000);
        }
        EXPECT_EQ(impacts, c.impacts);
        // The ascending chain rises one step up and on from its second frame.
        StepSandboxFrames(2);
        bool rose = false;
        for (const TFighterObject& o : Own().Objects) {
            rose = rose || (o.Live != 0 && o.Kind == 18 && o.X == 22400 && o.Y == 19800);
        }
        EXPECT_TRUE(rose);
    }
}

// A chain link put beyond the stage's right edge turns round into an impact where it stands.
TEST_F(ObelObjects, ALinkBeyondTheStageEdgeTurnsIntoAnImpact) {
    TFighterObject& o = Put(6, 20);
    o.X = 64100;
    o.Y = 10000;
    StepSandboxFrame();
    EXPECT_EQ(o.Kind, 19);
    EXPECT_EQ(o.Facing, 0);
    EXPECT_EQ(o.X, 64100);
    EXPECT_EQ(o.Y, 10000);
    EXPECT_EQ(o.AttackOff, 1);
    StepSandboxFrame();
    EXPECT_EQ(o.AttackOff, 0);  // the impact's first frame arms it
    EXPECT_EQ(o.Cell, 47);
}

}  // namespace

}  // namespace obel_objects_test
