// Lintra's dash attacks against thessa under the real hit resolution: how often each connects and where it
// ends, the rush's window that narrows with its second hit and opens wider after contact, the rush's last
// hit through a standing guard, the lunge that keeps the attack it was entered with, and the slide's and
// stepping strike's untouchable start and pushes.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace lintra_dash_attacks_test {

namespace {

using namespace attack_runs;
using fighter_test::CallCurrent;
using fighter_test::Enter;
using fighter_test::Own;

// What one call leaves: the push it asks for and whether she can be hit.
struct Call {
    int32_t Impulse;
    int32_t HurtOff;
    bool operator==(const Call&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{impulse " << c.Impulse << ", hurt off " << c.HurtOff << "}";
}

class LintraDashAttacks : public LintraVersusThessa {
protected:
    // One handler call a frame from frame 0, moving at 5 pixels a frame on entry, thessa far off.
    static std::vector<Call> CallsOf(int32_t action, int32_t frames) {
        Fresh();
        PlaceOpponent(60000);
        Enter(0, action);
        Own().VelocityX = 500;
        std::vector<Call> calls;
        for (int32_t f = 0; f < frames; ++f) {
            Own().ImpulseX = 0;
            CallCurrent(LintraDef());
            calls.push_back({Own().ImpulseX, Own().HurtOff});
            if (f == 0) {
                EXPECT_EQ(Own().VelocityX, action == lnDashLK ? 0 : 500) << action;
            }
        }
        return calls;
    }
};

// Thessa kept in reach with her guard off: the rush hits three times, the others once; out of frames each
// stands her up with the counter running on.
TEST_F(LintraDashAttacks, EachConnectsOncePerHitAndStandsUpAtItsEnd) {
    struct Case {
        int32_t Action;
        int32_t Hits;
    };
    for (const Case c : {Case{lnDashLP, 3}, Case{lnDashHP, 1}, Case{lnDashLK, 1}, Case{lnDashHK, 1}}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, 0), c.Hits) << c.Action;
    }
    ExpectChains(
        {
            {"rush ends at 42", lnDashLP, 0, 0, -1, {42, actStand}},
            {"lunge ends at 32", lnDashHP, 0, 0, -1, {32, actStand}},
            {"slide ends at 33", lnDashLK, 0, 0, -1, {33, actStand}},
            {"stepping strike ends at 26", lnDashHK, 0, 0, -1, {26, actStand}},
            {"rush: LP on 30 changes nothing", lnDashLP, 0, padkLP, 30, {42, actStand}},
        },
        [] {
            Fresh();
            PlaceOpponent(60000);
        });
}

// The rush's first hit opens groups 4-7, its second and third 5-7; after contact they are open without
// contact too. The lunge opens 5-7 the same way.
TEST_F(LintraDashAttacks, ContactWidensTheWindowThatNarrowsWithTheRushsSecondHit) {
    ExpectContactCancels(
        Fresh,
        {
            {"rush first hit", lnDashLP, 0, 5, 9, kClose, true, cmHit, Open{k47, k47, k47},
             Open{0, k47, k47}},
            {"rush first whiff", lnDashLP, 0, 5, 9, kFar, true, cmNone, Open{k47, k47, k47},
             Open{0, k47, k47}},
            {"rush second hit", lnDashLP, 0, 10, 14, kClose, true, cmHit, Open{k57, k57, k57},
             Open{0, k57, k57}},
            {"rush second whiff", lnDashLP, 0, 10, 14, kFar, true, cmNone, Open{k57, k57, k57},
             Open{0, k57, k57}},
            {"lunge hit", lnDashHP, 0, 9, 13, kClose, true, cmHit, Open{k57, k57, k57}, Open{0, k57, k57}},
            {"lunge whiff", lnDashHP, 0, 9, 13, kFar, true, cmNone, Open{k57, k57, k57}, Open{0, k57, k57}},
        });
}

