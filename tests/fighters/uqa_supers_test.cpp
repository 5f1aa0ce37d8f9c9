// uqa's gauge moves against thessa: what each takes from the gauge and on which frame, the objects the
// throwing supers ask for, the run follow-up's flight into a knockdown, and the top super's vanishing,
// hover, dive and landing (at a screen edge too) under the real round loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_supers_test {

namespace {

using attack_probe::SwitchGuardOff;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

class UqaSupers : public UqaPairSandbox {};

// Her dive cells strike under her, as the asset generator makes them (the sandbox's cells reach nowhere).
void ArmDiveCells() {
    const TBox underHer{-30, -16, 30, 24};
    for (int32_t cell : {239, 240, 241}) Own().CellBoxes[0][cell].AttackBox1 = underHer;
}

// The gauge after each handler call of the action from frame 0, starting full.
std::vector<int32_t> GaugeByCall(int32_t action, int32_t calls) {
    std::vector<int32_t> out;
    Enter(0, action);
    Own().PowerGauge = 30000;
    for (int32_t f = 0; f < calls && Own().Action == action; ++f) {
        fighter_test::CallCurrent(UqaDef());
        out.push_back(Own().PowerGauge);
    }
    return out;
}

TEST_F(UqaSupers, ThrowingSupersPayOnFrameZeroAndAskForEightObjects) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Kinds;
    };
    const Case cases[] = {
        {uqaSuperLP, {43, 44, 45, 43, 43, 44, 45, 43}},
        {uqaSuperHP, {45, 50, 45, 50, 45, 51, 50, 45}},
    };
    const int32_t x[8] = {5000, 5200, 5400, 5600, 5800, 6000, 6000, 6000};
    for (const Case& c : cases) {
        std::vector<SpawnCall> expected;
        for (int32_t i = 0; i < 8; ++i) expected.push_back({8 + i, c.Kinds[i], x[i], -1600});
        EXPECT_EQ(SpawnRequestsOf(UqaDef(), c.Action, 60), expected) << c.Action;
        EXPECT_EQ(Own().Action, actStand) << c.Action;
        EXPECT_EQ(Own().ActionFrame, 52) << c.Action;

        const std::vector<int32_t> gauge = GaugeByCall(c.Action, 60);
        ASSERT_EQ(gauge.size(), 52u);
        EXPECT_EQ(gauge[0], 20000);
        EXPECT_EQ(gauge.back(), 20000);

        Enter(0, c.Action);
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().SuperFlashLevel, 2);
        EXPECT_EQ(Own().PaletteFlashFrames, 12);
        EXPECT_EQ(Own().Afterimages, 1);
        EXPECT_EQ(Own().AttackOff, 1);
    }
}

// Whole frames from a gauge of 10000: the move runs its 52 frames and pays once; the gauge then only
// grows as the round loop feeds it.
TEST_F(UqaSupers, ThrowingSuperTakesTheGaugeOnceThroughWholeFrames) {
    Own().PowerGauge = 10000;
    Enter(0, uqaSuperHP);
    StepSandboxFrame();
    int32_t gauge = Own().PowerGauge;
    EXPECT_LT(gauge, 100);
    int32_t frames = 1;
    while (Own().Action == uqaSuperHP && frames < 80) {
        StepSandboxFrame();
        ++frames;
        EXPECT_GE(Own().PowerGauge, gauge) << frames;
        gauge = Own().PowerGauge;
    }
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(Own().Action, actStand);
}

// The run follow-up flies her backward and up at her own speed, in her own knockdown pose, and lands her
// lying down.
TEST_F(UqaSupers, RunFollowUpFliesBackIntoAKnockdown) {
    Own().PowerGauge = 12000;
    Own().X = 30000;
    Enter(0, uqaRunFollowUp);
    fighter_test::CallCurrent(UqaDef());
    EXPECT_EQ(Own().VelocityX, -160 * Own().Direction);
    EXPECT_EQ(Own().VelocityY, 540);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().PowerGauge, 2000);
    EXPECT_EQ(Own().LandingAction, actKnockedDown);
    EXPECT_EQ(Own().SpawnKind, 55);
    EXPECT_EQ(Own().SpawnOffsetX, 0);
    EXPECT_EQ(Own().SpawnOffsetY, 0);
    EXPECT_EQ(Own().Cell, Own().CommonCells.At(18));

    const int32_t entries[][2] = {{1, 19}, {7, 19}, {8, 20}, {15, 20}, {16, 21}, {40, 21}};
    for (const auto& [frame, entry] : entries) {
        Enter(0, uqaRunFollowUp, frame);
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().Cell, Own().CommonCells.At(entry)) << frame;
        EXPECT_EQ(Own().PowerGauge, 2000) << frame;
    }

    // Whole frames: up and back, then down into 430.
    Fresh();
    Own().PowerGauge = 10000;
    Own().X = 30000;
    const int32_t x0 = Own().X;
    Enter(0, uqaRunFollowUp);
    int32_t frames = 0;
    while (Own().Action == uqaRunFollowUp && frames < 100) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(Own().Action, actKnockedDown);
    EXPECT_LT(frames, 60);
    EXPECT_LT(Own().X, x0);  // she faces right and flew left
}

