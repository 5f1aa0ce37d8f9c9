// Caldre's movement called a frame at a time: idle loops and hand-overs, turns, walks turning round, the
// take-offs' speeds, re-aiming and kept ground speed, the airborne hop, steering and glide, the roll, the
// back dash, the dashes' chains and jump cancel, the landings; the counter dash struck through the round
// loop's own hit resolution; and a jump played by pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"

namespace caldre_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// The handler of whatever action she is in, once.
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
// The guard and hit rows set to a mark, so a test sees whether a handler wrote them.
void MarkContactRows() {
    for (int32_t g = 0; g < cgCount; ++g) Own().CancelOnGuard[g] = Own().CancelOnHit[g] = 1;
}
bool ContactRowsKept() { return Mask(Own().CancelOnGuard) == 0xFF && Mask(Own().CancelOnHit) == 0xFF; }
bool ContactRowsClosed() { return Mask(Own().CancelOnGuard) == 0 && Mask(Own().CancelOnHit) == 0; }

class CaldreMovement : public CaldreSandbox {
protected:
    void SetUp() override {
        CaldreSandbox::SetUp();
        Clean();
    }
    // A fresh pair, her pad and histories empty, at rest, facing the opponent 200 pixels to her right.
    static void Clean() {
        Fresh();
        for (int32_t& e : Own().InputHistory) e = 0;
        Own().HoldUp = Own().HoldDown = Own().HoldBack = Own().HoldForward = 0;
        Own().HoldLP = Own().HoldLK = Own().HoldHP = Own().HoldHK = 0;
        Own().VelocityX = Own().VelocityY = 0;
        Own().JumpKind = 0;
        Own().FacingRight = 1;
    }
    static void OpponentBehind() { Opp().X = Own().X - 5000; }
};

TEST_F(CaldreMovement, TheStandLoopsEightCellsOpensEveryGroupAndTurnsWhenPassed) {
    for (const auto& [frame, cell] : {std::pair{0, 0}, std::pair{11, 0}, std::pair{12, 1}, std::pair{95, 7},
                                      std::pair{96, 0}, std::pair{-1, 0}}) {
        Enter(0, actStand, frame);
        MarkContactRows();
        for (uint8_t& g : Own().CancelOnNone) g = 0;
        Frame();
        EXPECT_EQ(Own().Cell, cell) << frame;
        EXPECT_EQ(OpenNone(), 0xFFu) << frame;
        EXPECT_TRUE(ContactRowsKept()) << frame;
        EXPECT_EQ(Own().NextAction, -1) << frame;
        EXPECT_EQ(Own().AttackOff, 1) << frame;
    }
    OpponentBehind();
    Enter(0, actStand, 5);
    Frame();
    EXPECT_EQ(Own().NextAction, actTurnStand);
}

TEST_F(CaldreMovement, TurnsLastThirteenFramesFlipOnFrameSixAndKeepTheMoveGroupClosed) {
    for (const auto& [action, cell, back] :
         {std::tuple{actTurnStand, 287, actStand}, std::tuple{actTurnCrouch, 291, actCrouch}}) {
        Enter(0, action, 0);
        for (int32_t f = 0; f <= 12; ++f) {
            Frame();
            EXPECT_EQ(Own().Cell, f <= 5 ? cell : cell + 1) << action << " " << f;
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << action << " " << f;
            EXPECT_EQ(OpenNone(), Groups(1, 7)) << action << " " << f;
            EXPECT_EQ(Own().NextAction, f == 12 ? back : -1) << action << " " << f;
        }
        EXPECT_EQ(Own().Posture, action == actTurnStand ? psStand : psCrouch);
    }
}

// Through the round loop: the opponent crossing behind her starts the turn, which flips her at frame 6.
TEST_F(CaldreMovement, AnOpponentCrossingBehindTurnsHerInThirteenFrames) {
    StandStill(0);
    Opp().X = Own().X - 8000;
    StepSandboxFrame();
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actTurnStand);
    EXPECT_EQ(Own().FacingRight, 1);
    int32_t frames = 1;
    while (Own().Action == actTurnStand && frames < 30) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(Own().FacingRight, 0);
    EXPECT_EQ(Own().Action, actStand);
}

