// Qor's movement called a frame at a time: the idle's loop and hand-over from the stand-up, the take-offs'
// speeds in extended precision, re-aiming and kept ground speed, airborne cancels and steering, the
// landings, the roll, the back dash, the run's speed, chains, stop, jumps and blow, the stop's restart and
// take-offs, the two second strikes; and a run played by pad through the round loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>

#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/qor_sandbox.h"
#include "tests/fighters/reader_script.h"

namespace qor_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::History;
using fighter_test::Opp;
using fighter_test::Own;

void Frame() { CallOnce(Own().ActionHandlers[Own().Action]); }
void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
}

uint32_t Mask(const uint8_t* row) {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
    return m;
}
uint32_t OpenNone() { return Mask(Own().CancelOnNone); }
constexpr uint32_t Groups(int32_t first, int32_t last) {
    uint32_t m = 0;
    for (int32_t g = first; g <= last; ++g) m |= 1u << g;
    return m;
}

class QorMovement : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        Clean();
    }
    // A fresh pair, its pad and histories empty, at rest, facing the opponent to its right.
    static void Clean() {
        Fresh();
        for (int32_t& e : Own().InputHistory) e = 0;
        Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldForward = 0;
        Own().HoldLP = Own().HoldLK = Own().HoldHP = Own().HoldHK = 0;
        Own().VelocityX = Own().VelocityY = 0;
        Own().ImpulseX = 0;
        Own().JumpKind = 0;
        Own().FacingRight = 1;
    }
    static void OpponentBehind() { Opp().X = Own().X - 5000; }
};

TEST_F(QorMovement, TheIdleLoopsEveryFourFramesRefillsTheGuardAndTakesOverFromTheStandUpAtNine) {
    for (const auto& [frame, cell] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{4, 1}, std::pair{9, 2},
                                      std::pair{31, 7}, std::pair{32, 0}, std::pair{-1, 0}}) {
        Enter(0, actStand, frame);
        Own().GuardGauge = 100;
        for (uint8_t& g : Own().CancelOnNone) g = 0;
        Own().CancelOnGuard[3] = 1;
        Frame();
        EXPECT_EQ(Own().Cell, cell) << frame;
        EXPECT_EQ(Own().GuardGauge, 112) << frame;
        EXPECT_EQ(OpenNone(), 0xFFu) << frame;
        EXPECT_EQ(Own().CancelOnGuard[3], 1) << frame;  // the idle writes the no-contact row only
        EXPECT_EQ(Own().NextAction, -1) << frame;
    }
    OpponentBehind();
    Enter(0, actStand, 5);
    Frame();
    EXPECT_EQ(Own().NextAction, actTurnStand);

    // Down released during the crouch: the stand-up, whose ninth frame hands over without resetting.
    Clean();
    Enter(0, actCrouch, 3);
    Frame();
    EXPECT_EQ(Own().NextAction, actStandUp);
    Enter(0, actStandUp, 0);
    for (const int32_t cell : {54, 54, 54, 52, 52, 52, 51, 51, 51}) {
        EXPECT_EQ(Own().Action, actStandUp);
        Frame();
        EXPECT_EQ(Own().Cell, cell);
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 9);
    Frame();
    EXPECT_EQ(Own().Cell, 2);
}

TEST_F(QorMovement, CrouchingDownTakesNineFramesAndTurnsHandOver) {
    Own().HoldDown = 1;
    Enter(0, actCrouchDown, 0);
    for (const int32_t cell : {51, 51, 51, 52, 52, 52, 53, 53}) {
        Frame();
        EXPECT_EQ(Own().Cell, cell);
        EXPECT_EQ(Own().NextAction, -1);
    }
    Frame();
    EXPECT_EQ(Own().NextAction, actCrouch);
    for (const auto& [action, cell, back] :
         {std::tuple{actTurnStand, 92, actStand}, std::tuple{actTurnCrouch, 284, actCrouch}}) {
        Enter(0, action, 0);
        for (int32_t f = 0; f <= 12; ++f) {
            Frame();
            EXPECT_EQ(Own().Cell, f <= 5 ? cell : cell + 1) << action << " " << f;
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << action << " " << f;
            EXPECT_EQ(OpenNone(), Groups(1, 7)) << action << " " << f;
            EXPECT_EQ(Own().NextAction, f == 12 ? back : -1) << action << " " << f;
        }
    }
}

