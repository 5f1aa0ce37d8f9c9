// Lintra's throw against thessa under the real hit resolution: the grab takes a standing or crouching
// opponent, guarding or not, on its one live frame only and never an airborne one; the hold keeps her for 87
// frames whatever she presses, swinging her round a point in front of and above lintra, then launches her
// through any guard without a box test; the second finish holds, strikes and lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace lintra_throw_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class LintraThrow : public LintraVersusThessa {
protected:
    void SetUp() override {
        LintraVersusThessa::SetUp();
        InitMathTables();  // the swing's sine and cosine
        Fresh();
    }
    static void Fresh() {
        LintraVersusThessa::Fresh();
        ArmAllCells();
        PlaceOpponent(kClose);
    }
    static bool Grab() { return GrabTakesHold(lnGrab, lnGrabHold); }
};

// Standing or crouching, guarding or not, she is taken; held through 87 frames of mashing, launched on the
// 88th though she holds back, and lintra stands at 96 with the counter running on.
TEST_F(LintraThrow, TakesAGroundedOpponentHoldsHerEightySevenFramesAndLaunchesHer) {
    struct Case {
        const char* What;
        uint32_t Hold;
    };
    const uint32_t back = BackBit(1);
    for (const Case& c : {Case{"standing", 0}, Case{"crouching", padkDown}, Case{"guarding", back},
                          Case{"low guard", back | padkDown}}) {
        Fresh();
        SetSandboxPad(1, c.Hold);
        StepSandboxFrames(2);
        PlaceOpponent(kClose);
        ASSERT_TRUE(Grab()) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        const int32_t stamina = Opp().Stamina;
        for (int32_t f = 0; f < 87; ++f) {
            SetSandboxPad(1, (f % 2 == 0 ? padkLP | padkHK | padkUp : 0u) | c.Hold);
            StepSandboxFrame();
            ASSERT_EQ(Opp().Action, actHeld) << c.What << " frame " << f;
            ASSERT_EQ(Own().Action, lnGrabHold) << c.What << " frame " << f;
        }
        SetSandboxPad(1, back);
        StepSandboxFrame();  // frame 87: let go and launched
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_EQ(Own().AttackOff, 1) << c.What;
        EXPECT_EQ(Opp().Action, actLaunch) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
        SetSandboxPad(1, 0);
        StepSandboxFrames(7);
        EXPECT_EQ(Own().Action, lnGrabHold) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, actStand) << c.What;
        EXPECT_EQ(Own().ActionFrame, 96) << c.What;
    }
}

// Held, she shows her own first cell of the medium standing hit and swings round a point 8 pixels ahead of
// and 20 above lintra, by up to 30.72 pixels across and 20.48 up and down; from frame 82 she is held still,
// high in front.
TEST_F(LintraThrow, SwingsTheHeldOpponentRoundAPointAheadAndAbove) {
    ASSERT_TRUE(Grab());
    const int32_t heldCell = Opp().CommonCells.At(5);
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (int32_t f = 0; f < 87; ++f) {
        StepSandboxFrame();
        const int32_t dx = (Opp().X - Own().X) * Own().Direction;
        const int32_t dy = Opp().Y - Own().Y;
        ASSERT_EQ(Opp().Cell, heldCell) << f;
        EXPECT_NE(Opp().FacingRight, Own().FacingRight) << f;
        if (f == 0) {
            EXPECT_EQ(dx, 800);  // sine 0, cosine 1
            EXPECT_EQ(dy, 2048 - 2000);
        }
        if (f < 82) {
            minX = std::min(minX, dx);
            maxX = std::max(maxX, dx);
            minY = std::min(minY, dy);
            maxY = std::max(maxY, dy);
        } else {
            EXPECT_EQ(dx, 3200) << f;
            EXPECT_EQ(dy, -2800) << f;
        }
    }
    EXPECT_GE(minX, 800 - 3072);
    EXPECT_LE(maxX, 800 + 3072);
    EXPECT_GE(minY, -2000 - 2048);
    EXPECT_LE(maxY, -2000 + 2048);
    // Nearly the whole circle within the 82 frames.
    EXPECT_GT(maxX - minX, 2 * 2900);
    EXPECT_GT(maxY - minY, 2 * 1900);
}

// The grab is live on frame 3 alone: an opponent that steps in by then is taken, one that comes a frame later
// is not, and neither is one in the air. Without a catch it stands at 18.
TEST_F(LintraThrow, TakesOnlyOnItsLiveFrameAndNeverAnAirborneOpponent) {
    GrabWithReachFrom(lnGrab, 3, kClose);
    EXPECT_EQ(Own().Action, lnGrabHold);
    Fresh();
    GrabWithReachFrom(lnGrab, 4, kClose);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 18);
    EXPECT_NE(Opp().Action, actHeld);
    Fresh();
    EXPECT_FALSE(GrabsAnAirborneOpponent(lnGrab));
    Fresh();
    EXPECT_FALSE(GrabsAnAirborneOpponent(lnGrabSecond));
}

// The second finish holds her behind lintra on frame 0, placed for frame 1 standing with her own picture;
// the strike of frame 1 lands without a box test and through her guard, and lets her go. It keeps its
// number until it stands at 17.
TEST_F(LintraThrow, TheSecondFinishHoldsThenStrikes) {
    for (const bool untouchable : {true, false}) {
        Fresh();
        SetSandboxPad(1, untouchable ? 0u : BackBit(1));
        StepSandboxFrames(2);
        Enter(0, lnThrowSecond);
        CloseGroups();
        Own().CellBoxes[0][271] = TCellBoxes{};
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action, actHeld);
        const int32_t stamina = Opp().Stamina;
        if (untouchable) {
            // Out of reach of the strike, pressing nothing, she stays where the hold put her.
            Opp().InvulnerableTime = 2;
            Opp().HurtOff = 1;
            StepSandboxFrame();
            EXPECT_EQ(Opp().Action, actHeld);
            // 20 pixels behind her, and she then moves one pixel on with the strike's push.
            EXPECT_EQ((Opp().X - Own().X) * Own().Direction, -2000 - 100);
            EXPECT_EQ(Opp().Y - Own().Y, 800);
            EXPECT_EQ(Opp().Posture, psStand);
            EXPECT_EQ(Opp().Cell, Opp().CommonCells.At(5));
            continue;
        }
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmHit);
        EXPECT_LT(Opp().Stamina, stamina);
        EXPECT_NE(Opp().Action, actHeld);
        SetSandboxPad(1, 0);
        int32_t frames = 2;
        while (Own().Action == lnThrowSecond && frames < 40) {
            StepSandboxFrame();
            ++frames;
        }
        EXPECT_EQ(frames, 17);
        EXPECT_EQ(Own().Action, actStand);
        EXPECT_EQ(Own().ActionFrame, 17);
    }
}

// As a player throws: forward, down, back, then HP, a frame each on the pad, right next to thessa.
TEST_F(LintraThrow, APlayersMotionGrabsAndHolds) {
    StepSandboxFrames(2);
    PlaceOpponent(kClose);
    for (const uint32_t bits :
         {ForwardBit(0), padkDown, padkDown | BackBit(0), BackBit(0), BackBit(0) | padkHP}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
        PlaceOpponent(kClose);
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, lnGrab);
    for (int32_t i = 0; i < 10 && Own().Action == lnGrab; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, lnGrabHold);
    StepSandboxFrames(40);
    EXPECT_EQ(Opp().Action, actHeld);
}

}  // namespace

}  // namespace lintra_throw_test
