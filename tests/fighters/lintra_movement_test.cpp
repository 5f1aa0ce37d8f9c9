// Lintra's movement handlers called frame by frame on a loaded pair (the round loop's per-frame defaults
// restored before each call), and some of them played through stepped frames with a scripted pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"

namespace lintra_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Each handler is fetched from side 0's own table at call time, so a test runs whatever routine
// the loaded record installed; the helpers reset the pad, turn her away from the opponent and turn
// cancel rows into comparable vectors.
class LintraMovement : public LintraSandbox {
protected:
    static TActionHandler Handler(int32_t action) { return Own().ActionHandlers[action]; }
    // Calls the action's handler while the side keeps it and its counter is below `until`.
    static void RunTo(int32_t action, int32_t until) {
        // Stops on the first of three: 300 calls, the handler moving her to another action, or
        // ActionFrame reaching `until`. After one stand-up call at frame 0 the counter is 1, so
        // RunTo(actStandUp, 13) makes 12 more calls.
        for (int32_t i = 0; i < 300 && Own().Action == action && Own().ActionFrame < until; ++i) {
            CallOnce(Handler(action));
        }
    }
    static void ClearPad() {
        TFighterRecord& r = Own();
        // Zeroes the held directions and every history entry so one take-off case's seeded
        // high-jump history cannot leak into the next.
        r.HoldUp = r.HoldDown = r.HoldBack = r.HoldForward = 0;
        for (int32_t& e : r.InputHistory) e = 0;
    }
    // Opponent to her right (greater X) gives 0, otherwise 1; equal X also gives 1.
    static void FaceAway() { Own().FacingRight = Opp().X > Own().X ? 0 : 1; }
    // Copies cgCount bytes from a cancel row so a whole row is compared in one EXPECT_EQ and
    // printed in full on mismatch.
    static std::vector<uint8_t> Row(const uint8_t* row) { return {row, row + cgCount}; }
    // A cgCount row of zeros with 1 at each listed group; Open({}) is every group shut.
    static std::vector<uint8_t> Open(std::initializer_list<int32_t> open) {
        std::vector<uint8_t> row(cgCount, 0);
        for (int32_t g : open) row[static_cast<size_t>(g)] = 1;
        return row;
    }
    // Converts an entry of the shared common-cell table into the cell number it holds, for poses
    // taken from that table rather than her own sheet.
    static int32_t Air(int32_t entry) { return Own().CommonCells.At(entry); }
};

TEST_F(LintraMovement, IdlesLoopTheirCellsAndOpenOnlyTheNoContactRow) {
    const struct {
        int32_t Action, Frame, Cell;
    } cases[] = {
        {actStand, 0, 0},        {actStand, 47, 5},       {actStand, 48, 0},        {actStand, 111, 1},
        {actStand, 112, 6},      {actStand, 135, 8},      {actStand, 143, 5},       {actStand, 144, 0},
        {actCrouch, 0, 115},     {actCrouch, 19, 118},    {actCrouch, 20, 115},     {actCrouchDown, 5, 105},
        {actCrouchDown, 6, 106}, {actCrouchDown, 9, 107}, {actCrouchDown, 24, 112},
    };
    // Each case enters the action at a given counter and checks one call: the stand's loop shows
    // cell 5 at 47 and is back at 0 by 48, then again 143 gives 5 and 144 gives 0; the crouch
    // repeats every 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << " at " << c.Frame);
        Enter(0, c.Action, c.Frame);
        // Down is held in every case so the crouch cases do not ask to rise and only cell, counter
        // and rows are measured.
        Own().HoldDown = 1;
        // Guard and hit rows are left as the last move wrote them.
        Own().CancelOnHit[cgSuper] = 1;
        CallOnce(Handler(c.Action));
        EXPECT_EQ(Own().Cell, c.Cell);
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1);
        EXPECT_EQ(Own().AttackOff, 1);
        EXPECT_EQ(Row(Own().CancelOnNone), Open({0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(Own().CancelOnHit[cgSuper], 1);
    }
    // Facing away asks for the turn; down released while crouched rises even with a turn asked for.
    Enter(0, actStand, 3);
    // Facing away in the stand makes the handler request the standing turn as NextAction.
    FaceAway();
    CallOnce(Handler(actStand));
    EXPECT_EQ(Own().NextAction, actTurnStand);
    Enter(0, actCrouch, 3);
    Own().HoldDown = 1;
    CallOnce(Handler(actCrouch));
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    // With the turn already requested, releasing down replaces NextAction with the stand-up.
    Own().HoldDown = 0;
    CallOnce(Handler(actCrouch));
    EXPECT_EQ(Own().NextAction, actStandUp);
}

// Released before its last frame the crouch-down stands; on the last one its end still wins.
TEST_F(LintraMovement, GoingDownCrouchesAtTwentyFiveAndRisingStandsAtEighteen) {
    // The call index at which down is released; -1 never releases. 24 is the last of the 25 calls,
    // where the crouch-down's own end sets actCrouch.
    for (int32_t release : {0, 12, 23, 24, -1}) {
        SCOPED_TRACE(release);
        Enter(0, actCrouchDown, 0);
        int32_t next = -1;
        // Ends early once NextAction is set, so a release is seen on the very call that caused it.
        for (int32_t f = 0; f < 25 && next == -1; ++f) {
            Own().HoldDown = f == release ? 0 : 1;
            CallOnce(Handler(actCrouchDown));
            next = Own().NextAction;
        }
        EXPECT_EQ(next, release == -1 || release == 24 ? actCrouch : actStand);
    }
    Enter(0, actStandUp, 0);
    CallOnce(Handler(actStandUp));
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 113);
    // Through counter 13 the pose has reached 106; by 18 the handler has switched to the stand,
    // which is why RunTo stops there and the counter stays 18.
    RunTo(actStandUp, 13);
    EXPECT_EQ(Own().Cell, 106);
    RunTo(actStandUp, 18);
    EXPECT_EQ(Own().Cell, 105);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 18);  // the count runs on in the stand
}

