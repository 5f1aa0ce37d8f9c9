// Wesla's own movement handlers called frame by frame on a loaded pair (the round loop's per-frame defaults
// restored before each call), and her lunge played through whole frames. Her turns, getting up, recovery
// and back dash are lintra's routines, tested with lintra.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_movement_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using wesla_test::Play;
using wesla_test::Stay;

// Test fixture whose helpers call Wesla's own handlers directly and compare her cancel rows as
// byte vectors.
class WeslaMovement : public WeslaSandbox {
protected:
    // Her own handler table is read, so each test runs her routine for that action and no other.
    static TActionHandler Handler(int32_t action) { return Own().ActionHandlers[action]; }
    // If the opponent is to her right, FacingRight becomes 0, and otherwise 1, so she always ends
    // up facing away from them.
    static void FaceAway() { Own().FacingRight = Opp().X > Own().X ? 0 : 1; }
    // Copies cgCount bytes of a cancel row so that gtest can compare and print whole rows.
    static std::vector<uint8_t> Row(const uint8_t* row) { return {row, row + cgCount}; }
    // Builds a row with 1 at each listed group and 0 elsewhere; for example, Open({4, 5, 6, 7})
    // leaves groups 0 to 3 closed. Every index must be below cgCount.
    static std::vector<uint8_t> Open(std::initializer_list<int32_t> open) {
        std::vector<uint8_t> row(cgCount, 0);
        for (int32_t g : open) row[static_cast<size_t>(g)] = 1;
        return row;
    }
};

// Each case is an action and a frame checked against the cell it draws. The stand's frame 36 draws
// cell 0 again, as frame 0 does, so the stand loops.
TEST_F(WeslaMovement, StancesLoopAndStepTheirCells) {
    const struct {
        int32_t Action, Frame, Cell;
    } cases[] = {
        {actStand, 0, 0},       {actStand, 8, 2},        {actStand, 27, 3},      {actStand, 35, 5},
        {actStand, 36, 0},      {actCrouch, 40, 68},     {actCrouchDown, 1, 63}, {actCrouchDown, 2, 64},
        {actCrouchDown, 7, 65}, {actCrouchDown, 26, 67}, {actStandUp, 5, 67},    {actStandUp, 11, 66},
        {actStandUp, 12, 65},   {actStandUp, 21, 64},    {actStandUp, 23, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << " at " << c.Frame);
        Enter(0, c.Action, c.Frame);
        // Down stays held so that the crouching stances keep going instead of rising.
        Own().HoldDown = 1;
        CallOnce(Handler(c.Action));
        EXPECT_EQ(Own().Cell, c.Cell);
        // None of these stances is ever live, and all eight groups stay open to cancel.
        EXPECT_EQ(Own().AttackOff, 1);
        EXPECT_EQ(Row(Own().CancelOnNone), Open({0, 1, 2, 3, 4, 5, 6, 7}));
    }
    // Frame 6 of going down writes no cell.
    Enter(0, actCrouchDown, 6);
    Own().HoldDown = 1;
    // An impossible cell is set first, so a frame that writes nothing leaves it unchanged.
    Own().Cell = 99;
    CallOnce(Handler(actCrouchDown));
    EXPECT_EQ(Own().Cell, 99);
    // Going down crouches at 27; rising stands at 24 with the count running on.
    Enter(0, actCrouchDown, 26);
    CallOnce(Handler(actCrouchDown));
    EXPECT_EQ(Own().NextAction, actCrouch);
    // Rising instead switches Action directly and keeps the frame count running, 23 to 24, rather
    // than restarting it.
    Enter(0, actStandUp, 23);
    CallOnce(Handler(actStandUp));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 24);
    // Crouched and facing away with down released: she rises rather than turning.
    Enter(0, actCrouch, 3);
    // With down released, the crouch queues the stand-up even though a turn would also apply.
    Own().HoldDown = 0;
    FaceAway();
    CallOnce(Handler(actCrouch));
    EXPECT_EQ(Own().NextAction, actStandUp);
}

// Both directions are held, so each walk keeps itself going. The forward walk steps 300 and the
// back walk -180 on every frame checked.
TEST_F(WeslaMovement, WalksStepAndRestartAsTheOtherWalkWhenCrossed) {
    const struct {
        int32_t Walk, Frame, Cell, Step;
    } cases[] = {
        {actWalkForward, 0, 154, 300}, {actWalkForward, 16, 149, 300}, {actWalkForward, 35, 153, 300},
        {actWalkBack, 0, 154, -180},   {actWalkBack, 8, 153, -180},    {actWalkBack, 71, 155, -180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Walk << " at " << c.Frame);
        Enter(0, c.Walk, c.Frame);
        Own().HoldForward = Own().HoldBack = 1;
        CallOnce(Handler(c.Walk));
        EXPECT_EQ(Own().Cell, c.Cell);
        EXPECT_EQ(Own().StepX, c.Step);
        EXPECT_EQ(Own().Action, c.Walk);
        EXPECT_EQ(Row(Own().CancelOnNone), Open({0, 1, 2, 3, 4, 5, 6, 7}));
    }
    // Once crossed, each walk becomes the other walk at frame 1. Forward turns into back with a
    // step of -300, and back turns into forward with a step of 180.
    for (const auto& [walk, other, step] :
         {std::tuple{actWalkForward, actWalkBack, -300}, std::tuple{actWalkBack, actWalkForward, 180}}) {
        SCOPED_TRACE(walk);
        // The sandbox is reset for each case so that the facing set by FaceAway doesn't carry
        // over.
        Fresh();
        Enter(0, walk, 30);
        FaceAway();
        Own().HoldForward = Own().HoldBack = 1;
        CallOnce(Handler(walk));
        EXPECT_EQ(Own().StepX, step);
        EXPECT_EQ(Own().Action, other);
        EXPECT_EQ(Own().ActionFrame, 1);
    }
    // With nothing held, the back walk gives way to the stand and its frame count carries on, 30
    // to 31.
    Fresh();
    Enter(0, actWalkBack, 30);
    CallOnce(Handler(actWalkBack));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 31);
}

