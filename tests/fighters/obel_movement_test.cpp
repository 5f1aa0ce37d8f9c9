// Obel's movement handlers called frame by frame on a loaded pair (the round loop's per-frame defaults
// restored before each call), and a few of them played through stepped frames with a scripted pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Tests Obel's movement actions by calling each handler directly for one frame at a time and
// checking the record fields it writes: cells, counters, next actions, velocities, guard and turn
// requests, and the cancel row. Each case first places the side with Enter, so every call starts
// from a set action and frame. A few tests then step whole sandbox frames with a scripted pad,
// which runs the physics between calls. The helpers read and clear side 0's record through Own and
// Opp.
class ObelMovement : public ObelSandbox {
protected:
    static TActionHandler Handler(int32_t action) { return Own().ActionHandlers[action]; }
    // Calls the action's handler while the side keeps it and its counter is below `until`.
    static void RunTo(int32_t action, int32_t until) {
        // The 300-call cap ends the loop even if the handler never leaves the action or never
        // reaches `until`.
        for (int32_t i = 0; i < 300 && Own().Action == action && Own().ActionFrame < until; ++i) {
            CallOnce(Handler(action));
        }
    }
    static void ClearHolds() {
        TFighterRecord& r = Own();
        // Clears every hold and the whole input history, so nothing left from an earlier case can
        // count as a held direction or a recent down press.
        r.HoldUp = r.HoldDown = r.HoldBack = r.HoldForward = r.HoldHP = 0;
        for (int32_t& e : r.InputHistory) e = 0;
    }
    // Sets the facing opposite to the opponent's side: with the opponent to the right (larger X),
    // FacingRight becomes 0.
    static void FaceAway() { Own().FacingRight = Opp().X > Own().X ? 0 : 1; }
    // Copies the cgCount entries that CancelOnNone points to, so the row can be compared as a
    // vector.
    static std::vector<uint8_t> NoneRow() { return {Own().CancelOnNone, Own().CancelOnNone + cgCount}; }
    static std::vector<uint8_t> Row(std::initializer_list<int32_t> open) {
        // One entry per cancel group, 1 for each listed group and 0 for the rest; Row({}) is all
        // zeros.
        std::vector<uint8_t> row(cgCount, 0);
        for (int32_t g : open) row[static_cast<size_t>(g)] = 1;
        return row;
    }
};

// Each row gives the cell shown after one call at that frame; for example stand shows cell 1
// through frame 8, cell 2 at 9, cell 5 at 44 and cell 1 again at 45, so the idle loops. HoldDown
// is set for every case so the crouch actions do not rise.
TEST_F(ObelMovement, IdleAndCrouchLoopTheirCells) {
    const struct {
        int32_t Action, Frame, Cell;
    } cases[] = {
        {actStand, 0, 1},       {actStand, 8, 1},        {actStand, 9, 2},     {actStand, 44, 5},
        {actStand, 45, 1},      {actCrouch, 0, 93},      {actCrouch, 90, 93},  {actCrouch, 91, 94},
        {actCrouch, 98, 95},    {actCrouch, 118, 95},    {actCrouch, 119, 96}, {actCrouch, 126, 93},
        {actCrouchDown, 0, 86}, {actCrouchDown, 34, 92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << " at " << c.Frame);
        Enter(0, c.Action, c.Frame);
        Own().HoldDown = 1;
        CallOnce(Handler(c.Action));
        EXPECT_EQ(Own().Cell, c.Cell);
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1);
        EXPECT_EQ(Own().AttackOff, 1);
        // Groups 0 to 7 are all open while standing or crouching.
        EXPECT_EQ(NoneRow(), Row({0, 1, 2, 3, 4, 5, 6, 7}));
    }
    // Facing away asks for the turn; the crouch rises rather than turning when down is released.
    Enter(0, actStand, 3);
    // Facing away is the only change from the frame-3 idle, so the turn request has no other
    // cause.
    FaceAway();
    CallOnce(ObelStand);
    EXPECT_EQ(Own().NextAction, actTurnStand);
    Enter(0, actCrouch, 3);
    Own().HoldDown = 1;
    CallOnce(ObelCrouch);
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    Own().HoldDown = 0;
    CallOnce(ObelCrouch);
    EXPECT_EQ(Own().NextAction, actStandUp);
}

