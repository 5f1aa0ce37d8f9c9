// Obel's dash attacks, throws and round-start pose against thessa through the real hit resolution: the
// grab takes hold on frame 3 only and never an airborne or protected opponent; the hold carries the
// opponent along its table, showing the opponent's own cells, and ends in a slam that needs no box and
// spares only an invulnerable opponent; the second grab and the dash attacks entered directly; the pose's
// cells and its landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_dash_throws_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// The grabs reach 40 pixels ahead at body height on their reaching cells only.
void ArmGrabs() {
    Own().CellBoxes[0][32].AttackBox1 = TBox{0, -70, 40, -10};
    Own().CellBoxes[0][271].AttackBox1 = TBox{0, -70, 40, -10};
    PlaceOpponent(kClose);
}

class ObelDashThrows : public ObelVersusThessa {
protected:
    void SetUp() override {
        ObelVersusThessa::SetUp();
        ArmGrabs();
    }
};

// The grab entered with the opponent stepping into reach before the call of frame reachFrom: whether it
// took hold.
bool GrabWithReachFrom(int32_t grab, int32_t reachFrom) {
    PlaceOpponent(kFar);
    Enter(0, grab);
    for (int32_t i = 0; i < 20 && Own().Action == grab; ++i) {
        PlaceOpponent(Own().ActionFrame >= reachFrom ? kClose : kFar);
        StepSandboxFrame();
    }
    return Opp().Action == actHeld;
}

// The hold's offsets and the opponent's pose entry by frame.
struct HoldStep {
    int32_t From;
    int32_t To;
    int32_t X;
    int32_t Y;
};
constexpr HoldStep kHoldPath[] = {
    {0, 2, 2400, -800},    {3, 8, 1600, -2000},   {9, 11, 1500, -2000},
    {12, 13, 1400, -2000}, {14, 14, 1200, -1900}, {15, 18, 1100, -1400},
    {19, 21, 1000, -900},  {22, 24, 1000, -800},  {25, 27, 1100, -200},
};
const HoldStep& StepAt(int32_t frame) {
    for (const HoldStep& s : kHoldPath) {
        if (frame >= s.From && frame <= s.To) return s;
    }
    return kHoldPath[0];
}

// Played by pad as a player does: LP held, LK pressed. The opponent rides the hold's path with its own
// hurt pose, then its launch pose; the slam on 28 strikes with no box on its cell; the opponent is let go
// once he stands.
TEST_F(ObelDashThrows, PadThrowHoldsAlongItsPathAndSlams) {
    SetSandboxPad(0, padkLP);
    StepSandboxFrame();
    SetSandboxPad(0, padkLP | padkLK);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, oblThrow);
    for (int32_t i = 0; i < 20 && Own().Action == oblThrow; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, oblThrowSlam);
    ASSERT_EQ(Opp().Action, actHeld);
    const int32_t life = Opp().Life;
    for (int32_t f = 0; f < 28; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Own().ActionFrame, f + 1);
        const HoldStep& s = StepAt(f);
        EXPECT_EQ(Opp().Action, actHeld) << f;
        EXPECT_EQ(Opp().X, Own().X + s.X) << f;
        EXPECT_EQ(Opp().Y, Own().Y + s.Y) << f;
        EXPECT_EQ(Opp().Cell, kSandboxCommonCellBase + (f < 3 ? 9 : 35)) << f;
        EXPECT_EQ(Opp().Life, life) << f;
    }
    StepSandboxFrame();  // frame 28: the slam
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Life, life);
    EXPECT_NE(Opp().Action, actHeld);
    std::vector<int32_t> path = {Own().Action};
    for (int32_t i = 0; i < 30 && Own().Action != actStand; ++i) {
        StepSandboxFrame();
        if (Own().Action != path.back()) path.push_back(Own().Action);
    }
    EXPECT_EQ(path, (std::vector<int32_t>{oblThrowSlam, actStand}));
    EXPECT_EQ(Own().ActionFrame, 48);
}

// The grab is live in its frame 3 check only; the second grab from 3 to 7.
TEST_F(ObelDashThrows, GrabsTakeHoldOnlyOnTheirLiveFrames) {
    struct Case {
        int32_t Grab;
        int32_t ReachFrom;
        bool Held;
        int32_t Then;
    };
    const Case cases[] = {
        {oblThrow, 3, true, oblThrowSlam},  {oblThrow, 4, false, actStand},
        {oblGrab2, 3, true, oblGrab2Throw}, {oblGrab2, 7, true, oblGrab2Throw},
        {oblGrab2, 8, false, actStand},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmGrabs();
        EXPECT_EQ(GrabWithReachFrom(c.Grab, c.ReachFrom), c.Held) << c.Grab << " from " << c.ReachFrom;
        EXPECT_EQ(Own().Action, c.Then) << c.Grab << " from " << c.ReachFrom;
    }
}