// The entered jump decides nothing. What is held at launch picks the air action, and back wins
// over forward.
TEST_F(WeslaMovement, TakeOffsReaimAndLaunchAtThreeWithoutAHighJump) {
    const struct {
        const char* What;
        int32_t Entered;
        bool Up, Forward, Back;
        int32_t Air, VelocityY, ImpulseX;
    } cases[] = {
        {"up kept", actJumpForward, true, false, false, actAirForward, 880, 380},
        {"up-forward", actJumpUp, true, true, false, actAirForward, 880, 380},
        {"released", actJumpBack, false, false, false, actAirNeutral, 920, 0},
        {"back over forward", actJumpUp, true, true, true, actAirBack, 880, -320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        Enter(0, c.Entered, 0);
        // ImpulseX is cleared so that the launch value is read on its own.
        Own().ImpulseX = 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        // A down press just before: no high jump for her.
        Own().InputHistory[5] = inpDownPress | inpDown;
        Own().InputHistory[2] = inpUp;
        // Frames 0 to 2 hold cell 64 with nothing queued and only groups 4 to 7 open.
        for (int32_t f = 0; f < 3; ++f) {
            CallOnce(Handler(Own().Action));
            EXPECT_EQ(Own().Cell, 64) << f;
            EXPECT_EQ(Own().NextAction, -1) << f;
            EXPECT_EQ(Row(Own().CancelOnNone), Open({4, 5, 6, 7})) << f;
        }
        // The fourth call launches. A neutral jump gets 920 of rise against 880 for the others,
        // and an impulse of 380 forward or -320 back.
        CallOnce(Handler(Own().Action));
        EXPECT_EQ(Own().NextAction, c.Air);
        EXPECT_EQ(Own().VelocityY, c.VelocityY);
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX);
        EXPECT_EQ(Own().JumpKind, 0);
        EXPECT_EQ(Own().Posture, psAirLocked);
    }
}

// Falling only: back brakes a forward jump, forward pushes a back jump.
TEST_F(WeslaMovement, AirControlWhileFalling) {
    // Push applies only while VelocityY is negative: -14 for back on a forward jump and +14 for
    // forward on a back jump. VelocityY 0, the same direction, or a neutral jump give 0.
    const struct {
        int32_t Action, VelocityY;
        bool Back, Forward;
        int32_t ImpulseX;
    } cases[] = {
        {actAirForward, -1, true, false, -14}, {actAirForward, 0, true, false, 0},
        {actAirBack, -1, false, true, 14},     {actAirBack, -1, true, false, 0},
        {actAirNeutral, -1, true, true, 0},    {actAirForward, -1, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << " " << c.VelocityY);
        Enter(0, c.Action, 9);
        Own().ImpulseX = 0;
        Own().VelocityY = c.VelocityY;
        Own().HoldBack = c.Back ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        CallOnce(Handler(c.Action));
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX);
        EXPECT_EQ(Own().LandingAction, actLand);
        EXPECT_EQ(Row(Own().CancelOnNone), Open({1, 2, 3, 4, 5, 6, 7}));
    }
}

// Each row gives the cell drawn and the groups open at that frame, so more cancels open as the
// landing ends.
TEST_F(WeslaMovement, LandingsFinishOnTime) {
    const struct {
        int32_t Action, Frame, Cell;
        std::vector<uint8_t> Open;
    } rows[] = {
        {actLand, 0, 74, Open({5, 6, 7})},
        {actLand, 2, 74, Open({2, 4, 5, 6, 7})},
        {actLand, 3, 64, Open({1, 2, 3, 4, 5, 6, 7})},
        {actLandLong, 4, 74, Open({5, 6, 7})},
        {actLandLong, 5, 64, Open({4, 5, 6, 7})},
        {wsLongLanding, 15, 64, Open({3, 4, 5, 6, 7})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Action << " at " << r.Frame);
        Enter(0, r.Action, r.Frame);
        CallOnce(Handler(r.Action));
        EXPECT_EQ(Own().Cell, r.Cell);
        EXPECT_EQ(Row(Own().CancelOnNone), r.Open);
    }
    // The short landing takes 4 calls and the long one 16. Each hands over to the stand with the
    // frame count carried.
    for (const auto& [action, frames] : {std::pair{actLand, 4}, std::pair{actLandLong, 16}}) {
        SCOPED_TRACE(action);
        Enter(0, action, 0);
        for (int32_t f = 0; f < frames; ++f) CallOnce(Handler(action));
        EXPECT_EQ(Own().Action, actStand);
        EXPECT_EQ(Own().ActionFrame, frames);
    }
}

