// Dorvan's movement handlers called frame by frame on a loaded pair (the round loop's per-frame defaults
// restored before each call), and a few of them played through stepped frames with a scripted pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Drives single handlers directly rather than whole frames, so each step can be checked call by
// call on the record Own() returns.
class DorvanMovement : public DorvanSandbox {
protected:
    // Looks the handler up in the loaded record rather than naming a function, so the test runs
    // whatever the load installed for that action.
    static TActionHandler Handler(int32_t action) { return Own().ActionHandlers[action]; }
    // Calls the action's handler while the side keeps it and its counter is below `until`.
    static void RunTo(int32_t action, int32_t until) {
        // The 300-call cap ends the loop if the handler never leaves the action or never reaches
        // the frame. The loop also stops as soon as the action changes, so callers check Action
        // afterwards.
        for (int32_t i = 0; i < 300 && Own().Action == action && Own().ActionFrame < until; ++i) {
            CallOnce(Handler(action));
        }
    }
    // Zeroes the four direction holds and the whole input history so that entries from an earlier
    // case do not reach the next one.
    static void ClearHolds() {
        TFighterRecord& r = Own();
        r.HoldUp = r.HoldDown = r.HoldBack = r.HoldForward = 0;
        for (int32_t& e : r.InputHistory) e = 0;
    }
};

// Life 50000 shows the normal idle cells, while 49999, one less, switches to the other loop (cells
// 208-211). Frames 28-36 show that loop running back down to 208.
TEST_F(DorvanMovement, IdleLoopsAndShowsItsLowLifeLoopBelowHalf) {
    const struct {
        int32_t Life, Frame, Cell;
    } cases[] = {
        {50000, 0, 0},    {50000, 7, 1},    {50000, 20, 2},   {50000, 21, 5},   {50000, 60, 7},
        {50000, 65, 8},   {50000, 70, 4},   {49999, 0, 208},  {49999, 8, 209},  {49999, 12, 210},
        {49999, 14, 211}, {49999, 28, 209}, {49999, 34, 208}, {49999, 36, 208},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Life << " at " << c.Frame);
        Enter(0, actStand, c.Frame);
        Own().Life = c.Life;
        CallOnce(DorvanStand);
        EXPECT_EQ(Own().Cell, c.Cell);
        // Each call advances the counter by exactly one, whichever loop is shown.
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1);
        EXPECT_EQ(Own().Posture, psStand);
    }
    // Facing away asks for the turn.
    Enter(0, actStand, 3);
    // Points the fighter away from the opponent, whichever side she is on.
    Own().FacingRight = Opp().X > Own().X ? 0 : 1;
    CallOnce(DorvanStand);
    EXPECT_EQ(Own().NextAction, actTurnStand);
}

TEST_F(DorvanMovement, CrouchGoesDownStaysAndRises) {
    // Down released on the going-down's last frame: the crouch still wins.
    Enter(0, actCrouchDown, 7);
    Own().HoldDown = 0;
    CallOnce(Handler(actCrouchDown));
    EXPECT_EQ(Own().NextAction, actCrouch);
    Enter(0, actCrouchDown, 3);
    CallOnce(Handler(actCrouchDown));
    // Entered at frame 3 instead, the same call asks for the stand and shows cell 69.
    EXPECT_EQ(Own().NextAction, actStand);
    EXPECT_EQ(Own().Cell, 69);

    // The crouch keeps its count; released while facing wrong it rises rather than turning.
    Enter(0, actCrouch, 5);
    Own().HoldDown = 2;
    CallOnce(DorvanCrouch);
    // The crouch leaves ActionFrame at 5 rather than advancing it, while showing cell 71.
    EXPECT_EQ(Own().ActionFrame, 5);
    EXPECT_EQ(Own().Cell, 71);
    EXPECT_EQ(Own().NextAction, -1);
    Own().FacingRight = Opp().X > Own().X ? 0 : 1;
    CallOnce(DorvanCrouch);
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    Own().HoldDown = 0;
    // NextAction goes back to -1 so that the rise request is seen on its own, not left over from
    // the turn request of the call before.
    Own().NextAction = -1;
    CallOnce(DorvanCrouch);
    EXPECT_EQ(Own().NextAction, actStandUp);

    // Rising goes straight to the idle at 8 with the count running on.
    Enter(0, actStandUp, 0);
    // The rise handler switches to actStand by itself. ActionFrame 8 afterwards shows that the
    // count carried over instead of restarting at 0.
    RunTo(actStandUp, 8);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 8);
    EXPECT_EQ(Own().Cell, 73);
}