// Down held through frame 34 reaches the crouch; released on any earlier frame he stands.
TEST_F(ObelMovement, GoingDownReachesTheCrouchOnlyWithDownHeldTo35) {
    for (int32_t release : {0, 20, 33, 34, -1}) {
        SCOPED_TRACE(release);
        Enter(0, actCrouchDown, 0);
        int32_t next = -1;
        for (int32_t f = 0; f < 35 && next == -1; ++f) {
            // A release value of -1 never equals f, so down stays held for all 35 calls; the loop
            // stops at the first call that sets a next action.
            Own().HoldDown = f == release ? 0 : 1;
            CallOnce(ObelCrouchDown);
            next = Own().NextAction;
        }
        // Releasing on the last call (34) still gives the crouch, while a release on any earlier
        // frame gives the stand.
        EXPECT_EQ(next, release == -1 || release == 34 ? actCrouch : actStand);
    }
}

TEST_F(ObelMovement, RisingReturnsToTheIdleAtSix) {
    Enter(0, actStandUp, 0);
    CallOnce(ObelStandUp);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 97);
    // Frame 0 already shows cell 97 and asks for a turn; after six calls the handler itself has
    // switched to the stand with its counter at 6.
    RunTo(actStandUp, 6);
    EXPECT_EQ(Own().Cell, 99);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 6);
}

TEST_F(ObelMovement, ATurnLastsThirteenFrames) {
    for (const auto& [action, first, next] :
         {std::tuple{actTurnStand, 252, actStand}, std::tuple{actTurnCrouch, 260, actCrouch}}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        for (int32_t f = 0; f <= 12; ++f) {
            CallOnce(Handler(action));
            // Over the 13 calls (f 0 to 12) the cell moves to the second picture from f 6, the
            // turn is asked for on f 6 only, and the end is requested on f 12 only.
            EXPECT_EQ(Own().Cell, f < 6 ? first : first + 1) << f;
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << f;
            EXPECT_EQ(Own().NextAction, f == 12 ? next : -1) << f;
            EXPECT_EQ(NoneRow(), Row({1, 2, 3, 4, 5, 6, 7})) << f;
        }
    }
}

TEST_F(ObelMovement, WalksStepAndCrossIntoEachOther) {
    Enter(0, actWalkForward, 45);
    Own().HoldForward = 1;
    CallOnce(ObelWalkForward);
    // The forward walk steps 232 per frame and the back walk steps -160, with ActionFrame
    // advancing by one per call.
    EXPECT_EQ(Own().StepX, 232);
    EXPECT_EQ(Own().Cell, 74);
    EXPECT_EQ(Own().Action, actWalkForward);
    EXPECT_EQ(Own().ActionFrame, 46);
    Enter(0, actWalkBack, 35);
    Own().HoldBack = 1;
    CallOnce(ObelWalkBack);
    EXPECT_EQ(Own().StepX, -160);
    EXPECT_EQ(Own().Cell, 124);
    // Released: the idle with the count running on.
    Own().HoldBack = 0;
    CallOnce(ObelWalkBack);
    EXPECT_EQ(Own().Action, actStand);
    // The counter keeps running after the release: 35 before, 36 after the held call, 37 after the
    // released one.
    EXPECT_EQ(Own().ActionFrame, 37);
    // The opponent crossed over: the other walk, step flipped, in the same frame, even when released.
    FaceAway();
    Enter(0, actWalkForward, 0);
    // No hold is set here; facing away alone turns the forward walk into the back walk with its
    // step negated, in this same call.
    CallOnce(ObelWalkForward);
    EXPECT_EQ(Own().StepX, -232);
    EXPECT_EQ(Own().Action, actWalkBack);
}

// One take-off case: the action entered, the holds and high-jump history it sets, and what the
// launch frame must produce.
struct TakeOffCase {
    const char* What;
    int32_t Entered;
    bool Up, Forward, Back, High;
    int32_t Air, VelocityY, ImpulseX, JumpKind;
};

