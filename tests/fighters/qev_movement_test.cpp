// Qev's movement handlers called frame by frame on a prepared side (take-offs, the airborne state, the
// second jump, stances, walks, the dash, the back step, landings, wake-up and the recovery), with the
// round loop's per-frame defaults between calls; and the second jump played through whole frames.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_movement_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using qev_test::CallOnce;

void ReleaseAll() { ClearInputHistories(0); }

// Groups open with no contact, as a bit mask (bit g: group g).
uint32_t OpenOnNone() {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= Own().CancelOnNone[g] != 0 ? 1u << g : 0u;
    return m;
}

class QevMovement : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
        Prepare();
    }
    // Standing at X 26000 facing right, the opponent 120 pixels ahead, nothing held.
    static void Prepare() {
        Own().X = 26000;
        Own().FacingRight = 1;
        Own().Direction = 1;
        Own().VelocityX = 0;
        Own().VelocityY = 0;
        Own().ImpulseX = 0;
        Own().JumpKind = 0;
        Own().WorkVars[0] = 0;
        Opp().X = 38000;
        ReleaseAll();
    }
};

TEST_F(QevMovement, TakeOffsSteerOnTheirFirstThreeFramesAndLaunchOnTheFourth) {
    struct Case {
        const char* What;
        int32_t Start;
        std::function<void(int32_t f)> Holds;  // before the call of frame f
        bool HighJump;
        int32_t Ran;  // the take-off whose frame 3 ran
        int32_t Airborne, SpeedY, Impulse, JumpKind;
    };
    const auto none = [](int32_t) {};
    const auto forward = [](int32_t) { Own().HoldForward = 1; };
    const auto back = [](int32_t) { Own().HoldBack = 1; };
    const std::vector<Case> cases = {
        {"straight up", actJumpUp, none, false, actJumpUp, actAirNeutral, 980, 0, 0},
        {"high straight up", actJumpUp, none, true, actJumpUp, actAirNeutral, 1176, 0, 2},
        {"forward", actJumpForward, forward, false, actJumpForward, actAirForward, 920, 256, 0},
        {"high forward", actJumpForward, forward, true, actJumpForward, actAirForward, 1104, 256, 2},
        {"back", actJumpBack, back, false, actJumpBack, actAirBack, 920, -240, 0},
        {"high back", actJumpBack, back, true, actJumpBack, actAirBack, 1104, -240, 2},
        {"forward taken up on frame 2", actJumpUp, [](int32_t f) { Own().HoldForward = f == 2 ? 1 : 0; },
         false, actJumpForward, actAirForward, 920, 256, 0},
        {"forward only from frame 3 keeps the jump straight", actJumpUp,
         [](int32_t f) { Own().HoldForward = f >= 3 ? 1 : 0; }, false, actJumpUp, actAirNeutral, 980, 0, 0},
        {"back wins over forward", actJumpForward,
         [](int32_t) {
             Own().HoldForward = 1;
             Own().HoldBack = 1;
         },
         false, actJumpBack, actAirBack, 920, -240, 0},
        {"nothing held turns a forward jump straight", actJumpForward, none, false, actJumpUp, actAirNeutral,
         980, 0, 0},
        {"up held keeps a forward jump", actJumpForward, [](int32_t) { Own().HoldUp = 1; }, false,
         actJumpForward, actAirForward, 920, 256, 0},
    };
    for (const Case& c : cases) {
        Prepare();
        Enter(0, c.Start);
        Own().VelocityX = -999;
        if (c.HighJump) {
            // Down pressed, then up, within the 16 newest entries.
            Own().InputHistory[9] = inpDownPress;
            Own().InputHistory[2] = inpUp;
        }
        for (int32_t f = 0; f <= 3; ++f) {
            c.Holds(f);
            EXPECT_EQ(Own().Posture, f == 0 ? Own().Posture : psStand) << c.What;
            CallOnce();
            EXPECT_EQ(Own().Cell, f == 0 ? 112 : 113) << c.What << " f" << f;
            EXPECT_EQ(Own().AttackOff, 1) << c.What;
            if (f < 3) {
                EXPECT_EQ(Own().NextAction, -1) << c.What << " f" << f;
            }
        }
        EXPECT_EQ(Own().Action, c.Ran) << c.What;
        EXPECT_EQ(Own().ActionFrame, 4) << c.What;
        EXPECT_EQ(Own().NextAction, c.Airborne) << c.What;
        EXPECT_EQ(Own().VelocityY, c.SpeedY) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKind) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityX, -799) << c.What;  // x 0.8 toward zero
    }
}

