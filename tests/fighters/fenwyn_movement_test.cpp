// Fenwyn's movement handlers called frame by frame on a prepared side (take-offs, the airborne state, the
// air jump, stances, walks, the hop, the back step, landings, wake-up and the recovery), with the round
// loop's per-frame defaults between calls; and her jumps played through whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/helpers.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_movement_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
void CallOnce() { fighter_test::CallOnce(fighter_test::HandlerOf(FenwynDef(), Own().Action)); }

// Groups open with no contact, as a bit mask (bit g: group g).
uint32_t OpenOnNone() {
    // Packs the open groups into a mask, group g at bit g: with every group open the mask is 0xFF,
    // and with only groups 4 to 7 open it is 0xF0, which is what every take-off frame shows. A
    // group counts as open on any nonzero byte, not only on 1.
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= Own().CancelOnNone[g] != 0 ? 1u << g : 0u;
    return m;
}

// Movement handlers called one at a time. Handler state stays in the record from one call to the
// next, so tests that loop over cases call Prepare again at the top of each case.
class FenwynMovement : public FenwynSandbox {
protected:
    void SetUp() override {
        FenwynSandbox::SetUp();
        Prepare();
    }
    // Standing at X 26000 facing right, the opponent 120 pixels ahead, nothing held.
    static void Prepare() {
        // The opponent at 38000 stands ahead of 26000, so nothing turns unless a case moves it to
        // 20000, which is behind.
        Own().X = 26000;
        Own().FacingRight = 1;
        Own().Direction = 1;
        Own().VelocityX = 0;
        Own().VelocityY = 0;
        Own().ImpulseX = 0;
        // JumpKind and WorkVars[0] start at zero, so a take-off is a plain jump unless the history
        // makes it high, and the air-jump mark starts clear.
        Own().JumpKind = 0;
        Own().FallAccel = 0;
        Own().WorkVars[0] = 0;
        Own().Posture = psStand;
        Opp().X = 38000;
        ClearInputHistories(0);
    }
};

// One take-off or air-jump case. Start is the action entered. A steer on an early frame can switch
// the action, so Ran is the action left standing after frame 3. Airborne is the NextAction queued
// by the launch, and SpeedY, Impulse and JumpKind are the launch values.
struct JumpCase {
    const char* What;
    int32_t Start;
    std::function<void(int32_t f)> Holds;  // before the call of frame f
    bool HighJump;
    int32_t Ran;  // the jump start whose frame 3 ran
    int32_t Airborne, SpeedY, Impulse, JumpKind;
};

// Hold setters called before each frame's call. kNone writes nothing.
const auto kNone = [](int32_t) {};
const auto kForward = [](int32_t) { Own().HoldForward = 1; };
const auto kBack = [](int32_t) { Own().HoldBack = 1; };