TEST_F(LintraMovement, ATurnLastsThirteenFramesWithMovesShut) {
    for (const auto& [action, cell, next] :
         {std::tuple{actTurnStand, 274, actStand}, std::tuple{actTurnCrouch, 275, actCrouch}}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        // Thirteen calls, counter 0 to 12: the facing flip is requested on call 6 only and the
        // idle is named on call 12; group 0 stays shut throughout.
        for (int32_t f = 0; f <= 12; ++f) {
            CallOnce(Handler(action));
            EXPECT_EQ(Own().Cell, cell) << f;
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << f;
            EXPECT_EQ(Own().NextAction, f == 12 ? next : -1) << f;
            EXPECT_EQ(Row(Own().CancelOnNone), Open({1, 2, 3, 4, 5, 6, 7})) << f;
        }
    }
}

TEST_F(LintraMovement, WalksStepAndCrossIntoEachOther) {
    Enter(0, actWalkForward, 39);
    Own().HoldForward = 1;
    // Pre-set so the empty guard row checked below proves the walk rewrites it.
    Own().CancelOnGuard[cgNormal] = 1;  // all 24 bytes are written
    CallOnce(Handler(actWalkForward));
    EXPECT_EQ(Own().StepX, 200);
    EXPECT_EQ(Own().Cell, 94);
    EXPECT_EQ(Own().Action, actWalkForward);
    EXPECT_EQ(Row(Own().CancelOnGuard), Open({}));
    Enter(0, actWalkBack, 40);
    Own().HoldBack = 1;
    CallOnce(Handler(actWalkBack));
    EXPECT_EQ(Own().StepX, -200);
    EXPECT_EQ(Own().Cell, 95);
    // Released: the idle with the count running on.
    Own().HoldBack = 0;
    // Entered at 40, one held call takes it to 41 and this released call to 42, which the stand
    // keeps.
    CallOnce(Handler(actWalkBack));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 42);
    // The opponent crossed over: the other walk, step turned round, in the same frame.
    for (const auto& [walk, other, step] :
         {std::tuple{actWalkForward, actWalkBack, -200}, std::tuple{actWalkBack, actWalkForward, 200}}) {
        SCOPED_TRACE(walk);
        Enter(0, walk, 5);
        // With both directions held and the opponent now behind, the walk's meaning flips in the
        // same call: forward becomes back with step -200 and the reverse, counter 5 to 6.
        FaceAway();
        Own().HoldForward = Own().HoldBack = 1;
        CallOnce(Handler(walk));
        EXPECT_EQ(Own().StepX, step);
        EXPECT_EQ(Own().Action, other);
        EXPECT_EQ(Own().ActionFrame, 6);
        // Reloads the pair because FaceAway changed her facing for the next case.
        Fresh();
    }
}

