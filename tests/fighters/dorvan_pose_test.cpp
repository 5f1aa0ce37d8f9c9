// Dorvan's round-start pose: it turns him to face the opponent on each of its first 61 frames and no
// later, never attacks or opens a cancel, and the match reset plays it on both sides into the stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/match.h"
#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_pose_test {

namespace {

using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Opp;
using fighter_test::Own;

using DorvanPose = DorvanSandbox;

// The opponent jumps behind him on a frame: up to frame 60 he turns round on that frame, from 61 on he
// keeps his back to her for the rest of the pose.
TEST_F(DorvanPose, TurnsToFaceTheOpponentOnlyOnItsFirstSixtyOneFrames) {
    struct Case {
        int32_t SwapAt;
        bool Turns;
    };
    for (const Case& c : {Case{0, true}, Case{30, true}, Case{60, true}, Case{61, false}, Case{90, false}}) {
        Fresh();
        fighter_test::Enter(0, actRoundIntro);
        fighter_test::Enter(1, actStand);
        for (int32_t f = 0; f < 100; ++f) {
            if (f == c.SwapAt) Opp().X = Own().X - 20000;
            const int32_t action = Own().Action;
            StepSandboxFrame();
            ASSERT_EQ(action, actRoundIntro) << f;
            EXPECT_EQ(Own().AttackOff, 1) << f;
            EXPECT_EQ(OpenNow(0), OpenGroups{}) << f;
        }
        EXPECT_EQ(Own().FacingRight, c.Turns ? 0 : 1) << c.SwapAt;
        EXPECT_EQ(Own().Action, actStand) << c.SwapAt;
        EXPECT_EQ(Own().ActionFrame, 100) << c.SwapAt;
    }
}

TEST_F(DorvanPose, ShowsItsCellsAndEndsInTheStand) {
    fighter_test::Enter(0, actRoundIntro);
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 100; ++f) {
        StepSandboxFrame();
        if (cells.empty() || cells.back() != Own().Cell) cells.push_back(Own().Cell);
        if (f == 0 || f == 61 || f == 66 || f == 72) {
            EXPECT_EQ(Own().Posture, psStand) << f;
        }
    }
    EXPECT_EQ(cells, (std::vector<int32_t>{72, 73, 4}));
}

// The match reset puts both sides into the pose; both stand once its 100 frames are over.
TEST_F(DorvanPose, MatchResetPlaysItOnBothSides) {
    ResetMatchState();
    for (int32_t slot = 0; slot < 2; ++slot) ASSERT_EQ(FighterRecords[slot].Action, actRoundIntro);
    StepSandboxFrames(99);
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actStand) << slot;
}

}  // namespace

}  // namespace dorvan_pose_test