// Frames 0 to 2 keep cell 55, the standing posture and no next action, and steering is read on
// them. The case that holds forward only from frame 3 stays straight. The call on frame 3
// launches: it queues the airborne action, locks the posture in the air and leaves the counter at
// 4. High jumps launch at 0.6 of the plain speed (880 to 528, 820 to 492), with twice the sideways
// impulse (220 to 440) and JumpKind 2.
TEST_F(FenwynMovement, TakeOffsSteerOnTheirFirstThreeFramesAndLaunchOnTheFourth) {
    const std::vector<JumpCase> cases = {
        {"straight up", actJumpUp, kNone, false, actJumpUp, actAirNeutral, 880, 0, 0},
        {"high straight up", actJumpUp, kNone, true, actJumpUp, actAirNeutral, 528, 0, 2},
        {"forward", actJumpForward, kForward, false, actJumpForward, actAirForward, 820, 220, 0},
        {"high forward", actJumpForward, kForward, true, actJumpForward, actAirForward, 492, 440, 2},
        {"back", actJumpBack, kBack, false, actJumpBack, actAirBack, 820, -200, 0},
        {"high back", actJumpBack, kBack, true, actJumpBack, actAirBack, 492, -400, 2},
        {"forward taken up on frame 2", actJumpUp, [](int32_t f) { Own().HoldForward = f == 2 ? 1 : 0; },
         false, actJumpForward, actAirForward, 820, 220, 0},
        {"back taken up on frame 2 of a high jump", actJumpForward,
         [](int32_t f) {
             Own().HoldForward = 1;
             Own().HoldBack = f == 2 ? 1 : 0;
         },
         true, actJumpBack, actAirBack, 492, -400, 2},
        {"forward only from frame 3 keeps the jump straight", actJumpUp,
         [](int32_t f) { Own().HoldForward = f >= 3 ? 1 : 0; }, false, actJumpUp, actAirNeutral, 880, 0, 0},
        {"nothing held turns a back jump straight", actJumpBack, kNone, false, actJumpUp, actAirNeutral, 880,
         0, 0},
        {"up held keeps a forward jump", actJumpForward, [](int32_t) { Own().HoldUp = 1; }, false,
         actJumpForward, actAirForward, 820, 220, 0},
    };
    for (const JumpCase& c : cases) {
        Prepare();
        Enter(0, c.Start);
        // -999 lets the test check both scalings: halved toward zero on frame 0 it gives -499,
        // then 0.8 at the launch gives -399.2, truncated to -399.
        Own().VelocityX = -999;
        if (c.HighJump) {
            // Down pressed, then up, within the 16 newest entries.
            Own().InputHistory[15] = inpDownPress;
            Own().InputHistory[2] = inpUp;
        }
        for (int32_t f = 0; f <= 3; ++f) {
            c.Holds(f);
            CallOnce();
            EXPECT_EQ(Own().Cell, 55) << c.What << " f" << f;
            EXPECT_EQ(Own().AttackOff, 1) << c.What;
            // The turn is asked for only on frame 0, so the facing is settled before the steer
            // frames.
            EXPECT_EQ(Own().TurnRequest, f == 0 ? 1 : 0) << c.What << " f" << f;
            EXPECT_EQ(OpenOnNone(), 0xF0u) << c.What;
            if (f == 0) {
                EXPECT_EQ(Own().VelocityX, -499) << c.What;  // halved toward zero
            }
            if (f < 3) {
                EXPECT_EQ(Own().NextAction, -1) << c.What << " f" << f;
                EXPECT_EQ(Own().Posture, psStand) << c.What;
            }
        }
        EXPECT_EQ(Own().Action, c.Ran) << c.What;
        EXPECT_EQ(Own().ActionFrame, 4) << c.What;
        EXPECT_EQ(Own().NextAction, c.Airborne) << c.What;
        EXPECT_EQ(Own().VelocityY, c.SpeedY) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKind) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityX, -399) << c.What;  // x 0.8 toward zero
        // Only the air jump sets this mark. A ground take-off leaves it at zero.
        EXPECT_EQ(Own().WorkVars[0], 0) << c.What;
    }
}

// Air jumps start already airborne with JumpKind 2, and each call resets JumpKind to 0, so an air
// jump never floats like a high jump. A hold read on frame 1 still switches the direction, and
// forward wins over the action entered. After frame 3 WorkVars[0] is 1, marking this stay in the
// air as having used its jump.
TEST_F(FenwynMovement, AirJumpsSteerThenLaunchAndMarkTheStayInTheAir) {
    const std::vector<JumpCase> cases = {
        {"up", fwnAirJumpUp, kNone, false, fwnAirJumpUp, actAirNeutral, 560, 0, 0},
        {"forward", fwnAirJumpForward, kForward, false, fwnAirJumpForward, actAirForward, 520, 320, 0},
        {"back", fwnAirJumpBack, kBack, false, fwnAirJumpBack, actAirBack, 520, -320, 0},
        {"up, then back held from frame 1", fwnAirJumpUp, [](int32_t f) { Own().HoldBack = f >= 1 ? 1 : 0; },
         false, fwnAirJumpBack, actAirBack, 520, -320, 0},
        {"forward with nothing held goes up", fwnAirJumpForward, kNone, false, fwnAirJumpUp, actAirNeutral,
         560, 0, 0},
        {"back with forward held", fwnAirJumpBack, kForward, false, fwnAirJumpForward, actAirForward, 520,
         320, 0},
        // No high air jump: a down press before up changes nothing.
        {"up after down, up", fwnAirJumpUp, kNone, true, fwnAirJumpUp, actAirNeutral, 560, 0, 0},
    };
    for (const JumpCase& c : cases) {
        Prepare();
        Enter(0, c.Start);
        Own().Posture = psAir;
        Own().JumpKind = 2;
        Own().VelocityX = 301;
        // The same down-then-up history that makes a ground jump high. The case still expects the
        // plain 560 speed.
        if (c.HighJump) {
            Own().InputHistory[5] = inpDownPress;
            Own().InputHistory[2] = inpUp;
        }
        for (int32_t f = 0; f <= 3; ++f) {
            c.Holds(f);
            CallOnce();
            EXPECT_EQ(Own().Cell, 55) << c.What << " f" << f;
            EXPECT_EQ(Own().JumpKind, 0) << c.What;
            EXPECT_EQ(OpenOnNone(), 0xF0u) << c.What;
            if (f < 3) {
                EXPECT_EQ(Own().WorkVars[0], 0) << c.What << " f" << f;
                EXPECT_EQ(Own().Posture, psAir) << c.What;
            }
        }
        EXPECT_EQ(Own().Action, c.Ran) << c.What;
        EXPECT_EQ(Own().NextAction, c.Airborne) << c.What;
        EXPECT_EQ(Own().VelocityY, c.SpeedY) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().WorkVars[0], 1) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityX, 120) << c.What;  // 301 / 2 = 150, x 0.8
    }
}

