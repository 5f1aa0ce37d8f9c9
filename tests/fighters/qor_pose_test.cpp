// Qor's round-start pose: its first cell for 48 frames, then four frames a cell with one cell held twice
// as long, a swing and a voice clip on their frames, no attack and no open group, and the match reset
// playing it on both sides into the stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/match.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/sound.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_pose_test {

namespace {

using fighter_test::Enter;
using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Own;

using QorPose = QorSandbox;

TEST_F(QorPose, ShowsItsCellsWithEveryGroupClosedAndNeverAttacks) {
    Enter(0, actRoundIntro);
    // (first frame, cell) each time the cell changes
    std::vector<std::pair<int32_t, int32_t>> changes;
    for (int32_t f = 0; f < 120; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        Own().AttackOff = 0;
        Own().CancelOnNone[cgMaxSuper] = 1;
        qor_test::CallOnce();
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(OpenNow(0), OpenGroups{}) << f;
        EXPECT_EQ(Own().Posture, psStand) << f;
        if (changes.empty() || changes.back().second != Own().Cell) changes.emplace_back(f, Own().Cell);
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {0, 286},  {48, 287}, {52, 288}, {56, 289}, {60, 290}, {64, 291},  {68, 292},  {72, 293},
        {76, 294}, {84, 295}, {88, 296}, {92, 297}, {96, 298}, {100, 299}, {104, 300}, {116, 301},
    };
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 120);
}

// The swing starts on the call of frame 56 and the voice clip 6 on the call of frame 116, once each.
TEST_F(QorPose, SwingsAtFrame56AndSpeaksAtFrame116) {
    ASSERT_TRUE(SoundBanks[1][fsSwing2]);
    ASSERT_TRUE(SoundBanks[1][6]);
    Enter(0, actRoundIntro);
    std::vector<int32_t> swings;
    std::vector<int32_t> voices;
    for (int32_t f = 0; f < 120; ++f) {
        plat::ClearSoundLog();
        qor_test::CallOnce();
        if (qor_test::ClipPlays(fsSwing2) > 0) swings.push_back(f);
        if (qor_test::ClipPlays(6) > 0) voices.push_back(f);
    }
    EXPECT_EQ(swings, std::vector<int32_t>{56});
    EXPECT_EQ(voices, std::vector<int32_t>{116});
}

// The match reset puts both sides into the pose; after exactly 120 frames both stand.
TEST_F(QorPose, MatchResetPlaysItOnBothSidesIntoTheStand) {
    ResetMatchState();
    for (int32_t slot = 0; slot < 2; ++slot) ASSERT_EQ(FighterRecords[slot].Action, actRoundIntro);
    StepSandboxFrames(119);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(FighterRecords[slot].Action, actRoundIntro) << slot;
        EXPECT_EQ(FighterRecords[slot].Cell, 301) << slot;
    }
    StepSandboxFrame();
    for (int32_t slot = 0; slot < 2; ++slot) EXPECT_EQ(FighterRecords[slot].Action, actStand) << slot;
}

}  // namespace

}  // namespace qor_pose_test
