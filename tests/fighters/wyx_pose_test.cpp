// Wyx's round-start pose: her breathing cells eight frames a step, no attack and no open group for 154
// frames, and the match reset playing it on both sides into the stand, which goes on from its frame 154.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/match.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_pose_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

using WyxPose = WyxSandbox;

TEST_F(WyxPose, BreathesWithEveryGroupClosedAndNeverAttacks) {
    Enter(0, actRoundIntro);
    std::vector<int32_t> steps;
    for (int32_t f = 0; f < 154; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        Own().AttackOff = 0;
        Own().CancelOnNone[cgMaxSuper] = 1;
        wyx_test::CallOnce();
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(OpenNow(), (Open{0, 0, 0})) << f;
        EXPECT_EQ(Own().Posture, psStand) << f;
        EXPECT_EQ(Own().SpawnKind, 0) << f;
        if (f % 8 == 0) steps.push_back(Own().Cell);
    }
    // Two rounds of the ten-step loop, the second cut short.
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 4, 3, 2, 1}));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 154);
}

// The match reset puts both sides into the pose; after exactly 154 frames they stand, and the stand
// shows cell 4 at once.
TEST_F(WyxPose, MatchResetPlaysItOnBothSidesIntoTheStand) {
    ResetMatchState();
    for (int32_t slot = 0; slot < 2; ++slot) ASSERT_EQ(FighterRecords[slot].Action, actRoundIntro);
    StepSandboxFrames(154);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(FighterRecords[slot].Action, actStand) << slot;
        EXPECT_EQ(FighterRecords[slot].ActionFrame, 154) << slot;
    }
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Cell, 4) << slot;
}

}  // namespace

}  // namespace wyx_pose_test