TEST_F(QevMovement, UpReleasedByAirborneFrameFourMakesAShortHop) {
    const struct {
        int32_t SpeedY;
        int32_t HoldUp;
        int32_t After;
        int32_t JumpKind;
    } cases[] = {{301, 0, 150, 1}, {-301, 0, -150, 1}, {301, 2, 301, 0}};
    for (const auto& c : cases) {
        Prepare();
        Enter(0, actAirNeutral, 4);
        Own().Posture = psAir;
        Own().VelocityY = c.SpeedY;
        Own().HoldUp = c.HoldUp;
        CallOnce();
        EXPECT_EQ(Own().VelocityY, c.After) << c.SpeedY << " " << c.HoldUp;
        EXPECT_EQ(Own().JumpKind, c.JumpKind);
        EXPECT_EQ(Own().LandingAction, actLand);
        // Frame 4 itself still opens groups 1-7; the hop closes 1-3 on frames 5-7 only.
        EXPECT_EQ(OpenOnNone(), 0xFEu);
        for (int32_t f = 5; f <= 8; ++f) {
            CallOnce();
            EXPECT_EQ(OpenOnNone(), c.JumpKind == 1 && f < 8 ? 0xF0u : 0xFEu) << "f" << f;
        }
    }
}

TEST_F(QevMovement, AirborneDriftForwardWins) {
    Enter(0, actAirForward, 9);
    Own().Posture = psAir;
    Own().HoldUp = 1;
    Own().HoldBack = 1;
    CallOnce();
    EXPECT_EQ(Own().StepX, -60);
    Own().HoldForward = 1;
    CallOnce();
    EXPECT_EQ(Own().StepX, 60);
}

TEST_F(QevMovement, SecondJumpsSteerThenLaunchAndMarkTheJump) {
    struct Case {
        const char* What;
        int32_t Start;
        std::function<void(int32_t f)> Holds;
        int32_t Ran, Airborne, SpeedY, Impulse;
    };
    const std::vector<Case> cases = {
        {"straight up", qevSecondJumpUp, [](int32_t) {}, qevSecondJumpUp, actAirNeutral, 560, 0},
        {"forward", qevSecondJumpUp, [](int32_t) { Own().HoldForward = 1; }, qevSecondJumpForward,
         actAirForward, 520, 320},
        {"back beats forward", qevSecondJumpUp,
         [](int32_t) {
             Own().HoldForward = 1;
             Own().HoldBack = 1;
         },
         qevSecondJumpBack, actAirBack, 520, -320},
        {"forward with nothing held goes straight", qevSecondJumpForward, [](int32_t) {}, qevSecondJumpUp,
         actAirNeutral, 560, 0},
        {"back turned forward on frame 1", qevSecondJumpBack,
         [](int32_t f) {
             Own().HoldBack = f == 0 ? 1 : 0;
             Own().HoldForward = f >= 1 ? 1 : 0;
         },
         qevSecondJumpForward, actAirForward, 520, 320},
    };
    for (const Case& c : cases) {
        Prepare();
        Enter(0, c.Start);
        Own().Posture = psAir;
        Own().JumpKind = 2;
        Own().VelocityX = 500;
        for (int32_t f = 0; f <= 3; ++f) {
            c.Holds(f);
            CallOnce();
            EXPECT_EQ(Own().WorkVars[0], f == 3 ? 1 : 0) << c.What << " f" << f;
            EXPECT_EQ(Own().JumpKind, 0) << c.What;
        }
        EXPECT_EQ(Own().Action, c.Ran) << c.What;
        EXPECT_EQ(Own().NextAction, c.Airborne) << c.What;
        EXPECT_EQ(Own().VelocityY, c.SpeedY) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().VelocityX, 400) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(OpenOnNone(), 0xF0u) << c.What;
    }
}

