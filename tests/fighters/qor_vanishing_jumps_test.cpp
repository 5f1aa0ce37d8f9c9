// Qor's vanishing jumps against thessa: each leaves a puff and leaps out of sight and out of reach; the
// heavy one brakes its rise and drops in a slam that strikes a lying opponent on its first frame only;
// the gauge one pays nothing itself, goes on into the hanging burst, which pays on its frame 0, sinks a
// tenth of a pixel a frame, leaves the burst and never strikes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/lying_states.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_vanishing_jumps_test {

namespace {

using namespace attack_probe;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;

constexpr int32_t qrVanish = qrKickSpecialFirst;
constexpr int32_t qrVanishDive = qrKickSpecialFirst + 1;
constexpr int32_t qrVanishGauge = qrKickSpecialLast;

bool Hidden() { return Own().CellSheet == 1 && Own().Cell == 0; }

// One handler call a frame: the frames it is hidden and those it passes through attacks, the puff on
// frame 0 where it stands, and the leap.
TEST_F(QorSpecials, VanishingJumpsHideAndPassThroughOnTheirFrames) {
    struct Case {
        int32_t Action;
        int32_t Leap;
        int32_t HiddenLast;  // hidden on 0..HiddenLast (and, for the heavy one, again from 31)
        int32_t ThroughFirst, ThroughLast;
        int32_t Calls;
    };
    for (const Case& c : {Case{qrVanish, 980, 11, 1, 14, 18}, Case{qrVanishDive, 1600, 8, 1, 8, 40},
                          Case{qrVanishGauge, 720, 15, 0, 15, 16}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 10000;
        const std::vector<SpawnCall> puff = {{0, 21, 0, 0}};
        EXPECT_EQ(fighter_test::SpawnRequestsOf(QorDef(), c.Action, c.Calls), puff);
        Fresh();
        Own().PowerGauge = 10000;
        Enter(0, c.Action);
        Own().VelocityX = 700;
        for (int32_t f = 0; f < c.Calls; ++f) {
            qor_test::CallOnce();
            if (f == 0) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, c.Leap);
                EXPECT_EQ(Own().VelocityX, 0);
                EXPECT_EQ(Own().TurnRequest, 1);
            }
            EXPECT_EQ(Hidden(), f <= c.HiddenLast || f >= 31) << f;
            EXPECT_EQ(Own().HurtOff, f >= c.ThroughFirst && f <= c.ThroughLast ? 1 : 0) << f;
            EXPECT_EQ(Own().PowerGauge, 10000) << f;
        }
    }
}

// The heavy one keeps 0.6 of its rising speed a frame on 9-16 in extended precision: 1600 becomes 960
// (a double factor would leave 959); the sideways speed is left alone.
TEST_F(QorSpecials, TheVanishingDiveBrakesItsRiseInExtendedPrecision) {
    struct Case {
        int32_t Frame;
        int32_t Vy;
        int32_t ThenVy;
    };
    for (const Case& c : {Case{9, 1600, 960}, Case{16, -40000, -24000}, Case{12, 7, 4}, Case{8, 1600, 1600},
                          Case{17, 1600, -960}}) {
        SCOPED_TRACE(c.Frame);
        Fresh();
        Enter(0, qrVanishDive, c.Frame);
        Own().VelocityX = 333;
        Own().VelocityY = c.Vy;
        qor_test::CallOnce();
        EXPECT_EQ(Own().VelocityY, c.ThenVy);
        EXPECT_EQ(Own().VelocityX, c.Frame == 17 ? 0 : 333);
    }
}

// Its slam goes live on frame 17 and stays live to the end of the drop; only frame 17 may strike a lying
// opponent.
TEST_F(QorSpecials, TheSlamStrikesLyingOpponentsOnItsFirstFrameOnly) {
    Enter(0, qrVanishDive, 16);
    for (int32_t f = 16; f <= 31; ++f) {
        qor_test::CallOnce();
        EXPECT_EQ(Own().AttackOff, f >= 17 ? 0 : 1) << f;
        EXPECT_EQ(Own().HitsLying, f == 17 ? 1 : 0) << f;
        EXPECT_EQ(Own().UnguardableCrouch, f >= 17 && f <= 30 ? 1 : 0) << f;
    }
    EXPECT_EQ(Own().LandingAction, qrDiveLanding);
}

