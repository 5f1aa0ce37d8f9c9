// Qor's rising strikes and dives against thessa: taken as a player takes them, each strikes once as it
// leaves the ground on its strike frame; the gauge one pays on frame 3 and not before and passes through
// attacks until it is out; the braking keeps its factor in extended precision, truncated toward zero; a
// back quarter circle and the heavy punch younger than 16 frames turns the heavy and gauge ones into their
// dive on their last two frames only, and the dive lands into the air specials' landing.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_rising_specials_test {

namespace {

using namespace attack_probe;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t qrRisingLP = qrFirstRising;
constexpr int32_t qrRisingHP = qrFirstRising + 1;
constexpr int32_t qrRisingGauge = qrFirstRising + 2;
constexpr int32_t qrDiveUnused = qrFirstRising + 3;
constexpr int32_t qrDiveHP = qrFirstRising + 4;
constexpr int32_t qrDiveGauge = qrLastRising;

// Steps whole frames with the pads held in turn, one entry a frame.
void PlayPads(std::initializer_list<uint32_t> pads) {
    for (const uint32_t pad : pads) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
}

struct Rise {
    const char* What;
    int32_t Action;
    uint32_t Button;  // pressed with the forward quarter circle; the gauge one holds both punches
    int32_t Strike;   // the strike and take-off frame
    int32_t Push;     // its ImpulseX and VelocityY
    int32_t End;
};
constexpr Rise kRises[] = {
    {"light", qrRisingLP, padkLP, 12, 800, 36},
    {"heavy", qrRisingHP, padkHP, 16, 900, 40},
    {"gauge", qrRisingGauge, padkLP | padkHP, 8, 1000, 30},
};

// One handler call a frame: grounded with the attack off up to the strike frame; on it airborne with the
// strike switched on, the step of 800 and the move's push both ways; at its end it goes on to the
// forward air action.
TEST_F(QorSpecials, EachRisingStrikeTakesOffStrikingOnItsStrikeFrame) {
    for (const Rise& c : kRises) {
        SCOPED_TRACE(c.What);
        Fresh();
        Own().PowerGauge = 10000;
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Strike; ++f) {
            qor_test::CallOnce();
            EXPECT_EQ(Own().Posture, psStand) << f;
            EXPECT_EQ(Own().AttackOff, 1) << f;
        }
        qor_test::CallOnce();
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().AttackOff, 0);
        EXPECT_EQ(Own().StepX, 800);
        EXPECT_EQ(Own().ImpulseX, c.Push);
        EXPECT_EQ(Own().VelocityY, c.Push);
        while (Own().ActionFrame < c.End - 1) qor_test::CallOnce();
        EXPECT_EQ(Own().Action, c.Action);
        qor_test::CallOnce();
        EXPECT_EQ(Own().Action, actAirForward);
        EXPECT_GE(Own().ActionFrame, c.End);
    }
}

// As a player takes them: down, down-forward, forward and the punch. Each hits thessa once, is off the
// ground after its strike and leaves the move in the air or standing again.
TEST_F(QorSpecials, RisingStrikesAsAPlayerTakesThem) {
    for (const Rise& c : kRises) {
        SCOPED_TRACE(c.What);
        Fresh();
        Own().PowerGauge = 10000;
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kClose);
        const uint32_t fwd = ForwardBit(0);
        const uint32_t hold = c.Button == (padkLP | padkHP) ? padkLP : 0;
        PlayPads({padkDown | hold, padkDown | fwd | hold, fwd | hold, fwd | c.Button});
        ASSERT_EQ(Own().Action, c.Action);
        const int32_t groundY = Own().Y;
        int32_t hits = 0;
        int32_t highest = groundY;
        for (int32_t i = 0; i < 80 && Own().Action == c.Action; ++i) {
            PlaceOpponent(kClose);
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) ++hits;
            if (Own().Y < highest) highest = Own().Y;
        }
        EXPECT_EQ(hits, 1);
        EXPECT_LT(highest, groundY - 2000);
        EXPECT_TRUE(Own().Action == actAirForward || Own().Action == actStand) << Own().Action;
    }
}