TEST_F(QevMovement, StanceCellsTurnsAndReleases) {
    // The idle loops over cells 0..15, six frames each, and turns when the opponent is behind.
    const struct { int32_t Frame, Cell; } idle[] = {{0, 0}, {5, 0}, {6, 1}, {95, 15}, {96, 0}};
    for (const auto& c : idle) {
        Enter(0, actStand, c.Frame);
        CallOnce();
        EXPECT_EQ(Own().Cell, c.Cell) << c.Frame;
        EXPECT_EQ(Own().NextAction, -1) << c.Frame;
    }
    Opp().X = Own().X;
    CallOnce();
    EXPECT_EQ(Own().NextAction, -1);  // equal positions never face the wrong way
    Opp().X = Own().X - 1;
    CallOnce();
    EXPECT_EQ(Own().NextAction, actTurnStand);

    // Crouching down: released early stands, released on the last frame still crouches.
    for (int32_t release : {5, 11}) {
        Prepare();
        Enter(0, actCrouchDown);
        Own().HoldDown = 1;
        for (int32_t f = 0; f <= release; ++f) {
            if (f == release) Own().HoldDown = 0;
            CallOnce();
            EXPECT_EQ(Own().Cell, 77 + f / 4) << f;
        }
        EXPECT_EQ(Own().NextAction, release == 11 ? actCrouch : actStand) << release;
    }

    // Crouching with the opponent behind and down released: standing up wins over turning.
    Prepare();
    Enter(0, actCrouch, 40);
    Opp().X = 20000;
    Own().HoldDown = 1;
    CallOnce();
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    Own().HoldDown = 0;
    CallOnce();
    EXPECT_EQ(Own().NextAction, actStandUp);
    EXPECT_EQ(Own().ActionFrame, 40);

    // Standing up goes to the idle directly on its frame 5, which then starts at frame 6.
    Prepare();
    Enter(0, actStandUp);
    for (int32_t f = 0; f <= 5; ++f) {
        CallOnce();
        EXPECT_EQ(Own().Cell, 81 + f / 2) << f;
        EXPECT_EQ(Own().TurnRequest, f == 0 ? 1 : 0) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 6);

    // Turning: group 0 closed, turned on frame 6, done after frame 12, which writes no cell.
    Prepare();
    Enter(0, actTurnStand);
    for (int32_t f = 0; f <= 12; ++f) {
        CallOnce();
        EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << f;
        EXPECT_EQ(Own().NextAction, f == 12 ? actStand : -1) << f;
    }
    EXPECT_EQ(Own().Cell, 175);
    EXPECT_EQ(OpenOnNone(), 0xFEu);
}

TEST_F(QevMovement, WalksCellsReleaseAndReverse) {
    // Walking back shows eleven cells, never 65.
    Enter(0, actWalkBack);
    Own().HoldBack = 1;
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 66; f += 6) {
        Own().ActionFrame = f;
        CallOnce();
        cells.push_back(Own().Cell);
        EXPECT_EQ(Own().StepX, -204);
    }
    EXPECT_EQ(cells, (std::vector<int32_t>{64, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}));

    // With the opponent behind, the walk back turns into the walk forward in the same frame, moving on.
    Opp().X = 20000;
    CallOnce();
    EXPECT_EQ(Own().Action, actWalkForward);
    EXPECT_EQ(Own().StepX, 204);

    // Forward released: standing, counter kept; the opponent behind wins over the release.
    Prepare();
    Enter(0, actWalkForward, 13);
    CallOnce();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 14);
    EXPECT_EQ(Own().Cell, 55);
    Enter(0, actWalkForward, 13);
    Opp().X = 20000;
    CallOnce();
    EXPECT_EQ(Own().Action, actWalkBack);
    EXPECT_EQ(Own().StepX, -288);
}

