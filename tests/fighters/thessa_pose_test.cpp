// Thessa's round-start pose: what it shows and asks for on which frame, that it never attacks or opens a
// cancel, and that the match reset plays it on both sides into the stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/match.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/frame_steps.h"
#include "framework/record.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_pose_test {

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }

using ThessaPose = ThessaSandbox;

bool AnyOpen(const TFighterRecord& r) {
    for (int32_t g = 0; g < cgCount; ++g) {
        if (r.CancelOnNone[g] != 0 || r.CancelOnGuard[g] != 0 || r.CancelOnHit[g] != 0) return true;
    }
    return false;
}

TEST_F(ThessaPose, ShowsItsCellsAsksForTheEffectOnceAndNeverAttacks) {
    const kit::Routine* pose = kit::RoutineAt(ThessaDef(), actRoundIntro);
    ASSERT_NE(pose, nullptr);
    Own().Action = actRoundIntro;
    Own().ActionFrame = 0;
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 154; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        ApplyFighterFrameDefaults();
        Own().AttackOff = 0;
        Own().CancelOnNone[cgMaxSuper] = 1;
        pose->Run(0);
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_FALSE(AnyOpen(Own())) << f;
        EXPECT_EQ(Own().Posture, psStand) << f;
        if (f == 62) {
            EXPECT_EQ(Own().Cell, 40);
            EXPECT_EQ(Own().SpawnKind, thkRoundStartEffect);
            EXPECT_EQ(Own().SpawnOffsetX, 3600);
            EXPECT_EQ(Own().SpawnOffsetY, -3600);
        } else {
            EXPECT_EQ(Own().SpawnKind, 0) << f;
        }
        if (f >= 84 && f % 10 == 4) cells.push_back(Own().Cell);
    }
    // The last 70 frames, ten frames a cell.
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 1, 2, 1, 2, 3, 4}));
    // The end hands over to the stand with the counter running on.
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 154);
}

// The match reset puts both sides into the pose; both ask for the effect on the pose's frame 62 and
// stand once its 154 frames are over.
TEST_F(ThessaPose, MatchResetPlaysItOnBothSides) {
    ResetMatchState();
    for (int32_t slot = 0; slot < 2; ++slot) ASSERT_EQ(FighterRecords[slot].Action, actRoundIntro);
    StepSandboxFrames(62);
    EXPECT_EQ(FighterRecords[0].SpawnKind, 0);
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(FighterRecords[slot].SpawnKind, thkRoundStartEffect) << slot;
        EXPECT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
    }
    StepSandboxFrames(90);
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actStand) << slot;
}

}  // namespace

}  // namespace thessa_pose_test