TEST_F(QorMovement, WalksStepTurnRoundWhenPassedAndStopOnRelease) {
    const struct {
        const char* What;
        int32_t Action;
        int32_t Frame;
        bool Held;
        bool Behind;
        int32_t Cell;
        int32_t StepX;
        int32_t After;
    } cases[] = {
        {"forward", actWalkForward, 0, true, false, 8, 190, actWalkForward},
        {"forward, last cell", actWalkForward, 35, true, false, 19, 190, actWalkForward},
        {"forward loops", actWalkForward, 36, true, false, 8, 190, actWalkForward},
        {"forward released", actWalkForward, 3, false, false, 9, 190, actStand},
        {"forward facing away", actWalkForward, 3, true, true, 9, -190, actWalkBack},
        {"back", actWalkBack, 0, true, false, 19, -156, actWalkBack},
        {"back, last cell", actWalkBack, 47, true, false, 8, -156, actWalkBack},
        {"back released", actWalkBack, 4, false, false, 18, -156, actStand},
        {"back facing away", actWalkBack, 0, true, true, 19, 156, actWalkForward},
    };
    for (const auto& c : cases) {
        Clean();
        if (c.Behind) OpponentBehind();
        Enter(0, c.Action, c.Frame);
        (c.Action == actWalkForward ? Own().HoldForward : Own().HoldBack) = c.Held ? 1 : 0;
        Frame();
        EXPECT_EQ(Own().Cell, c.Cell) << c.What;
        EXPECT_EQ(Own().StepX, c.StepX) << c.What;
        EXPECT_EQ(Own().Action, c.After) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1) << c.What;
        EXPECT_EQ(Own().TurnRequest, 1) << c.What;
    }
}

// Held directions through the four take-off frames, the entry speed, the high-jump history: what leaves
// the ground. The high factors are taken in extended precision (a double 1.4 would give 1147).
TEST_F(QorMovement, TakeOffsLaunchAtTheirSpeedsLessAQuarterOfTheKeptGroundSpeed) {
    const struct {
        const char* What;
        int32_t Action;
        bool Forward, Back, High;
        int32_t VelocityX;
        int32_t Airborne, VelocityY, KeptX, ImpulseX, JumpKind;
    } cases[] = {
        {"neutral", actJumpUp, false, false, false, 0, actAirNeutral, 820, 0, 0, 0},
        {"neutral high", actJumpUp, false, false, true, 0, actAirNeutral, 1148, 0, 0, 2},
        {"neutral high moving", actJumpUp, false, false, true, 800, actAirNeutral, 1148 - 120, 480, 0, 2},
        {"forward", actJumpForward, true, false, false, 0, actAirForward, 780, 0, 320, 0},
        {"forward high", actJumpForward, true, false, true, 0, actAirForward, 858, 0, 640, 2},
        {"forward moving", actJumpForward, true, false, false, 400, actAirForward, 780 - 60, 240, 320, 0},
        {"back", actJumpBack, false, true, false, 0, actAirBack, 800, 0, -320, 0},
        {"back high moving back", actJumpBack, false, true, true, -400, actAirBack, 880 - 60, -240, -640, 2},
    };
    for (const auto& c : cases) {
        Clean();
        Own().ImpulseX = 0;
        Own().HoldUp = 1;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        if (c.High) History({inpDownPress, inpUp});
        Own().VelocityX = c.VelocityX;
        Enter(0, c.Action, 0);
        Frames(3);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().Cell, 157) << c.What;
        Frame();
        EXPECT_EQ(Own().Action, c.Airborne) << c.What;
        EXPECT_EQ(Own().ActionFrame, 4) << c.What;
        EXPECT_EQ(Own().Cell, 158) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityY) << c.What;
        EXPECT_EQ(Own().VelocityX, c.KeptX) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKind) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
    }
}