TEST_F(WeslaMovement, TheDashLungesAndOpensAtFive) {
    // The first call clears the buffered punch and the short-history press, stops her sliding, and
    // asks for a turn.
    Enter(0, wsDash, 0);
    Own().VelocityX = 500;
    Own().InputHistory[4] = inpLP;
    Own().ShortHistory[2] = inpRightPress;
    CallOnce(Handler(wsDash));
    EXPECT_EQ(Own().InputHistory[4], 0);
    EXPECT_EQ(Own().ShortHistory[2], 0);
    EXPECT_EQ(Own().VelocityX, 0);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 184);
    // Frame 3 lunges 2400 and frame 4 pushes 400. From frame 5 each call steps 80, and groups 1
    // and 2 open.
    const struct {
        int32_t Frame, Cell, StepX, ImpulseX;
        std::vector<uint8_t> Open;
    } rows[] = {
        {3, 185, 2400, 0, Open({4, 5, 6, 7})},
        {4, 186, 0, 400, Open({4, 5, 6, 7})},
        {5, 186, 80, 0, Open({1, 2, 4, 5, 6, 7})},
        {25, 186, 80, 0, Open({1, 2, 4, 5, 6, 7})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Frame);
        Enter(0, wsDash, r.Frame);
        Own().ImpulseX = Own().StepX = 0;  // the motion step spends them
        CallOnce(Handler(wsDash));
        EXPECT_EQ(Own().Cell, r.Cell);
        EXPECT_EQ(Own().StepX, r.StepX);
        EXPECT_EQ(Own().ImpulseX, r.ImpulseX);
        EXPECT_EQ(Own().AttackLevel, 1);
        EXPECT_EQ(Row(Own().CancelOnNone), r.Open);
    }
    // After frame 25 the dash hands over to the stand at frame 0, so the count restarts here,
    // unlike the stand-up.
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 0);
    // Through whole frames: a lunge well forward, then the stand.
    Fresh();
    const int32_t startX = Own().X;
    Enter(0, wsDash, 0);
    // Over 26 frames she must pass start + 4000: the 2400 lunge plus 20 steps of 80 from frame 5.
    StepSandboxFrames(26);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_GT(Own().X, startX + 2400 + 20 * 80);
}

// On the pad: three light kicks, then (or not) a forward double tap, then the fourth kick at the dash's
// frame 5. The dash cleared the kicks typed before it, so the fourth is a light kick, not the flurry.
TEST_F(WeslaMovement, TheDashPlayedOnThePadForgetsWhatCameBefore) {
    for (const bool dash : {false, true}) {
        SCOPED_TRACE(dash ? "dash" : "no dash");
        Fresh();
        wesla_test::KicksStandAgain(0);
        Own().ActionHandlers[wsLKFlurry] = Stay;
        const uint32_t tap = dash ? padkRight : 0;
        // The tap lands on entries 9 and 11 and makes the forward double tap. Without the dash,
        // these are plain empty frames.
        Play({padkLK, 0, 0, padkLK, 0, 0, padkLK, 0, 0, tap, 0, tap});
        EXPECT_EQ(Own().Action, dash ? wsDash : actStand);
        // Five more frames bring the dash to frame 6, past the frame 5 where cancels open.
        Play({0, 0, 0, 0, 0});
        if (dash) {
            EXPECT_EQ(Own().ActionFrame, 6);
        }
        Own().ActionHandlers[wsStandLK] = Stay;
        Play({padkLK, 0});
        // After the dash the fourth kick is a single light kick. Without it, the four kicks
        // together give the flurry.
        EXPECT_EQ(Own().Action, dash ? wsStandLK : wsLKFlurry);
    }
}

// From frame 5 a jump does not cancel the dash; a new forward double tap starts it again.
TEST_F(WeslaMovement, TheDashPlayedOnThePadRestartsOnADoubleTapButNotOnAJump) {
    Play({padkRight, 0, padkRight});
    EXPECT_EQ(Own().Action, wsDash);
    // Two up presses after frame 5 leave the dash running and her standing, so no jump started.
    Play({0, 0, 0, 0, 0, padkUp, padkUp, 0});
    EXPECT_EQ(Own().Action, wsDash);
    EXPECT_EQ(Own().Posture, psStand);
    // A second double tap restarts the dash at frame 1.
    Play({padkRight, 0, padkRight});
    EXPECT_EQ(Own().Action, wsDash);
    EXPECT_EQ(Own().ActionFrame, 1);
    Play({0});
    // With the pad released, 30 frames are enough for the dash to end in the stand.
    StepSandboxFrames(30);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace wesla_movement_test