// In whole frames, with the slam entered at frame 17 twenty pixels above the floor: a lying thessa in reach
// on frame 17 is struck, one that comes in reach on frame 18 is not, while a standing one still is.
TEST_F(QorSpecials, TheSlamReachesALyingOpponentOnFrame17Only) {
    struct Case {
        const char* What;
        bool Lying;
        int32_t ReachFrom;
        bool Struck;
    };
    for (const Case& c :
         {Case{"lying, in reach on 17", true, 17, true}, Case{"lying, in reach from 18", true, 18, false},
          Case{"standing, in reach from 18", false, 18, true}}) {
        SCOPED_TRACE(c.What);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        Enter(0, qrVanishDive, 17);
        Own().Posture = psAir;
        Own().Y -= 2000;
        Own().VelocityY = 0;
        bool struck = false;
        for (int32_t f = 17; f <= 18; ++f) {
            PlaceOpponent(f >= c.ReachFrom ? kClose : kFar);
            if (c.Lying) Enter(1, kLyingDownAction);
            StepSandboxFrame();
            struck = struck || Own().CancelMode == cmHit;
        }
        EXPECT_EQ(struck, c.Struck);
        EXPECT_EQ(Own().AttackOff == 0, !c.Struck);
    }
}

// As a player takes it: down, let go, down and the heavy kick. He leaps out of sight, drops in the slam on
// a thessa standing under him, strikes her once (the slam's own hit; her bounce off the floor costs her
// more) and lands into the dive's landing strike.
TEST_F(QorSpecials, TheVanishingDiveAsAPlayerTakesIt) {
    ArmAllCells();
    SwitchGuardOff();
    PlaceOpponent(kFar);
    for (const uint32_t pad : {uint32_t{padkDown}, 0u, uint32_t{padkDown}, padkDown | padkHK}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrVanishDive);
    int32_t hits = 0;
    int32_t hitFrame = -1;
    for (int32_t i = 0; i < 120 && Own().Action == qrVanishDive; ++i) {
        const int32_t f = Own().ActionFrame;
        if (f >= 17) PlaceOpponent(kClose);
        const bool live = Own().AttackOff == 0;
        StepSandboxFrame();
        if (live && Own().AttackOff == 1 && Own().CancelMode == cmHit) {
            ++hits;
            hitFrame = f;
        }
    }
    EXPECT_EQ(hits, 1);
    EXPECT_GE(hitFrame, 17);
    EXPECT_EQ(Own().Action, qrDiveLanding);
}

// As a player takes the gauge one: down, let go, down and both kicks. Nothing is paid
// through its 16 frames; then the burst pays 8000 once, hangs sinking 10 a frame with gravity held off, never
// attacks nor can be struck, carries armour, and ends in the neutral air action.
TEST_F(QorSpecials, TheGaugeVanishingJumpPaysInTheBurstAndHangs) {
    Own().PowerGauge = 10000;
    PlaceOpponent(kFar);
    for (const uint32_t pad : {uint32_t{padkDown}, 0u, uint32_t{padkDown}, padkDown | padkLK | padkHK}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrVanishGauge);
    // The gauge still grows a little a frame by itself; what it pays shows as its one drop.
    int32_t paid = 0;
    int32_t paidIn = -1;
    int32_t y = 0;
    for (int32_t i = 0; i < 60 && Own().Action != actAirNeutral; ++i) {
        const int32_t action = Own().Action;
        const int32_t f = Own().ActionFrame;
        const int32_t gauge = Own().PowerGauge;
        y = Own().Y;
        StepSandboxFrame();
        if (Own().PowerGauge < gauge) {
            paid += gauge - Own().PowerGauge;
            paidIn = action;
        }
        if (action == qrVanishGauge && f >= 1) {
            EXPECT_EQ(Own().HitArmor, 1) << f;
        }
        if (action != qrKickSpecialGauge || Own().Action != qrKickSpecialGauge) continue;
        if (f == 0) {
            EXPECT_EQ(Own().Cell, 204);
        }
        if (f >= 1) {
            EXPECT_GE(Own().Cell, 272) << f;
            EXPECT_LE(Own().Cell, 275) << f;
        }
        EXPECT_EQ(Own().Y - y, 10) << f;
        EXPECT_EQ(Own().HurtOff, 1) << f;
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(Own().HitArmor, 1) << f;
    }
    EXPECT_LE(paid, 8000);
    EXPECT_GE(paid, 8000 - 3);  // less what it gained by itself in that frame
    EXPECT_EQ(paidIn, qrKickSpecialGauge);
    EXPECT_EQ(Own().Action, actAirNeutral);
    EXPECT_GE(Own().ActionFrame, 16);
}

// Cut off before frame 16 the gauge one was free: the burst alone pays, on its frame 0.
TEST_F(QorSpecials, TheBurstPaysOnItsFirstFrame) {
    const std::vector<SpawnCall> burst = {{1, 28, 0, 0}};
    Own().PowerGauge = 10000;
    EXPECT_EQ(fighter_test::SpawnRequestsOf(QorDef(), qrKickSpecialGauge, 16), burst);
    Fresh();
    Own().PowerGauge = 10000;
    Enter(0, qrKickSpecialGauge);
    qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 2000);
    EXPECT_EQ(Own().SuperFlashLevel, 1);
    for (int32_t f = 1; f < 16; ++f) qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 2000);
    EXPECT_EQ(Own().Action, actAirNeutral);
}

}  // namespace

}  // namespace qor_vanishing_jumps_test