TEST_F(DorvanMovement, WalksStepAndCrossIntoEachOther) {
    Enter(0, actWalkForward, 13);
    Own().HoldForward = 1;
    CallOnce(DorvanWalkForward);
    // One forward-walk step is 195 and one back-walk step is -160.
    EXPECT_EQ(Own().StepX, 195);
    EXPECT_EQ(Own().Cell, 52);
    EXPECT_EQ(Own().Action, actWalkForward);
    Enter(0, actWalkBack, 13);
    Own().HoldBack = 1;
    CallOnce(DorvanWalkBack);
    EXPECT_EQ(Own().StepX, -160);
    EXPECT_EQ(Own().Cell, 56);
    // The opponent crossed over: the other walk, step flipped, in the same frame.
    Own().FacingRight = Opp().X > Own().X ? 0 : 1;
    Enter(0, actWalkForward, 0);
    Own().HoldForward = 1;
    CallOnce(DorvanWalkForward);
    EXPECT_EQ(Own().StepX, -195);
    EXPECT_EQ(Own().Action, actWalkBack);
}

// One take-off: the jump entered, which holds are set, whether a down-then-up history is planted,
// and the expected air action, vertical speed, horizontal impulse and jump kind after four calls.
struct TakeOffCase {
    const char* What;
    int32_t Entered;
    bool Up, Forward, Back, High;
    int32_t Air, VelocityY, ImpulseX, JumpKind;
};

TEST_F(DorvanMovement, TakeOffsChooseTheirDirectionAndLaunchAtFrameThree) {
    const TakeOffCase cases[] = {
        {"up kept", actJumpForward, true, false, false, false, actAirForward, 800, 304, 0},
        {"released", actJumpBack, false, false, false, false, actAirNeutral, 840, 0, 0},
        {"back and forward", actJumpUp, true, true, true, false, actAirBack, 800, -288, 0},
        {"high neutral", actJumpUp, true, false, false, true, actAirNeutral, 1008, 0, 2},
        {"high forward", actJumpForward, true, true, false, true, actAirForward, 960, 304, 2},
        {"high back", actJumpBack, true, false, true, true, actAirBack, 960, -288, 2},
    };
    for (const TakeOffCase& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        ClearHolds();
        Enter(0, c.Entered, 0);
        Own().ImpulseX = 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        if (c.High) {
            // History entry 2, the older one, carries a down press and entry 1 an up; this
            // down-then-up pattern is what gives JumpKind 2.
            Own().InputHistory[2] = inpDownPress | inpDown;
            Own().InputHistory[1] = inpUp;
        }
        // Four calls cover frames 0-3, and the launch on frame 3 switches to the air action,
        // leaving ActionFrame at 4. VelocityX is zeroed each time so that only ImpulseX shows the
        // direction.
        for (int32_t f = 0; f < 4; ++f) {
            Own().VelocityX = 0;
            CallOnce(Handler(Own().Action));
        }
        EXPECT_EQ(Own().Action, c.Air);
        EXPECT_EQ(Own().VelocityY, c.VelocityY);
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX);
        EXPECT_EQ(Own().JumpKind, c.JumpKind);
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().ActionFrame, 4);
    }
}

// A running start: 400 damped to 300 on frame 0, to 240 at the launch, a quarter of it off the rise.
TEST_F(DorvanMovement, TheRunningSpeedIsDampedAndTakenOffTheRise) {
    Enter(0, actJumpUp, 0);
    ClearHolds();
    Own().HoldUp = 1;
    Own().VelocityX = 400;
    CallOnce(DorvanJumpUp);
    // 400 becomes 300 on frame 0, which is three quarters of it.
    EXPECT_EQ(Own().VelocityX, 300);
    Enter(0, actJumpUp, 3);
    Own().VelocityX = 300;
    CallOnce(DorvanJumpUp);
    // At launch 300 becomes 240, four fifths of it. The rise of 780 is 840 less 60, a quarter of
    // 240.
    EXPECT_EQ(Own().VelocityX, 240);
    EXPECT_EQ(Own().VelocityY, 840 - 60);
}

