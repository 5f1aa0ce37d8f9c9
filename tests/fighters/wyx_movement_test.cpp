// Wyx's movement handlers called a frame at a time: hand-overs between stances, the take-off speeds and
// re-aiming, the dashes' jump cancels, the walks' facing check, the recovery hop and the landings.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>

#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// The handler of whatever action she is in, once.
void Frame() { CallOnce(Own().ActionHandlers[Own().Action]); }

class WyxMovement : public WyxSandbox {
protected:
    void SetUp() override {
        WyxSandbox::SetUp();
        Fresh();
    }
    static void Clean() {
        Fresh();
        for (int32_t& e : Own().InputHistory) e = 0;
        Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldForward = 0;
        Own().VelocityX = 0;
    }
};

TEST_F(WyxMovement, CrouchingDownAndStandingUpHandOver) {
    Clean();
    // Down released on the last frame: the crouch still wins.
    Enter(0, actCrouchDown, 11);
    Frame();
    EXPECT_EQ(Own().NextAction, actCrouch);
    Enter(0, actCrouchDown, 5);
    Frame();
    EXPECT_EQ(Own().NextAction, actStand);
    // The crouch never advances; releasing down stands up even when a turn is due.
    Enter(0, actCrouch, 3);
    Opp().X = Own().X - 5000;
    Own().FacingRight = 1;
    Frame();
    EXPECT_EQ(Own().NextAction, actStandUp);
    EXPECT_EQ(Own().ActionFrame, 3);
    // Standing up hands over directly at 12; the idle then shows cell 1.
    Clean();
    Enter(0, actStandUp, 11);
    Frame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 12);
    Frame();
    EXPECT_EQ(Own().Cell, 1);
}

TEST_F(WyxMovement, TakeOffsLiftOffAtTheirSpeeds) {
    const struct {
        const char* What;
        bool Up, Forward, Back, HighJump;
        int32_t VelocityX;
        int32_t Airborne;
        int32_t VelocityY;
        int32_t FinalVelocityX;
    } cases[] = {
        {"neutral", true, false, false, false, 0, actAirNeutral, 990, 0},
        {"neutral high", true, false, false, true, 0, actAirNeutral, 1089, 0},
        {"forward high", true, true, false, true, 0, actAirForward, 1045, 0},
        {"back", true, false, true, false, 0, actAirBack, 950, 0},
        {"back and forward together: back", true, true, true, false, 0, actAirBack, 950, 0},
        {"running: 0.75 then 0.8 of itself, a quarter off the speed", true, false, false, false, 1000,
         actAirNeutral, 840, 600},
    };
    for (const auto& c : cases) {
        Clean();
        Enter(0, actJumpUp, 0);
        Own().HoldUp = c.Up;
        Own().HoldForward = c.Forward;
        Own().HoldBack = c.Back;
        Own().VelocityX = c.VelocityX;
        if (c.HighJump) {
            Own().InputHistory[1] = inpDownPress;
            Own().InputHistory[0] = inpUp;
        }
        for (int32_t f = 0; f < 5; ++f) {
            EXPECT_EQ(Own().Posture, psStand) << c.What << " " << f;
            Frame();
        }
        EXPECT_EQ(Own().Action, c.Airborne) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityY) << c.What;
        EXPECT_EQ(Own().VelocityX, c.FinalVelocityX) << c.What;
        EXPECT_EQ(Own().ThrowProtection, 2) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Airborne == actAirForward ? 304
                                  : c.Airborne == actAirBack  ? -288
                                                              : 0)
            << c.What;
    }
}