TEST_F(CaldreMovement, CrouchingDownCrouchingAndStandingUpHandOver) {
    // Going down: four cells of four frames; down released stands her up; the crouch wins on frame 15.
    Own().HoldDown = 1;
    for (const auto& [frame, cell] : {std::pair{0, 100}, std::pair{7, 101}, std::pair{12, 103}}) {
        Enter(0, actCrouchDown, frame);
        Frame();
        EXPECT_EQ(Own().Cell, cell) << frame;
        EXPECT_EQ(Own().NextAction, -1) << frame;
        EXPECT_EQ(Own().Posture, psCrouch) << frame;
    }
    Own().HoldDown = 0;
    Enter(0, actCrouchDown, 5);
    Frame();
    EXPECT_EQ(Own().NextAction, actStand);
    Enter(0, actCrouchDown, 15);
    Frame();
    EXPECT_EQ(Own().NextAction, actCrouch);
    // The crouch never advances; releasing down stands up even when a turn is due.
    Own().HoldDown = 1;
    OpponentBehind();
    Enter(0, actCrouch, 3);
    Frame();
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    EXPECT_EQ(Own().Cell, 104);
    EXPECT_EQ(Own().ActionFrame, 3);
    Own().HoldDown = 0;
    Frame();
    EXPECT_EQ(Own().NextAction, actStandUp);
    // Standing up: a turn on frame 0, two cells, the stand directly after frame 5.
    Clean();
    Enter(0, actStandUp, 0);
    Frame();
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 105);
    Frames(3);
    EXPECT_EQ(Own().Cell, 106);
    EXPECT_EQ(Own().Action, actStandUp);
    Frames(2);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 6);
}

TEST_F(CaldreMovement, WalksStepTurnRoundWhenPassedAndStopOnRelease) {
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
        {"forward", actWalkForward, 0, true, false, 52, 190, actWalkForward},
        {"forward, last cell", actWalkForward, 79, true, false, 61, 190, actWalkForward},
        {"forward loops", actWalkForward, 80, true, false, 52, 190, actWalkForward},
        {"forward released: still the full step", actWalkForward, 8, false, false, 53, 190, actStand},
        {"forward facing away", actWalkForward, 8, true, true, 53, -190, actWalkBack},
        {"back", actWalkBack, 0, true, false, 62, -156, actWalkBack},
        {"back, last cell", actWalkBack, 71, true, false, 70, -156, actWalkBack},
        {"back released", actWalkBack, 0, false, false, 62, -156, actStand},
        {"back facing away", actWalkBack, 0, true, true, 62, 156, actWalkForward},
    };
    for (const auto& c : cases) {
        Clean();
        if (c.Behind) OpponentBehind();
        Enter(0, c.Action, c.Frame);
        MarkContactRows();
        (c.Action == actWalkForward ? Own().HoldForward : Own().HoldBack) = c.Held ? 1 : 0;
        Frame();
        EXPECT_EQ(Own().Cell, c.Cell) << c.What;
        EXPECT_EQ(Own().StepX, c.StepX) << c.What;
        EXPECT_EQ(Own().Action, c.After) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1) << c.What;
        EXPECT_EQ(Own().TurnRequest, 1) << c.What;
        EXPECT_EQ(OpenNone(), 0xFFu) << c.What;
        EXPECT_TRUE(ContactRowsClosed()) << c.What;
    }
}

