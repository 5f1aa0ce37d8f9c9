// Thessa's special moves against a second thessa in the sandbox: the glitter stream and the objects each
// move asks for, the real-number gravity of the leaps, landings, ends, the dash attacks' inherited
// attack state, and the low grab with its follow-up through the real hit resolution.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/action_def.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/specials.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_specials_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::HandlerOf;
using fighter_test::Opp;
using fighter_test::Own;

uint32_t OpenRow(const uint8_t* row) {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
    return m;
}

class ThessaSpecials : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
    }
};

using Request = fighter_test::SpawnCall;

// Every object request of the handler's calls on frames 0..last, one entry per call at most.
std::vector<Request> RequestsOf(int32_t action, int32_t last) {
    return fighter_test::SpawnRequestsOf(ThessaDef(), action, last + 1);
}

constexpr int32_t kGlitter = thkGlitter;

TEST_F(ThessaSpecials, EachMoveAsksForItsObjectsOnTheirFrames) {
    struct Case {
        int32_t Action;
        int32_t Last;
        std::vector<Request> Expected;
    };
    const std::vector<Request> lightRise = {
        {0, kGlitter, 3200, -800},
        {2, kGlitter, 3000, -1400},
        {4, 27, 800, 0},
        {6, kGlitter, 2400, -2400},
        {8, 28, 800, 0},
        {10, kGlitter, -800, -2400},
        {12, kGlitter, -1600, -2400},
        {16, kGlitter, -1600, -2000},
    };
    std::vector<Request> heavyRise = {
        {0, kGlitter, 3200, -800},
        {2, kGlitter, 3000, -1400},
        {4, kGlitter, 2800, -2000},
        {6, kGlitter, 2400, -2400},
        {8, 27, 800, 0},
        {10, kGlitter, -800, -2400},
        {12, 28, 800, 0},
    };
    for (int32_t f = 16; f <= 22; ++f) heavyRise.push_back({f, kGlitter, -1600, -2000});
    const Case cases[] = {
        {thsDownDownLP, 60, lightRise},
        {thsDownDownHP, 60, heavyRise},
        {thsQuarterBackLK, 60, {{22, 26, 900, -1000}}},
        {thsQuarterBackHK, 60, {{37, 26, 900, -1000}}},
        {thsShotLP, 60, {{12, thkReturningShot, 2400, 3200}}},
        {thsShotHP, 60, {{16, thkDetonatingShot, 2400, 3200}}},
        {thsGrabFollowUp, 60, {{28, 30, 2400, -1600}}},
        {thsHalfCircleLP, 60, {}},
        {thsAirQuarterBackHK, 60, {}},
        {thsDashHK, 60, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(RequestsOf(c.Action, c.Last), c.Expected) << c.Action;
    }
}

// The exported stream run as a loop: it starts again every 20 frames.
TEST_F(ThessaSpecials, GlitterStreamLoopsOverItsCycle) {
    static constexpr kit::ActionDef kLoop{
        .Name = "glitter loop", .Schedule = kThessaGlitterStream, .ScheduleCycle = kThessaGlitterCycle};
    std::vector<int32_t> frames;
    Enter(0, thsDownDownEx);
    for (int32_t f = 0; f < 60; ++f) {
        ApplyFighterFrameDefaults();
        kit::RunAction(0, kLoop);
        if (Own().SpawnKind == kGlitter) frames.push_back(f);
    }
    const std::vector<int32_t> expected = {0,  2,  4,  6,  8,  10, 12, 16, 20, 22, 24, 26,
                                           28, 30, 32, 36, 40, 42, 44, 46, 48, 50, 52, 56};
    EXPECT_EQ(frames, expected);
}

// In play every request becomes one object: seven glitters for the seven frames 16-22 of the heavy rise.
std::vector<int32_t> GlitterFrames;
void RecordGlitter(int32_t slot, int32_t index) {
    GlitterFrames.push_back(FighterRecords[slot].ActionFrame - 1);
    FighterRecords[slot].Objects[index].Live = 0;
}

TEST_F(ThessaSpecials, HeavyRiseMakesOneGlitterPerFrame) {
    GlitterFrames.clear();
    Own().ObjectKindHandlers[kGlitter] = RecordGlitter;
    Enter(0, thsDownDownHP);
    StepSandboxFrames(24);  // frames 0-23
    const std::vector<int32_t> expected = {0, 2, 4, 6, 10, 16, 17, 18, 19, 20, 21, 22};
    EXPECT_EQ(GlitterFrames, expected);
}

// The light leap's glide: the climb shrinks by the extended-precision 0.8, truncated toward zero, and
// the gravity loses 0.6 a frame; the dive sets it to 18.0 and pushes down by 96.
TEST_F(ThessaSpecials, LightLeapGlideAndDiveSteps) {
    struct Case {
        int32_t Frame;
        int32_t VelocityY;
        double FallAccel;
        int32_t ExpectedVelocityY;
        double ExpectedFallAccel;
    };
    const Case cases[] = {
        {8, 728, 24.0, 582, 23.4},  // 582.4
        {21, -7, 0.5, -5, -0.1},    // -5.6 goes toward zero; the gravity may go below zero here
        {14, 3, 1.0, 2, 0.4},       // 2.4
        {8, 1, 30.25, 0, 29.65},    // 0.8
        {7, 728, 24.0, 728, 24.0},  // the glide starts on frame 8
        {22, 100, 3.5, 4, 18.0},    // the dive
        {22, -300, 40.0, -396, 18.0}, {23, 100, 3.5, 100, 3.5},
    };
    const TActionHandler leap = HandlerOf(ThessaDef(), thsQuarterBackLK);
    for (const Case& c : cases) {
        Enter(0, thsQuarterBackLK, c.Frame);
        Own().VelocityY = c.VelocityY;
        Own().FallAccel = c.FallAccel;
        CallOnce(leap);
        EXPECT_EQ(Own().VelocityY, c.ExpectedVelocityY) << c.Frame << " " << c.VelocityY;
        EXPECT_DOUBLE_EQ(Own().FallAccel, c.ExpectedFallAccel) << c.Frame << " " << c.FallAccel;
        EXPECT_EQ(Own().ComboCost, 5) << c.Frame;
    }
}

// The heavy leap raises its gravity to the next whole step on every call, on the ground as well; its
// dive pushes down by 80; its late rows raise the guard damage and every row adds the guarded bonus.
TEST_F(ThessaSpecials, HeavyLeapGravityAndGuardFigures) {
    struct Case {
        int32_t Frame;
        double FallAccel;
        int32_t VelocityY;
        double ExpectedFallAccel;
        int32_t ExpectedVelocityY;
        int32_t GuardDamagePercent;
    };
    const Case cases[] = {
        {0, 48.0, 0, 49.0, 0, 100},       // standing, just entered
        {15, 24.7, 0, 25.0, 0, 100},      // still on the ground
        {30, -0.5, 100, 0.0, 100, 100},   // trunc(0.5)
        {31, -2.5, 100, -1.0, 100, 100},  // trunc(-1.5) goes toward zero
        {37, 30.0, 300, 31.0, 220, 140}, {40, 30.0, 300, 31.0, 300, 140}, {41, 30.0, 300, 31.0, 300, 110},
        {44, 30.0, 300, 31.0, 300, 110}, {45, 30.0, 300, 31.0, 300, 105}, {200, 30.0, 300, 31.0, 300, 105},
    };
    const TActionHandler leap = HandlerOf(ThessaDef(), thsQuarterBackHK);
    for (const Case& c : cases) {
        Enter(0, thsQuarterBackHK, c.Frame);
        Own().FallAccel = c.FallAccel;
        Own().VelocityY = c.VelocityY;
        CallOnce(leap);
        EXPECT_DOUBLE_EQ(Own().FallAccel, c.ExpectedFallAccel) << c.Frame;
        EXPECT_EQ(Own().VelocityY, c.ExpectedVelocityY) << c.Frame;
        EXPECT_EQ(Own().GuardDamagePercent, c.GuardDamagePercent) << c.Frame;
        EXPECT_EQ(Own().GuardedDamageBonus, 1100) << c.Frame;
    }
}

// Moves that leave the ground end by landing into their landing action, well before their fallback.
TEST_F(ThessaSpecials, LeavingMovesLandIntoTheirLandingAction) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t Height;  // 0: entered standing
        int32_t JumpKind;
        int32_t Landing;
    };
    const Case cases[] = {
        {"light rise", thsDownDownLP, 0, 0, thsShortLanding},
        {"heavy rise", thsDownDownHP, 0, 0, thsShortLanding},
        {"light leap", thsQuarterBackLK, 0, 0, actLand},
        {"heavy leap", thsQuarterBackHK, 0, 0, actLand},
        {"leaping slam", thsDashHP, 0, 0, thsDashAttackLanding},
        {"leaping kick", thsDashHK, 0, 0, thsDashAttackLanding},
        {"light hover, straight off the ground", thsAirQuarterBackLK, 6000, 0, thsAirSpecialLanding},
        {"heavy hover, straight off the ground", thsAirQuarterBackHK, 6000, 0, thsAirSpecialLanding},
        {"light hover after a short hop", thsAirQuarterBackLK, 6000, 1, actLandLong},
        {"heavy hover after a high jump", thsAirQuarterBackHK, 6000, 2, actLandLong},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        if (c.Height > 0) {
            Own().Posture = psAir;
            Own().Y = kFloorY - c.Height;
            Own().VelocityY = -300;
            Own().JumpKind = c.JumpKind;
        }
        bool airborne = c.Height > 0;
        int32_t frames = 0;
        while (Own().Action == c.Action && frames < 300) {
            StepSandboxFrame();
            ++frames;
            airborne = airborne || Own().Posture >= psAir;
        }
        EXPECT_TRUE(airborne) << c.What;
        EXPECT_EQ(Own().Action, c.Landing) << c.What;
        EXPECT_EQ(Own().Posture, psStand) << c.What;
        EXPECT_LT(frames, 100) << c.What;
    }
}