TEST_F(DorvanMovement, OnlyAHighJumpSteers) {
    for (int32_t kind : {0, 2}) {
        SCOPED_TRACE(kind);
        Enter(0, actAirForward, 4);
        Own().JumpKind = kind;
        // With both directions held the high jump gets +9; back alone then gives -9. A normal
        // jump's impulse stays 0 in both calls.
        Own().HoldBack = Own().HoldForward = 1;
        CallOnce(DorvanAirborne);
        EXPECT_EQ(Own().ImpulseX, kind == 2 ? 9 : 0);
        Own().HoldForward = 0;
        CallOnce(DorvanAirborne);
        EXPECT_EQ(Own().ImpulseX, kind == 2 ? -9 : 0);
        EXPECT_EQ(Own().LandingAction, actLand);
        EXPECT_EQ(Own().Posture, psAir);
    }
}

TEST_F(DorvanMovement, TheDashJumpsOutFromItsThirdFrameAndEndsAtThirteen) {
    // Frames 0 and 1 only advance the dash. On frame 2, up and forward together turn it into
    // actJumpForward at frame 0.
    for (int32_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        Enter(0, dvnDash, f);
        Own().HoldUp = 1;
        Own().HoldForward = 1;
        CallOnce(DorvanDash);
        EXPECT_EQ(Own().Action, f < 2 ? dvnDash : actJumpForward);
        EXPECT_EQ(Own().ActionFrame, f < 2 ? f + 1 : 0);
    }
    ClearHolds();
    Enter(0, dvnDash, 2);
    CallOnce(DorvanDash);
    EXPECT_EQ(Own().StepX, 1200);
    EXPECT_EQ(Own().Cell, 153);
    // After the 440 impulse is applied, a speed of -301 comes out as -150, half of it rounded
    // toward zero.
    Own().VelocityX = -301;
    CallOnce(DorvanDash);
    EXPECT_EQ(Own().ImpulseX, 440);
    EXPECT_EQ(Own().VelocityX, -150);
    RunTo(dvnDash, 13);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 0);
}

TEST_F(DorvanMovement, TheBackDashLeavesTheGroundAtFrameThree) {
    // Frame 3 is the take-off: impulse, step and rise are set in one call, and he becomes
    // untouchable. On frame 26 he is touchable again, and a call on frame 249 ends in actLand.
    Enter(0, dvnBackDash, 3);
    CallOnce(DorvanBackDash);
    EXPECT_EQ(Own().ImpulseX, -480);
    EXPECT_EQ(Own().StepX, -400);
    EXPECT_EQ(Own().VelocityY, 320);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().LandingAction, actLand);
    EXPECT_EQ(Own().HurtOff, 1);
    Enter(0, dvnBackDash, 26);
    CallOnce(DorvanBackDash);
    EXPECT_EQ(Own().HurtOff, 0);
    EXPECT_EQ(Own().Cell, 156);
    Enter(0, dvnBackDash, 249);
    CallOnce(DorvanBackDash);
    EXPECT_EQ(Own().Action, actLand);
}

TEST_F(DorvanMovement, TheRecoveryRollRisesByItsEntry) {
    // Landing recovery rises 490 and knockdown recovery 330. The first call of either raises
    // ComboScaling from 10 to 16 and starts a 12-frame flash.
    for (const auto& [action, rise] : {std::pair{actLandRecover, 490}, std::pair{actKnockdownRecover, 330}}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        Own().ComboScaling = 10;
        CallOnce(DorvanRecovery);
        EXPECT_EQ(Own().ComboScaling, 16);
        EXPECT_EQ(Own().PaletteFlashFrames, 12);
        CallOnce(DorvanRecovery);
        EXPECT_EQ(Own().VelocityY, rise);
        EXPECT_EQ(Own().ImpulseX, -190);
        EXPECT_EQ(Own().HurtOff, 1);
        RunTo(action, 14);
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
    }
}

// Through whole frames: down, then up within the window, gives the high jump; he lands and stands.
TEST_F(DorvanMovement, AHighJumpByPadRisesHigherAndLands) {
    // Two frames of down, then up for five: the down-then-up reaches the history inside the
    // window, so the jump that up starts is the high kind.
    SetSandboxPad(0, padkDown);
    StepSandboxFrames(2);
    SetSandboxPad(0, padkUp);
    StepSandboxFrames(5);
    EXPECT_EQ(Own().JumpKind, 2);
    EXPECT_EQ(Own().Action, actAirNeutral);
    SetSandboxPad(0, 0);
    // The 200-frame cap bounds the fall and the landing; the loop stops on the first standing
    // frame.
    for (int32_t i = 0; i < 200 && Own().Action != actStand; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace dorvan_movement_test
