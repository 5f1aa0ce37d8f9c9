// uqa's scatter objects, homing shots, blasts and top-super objects one handler call at a time, and a
// homing shot striking thessa through the round's own contact step.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/uqa_objects.h"
#include "tests/fighters/uqa_pair_sandbox.h"
#include "tests/fighters/uqa_sandbox.h"

namespace uqa_homing_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using uqa_test::ArmedFrames;
using uqa_test::Call;
using uqa_test::Put;

class UqaHoming : public UqaSandbox {
protected:
    void SetUp() override {
        UqaSandbox::SetUp();
        InitMathTables();
        Own().Rage = 0;
        Own().HoldLP = Own().HoldLK = 0;
    }
};

// A scatter object jumps to her on its first frame and fans out by its slot, 48 steps from the next; at
// 24 frames it becomes the jolting shot while light punch and light kick are held, else the homing shot.
TEST_F(UqaHoming, ScatterFansOutBySlotThenChoosesItsShot) {
    Own().X = 27000;
    Own().Y = 19000;
    Own().FacingRight = 0;
    for (const int32_t i : {0, 5, 11}) {
        TFighterObject& o = Put(i, uqkScatter);
        Call(i);
        EXPECT_EQ(o.X, 27000) << i;
        EXPECT_EQ(o.Y, 19000) << i;
        EXPECT_EQ(o.Facing, 0) << i;
        EXPECT_EQ(o.SpeedX, FixedSin(static_cast<int16_t>(48 * i)) * (i + 24) / 80) << i;
        EXPECT_EQ(o.VelocityY, FixedCos(static_cast<int16_t>(48 * i)) * (i + 18) / 80) << i;
        EXPECT_EQ(o.AttackOff, 1) << i;
        EXPECT_EQ(o.StruckKinds[0], 42) << i;
        // Later frames turn one step a frame and stay where the engine moves them.
        o.X = 1000;
        Call(i);
        EXPECT_EQ(o.X, 1000) << i;
        EXPECT_EQ(o.SpeedX, FixedSin(static_cast<int16_t>(1 + 48 * i)) * (i + 24) / 80) << i;
    }
    const struct {
        int32_t LP, LK, Next;
    } choices[] = {{1, 1, uqkJoltShot}, {5, 0, uqkHomingShot}, {0, 3, uqkHomingShot}, {0, 0, uqkHomingShot}};
    for (const auto& c : choices) {
        Own().HoldLP = c.LP;
        Own().HoldLK = c.LK;
        TFighterObject& o = Put(4, uqkScatter, 22);
        Call(4);
        EXPECT_EQ(o.NextKind, -1);
        Call(4);
        EXPECT_EQ(o.NextKind, c.Next) << c.LP << " " << c.LK;
    }
    // The slow scatter flies straight, pushes back and forth and becomes the slow homing shot.
    TFighterObject& slow = Put(6, uqkSlowScatter, 4);
    Call(6);
    EXPECT_EQ(slow.SpeedX, FixedSin(static_cast<int16_t>(48 * 6)) * 18 / 80);
    EXPECT_EQ(slow.PushStrength, -1);
    EXPECT_EQ(slow.AttackLevel, 1);
    TFighterObject& last = Put(6, uqkSlowScatter, 23);
    Call(6);
    EXPECT_EQ(last.NextKind, uqkSlowHoming);
}