TEST_F(WyxMovement, DashJumpCancelsStartTheJumpAtDifferentFrames) {
    // The back dash cuts on its frame 7 before its advance: the jump runs from frame 1, unscaled.
    Clean();
    Enter(0, wyxBackDash, 7);
    Own().HoldUp = 1;
    Frame();
    EXPECT_EQ(Own().Action, actJumpUp);
    EXPECT_EQ(Own().ActionFrame, 1);
    Own().VelocityX = 1000;
    Frame();
    EXPECT_EQ(Own().VelocityX, 1000);
    EXPECT_EQ(Own().TurnRequest, 0);
    // Frame 6 is too early.
    Clean();
    Enter(0, wyxBackDash, 6);
    Own().HoldUp = 1;
    Frame();
    EXPECT_EQ(Own().Action, wyxBackDash);
    // The forward dash cuts after its advance passes 2: the jump runs from frame 0 and scales.
    Clean();
    Enter(0, wyxDash, 2);
    Own().HoldUp = Own().HoldForward = 1;
    Frame();
    EXPECT_EQ(Own().Action, actJumpForward);
    EXPECT_EQ(Own().ActionFrame, 0);
    Own().VelocityX = 1000;
    Frame();
    EXPECT_EQ(Own().VelocityX, 750);
    EXPECT_EQ(Own().TurnRequest, 1);
}

TEST_F(WyxMovement, TheDashesEndAndOfferTheirAttacks) {
    Clean();
    Enter(0, wyxDash, 23);
    Frame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 0);
    Clean();
    Enter(0, wyxDash, 10);
    Own().InputHistory[0] = inpLP | inpHP;
    Frame();
    EXPECT_EQ(Own().NextAction, wyxDashGrab);
    Clean();
    Enter(0, wyxBackDash, 19);
    Frame();
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_EQ(Own().ActionFrame, 0);
    // Invulnerable from frame 3 of the back dash, only on frames 1-5 of the forward one.
    for (const auto& [action, frame, hurtOff] :
         {std::tuple{wyxBackDash, 2, 0}, std::tuple{wyxBackDash, 3, 1}, std::tuple{wyxBackDash, 19, 1},
          std::tuple{wyxDash, 0, 0}, std::tuple{wyxDash, 5, 1}, std::tuple{wyxDash, 6, 0}}) {
        Clean();
        Enter(0, action, frame);
        Frame();
        EXPECT_EQ(Own().HurtOff, hurtOff) << action << " " << frame;
    }
}

TEST_F(WyxMovement, AWrongFacingTurnsAWalkIntoTheOtherSameFrame) {
    Clean();
    Own().FacingRight = 1;
    Opp().X = Own().X - 5000;
    Enter(0, actWalkForward, 4);
    Own().HoldForward = 1;
    Frame();
    EXPECT_EQ(Own().Action, actWalkBack);
    EXPECT_EQ(Own().StepX, -180);
    Enter(0, actWalkBack, 4);
    Own().HoldBack = 1;
    Frame();
    EXPECT_EQ(Own().Action, actWalkForward);
    EXPECT_EQ(Own().StepX, 144);
}

TEST_F(WyxMovement, TheRecoveryHopsByItsActionAndFallsBack) {
    for (const auto& [action, rise] : {std::pair{actLandRecover, 480}, std::pair{actKnockdownRecover, 320}}) {
        Clean();
        Enter(0, action, 1);
        Frame();
        EXPECT_EQ(Own().VelocityY, rise) << action;
        EXPECT_EQ(Own().ImpulseX, -180) << action;
        EXPECT_EQ(Own().HurtOff, 1) << action;
        Enter(0, action, 13);
        Frame();
        EXPECT_EQ(Own().Action, actAirBack) << action;
        EXPECT_EQ(Own().ActionFrame, 0) << action;
    }
}

TEST_F(WyxMovement, LandingsReturnToTheIdleWithTheCounterRunning) {
    for (const auto& [action, last] :
         {std::pair{actLand, 4}, std::pair{actLandLong, 15}, std::pair{wyxLongLanding, 15}}) {
        Clean();
        Enter(0, action, last);
        Frame();
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, last + 1) << action;
    }
    Clean();
    Enter(0, actWakeUp, 15);
    Frame();
    EXPECT_EQ(Own().NextAction, actStandUp);
    EXPECT_EQ(Own().HurtOff, 1);
}

}  // namespace

}  // namespace wyx_movement_test
