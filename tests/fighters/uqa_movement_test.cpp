// uqa's movement handlers called frame by frame on a prepared record, with the round loop's per-frame
// defaults before each call: stances, turns, take-offs, the airborne state, the second jump, walks, the
// roll, the back dash, the run, the air dashes and the landings.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "tests/fighters/fighter_sandbox.h"

namespace uqa_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Opp;
using fighter_test::Own;

// Looks up uqa's handler for an action in her definition; Call uses it on the current action, and
// the roll test compares two lookups to show both actions share one handler.
TActionHandler HandlerOf(int32_t action) { return fighter_test::HandlerOf(UqaDef(), action); }

// Each test starts with side 0 at X 26000 facing right and the opponent at 38000 facing left, so
// the opponent is ahead of her. Tests that move Opp().X to 10000 or 100 put the opponent behind
// her. Table-driven tests call SetUp() again before each case so that no state from the previous
// case carries over.
class UqaMovement : public ::testing::Test {
protected:
    // The reset comes first so that the positions written next are not cleared by it.
    void SetUp() override {
        plat::ResetAllState();
        Own().X = 26000;
        Own().Y = 20400;
        Own().FacingRight = 1;
        Own().Direction = 1;
        Opp().X = 38000;
        Opp().FacingRight = 0;
        Opp().Direction = -1;
    }
    // Puts side 0 into `action` at `frame`. Handlers read the frame from the record, so entering
    // at a late frame tests that frame without replaying the earlier ones.
    static void Enter(int32_t action, int32_t frame = 0) { fighter_test::Enter(0, action, frame); }
    // One call of the current action's handler after the round loop's per-frame defaults.
    static void Call() { CallOnce(HandlerOf(Own().Action)); }
    // For every group below cgCount, the none row must match bit g of `mask`, and the guard and
    // hit rows must be closed. For example, 0xF0 expects groups 4 to 7 open on none and groups 0
    // to 3 closed. A group at index 8 or above must be closed, because the shift leaves no bit for
    // it.
    static bool OnlyNoneOpen(uint8_t mask) {
        for (int32_t g = 0; g < cgCount; ++g) {
            if (Own().CancelOnNone[g] != ((mask >> g) & 1u)) return false;
            if (Own().CancelOnGuard[g] != 0 || Own().CancelOnHit[g] != 0) return false;
        }
        return true;
    }
};

TEST_F(UqaMovement, CrouchAndStand) {
    // Releasing down on frame 5 of the crouch-down stands her up at once.
    Enter(actCrouchDown, 5);
    Call();
    EXPECT_EQ(Own().NextAction, actStand);
    // 297 matches the held-down formula below at frame 5: 296 + 5 / 4 = 297.
    EXPECT_EQ(Own().Cell, 297);
    // Held through frame 19: the crouch.
    Enter(actCrouchDown, 0);
    // Down is written before each of the 20 calls, frames 0 to 19, so every call sees it held. The
    // cell then steps every four frames: frames 0-3 show 296 and frames 16-19 show 300.
    for (int32_t f = 0; f <= 19; ++f) {
        Own().HoldDown = 3;
        Call();
        EXPECT_EQ(Own().NextAction, f == 19 ? actCrouch : -1) << f;
        EXPECT_EQ(Own().Cell, 296 + f / 4) << f;
    }
    // The crouch: up from it wins over the turn.
    Enter(actCrouch, 3);
    // With down released and the opponent moved behind her (10000 < 26000), both the rise and the
    // turn apply, and the rise must win.
    Own().HoldDown = 0;
    Opp().X = 10000;
    Call();
    EXPECT_EQ(Own().NextAction, actStandUp);
    // The rise is only requested, so the entered frame 3 is still in the record after the call.
    EXPECT_EQ(Own().ActionFrame, 3);
    // Same frame and same opponent position, now with down held: only the turn condition is left.
    Own().HoldDown = 1;
    Call();
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    EXPECT_EQ(Own().Cell, 10);
    // Standing idle keeps the contact rows and turns when the opponent is behind her.
    Own().CancelOnHit[cgSpecial] = 1;
    Enter(actStand, 255);
    Call();
    EXPECT_EQ(Own().Cell, 5);
    EXPECT_EQ(Own().NextAction, actTurnStand);
    EXPECT_EQ(Own().CancelOnHit[cgSpecial], 1);
    for (uint8_t g : Own().CancelOnNone) EXPECT_EQ(g, 1);
    // The rise from the crouch goes to standing directly after four frames.
    Enter(actStandUp, 3);
    Call();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 4);
}

