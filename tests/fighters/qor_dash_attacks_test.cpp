// Qor's dash attacks against thessa under the real hit resolution: the jumping one takes off at frame 8,
// strikes twice with its own guard damage each and lands in the long landing; the slide creeps on, leaves
// the attack as the move before left it until frame 16, hits harder early and beats a standing guard; the
// one nothing enters passes through attacks at its start and strikes once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_dash_attacks_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class QorDashAttacks : public QorVersusThessa {};

// A reach box tall enough to meet her from the jump's height.
void ArmTall() { fighter_test::ArmAllCells(0, TBox{0, -200, 40, 100}); }

// As a player takes it: a double tap forward and heavy punch starts the jump; it leaves the floor at frame
// 8 and lands in the long landing.
TEST_F(QorDashAttacks, TheJumpingAttackTakesOffAtFrame8AndLandsLong) {
    PlaceOpponent(kFar);
    for (const uint32_t pad : {padkRight, 0u, padkRight, padkRight | padkHP}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrDashHP);
    std::vector<int32_t> heights;
    int32_t frames = 1;
    while (Own().Action == qrDashHP && frames < 200) {
        heights.push_back(kFloorY - Own().Y);
        StepSandboxFrame();
        ++frames;
    }
    ASSERT_GT(heights.size(), 10u);
    for (int32_t f = 0; f < 8; ++f) EXPECT_EQ(heights[static_cast<size_t>(f)], 0) << f;
    EXPECT_GT(heights[9], 0);
    EXPECT_GT(frames, 30);
    EXPECT_EQ(Own().Action, actLandLong);
}

// Thessa guarding in reach on frames first..last only: the guard gauge she lost.
int32_t GuardLostOn(int32_t action, int32_t first, int32_t last) {
    ArmTall();
    SetSandboxPad(1, BackBit(1));
    Enter(0, action);
    CloseGroups();
    const int32_t start = Opp().GuardGauge;
    for (int32_t i = 0; i < 60 && Own().Action == action; ++i) {
        const int32_t f = Own().ActionFrame;
        PlaceOpponent(f >= first && f <= last ? kClose : kFar);
        StepSandboxFrame();
    }
    SetSandboxPad(1, 0);
    return start - Opp().GuardGauge;
}

// It strikes at 18 and again at 22; guarded, the second costs the guard about 230/170 of what the first does.
TEST_F(QorDashAttacks, TheJumpingAttackStrikesTwiceWithItsOwnGuardDamage) {
    const int32_t life = Opp().Life;
    ArmTall();
    EXPECT_EQ(HitsWhileInReach(qrDashHP, 0), 2);
    EXPECT_LT(Opp().Life, life);
    Fresh();
    const int32_t first = GuardLostOn(qrDashHP, 18, 21);
    Fresh();
    const int32_t second = GuardLostOn(qrDashHP, 22, 29);
    ASSERT_GT(first, 0);
    // The guard's own state moves the base a little between the two; the percentages set the ratio.
    EXPECT_NEAR(static_cast<double>(second) / first, 230.0 / 170.0, 0.05) << first << " " << second;
}

// Until frame 16 the slide writes no AttackOff: an attack the move before left live stays live, one left off
// stays off; at 16 it is switched on.
TEST_F(QorDashAttacks, TheSlideLeavesTheAttackAsItFoundItUntilFrame16) {
    for (const uint8_t left : {uint8_t{0}, uint8_t{1}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, qrDashHK);
        Own().AttackOff = left;
        for (int32_t f = 0; f < 16; ++f) {
            qor_test::CallOnce();
            EXPECT_EQ(Own().AttackOff, left) << f;
        }
        qor_test::CallOnce();
        EXPECT_EQ(Own().AttackOff, 0);
    }
}

// The slide moves on by itself: 66 a frame and a push of 32 on each of its first 16 frames, then 320.
TEST_F(QorDashAttacks, TheSlideCreepsOnThenLunges) {
    PlaceOpponent(kFar * 4);
    Enter(0, qrDashHK);
    CloseGroups();
    const int32_t x = Own().X;
    StepSandboxFrames(16);
    const int32_t crept = Own().X - x;
    EXPECT_GT(crept, 16 * 66);
    const int32_t before = Own().X;
    const int32_t speed = Own().VelocityX;
    StepSandboxFrame();
    EXPECT_GE(Own().VelocityX - speed, 320 - 200) << "the lunge at 16";
    EXPECT_GT(Own().X - before, 66);
}

// Met on 16-27 the slide knocks her down; met later it only staggers her. A standing guard does not stop
// it, a crouching one does.
TEST_F(QorDashAttacks, TheSlideHitsHarderEarlyAndBeatsAStandingGuard) {
    struct Case {
        const char* What;
        int32_t From;
        bool Guarding;
        bool Crouching;
        bool KnockedDown;
        bool Guarded;
    };
    for (const Case& c :
         {Case{"early", 16, false, false, true, false}, Case{"at 27", 27, false, false, true, false},
          Case{"at 28", 28, false, false, false, false}, Case{"standing guard", 16, true, false, true, false},
          Case{"crouching guard", 16, true, true, false, true}}) {
        Fresh();
        ArmTall();
        SetSandboxPad(1, (c.Guarding ? BackBit(1) : 0u) | (c.Crouching ? padkDown : 0u));
        if (!c.Guarding) SwitchGuardOff();
        Enter(0, qrDashHK);
        Own().AttackOff = 1;
        CloseGroups();
        for (int32_t i = 0; i < 48 && Own().Action == qrDashHK && Own().CancelMode == cmNone; ++i) {
            PlaceOpponent(Own().ActionFrame >= c.From ? kClose : kFar * 4);
            StepSandboxFrame();
        }
        SetSandboxPad(1, 0);
        EXPECT_EQ(Own().CancelMode, c.Guarded ? cmGuarded : cmHit) << c.What;
        EXPECT_EQ(Opp().Action == actKnockdown, c.KnockedDown) << c.What << " " << Opp().Action;
    }
}

// The strike nothing enters cannot be hit on its first three frames, connects once and ends at 25.
TEST_F(QorDashAttacks, TheUnusedDashStrike) {
    Enter(0, qrDashUnused);
    for (int32_t f = 0; f < 4; ++f) {
        qor_test::CallOnce();
        EXPECT_EQ(Own().HurtOff, f < 3 ? 1 : 0) << f;
    }
    Fresh();
    EXPECT_EQ(HitsWhileInReach(qrDashUnused, 0), 1);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 25);
}

}  // namespace

}  // namespace qor_dash_attacks_test