TEST_F(QorMovement, ATakeOffIsReAimedOnItsFirstThreeFramesOnly) {
    Own().HoldUp = Own().HoldForward = 1;
    Enter(0, actJumpForward, 0);
    Frame();
    EXPECT_EQ(Own().Action, actJumpForward);
    Own().HoldForward = 0;
    Own().HoldBack = 1;
    Frame();
    EXPECT_EQ(Own().Action, actJumpBack);
    Own().HoldUp = Own().HoldBack = 0;
    Frame();
    EXPECT_EQ(Own().Action, actJumpUp);
    EXPECT_EQ(Own().ActionFrame, 3);
    Own().HoldForward = 1;  // too late: the neutral jump leaves
    Frame();
    EXPECT_EQ(Own().Action, actAirNeutral);
    EXPECT_EQ(Own().VelocityY, 820);
}

TEST_F(QorMovement, AirborneCancelsAndSteeringWhileFalling) {
    const struct {
        const char* What;
        int32_t Action, JumpKind, Frame, VelocityY;
        bool Back, Forward;
        uint32_t Open;
        int32_t ImpulseX;
    } cases[] = {
        {"rising", actAirForward, 0, 2, 300, true, false, Groups(1, 7), 77},
        {"falling back", actAirForward, 0, 2, -1, true, false, Groups(1, 7), -10},
        {"falling both: forward wins", actAirNeutral, 0, 2, -1, true, true, Groups(1, 7), 10},
        {"a special hop's first frames", actAirBack, 1, 7, 300, false, false, 0, 77},
        {"a special hop from frame 8", actAirBack, 1, 8, 300, false, false, Groups(1, 7), 77},
        {"after an attack", actAirAfterAttack, 0, 2, 300, false, false, Groups(5, 7), 77},
    };
    for (const auto& c : cases) {
        Clean();
        Enter(0, c.Action, c.Frame);
        Own().JumpKind = c.JumpKind;
        Own().VelocityY = c.VelocityY;
        Own().ImpulseX = 77;
        Own().HoldBack = c.Back ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().Cell = 158;
        Frame();
        EXPECT_EQ(OpenNone(), c.Open) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX) << c.What;
        EXPECT_EQ(Own().LandingAction, actLand) << c.What;
        EXPECT_EQ(Own().Posture, psAir) << c.What;
        EXPECT_EQ(Own().Cell, 158) << c.What;
    }
}

// Each landing's length, its last cell, its cancels at the end and where it goes.
TEST_F(QorMovement, LandingsAndTheWakeUpLastTheirFramesAndOpenTheirGroups) {
    const struct {
        int32_t Action, Frames, LastCell;
        uint32_t LastOpen;
        int32_t After;
        bool Next;
    } cases[] = {
        {actLand, 3, 157, Groups(1, 7), actStand, false},
        {actLandLong, 18, 157, Groups(3, 7), actStand, false},
        {qrLongLanding, 18, 157, Groups(3, 7), actStand, false},
        {qrAirSpecialLanding, 18, 312, Groups(3, 7), actStand, false},
        {actWakeUp, 20, 319, Groups(3, 7), actStandUp, true},
    };
    for (const auto& c : cases) {
        Clean();
        Enter(0, c.Action, 0);
        Frames(c.Frames - 1);
        EXPECT_EQ(Own().Action, c.Action) << c.Action;
        EXPECT_EQ(Own().NextAction, -1) << c.Action;
        Frame();
        EXPECT_EQ(Own().Cell, c.LastCell) << c.Action;
        EXPECT_EQ(OpenNone(), c.LastOpen) << c.Action;
        EXPECT_EQ(Own().AttackOff, 1) << c.Action;
        if (c.Next) {
            EXPECT_EQ(Own().NextAction, c.After) << c.Action;
        } else {
            EXPECT_EQ(Own().Action, c.After) << c.Action;
            EXPECT_EQ(Own().ActionFrame, c.Frames) << c.Action;
        }
    }
    Enter(0, actLandLong, 0);
    Frame();
    EXPECT_EQ(Own().ThrowProtection, 2);
    EXPECT_EQ(OpenNone(), Groups(7, 7));
    Enter(0, actWakeUp, 0);
    Frame();
    EXPECT_EQ(Own().HurtOff, 1);
    EXPECT_EQ(Own().InvulnerableTime, 1);
    EXPECT_EQ(OpenNone(), 0u);
}