TEST_F(CaldreMovement, TakeOffsLaunchOnFrameFourAtTheirSpeeds) {
    const struct {
        const char* What;
        bool Up, Forward, Back, SuperJump;
        int32_t VelocityX;
        int32_t Airborne;
        int32_t VelocityY;
        int32_t KeptX;
        int32_t Impulse;
        int32_t Protection;
        int32_t Cell;
    } cases[] = {
        {"neutral", true, false, false, false, 0, actAirNeutral, 870, 0, 0, 2, 201},
        {"neutral super jump", true, false, false, true, 0, actAirNeutral, 1044, 0, 0, 2, 201},
        {"forward", true, true, false, false, 0, actAirForward, 880, 0, 288, 2, 206},
        {"forward super jump", true, true, false, true, 0, actAirForward, 1056, 0, 288, 2, 206},
        {"back: no throw protection", true, false, true, false, 0, actAirBack, 880, 0, -256, 0, 206},
        {"back and forward together: back", true, true, true, false, 0, actAirBack, 880, 0, -256, 0, 206},
        {"moving right keeps 80 %", true, false, false, false, 1001, actAirNeutral, 870, 800, 0, 2, 201},
        {"moving left keeps 80 %", true, false, false, false, -1001, actAirNeutral, 870, -800, 0, 2, 201},
    };
    for (const auto& c : cases) {
        Clean();
        Enter(0, actJumpUp, 0);
        Own().HoldUp = c.Up;
        Own().HoldForward = c.Forward;
        Own().HoldBack = c.Back;
        Own().ThrowProtection = 0;
        if (c.SuperJump) {
            Own().InputHistory[10] = inpDownPress;
            Own().InputHistory[0] = inpUp;
        }
        for (int32_t f = 0; f < 4; ++f) {
            Frame();
            EXPECT_EQ(Own().Posture, psStand) << c.What << " " << f;
            EXPECT_EQ(Own().TurnRequest, f == 0 ? 1 : 0) << c.What << " " << f;
            EXPECT_EQ(Own().NextAction, -1) << c.What << " " << f;
        }
        Own().VelocityX = c.VelocityX;
        Frame();
        EXPECT_EQ(Own().NextAction, c.Airborne) << c.What;
        EXPECT_EQ(Own().Cell, c.Cell) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityY) << c.What;
        EXPECT_EQ(Own().VelocityX, c.KeptX) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().ThrowProtection, c.Protection) << c.What;
        EXPECT_EQ(Own().JumpKind, c.SuperJump ? 2 : 0) << c.What;
        EXPECT_EQ(OpenNone(), Groups(4, 7)) << c.What;
    }
    // A down tap 17 entries back is too old for the super jump.
    Clean();
    Own().HoldUp = 1;
    Own().InputHistory[17] = inpDownPress;
    Own().InputHistory[0] = inpUp;
    Enter(0, actJumpUp, 4);
    Frame();
    EXPECT_EQ(Own().VelocityY, 870);
    // Up alone, then forward on frame 3 re-aims; on frame 4 it is too late.
    Clean();
    Own().HoldUp = 1;
    Enter(0, actJumpUp, 3);
    Own().HoldForward = 1;
    Frame();
    EXPECT_EQ(Own().Action, actJumpForward);
    Frame();
    EXPECT_EQ(Own().NextAction, actAirForward);
    Clean();
    Enter(0, actJumpForward, 4);
    Own().HoldBack = 1;
    Frame();
    EXPECT_EQ(Own().NextAction, actAirForward);
    // Nothing held before launch: the neutral jump.
    Clean();
    Enter(0, actJumpBack, 1);
    Frame();
    EXPECT_EQ(Own().Action, actJumpUp);
}

