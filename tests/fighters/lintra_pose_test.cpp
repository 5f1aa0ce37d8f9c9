// Lintra's round-start pose: the match reset plays it on both sides, it fills the stock from its first
// frame, shows its cells by frame without ever attacking or opening a cancel, and stands her up at 60 with
// the counter running on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/match.h"
#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"

namespace lintra_pose_test {

namespace {

using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Own;

using LintraPose = LintraSandbox;

// Cell 171 through frame 8, 172 on 9-14, then 173 and 172 by turns every three frames.
TEST_F(LintraPose, ShowsItsCellsNeverAttacksAndStandsAtSixty) {
    fighter_test::Enter(0, actRoundIntro);
    Own().AttackOff = 0;
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 60; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        StepSandboxFrame();
        cells.push_back(Own().Cell);
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(OpenNow(0), OpenGroups{}) << f;
    }
    std::vector<int32_t> expected;
    for (int32_t f = 0; f < 60; ++f)
        expected.push_back(f <= 8 ? 171 : f < 15 ? 172 : (f / 3) % 2 == 0 ? 172 : 173);
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 60);
}

// The match reset clears her stock and puts both sides into the pose; the stock reads six from the pose's
// first frame and both stand once its 60 frames are over.
TEST_F(LintraPose, TheMatchResetPlaysItOnBothSidesAndFillsTheStock) {
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].WorkVars[kLintraStockVar] = 2;
    ResetMatchState();
    for (int32_t slot = 0; slot < 2; ++slot) {
        ASSERT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
        EXPECT_EQ(FighterRecords[slot].WorkVars[kLintraStockVar], 0) << slot;
    }
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(FighterRecords[slot].WorkVars[kLintraStockVar], kLintraFullStock) << slot;
    }
    StepSandboxFrames(58);
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(FighterRecords[slot].Action, actStand) << slot;
        EXPECT_EQ(FighterRecords[slot].WorkVars[kLintraStockVar], kLintraFullStock) << slot;
    }
}

}  // namespace

}  // namespace lintra_pose_test
