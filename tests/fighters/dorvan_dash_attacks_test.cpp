// The moves nothing of dorvan's enters, played when something puts him there: the running grab takes
// thessa guarding or not and leads on to its follow-up, the leaping strike leaps, strikes and lands long,
// the flips leave the ground untouchable and open their late groups.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_dash_attacks_test {

namespace {

using fighter_test::Enter;
using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kGrabFollowUp = 1347;
constexpr TBox kReach{0, -70, 40, -10};

using DorvanDashAttacks = DorvanVsThessa;

// He steps in for 15 frames; the grab on frame 15 takes her whether she guards or not, and whatever it
// touches leads on to the follow-up.
TEST_F(DorvanDashAttacks, RunningGrabStepsInAndTakesHerGuardingOrNot) {
    for (const bool guarding : {false, true}) {
        Fresh(12000);
        fighter_test::ArmAllCells(0, kReach);
        SetSandboxPad(1, guarding ? BackBit(1) : 0u);
        const int32_t start = Own().X;
        Enter(0, dvnRunningGrab);
        StepSandboxFrames(15);  // frames 0-14
        EXPECT_EQ(Own().X - start, 15 * 240) << guarding;
        ASSERT_EQ(Own().Action, dvnRunningGrab) << guarding;
        Opp().X = Own().X + 3000;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, kGrabFollowUp) << guarding;
        EXPECT_EQ(Opp().Action, actHeld) << guarding;
        EXPECT_EQ(Own().UnguardableStand, 1) << guarding;
    }
}

TEST_F(DorvanDashAttacks, RunningGrabMissedRunsOutIntoTheStand) {
    Enter(0, dvnRunningGrab);
    StepSandboxFrames(31);
    EXPECT_EQ(Own().Action, dvnRunningGrab);
    EXPECT_EQ(Own().Cell, 232);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
}

// Grounded for six frames, then up and forward; the strike goes out on frame 14 and the landing is the
// long one.
TEST_F(DorvanDashAttacks, LeapingStrikeLeapsStrikesAndLandsLong) {
    Fresh(30000);
    Enter(0, dvnLeapingStrike);
    StepSandboxFrames(6);
    EXPECT_EQ(Own().Y, kFloorY);
    EXPECT_EQ(Own().Posture, psStand);
    StepSandboxFrame();
    EXPECT_LT(Own().Y, kFloorY);
    EXPECT_GT(Own().VelocityX, 0);
    StepSandboxFrames(7);  // frames 7-13
    EXPECT_EQ(Own().AttackOff, 1);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, dvnLeapingStrike) << "still in the air at its strike";
    EXPECT_EQ(Own().AttackOff, 0);
    EXPECT_EQ(Own().Cell, 222);
    EXPECT_EQ(OpenNow(0), (OpenGroups{0, 0xE0u, 0xE0u}));
    for (int32_t i = 0; i < 200 && Own().Action == dvnLeapingStrike; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLandLong);
}

// Both flips leave the ground on frame 5, one ahead and one back; nothing can touch him until frame 23.
TEST_F(DorvanDashAttacks, FlipsLeaveTheGroundUntouchable) {
    struct Case {
        int32_t Action;
        int32_t Way;  // +1 ahead, -1 back
        int32_t AirCell;
    };
    for (const Case& c : {Case{dvnForwardFlip, 1, 206}, Case{dvnBackFlip, -1, 212}}) {
        Fresh(30000);
        const int32_t start = Own().X;
        Enter(0, c.Action);
        int32_t f = 0;
        for (; f < 29 && Own().Action == c.Action; ++f) {
            StepSandboxFrame();
            if (f <= 22) {
                EXPECT_EQ(Own().HurtOff, 1) << c.Action << " frame " << f;
            }
            if (f == 5) {
                EXPECT_EQ(Own().Cell, c.AirCell) << c.Action;
                EXPECT_LT(Own().Y, kFloorY) << c.Action;
            }
            if (f == 24) {
                EXPECT_EQ(OpenNow(0).None, 0xF4u) << c.Action;
            }
            if (f == 27) {
                EXPECT_EQ(OpenNow(0).None, 0xF6u) << c.Action;
            }
        }
        EXPECT_GT((Own().X - start) * c.Way, 0) << c.Action;
        EXPECT_NE(Own().Action, c.Action) << c.Action;
    }
}

}  // namespace

}  // namespace dorvan_dash_attacks_test