// Against throw protection the codes count as none; an airborne opponent has no code to be taken with.
TEST_F(ObelDashThrows, GrabsMissAProtectedOrAirborneOpponent) {
    for (const int32_t grab : {oblThrow, oblGrab2}) {
        Fresh();
        ArmGrabs();
        Opp().ThrowProtection = 30;
        EXPECT_FALSE(GrabWithReachFrom(grab, 0)) << grab;
        EXPECT_EQ(Own().Action, actStand) << grab;
        Fresh();
        ArmGrabs();
        EXPECT_FALSE(GrabsAnAirborneOpponent(grab)) << grab;
        EXPECT_EQ(Own().Action, actStand) << grab;
    }
}

// The slam spares an opponent that is invulnerable on its frame.
TEST_F(ObelDashThrows, SlamSparesAnInvulnerableOpponent) {
    ASSERT_TRUE(GrabWithReachFrom(oblThrow, 3));
    StepSandboxFrames(28);
    ASSERT_EQ(Own().ActionFrame, 28);
    const int32_t life = Opp().Life;
    Opp().InvulnerableTime = 2;
    StepSandboxFrame();
    EXPECT_EQ(Opp().Life, life);
    EXPECT_EQ(Own().CancelMode, cmNone);
}

// The second grab's throw strikes on its frame 0 without a box, the held opponent in posture 0.
TEST_F(ObelDashThrows, SecondGrabThrowsAtOnce) {
    const int32_t life = Opp().Life;
    ASSERT_TRUE(GrabWithReachFrom(oblGrab2, 3));
    ASSERT_EQ(Own().Action, oblGrab2Throw);
    StepSandboxFrame();
    EXPECT_EQ(Own().HeldPosture, 0);
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Life, life);
    for (int32_t i = 0; i < 20 && Own().Action == oblGrab2Throw; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 16);
}

// Entered directly, with thessa kept in reach and unguarding: each arming connects once; the heavy
// punch's hit moves on to the rush.
TEST_F(ObelDashThrows, DashAttacksConnectOncePerArming) {
    struct Case {
        int32_t Action;
        int32_t Hits;
    };
    for (const Case c : {Case{oblDashLP, 1}, Case{oblDashLK, 1}, Case{oblDashHK, 2}, Case{oblDashHP, 1}}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, 0), c.Hits) << c.Action;
        if (c.Action == oblDashHP) {
            EXPECT_NE(Own().Action, oblDashHP);
        }
    }
}

// The extra window after the active frame opens only once the attack has connected; the heavy punch
// guarded runs on to its end.
TEST_F(ObelDashThrows, DashAttacksOpenTheirWindowAfterContact) {
    const Open live4{0, k47, k47};
    const Open all4{k47, k47, k47};
    ExpectContactCancels(Fresh,
                         {
                             {"LP hit", oblDashLP, 0, 5, 8, kClose, true, cmHit, all4, live4},
                             {"LP whiff", oblDashLP, 0, 5, 8, kFar, true, cmNone, all4, live4},
                             {"unentered guarded", oblDashLK, 0, 5, 8, kClose, false, cmGuarded, all4, live4},
                             {"HP guarded", oblDashHP, 0, 13, 16, kClose, false, cmGuarded, all4, live4},
                             {"HP whiff", oblDashHP, 0, 13, 16, kFar, true, cmNone, all4, live4},
                         });
    Fresh();
    ArmAllCells();
    Enter(0, oblDashHP);
    CloseGroups();
    bool guarded = false;
    for (int32_t i = 0; i < 40 && Own().Action == oblDashHP; ++i) {
        PlaceOpponent(kClose);
        StepSandboxFrame();
        guarded = guarded || Own().CancelMode == cmGuarded;
    }
    EXPECT_TRUE(guarded);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 33);
}

// The pose: a cell every four frames, never an attack, a landing into 430 on every frame, 57 frames.
TEST_F(ObelDashThrows, RoundStartPose) {
    Enter(0, actRoundIntro);
    std::vector<int32_t> cells;
    while (Own().Action == actRoundIntro && cells.size() < 100) {
        obel_test::CallOnce();
        cells.push_back(Own().Cell);
        EXPECT_EQ(Own().LandingAction, actKnockedDown) << cells.size();
        EXPECT_EQ(Own().AttackOff, 1) << cells.size();
    }
    ASSERT_EQ(cells.size(), 57u);
    const int32_t byFour[] = {6, 7, 8, 8, 9, 8, 9, 8, 10, 11, 12, 13, 14, 15, 15};
    for (size_t f = 0; f < cells.size(); ++f) EXPECT_EQ(cells[f], byFour[f / 4]) << f;
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 57);
    // Landing during the pose lands into 430.
    Fresh();
    Enter(0, actRoundIntro);
    Own().Posture = psAir;
    Own().Y = kFloorY - 3000;
    Own().VelocityY = 300;
    Own().FallAccel = 48.0;
    for (int32_t i = 0; i < 40 && Own().Action == actRoundIntro; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actKnockedDown);
}

}  // namespace

}  // namespace obel_dash_throws_test
