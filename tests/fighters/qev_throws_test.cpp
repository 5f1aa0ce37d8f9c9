// Qev's throws, super chain and round-start pose against thessa, through the real hit resolution where a
// grab has to take hold: the ground grab and its hold showing her own pictures, the throw landing by
// itself and her release, back held turning her round, the air grab that only takes an airborne opponent
// and lifts both, the chain's slide into the hold with its blows and the lifting throw, and the pose.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/qev_moves_play.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_throws_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using qev_test::Ending;

constexpr int32_t kClose = 3000;
constexpr int32_t kChainSlide = 1350;
constexpr int32_t kChainHold = 1351;
constexpr int32_t kChainThrow = 1352;
constexpr TBox kReach{0, -70, 40, -10};

class QevThrows : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
        Close();
    }
    // Both reloaded, thessa close ahead; the grabbing and sliding cells reach 40 pixels ahead.
    static void Close() {
        Fresh();
        Opp().X = Own().X + kClose;
        for (const int32_t cell : {18, 125, 107, 108}) Own().CellBoxes[0][cell].AttackBox1 = kReach;
    }
};

// Steps while he keeps the action, at most `frames` frames.
void StepWhile(int32_t action, int32_t frames) {
    for (int32_t i = 0; i < frames && Own().Action == action; ++i) StepSandboxFrame();
}

// Standing or crouching, the ground grab takes her; the hold shows her own pictures band by band and the
// throw lands by itself, hurts her and lets her go; he hops back and lands.
TEST_F(QevThrows, GroundGrabHoldsAndThrows) {
    for (const bool down : {false, true}) {
        Close();
        SetSandboxPad(1, down ? padkDown : 0u);
        StepSandboxFrame();
        Enter(0, qevThrow);
        StepWhile(qevThrow, 13);
        ASSERT_EQ(Own().Action, qevThrowFirst) << down;
        EXPECT_EQ(Own().ActionFrame, 0) << down;
        const int32_t life = Opp().Life;
        struct Band {
            int32_t Last;
            int32_t Entry;
        };
        for (const Band b : {Band{3, 0}, Band{7, 2}, Band{11, 2}, Band{15, 5}}) {
            while (Own().Action == qevThrowFirst && Own().ActionFrame <= b.Last) {
                StepSandboxFrame();
                EXPECT_EQ(Opp().Action, actHeld) << down;
                EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + b.Entry)
                    << down << " frame " << Own().ActionFrame;
            }
        }
        ASSERT_EQ(Own().Action, qevThrowSecond) << down;
        StepSandboxFrame();
        EXPECT_LT(Opp().Life, life) << down;
        StepWhile(qevThrowSecond, 20);
        EXPECT_NE(Opp().Action, actHeld) << down;
        StepWhile(actAirForward, 120);
        EXPECT_EQ(Own().Action, actLand) << down;
    }
}

// The grab is untouchable on its grabbing frame only; a miss ends in the stand.
TEST_F(QevThrows, GroundGrabIsUntouchableOnItsGrabbingFrameOnly) {
    std::vector<int32_t> untouchable;
    qev_test::PlayCalls(
        qevThrow, 0, 20, [](int32_t) {},
        [&](int32_t f) {
            if (Own().HurtOff != 0) untouchable.push_back(f);
        });
    EXPECT_EQ(untouchable, std::vector<int32_t>{2});
    EXPECT_EQ(qev_test::EndOf(qevThrow), (Ending{12, actStand}));
    EXPECT_EQ(qev_test::EndOf(qevAirThrow), (Ending{9, actAirForward}));
}

// Back held on the hold's first frame turns her round; held later it changes nothing.
TEST_F(QevThrows, BackHeldAsTheHoldStartsTurnsHerRound) {
    for (const int32_t frame : {0, 1}) {
        for (const int32_t back : {0, 1}) {
            Opp().FacingRight = 0;
            Own().HoldBack = back;
            Enter(0, qevThrowFirst, frame);
            qev_test::CallOnce();
            EXPECT_EQ(Opp().FacingRight, frame == 0 && back != 0 ? 1 : 0) << frame << " " << back;
            EXPECT_EQ(Own().GrabOpponent, 1);
            EXPECT_EQ(Own().HoldMovesSelf, 1);
        }
    }
}