// The table shows kinds 0 and 3 open all but group 0 at once (0xFE). Kind 1 keeps groups 0 to 3
// shut through frame 7 and kind 2 through frame 5. Landing always goes to the short landing.
TEST_F(FenwynMovement, AirborneCancelsControlAndTheHighJumpsFloat) {
    const struct {
        int32_t JumpKind, Frame;
        uint32_t Open;
    } cancels[] = {
        {0, 0, 0xFEu}, {1, 0, 0xF0u}, {1, 7, 0xF0u}, {1, 8, 0xFEu},
        {2, 5, 0xF0u}, {2, 6, 0xFEu}, {3, 0, 0xFEu},
    };
    for (const auto& c : cancels) {
        Prepare();
        Enter(0, actAirNeutral, c.Frame);
        Own().JumpKind = c.JumpKind;
        CallOnce();
        EXPECT_EQ(OpenOnNone(), c.Open) << c.JumpKind << " f" << c.Frame;
        EXPECT_EQ(Own().Posture, psAir);
        EXPECT_EQ(Own().LandingAction, actLand);
    }

    const struct {
        bool Back, Forward;
        int32_t Impulse;
    } control[] = {{false, false, 7}, {true, false, -16}, {false, true, 16}, {true, true, 16}};
    // The air control gives -16 for back and 16 for forward, forward winning when both are held.
    // With nothing held, the impulse of 7 is left as it was.
    for (const auto& c : control) {
        Prepare();
        Enter(0, actAirBack);
        Own().ImpulseX = 7;
        Own().HoldBack = c.Back ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        CallOnce();
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.Back << c.Forward;
    }

    // Only the high jump loses 0.6 of its fall's acceleration, on every call.
    for (int32_t kind : {0, 1, 2}) {
        Prepare();
        Enter(0, actAirForward);
        Own().JumpKind = kind;
        Own().FallAccel = 1.5;
        // The expected value repeats the handler's arithmetic: subtract 0.6 in long double, then
        // round to double, once per call. This lets exact equality hold. Three calls take a high
        // jump from 1.5 to about -0.3, while kinds 0 and 1 keep 1.5.
        long double want = 1.5L;
        for (int32_t i = 0; i < 3; ++i) {
            CallOnce();
            if (kind == 2) want = static_cast<double>(static_cast<long double>(want) - 0.6L);
        }
        EXPECT_EQ(Own().FallAccel, static_cast<double>(want)) << kind;
    }
}

