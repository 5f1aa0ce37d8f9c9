// Wyx's throw against thessa through the real hit resolution: the grab takes a standing or crouching
// opponent on frames 3-7 only, misses an airborne one and one under throw protection; the backward jump
// carries it in front and above, showing its own cells; the slam on landing hits without a box test with
// the opponent put behind her, and she turns round; a held opponent drops once she leaves her actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_throw_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kClose = 3000;

class WyxThrow : public WyxVersusThessa {
protected:
    void SetUp() override {
        WyxVersusThessa::SetUp();
        Arm();
    }
    // The grab reaches 40 pixels ahead at body height on its reaching cell only.
    static void Arm() {
        Own().CellBoxes[0][201].AttackBox1 = TBox{0, -70, 40, -10};
        Opp().X = Own().X + kClose;
    }
};

// Steps until she leaves the grab; true when it took hold.
bool Grab() {
    Enter(0, wyxThrow);
    for (int32_t i = 0; i < 15 && Own().Action == wyxThrow; ++i) StepSandboxFrame();
    return Own().Action == wyxThrowCarry;
}

TEST_F(WyxThrow, CarriesTheOpponentThroughABackwardJumpAndSlamsItBehindHer) {
    for (const uint32_t oppPad : {0u, padkDown, BackBit(1)}) {
        Fresh();
        Arm();
        SetSandboxPad(1, oppPad);
        StepSandboxFrame();
        ASSERT_TRUE(Grab()) << oppPad;
        const int32_t start = Own().X;
        StepSandboxFrame();  // the carry's frame 0
        ASSERT_EQ(Opp().Action, actHeld) << oppPad;
        EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + 46) << oppPad;
        EXPECT_EQ(Opp().FacingRight, Own().FacingRight) << oppPad;
        int32_t frames = 0;
        while (Own().Action == wyxThrowCarry && frames < 100) {
            const int32_t x = Own().X;
            StepSandboxFrame();
            ++frames;
            if (Own().Action != wyxThrowCarry) break;
            EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + 45) << oppPad;
            // In front of her by her place before the frame's sideways motion, above her after her rise
            // or fall.
            EXPECT_EQ(Opp().X, x + 2400) << oppPad << " frame " << Own().ActionFrame;
            EXPECT_EQ(Opp().Y, Own().Y - 3200) << oppPad << " frame " << Own().ActionFrame;
        }
        ASSERT_EQ(Own().Action, wyxThrowSlam) << oppPad;
        EXPECT_LT(Own().X, start) << oppPad;  // a jump backward
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();  // the slam's frame 0
        EXPECT_EQ(Own().CancelMode, cmHit) << oppPad;
        EXPECT_LT(Opp().Stamina, stamina) << oppPad;
        EXPECT_LT(Opp().X, Own().X) << oppPad;  // behind her
        EXPECT_EQ(Own().FacingRight, 1) << oppPad;
        StepSandboxFrame();  // frame 1: the hand-over turns her round
        EXPECT_EQ(Own().Action, actLandLong) << oppPad;
        EXPECT_EQ(Own().FacingRight, 0) << oppPad;
        EXPECT_NE(Opp().Action, actHeld) << oppPad;
        SetSandboxPad(1, 0);
    }
}

// Played by pad as a player does: LP held, LK pressed, and the throw runs through carry and slam.
TEST_F(WyxThrow, PadThrowRunsFromGrabToSlam) {
    SetSandboxPad(0, padkLP);
    StepSandboxFrame();
    SetSandboxPad(0, padkLP | padkLK);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    EXPECT_EQ(Own().Action, wyxThrow);
    std::vector<int32_t> path = {Own().Action};
    const int32_t life = Opp().Life;
    for (int32_t i = 0; i < 150 && Own().Action != actStand; ++i) {
        StepSandboxFrame();
        if (Own().Action != path.back()) path.push_back(Own().Action);
    }
    EXPECT_EQ(path, (std::vector<int32_t>{wyxThrow, wyxThrowCarry, wyxThrowSlam, actLandLong, actStand}));
    EXPECT_LT(Opp().Life, life);
}

// The grab is live on frames 3-7 only: an opponent that steps into reach later is not taken.
TEST_F(WyxThrow, GrabIsLiveThreeToSeven) {
    struct Case {
        int32_t ReachFrom;  // the opponent moves into reach before this frame's call
        bool Held;
    };
    for (const Case c : {Case{3, true}, Case{7, true}, Case{8, false}}) {
        Fresh();
        Arm();
        attack_runs::GrabWithReachFrom(wyxThrow, c.ReachFrom, kClose);
        EXPECT_EQ(Opp().Action == actHeld, c.Held) << c.ReachFrom;
        EXPECT_EQ(Own().Action, c.Held ? wyxThrowCarry : actStand) << c.ReachFrom;
    }
}

// Against throw protection the codes count as none; an airborne opponent has no code to be taken with.
TEST_F(WyxThrow, MissesAProtectedOrAirborneOpponent) {
    Opp().ThrowProtection = 30;
    EXPECT_FALSE(Grab());
    EXPECT_EQ(Own().Action, actStand);
    Fresh();
    Arm();
    EXPECT_FALSE(attack_runs::GrabsAnAirborneOpponent(wyxThrow));
    EXPECT_EQ(Own().Action, actStand);
}

// She lands long without the slam (a landing action forced to 81): the held opponent drops into the
// knockdown. A carried cell outside the opponent's sheet (5000) is passed on as it is and fails nothing.
TEST_F(WyxThrow, HeldOpponentDropsWhenSheLeavesHerActions) {
    Opp().CommonCells.Entries[45] = 5000;
    ASSERT_TRUE(Grab());
    StepSandboxFrames(4);
    ASSERT_EQ(Opp().Action, actHeld);
    EXPECT_EQ(Opp().Cell, 5000);
    Enter(0, actLandLong);
    StepSandboxFrame();
    EXPECT_EQ(Opp().Action, actKnockdown);
}

}  // namespace

}  // namespace wyx_throw_test