// A turn takes 13 calls, frames 0 to 12. Only the call on frame 6 asks for the turn, and the last
// call picks standing or crouching to match the turn. Movement stays closed throughout, while
// normals stay open.
TEST_F(UqaMovement, TurnsLastThirteenFrames) {
    for (int32_t turn : {actTurnStand, actTurnCrouch}) {
        Enter(turn);
        for (int32_t f = 0; f <= 12; ++f) {
            Call();
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << f;
            EXPECT_EQ(Own().NextAction, f == 12 ? (turn == actTurnStand ? actStand : actCrouch) : -1) << f;
            EXPECT_EQ(Own().CancelOnNone[cgMove], 0);
            EXPECT_EQ(Own().CancelOnNone[cgNormal], 1);
        }
        EXPECT_EQ(Own().Cell, turn == actTurnStand ? 274 : 275);
    }
}

// Each case enters at frame 3, where the take-off happens. In the high cases, a down press 16
// entries back plus up at entry 2 gives JumpKind 2 and a vertical speed 1.3 times the plain one:
// 900 becomes 1170 and 880 becomes 1144. The sideways impulse is the same for both heights.
TEST_F(UqaMovement, TakeOffAtFrameThree) {
    struct Case {
        const char* What;
        int32_t Action;
        bool HighJump;
        int32_t Next, VelocityY, JumpKind, ImpulseX;
    };
    const Case cases[] = {
        {"neutral", actJumpUp, false, actAirNeutral, 900, 0, 0},
        {"forward", actJumpForward, false, actAirForward, 880, 0, 560},
        {"back", actJumpBack, false, actAirBack, 880, 0, -440},
        {"high neutral", actJumpUp, true, actAirNeutral, 1170, 2, 0},
        {"high forward", actJumpForward, true, actAirForward, 1144, 2, 560},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.HighJump) {
            Own().InputHistory[16] = inpDownPress;
            Own().InputHistory[2] = inpUp;
        }
        Enter(c.Action, 3);
        Call();
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityY) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKind) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        // 0xF0: only groups 4 to 7 are open, and only on none.
        EXPECT_TRUE(OnlyNoneOpen(0xF0)) << c.What;
    }
    // Down 17 entries back is too old for the high jump.
    SetUp();
    // One entry further back than the high cases use, so the lookback reaches index 16 and no
    // further.
    Own().InputHistory[17] = inpDownPress;
    Own().InputHistory[2] = inpUp;
    Enter(actJumpUp, 3);
    Call();
    EXPECT_EQ(Own().VelocityY, 900);
}

// Holding up alone keeps the jump straight up. Adding forward changes Action to the forward jump
// in place, keeping the frame count. The two following calls then reach the take-off, which uses
// the forward impulse.
TEST_F(UqaMovement, ForwardPressedDuringTheTakeOffTurnsTheJump) {
    Enter(actJumpUp);
    Own().HoldUp = 3;
    Call();
    EXPECT_EQ(Own().Action, actJumpUp);
    Own().HoldForward = 1;
    Call();
    EXPECT_EQ(Own().Action, actJumpForward);
    EXPECT_EQ(Own().ActionFrame, 2);
    Call();
    Call();
    EXPECT_EQ(Own().NextAction, actAirForward);
    EXPECT_EQ(Own().ImpulseX, 560);
    // Everything let go before frame 3: the neutral jump.
    Enter(actJumpBack, 2);
    // Both holds are cleared together so that neither direction remains to pick a sideways jump.
    Own().HoldUp = Own().HoldForward = 0;
    Call();
    EXPECT_EQ(Own().Action, actJumpUp);
}