// The hover holds its height with no speed and no gravity, then dives.
TEST_F(ThessaSpecials, HoverHoldsItsHeightUntilTheDive) {
    struct Case {
        int32_t Action;
        int32_t Hover;  // hover frames
    };
    for (const Case c : {Case{thsAirQuarterBackLK, 7}, Case{thsAirQuarterBackHK, 10}}) {
        Fresh();
        Enter(0, c.Action);
        Own().Posture = psAir;
        Own().Y = kFloorY - 6000;
        Own().VelocityX = 300;
        Own().VelocityY = 400;
        const int32_t x = Own().X;
        for (int32_t f = 0; f < c.Hover; ++f) {
            StepSandboxFrame();
            EXPECT_EQ(Own().Y, kFloorY - 6000) << c.Action << " frame " << f;
            EXPECT_EQ(Own().X, x) << c.Action << " frame " << f;
        }
        StepSandboxFrame();  // the dive
        EXPECT_GT(Own().Y, kFloorY - 6000) << c.Action;
        EXPECT_EQ(Own().AttackOff, 0) << c.Action;
    }
}

// Where a move hands over when nothing interrupts it, and where a move entered at its count or past it
// hands over at once. The fallbacks of the leaving moves are run on the handler alone.
TEST_F(ThessaSpecials, EndsAndFallbacks) {
    struct Case {
        int32_t Action;
        int32_t EnterFrame;
        int32_t EndFrame;  // ActionFrame after the call that handed over
        int32_t Then;
    };
    const Case cases[] = {
        {thsShotLP, 0, 34, actStand},
        {thsShotHP, 0, 37, actStand},
        {thsHalfCircleLP, 0, 31, actStand},
        {thsHalfCircleHP, 0, 34, actStand},
        {thsDashLP, 0, 22, actStand},
        {thsGrabLunge, 0, 32, actStand},
        {thsGrabFollowUp, 0, 57, actStand},
        {thsShotLP, 50, 51, actStand},
        {thsGrabFollowUp, 57, 58, actStand},
        {thsDownDownLP, 9990, 10000, actStand},
        {thsDownDownHP, 9990, 10000, actStand},
        {thsQuarterBackLK, 9990, 10000, actStand},
        {thsQuarterBackHK, 10500, 10501, actStand},
        {thsAirQuarterBackLK, 990, 1000, actAirForward},
        {thsAirQuarterBackHK, 990, 1000, actAirForward},
        {thsDashHP, 90, 100, actAirForward},
        {thsDashHK, 990, 1000, actAirForward},
    };
    for (const Case& c : cases) {
        const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
        Enter(0, c.Action, c.EnterFrame);
        for (int32_t i = 0; i < 100 && Own().Action == c.Action; ++i) {
            CallOnce(handler);
            ASSERT_EQ(Own().NextAction, -1) << c.Action;
        }
        EXPECT_EQ(Own().ActionFrame, c.EndFrame) << c.Action << " from " << c.EnterFrame;
        EXPECT_EQ(Own().Action, c.Then) << c.Action << " from " << c.EnterFrame;
    }
}

