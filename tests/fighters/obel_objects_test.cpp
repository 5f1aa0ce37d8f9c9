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
#include "framework/record.h"
#include "tests/fighters/obel_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace {

using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::Call;
using object_test::Put;
using object_test::Range;

std::array<uint8_t, 7> AttackOf(const TFighterObject& o) {
    const TAttackBytes& a = o.Attack;
    return {a.VsStanding,         a.VsCrouching,       a.VsAirborne, a.CounterVsStanding,
            a.CounterVsCrouching, a.CounterVsAirborne, a.AttackClass};
}

class ObelObjects : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
};

// What each kind writes on its first call: level, boxes, blending, posture, hit values, flash, cell.
TEST_F(ObelObjects, EachKindWritesItsHitValuesOnItsFirstFrame) {
    const struct {
        int32_t kind, level, hurtOff, blend, posture, cell, guard, damage, strength, push, hitStop, downed,
            sparks, lowGain;
        std::array<uint8_t, 7> attack;
    } cases[] = {
        {1, 3, 1, 2, 0, 51, 8, 1500, 50, -2, 1, 1, 9, 1, {60, 60, 110, 60, 60, 40, acHigh}},
        {2, 1, 0, 2, 0, 23, 130, 5000, 80, -2, 0, 0, 9, 0, {30, 30, 40, 30, 30, 40, acHigh}},
        {4, 1, 1, 2, 0, 1, 120, 3100, 38, -1, 4, 1, 9, 0, {40, 40, 40, 40, 40, 40, acHigh}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = 500;
        o.VelocityY = -300;
        Call(6);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.BlendFlags, c.blend);
        EXPECT_EQ(o.Posture, c.posture);
        EXPECT_EQ(o.NoGravity, 1);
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
        EXPECT_EQ(o.ChildRunsInFreeze, 1);
        EXPECT_EQ(o.LowGaugeGain, c.lowGain);
        EXPECT_EQ(AttackOf(o), c.attack);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashRed, 4);
        EXPECT_EQ(o.HitFlashGreen, -8);
        EXPECT_EQ(o.HitFlashBlue, 240);
        EXPECT_EQ(o.HitFlashCycle, 0);
        // Each starts from rest.
        EXPECT_EQ(o.MomentumX, 0);
        EXPECT_EQ(o.VelocityY, 0);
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

}  // namespace