TEST_F(CaldreMovement, AirborneHopSteeringAndGlide) {
    // Up released on airborne frame 4: half the rise toward zero, a hop whose first eight frames keep the
    // normals closed; frame 4 itself still opens 1-7.
    Enter(0, actAirNeutral, 4);
    Own().VelocityY = 871;
    Frame();
    EXPECT_EQ(Own().VelocityY, 435);
    EXPECT_EQ(Own().JumpKind, 1);
    EXPECT_EQ(OpenNone(), Groups(1, 7));
    for (int32_t f = 5; f <= 8; ++f) {
        Frame();
        EXPECT_EQ(OpenNone(), f <= 7 ? Groups(4, 7) : Groups(1, 7)) << f;
    }
    // Up held on frame 4: no hop.
    Clean();
    Enter(0, actAirForward, 4);
    Own().HoldUp = 1;
    Own().VelocityY = 871;
    Frame();
    EXPECT_EQ(Own().VelocityY, 871);
    EXPECT_EQ(Own().JumpKind, 0);
    // Up held while falling: 40 % of the fall every frame, toward zero; rising or at 0, nothing.
    for (const auto& [before, after] :
         {std::pair{-101, -40}, std::pair{-41, -16}, std::pair{-2, 0}, std::pair{0, 0}, std::pair{50, 50}}) {
        Enter(0, actAirNeutral, 9);
        Own().HoldUp = 1;
        Own().VelocityY = before;
        Frame();
        EXPECT_EQ(Own().VelocityY, after) << before;
    }
    // Steering: forward wins over back; no cell is written; the landing is the short one.
    const struct {
        bool Back, Forward;
        int32_t Impulse;
    } steer[] = {{true, false, -18}, {false, true, 18}, {true, true, 18}, {false, false, 0}};
    for (const auto& s : steer) {
        Clean();
        Enter(0, actAirBack, 12);
        Own().HoldBack = s.Back;
        Own().HoldForward = s.Forward;
        Own().Cell = 555;
        Frame();
        EXPECT_EQ(Own().ImpulseX, s.Impulse);
        EXPECT_EQ(Own().Cell, 555);
        EXPECT_EQ(Own().LandingAction, actLand);
        EXPECT_EQ(Own().Posture, psAir);
    }
    // After an air attack: normals and the jump group closed.
    Enter(0, actAirAfterAttack, 12);
    Frame();
    EXPECT_EQ(OpenNone(), Groups(2, 2) | Groups(4, 7));
}

TEST_F(CaldreMovement, TheRollHopsBackAddsEightToTheComboScalingAndFallsOn) {
    for (int32_t action : {actLandRecover, actKnockdownRecover}) {
        Clean();
        Own().ComboScaling = 20;
        Own().InputHistory[3] = inpHP;
        Own().PaletteFlashFrames = 0;
        Enter(0, action, 0);
        Frame();
        EXPECT_EQ(Own().ComboScaling, 28) << action;
        EXPECT_EQ(Own().InputHistory[3], 0) << action;
        EXPECT_EQ(Own().Cell, 74) << action;
        EXPECT_EQ(Own().PaletteFlashFrames, 12) << action;
        EXPECT_EQ(Own().PaletteFlashRed, 1024) << action;
        EXPECT_EQ(Own().HurtOff, 1) << action;
        EXPECT_EQ(OpenNone(), 0u) << action;
        Frame();
        EXPECT_EQ(Own().Cell, 69) << action;
        EXPECT_EQ(Own().Posture, psAirLocked) << action;
        EXPECT_EQ(Own().VelocityY, 320) << action;
        EXPECT_EQ(Own().ImpulseX, -180) << action;
        Frames(9);
        EXPECT_EQ(Own().Action, action) << action;
        Frame();
        EXPECT_EQ(Own().Action, actAirBack) << action;
        EXPECT_EQ(Own().ActionFrame, 0) << action;
        EXPECT_EQ(Own().LandingAction, actLand) << action;
    }
    // A second roll adds 8 again.
    Enter(0, actLandRecover, 0);
    Frame();
    EXPECT_EQ(Own().ComboScaling, 36);
}

TEST_F(CaldreMovement, TheBackDashLastsNineFramesOutOfReachFromFrameTwo) {
    for (int32_t action : {actBackStep, cldBackDash}) {
        Clean();
        Own().InputHistory[2] = inpLK;
        Enter(0, action, 0);
        Frame();
        EXPECT_EQ(Own().StepX, -600) << action;
        EXPECT_EQ(Own().ImpulseX, -520) << action;
        EXPECT_EQ(Own().TurnRequest, 1) << action;
        EXPECT_EQ(Own().InputHistory[2], 0) << action;
        EXPECT_EQ(Own().AttackLevel, 1) << action;
        const int32_t cells[] = {20, 20, 20, 21, 21, 21, 22, 22, 22};
        for (int32_t f = 1; f <= 8; ++f) {
            Frame();
            EXPECT_EQ(Own().Cell, cells[f]) << action << " " << f;
            EXPECT_EQ(Own().HurtOff, f >= 2 ? 1 : 0) << action << " " << f;
            EXPECT_EQ(OpenNone(), Groups(4, 7)) << action << " " << f;
        }
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 0) << action;
        EXPECT_EQ(Own().TurnRequest, 1) << action;
    }
}