TEST_F(QorMovement, TheRollHopsBackAndStillAirborneAtTwelveFallsAsABackwardJump) {
    for (const int32_t action : {actLandRecover, actKnockdownRecover}) {
        Clean();
        Own().ComboScaling = 10;
        Own().InputHistory[4] = inpHK;
        Enter(0, action, 0);
        Frame();
        EXPECT_EQ(Own().Cell, 200);
        EXPECT_EQ(Own().ComboScaling, 19);
        EXPECT_EQ(Own().InputHistory[4], 0);
        EXPECT_EQ(Own().PaletteFlashFrames, 12);
        Frame();
        EXPECT_EQ(Own().Cell, 306);
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().VelocityY, 320);
        EXPECT_EQ(Own().ImpulseX, -180);
        Frames(9);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().LandingAction, actLand);
        Frame();
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
    }
}

TEST_F(QorMovement, TheBackDashIsOutOfReachToFrameTwentyAirborneFromThreeAndFallsAtSixty) {
    for (const int32_t action : {actBackStep, qrBackDash}) {
        Clean();
        Own().VelocityX = 500;
        Enter(0, action, 0);
        for (int32_t f = 0; f < 60; ++f) {
            Own().HurtOff = 0;
            Frame();
            EXPECT_EQ(Own().HurtOff, f <= 20 ? 1 : 0) << f;
            if (f == 0) {
                EXPECT_EQ(Own().VelocityX, 0);
            }
            if (f == 3) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 300);
                EXPECT_EQ(Own().ImpulseX, -620);
            }
            EXPECT_EQ(Own().Cell, f <= 2 ? 210 : (f == 3 ? 224 : 223 + (f / 3) % 2)) << f;
            EXPECT_EQ(OpenNone(), f <= 3 ? Groups(5, 7) : Groups(4, 7)) << f;
        }
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
    }
}

TEST_F(QorMovement, TheRunAcceleratesWithoutACapAndHitsFromItsFortiethFrame) {
    Own().HoldForward = 1;
    Enter(0, qrRun, 0);
    for (int32_t f = 0; f < 45; ++f) {
        Frame();
        EXPECT_EQ(Own().VelocityX, 400 + 8 * f) << f;
        EXPECT_EQ(Own().NextAction, -1) << f;
        EXPECT_EQ(Own().AttackOff, f < 39 ? 1 : 0) << f;
        EXPECT_EQ(Own().ComboCost, -25) << f;
        EXPECT_EQ(Own().Damage, 10000) << f;
        EXPECT_EQ(Own().PushOff, f < 12 ? 1 : 0) << f;
        Own().PushOff = 0;
    }
    EXPECT_EQ(Own().Attack.AttackClass, acAir);
    EXPECT_EQ(Own().HitStrength, 70);
    // Facing left it runs left.
    Clean();
    Own().FacingRight = 0;
    Own().HoldForward = 1;
    Enter(0, qrRun, 100);
    Frame();
    EXPECT_EQ(Own().VelocityX, -1200);
}

TEST_F(QorMovement, LettingGoStopsTheRunOverAnyChainHoldingDownKeepsIt) {
    const struct {
        const char* What;
        bool Forward, Down;
        int32_t Button;
        int32_t Next;
    } cases[] = {
        {"forward and HP", true, false, inpHP, qrDashHP},
        {"forward and HK", true, false, inpHK, qrDashHK},
        {"forward, LP and LK", true, false, inpLP | inpLK, qrThrow},
        {"released with HP", false, false, inpHP, qrRunStop},
        {"down alone keeps running", false, true, 0, -1},
        {"down with HK", false, true, inpHK, qrDashHK},
    };
    for (const auto& c : cases) {
        Clean();
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldDown = c.Down ? 1 : 0;
        if (c.Button != 0) History({c.Button});
        Enter(0, qrRun, 5);
        Frame();
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
        EXPECT_EQ(Own().Action, qrRun) << c.What;
    }
}

