// Fenwyn's throw against thessa through the real hit resolution: the grab takes a standing or crouching
// opponent on frames 2-6 only, misses an airborne one and one under throw protection; the hold keeps it
// eight pixels ahead showing its own first common cell and strikes on even frames from 8; the finishing
// throw lands without a box test; a held opponent drops once she leaves her actions. Her round-start pose.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_throw_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kClose = 3000;

class FenwynThrow : public FenwynVersusThessa {
protected:
    void SetUp() override {
        FenwynVersusThessa::SetUp();
        Arm();
    }
    static void Arm() {
        attack_probe::ArmAllCells();
        Opp().X = Own().X + kClose;
    }
};

// Steps until she leaves the grab; true when it took hold.
bool Grab() {
    Enter(0, fwnThrow);
    for (int32_t i = 0; i < 16 && Own().Action == fwnThrow; ++i) StepSandboxFrame();
    return Own().Action == fwnThrowHit;
}

TEST_F(FenwynThrow, HoldsTheOpponentAheadAndStrikesOnEvenFrames) {
    for (const uint32_t oppPad : {0u, padkDown, BackBit(1)}) {
        Fresh();
        Arm();
        SetSandboxPad(1, oppPad);
        StepSandboxFrame();
        ASSERT_TRUE(Grab()) << oppPad;
        EXPECT_EQ(Own().ActionFrame, 0) << oppPad;
        ASSERT_EQ(Opp().Action, actHeld) << oppPad;
        std::vector<int32_t> blows;
        bool released = false;
        while (Own().Action == fwnThrowHit) {
            const int32_t frame = Own().ActionFrame;
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) blows.push_back(frame);
            if (frame < 8) {
                EXPECT_EQ(Own().GrabOpponent, 1) << frame;
                EXPECT_EQ(Opp().Action, actHeld) << oppPad << " frame " << frame;
                EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + 0) << frame;
                EXPECT_EQ(Opp().X, Own().X + 800) << frame;
            } else if (Own().Action == fwnThrowHit) {
                EXPECT_EQ(Own().GrabOpponent, 0) << frame;
            }
            released = released || Opp().Action != actHeld;
        }
        // The first blow comes at 8 and ends the hold: the opponent takes its reaction.
        ASSERT_FALSE(blows.empty()) << oppPad;
        EXPECT_EQ(blows.front(), 8) << oppPad;
        EXPECT_TRUE(released) << oppPad;
        EXPECT_LE(blows.size(), 8u) << oppPad;
        for (const int32_t f : blows) EXPECT_EQ(f % 2, 0) << oppPad << " blow on " << f;
        EXPECT_EQ(Own().Action, fwnThrowFinish) << oppPad;
        EXPECT_EQ(Own().HitStopFrames, 2) << oppPad;
        for (int32_t i = 0; i < 16 && Own().Action == fwnThrowFinish; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, actStand) << oppPad;
        SetSandboxPad(1, 0);
    }
}

// Played by pad as a player does: LK held, LP pressed, and the throw runs through hold and finish.
TEST_F(FenwynThrow, PadThrowRunsFromGrabToFinish) {
    SetSandboxPad(0, padkLK);
    StepSandboxFrame();
    SetSandboxPad(0, padkLK | padkLP);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    EXPECT_EQ(Own().Action, fwnThrow);
    std::vector<int32_t> path = {Own().Action};
    const int32_t life = Opp().Life;
    for (int32_t i = 0; i < 150 && Own().Action != actStand; ++i) {
        StepSandboxFrame();
        if (Own().Action != path.back()) path.push_back(Own().Action);
    }
    EXPECT_EQ(path, (std::vector<int32_t>{fwnThrow, fwnThrowHit, fwnThrowFinish, actStand}));
    EXPECT_LT(Opp().Life, life);
}

// The grab is live on frames 2-6 only: an opponent that steps into reach later is not taken.
TEST_F(FenwynThrow, GrabIsLiveTwoToSix) {
    struct Case {
        int32_t ReachFrom;  // the opponent moves into reach before this frame's call
        bool Held;
    };
    for (const Case c : {Case{0, true}, Case{6, true}, Case{7, false}}) {
        Fresh();
        Arm();
        attack_runs::GrabWithReachFrom(fwnThrow, c.ReachFrom, kClose);
        EXPECT_EQ(Opp().Action == actHeld, c.Held) << c.ReachFrom;
        EXPECT_EQ(Own().Action, c.Held ? fwnThrowHit : actStand) << c.ReachFrom;
        if (!c.Held) {
            EXPECT_EQ(Own().ActionFrame, 16);
        }
    }
}

// Against throw protection the codes count as none; an airborne opponent has no code to be taken with.
TEST_F(FenwynThrow, MissesAProtectedOrAirborneOpponent) {
    Opp().ThrowProtection = 30;
    const int32_t stamina = Opp().Stamina;
    EXPECT_FALSE(Grab());
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Opp().Stamina, stamina);
    Fresh();
    Arm();
    EXPECT_FALSE(attack_runs::GrabsAnAirborneOpponent(fwnThrow));
    EXPECT_EQ(Own().Action, actStand);
}

// Back in a common action during the hold, she lets the opponent drop into the knockdown. A held cell
// outside the opponent's sheet (5000) is passed on as it is and fails nothing.
TEST_F(FenwynThrow, HeldOpponentDropsWhenSheLeavesHerActions) {
    Opp().CommonCells.Entries[0] = 5000;
    ASSERT_TRUE(Grab());
    StepSandboxFrames(4);
    ASSERT_EQ(Opp().Action, actHeld);
    EXPECT_EQ(Opp().Cell, 5000);
    Enter(0, actStand);
    StepSandboxFrame();
    EXPECT_EQ(Opp().Action, actKnockdown);
}

// The pose: cells 159-166 six frames each, never attacking, every group closed; at 57 the stand with the
// counter left at 57.
TEST_F(FenwynThrow, RoundStartPose) {
    Enter(0, actRoundIntro);
    for (int32_t f = 0; f < 57; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        for (int32_t g = 0; g < cgCount; ++g) Own().CancelOnNone[g] = 1;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().Cell, 159 + (f / 6) % 8) << f;
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(attack_probe::OpenNow(), (attack_probe::Open{0, 0, 0})) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 57);
}

}  // namespace

}  // namespace fenwyn_throw_test
