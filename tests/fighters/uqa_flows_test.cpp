// uqa loaded into both sides of the sandbox and played through whole logic frames from the pad: walking,
// the double tap into the run and its attack, the jump with a second jump and the landing, the crouch let
// go early, her marker gauge on every frame, and two computer players that replay the same frames from the
// same generator state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/uqa_sandbox.h"

namespace uqa_flows_test {

namespace {

using fighter_test::Own;

using UqaFlows = UqaSandbox;

TEST_F(UqaFlows, WalksBothWays) {
    SetSandboxPad(0, ForwardBit(0));
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actWalkForward);
    const int32_t x = Own().X;
    StepSandboxFrames(10);
    EXPECT_EQ(Own().X, x + 10 * 220);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
}

TEST_F(UqaFlows, DoubleTapRunsAndTheRunAttacksFromFrame48) {
    SetSandboxPad(0, ForwardBit(0));
    StepSandboxFrames(2);
    SetSandboxPad(0, 0);
    StepSandboxFrames(2);
    SetSandboxPad(0, ForwardBit(0));
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, uqaRun);
    // Far enough from the opponent that the run does not reach her before the attack is on.
    FighterRecords[1].X = 63000;
    Own().X = 2000;
    while (Own().ActionFrame < 48) {
        ASSERT_EQ(Own().AttackOff, 1) << Own().ActionFrame;
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, uqaRun);
    }
    EXPECT_EQ(Own().AttackOff, 0);
    // Forward let go: the stop, then standing after its 16 frames.
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, uqaRunStop);
    StepSandboxFrames(16);
    EXPECT_EQ(Own().Action, actStand);
}

TEST_F(UqaFlows, JumpSecondJumpAndLanding) {
    SetSandboxPad(0, padkUp);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actJumpUp);
    SetSandboxPad(0, 0);
    StepSandboxFrames(4);
    ASSERT_EQ(Own().Action, actAirNeutral);
    ASSERT_GE(Own().Posture, psAir);
    const int32_t top = Own().Y;
    StepSandboxFrames(3);
    EXPECT_LT(Own().Y, top);  // rising
    // A fresh press of up in the air: the second jump, again and again.
    SetSandboxPad(0, padkUp);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, uqaSecondJump);
    SetSandboxPad(0, 0);
    int32_t frames = 0;
    while (Own().Action != actLand && frames++ < 400) StepSandboxFrame();
    ASSERT_EQ(Own().Action, actLand);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Posture, psStand);
}

TEST_F(UqaFlows, CrouchLetGoEarlyStandsAtOnce) {
    SetSandboxPad(0, padkDown);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actCrouchDown);
    StepSandboxFrames(4);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 0);
}

TEST_F(UqaFlows, HerGaugeShowsTheMarkerCountEveryFrame) {
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].ExtraGaugeVisible = 0;
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.ExtraGaugeVisible, 1) << slot;
        EXPECT_EQ(r.ExtraGaugeValue, 0) << slot;
        EXPECT_EQ(r.ExtraGaugeMax, 36) << slot;
        EXPECT_EQ(r.ExtraGaugeStyle, 1) << slot;
    }
}

TEST_F(UqaFlows, ComputerPlayersReplayFromTheSameGeneratorState) {
    const auto play = []() {
        Fresh(12000);
        FighterRecords[0].IsComputer = FighterRecords[1].IsComputer = 1;
        RandSeed = 4242;
        std::vector<int32_t> trace;
        for (int32_t f = 0; f < 600; ++f) {
            StepSandboxFrame();
            for (int32_t s = 0; s < 2; ++s) {
                const TFighterRecord& r = FighterRecords[s];
                trace.push_back(r.Action);
                trace.push_back(r.X);
                trace.push_back(r.Y);
            }
        }
        return trace;
    };
    const std::vector<int32_t> first = play();
    const std::vector<int32_t> second = play();
    EXPECT_EQ(first, second);
    // They moved: the computer players walk in and act.
    bool moved = false;
    for (size_t i = 6; i < first.size(); i += 6) moved = moved || first[i] != first[0];
    EXPECT_TRUE(moved);
}

}  // namespace

}  // namespace uqa_flows_test