TEST_F(ObelMovement, TakeOffsChooseTheirDirectionAndLaunchAtFrameFour) {
    const TakeOffCase cases[] = {
        {"up kept", actJumpForward, true, false, false, false, actAirForward, 740, 300, 0},
        {"released", actJumpBack, false, false, false, false, actAirNeutral, 780, 0, 0},
        {"back and forward", actJumpUp, true, true, true, false, actAirBack, 740, -288, 0},
        {"high neutral", actJumpUp, true, false, false, true, actAirNeutral, 1170, 0, 2},
        {"high forward", actJumpForward, true, true, false, true, actAirForward, 1110, 300, 2},
        {"high back", actJumpBack, true, false, true, true, actAirBack, 1110, -288, 2},
    };
    for (const TakeOffCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Fresh and ClearHolds reset the state each case, because an earlier case's history could
        // otherwise make a later case count as a high jump.
        Fresh();
        ClearHolds();
        Enter(0, c.Entered, 0);
        Own().ImpulseX = 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        if (c.High) {
            // The history holds down pressed two entries back and up one entry back; only the
            // cases with that history expect JumpKind 2 and the higher launch speeds.
            Own().InputHistory[2] = inpDownPress | inpDown;
            Own().InputHistory[1] = inpUp;
        }
        for (int32_t f = 0; f < 4; ++f) {
            CallOnce(Handler(Own().Action));
            EXPECT_EQ(Own().Cell, 86) << f;
            EXPECT_EQ(Own().Posture, psStand) << f;
            EXPECT_EQ(Own().NextAction, -1) << f;
        }
        // The speed is set just before the launch call, so the check below shows that the launch
        // frame writes -240 over it.
        Own().VelocityX = -301;
        CallOnce(Handler(Own().Action));
        EXPECT_EQ(Own().NextAction, c.Air);
        EXPECT_EQ(Own().Cell, 98);
        EXPECT_EQ(Own().VelocityY, c.VelocityY);
        EXPECT_EQ(Own().VelocityX, -240);
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX);
        EXPECT_EQ(Own().JumpKind, c.JumpKind);
        EXPECT_EQ(Own().Posture, psAirLocked);
        // The launch frame also writes the locked air posture and two frames of throw protection.
        EXPECT_EQ(Own().ThrowProtection, 2);
        EXPECT_EQ(Own().ActionFrame, 5);
    }
}

TEST_F(ObelMovement, AirborneSteersBothWaysAndShutsNormalsAfterAnAttack) {
    Enter(0, actAirForward, 4);
    // With both directions held the steer goes forward (+8); with back alone it goes back (-8).
    Own().HoldBack = Own().HoldForward = 1;
    CallOnce(ObelAirborne);
    EXPECT_EQ(Own().ImpulseX, 8);
    EXPECT_EQ(NoneRow(), Row({1, 2, 3, 4, 5, 6, 7}));
    Own().HoldForward = 0;
    CallOnce(ObelAirborne);
    EXPECT_EQ(Own().ImpulseX, -8);
    EXPECT_EQ(Own().LandingAction, actLand);
    EXPECT_EQ(Own().Posture, psAir);
    Enter(0, actAirAfterAttack, 4);
    CallOnce(ObelAirborne);
    // After an air attack only groups 4 to 7 stay open, instead of 1 to 7.
    EXPECT_EQ(NoneRow(), Row({4, 5, 6, 7}));
}

TEST_F(ObelMovement, TheHopGuardsAndTurnsIntoATakeOffWithUpHeld) {
    Enter(0, oblHop, 0);
    Own().VelocityX = 500;
    Own().HoldUp = 3;  // cleared with the histories on frame 0
    Own().InputHistory[0] = inpLP;
    // Frame 0 zeroes the horizontal speed (500 to 0) and the history, steps 300, asks for a turn
    // and guards standing.
    CallOnce(ObelHop);
    EXPECT_EQ(Own().Action, oblHop);
    EXPECT_EQ(Own().InputHistory[0], 0);
    EXPECT_EQ(Own().VelocityX, 0);
    EXPECT_EQ(Own().StepX, 300);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().GuardState, gsStand);
    EXPECT_EQ(Own().Cell, 74);
    EXPECT_EQ(NoneRow(), Row({1, 4, 5, 6, 7}));
    CallOnce(ObelHop);
    EXPECT_EQ(Own().StepX, 100);
    EXPECT_EQ(Own().ImpulseX, 380);
    EXPECT_EQ(Own().Cell, 75);
    // Frame 1 steps 100 and adds 380 of impulse; left alone, the hop requests the stand at frame 6
    // and keeps its standing guard.
    RunTo(oblHop, 6);
    EXPECT_EQ(Own().NextAction, actStand);
    EXPECT_EQ(Own().GuardState, gsStand);

    const struct {
        bool Forward, Back;
        int32_t TakeOff;
    } jumps[] = {{false, false, actJumpUp}, {true, false, actJumpForward}, {true, true, actJumpBack}};
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.TakeOff);
        Enter(0, oblHop, 1);
        Own().HoldUp = 1;
        Own().HoldForward = j.Forward ? 1 : 0;
        Own().HoldBack = j.Back ? 1 : 0;
        CallOnce(ObelHop);
        EXPECT_EQ(Own().Action, j.TakeOff);
        EXPECT_EQ(Own().ActionFrame, 1);
        // The take-off goes on from its frame 1: no turn request of its frame 0.
        CallOnce(Handler(Own().Action));
        EXPECT_EQ(Own().TurnRequest, 0);
        EXPECT_EQ(Own().ActionFrame, 2);
    }
}