// The dash attacks leave the attack state they were entered with alone on their first frames.
TEST_F(ThessaSpecials, DashAttacksKeepTheAttackTheyCameFrom) {
    struct Case {
        int32_t Action;
        int32_t FirstWrite;  // the first frame that writes AttackOff
        uint8_t Written;     // what that frame writes
    };
    const Case cases[] = {{thsDashLP, 4, 0}, {thsDashHP, 7, 1}, {thsDashHK, 5, 1}};
    for (const Case& c : cases) {
        for (const uint8_t entered : {uint8_t{0}, uint8_t{1}}) {
            const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
            Enter(0, c.Action);
            Own().AttackOff = entered;
            for (int32_t f = 0; f < c.FirstWrite; ++f) {
                CallOnce(handler);
                EXPECT_EQ(Own().AttackOff, entered) << c.Action << " frame " << f;
            }
            CallOnce(handler);
            EXPECT_EQ(Own().AttackOff, c.Written) << c.Action << " entered " << int{entered};
        }
    }
}

// The dashing strike's frames 5-6 open groups 4-7 without contact only once its attack is off.
TEST_F(ThessaSpecials, DashStrikeOpensAfterContactInEveryMode) {
    const TActionHandler strike = HandlerOf(ThessaDef(), thsDashLP);
    constexpr uint32_t kGroups47 = 0xF0u;
    for (const int32_t frame : {5, 6}) {
        for (const uint8_t off : {uint8_t{0}, uint8_t{1}}) {
            Enter(0, thsDashLP, frame);
            Own().AttackOff = off;
            CallOnce(strike);
            EXPECT_EQ(OpenRow(Own().CancelOnNone), off != 0 ? kGroups47 : 0u) << frame << " " << int{off};
            EXPECT_EQ(OpenRow(Own().CancelOnGuard), kGroups47) << frame;
            EXPECT_EQ(OpenRow(Own().CancelOnHit), kGroups47) << frame;
        }
    }
    // Below frame 3 the body cannot be hit; from frame 3 on it can.
    for (int32_t frame = 0; frame < 5; ++frame) {
        Enter(0, thsDashLP, frame);
        CallOnce(strike);
        EXPECT_EQ(Own().HurtOff, frame < 3 || frame == 4 ? 1 : 0) << frame;
    }
}