// The air grab takes an airborne opponent beside him, never a grounded one; a miss ends in the fall.
TEST_F(QevThrows, AirGrabTakesOnlyAnAirborneOpponent) {
    for (const bool airborne : {true, false}) {
        Close();
        Own().Y = -4000;
        Own().Posture = psAir;
        if (airborne) {
            Opp().Y = -4000;
            Opp().Posture = psAir;
            Opp().Action = actAirNeutral;
        }
        Enter(0, qevAirThrow);
        bool held = false;
        for (int32_t i = 0; i < 12 && Own().Action == qevAirThrow; ++i) {
            Own().Y = -4000;
            Own().VelocityY = 0;
            if (airborne) {
                Opp().Y = -4000;
                Opp().VelocityY = 0;
            }
            StepSandboxFrame();
            held = held || Own().Action == qevAirThrowFirst;
        }
        EXPECT_EQ(held, airborne);
        EXPECT_EQ(Opp().Action == actHeld, airborne);
    }
}

// The air hold lifts both of them at 480 on its first frame.
TEST_F(QevThrows, AirHoldLiftsBothTogether) {
    Opp().VelocityX = 300;
    Enter(0, qevAirThrowFirst);
    qev_test::CallOnce();
    EXPECT_EQ(Opp().VelocityX, 0);
    EXPECT_EQ(Opp().VelocityY, 480);
    EXPECT_EQ(Opp().Posture, psAirLocked);
    EXPECT_EQ(Own().VelocityY, 480);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(qev_test::EndOf(qevAirThrowFirst), (Ending{15, qevAirThrowSecond}));
}

// Each throw frame lands by itself and cannot be guarded.
TEST_F(QevThrows, ThrowFramesLandByThemselves) {
    for (const auto& [action, frame] :
         {std::pair{qevThrowSecond, 0}, std::pair{qevAirThrowSecond, 4}, std::pair{kChainThrow, 0}}) {
        Own().AttackOff = 1;
        Enter(0, action, frame);
        qev_test::CallOnce();
        EXPECT_EQ(Own().AutoHit, 1) << action;
        EXPECT_EQ(Own().AttackOff, 0) << action;
        EXPECT_EQ(Own().UnguardableStand + Own().UnguardableCrouch + Own().UnguardableAir, 3) << action;
        EXPECT_EQ(Own().HoldMovesSelf, 1) << action;
    }
}

// The chain's slide takes hold on contact; the hold shows her own pictures 0, 2 and 5 in an eight-frame
// cycle and hurts her no more; the throw lifts her eight pixels and slams her; she drops once he is in
// the fall.
TEST_F(QevThrows, SuperChainHoldsBlowsAndThrows) {
    Own().AttackOff = 0;
    Enter(0, kChainSlide);
    StepWhile(kChainSlide, 40);
    ASSERT_EQ(Own().Action, kChainHold);
    const int32_t life = Opp().Life;
    std::vector<int32_t> cells;
    while (Own().Action == kChainHold && cells.size() < 60) {
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action, actHeld);
        cells.push_back(Opp().Cell - kSandboxCommonCellBase);
    }
    ASSERT_EQ(Own().Action, kChainThrow);
    ASSERT_EQ(cells.size(), 48u);
    const std::vector<int32_t> cycle = {0, 0, 2, 2, 2, 2, 5, 5};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i], cycle[i % 8]) << i;
    EXPECT_EQ(Opp().Life, life);
    StepSandboxFrame();
    EXPECT_LT(Opp().Life, life);
    StepWhile(kChainThrow, 30);
    EXPECT_EQ(Own().Action, actAirForward);
    StepSandboxFrame();
    EXPECT_NE(Opp().Action, actHeld);
}

TEST_F(QevThrows, SuperChainThrowLiftsHerFirst) {
    Opp().Y = 0;
    Enter(0, kChainThrow);
    qev_test::CallOnce();
    EXPECT_EQ(Opp().Y, -800);
    EXPECT_EQ(Own().VelocityY, 550);
    EXPECT_EQ(Own().HitStopFrames, 24);
}

// The pose never attacks, hops at f6, and ends in the stand after 57 frames if it has not landed.
TEST_F(QevThrows, RoundStartPoseHopsOnce) {
    qev_test::PlayCalls(
        actRoundIntro, 0, 70, [](int32_t) {},
        [&](int32_t f) {
            EXPECT_EQ(Own().AttackOff, 1) << f;
            if (f == 6) {
                EXPECT_EQ(Own().VelocityY, 720);
            }
        });
    EXPECT_EQ(qev_test::EndOf(actRoundIntro), (Ending{56, actStand}));
    // Whole frames: the hop lands in the stand.
    Enter(0, actRoundIntro);
    StepWhile(actRoundIntro, 60);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace qev_throws_test