// From 23.0, two calls with JumpKind 2 give 25.0. While VelocityY is positive, steering gives no
// impulse. At -1, the ±20 steering starts.
TEST_F(UqaMovement, Airborne) {
    // The high jump adds 1.0 to the fall every airborne frame; falling, forward steers after back.
    Enter(actAirNeutral);
    Own().JumpKind = 2;
    Own().FallAccel = 23.0;
    Own().VelocityY = 5;
    Own().HoldBack = Own().HoldForward = 1;
    Call();
    Call();
    EXPECT_DOUBLE_EQ(Own().FallAccel, 25.0);
    EXPECT_EQ(Own().ImpulseX, 0);
    EXPECT_EQ(Own().LandingAction, actLand);
    Own().VelocityY = -1;
    Call();
    EXPECT_EQ(Own().ImpulseX, 20);
    Own().HoldForward = 0;
    Call();
    EXPECT_EQ(Own().ImpulseX, -20);
    EXPECT_TRUE(OnlyNoneOpen(0xFE));
    // After an air dash the normals and the jump group open from frame 8.
    Enter(actAirForward);
    // JumpKind 1 marks the air dash here; the stricter 0xF0 mask holds for calls 0 to 7.
    Own().JumpKind = 1;
    for (int32_t f = 0; f <= 8; ++f) {
        Call();
        EXPECT_TRUE(OnlyNoneOpen(f < 8 ? 0xF0 : 0xFE)) << f;
    }
}

// The first ten calls, frames 0 to 9, only ask for the turn and leave the drift at 300. The
// eleventh call reverses it to -360, sets the vertical speed and hands over to the neutral
// airborne action with only group 7 open.
TEST_F(UqaMovement, SecondJumpTurnsTheDriftRound) {
    Enter(uqaSecondJump);
    Own().Posture = psAir;
    Own().VelocityX = 300;
    for (int32_t f = 0; f <= 9; ++f) {
        Call();
        EXPECT_EQ(Own().TurnRequest, 1) << f;
        EXPECT_EQ(Own().NextAction, -1) << f;
    }
    EXPECT_EQ(Own().VelocityX, 300);
    Call();
    EXPECT_EQ(Own().VelocityX, -360);
    EXPECT_EQ(Own().VelocityY, 192);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().NextAction, actAirNeutral);
    EXPECT_EQ(Own().LandingAction, actLand);
    EXPECT_TRUE(OnlyNoneOpen(0x80));
    // Out of a high jump or a dash the landing is the long one.
    Enter(uqaSecondJump, 4);
    Own().JumpKind = 2;
    Own().VelocityX = -7;
    Call();
    EXPECT_EQ(Own().LandingAction, actLandLong);
}

// Each case enters at frame 40 and makes one call. The frame always advances to 41, the turn is
// always asked for and every none group opens.
TEST_F(UqaMovement, Walks) {
    struct Case {
        const char* What;
        int32_t Action;
        std::function<void()> Arrange;
        int32_t ActionAfter, StepX;
    };
    // When the opponent is behind her, the walk switches to the other walk but keeps its own step
    // size with the sign flipped. Forward becomes back with -220, and back becomes forward with
    // +180.
    const std::vector<Case> cases = {
        {"forward held", actWalkForward, [] { Own().HoldForward = 2; }, actWalkForward, 220},
        {"forward let go", actWalkForward, [] {}, actStand, 220},
        {"forward, the opponent behind", actWalkForward, [] { Opp().X = 100; }, actWalkBack, -220},
        {"back held", actWalkBack, [] { Own().HoldBack = 2; }, actWalkBack, -180},
        {"back let go", actWalkBack, [] {}, actStand, -180},
        {"back, the opponent behind", actWalkBack,
         [] {
             Own().HoldBack = 2;
             Opp().X = 100;
         },
         actWalkForward, 180},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(c.Action, 40);
        c.Arrange();
        Call();
        EXPECT_EQ(Own().Action, c.ActionAfter) << c.What;
        EXPECT_EQ(Own().ActionFrame, 41) << c.What;
        EXPECT_EQ(Own().StepX, c.StepX) << c.What;
        EXPECT_EQ(Own().TurnRequest, 1) << c.What;
        EXPECT_TRUE(OnlyNoneOpen(0xFF)) << c.What;
    }
    // The late frames check where the cell table lands: frame 95 for the forward walk and frame 63
    // for the back walk.
    Enter(actWalkForward, 95);
    Own().HoldForward = 1;
    Call();
    EXPECT_EQ(Own().Cell, 127);
    Enter(actWalkBack, 63);
    Own().HoldBack = 1;
    Call();
    EXPECT_EQ(Own().Cell, 138);
}