TEST_F(QevMovement, DashFollowUpsByFrame) {
    struct Case {
        const char* What;
        int32_t Frame;
        std::function<void()> Input;
        int32_t Action, ActionFrame, Next;
    };
    const auto hk = [] { Own().InputHistory[0] = inpHK; };
    const auto bothHeld = [] {
        Own().HoldLP = 1;
        Own().HoldLK = 1;
    };
    const std::vector<Case> cases = {
        {"HK on frame 1 is too early", 1, hk, qevDash, 2, -1},
        {"HK on frame 2", 2, hk, qevDash, 3, qevDashHK},
        {"HK on frame 8", 8, hk, qevDash, 9, qevDashHK},
        {"HK on frame 9 joins the crouching special at its frame 9", 9, hk, qevCrouchSpecial, 9, -1},
        {"LP and LK held on frame 1", 1, bothHeld, qevDash, 2, -1},
        {"LP and LK held on frame 2 throw", 2, bothHeld, qevDash, 3, qevThrow},
        {"LP in 4 with LK held on frame 12 throws at once", 12,
         [] {
             Own().InputHistory[3] = inpLP;
             Own().HoldLK = 1;
         },
         qevThrow, 0, -1},
        {"up on frame 5 jumps, the take-off at frame 1", 5, [] { Own().HoldUp = 1; }, actJumpUp, 1, -1},
        {"up and LP: the jump and the dash attack after it", 5,
         [] {
             Own().HoldUp = 1;
             Own().HoldForward = 1;
             Own().InputHistory[1] = inpLP;
         },
         actJumpForward, 1, qevDashLP},
        {"the end on frame 22", 22, [] {}, qevDash, 23, actStand},
        {"frame 21 runs on", 21, [] {}, qevDash, 22, -1},
    };
    for (const Case& c : cases) {
        Prepare();
        Enter(0, qevDash, c.Frame);
        Own().InputHistory[7] = inpHP;  // too old for any window
        c.Input();
        CallOnce();
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.ActionFrame) << c.What;
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
        EXPECT_EQ(Own().StepX, 224) << c.What;
    }
    // Frame 0: the burst, the turn and the first walking cell; the throw of frame 12 cleared the pad.
    Prepare();
    Enter(0, qevDash);
    CallOnce();
    EXPECT_EQ(Own().ImpulseX, 680);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 52);
    EXPECT_EQ(OpenOnNone(), 0xE0u);
    Enter(0, qevDash, 12);
    Own().InputHistory[2] = inpLK;
    Own().HoldLP = 1;
    CallOnce();
    EXPECT_EQ(Own().Action, qevThrow);
    EXPECT_EQ(Own().HoldLP, 0);
    EXPECT_EQ(Own().InputHistory[2], 0);
}

TEST_F(QevMovement, BackStepIsInvulnerableOnItsFirstEightFrames) {
    for (int32_t action : {qevBackStep, actBackStep}) {
        Prepare();
        Enter(0, action);
        Own().InputHistory[5] = inpLP;
        const int32_t steps[] = {-1400, -400, -400, -400, -400, -200, -200, -200, -50, -50};
        for (int32_t f = 0; f <= 9; ++f) {
            CallOnce();
            EXPECT_EQ(Own().HurtOff, f <= 7 ? 1 : 0) << f;
            EXPECT_EQ(Own().StepX, steps[f]) << f;
            EXPECT_EQ(Own().AttackLevel, 1) << f;
            EXPECT_EQ(OpenOnNone(), f >= 5 ? 0xF6u : 0xF0u) << f;
            if (f == 0) {
                EXPECT_EQ(Own().ImpulseX, -200);
                EXPECT_EQ(Own().InputHistory[5], 0);
            }
        }
        EXPECT_EQ(Own().Cell, 74);
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 0) << action;
    }
}

TEST_F(QevMovement, RecoveryFlashesHopsAndFallsBack) {
    Enter(0, actLandRecover);
    Own().ComboScaling = 10;
    Own().InputHistory[3] = inpHK;
    for (int32_t f = 0; f <= 11; ++f) {
        CallOnce();
        EXPECT_EQ(Own().HurtOff, 1) << f;
        EXPECT_EQ(Own().LandingAction, actLand) << f;
        if (f == 0) {
            EXPECT_EQ(Own().PaletteFlashFrames, 12);
            EXPECT_EQ(Own().PaletteFlashRed, 1024);
            EXPECT_EQ(Own().PaletteFlashBlue, 1024);
            EXPECT_EQ(Own().ComboScaling, 14);
            EXPECT_EQ(Own().InputHistory[3], 0);
            EXPECT_EQ(Own().Cell, 74);
        }
        if (f == 1) {
            EXPECT_EQ(Own().Posture, psAirLocked);
            EXPECT_EQ(Own().VelocityY, 320);
            EXPECT_EQ(Own().ImpulseX, -180);
            EXPECT_EQ(Own().Cell, 69);
        }
        EXPECT_EQ(Own().Action, f == 11 ? actAirBack : actLandRecover) << f;
    }
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Own().ComboScaling, 14);
}