TEST_F(FenwynMovement, StancesCellsTurnsAndReleases) {
    // Standing: eight cells, six frames each, every group open; turning when the opponent is behind.
    Enter(0, actStand, 47);
    CallOnce();
    EXPECT_EQ(Own().Cell, 7);
    EXPECT_EQ(OpenOnNone(), 0xFFu);
    EXPECT_EQ(Own().NextAction, -1);
    Enter(0, actStand, 48);
    Opp().X = 20000;
    CallOnce();
    EXPECT_EQ(Own().Cell, 0);
    EXPECT_EQ(Own().NextAction, actTurnStand);
    Opp().X = 38000;

    // Going down: cells 19..23, released early it stands; on its last frame it ends crouched whatever down
    // does.
    const struct {
        int32_t Frame, Down, Cell, Next;
    } down[] = {
        {0, 1, 19, -1}, {3, 1, 19, -1}, {4, 0, 20, actStand}, {18, 1, 23, -1}, {19, 0, 23, actCrouch}};
    for (const auto& c : down) {
        Enter(0, actCrouchDown, c.Frame);
        Own().HoldDown = c.Down;
        CallOnce();
        EXPECT_EQ(Own().Cell, c.Cell) << c.Frame;
        EXPECT_EQ(Own().NextAction, c.Next) << c.Frame;
        EXPECT_EQ(Own().Posture, psCrouch);
    }

    // Crouching: cell 24, the counter held; releasing wins over turning.
    Enter(0, actCrouch, 5);
    Own().HoldDown = 1;
    CallOnce();
    EXPECT_EQ(Own().Cell, 24);
    EXPECT_EQ(Own().ActionFrame, 5);
    EXPECT_EQ(Own().NextAction, -1);
    Opp().X = 20000;
    CallOnce();
    EXPECT_EQ(Own().NextAction, actTurnCrouch);
    Own().HoldDown = 0;
    CallOnce();
    EXPECT_EQ(Own().NextAction, actStandUp);
    Opp().X = 38000;

    // Standing up: four frames, then standing with the counter running on.
    Enter(0, actStandUp);
    // The cell is 25 plus frame / 2. The fourth call switches to standing without resetting the
    // counter, so standing carries on from frame 4.
    const int32_t upCells[] = {25, 25, 26, 26};
    for (int32_t f = 0; f < 4; ++f) {
        CallOnce();
        EXPECT_EQ(Own().Cell, upCells[f]) << f;
        EXPECT_EQ(Own().TurnRequest, f == 0 ? 1 : 0) << f;
        EXPECT_EQ(Own().Action, f == 3 ? actStand : actStandUp) << f;
    }
    EXPECT_EQ(Own().ActionFrame, 4);

    // Turns: thirteen frames, the turn itself on frame 6, group 0 shut.
    for (const auto& t : {std::vector<int32_t>{actTurnStand, 182, actStand, psStand},
                          std::vector<int32_t>{actTurnCrouch, 183, actCrouch, psCrouch}}) {
        Enter(0, t[0]);
        for (int32_t f = 0; f <= 12; ++f) {
            CallOnce();
            if (f <= 11) {
                EXPECT_EQ(Own().Cell, t[1]) << f;
            }
            EXPECT_EQ(Own().TurnRequest, f == 6 ? 1 : 0) << f;
            EXPECT_EQ(OpenOnNone(), 0xFEu);
            EXPECT_EQ(Own().Posture, t[3]);
            EXPECT_EQ(Own().NextAction, f == 12 ? t[2] : -1) << f;
        }
    }
}

TEST_F(FenwynMovement, WalksCellsReleaseAndReverse) {
    // The forward walk runs cells 13 plus (frame / 6) mod 6, so frame 35 gives 18 and frame 36
    // wraps to 13. The back walk runs the same cells in reverse, from 18 down. Letting go stands
    // her up. With the opponent behind, the walk switches to the other walk, keeping its own step
    // size with the sign flipped. The counter goes on across the switch.
    const struct {
        int32_t Action, Frame;
        bool Held, Behind;
        int32_t Cell, Step, After;
    } cases[] = {
        {actWalkForward, 0, true, false, 13, 210, actWalkForward},
        {actWalkForward, 35, true, false, 18, 210, actWalkForward},
        {actWalkForward, 36, true, false, 13, 210, actWalkForward},
        {actWalkForward, 6, false, false, 14, 210, actStand},
        {actWalkForward, 6, false, true, 14, -210, actWalkBack},
        {actWalkBack, 0, true, false, 18, -192, actWalkBack},
        {actWalkBack, 6, true, false, 17, -192, actWalkBack},
        {actWalkBack, 35, true, false, 13, -192, actWalkBack},
        {actWalkBack, 12, false, false, 16, -192, actStand},
        {actWalkBack, 12, true, true, 16, 192, actWalkForward},
    };
    for (const auto& c : cases) {
        Prepare();
        Enter(0, c.Action, c.Frame);
        Own().HoldForward = c.Action == actWalkForward && c.Held ? 1 : 0;
        Own().HoldBack = c.Action == actWalkBack && c.Held ? 1 : 0;
        if (c.Behind) Opp().X = 20000;
        CallOnce();
        EXPECT_EQ(Own().Cell, c.Cell) << c.Action << " f" << c.Frame;
        EXPECT_EQ(Own().StepX, c.Step) << c.Action << " f" << c.Frame;
        EXPECT_EQ(Own().Action, c.After) << c.Action << " f" << c.Frame;
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1);
        EXPECT_EQ(Own().TurnRequest, 1);
        EXPECT_EQ(OpenOnNone(), 0xFFu);
    }
}