// The first call starts the roll. It raises ComboScaling from 10 to 16, clears the buffered LP
// entry and the LP hold, starts a 12-frame red flash, makes her unhittable and closes every group.
// The second call launches her backwards.
TEST_F(UqaMovement, RecoveryRoll) {
    Enter(actLandRecover);
    Own().ComboScaling = 10;
    Own().InputHistory[3] = inpLP;
    Own().HoldLP = 4;
    Call();
    EXPECT_EQ(Own().ComboScaling, 16);
    EXPECT_EQ(Own().InputHistory[3], 0);
    EXPECT_EQ(Own().HoldLP, 0);
    EXPECT_EQ(Own().PaletteFlashFrames, 12);
    EXPECT_EQ(Own().PaletteFlashRed, 1024);
    EXPECT_EQ(Own().HurtOff, 1);
    EXPECT_TRUE(OnlyNoneOpen(0));
    Call();
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().VelocityY, 320);
    EXPECT_EQ(Own().ImpulseX, -180);
    // Nine more calls cover frames 2 to 10, so the roll is still on after 11 calls. The twelfth
    // call switches straight to the back jump's airborne action at frame 0.
    for (int32_t f = 2; f <= 10; ++f) Call();
    EXPECT_EQ(Own().Action, actLandRecover);
    Call();
    EXPECT_EQ(Own().Action, actAirBack);
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Own().LandingAction, actLand);
    // The knockdown recovery is the same roll.
    EXPECT_EQ(HandlerOf(actKnockdownRecover), HandlerOf(actLandRecover));
}

TEST_F(UqaMovement, BackDash) {
    // Both actions are run through the same 60 calls. She is unhittable for calls 0 to 18, the
    // launch comes on call 6, and she ends in the back jump's airborne action.
    for (int32_t action : {actBackStep, uqaBackDash}) {
        SetUp();
        Enter(action);
        for (int32_t f = 0; f <= 59; ++f) {
            Call();
            EXPECT_EQ(Own().HurtOff, f <= 18 ? 1 : 0) << f;
            EXPECT_EQ(Own().AttackLevel, 1) << f;
            if (f == 6) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 400);
                EXPECT_EQ(Own().ImpulseX, -400);
            }
        }
        EXPECT_EQ(Own().Cell, 71);
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
        EXPECT_TRUE(OnlyNoneOpen(0xF0));
    }
}

// During calls 0 to 46 the run stays harmless with a fixed step of 214. Pushing is off only for
// calls 0 to 15, and nothing is spawned or requested. ASSERT stops the loop at the first call
// where the attack comes on early.
TEST_F(UqaMovement, RunBecomesAnAttackAt48) {
    Enter(uqaRun);
    for (int32_t f = 0; f < 47; ++f) {
        Own().HoldForward = 5;
        Call();
        ASSERT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(Own().StepX, 214) << f;
        EXPECT_EQ(Own().PushOff, f < 16 ? 1 : 0) << f;
        EXPECT_EQ(Own().SpawnKind, 0) << f;
        EXPECT_EQ(Own().NextAction, -1) << f;
    }
    // The 48th call, which leaves the counter at 48, turns the attack on with all its data in one
    // go.
    Own().HoldForward = 5;
    Call();
    EXPECT_EQ(Own().ActionFrame, 48);
    EXPECT_EQ(Own().AttackOff, 0);
    EXPECT_EQ(Own().MultiHit, 1);
    EXPECT_EQ(Own().Damage, 12000);
    EXPECT_EQ(Own().HitStrength, 80);
    EXPECT_EQ(Own().GuardDamagePercent, 400);
    EXPECT_EQ(Own().Attack.AttackClass, acAir);
    EXPECT_EQ(Own().Attack.VsStanding, hrBlowAway);
    EXPECT_EQ(Own().Attack.CounterVsAirborne, hrLaunchHigh);
    EXPECT_EQ(Own().ActionOnHit, actKnockdown);
    EXPECT_EQ(Own().ActionOnGuard, actKnockdown);
    // Every eighth frame while it is on: a flash and a spark behind and below her.
    EXPECT_EQ(Own().SpawnKind, uqkSpark);
    EXPECT_EQ(Own().SpawnOffsetX, -800);
    EXPECT_EQ(Own().SpawnOffsetY, 3200);
    EXPECT_EQ(Own().PaletteFlashFrames, 15);
    EXPECT_EQ(Own().PaletteFlashBlue, 200);
    // The next spark comes on frame 56, eight frames after 48; frames 49 to 55 spawn nothing.
    for (int32_t f = 49; f <= 56; ++f) {
        Own().HoldForward = 5;
        Call();
        EXPECT_EQ(Own().AttackOff, 0) << f;
        EXPECT_EQ(Own().SpawnKind, f == 56 ? uqkSpark : 0) << f;
    }
}