// Thessa guarding standing: she guards the rush's first two hits, the third gets through.
TEST_F(LintraDashAttacks, TheRushsLastHitBreaksAStandingGuard) {
    ArmAllCells();
    SetSandboxPad(1, BackBit(1));
    StepSandboxFrames(2);
    Enter(0, lnDashLP);
    CloseGroups();
    std::vector<int32_t> modes;
    while (Own().Action == lnDashLP && Own().ActionFrame < 20) {
        const int32_t f = Own().ActionFrame;
        PlaceOpponent(kClose);
        StepSandboxFrame();
        if (f == 5 || f == 10 || f == 15) modes.push_back(Own().CancelMode);
    }
    SetSandboxPad(1, 0);
    EXPECT_EQ(modes, (std::vector<int32_t>{cmGuarded, cmGuarded, cmHit}));
}

// The lunge never switches its attack off: entered with a live attack it stays live through the wind-up;
// from frame 9 it is live until it connects, whatever it was before.
TEST_F(LintraDashAttacks, TheLungeKeepsTheAttackItWasEnteredWith) {
    for (const int32_t entering : {0, 1}) {
        Fresh();
        PlaceOpponent(60000);
        Enter(0, lnDashHP);
        Own().AttackOff = static_cast<uint8_t>(entering);
        std::vector<int32_t> off;
        for (int32_t f = 0; f < 33; ++f) {
            CallCurrent(LintraDef());
            off.push_back(Own().AttackOff);
        }
        std::vector<int32_t> expected(33, 0);
        for (int32_t f = 0; f < 9; ++f) expected[static_cast<size_t>(f)] = entering;
        EXPECT_EQ(off, expected) << entering;
        EXPECT_EQ(Own().Action, actStand);
    }
}

// The slide stops her, shoves her on frame 0, then pushes 62 on frame 7, 4 less each frame, a brake from
// 23 to 28; she cannot be hit on its first four frames. The stepping strike pushes once, on its strike,
// and cannot be hit on its first two.
TEST_F(LintraDashAttacks, TheSlideAndTheSteppingStrikePushAndStartUntouchable) {
    std::vector<Call> slide = CallsOf(lnDashLK, 34);
    std::vector<Call> expected(34, Call{0, 0});
    expected[0] = {400, 1};
    for (int32_t f = 1; f < 4; ++f) expected[static_cast<size_t>(f)].HurtOff = 1;
    for (int32_t f = 7, push = 62; f <= 28; ++f, push -= 4) expected[static_cast<size_t>(f)].Impulse = push;
    EXPECT_EQ(slide, expected);
    EXPECT_EQ(slide[23].Impulse, -2);
    EXPECT_EQ(slide[28].Impulse, -22);

    std::vector<Call> step = CallsOf(lnDashHK, 27);
    std::vector<Call> stepExpected(27, Call{0, 0});
    stepExpected[0].HurtOff = 1;
    stepExpected[1].HurtOff = 1;
    stepExpected[8].Impulse = 280;
    EXPECT_EQ(step, stepExpected);
}

// The stepping strike walks 3.2 pixels a frame on its wind-up; the lunge 2.4 on its own.
TEST_F(LintraDashAttacks, TheWindUpsStepForward) {
    struct Case {
        int32_t Action;
        int32_t Frames;
        int32_t Step;
    };
    for (const Case c : {Case{lnDashHK, 8, 320}, Case{lnDashHP, 9, 240}}) {
        Fresh();
        PlaceOpponent(60000);
        Enter(0, c.Action);
        CloseGroups();
        for (int32_t f = 0; f < c.Frames; ++f) {
            const int32_t x = Own().X;
            StepSandboxFrame();
            EXPECT_EQ(Own().X - x, c.Step) << c.Action << " frame " << f;
        }
    }
}

}  // namespace

}  // namespace lintra_dash_attacks_test