TEST_F(CaldreMovement, TheDashChainsFromFrameThreeAndEndsAfterFifteen) {
    const struct {
        const char* What;
        int32_t Frame;
        int32_t Code;
        bool HoldBoth;
        int32_t Next;
    } cases[] = {
        {"LP on frame 2: too early", 2, inpLP, false, -1},
        {"LP on frame 3", 3, inpLP, false, cldDashLP},
        {"LK", 9, inpLK, false, cldDashLK},
        {"HP", 9, inpHP, false, cldDashHP},
        {"HK", 9, inpHK, false, cldDashHK},
        {"HP and HK: the later", 9, inpHP | inpHK, false, cldDashHK},
        {"LP and LK: the throw", 9, inpLP | inpLK, false, cldThrow},
        {"LP and LK held: the throw", 9, 0, true, cldThrow},
        {"nothing on frame 14: the stand", 14, 0, false, actStand},
    };
    for (const auto& c : cases) {
        Clean();
        Enter(0, cldDash, c.Frame);
        Own().InputHistory[1] = c.Code;
        if (c.HoldBoth) Own().HoldLP = Own().HoldLK = 1;
        Frame();
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
    }
    // Cells of three frames, the step and the push, out of reach on 5-11.
    Clean();
    Enter(0, cldDash, 0);
    for (int32_t f = 0; f <= 14; ++f) {
        Own().StepX = Own().ImpulseX = 0;  // the round loop uses them up after each call
        Frame();
        EXPECT_EQ(Own().Cell, 95 + (f / 3) % 5) << f;
        EXPECT_EQ(Own().StepX, f == 2 ? 1200 : 0) << f;
        EXPECT_EQ(Own().ImpulseX, f == 3 ? 500 : 0) << f;
        EXPECT_EQ(Own().HurtOff, f >= 5 && f <= 11 ? 1 : 0) << f;
        EXPECT_EQ(OpenNone(), Groups(5, 7)) << f;
    }
}

// Up cuts the dash into the jump at frame 0 and the dash's advance follows: the take-off runs from its
// frame 1, so its frame-0 turn is skipped, and it launches four frames later.
TEST_F(CaldreMovement, ADashCutIntoAJumpSkipsTheTakeOffsTurn) {
    for (const auto& [forward, back, jump] :
         {std::tuple{false, false, actJumpUp}, std::tuple{true, false, actJumpForward},
          std::tuple{false, true, actJumpBack}}) {
        Clean();
        Enter(0, cldDash, 7);
        Own().HoldUp = 1;
        Own().HoldForward = forward;
        Own().HoldBack = back;
        Frame();
        EXPECT_EQ(Own().Action, jump);
        EXPECT_EQ(Own().ActionFrame, 1);
        int32_t turns = 0;
        int32_t calls = 0;
        while (Own().NextAction < 0 && calls < 10) {
            Frame();
            turns += Own().TurnRequest;
            ++calls;
        }
        EXPECT_EQ(calls, 4) << jump;
        EXPECT_EQ(turns, 0) << jump;
        EXPECT_EQ(Own().Posture, psAirLocked) << jump;
    }
}