// Real contact for the grab: an attack box reaching 40 pixels ahead at body height on the grab's
// reaching cell only.
void ArmGrabCell() { Own().CellBoxes[0][325].AttackBox1 = TBox{0, -70, 40, -10}; }
constexpr int32_t kClose = 3000;

// The grab takes a standing or crouching opponent whatever it holds, keeps it for frames 0-3 with its
// own held cell, and the strike of frame 4 lands with no box test and no guard.
TEST_F(ThessaSpecials, LowGrabHoldsThenStrikesThroughAnyGuard) {
    struct Case {
        const char* What;
        bool Crouching;
        int32_t HeldCell;
    };
    const Case cases[] = {
        {"standing, guarding", false, 777},
        {"crouching, guarding", true, 777},
        {"a held cell past the sheet", false, 5000},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmGrabCell();
        Opp().X = Own().X + kClose;
        Opp().CommonCells.Entries[5] = c.HeldCell;
        SetSandboxPad(1, BackBit(1) | (c.Crouching ? padkDown : 0u));
        StepSandboxFrame();  // the opponent settles into its guard stance
        const int32_t stamina = Opp().Stamina;
        Enter(0, thsGrabLunge);
        for (int32_t i = 0; i < 8 && Own().Action == thsGrabLunge; ++i) StepSandboxFrame();
        ASSERT_EQ(Own().Action, thsGrabFollowUp) << c.What;
        for (int32_t f = Own().ActionFrame; f < 4; ++f) {
            StepSandboxFrame();
            EXPECT_EQ(Opp().Action, actHeld) << c.What << " frame " << f;
            EXPECT_EQ(Own().HeldCell, c.HeldCell) << c.What << " frame " << f;
            EXPECT_EQ(Opp().Cell, c.HeldCell) << c.What << " frame " << f;
        }
        Own().CellBoxes[0][327].AttackBox1 = TBox{};  // the strike needs no box
        Own().CellBoxes[0][327].AttackBox2 = TBox{};
        StepSandboxFrame();  // frame 4
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_NE(Opp().Action, actHeld) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
        StepSandboxFrames(60);
        EXPECT_EQ(Own().Action, actStand) << c.What;
    }
}

