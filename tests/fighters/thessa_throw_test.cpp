// Thessa's throw against a second thessa in the sandbox, through the real hit resolution: the grab, the
// carried opponent's pictures and place, the carry reversed by holding back, the slam on landing, throw
// protection blanking the grab for the rest of its window, and the release of a held opponent when she
// leaves her own actions.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_throw_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kClose = 3000;
constexpr int32_t kSlammed = 410;

class ThessaThrow : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
    }
    static void Fresh() {
        ThessaSandbox::Fresh(kClose);
        // The grab reaches 40 pixels ahead at body height on its reaching cell only.
        Own().CellBoxes[0][21].AttackBox1 = TBox{0, -70, 40, -10};
    }
};

// Steps until she leaves the grab; true when it took hold.
bool Grab() {
    Enter(0, thsThrow);
    for (int32_t i = 0; i < 15 && Own().Action == thsThrow; ++i) StepSandboxFrame();
    return Own().Action == thsThrowCarry;
}

// Whatever the opponent does, standing or crouching, guarding or not, the grab takes it; the carried
// opponent shows its own cells for being carried, band by band, until the slam on landing throws it out.
TEST_F(ThessaThrow, CarriesTheOpponentAndSlamsItOnLanding) {
    struct Case {
        const char* What;
        bool Down;
        bool Back;
    };
    const Case cases[] = {{"standing", false, false},
                          {"crouching", true, false},
                          {"guarding", false, true},
                          {"low guard", true, true}};
    for (const Case& c : cases) {
        Fresh();
        SetSandboxPad(1, (c.Down ? padkDown : 0u) | (c.Back ? BackBit(1) : 0u));
        StepSandboxFrame();
        ASSERT_TRUE(Grab()) << c.What;
        EXPECT_EQ(Opp().Action, actHeld) << c.What;
        const int32_t stamina = Opp().Stamina;
        struct Band {
            int32_t Last;
            int32_t Entry;
        };
        const Band bands[] = {{5, 34}, {9, 46}, {19, 45}, {30, 44}};
        for (const Band& b : bands) {
            while (Own().Action == thsThrowCarry && Own().ActionFrame <= b.Last) {
                StepSandboxFrame();
                EXPECT_EQ(Opp().Action, actHeld) << c.What;
                EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + b.Entry)
                    << c.What << " frame " << Own().ActionFrame;
            }
        }
        int32_t frames = 0;
        while (Own().Action == thsThrowCarry && frames < 100) {
            StepSandboxFrame();
            ++frames;
        }
        ASSERT_EQ(Own().Action, thsThrowSlam) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_EQ(Opp().Action, kSlammed) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
        EXPECT_EQ(Own().Action, actLandLong) << c.What;
    }
}

// Back held as the carry starts turns her round: the leap, the carried opponent and the slam all go the
// other way.
TEST_F(ThessaThrow, BackHeldOnTheFirstFrameReversesTheCarry) {
    for (const bool back : {false, true}) {
        Fresh();
        ASSERT_TRUE(Grab()) << back;
        const int32_t start = Own().X;
        SetSandboxPad(0, back ? BackBit(0) : 0u);
        StepSandboxFrame();  // the carry's frame 0
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().FacingRight, back ? 0 : 1) << back;
        int32_t frames = 0;
        while (Own().Action == thsThrowCarry && frames < 100) {
            StepSandboxFrame();
            ++frames;
            EXPECT_EQ(Opp().X > Own().X, !back) << back << " frame " << Own().ActionFrame;
        }
        ASSERT_EQ(Own().Action, thsThrowSlam) << back;
        EXPECT_EQ(Own().X > start, !back) << back;
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action, kSlammed) << back;
    }
}

// Back held only later in the carry changes nothing.
TEST_F(ThessaThrow, BackHeldLaterKeepsTheCarry) {
    ASSERT_TRUE(Grab());
    StepSandboxFrame();
    SetSandboxPad(0, BackBit(0));
    StepSandboxFrames(5);
    EXPECT_EQ(Own().FacingRight, 1);
    EXPECT_GT(Opp().X, Own().X);
}

// Throw protection running when the grab reaches blanks its codes for the rest of the window, even once
// the protection has run out; the grab takes nothing and runs to its end.
TEST_F(ThessaThrow, ProtectionBlanksTheGrabForTheRestOfItsWindow) {
    struct Case {
        const char* What;
        int32_t Protection;  // set when the grab reaches (frame 3)
        bool Held;
    };
    const Case cases[] = {{"unprotected", 0, true}, {"one frame left", 1, false}, {"long", 30, false}};
    for (const Case& c : cases) {
        Fresh();
        Enter(0, thsThrow);
        StepSandboxFrames(3);
        ASSERT_EQ(Own().ActionFrame, 3);
        Opp().ThrowProtection = c.Protection;
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action == actHeld, c.Held) << c.What;
        if (c.Held) continue;
        for (int32_t f = 4; f <= 7; ++f) {
            const TAttackBytes& a = Own().Attack;
            EXPECT_EQ(a.VsStanding, hrNone) << c.What << " frame " << f;
            EXPECT_EQ(a.VsCrouching, hrNone) << c.What << " frame " << f;
            EXPECT_EQ(a.CounterVsStanding, hrNone) << c.What << " frame " << f;
            EXPECT_EQ(a.CounterVsCrouching, hrNone) << c.What << " frame " << f;
            EXPECT_EQ(Own().AttackOff, 1) << c.What << " frame " << f;
            StepSandboxFrame();
            EXPECT_NE(Opp().Action, actHeld) << c.What << " frame " << f;
        }
        if (c.Protection == 1) {
            EXPECT_EQ(Opp().ThrowProtection, 0) << "it ran out during the window";
        }
        StepSandboxFrames(7);
        EXPECT_EQ(Own().Action, actStand) << c.What;
    }
}

// An airborne opponent has no code to be grabbed with.
TEST_F(ThessaThrow, MissesAnAirborneOpponent) {
    Enter(0, thsThrow);
    bool held = false;
    for (int32_t i = 0; i < 20 && Own().Action == thsThrow; ++i) {
        Opp().Posture = psAir;
        Opp().Y = kFloorY - 2000;
        Opp().VelocityY = 0;
        Enter(1, actAirNeutral);
        StepSandboxFrame();
        held = held || Opp().Action == actHeld;
    }
    EXPECT_FALSE(held);
    EXPECT_EQ(Own().Action, actStand);
}

// A held opponent drops into the knockdown on the first frame after she leaves her own actions; while
// she stays in them it stays held.
TEST_F(ThessaThrow, HeldOpponentDropsOnceSheLeavesHerOwnActions) {
    for (const int32_t leaveTo : {int32_t{actAirNeutral}, int32_t{290}}) {
        Fresh();
        ASSERT_TRUE(Grab());
        StepSandboxFrames(8);
        ASSERT_EQ(Opp().Action, actHeld);
        Own().Action = leaveTo;
        Own().ActionFrame = 0;
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action, actKnockdown) << leaveTo;
        EXPECT_LE(Opp().ActionFrame, 1) << leaveTo;
    }
}

}  // namespace

}  // namespace thessa_throw_test