TEST_F(QevMovement, LandingsAndWakeUpByBand) {
    // The short landing: three frames, then standing with the counter running on.
    Enter(0, actLand);
    const uint32_t landCancels[] = {0xE0u, 0xF4u, 0xFEu};
    for (int32_t f = 0; f <= 2; ++f) {
        CallOnce();
        EXPECT_EQ(Own().Cell, 106);
        EXPECT_EQ(OpenOnNone(), landCancels[f]) << f;
        EXPECT_EQ(Own().TurnRequest, f == 1 ? 0 : 1) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 3);

    // The long landing (also 1306): sixteen frames.
    for (int32_t action : {actLandLong, qevLongLanding}) {
        Enter(0, action);
        for (int32_t f = 0; f <= 15; ++f) {
            CallOnce();
            EXPECT_EQ(Own().Cell, f <= 8 ? 100 : 106) << f;
            EXPECT_EQ(Own().ThrowProtection, f == 0 ? 2 : Own().ThrowProtection) << f;
            if (f == 0) {
                EXPECT_EQ(OpenOnNone(), 0x80u);
            }
            if (f == 12) {
                EXPECT_EQ(OpenOnNone(), 0xF8u);
            }
            EXPECT_EQ(Own().Action, f == 15 ? actStand : action) << f;
        }
        EXPECT_EQ(Own().ActionFrame, 16);
    }

    // Waking up: closed until frame 20, then groups 3-7; the stand-up asked for after frame 22.
    Enter(0, actWakeUp);
    for (int32_t f = 0; f <= 22; ++f) {
        CallOnce();
        EXPECT_EQ(Own().Cell, 159 + f % 8) << f;
        EXPECT_EQ(Own().HurtOff, 1);
        EXPECT_EQ(Own().InvulnerableTime, 1);
        EXPECT_EQ(Own().ThrowProtection, 6);
        EXPECT_EQ(OpenOnNone(), f >= 20 ? 0xF8u : 0u) << f;
        EXPECT_EQ(Own().NextAction, f == 22 ? actStandUp : -1) << f;
    }
}

// Whole frames from here on: the pad through the sandbox's keys, the engine in the round loop's order.
class QevSecondJumpPlay : public QevSandbox {
protected:
    static void Hold(uint32_t bits, int32_t frames) {
        SetSandboxPad(0, bits);
        for (int32_t i = 0; i < frames; ++i) StepSandboxFrame();
    }
};

TEST_F(QevSecondJumpPlay, OnePressOfUpInTheAirGivesOneSecondJump) {
    Hold(padkUp, 8);  // take-off and the first airborne frames, up held past the short-hop test
    ASSERT_EQ(Own().Action, actAirNeutral);
    Hold(padkUp, 4);  // up held on: no second jump
    EXPECT_EQ(Own().Action, actAirNeutral);
    Hold(0, 1);
    Hold(padkUp, 1);  // pressed again
    EXPECT_EQ(Own().Action, qevSecondJumpUp);
    Hold(padkUp, 4);
    EXPECT_EQ(Own().WorkVars[0], 1);
    EXPECT_EQ(Own().Action, actAirNeutral);
    Hold(0, 1);
    Hold(padkUp, 1);  // a third press offers nothing
    EXPECT_EQ(Own().Action, actAirNeutral);
    Hold(0, 1);
    int32_t frames = 0;
    while (Own().Posture >= psAir && frames++ < 300) Hold(0, 1);
    ASSERT_LT(frames, 300) << "never landed";
    // The landing frame still read the air; the ground reader of the first grounded frame clears the mark.
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_EQ(Own().WorkVars[0], 1);
    Hold(0, 1);
    EXPECT_EQ(Own().WorkVars[0], 0);
}

}  // namespace

}  // namespace qev_movement_test