TEST_F(UqaMovement, RunSparksEveryEighthFrameOnceTheAttackIsOn) {
    // Called 64 times from frame 0: the attack comes on as the counter becomes 48.
    const std::vector<fighter_test::SpawnCall> sparks = {
        {47, uqkSpark, -800, 3200}, {55, uqkSpark, -800, 3200}, {63, uqkSpark, -800, 3200}};
    // The three entries are eight calls apart, from call 47 onwards, which agrees with the frame
    // checks in the test above.
    EXPECT_EQ(fighter_test::SpawnRequestsOf(UqaDef(), uqaRun, 64), sparks);
}

// Entered at frame 20, well before the attack comes on, so the follow-up choice is made early. It
// needs both HK and HP held at 3 and a gauge of at least 10000. Dropping either hold to 2, or the
// gauge to 9999, leaves the knockdown on hit and on guard.
TEST_F(UqaMovement, RunFollowUpNeedsBothHeavyButtonsAndAStock) {
    struct Case {
        int32_t HoldHK, HoldHP, Gauge, Action;
    };
    const Case cases[] = {
        {3, 3, 10000, uqaRunFollowUp},
        {2, 3, 10000, actKnockdown},
        {3, 2, 10000, actKnockdown},
        {3, 3, 9999, actKnockdown},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(uqaRun, 20);
        Own().HoldForward = 5;
        Own().HoldHK = c.HoldHK;
        Own().HoldHP = c.HoldHP;
        Own().PowerGauge = c.Gauge;
        Call();
        EXPECT_EQ(Own().ActionOnHit, c.Action);
        EXPECT_EQ(Own().ActionOnGuard, c.Action);
    }
}

TEST_F(UqaMovement, LeavingTheRun) {
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        int32_t Action, Frame, Next;
    };
    const std::vector<Case> cases = {
        {"forward let go: the stop", [] {}, uqaRun, 11, uqaRunStop},
        {"up and forward: the forward jump from its frame 1", [] { Own().HoldUp = Own().HoldForward = 1; },
         actJumpForward, 1, -1},
        {"up with forward let go: the stop replaces the jump", [] { Own().HoldUp = 1; }, actJumpUp, 1,
         uqaRunStop},
        {"LP in the window past frame 2: the dash attack",
         [] {
             Own().HoldForward = 1;
             Own().InputHistory[2] = inpLP;
         },
         uqaRun, 11, uqaDashLP},
        {"LP and HK: the last check wins",
         [] {
             Own().HoldForward = 1;
             Own().InputHistory[2] = inpLP;
             Own().InputHistory[0] = inpHK;
         },
         uqaRun, 11, uqaDashHK},
    };
    // Every case starts from frame 10, so the frame-3 minimum is already met. Only the case's own
    // inputs differ.
    for (const Case& c : cases) {
        SetUp();
        Enter(uqaRun, 10);
        c.Arrange();
        Call();
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame) << c.What;
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
    }
    // Not before frame 3.
    SetUp();
    // Frame 2 is below the minimum, so even a fresh LP at entry 0 requests nothing.
    Enter(uqaRun, 2);
    Own().HoldForward = 1;
    Own().InputHistory[0] = inpLP;
    Call();
    EXPECT_EQ(Own().NextAction, -1);
}