TEST_F(CaldreMovement, TheDarkAndCounterDashesTintRushAndEndInTime) {
    Clean();
    Enter(0, cldDarkDash, 0);
    Frame();
    EXPECT_EQ(Own().ImpulseX, 1440);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().PaletteFlashRed, -512);
    EXPECT_EQ(Own().PaletteFlashBlue, -512);
    EXPECT_EQ(Own().PaletteFlashFrames, 20);
    for (int32_t f = 1; f <= 19; ++f) {
        Frame();
        EXPECT_EQ(Own().PushOff, 1) << f;
        EXPECT_EQ(Own().HurtOff, f >= 5 && f <= 13 ? 1 : 0) << f;
        EXPECT_EQ(Own().Cell, 95 + (f / 4) % 5) << f;
        EXPECT_EQ(OpenNone(), Groups(6, 7)) << f;
        EXPECT_EQ(Own().NextAction, f == 19 ? actStand : -1) << f;
        EXPECT_EQ(Own().TurnRequest, f == 19 ? 1 : 0) << f;
    }
    Clean();
    Enter(0, cldCounterDash, 0);
    Frame();
    EXPECT_EQ(Own().ImpulseX, 1440);
    EXPECT_EQ(Own().PaletteFlashGreen, -512);
    EXPECT_EQ(Own().PaletteFlashBlue, 512);
    for (int32_t f = 1; f <= 24; ++f) {
        Frame();
        const int32_t counter = f >= 2 && f <= 19 ? cldCounterBurst : 0;
        EXPECT_EQ(Own().CounterOnStrike, counter) << f;
        EXPECT_EQ(Own().CounterOnAir, counter) << f;
        EXPECT_EQ(Own().CounterOnLow, 0) << f;
        EXPECT_EQ(Own().Cell, 95 + (f / 5) % 5) << f;
        EXPECT_EQ(OpenNone(), 0u) << f;
        EXPECT_EQ(Own().NextAction, f == 24 ? actStand : -1) << f;
    }
}

// Side 1's scripted strike: a light hit of the chosen class, live on its first frame, connecting without
// a box test while she can be hit.
uint8_t gStrikeClass = acHigh;
void Strike(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const uint8_t bytes[kAttackValueCount] = {hrLight, hrLight, hrLight,     hrLight,
                                              hrLight, hrLight, gStrikeClass};
    SetAttackBytes(slot, bytes);
    r.Damage = 1000;
    r.HitStrength = 50;
    r.AutoHit = 1;
    if (r.ActionFrame == 0) r.AttackOff = 0;
    r.ActionFrame = r.ActionFrame + 1;
}
constexpr int32_t kStrikeAction = 2000;

class CaldreCounter : public CaldreMovement {
protected:
    // She in the counter dash at the frame, the opponent's strike of the class starting in the same
    // round-loop frame.
    static void StrikeAt(int32_t dashFrame, uint8_t strikeClass) {
        Clean();
        gStrikeClass = strikeClass;
        Opp().ActionHandlers[kStrikeAction] = Strike;
        Opp().X = Own().X + 6000;
        Enter(0, cldCounterDash, dashFrame);
        Enter(1, kStrikeAction, 0);
        StepSandboxFrame();
    }
};

TEST_F(CaldreCounter, AStrikeOnFramesTwoToNineteenStartsTheBurstALowStrikeDoesNot) {
    const struct {
        int32_t Frame;
        uint8_t Class;
        bool Bursts;
    } cases[] = {{2, acHigh, true}, {19, acHigh, true}, {10, acMid, true},  {10, 3, true},
                 {10, acAir, true}, {10, acLow, false}, {1, acHigh, false}, {20, acHigh, false}};
    for (const auto& c : cases) {
        StrikeAt(c.Frame, c.Class);
        if (c.Bursts) {
            EXPECT_EQ(Own().Action, cldCounterBurst) << c.Frame << " " << int{c.Class};
        } else {
            EXPECT_NE(Own().Action, cldCounterBurst) << c.Frame << " " << int{c.Class};
            EXPECT_NE(Own().Action, cldCounterDash) << c.Frame << " " << int{c.Class};
        }
    }
}

// The burst cannot be struck to its frame 19; a strike on its frame 20 lands.
TEST_F(CaldreCounter, TheBurstIsOutOfReachToFrameNineteen) {
    StrikeAt(5, acHigh);
    ASSERT_EQ(Own().Action, cldCounterBurst);
    while (Own().ActionFrame < 19) {
        Enter(1, kStrikeAction, 0);
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, cldCounterBurst) << Own().ActionFrame;
    }
    // The next frame runs burst frame 19; the one after it frame 20.
    Enter(1, kStrikeAction, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, cldCounterBurst);
    Enter(1, kStrikeAction, 0);
    StepSandboxFrame();
    EXPECT_NE(Own().Action, cldCounterBurst);
}