// The gauge one passes through attacks on frames 0-10 and pays 8000 with a level-1 flash on frame 3: cut
// off on frame 2 it was free. Its dive passes through attacks on its strike frames 3-5 only; the other
// dives and rising strikes never do.
TEST_F(QorSpecials, WhatTheGaugeRiseAndDivePayAndPassThrough) {
    struct Case {
        int32_t Action;
        int32_t First;  // the frames passed through, -1 for none
        int32_t Last;
        int32_t PayFrame;  // -1: pays nothing
    };
    for (const Case& c :
         {Case{qrRisingGauge, 0, 10, 3}, Case{qrDiveGauge, 3, 5, -1}, Case{qrRisingLP, -1, -1, -1},
          Case{qrRisingHP, -1, -1, -1}, Case{qrDiveHP, -1, -1, -1}, Case{qrDiveUnused, -1, -1, -1}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 12000;
        Enter(0, c.Action);
        for (int32_t f = 0; f < 30 && Own().Action == c.Action; ++f) {
            qor_test::CallOnce();
            EXPECT_EQ(Own().HurtOff, f >= c.First && f <= c.Last ? 1 : 0) << f;
            EXPECT_EQ(Own().PowerGauge, f >= c.PayFrame && c.PayFrame >= 0 ? 4000 : 12000) << f;
            EXPECT_EQ(Own().SuperFlashLevel, f == c.PayFrame ? 1 : 0) << f;
        }
    }
}

// Braking keeps 0.9 (the rise) or 0.75 (the dive's wind-up) of both speeds in extended precision,
// truncated toward zero.
TEST_F(QorSpecials, BrakingTruncatesTowardZero) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Vx, Vy;
        int32_t ThenVx, ThenVy;
    };
    for (const Case& c : {Case{qrRisingLP, 20, 1000, -333, 900, -299}, Case{qrRisingHP, 35, -7, 11, -6, 9},
                          Case{qrRisingGauge, 14, 40000, -40000, 36000, -36000},
                          Case{qrDiveHP, 0, -801, 401, -600, 300}, Case{qrDiveGauge, 2, 3, -3, 2, -2}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Enter(0, c.Action, c.Frame);
        Own().VelocityX = c.Vx;
        Own().VelocityY = c.Vy;
        qor_test::CallOnce();
        EXPECT_EQ(Own().VelocityX, c.ThenVx);
        EXPECT_EQ(Own().VelocityY, c.ThenVy);
    }
}

// The dive command as a player enters it during the rise: down, down-back, back and the heavy punch, its
// last entry seen by the call of the frame given. Only the last two frames look for it, its first entry
// at most 16 back: entered earlier it still counts then, if it is young enough.
TEST_F(QorSpecials, TheDiveChainsOnTheLastTwoFramesOnly) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t PressFrame;  // the call that sees the heavy punch
        int32_t Decided;     // the call that starts the dive, -1: none
        int32_t Dive;
    };
    for (const Case& c : {
             Case{"heavy, on its first chain frame", qrRisingHP, 38, 38, qrDiveHP},
             Case{"heavy, on its last chain frame", qrRisingHP, 39, 39, qrDiveHP},
             Case{"heavy, entered earlier", qrRisingHP, 30, 38, qrDiveHP},
             Case{"heavy, its first entry 16 old at frame 38", qrRisingHP, 25, 38, qrDiveHP},
             Case{"heavy, its first entry 17 old", qrRisingHP, 24, -1, qrDiveHP},
             Case{"gauge, on its first chain frame", qrRisingGauge, 28, 28, qrDiveGauge},
             Case{"gauge, entered earlier", qrRisingGauge, 20, 28, qrDiveGauge},
             Case{"gauge, too old", qrRisingGauge, 12, -1, qrDiveGauge},
         }) {
        SCOPED_TRACE(c.What);
        Fresh();
        Own().PowerGauge = 10000;
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        CloseGroups();
        const uint32_t back = BackBit(0);
        while (Own().ActionFrame < c.PressFrame - 3) StepSandboxFrame();
        int32_t decided = -1;
        int32_t next = 0;
        auto step = [&](uint32_t pad) {
            SetSandboxPad(0, pad);
            const int32_t f = Own().ActionFrame;
            StepSandboxFrame();
            if (decided < 0 && Own().Action != c.Action) {
                decided = f;
                next = Own().Action;
            }
        };
        for (const uint32_t pad : {uint32_t{padkDown}, padkDown | back, back, back | padkHP}) step(pad);
        for (int32_t i = 0; i < 20 && decided < 0; ++i) step(0);
        SetSandboxPad(0, 0);
        if (c.Decided < 0) {
            EXPECT_NE(next, c.Dive);
        } else {
            EXPECT_EQ(decided, c.Decided);
            EXPECT_EQ(next, c.Dive);
        }
    }
}

// The dive brakes, then drops forward with gravity held off for its strike frame, strikes a thessa below
// it once and lands into the air specials' landing.
TEST_F(QorSpecials, TheDiveDropsStrikesAndLandsIntoTheLanding) {
    for (const int32_t dive : {qrDiveHP, qrDiveGauge, qrDiveUnused}) {
        SCOPED_TRACE(dive);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        Enter(0, dive);
        Own().Posture = psAir;
        Own().Y -= 6000;
        Own().VelocityY = 0;
        PlaceOpponent(kClose);
        int32_t hits = 0;
        int32_t yBefore = 0;
        for (int32_t i = 0; i < 120 && Own().Action == dive; ++i) {
            const int32_t f = Own().ActionFrame;
            if (f == 3) yBefore = Own().Y;
            PlaceOpponent(kClose);
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) ++hits;
            if (f == 3) {
                EXPECT_EQ(Own().NoGravity, 1);
                EXPECT_LT(Own().Y, yBefore);  // gravity held off, the drop speed moves it up
            }
        }
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(Own().Action, qrAirSpecialLanding);
    }
}

}  // namespace

}  // namespace qor_rising_specials_test