TEST_F(ObelMovement, TheBackStepLeavesAtFourAndLandsByHP) {
    Enter(0, oblBackStep, 0);
    // Frame 0 switches hurt boxes off, sets the plain landing and leaves only groups 5 to 7 open.
    CallOnce(ObelBackStep);
    EXPECT_EQ(Own().Cell, 86);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().HurtOff, 1);
    EXPECT_EQ(Own().LandingAction, actLand);
    EXPECT_EQ(NoneRow(), Row({5, 6, 7}));
    RunTo(oblBackStep, 4);
    // The call at frame 4 launches the step: rising speed 380, step -300, impulse -120.
    CallOnce(ObelBackStep);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().VelocityY, 380);
    EXPECT_EQ(Own().StepX, -300);
    EXPECT_EQ(Own().ImpulseX, -120);
    EXPECT_EQ(Own().Cell, 86);

    // In the air the picture follows the vertical speed inside -480..479 and stays outside it.
    const struct {
        int32_t Frame, VelocityY, Entry;
        bool Hurt, Heavy;
        std::vector<uint8_t> Open;
    } air[] = {
        {5, 479, 61, true, false, Row({5, 6, 7})},
        {10, 0, 63, true, true, Row({5, 6, 7})},
        {11, -480, 65, false, false, Row({1, 2, 4, 5, 6, 7})},
        {15, 200, 62, false, false, Row({1, 2, 4, 5, 6, 7})},
        {16, 480, -1, false, false, Row({5, 6, 7})},
        {12, -481, -1, false, true, Row({1, 2, 4, 5, 6, 7})},
    };
    for (const auto& a : air) {
        SCOPED_TRACE(a.Frame);
        Enter(0, oblBackStep, a.Frame);
        Own().VelocityY = a.VelocityY;
        Own().Cell = 7;
        // FallAccel starts at 1.0, so the check below shows that frames up to 10 write 20.0 and
        // later frames leave it alone.
        Own().FallAccel = 1.0;
        // HP held in the air changes the landing to the back-step strike.
        Own().HoldHP = a.Heavy ? 1 : 0;
        CallOnce(ObelBackStep);
        EXPECT_EQ(Own().Cell, a.Entry < 0 ? 7 : Own().CommonCells.At(a.Entry));
        EXPECT_EQ(Own().HurtOff, a.Hurt ? 1 : 0);
        EXPECT_EQ(Own().FallAccel, a.Frame <= 10 ? 20.0 : 1.0);
        EXPECT_EQ(Own().LandingAction, a.Heavy ? oblBackStepStrike : actLand);
        EXPECT_EQ(NoneRow(), a.Open);
    }
    // Still airborne at 20: the back jump from its frame 0.
    Enter(0, actBackStep, 19);
    // Frame 19 is the last; one more call while still airborne hands over to the back jump at its
    // frame 0.
    CallOnce(Handler(actBackStep));
    EXPECT_EQ(Own().Action, actAirBack);
    EXPECT_EQ(Own().ActionFrame, 0);
}

TEST_F(ObelMovement, TheRecoveryRollsBackAndJumpsAtTwelve) {
    for (int32_t action : {actLandRecover, actKnockdownRecover}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        // ComboScaling goes from 10 to 17 on frame 0 and is still 17 after frame 12, so it is
        // raised once per recovery.
        Own().ComboScaling = 10;
        Own().InputHistory[0] = inpLP;
        CallOnce(Handler(action));
        EXPECT_EQ(Own().ComboScaling, 17);
        EXPECT_EQ(Own().Cell, 74);
        EXPECT_EQ(Own().InputHistory[0], 0);
        EXPECT_EQ(Own().PaletteFlashFrames, 12);
        EXPECT_EQ(Own().PaletteFlashBlue, 1024);
        // Frame 1 jumps back: locked air posture, rising speed 320, impulse -180, hurt boxes off.
        CallOnce(Handler(action));
        EXPECT_EQ(Own().Cell, 69);
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().VelocityY, 320);
        EXPECT_EQ(Own().ImpulseX, -180);
        EXPECT_EQ(Own().HurtOff, 1);
        EXPECT_EQ(Own().LandingAction, actLand);
        RunTo(action, 12);
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
        EXPECT_EQ(Own().ComboScaling, 17);
    }
}