// One take-off case: the action entered, the directions held on frames 0-2, whether the high-jump
// history is seeded, and the air action, vertical speed, push and jump kind expected from the
// frame-3 launch.
struct TakeOffCase {
    const char* What;
    int32_t Entered;
    bool Up, Forward, Back, High;
    int32_t Air, VelocityY, ImpulseX, JumpKind;
};

TEST_F(LintraMovement, TakeOffsReaimOnTheFirstThreeFramesAndLaunchAtThree) {
    const TakeOffCase cases[] = {
        {"up kept", actJumpForward, true, false, false, false, actAirForward, 760, 280, 0},
        {"released", actJumpBack, false, false, false, false, actAirNeutral, 800, 0, 0},
        {"back over forward", actJumpUp, true, true, true, false, actAirBack, 700, -220, 0},
        // A plain double factor: 1040, 988 and 910, not the extended product's 987 and 909.
        {"high neutral", actJumpUp, true, false, false, true, actAirNeutral, 1040, 0, 2},
        {"high forward", actJumpForward, true, true, false, true, actAirForward, 988, 280, 2},
        {"high back", actJumpBack, true, false, true, true, actAirBack, 910, -220, 2},
    };
    // The high jumps are 1.3 times the plain ones: 800 becomes 1040, 760 becomes 988, 700 becomes
    // 910.
    for (const TakeOffCase& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        ClearPad();
        Enter(0, c.Entered, 0);
        Own().ImpulseX = 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        if (c.High) {
            // Seeds a down press five entries back and up two entries back, the history pattern
            // this test pairs with JumpKind 2.
            Own().InputHistory[5] = inpDownPress | inpDown;
            Own().InputHistory[2] = inpUp;
        }
        for (int32_t f = 0; f < 3; ++f) {
            // Calls whatever action she is in now, since the reaiming frames may switch among the
            // three take-offs.
            CallOnce(Handler(Own().Action));
            EXPECT_EQ(Own().Cell, 57) << f;
            EXPECT_EQ(Own().Posture, psStand) << f;
            EXPECT_EQ(Own().NextAction, -1) << f;
            EXPECT_EQ(Row(Own().CancelOnNone), Open({4, 5, 6, 7})) << f;
        }
        // From frame 3 on the direction is fixed.
        Own().HoldForward = Own().HoldBack = Own().HoldUp = 0;
        CallOnce(Handler(Own().Action));
        EXPECT_EQ(Own().NextAction, c.Air);
        EXPECT_EQ(Own().VelocityY, c.VelocityY);
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX);
        EXPECT_EQ(Own().JumpKind, c.JumpKind);
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().ActionFrame, 4);
    }
}

