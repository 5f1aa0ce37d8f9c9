// uqa's round start: the match reset drops her from above the screen, her strike live on one frame only
// and far above a standing thessa, into the knocked-down bounce from which she lies and gets up; frame
// by frame the attack, the falling cells and the fallback for a drop that never lands.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/match.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/uqa_moves_play.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_pose_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using uqa_play::Call;

using UqaPose = UqaPairSandbox;

TEST_F(UqaPose, MatchStartDropsHerIntoTheKnockdownAndUp) {
    ResetMatchState();
    ASSERT_EQ(Own().Action, actRoundIntro);
    const int32_t stamina = Opp().Stamina;
    std::vector<int32_t> liveFrames;
    int32_t highest = kFloorY;
    for (int32_t i = 0; i < 200 && Own().Action == actRoundIntro; ++i) {
        const int32_t f = Own().ActionFrame;
        StepSandboxFrame();
        if (Own().AttackOff == 0) liveFrames.push_back(f);
        if (Own().Y < highest) highest = Own().Y;
        if (f == 0) {
            EXPECT_LT(Own().Y, -9000);  // 300 pixels above the floor, above the screen
        }
    }
    EXPECT_EQ(liveFrames, (std::vector<int32_t>{9}));
    EXPECT_LT(highest, -9000);
    EXPECT_EQ(Own().Action, actKnockedDown);
    EXPECT_EQ(Own().Y, kFloorY);
    EXPECT_EQ(Opp().Stamina, stamina);
    // The common lying and getting-up actions bring her to her feet.
    EXPECT_EQ(uqa_play::ActionsThrough(actStand, 300).back(), actStand);
}

TEST_F(UqaPose, TheDropsFramesOneByOne) {
    Enter(0, actRoundIntro);
    Own().Y = kFloorY;
    for (int32_t f = 0; f < 24; ++f) {
        Own().AttackOff = 0;
        Own().CancelOnNone[cgMaxSuper] = 1;
        Call();
        EXPECT_EQ(Own().LandingAction, actKnockedDown) << f;
        EXPECT_EQ(Own().AttackOff, f == 9 ? 0 : 1) << f;
        EXPECT_EQ(Own().CancelOnNone[cgMaxSuper], 0) << f;
        EXPECT_EQ(Own().AttackLevel, 0) << f;
        EXPECT_EQ(Own().HitsLying, f >= 9 ? 1 : 0) << f;
        EXPECT_EQ(Own().UnguardableCrouch, f >= 9 ? 1 : 0) << f;
        const int32_t cell = f < 9 ? 171 : f < 12 ? 172 : 172 + (f / 3) % 2;
        EXPECT_EQ(Own().Cell, cell) << f;
        if (f == 0) {
            EXPECT_EQ(Own().Y, -9600);
            EXPECT_EQ(Own().Posture, psAirLocked);
            EXPECT_EQ(Own().VelocityY, 320);
        }
        if (f == 9) {
            EXPECT_EQ(Own().Attack.AttackClass, acAir);
            EXPECT_EQ(Own().Damage, 7400);
            EXPECT_EQ(Own().HitStrength, 95);
        }
    }
    // Still in the air when the counter reaches 10000: the airborne state.
    Enter(0, actRoundIntro, 9999);
    Call();
    EXPECT_EQ(Own().Action, actAirNeutral);
}

}  // namespace

}  // namespace uqa_pose_test
