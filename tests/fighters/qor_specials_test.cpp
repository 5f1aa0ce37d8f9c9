// Qor's dashing strikes against thessa under the real hit resolution: taken as a player takes them, each
// vanishes for one frame before it strikes once and ends standing; the frames it passes through attacks
// (the heavy one open on one frame only); the gauge one pays on frame 4 and not before; the heavy one's
// hit opens the specials, the others' only the gauge moves.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_specials_test {

namespace {

using namespace attack_probe;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

struct Strike {
    const char* What;
    int32_t Action;
    uint32_t Button;
    int32_t Hidden;  // the vanished frame; the strike comes on the next one
    int32_t End;
};
constexpr Strike kStrikes[] = {
    {"light", qrGroundSpecial, padkLP, 21, 44},
    {"heavy", qrGroundSpecialNeutral, padkHP, 23, 50},
    {"gauge", qrGroundSpecialGauge, padkLP | padkHP, 14, 30},
};

// As a player takes them: down, let go, down and the punch. Each vanishes for one frame, reappears with a
// lunge that strikes thessa once, and stands again at its end.
TEST_F(QorSpecials, EachDashingStrikeVanishesStrikesOnceAndStands) {
    for (const Strike& s : kStrikes) {
        SCOPED_TRACE(s.What);
        Fresh();
        Own().PowerGauge = 10000;
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kFar);
        for (const uint32_t pad : {uint32_t{padkDown}, 0u, uint32_t{padkDown}, padkDown | s.Button}) {
            SetSandboxPad(0, pad);
            StepSandboxFrame();
        }
        SetSandboxPad(0, 0);
        ASSERT_EQ(Own().Action, s.Action);
        const int32_t life = Opp().Life;
        int32_t hits = 0;
        int32_t hiddenFrames = 0;
        int32_t xBefore = 0;
        for (int32_t i = 0; i < 120 && Own().Action == s.Action; ++i) {
            const int32_t f = Own().ActionFrame;
            if (f == s.Hidden + 1) xBefore = Own().X;
            // Close enough to strike only from the strike on: the lunge brings him there.
            if (f > s.Hidden) PlaceOpponent(kClose + 1600);
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) ++hits;
            if (Own().CellSheet == 1 && Own().Cell == 0) {
                ++hiddenFrames;
                EXPECT_EQ(Own().ActionFrame, s.Hidden + 1);
            }
            if (f == s.Hidden + 1) {
                EXPECT_GE(Own().X - xBefore, 1600);
            }
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(hiddenFrames, 1);
        EXPECT_EQ(hits, 1);
        EXPECT_LT(Opp().Life, life);
        EXPECT_EQ(Own().Action, actStand);
        EXPECT_GE(Own().ActionFrame, s.End);
    }
}

// The frames each one passes through attacks: the heavy one can be hit on frame 20, between two bands that
// cannot; the gauge one stays untouchable through its strike's first three frames.
TEST_F(QorSpecials, TheFramesTheyPassThroughAttacks) {
    struct Case {
        int32_t Action;
        int32_t First;
        int32_t Last;
        int32_t Open;  // a frame inside the band that is not passed through, or -1
    };
    for (const Case& c : {Case{qrGroundSpecial, 12, 21, -1}, Case{qrGroundSpecialNeutral, 14, 24, 20},
                          Case{qrGroundSpecialGauge, 4, 17, -1}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 10000;
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        for (int32_t f = 0; f < 30; ++f) {
            qor_test::CallOnce();
            const bool through = f >= c.First && f <= c.Last && f != c.Open;
            EXPECT_EQ(Own().HurtOff, through ? 1 : 0) << f;
        }
    }
}

// The gauge one pays 8000 with a level-1 flash on frame 4; cut off on frame 3 it was free.
TEST_F(QorSpecials, TheGaugeStrikePaysOnFrame4) {
    Own().PowerGauge = 12000;
    PlaceOpponent(kFar);
    Enter(0, qrGroundSpecialGauge);
    for (int32_t f = 0; f < 4; ++f) qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 12000);
    EXPECT_EQ(Own().Afterimages, 1);
    qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 4000);
    EXPECT_EQ(Own().SuperFlashLevel, 1);
    for (int32_t f = 5; f < 30; ++f) qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 4000);
    EXPECT_EQ(Own().Action, actStand);
}

// What a strike's contact opens (the opponent placed where the lunge of step and push brings him in reach):
// the heavy one's hit opens the specials (group 4) as well, its guard only the gauge moves; the light and
// gauge ones open the gauge moves on both.
TEST_F(QorSpecials, WhatAContactOpens) {
    const Open gauge{0, k57, k57};
    const Open heavy{k67, k57, k47};
    ExpectContactCancels(
        [] {
            Fresh();
            Own().PowerGauge = 10000;
        },
        {
            {"light hit", qrGroundSpecial, 0, 22, 27, kClose + 3500, true, cmHit, gauge, gauge},
            {"light guarded", qrGroundSpecial, 0, 22, 27, kClose + 3500, false, cmGuarded, gauge, gauge},
            {"heavy hit", qrGroundSpecialNeutral, 0, 24, 26, kClose + 4000, true, cmHit, heavy, heavy},
            {"heavy guarded", qrGroundSpecialNeutral, 0, 24, 26, kClose + 4000, false, cmGuarded, heavy,
             heavy},
            {"heavy whiff", qrGroundSpecialNeutral, 0, 24, 26, kFar * 2, true, cmNone, heavy, heavy},
            {"gauge hit", qrGroundSpecialGauge, 0, 15, 19, kClose + 4400, true, cmHit, gauge, gauge},
            {"gauge guarded", qrGroundSpecialGauge, 0, 15, 19, kClose + 4400, false, cmGuarded, gauge, gauge},
        });
}

// As a player cancels it: the motion through the strike's wind-up and the punch on the hit's stop frame.
// The light punch starts the light strike; the heavy punch does not start the heavy one again.
TEST_F(QorSpecials, AHeavyStrikeHitCancelsIntoTheLightOneNotItself) {
    struct Case {
        const char* What;
        uint32_t Button;
        int32_t Then;
    };
    SetSandboxFreezes(true);
    for (const Case& c : {Case{"light punch", padkLP, qrGroundSpecial},
                          Case{"heavy punch", padkHP, qrGroundSpecialNeutral}}) {
        SCOPED_TRACE(c.What);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kClose + 4000);
        Enter(0, qrGroundSpecialNeutral);
        CloseGroups();
        StepSandboxFrames(21);
        for (const uint32_t pad : {uint32_t{padkDown}, 0u, uint32_t{padkDown}}) {
            SetSandboxPad(0, pad);
            StepSandboxFrame();
        }
        SetSandboxPad(0, padkDown | c.Button);
        bool hit = false;
        for (int32_t i = 0; i < 4 && Own().Action == qrGroundSpecialNeutral; ++i) {
            StepSandboxFrame();
            hit = hit || Own().CancelMode == cmHit;
        }
        SetSandboxPad(0, 0);
        EXPECT_TRUE(hit);
        EXPECT_EQ(Own().Action, c.Then);
    }
}

}  // namespace

}  // namespace qor_specials_test