TEST_F(QorMovement, UpWhileRunningTakesOffAtTheTakeOffsSecondFrameOrThroughTheStop) {
    // Up and forward: the forward jump at its frame 1, nothing asked next.
    Own().HoldUp = Own().HoldForward = 1;
    Enter(0, qrRun, 10);
    Frame();
    EXPECT_EQ(Own().Action, actJumpForward);
    EXPECT_EQ(Own().ActionFrame, 1);
    EXPECT_EQ(Own().NextAction, -1);
    EXPECT_EQ(Own().VelocityX, (400 + 80) / 2);
    // Up alone: the stop is asked for, and the stop's first frame takes off at the take-off's frame 0.
    Clean();
    Own().HoldUp = 1;
    Enter(0, qrRun, 10);
    Frame();
    EXPECT_EQ(Own().Action, actJumpUp);
    EXPECT_EQ(Own().NextAction, qrRunStop);
    Own().VelocityX = 300;
    Enter(0, qrRunStop, 0);
    Frame();
    EXPECT_EQ(Own().Action, actJumpUp);
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Own().VelocityX, 150);
}

TEST_F(QorMovement, ForwardWithinTheStopsFirstFiveFramesRestartsTheRunFromStandstill) {
    for (const auto& [frame, restarts] : {std::pair{0, true}, std::pair{4, true}, std::pair{5, false}}) {
        Clean();
        Own().VelocityX = 900;
        Own().ImpulseX = 30;
        Enter(0, qrRunStop, frame);
        Own().HoldForward = 1;
        Frame();
        EXPECT_EQ(Own().Action, restarts ? qrRun : qrRunStop) << frame;
        EXPECT_EQ(Own().ActionFrame, restarts ? 0 : frame + 1) << frame;
        if (restarts) {
            EXPECT_EQ(Own().VelocityX, 0) << frame;
            Frame();
            EXPECT_EQ(Own().VelocityX, 400) << frame;
        }
    }
    // Left alone the stop lasts 18 frames.
    Clean();
    Enter(0, qrRunStop, 0);
    Frame();
    EXPECT_EQ(Own().ThrowProtection, 4);
    Frames(16);
    EXPECT_EQ(Own().Action, qrRunStop);
    EXPECT_EQ(Own().Cell, 158);
    Frame();
    EXPECT_EQ(Own().Action, actStand);
}

TEST_F(QorMovement, TheSecondStrikesOfAGuardedCommandNormal) {
    // The light one: its own blow from frame 0, off at 6; its follow-ups open once it connected.
    Enter(0, qrSecondStrike, 0);
    Frame();
    EXPECT_EQ(Own().AttackOff, 0);
    EXPECT_EQ(Own().Damage, 3000);
    EXPECT_EQ(Own().HitStrength, 50);
    EXPECT_EQ(Own().Attack.AttackClass, acMid);
    EXPECT_EQ(OpenNone(), 0u);
    EXPECT_EQ(Mask(Own().CancelOnGuard), Groups(4, 7));
    Frame();
    EXPECT_EQ(Mask(Own().CancelOnGuard), 0u);
    Own().AttackOff = 1;  // it connected
    Frame();
    EXPECT_EQ(OpenNone(), Groups(4, 7));
    Own().AttackOff = 0;
    Frames(4);
    EXPECT_EQ(Own().AttackOff, 1);
    Frames(16);
    EXPECT_EQ(Own().Action, qrSecondStrike);
    EXPECT_EQ(OpenNone(), Groups(5, 7));
    Frame();
    EXPECT_EQ(Own().Action, actStand);

    // The heavy one keeps the blow it found and re-arms it on its first seven frames.
    Clean();
    Own().Damage = 4321;
    Own().HitStrength = 33;
    Enter(0, qrSecondStrikeHeavy, 0);
    for (int32_t f = 0; f < 28; ++f) {
        Own().AttackOff = 1;
        Frame();
        EXPECT_EQ(Own().AttackOff, f <= 6 ? 0 : 1) << f;
        EXPECT_EQ(Own().Damage, 4321) << f;
    }
    EXPECT_EQ(OpenNone(), Groups(6, 7));
    EXPECT_EQ(Own().Action, actCrouch);
}

// The way a player does it: a right double tap on the pad runs, letting go stops through the stop.
TEST_F(QorMovement, ARunPlayedByPadStopsWhenLetGo) {
    StandStill(0);
    StepSandboxFrame();
    for (const uint32_t pad : {padkRight, 0u, padkRight}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    EXPECT_EQ(Own().Action, qrRun);
    StepSandboxFrames(10);
    EXPECT_EQ(Own().Action, qrRun);
    EXPECT_GT(Own().VelocityX, 400);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, qrRunStop);
    StepSandboxFrames(20);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace qor_movement_test