TEST_F(ObelMovement, LandingsAndTheWakeUpEndOnTime) {
    const struct {
        int32_t Action, Frames, Ended, EndFrame;
        bool Next;
    } cases[] = {
        {actLand, 6, actStand, 6, false},
        {actLandLong, 16, actStand, 16, false},
        {oblLongLanding, 16, actStand, 16, false},
        {actWakeUp, 20, actStandUp, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Enter(0, c.Action, 0);
        for (int32_t f = 0; f < c.Frames; ++f) CallOnce(Handler(c.Action));
        // The wake-up only requests the rising through NextAction, while the landings switch
        // Action to the stand themselves.
        EXPECT_EQ(c.Next ? Own().NextAction : Own().Action, c.Ended);
        EXPECT_EQ(Own().ActionFrame, c.EndFrame);
        EXPECT_EQ(Own().Cell, c.Action == actWakeUp ? 238 : 86);
    }
    // Frame 1 of the landing shows cell 159 and opens groups 4 to 7; the long landing's frame 0
    // opens only group 7 and gives throw protection.
    Enter(0, actLand, 1);
    CallOnce(Handler(actLand));
    EXPECT_EQ(Own().Cell, 159);
    EXPECT_EQ(NoneRow(), Row({4, 5, 6, 7}));
    Enter(0, actLandLong, 0);
    CallOnce(Handler(actLandLong));
    EXPECT_EQ(Own().ThrowProtection, 2);
    EXPECT_EQ(NoneRow(), Row({7}));
    // At frame 16 the wake-up opens no group and is invulnerable; one call later groups 3 to 7
    // open.
    Enter(0, actWakeUp, 16);
    CallOnce(Handler(actWakeUp));
    EXPECT_EQ(NoneRow(), Row({}));
    EXPECT_EQ(Own().InvulnerableTime, 1);
    CallOnce(Handler(actWakeUp));
    EXPECT_EQ(NoneRow(), Row({3, 4, 5, 6, 7}));
}

// Through whole frames: the eased fall keeps the back step rising until its frame 20 on flat ground, so
// it passes into the back jump, which lands into the plain landing whether HP is held or not.
TEST_F(ObelMovement, OnFlatGroundTheBackStepOutlastsItsRise) {
    for (bool heavy : {true, false}) {
        SCOPED_TRACE(heavy);
        Fresh();
        Enter(0, oblBackStep, 0);
        // The pad holds HP for the whole run in the heavy case only, so the check below shows both
        // runs end in the plain landing.
        SetSandboxPad(0, heavy ? padkHP : 0);
        const int32_t floorY = Own().Y;
        // Whole frames apply gravity and movement between handler calls; the 60-frame cap ends the
        // loop if the back step never leaves.
        for (int32_t i = 0; i < 60 && Own().Action == oblBackStep; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
        // Still above the starting floor height and rising when the back jump begins.
        EXPECT_LT(Own().Y, floorY);
        EXPECT_GT(Own().VelocityY, 0);
        for (int32_t i = 0; i < 100 && Own().Action == actAirBack; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, actLand);
    }
}

// Through whole frames: down, then up and forward within the window, gives the high forward jump.
TEST_F(ObelMovement, AHighJumpByPadRisesHigherAndLands) {
    // Down for two frames, then up with side 0's forward bit, leaves the down press in the history
    // that the high jump reads.
    SetSandboxPad(0, padkDown);
    StepSandboxFrames(2);
    SetSandboxPad(0, padkUp | ForwardBit(0));
    // At most 10 frames are allowed for the take-off to reach the forward air action.
    for (int32_t i = 0; i < 10 && Own().Action != actAirForward; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actAirForward);
    EXPECT_EQ(Own().JumpKind, 2);
    SetSandboxPad(0, 0);
    for (int32_t i = 0; i < 300 && Own().Action != actStand; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace obel_movement_test
