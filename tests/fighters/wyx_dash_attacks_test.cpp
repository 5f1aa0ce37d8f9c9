// Wyx's dash attacks against thessa: the flips' invulnerable frames, take-offs, late cancels and
// landings; the dash grab through the real hit resolution, its hold showing the opponent's own cell at
// three distances, the strike, the finish and its one object request; the jumping kick nothing enters.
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

namespace wyx_dash_attacks_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

constexpr int32_t kClose = 3000;
constexpr int32_t kFar = 20000;

using WyxDashAttacks = WyxVersusThessa;

// Frames 0-22 cannot be hit; 23-25 open the dive kick, the air special and supers, 26-28 the air normals
// too. Called once a frame from the ground.
TEST_F(WyxDashAttacks, FlipsAreInvulnerableThenOpenTheAirMoves) {
    for (const int32_t flip : {wyxDashFlipForward, wyxDashFlipBack}) {
        Enter(0, flip);
        for (int32_t f = 0; f < 29; ++f) {
            wyx_test::CallOnce();
            EXPECT_EQ(Own().HurtOff, f <= 22 ? 1 : 0) << flip << " frame " << f;
            EXPECT_EQ(Own().AttackLevel, 1) << flip;
            const Open open = OpenNow();
            const uint32_t none = f >= 26 ? 0xF6u : f >= 23 ? 0xF4u : 0u;
            EXPECT_EQ(open, (Open{none, 0, 0})) << flip << " frame " << f;
            if (f == 5) {
                EXPECT_EQ(Own().Posture, psAirLocked) << flip;
                EXPECT_EQ(Own().VelocityY, 900) << flip;
                EXPECT_EQ(Own().ImpulseX, flip == wyxDashFlipForward ? 200 : -200) << flip;
            }
        }
        EXPECT_EQ(Own().Action, actAirForward) << flip;
        EXPECT_EQ(Own().ActionFrame, 29) << flip;
    }
}

// Stepped from a running dash: the back flip drops the dash's speed and goes backward, the forward flip
// goes on forward; neither names a landing, so a landing goes to the stand.
TEST_F(WyxDashAttacks, FlipsTravelTheirWayAndLandStanding) {
    for (const int32_t flip : {wyxDashFlipForward, wyxDashFlipBack}) {
        Fresh();
        Enter(0, flip);
        Own().VelocityX = 300;
        const int32_t start = Own().X;
        StepSandboxFrames(6);  // frames 0-5
        ASSERT_EQ(Own().Action, flip);
        if (flip == wyxDashFlipBack) {
            EXPECT_LT(Own().VelocityX, 0);
        }
        int32_t landedAt = -1;
        for (int32_t i = 0; i < 60 && Own().Action == flip; ++i) {
            landedAt = Own().ActionFrame;
            StepSandboxFrame();
        }
        if (flip == wyxDashFlipForward) {
            EXPECT_GT(Own().X, start);
        } else {
            EXPECT_LT(Own().X, start);
        }
        if (Own().Action != actAirForward) {
            EXPECT_EQ(Own().Action, actStand) << flip << " landed on " << landedAt;
            EXPECT_LT(landedAt, 28) << flip;
        }
    }
}

// The grab reaches 40 pixels ahead at body height on every cell of her sheet.
void GrabFrom(int32_t dx) {
    ArmAllCells();
    Enter(0, wyxDashGrab);
    CloseGroups();
    Opp().X = Own().X + dx;
}

// Close enough, the grab connects on its first live frame whatever thessa does, holds her in her own
// air-hit cell drawn in band by band, strikes on 16 and hands over to the finish.
TEST_F(WyxDashAttacks, DashGrabHoldsTheOpponentAndStrikes) {
    for (const uint32_t oppPad : {0u, padkDown, BackBit(1)}) {
        Fresh();
        SetSandboxPad(1, oppPad);
        StepSandboxFrame();
        GrabFrom(kClose + 2600);  // the run of frames 0-10 closes the gap
        int32_t grabbedAt = -1;
        for (int32_t i = 0; i < 28 && Own().Action == wyxDashGrab; ++i) {
            grabbedAt = Own().ActionFrame;
            StepSandboxFrame();
        }
        ASSERT_EQ(Own().Action, wyxDashGrabHold) << oppPad;
        EXPECT_EQ(grabbedAt, 11) << oppPad;
        Own().VelocityX = 0;  // what is left of the run would move her after the opponent is placed
        struct Band {
            int32_t Last;
            int32_t Dx;
            int32_t Dy;
        };
        const Band bands[] = {{3, 3600, -2400}, {11, 3500, -2300}, {15, 3400, -2200}};
        for (const Band& b : bands) {
            while (Own().ActionFrame <= b.Last) {
                StepSandboxFrame();
                ASSERT_EQ(Opp().Action, actHeld) << oppPad;
                EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + 39) << oppPad;
                EXPECT_EQ(Opp().X - Own().X, b.Dx) << oppPad << " frame " << Own().ActionFrame;
                EXPECT_EQ(Opp().Y - Own().Y, b.Dy) << oppPad;
                EXPECT_EQ(Opp().FacingRight, 0) << oppPad;  // facing her
            }
        }
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();  // frame 16
        EXPECT_NE(Opp().Action, actHeld) << oppPad;
        EXPECT_LT(Opp().Stamina, stamina) << oppPad;
        StepSandboxFrames(19);  // frames 17-35
        EXPECT_EQ(Own().Action, wyxDashGrabFinish) << oppPad;
        EXPECT_EQ(Own().ActionFrame, 0) << oppPad;
        SetSandboxPad(1, 0);
    }
}

// Out of reach the grab is live on frames 11-15 only and ends standing.
TEST_F(WyxDashAttacks, DashGrabWhiffIsLiveElevenToFifteen) {
    GrabFrom(kFar);
    std::vector<int32_t> live;
    for (int32_t i = 0; i < 40 && Own().Action == wyxDashGrab; ++i) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (Own().AttackOff == 0) live.push_back(frame);
    }
    EXPECT_EQ(live, (std::vector<int32_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Opp().Action, actStand);
}

TEST_F(WyxDashAttacks, FinishAsksForItsObjectOnce) {
    const std::vector<SpawnCall> finish = {{0, 9, 5600, -3200}};
    EXPECT_EQ(SpawnRequestsOf(WyxDef(), wyxDashGrabFinish, 40), finish);
    Enter(0, wyxDashGrabFinish);
    wyx_test::CallOnce();
    EXPECT_EQ(Own().SpawnRunsInFreeze, 1);
    EXPECT_EQ(Own().HitsKnockedDown, 1);
    EXPECT_EQ(Own().AttackOff, 0);
    EXPECT_EQ(Own().Damage, 4000);
    for (int32_t f = 1; f < 40; ++f) wyx_test::CallOnce();
    EXPECT_EQ(Own().NextAction, actStand);
}

// The jumping kick leaps forward on frame 6, strikes on 14 and lands long.
TEST_F(WyxDashAttacks, JumpingKickLeapsStrikesAndLandsLong) {
    Enter(0, wyxJumpKick);
    const int32_t start = Own().X;
    std::vector<int32_t> live;
    for (int32_t i = 0; i < 200 && Own().Action == wyxJumpKick; ++i) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (frame == 6) {
            EXPECT_GT(Own().VelocityX, 500);  // 560 less one frame of air drag
        }
        if (Own().AttackOff == 0) live.push_back(frame);
    }
    EXPECT_EQ(Own().Action, actLandLong);
    EXPECT_GT(Own().X, start);
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.front(), 14);
}

}  // namespace

}  // namespace wyx_dash_attacks_test
