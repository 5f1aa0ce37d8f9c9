// Qor's throw against thessa under the real hit resolution: pressed as a player presses it, the grab takes
// a standing or crouching opponent, guarding or not; the hold shows her own held poses at their places, may
// turn him round, and lets her go at frame 4 into an unguardable trip that needs no box; an airborne
// opponent is not taken.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_throw_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class QorThrow : public QorVersusThessa {
protected:
    void SetUp() override {
        QorVersusThessa::SetUp();
        Start();
    }
    static void Start() {
        Fresh();
        // The grab reaches 40 pixels ahead at body height on its reaching cell only.
        Own().CellBoxes[0][62].AttackBox1 = TBox{0, -70, 40, -10};
        PlaceOpponent(kClose);
    }
};

// Pressed as a player presses light punch and light kick together, stepping until the grab has ended;
// true when it took hold.
bool GrabAsAPlayer() {
    SetSandboxPad(0, padkLP | padkLK);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    EXPECT_EQ(Own().Action, qrThrow);
    for (int32_t i = 0; i < 20 && Own().Action == qrThrow; ++i) StepSandboxFrame();
    return Own().Action == qrThrowHold;
}

TEST_F(QorThrow, TakesAGroundedOpponentAndTripsHer) {
    struct Case {
        const char* What;
        bool Down;
        bool Back;
    };
    for (const Case& c : {Case{"standing", false, false}, Case{"crouching", true, false},
                          Case{"guarding", false, true}, Case{"low guard", true, true}}) {
        Start();
        SetSandboxPad(1, (c.Down ? padkDown : 0u) | (c.Back ? BackBit(1) : 0u));
        StepSandboxFrame();
        ASSERT_TRUE(GrabAsAPlayer()) << c.What;
        const int32_t life = Opp().Life;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        EXPECT_EQ(Opp().Action, actHeld) << c.What;
        // No box anywhere from here: the trip is an automatic hit.
        for (TCellBoxes& boxes : Own().CellBoxes[0]) boxes = TCellBoxes{};
        StepSandboxFrames(4);  // frames 0-3: held
        EXPECT_EQ(Opp().Action, actHeld) << c.What;
        EXPECT_EQ(Opp().Life, life) << c.What;
        StepSandboxFrame();  // frame 4: let go and tripped at once
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_EQ(Opp().Action, actKnockdownShort) << c.What;
        EXPECT_LT(Opp().Life, life) << c.What;
        SetSandboxPad(1, 0);
        StepSandboxFrames(18);  // frames 5-22
        EXPECT_EQ(Own().Action, actStand) << c.What;
        EXPECT_EQ(Own().ActionFrame, 23) << c.What;
    }
}

// Held, she shows her own held poses (common cells 34, then 46) at the hold's places, facing him; at the
// release she faces his way.
TEST_F(QorThrow, HoldsHerInHerOwnPosesAtTheHoldsPlaces) {
    ASSERT_TRUE(GrabAsAPlayer());
    struct Case {
        int32_t Entry;
        int32_t Dx;
        int32_t Dy;
    };
    for (const Case c :
         {Case{34, 2400, -300}, Case{34, 2400, -300}, Case{34, 2400, -300}, Case{46, 1760, -740}}) {
        const int32_t f = Own().ActionFrame;
        StepSandboxFrame();
        ASSERT_EQ(Opp().Action, actHeld) << f;
        EXPECT_EQ(Opp().Cell, Opp().CommonCells.At(c.Entry)) << f;
        EXPECT_EQ(Opp().X - Own().X, c.Dx * Own().Direction) << f;
        EXPECT_EQ(Opp().Y - Own().Y, c.Dy) << f;
        EXPECT_NE(Opp().FacingRight, Own().FacingRight) << f;
    }
    EXPECT_NE(Opp().CommonCells.At(34), Opp().CommonCells.At(46));
}

// Back held on the hold's first frame turns him round before he throws: the trip sends her the other way.
// He turns back to her at its end.
TEST_F(QorThrow, BackHeldAtTheFirstHoldFrameTurnsHimRound) {
    for (const bool back : {false, true}) {
        Start();
        ASSERT_TRUE(GrabAsAPlayer()) << back;
        const int32_t facing = Own().FacingRight;
        SetSandboxPad(0, back ? BackBit(0) : 0u);
        StepSandboxFrame();
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().FacingRight, back ? 1 - facing : facing) << back;
        // Placed on his new facing side.
        EXPECT_EQ(Opp().X - Own().X, 2400 * Own().Direction) << back;
        StepSandboxFrames(21);  // frames 1-21
        EXPECT_EQ(Own().FacingRight, back ? 1 - facing : facing) << back;
        StepSandboxFrame();  // frame 22 turns round again
        EXPECT_EQ(Own().FacingRight, back ? facing : 1 - facing) << back;
    }
}

// An airborne opponent has no code to be taken with: the grab runs out into the stand.
TEST_F(QorThrow, MissesAnAirborneOpponent) {
    Own().CellBoxes[0][62].AttackBox1 = TBox{0, -200, 40, 0};
    EXPECT_FALSE(GrabsAnAirborneOpponent(qrThrow));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 15);
}

}  // namespace

}  // namespace qor_throw_test