TEST_F(FenwynMovement, TheHopLaunchesOnFrameFourAndIsUntouchableOnNineToTwenty) {
    Enter(0, fwnHop);
    Own().VelocityY = -200;  // so the airborne picture differs from the take-off cell
    // ThrowProtection is cleared before each call, so the check sees only that call's write: 1 on
    // frames 0 to 3. The air cell is computed from the velocity read before the call.
    for (int32_t f = 0; f <= 65; ++f) {
        const int32_t v = Own().VelocityY;
        Own().ThrowProtection = 0;
        CallOnce();
        EXPECT_EQ(Own().Cell, f <= 3 ? 55 : kit::AirPoseCell(0, v, f)) << f;
        EXPECT_EQ(Own().ThrowProtection, f <= 3 ? 1 : 0) << f;
        EXPECT_EQ(Own().HurtOff, f >= 9 && f <= 20 ? 1 : 0) << f;
        EXPECT_EQ(OpenOnNone(), f >= 13 ? 0xFEu : 0xF0u) << f;
        EXPECT_EQ(Own().TurnRequest, f == 0 ? 1 : 0) << f;
        EXPECT_EQ(Own().JumpKind, 1);
        EXPECT_EQ(Own().LandingAction, actLand);
        if (f == 4) {
            EXPECT_EQ(Own().Posture, psAirLocked);
            EXPECT_EQ(Own().VelocityY, 530);
            EXPECT_EQ(Own().ImpulseX, 460);
        }
        // On frame 65 the hop hands over to the forward airborne state with the counter back at 0.
        EXPECT_EQ(Own().Action, f == 65 ? actAirForward : fwnHop) << f;
    }
    EXPECT_EQ(Own().ActionFrame, 0);
    // Still a hop: the airborne state keeps groups 0..3 shut for its first eight frames.
    for (int32_t f = 0; f <= 8; ++f) {
        CallOnce();
        EXPECT_EQ(OpenOnNone(), f < 8 ? 0xF0u : 0xFEu) << f;
    }
}

TEST_F(FenwynMovement, TheBackStepIsUntouchableOnItsFirstTwentyEightFrames) {
    // Both back-step actions share the same timing: cell 55 and no vertical speed through frame 7,
    // the launch on frame 8 at 380 up and 380 back, and the back airborne state on frame 65.
    for (int32_t action : {actBackStep, fwnBackStep}) {
        Prepare();
        Enter(0, action);
        for (int32_t f = 0; f <= 65; ++f) {
            const int32_t v = Own().VelocityY;
            CallOnce();
            EXPECT_EQ(Own().Cell, f <= 7 ? 55 : kit::AirPoseCell(0, v, f)) << f;
            EXPECT_EQ(Own().HurtOff, f <= 27 ? 1 : 0) << f;
            EXPECT_EQ(OpenOnNone(), 0xF0u) << f;
            EXPECT_EQ(Own().LandingAction, actLand);
            if (f == 8) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 380);
                EXPECT_EQ(Own().ImpulseX, -380);
            }
            if (f < 8) {
                EXPECT_EQ(Own().VelocityY, 0) << f;
            }
            EXPECT_EQ(Own().Action, f == 65 ? actAirBack : action) << f;
        }
        EXPECT_EQ(Own().ActionFrame, 0);
    }
}