// The grab misses an airborne opponent and one whose throw protection runs, and runs to its end.
TEST_F(ThessaSpecials, LowGrabMissesAirborneAndProtectedOpponents) {
    struct Case {
        const char* What;
        bool Airborne;
        int32_t Protection;
    };
    const Case cases[] = {{"airborne", true, 0}, {"throw protection", false, 30}};
    for (const Case& c : cases) {
        Fresh();
        ArmGrabCell();
        Opp().X = Own().X + kClose;
        Enter(0, thsGrabLunge);
        bool held = false;
        int32_t frames = 0;
        while (Own().Action == thsGrabLunge && frames < 60) {
            if (c.Airborne) {
                Opp().Posture = psAir;
                Opp().Y = kFloorY - 2000;
                Opp().VelocityY = 0;
                Enter(1, actAirNeutral, Opp().ActionFrame);
            }
            Opp().ThrowProtection = c.Protection;
            StepSandboxFrame();
            ++frames;
            held = held || Opp().Action == actHeld;
        }
        EXPECT_FALSE(held) << c.What;
        EXPECT_EQ(frames, 32) << c.What;
        EXPECT_EQ(Own().Action, actStand) << c.What;
    }
}

// The follow-up's strike on its own: no box anywhere, and a guard held standing, crouching or in the air
// does not stop it.
TEST_F(ThessaSpecials, GrabStrikeNeedsNoBoxAndCannotBeGuarded) {
    struct Case {
        const char* What;
        uint8_t Posture;
        uint32_t Pad;
    };
    const Case cases[] = {
        {"standing", psStand, 0}, {"crouching", psCrouch, padkDown}, {"airborne", psAir, 0}};
    for (const Case& c : cases) {
        Fresh();
        for (TCellBoxes& b : Own().CellBoxes[0]) b.AttackBox1 = b.AttackBox2 = TBox{};
        Opp().X = Own().X + 20000;
        SetSandboxPad(1, BackBit(1) | c.Pad);
        StepSandboxFrame();
        if (c.Posture == psAir) {
            Enter(1, actAirNeutral);
            Opp().Posture = psAir;
            Opp().Y = kFloorY - 4000;
        }
        const int32_t stamina = Opp().Stamina;
        Enter(0, thsGrabFollowUp, 4);
        Own().AttackOff = 1;
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
    }
}

// The rising specials keep the posture they were entered with (a crouch stays a crouch) until the rise.
TEST_F(ThessaSpecials, RisingSpecialsKeepTheEnteredPostureUntilTheRise) {
    struct Case {
        int32_t Action;
        int32_t Rise;
    };
    for (const Case c : {Case{thsDownDownLP, 8}, Case{thsDownDownHP, 12}}) {
        for (const uint8_t entered : {psStand, psCrouch}) {
            const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
            Enter(0, c.Action);
            Own().Posture = entered;
            for (int32_t f = 0; f < c.Rise; ++f) {
                CallOnce(handler);
                EXPECT_EQ(Own().Posture, entered) << c.Action << " frame " << f;
            }
            CallOnce(handler);
            EXPECT_EQ(Own().Posture, psAirLocked) << c.Action;
        }
    }
}

// A dash attack the reader starts in the lunge's open window, before the lunge connects, carries the
// lunge's live attack into its own first frames.
TEST_F(ThessaSpecials, DashAttacksFromTheLungeWindowCarryItsLiveAttack) {
    struct Case {
        int32_t Button;
        int32_t Action;
        int32_t KeptFrames;  // frames before the dash attack writes AttackOff itself
    };
    const Case cases[] = {{inpLP, thsDashLP, 4}, {inpHP, thsDashHP, 7}, {inpHK, thsDashHK, 5}};
    const TActionHandler lunge = HandlerOf(ThessaDef(), thsLungeHP);
    for (const Case& c : cases) {
        for (int32_t lastLungeFrame = 20; lastLungeFrame <= 22; ++lastLungeFrame) {
            Fresh();
            Enter(0, thsLungeHP);
            for (int32_t f = 0; f <= lastLungeFrame; ++f) CallOnce(lunge);
            ASSERT_EQ(Own().AttackOff, 0) << "lunge frame " << lastLungeFrame;
            ASSERT_EQ(Own().Action, thsLungeHP);
            for (int32_t& code : Own().ShortHistory) code = inpNeutral;
            Own().ShortHistory[3] = inpRightPress;
            Own().ShortHistory[2] = inpNeutral;
            Own().ShortHistory[1] = inpRightPress;
            Own().ShortHistory[0] = c.Button;
            ThessaGroundReader(0);
            ASSERT_EQ(Own().Action, c.Action) << "lunge frame " << lastLungeFrame;
            ASSERT_EQ(Own().ActionFrame, 0);
            const TActionHandler dash = HandlerOf(ThessaDef(), c.Action);
            for (int32_t f = 0; f < c.KeptFrames; ++f) {
                CallOnce(dash);
                EXPECT_EQ(Own().AttackOff, 0)
                    << c.Action << " frame " << f << " after lunge frame " << lastLungeFrame;
            }
        }
    }
}

}  // namespace

}  // namespace thessa_specials_test