// The two dashes mirror each other's impulse and step. Both end in the forward airborne action on
// call 15, and both open groups 1, 2 and 4 to 7 from frame 6. Gravity is off from frame 2, the
// call that also zeroes the vertical speed.
TEST_F(UqaMovement, AirDashes) {
    struct Case {
        int32_t Action, Cell4, Cell8, Impulse, Step;
    };
    const Case cases[] = {{uqaAirDashForward, 245, 246, 460, 400}, {uqaAirDashBack, 248, 249, -460, -400}};
    for (const Case& c : cases) {
        SetUp();
        Enter(c.Action);
        Own().Posture = psAir;
        // The starting 301 is odd, and by frame 4 the drift reads 150.
        Own().VelocityX = 301;
        Own().VelocityY = 50;
        for (int32_t f = 0; f <= 15; ++f) {
            Call();
            EXPECT_EQ(Own().NoGravity, f >= 2 ? 1 : 0) << f;
            EXPECT_TRUE(OnlyNoneOpen(f >= 6 ? 0xF6 : 0)) << f;
            EXPECT_EQ(Own().NextAction, f == 15 ? actAirForward : -1) << f;
            if (f == 2) {
                EXPECT_EQ(Own().VelocityY, 0);
            }
            if (f == 4) {
                EXPECT_EQ(Own().Cell, c.Cell4);
                EXPECT_EQ(Own().VelocityX, 150);
                EXPECT_EQ(Own().ImpulseX, c.Impulse);
                EXPECT_EQ(Own().StepX, c.Step);
                EXPECT_EQ(Own().JumpKind, 1);
            }
            if (f == 8) {
                EXPECT_EQ(Own().Cell, c.Cell8);
            }
        }
    }
}

// Each landing changes Action to standing on the call at frame Frames, leaving the frame counter
// at Frames + 1. The turn is asked for only on the first and last calls. The two long landings
// share one table, while the run stop opens 0xF8 from frame 5.
TEST_F(UqaMovement, LandingsAndTheStop) {
    struct Case {
        int32_t Action;
        int32_t Frames;                 // the call on this frame goes to standing
        std::vector<uint8_t> NoneOpen;  // CancelOnNone mask per frame
        int32_t ThrowProtection;        // on frame 0
    };
    const Case cases[] = {
        {actLand, 3, {0xE0, 0xF0, 0xF4, 0xFE}, 0},
        {actLandLong,
         15,
         {0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF8, 0xF8, 0xF8, 0xF8},
         2},
        {uqaLongLanding,
         15,
         {0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF8, 0xF8, 0xF8, 0xF8},
         2},
        {uqaRunStop,
         15,
         {0xE0, 0xE0, 0xE0, 0xE0, 0xE0, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8},
         4},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(c.Action);
        for (int32_t f = 0; f <= c.Frames; ++f) {
            Call();
            // NoneOpen must hold Frames + 1 masks, one for each call, or this index runs past its
            // end.
            EXPECT_TRUE(OnlyNoneOpen(c.NoneOpen[static_cast<size_t>(f)])) << c.Action << " " << f;
            EXPECT_EQ(Own().TurnRequest, f == 0 || f == c.Frames ? 1 : 0) << c.Action << " " << f;
            if (f == 0) {
                EXPECT_EQ(Own().ThrowProtection, c.ThrowProtection) << c.Action;
            }
            EXPECT_EQ(Own().Action, f == c.Frames ? actStand : c.Action) << c.Action << " " << f;
        }
        EXPECT_EQ(Own().ActionFrame, c.Frames + 1) << c.Action;
    }
    // The getting-up: protected throughout, asks for the rise after frame 15.
    Enter(actWakeUp);
    for (int32_t f = 0; f <= 15; ++f) {
        Call();
        EXPECT_EQ(Own().HurtOff, 1) << f;
        EXPECT_EQ(Own().ThrowProtection, 6) << f;
        EXPECT_TRUE(OnlyNoneOpen(f >= 12 ? 0xF8 : 0)) << f;
        EXPECT_EQ(Own().NextAction, f == 15 ? actStandUp : -1) << f;
    }
}

}  // namespace

}  // namespace uqa_movement_test