TEST_F(FenwynMovement, RecoveryFlashesHopsBackAndFalls) {
    // Both recoveries start a 12-frame green flash and clear history entry 3 on frame 0. They
    // launch back at 380 up and 180 back on frame 1 and keep every group shut. By the time they
    // hand over on frame 11, combo scaling has gone from 10 to 15.
    for (int32_t action : {actLandRecover, actKnockdownRecover}) {
        Prepare();
        Enter(0, action);
        Own().ComboScaling = 10;
        Own().InputHistory[3] = inpHK;
        for (int32_t f = 0; f <= 11; ++f) {
            CallOnce();
            EXPECT_EQ(Own().HurtOff, 1) << f;
            EXPECT_EQ(Own().LandingAction, actLand) << f;
            EXPECT_EQ(OpenOnNone(), 0u) << f;
            if (f == 0) {
                EXPECT_EQ(Own().PaletteFlashFrames, 12);
                EXPECT_EQ(Own().PaletteFlashGreen, 1024);
                EXPECT_EQ(Own().InputHistory[3], 0);
                EXPECT_EQ(Own().Cell, 55);
            }
            if (f == 1) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 380);
                EXPECT_EQ(Own().ImpulseX, -180);
                EXPECT_EQ(Own().Cell, 55);
            }
            EXPECT_EQ(Own().Action, f == 11 ? actAirBack : action) << f;
        }
        EXPECT_EQ(Own().ActionFrame, 0);
        EXPECT_EQ(Own().ComboScaling, 15);
    }
}

TEST_F(FenwynMovement, LandingsAndWakeUpByBand) {
    // The short landing: five frames, then standing with the counter running on.
    Enter(0, actLand);
    // The short landing's open groups, one mask per frame. It asks for a turn on its first and
    // last frames and carries the counter into standing.
    const uint32_t landCancels[] = {0xE0u, 0xF0u, 0xF4u, 0xF4u, 0xFEu};
    for (int32_t f = 0; f <= 4; ++f) {
        CallOnce();
        EXPECT_EQ(Own().Cell, 65);
        EXPECT_EQ(OpenOnNone(), landCancels[f]) << f;
        EXPECT_EQ(Own().TurnRequest, f == 0 || f == 4 ? 1 : 0) << f;
        EXPECT_EQ(Own().Action, f == 4 ? actStand : actLand) << f;
    }
    EXPECT_EQ(Own().ActionFrame, 5);

    // The long landing (also 1306): sixteen frames.
    for (int32_t action : {actLandLong, fwnLongLanding}) {
        Enter(0, action);
        Own().ThrowProtection = 0;
        const uint32_t longCancels[] = {0x80u, 0xE0u, 0xF0u, 0xF8u};
        for (int32_t f = 0; f <= 15; ++f) {
            CallOnce();
            EXPECT_EQ(Own().Cell, 65) << f;
            // The mask is 0x80 on frame 0, 0xE0 on frames 1 to 4, 0xF0 on frames 5 to 11 and 0xF8
            // on frames 12 to 15.
            EXPECT_EQ(OpenOnNone(), longCancels[f == 0 ? 0 : f <= 4 ? 1 : f <= 11 ? 2 : 3]) << f;
            EXPECT_EQ(Own().TurnRequest, f == 0 || f == 15 ? 1 : 0) << f;
            if (f == 0) {
                EXPECT_EQ(Own().ThrowProtection, 2);
            }
            EXPECT_EQ(Own().Action, f == 15 ? actStand : action) << f;
        }
        EXPECT_EQ(Own().ActionFrame, 16);
    }

    // Waking up: closed until frame 20, then groups 3-7; the stand-up asked for after frame 22.
    Enter(0, actWakeUp);
    for (int32_t f = 0; f <= 22; ++f) {
        CallOnce();
        // Eight cells from 159, one per frame, repeating.
        EXPECT_EQ(Own().Cell, 159 + f % 8) << f;
        EXPECT_EQ(Own().HurtOff, 1);
        EXPECT_EQ(Own().InvulnerableTime, 1);
        EXPECT_EQ(Own().ThrowProtection, 6);
        EXPECT_EQ(OpenOnNone(), f >= 20 ? 0xF8u : 0u) << f;
        EXPECT_EQ(Own().NextAction, f == 22 ? actStandUp : -1) << f;
    }
}