TEST_F(CaldreCounter, TheBurstAsksForItsObjectOnFrameSixteenAndStandsAfterThirtyFive) {
    const std::vector<fighter_test::SpawnCall> spawns = {{16, cdkCounterBurst, 0, 0}};
    EXPECT_EQ(fighter_test::SpawnRequestsOf(CaldreDef(), cldCounterBurst, 40), spawns);
    Clean();
    Enter(0, cldCounterBurst, 0);
    const int32_t cells[] = {42, 42, 42, 42, 43, 43, 43, 43, 44, 44, 44, 44, 45, 45, 45, 45, 46, 46,
                             46, 46, 47, 47, 47, 48, 48, 48, 49, 49, 49, 45, 45, 45, 44, 44, 44};
    for (int32_t f = 0; f <= 34; ++f) {
        Frame();
        EXPECT_EQ(Own().Cell, cells[f]) << f;
        EXPECT_EQ(Own().HurtOff, f <= 19 ? 1 : 0) << f;
        EXPECT_EQ(Own().PaletteFlashFrames, f <= 3 ? 20 : Own().PaletteFlashFrames) << f;
        EXPECT_EQ(OpenNone(), 0u) << f;
        EXPECT_EQ(Own().NextAction, f == 34 ? actStand : -1) << f;
    }
}

TEST_F(CaldreMovement, LandingsAndTheWakeUpRunTheirFrames) {
    // 80: four frames, then the stand with the counter running on.
    Enter(0, actLand, 0);
    const uint32_t land[] = {Groups(5, 7), Groups(4, 7), Groups(2, 2) | Groups(4, 7), Groups(1, 7)};
    for (int32_t f = 0; f <= 3; ++f) {
        Frame();
        EXPECT_EQ(Own().Cell, 106) << f;
        EXPECT_EQ(OpenNone(), land[f]) << f;
        EXPECT_EQ(Own().TurnRequest, f == 0 || f == 3 ? 1 : 0) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 4);
    // 81 and 1306: sixteen frames, throw protection at the start.
    for (int32_t action : {actLandLong, cldLongLanding}) {
        Clean();
        Own().ThrowProtection = 0;
        Enter(0, action, 0);
        for (int32_t f = 0; f <= 15; ++f) {
            Frame();
            EXPECT_EQ(Own().Cell, f <= 8 ? 100 : 106) << action << " " << f;
            const uint32_t open = f == 0    ? Groups(7, 7)
                                  : f <= 4  ? Groups(5, 7)
                                  : f <= 11 ? Groups(4, 7)
                                            : Groups(3, 7);
            EXPECT_EQ(OpenNone(), open) << action << " " << f;
            if (f == 0) {
                EXPECT_EQ(Own().ThrowProtection, 2) << action;
            }
        }
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 16) << action;
    }
    // 450: out of reach throughout, groups 3-7 on its last three frames, the stand asked after 23.
    Clean();
    Enter(0, actWakeUp, 0);
    for (int32_t f = 0; f <= 22; ++f) {
        Frame();
        EXPECT_EQ(Own().Cell, f <= 19 ? 225 + f / 4 : 230) << f;
        EXPECT_EQ(Own().HurtOff, 1) << f;
        EXPECT_EQ(Own().InvulnerableTime, 1) << f;
        EXPECT_EQ(Own().ThrowProtection, 6) << f;
        EXPECT_EQ(OpenNone(), f >= 20 ? Groups(3, 7) : 0u) << f;
        EXPECT_EQ(Own().NextAction, f == 22 ? actStand : -1) << f;
    }
}

// The way a player does it: up held on the pad lifts her off, she rises, falls and lands, then stands.
TEST_F(CaldreMovement, AJumpPlayedByPadLandsAndStands) {
    StandStill(0);
    StepSandboxFrame();  // her stand opens its groups for the next frame's reader
    SetSandboxPad(0, padkUp);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actJumpUp);
    SetSandboxPad(0, 0);
    int32_t frames = 0;
    int32_t highest = Own().Y;
    while (Own().Action != actLand && frames < 200) {
        StepSandboxFrame();
        if (Own().Y < highest) highest = Own().Y;
        ++frames;
    }
    ASSERT_EQ(Own().Action, actLand);
    EXPECT_LT(highest, 20400 - 2000);
    EXPECT_EQ(Own().JumpKind, 0);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace caldre_movement_test