TEST_F(LintraMovement, OnlyAHighJumpFallsFaster) {
    for (int32_t kind : {0, 2}) {
        SCOPED_TRACE(kind);
        Enter(0, actAirNeutral, 9);
        Own().JumpKind = kind;
        // 30.0 grows by 1.2 only for JumpKind 2; the plain kind leaves it exactly as set.
        Own().FallAccel = 30.0;
        CallOnce(Handler(actAirNeutral));
        EXPECT_EQ(Own().FallAccel, kind == 2 ? 30.0 + 1.2 : 30.0);
        EXPECT_EQ(Own().Posture, psAir);
        EXPECT_EQ(Own().LandingAction, actLand);
        EXPECT_EQ(Row(Own().CancelOnNone), Open({1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(LintraMovement, TheRecoveryRollsBackAndFallsFromTwelve) {
    for (int32_t action : {actLandRecover, actKnockdownRecover}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        Own().ComboScaling = 10;
        // A held light punch in entry 0 is cleared by the first call, so a press made during the
        // recovery is not acted on later.
        Own().InputHistory[0] = inpLP;
        CallOnce(Handler(action));
        EXPECT_EQ(Own().ComboScaling, 16);
        EXPECT_EQ(Own().Cell, 74);
        EXPECT_EQ(Own().InputHistory[0], 0);
        EXPECT_EQ(Own().PaletteFlashFrames, 12);
        CallOnce(Handler(action));
        EXPECT_EQ(Own().Cell, 69);
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().VelocityY, 320);
        EXPECT_EQ(Own().ImpulseX, -180);
        EXPECT_EQ(Own().HurtOff, 1);
        // At counter 12 the recovery hands over to the backward air action with a fresh counter,
        // and the 16 set on the first call is not touched again.
        RunTo(action, 12);
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
        EXPECT_EQ(Own().ComboScaling, 16);
    }
}

// The low hop: crouched on 0-1 (cell 76 over the air pose), off the ground at 3, strike-invulnerable 3-6;
// the pose follows the speed it found, by its counter before the advance.
TEST_F(LintraMovement, TheDashHopsAtThreeAndFloats) {
    const struct {
        int32_t Frame, VelocityY, Cell;
        bool Hurt;
        std::vector<uint8_t> Open;
    } cases[] = {
        {0, 600, 76, false, Open({4, 5, 6, 7})},
        {1, 0, 76, false, Open({4, 5, 6, 7})},
        {2, 0, 63, false, Open({})},
        {4, 480, 60, true, Open({})},
        {6, 480, 59, true, Open({})},
        {7, -480, 65, false, Open({3, 4, 5, 6, 7})},
        {9, 481, 60, false, Open({1, 2, 3, 4, 5, 6, 7})},
        {10, -481, 67, false, Open({1, 2, 3, 4, 5, 6, 7})},
        {198, 0, 63, false, Open({})},
    };
    // Each case seeds the vertical speed the handler reads and resets FallAccel to 20, which every
    // call lowers by 0.4, even at counter 198.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Frame);
        Enter(0, lnDash, c.Frame);
        Own().VelocityY = c.VelocityY;
        Own().FallAccel = 20.0;
        CallOnce(Handler(lnDash));
        // Expected cells 59-67 are entries of the common table converted through Air; 63 and 76
        // are compared as listed, with 63 going through the same conversion.
        EXPECT_EQ(Own().Cell, c.Cell >= 59 && c.Cell <= 67 ? Air(c.Cell) : c.Cell);
        EXPECT_EQ(Own().HurtOff, c.Hurt ? 1 : 0);
        EXPECT_EQ(Own().FallAccel, 20.0 - 0.4);
        EXPECT_EQ(Row(Own().CancelOnNone), c.Open);
        EXPECT_EQ(Own().LandingAction, actLand);
        EXPECT_EQ(Own().AttackLevel, 1);
    }
    // Entered straight at 3: the launch sets speed 350 and push 310 whatever speed was left from
    // the last case.
    Enter(0, lnDash, 3);
    CallOnce(Handler(lnDash));
    EXPECT_EQ(Own().VelocityY, 350);
    EXPECT_EQ(Own().ImpulseX, 310);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().HurtOff, 1);
}

TEST_F(LintraMovement, TheBackDashJumpsEightPixelsBackAndLandsInItsOwnLanding) {
    // The same routine on the back step the engine's guard-stun answer starts.
    EXPECT_EQ(Handler(actBackStep), Handler(lnBackDash));
    Enter(0, lnBackDash, 0);
    CallOnce(Handler(lnBackDash));
    EXPECT_EQ(Own().Cell, 76);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().LandingAction, lnBackDashLanding);
    EXPECT_EQ(Row(Own().CancelOnNone), Open({5, 6, 7}));
    CallOnce(Handler(lnBackDash));
    CallOnce(Handler(lnBackDash));
    // The third call, counter 2, is the launch: the dash's 350 and 310 with the push negated and
    // an -800 step back.
    EXPECT_EQ(Own().Cell, 77);
    EXPECT_EQ(Own().StepX, -800);
    EXPECT_EQ(Own().VelocityY, 350);
    EXPECT_EQ(Own().ImpulseX, -310);
    EXPECT_EQ(Own().Posture, psAirLocked);
    const struct {
        int32_t Frame, Cell;
        bool Hurt;
        double Fall;
    } air[] = {{3, 77, true, 21.5},   {5, 78, true, 21.5},    {7, 78, true, 21.5},   {8, 78, false, 21.5},
               {10, 77, false, 21.5}, {118, 78, false, 21.5}, {119, 99, false, 20.0}};
    for (const auto& a : air) {
        SCOPED_TRACE(a.Frame);
        Enter(0, lnBackDash, a.Frame);
        // Cell 99 is pre-set so counter 119's expected 99 shows the handler no longer sets a pose
        // there, and 20.0 shows its fall change stopped too.
        Own().Cell = 99;
        Own().FallAccel = 20.0;
        CallOnce(Handler(lnBackDash));
        EXPECT_EQ(Own().Cell, a.Cell);
        EXPECT_EQ(Own().HurtOff, a.Hurt ? 1 : 0);
        EXPECT_EQ(Own().FallAccel, a.Fall);
    }
    // At 129 the back dash gives way to the backward air action with counter 0.
    Enter(0, lnBackDash, 129);
    CallOnce(Handler(lnBackDash));
    EXPECT_EQ(Own().Action, actAirBack);
    EXPECT_EQ(Own().ActionFrame, 0);

    // Through whole frames from the back step: off the ground, down into 1325, standing from its frame 0.
    Fresh();
    const int32_t startX = Own().X;
    Enter(0, actBackStep, 0);
    for (int32_t i = 0; i < 120 && Own().Action == actBackStep; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, lnBackDashLanding);
    // Multiplying by Direction compares along her facing on either side: she ends more than 800
    // behind where she started.
    EXPECT_LT(Own().X * Own().Direction, startX * Own().Direction - 800);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_LE(Own().ActionFrame, 1);
}

TEST_F(LintraMovement, LandingsWakeUpAndDashEndFinishOnTime) {
    const struct {
        int32_t Action, Frames, Ended, EndFrame, Cell;
        bool Next;
    } cases[] = {
        {actLand, 4, actStand, 4, 68, false},           {actLandLong, 16, actStand, 16, 68, false},
        {lnLongLanding, 16, actStand, 16, 68, false},   {actWakeUp, 16, actStandUp, 16, 257, true},
        {lnBackDashLanding, 4, actStand, 0, 79, false}, {lnDashEnd, 16, actStand, 16, 66, false},
    };
    // Calls each landing for its length; Next marks the wake-up, whose end is a request in
    // NextAction rather than a switch, and the back-dash landing ends with counter 0 instead of
    // carrying 4 on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Enter(0, c.Action, 0);
        for (int32_t f = 0; f < c.Frames; ++f) {
            EXPECT_EQ(Own().Action, c.Action) << f;
            CallOnce(Handler(c.Action));
            EXPECT_EQ(Own().AttackOff, 1) << f;
        }
        EXPECT_EQ(c.Next ? Own().NextAction : Own().Action, c.Ended);
        EXPECT_EQ(Own().ActionFrame, c.EndFrame);
        EXPECT_EQ(Own().Cell, c.Cell);
    }
    const struct {
        int32_t Action, Frame, Cell;
        std::vector<uint8_t> Open;
    } rows[] = {
        {actLand, 1, 67, Open({4, 5, 6, 7})},          {actLand, 2, 67, Open({1, 2, 4, 5, 6, 7})},
        {actLand, 3, 68, Open({1, 2, 3, 4, 5, 6, 7})}, {actLandLong, 11, 68, Open({4, 5, 6, 7})},
        {actLandLong, 12, 68, Open({3, 4, 5, 6, 7})},  {actWakeUp, 11, 257, Open({})},
        {actWakeUp, 12, 257, Open({3, 4, 5, 6, 7})},   {lnDashEnd, 5, 74, Open({3, 4, 5, 6, 7})},
        {lnDashEnd, 9, 66, Open({3, 4, 5, 6, 7})},
    };
    // Single calls at chosen counters show when each landing reopens groups, such as actLand
    // opening 4-7 at 1, adding 1 and 2 at 2 and 3 at 3.
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Action << " at " << r.Frame);
        Enter(0, r.Action, r.Frame);
        CallOnce(Handler(r.Action));
        EXPECT_EQ(Own().Cell, r.Cell);
        EXPECT_EQ(Row(Own().CancelOnNone), r.Open);
    }
    Enter(0, actLandLong, 0);
    CallOnce(Handler(actLandLong));
    // The long landing's first call gives 2 frames of throw protection; the wake-up at 3 gives 6
    // with strike invulnerability.
    EXPECT_EQ(Own().ThrowProtection, 2);
    Enter(0, actWakeUp, 3);
    CallOnce(Handler(actWakeUp));
    EXPECT_EQ(Own().HurtOff, 1);
    EXPECT_EQ(Own().InvulnerableTime, 1);
    EXPECT_EQ(Own().ThrowProtection, 6);
}

// Through whole frames: down, then up and forward within the window, gives the high forward jump.
TEST_F(LintraMovement, AHighJumpByPadRisesFasterAndLands) {
    // Two frames of down, then up with her forward bit, must give the high forward jump within ten
    // frames; landing back in the stand resets JumpKind to 0.
    SetSandboxPad(0, padkDown);
    StepSandboxFrames(2);
    SetSandboxPad(0, padkUp | ForwardBit(0));
    for (int32_t i = 0; i < 10 && Own().Action != actAirForward; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actAirForward);
    EXPECT_EQ(Own().JumpKind, 2);
    SetSandboxPad(0, 0);
    for (int32_t i = 0; i < 300 && Own().Action != actStand; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().JumpKind, 0);
}

}  // namespace

}  // namespace lintra_movement_test