// The heading comes from a target vector in steps of 4 px rounded half to even; within 200 on both axes
// 64 and 80 fly at (1, 1), angle 128, and 92 at (0, 0), angle 0.
TEST_F(UqaHoming, HeadingRoundsTheTargetVector) {
    const struct {
        int32_t Kind, Dx, Dy, Heading;
    } cases[] = {
        {uqkHomingShot, 200, 200, 128},
        {uqkSlowHoming, -200, 199, 128},
        {uqkJoltShot, 200, -200, 0},
        {uqkJoltShot, 0, 0, 0},
        {uqkJoltShot, 0, 40000, FixedAngle(0, 100)},
        {uqkJoltShot, 600, 200, FixedAngle(2, 0)},
        {uqkJoltShot, 600, 1000, 128},
        {uqkJoltShot, 1000, 600, 128},
        {uqkHomingShot, 40000, 0, FixedAngle(100, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind << " " << c.Dx << " " << c.Dy);
        TFighterObject& o = Put(3, c.Kind, 1);
        Opp().X = o.X + c.Dx;
        Opp().Y = o.Y + c.Dy;
        Call(3);
        EXPECT_EQ(o.Work1, c.Heading);
    }
    // Straight ahead the jolting shot's frame-1 step is nearly all across, at its speed of 976.
    TFighterObject& o = Put(3, uqkJoltShot, 1);
    Opp().X = o.X + 40000;
    Opp().Y = o.Y;
    Call(3);
    EXPECT_GE(o.SpeedX, 970);
    EXPECT_LE(o.SpeedX, 976);
    EXPECT_LE(std::abs(o.VelocityY), 6);
    // Facing left at an opponent on the left, the homing shot steps forward, which the engine turns left.
    TFighterObject& left = Put(3, uqkHomingShot, 10);
    left.Facing = 0;
    Opp().X = left.X - 40000;
    Opp().Y = left.Y;
    Call(3);
    EXPECT_GT(left.SpeedX, 300);
}

// With her rage full as a homing shot starts it wobbles: its first step is FixedCos(48 i) across and
// -|FixedSin(48 i)| up; with 9999 it does not.
TEST_F(UqaHoming, FullRageWobblesTheHomingShot) {
    for (const int32_t i : {3, 7, 13}) {
        const int16_t b = static_cast<int16_t>((48 * i) & 1023);
        for (const int32_t rage : {9999, 10000}) {
            Own().Rage = rage;
            TFighterObject& o = Put(i, uqkHomingShot);
            Opp().X = o.X + 40000;
            Opp().Y = o.Y;
            Call(i);
            EXPECT_EQ(o.Work2, rage);
            EXPECT_EQ(o.SpeedX, rage == 10000 ? FixedCos(b) : 0) << i;
            EXPECT_EQ(o.VelocityY, rage == 10000 ? -std::abs(FixedSin(b)) : 0) << i;
        }
    }
    // The jolting shot jolts on frame 0 by its slot.
    TFighterObject& jolt = Put(5, uqkJoltShot);
    Call(5);
    EXPECT_EQ(jolt.SpeedX, FixedCos(static_cast<int16_t>(600)) * 300 / 400);
    EXPECT_EQ(jolt.VelocityY, FixedSin(static_cast<int16_t>(600)) * 300 / 400);
    EXPECT_EQ(jolt.Facing, 1);
}

// The homing shot strikes for nothing, not flinching, and becomes its blast; the slow one never strikes
// and bursts at 80 frames; the blasts strike only on their frame 6.
TEST_F(UqaHoming, ShotsAndBlasts) {
    TFighterObject& o = Put(3, uqkHomingShot, 5);
    Call(3);
    EXPECT_EQ(o.AttackOff, 0);
    EXPECT_EQ(o.Damage, 0);
    EXPECT_EQ(o.Attack.VsStanding, hrNoFlinch);
    EXPECT_EQ(o.Attack.AttackClass, acAir);
    EXPECT_EQ(o.KindAfterHit, uqkBlast);
    EXPECT_EQ(o.CustomVisual, 1);
    EXPECT_EQ(o.LineCount, 14);
    EXPECT_EQ(o.LineStyle, lsLine2);
    EXPECT_EQ(o.LineFrom[0].X, o.X);
    EXPECT_TRUE(ArmedFrames(uqkSlowHoming, 200).empty());
    EXPECT_EQ(Own().Objects[4].NextKind, uqkSlowBlast);
    EXPECT_EQ(Own().Objects[4].Frame, 80);
    TFighterObject& end = Put(3, uqkHomingShot, 119);
    Call(3);
    EXPECT_EQ(end.NextKind, uqkBlast);
    TFighterObject& jolt = Put(3, uqkJoltShot, 127);
    Call(3);
    EXPECT_EQ(jolt.Live, 0);
    EXPECT_EQ(jolt.LineStyle, lsLightning2);

    EXPECT_EQ(ArmedFrames(uqkBlast, 60), (std::vector<int32_t>{6}));
    EXPECT_EQ(Own().Objects[4].Live, 0);
    EXPECT_EQ(ArmedFrames(uqkSlowBlast, 60), (std::vector<int32_t>{6}));
    TFighterObject& blast = Put(2, uqkBlast, 6);
    Call(2);
    EXPECT_EQ(blast.Damage, 2480);
    EXPECT_EQ(blast.HitStrength, 94);
    EXPECT_EQ(blast.ForceReaction, 1);
    EXPECT_EQ(blast.Attack.VsAirborne, hrTrip);
    EXPECT_EQ(blast.CustomVisual, 0);
    EXPECT_EQ(blast.PushStrength, (6 + 3 * 2) % 6 < 3 ? 1 : -1);
}

// The marker super's effect rides her, puts out a sparkle every sixth frame on a turning circle and a
// scatter object every third, 16 in all.
TEST_F(UqaHoming, MarkerSuperEffectAddsScatterObjects) {
    Own().X = 30000;
    Own().Y = 20400;
    TFighterObject& o = Put(1, 39);
    int32_t scatter = 0;
    for (int32_t f = 0; f < 48; ++f) {
        Call(1);
        EXPECT_EQ(o.X, 30000);
        if (f % 6 == 0) {
            EXPECT_EQ(o.ChildKind, 57) << f;
            EXPECT_EQ(o.ChildOffsetX, FixedSin(static_cast<int16_t>((1024 - 32 * f) & 1023)) * 80 / 32) << f;
            EXPECT_EQ(o.ChildOffsetY, FixedCos(static_cast<int16_t>((32 * f) & 1023)) * 80 / 32) << f;
        } else {
            EXPECT_EQ(o.ChildKind, f % 3 == 1 ? uqkScatter : 0) << f;
        }
        scatter += o.ChildKind == uqkScatter;
    }
    EXPECT_EQ(scatter, 16);
    EXPECT_EQ(o.Live, 0);
    // A sparkle launches slowly, sinks, and fades at 120 frames.
    TFighterObject& s = Put(2, 57);
    Call(2);
    EXPECT_EQ(s.VelocityY, 10);
    EXPECT_EQ(s.Posture, 3);
    EXPECT_EQ(s.Cell, 112);
    TFighterObject& late = Put(2, 57, 119);
    Call(2);
    EXPECT_EQ(late.NextKind, 58);
    EXPECT_EQ(late.Cell, 124);
}

// The top super's sweeping line lays its first pillar on frame 18 at 224 px behind and its last on 38 at
// 416 px ahead, flames on the odd frames 17 to 39, children flipped in pairs; its line reaches the floor.
TEST_F(UqaHoming, SweepLineLaysPillarsAndFlames) {
    Own().X = 30000;
    Own().Y = 14000;
    Own().FacingRight = 1;
    TFighterObject& o = Put(1, 84);
    std::vector<int32_t> pillars, flames;
    for (int32_t f = 0; f < 40; ++f) {
        Call(1);
        if (o.ChildKind == uqkPillar) {
            pillars.push_back(f);
            EXPECT_EQ(o.ChildOffsetX, 3200 * f - 80000);
        }
        if (o.ChildKind == uqkFlame) {
            flames.push_back(f);
            EXPECT_EQ(o.ChildOffsetX, 3200 * f - 81000);
        }
        EXPECT_EQ(o.ChildFlip, f % 4 >= 2 ? 1 : 0) << f;
        EXPECT_EQ(o.CustomVisual, f <= 16 ? 1 : 0) << f;
        EXPECT_EQ(o.LineFrom[0].X, 30000);
        EXPECT_EQ(o.LineTo[0].X, 30000 - 9600 + f * (240 * f + 200)) << f;
        EXPECT_EQ(o.LineTo[0].Y, 20400);
    }
    EXPECT_EQ(o.Live, 0);
    ASSERT_FALSE(pillars.empty());
    EXPECT_EQ(pillars.front(), 18);
    EXPECT_EQ(pillars.back(), 38);
    EXPECT_EQ(pillars.size(), 11u);
    EXPECT_EQ(flames.front(), 17);
    EXPECT_EQ(flames.back(), 39);
    EXPECT_EQ(3200 * 18 - 80000, -22400);
    // Pillars strike once; flames rise by their slot and become flame tops, which shed two embers.
    EXPECT_EQ(ArmedFrames(uqkPillar, 30), (std::vector<int32_t>{0}));
    TFighterObject& flame = Put(7, uqkFlame);
    Call(7);
    EXPECT_EQ(flame.Y, 18000);
    EXPECT_EQ(flame.VelocityY, -((72 * 7) % 320 + 160));
    TFighterObject& top = Put(7, uqkFlameTop, 16);
    Call(7);
    EXPECT_EQ(top.ChildKind, uqkEmber);
    EXPECT_EQ(top.ChildOffsetX, -2400);
    // Lines 85-88 differ in their first colour only.
    for (const int32_t kind : {85, 86, 87, 88}) {
        TFighterObject& line = Put(8, kind, 5);
        Call(8);
        EXPECT_EQ(line.LineColorA[0], 19 + kind - 85);
        EXPECT_EQ(line.LineColorA[15], 23);
        EXPECT_EQ(line.CustomVisual, 1);
        EXPECT_EQ(line.ChildKind, 0);
    }
}

// The orbiting effects nothing spawns restore her on every frame and end in a smoke puff.
TEST_F(UqaHoming, OrbitRestoresHer) {
    Own().Life = 1000;
    Own().Stamina = 500;
    Own().GuardGauge = 20;
    TFighterObject& o = Put(3, 40);
    Call(3);
    EXPECT_EQ(Own().Life, 1012);
    EXPECT_EQ(Own().Stamina, 596);
    EXPECT_EQ(Own().GuardGauge, 26);
    EXPECT_EQ(o.AttackOff, 1);
    TFighterObject& end = Put(3, 41, 419);
    Call(3);
    EXPECT_EQ(end.NextKind, 42);
}

class UqaHomingVsThessa : public UqaPairSandbox {
protected:
    void SetUp() override {
        UqaPairSandbox::SetUp();
        InitMathTables();
        for (TCellBoxes& b : Own().CellBoxes[1]) b.AttackBox1 = TBox{-10, -10, 10, 10};
    }
};

// A homing shot on thessa turns into its blast without hurting her; the blast hurts her on its frame 6.
TEST_F(UqaHomingVsThessa, HomingShotBecomesABlastThatStrikes) {
    const int32_t life = Opp().Life;
    TFighterObject& o = Put(0, uqkHomingShot);
    o.X = Opp().X - 1000;
    o.Y = Opp().Y - 4000;
    StepSandboxFrame();
    EXPECT_EQ(o.Kind, uqkBlast);
    EXPECT_EQ(Opp().Life, life);
    StepSandboxFrames(6);
    EXPECT_EQ(Opp().Life, life);
    StepSandboxFrame();
    EXPECT_LT(Opp().Life, life);
}

}  // namespace

}  // namespace uqa_homing_test
