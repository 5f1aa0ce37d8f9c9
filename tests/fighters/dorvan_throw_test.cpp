// Dorvan's throw against thessa under the real hit resolution: the grab takes a standing or crouching
// opponent, guarding or not, and the blow that follows hurls her away without any box test; an airborne or
// throw-protected opponent is not taken and the grab runs out.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_throw_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kClose = 3000;

class DorvanThrow : public DorvanVsThessa {
protected:
    void SetUp() override {
        DorvanVsThessa::SetUp();
        Fresh();
    }
    static void Fresh() {
        DorvanVsThessa::Fresh(kClose);
        // The grab reaches 40 pixels ahead at body height on its reaching cells only.
        for (int32_t cell : {157, 158}) Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10};
    }
};

// Steps until he leaves the grab; true when it took hold.
bool Grab() {
    Enter(0, dvnThrow);
    for (int32_t i = 0; i < 24 && Own().Action == dvnThrow; ++i) StepSandboxFrame();
    return Own().Action == dvnThrowDone;
}

TEST_F(DorvanThrow, TakesAGroundedOpponentAndHurlsHerAway) {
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
        const int32_t stamina = Opp().Stamina;
        ASSERT_TRUE(Grab()) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        EXPECT_EQ(Opp().Action, actHeld) << c.What;
        // The blow's first frame: an automatic hit, whatever the boxes say.
        Own().CellBoxes[0][37] = TCellBoxes{};
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmHit) << c.What;
        EXPECT_EQ(Opp().Action, actBlowAway) << c.What;
        EXPECT_LT(Opp().Stamina, stamina) << c.What;
        StepSandboxFrames(8);  // frames 1-8
        EXPECT_EQ(Own().Action, dvnThrowDone) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, actLand) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
    }
}

// Held, she sits behind and above his fist facing his way; once he is back in a common action he lets
// her drop.
TEST_F(DorvanThrow, HoldsTheOpponentBehindHimAndDropsHerAfterTheBlow) {
    ASSERT_TRUE(Grab());
    const int32_t x = Own().X;
    const int32_t y = Own().Y;
    // Out of reach of the blow, she stays held through its frames.
    for (int32_t f = 0; f < 10; ++f) {
        Opp().InvulnerableTime = 2;
        Opp().HurtOff = 1;
        StepSandboxFrame();
        ASSERT_EQ(Opp().Action, actHeld) << f;
        if (f == 0) {
            EXPECT_EQ(Opp().X, x - 3200);
            EXPECT_EQ(Opp().Y, y - 2400);
            // She faces the way he faced when she was placed; the engine then turns him towards her, as it
            // turns every grounded level-0 move of his after its first call.
            EXPECT_EQ(Opp().FacingRight, 1);
            EXPECT_EQ(Own().FacingRight, 0);
        }
    }
    ASSERT_EQ(Own().Action, actLand);
    StepSandboxFrame();
    EXPECT_EQ(Opp().Action, actKnockdown);
}

// An airborne opponent has no code to be taken with; a protected one loses the code while protected. The
// grab then stays off for the rest of its window and runs out into the stand.
TEST_F(DorvanThrow, MissesAnAirborneOrProtectedOpponent) {
    struct Case {
        const char* What;
        bool Airborne;
        int32_t Protection;
    };
    const Case cases[] = {{"airborne", true, 0}, {"protected", false, 3}};
    for (const Case& c : cases) {
        Fresh();
        Enter(0, dvnThrow);
        bool held = false;
        for (int32_t i = 0; i < 30 && Own().Action == dvnThrow; ++i) {
            if (c.Airborne) {
                Opp().Posture = psAir;
                Opp().Y = kFloorY - 2000;
                Opp().VelocityY = 0;
                Enter(1, actAirNeutral);
            }
            if (i == 0) Opp().ThrowProtection = c.Protection;
            StepSandboxFrame();
            held = held || Opp().Action == actHeld;
            EXPECT_EQ(Own().AttackOff, 1) << c.What << " frame " << i;
        }
        EXPECT_FALSE(held) << c.What;
        EXPECT_EQ(Own().Action, actStand) << c.What;
        EXPECT_EQ(Own().ActionFrame, 24) << c.What;
    }
}

}  // namespace

}  // namespace dorvan_throw_test