// Counts the gauge, position and flags of the top super frame by frame in the round loop.
struct TopFrame {
    int32_t Frame;
    int32_t OppX;
    int32_t Gauge;
    int32_t X;
    int32_t Y;
    uint8_t NoGravity;
    uint8_t AttackOff;
};

TEST_F(UqaSupers, TopSuperPaysOnThirtyTwoReappearsAboveAndDives) {
    SwitchGuardOff();
    Own().PowerGauge = 20000;
    Opp().X = Own().X + 15000;
    Enter(0, uqaGroundTopShot);
    std::vector<TopFrame> seen;
    int32_t frames = 0;
    bool spawnedBurst = false;
    while (Own().Action == uqaGroundTopShot && frames < 400) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        ++frames;
        for (const TFighterObject& o : Own().Objects)
            spawnedBurst = spawnedBurst || (o.Live != 0 && o.Kind == 36);
        seen.push_back(
            {frame, Opp().X, Own().PowerGauge, Own().X, Own().Y, Own().NoGravity, Own().AttackOff});
    }
    ASSERT_GT(seen.size(), 142u);
    // The gauge only grows (the round loop feeds it) but on frame 32, which pays 20000.
    int32_t gauge = 20000;
    for (const TopFrame& t : seen) {
        if (t.Frame == 32) {
            EXPECT_LT(t.Gauge, gauge - 19000);
        } else {
            EXPECT_GE(t.Gauge, gauge) << t.Frame;
        }
        gauge = t.Gauge;
    }
    // Frame 28: 2/100 pixel to her own side of thessa, near the top, hovering.
    EXPECT_EQ(seen[28].X, seen[28].OppX - 2 * Own().Direction);
    EXPECT_EQ(seen[28].Y, 600);
    EXPECT_EQ(seen[28].NoGravity, 1);
    EXPECT_EQ(seen[32].NoGravity, 0);
    EXPECT_EQ(seen[33].NoGravity, 1);
    for (int32_t f = 29; f <= 133; ++f) EXPECT_EQ(seen[f].Y, 600) << f;
    EXPECT_EQ(seen[140].AttackOff, 1);
    EXPECT_EQ(seen[141].AttackOff, 0);
    EXPECT_GT(seen.back().Y, 600);
    // She lands in the knockdown whether the slam hit or not.
    EXPECT_EQ(Own().Action, actKnockdown);
    EXPECT_LT(frames, 400);
}

// The slam from above connects with thessa standing below her.
TEST_F(UqaSupers, TopSuperSlamsAnOpponentBelow) {
    SwitchGuardOff();
    ArmDiveCells();
    Own().PowerGauge = 20000;
    Opp().X = Own().X + 15000;
    const int32_t stamina = Opp().Stamina;
    Enter(0, uqaGroundTopShot);
    bool hit = false;
    for (int32_t i = 0; i < 400 && Own().Action == uqaGroundTopShot; ++i) {
        StepSandboxFrame();
        hit = hit || Own().CancelMode == cmHit;
    }
    EXPECT_TRUE(hit);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(Own().Action, actKnockdown);
}

TEST_F(UqaSupers, TopSuperInterruptedBeforeThirtyTwoCostsNothing) {
    const std::vector<int32_t> gauge = GaugeByCall(uqaGroundTopShot, 40);
    for (int32_t f = 0; f < 32; ++f) EXPECT_EQ(gauge[f], 30000) << f;
    EXPECT_EQ(gauge[32], 10000);
    EXPECT_EQ(gauge[39], 10000);
    Enter(0, uqaGroundTopShot, 32);
    fighter_test::CallCurrent(UqaDef());
    EXPECT_EQ(Own().SuperFlashLevel, 3);
    EXPECT_EQ(Own().PaletteFlashFrames, 0);  // the freeze comes without a palette flash
}

// From 141 every call points the push she receives at her own impulse; the round loop's defaults do
// not point it back, so landing in the knockdown at the screen's edge its corner push writes her impulse.
TEST_F(UqaSupers, TopSuperDivePointsThePushAtHerImpulse) {
    Enter(0, uqaGroundTopShot, 140);
    fighter_test::CallCurrent(UqaDef());
    EXPECT_EQ(Own().PushVelocityRef, &Own().VelocityX);
    fighter_test::CallCurrent(UqaDef());
    EXPECT_EQ(Own().PushVelocityRef, &Own().ImpulseX);
    EXPECT_EQ(Own().ReceivedPushStrength, 1);

    // At the left edge: she lands in 370 with the reference unchanged.
    Fresh();
    Own().PowerGauge = 20000;
    CameraX = 0;  // the view at the stage's left end
    Opp().X = 1500;
    Own().X = 5000;
    Enter(0, uqaGroundTopShot);
    for (int32_t i = 0; i < 400 && Own().Action == uqaGroundTopShot; ++i) {
        StepSandboxFrame();
    }
    ASSERT_EQ(Own().Action, actKnockdown);
    ASSERT_LT(Own().X, 2250);
    EXPECT_EQ(Own().PushVelocityRef, &Own().ImpulseX);
    const int32_t oppVelocity = Opp().VelocityX;
    Own().ImpulseX = 0;
    Enter(0, actKnockdown);
    fighter_test::CallOnce(Own().ActionHandlers[actKnockdown]);
    EXPECT_NE(Own().ImpulseX, 0);
    EXPECT_EQ(Opp().VelocityX, oppVelocity);
}

}  // namespace

}  // namespace uqa_supers_test