// Whole frames from here on: the pad through the sandbox's keys, the engine in the round loop's order.
class FenwynJumpPlay : public FenwynSandbox {
protected:
    // One frame is stepped before any test input, so each test starts from a stepped frame with
    // the pad clear.
    void SetUp() override {
        FenwynSandbox::SetUp();
        Fresh();
        StepSandboxFrame();
    }
    // The pad bits stay set for the given number of whole frames. Hold(0, 1) releases everything
    // for one frame, which is how the tests make a fresh press.
    static void Hold(uint32_t bits, int32_t frames) {
        SetSandboxPad(0, bits);
        for (int32_t i = 0; i < frames; ++i) StepSandboxFrame();
    }
    // Capped at 300 frames so a flight that never ends fails the test instead of hanging. At the
    // cap it returns 300, which the caller's ASSERT_LT rejects.
    static int32_t UntilLanded() {
        int32_t frames = 0;
        // Every posture from psAir up, the locked one included, counts as airborne here.
        while (Own().Posture >= psAir && frames < 300) {
            Hold(0, 1);
            ++frames;
        }
        return frames;
    }
};

// The air jump goes off on a fresh press of up, not on up held on from the take-off, and only once
// per stay in the air. The mark outlives the landing frame and clears on the first grounded frame
// after it.
TEST_F(FenwynJumpPlay, OnePressOfUpInTheAirGivesOneAirJump) {
    Hold(padkUp, 8);  // take-off and the first airborne frames
    ASSERT_EQ(Own().Action, actAirNeutral);
    Hold(padkUp, 4);  // up held on: no air jump
    EXPECT_EQ(Own().Action, actAirNeutral);
    Hold(0, 1);
    Hold(padkUp, 1);  // pressed again
    EXPECT_EQ(Own().Action, fwnAirJumpUp);
    Hold(padkUp, 4);
    EXPECT_EQ(Own().WorkVars[0], 1);
    EXPECT_EQ(Own().Action, actAirNeutral);
    Hold(0, 1);
    Hold(padkUp, 1);  // a second press in the same stay in the air offers nothing
    EXPECT_EQ(Own().Action, actAirNeutral);
    ASSERT_LT(UntilLanded(), 300) << "never landed";
    // The landing frame still read the air; the ground reader of the first grounded frame clears the mark.
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_EQ(Own().WorkVars[0], 1);
    Hold(0, 1);
    EXPECT_EQ(Own().WorkVars[0], 0);
    // And the next jump has its air jump again.
    Hold(padkUp, 8);
    Hold(0, 1);
    Hold(padkUp, 1);
    EXPECT_EQ(Own().Action, fwnAirJumpUp);
}

TEST_F(FenwynJumpPlay, AHighJumpRisesLowerButFloatsLonger) {
    struct Flight {
        int32_t Peak = 0;
        int32_t Frames = 0;
    };
    // Each flight starts from a fresh sandbox. The high one taps down for a frame and lets go
    // before up, which puts a down press ahead of up in the history. The plain flight runs first,
    // so the final action check is on the high flight's landing.
    const auto fly = [](bool high) {
        Fresh();
        StepSandboxFrame();
        if (high) {
            Hold(padkDown, 1);
            Hold(0, 1);
        }
        Hold(padkUp, 4);
        EXPECT_EQ(Own().JumpKind, high ? 2 : 0);
        Flight fl;
        // The peak starts at the height after the four take-off frames and keeps the smallest Y
        // seen while airborne.
        fl.Peak = Own().Y;
        while (Own().Posture >= psAir && fl.Frames < 300) {
            fl.Peak = std::min(fl.Peak, Own().Y);  // Y grows downward
            Hold(0, 1);
            ++fl.Frames;
        }
        EXPECT_LT(fl.Frames, 300);
        return fl;
    };
    const Flight plain = fly(false);
    const Flight high = fly(true);
    EXPECT_GT(high.Peak, plain.Peak) << "rises lower";
    EXPECT_GT(high.Frames, plain.Frames) << "stays up longer";
    EXPECT_EQ(Own().Action, actLand);
}

}  // namespace

}  // namespace fenwyn_movement_test
