// Lintra's normals against thessa: chains and restarts by frame, cancels that depend on contact under the
// real hit resolution, how often each connects, the heavy punch's lunge and reach, the crouching heavy
// punch that only throws its object, and the air normals' fall, push, follow-up and the dive kick.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace lintra_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::CallCurrent;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// The heavy punch lunges 64 pixels on its attack frame: from this far it lands 26 pixels short of thessa.
constexpr int32_t kLungeReach = 9000;

class LintraNormals : public LintraVersusThessa {
protected:
    static void FarApart() {
        Fresh();
        PlaceOpponent(kFar);
    }
};

// Nothing reaches thessa here: contact only where a case switches the attack off as a hit would.
TEST_F(LintraNormals, ChainsRestartsAndEnds) {
    ExpectChains(
        {
            // Standing light punch: chains on 8-15; a later match of the same call wins.
            {"jab: nothing ends at 15", lnStandLP, 0, 0, -1, {15, actStand}},
            {"jab: LP on 8 restarts", lnStandLP, 0, padkLP, 8, {8, lnStandLP}},
            {"jab: LP on 6 is seen on 8", lnStandLP, 0, padkLP, 6, {8, lnStandLP}},
            {"jab: LP on 5 is gone by 8", lnStandLP, 0, padkLP, 5, {15, actStand}},
            {"jab: LP with down on 12, the crouching jab beats the restart",
             lnStandLP,
             padkDown,
             padkLP,
             12,
             {12, lnCrouchLP}},
            {"jab: LK on 9", lnStandLP, 0, padkLK, 9, {9, lnStandLK}},
            {"jab: LK with down on 11", lnStandLP, padkDown, padkLK, 11, {11, lnCrouchLK}},
            {"jab: LK and HP on 10, the heavy punch wins",
             lnStandLP,
             0,
             padkLK | padkHP,
             10,
             {10, lnStandHP}},
            {"jab: HP on 15", lnStandLP, 0, padkHP, 15, {15, lnStandHP}},
            {"jab: HK on 9 changes nothing", lnStandLP, 0, padkHK, 9, {15, actStand}},
            // Standing light kick: the heavy kick on 8, the light kick again from 9 only standing.
            {"light kick: nothing ends at 19", lnStandLK, 0, 0, -1, {19, actStand}},
            {"light kick: HK on 8", lnStandLK, 0, padkHK, 8, {8, lnStandHK}},
            {"light kick: HK on 6 is seen on 8", lnStandLK, 0, padkHK, 6, {8, lnStandHK}},
            {"light kick: LK on 8 is taken on 9", lnStandLK, 0, padkLK, 8, {9, lnStandLK}},
            {"light kick: LK with down on 11 waits for 13, the crouching kick",
             lnStandLK,
             padkDown,
             padkLK,
             11,
             {13, lnCrouchLK}},
            {"light kick: HK on 12", lnStandLK, 0, padkHK, 12, {12, lnStandHK}},
            {"light kick: LP on 12 is taken on 13", lnStandLK, 0, padkLP, 12, {13, lnStandLP}},
            {"light kick: LK and HK on 19, the heavy kick wins",
             lnStandLK,
             0,
             padkLK | padkHK,
             19,
             {19, lnStandHK}},
            // Crouching light kick: restarts on 10-15 with down held only.
            {"crouching kick: nothing ends at 15", lnCrouchLK, padkDown, 0, -1, {15, actCrouch}},
            {"crouching kick: LK on 10 restarts", lnCrouchLK, padkDown, padkLK, 10, {10, lnCrouchLK}},
            {"crouching kick: LK on 7 is gone by 10", lnCrouchLK, padkDown, padkLK, 7, {15, actCrouch}},
            {"crouching kick: LK standing on 12 changes nothing", lnCrouchLK, 0, padkLK, 12, {15, actCrouch}},
            // The unused crouching strike ends in the sweep with down held.
            {"low strike: HK on 14", lnCrouchUnused, padkDown, padkHK, 14, {14, lnCrouchHK}},
            {"low strike: HK on 11 is seen on 14", lnCrouchUnused, padkDown, padkHK, 11, {14, lnCrouchHK}},
            {"low strike: HK standing on 15 changes nothing", lnCrouchUnused, 0, padkHK, 15, {17, actCrouch}},
            // The rest chain into nothing.
            {"heavy kick: nothing ends at 45", lnStandHK, 0, 0, -1, {45, actStand}},
            {"heavy kick: LP on 40 changes nothing", lnStandHK, 0, padkLP, 40, {45, actStand}},
            {"heavy punch: nothing ends at 38", lnStandHP, 0, 0, -1, {38, actStand}},
            {"forward punch: nothing ends at 25", lnForwardLP, 0, 0, -1, {25, actStand}},
            {"overhead: nothing ends at 33", lnOverhead, 0, 0, -1, {33, actStand}},
            {"crouching jab: nothing ends at 22", lnCrouchLP, padkDown, 0, -1, {22, actCrouch}},
            {"crouching jab: LP on 12 changes nothing", lnCrouchLP, padkDown, padkLP, 12, {22, actCrouch}},
            {"crouching heavy punch: nothing ends at 27", lnCrouchHP, padkDown, 0, -1, {27, actCrouch}},
            {"sweep: nothing ends at 32", lnCrouchHK, padkDown, 0, -1, {32, actCrouch}},
        },
        FarApart);
}

// A contact on the first live frame (hit or guarded) opens the later set on the live frames that follow;
// a whiff keeps the live set.
TEST_F(LintraNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open setD{0, k37, k37};
    const Open setE{k37, k47, k47};
    ExpectContactCancels(
        Fresh,
        {
            {"jab hit", lnStandLP, 0, 4, 5, kClose, true, cmHit, setE, setD},
            {"jab guarded", lnStandLP, 0, 4, 5, kClose, false, cmGuarded, setE, setD},
            {"jab whiff", lnStandLP, 0, 4, 5, kFar, true, cmNone, setE, setD},
            {"light kick hit", lnStandLK, 0, 5, 7, kClose, true, cmHit, setE, Open{0, k47, k47}},
            {"forward punch hit", lnForwardLP, 0, 6, 21, kClose, true, cmHit, setE, setD},
            {"forward punch whiff", lnForwardLP, 0, 6, 21, kFar, true, cmNone, setE, setD},
            {"heavy punch hit", lnStandHP, 0, 16, 18, kLungeReach, true, cmHit, Open{k37, k37, k37}, setD},
            {"crouching jab hit", lnCrouchLP, padkDown, 7, 10, kClose, true, cmHit, Open{k47, k47, k47},
             Open{0, k57, k57}},
        });
}

// Thessa kept in reach with her guard off: each normal connects once per hit it has; the crouching heavy
// punch never by itself, once through the ground shot it throws (whose cells are armed like hers).
TEST_F(LintraNormals, EachNormalConnectsOncePerHit) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    for (const Case c :
         {Case{lnStandLP, 0, 1}, Case{lnStandLK, 0, 1}, Case{lnStandHK, 0, 3}, Case{lnForwardLP, 0, 1},
          Case{lnOverhead, 0, 1}, Case{lnCrouchLP, padkDown, 1}, Case{lnCrouchLK, padkDown, 1},
          Case{lnCrouchHP, padkDown, 1}, Case{lnCrouchHK, padkDown, 1}}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

// The crouching heavy punch asks for kind 12 once, on frame 7, 32 pixels ahead and 8 below.
TEST_F(LintraNormals, TheCrouchingHeavyPunchThrowsKindTwelveOnFrameSeven) {
    PlaceOpponent(kFar);
    const std::vector<fighter_test::SpawnCall> calls =
        fighter_test::SpawnRequestsOf(LintraDef(), lnCrouchHP, 28);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Frame, 7);
    EXPECT_EQ(calls[0].Kind, 12);
    EXPECT_EQ(calls[0].X, 3200);
    EXPECT_EQ(calls[0].Y, 800);
}

// The heavy punch closes 8 pixels on frame 15 and lunges 64 on its attack frame; the heavy kick steps 16
// in on its first recovery and 8 back near the end.
TEST_F(LintraNormals, StepsLandOnTheirFrames) {
    struct Case {
        int32_t Action;
        std::vector<std::pair<int32_t, int32_t>> Steps;  // frame, distance moved on its call
    };
    const Case cases[] = {
        {lnStandHP, {{15, 800}, {16, 6400}}},
        {lnStandHK, {{8, 1600}, {41, -800}}},
        {lnForwardLP, {{6, 800}}},
    };
    for (const Case& c : cases) {
        Fresh();
        Opp().X = Own().X + 60000;
        Enter(0, c.Action);
        CloseGroups();
        std::vector<std::pair<int32_t, int32_t>> moved;
        while (Own().Action == c.Action) {
            const int32_t f = Own().ActionFrame;
            const int32_t x = Own().X;
            StepSandboxFrame();
            if (Own().X != x) moved.emplace_back(f, Own().X - x);
        }
        EXPECT_EQ(moved, c.Steps) << c.Action;
    }
}

// Thessa crouching and guarding: the heavy punch and the overhead get through, the jab and the forward
// punch are guarded; the sweep and the crouching kick get through a standing guard.
TEST_F(LintraNormals, WhatAGuardStops) {
    struct Case {
        const char* What;
        int32_t Action;
        uint32_t Hold;
        int32_t ActiveFrame;
        int32_t Distance;
        bool Crouching;
        int32_t Mode;
    };
    const Case cases[] = {
        {"heavy punch, crouching guard", lnStandHP, 0, 16, kLungeReach, true, cmHit},
        {"overhead, crouching guard", lnOverhead, 0, 22, kClose, true, cmHit},
        {"jab, crouching guard", lnStandLP, 0, 4, kClose, true, cmGuarded},
        {"forward punch, crouching guard", lnForwardLP, 0, 6, kClose, true, cmGuarded},
        {"crouching kick, standing guard", lnCrouchLK, padkDown, 4, kClose, false, cmHit},
        {"sweep, standing guard", lnCrouchHK, padkDown, 7, kClose, false, cmHit},
        {"crouching jab, standing guard", lnCrouchLP, padkDown, 7, kClose, false, cmGuarded},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        SetSandboxPad(1, BackBit(1) | (c.Crouching ? padkDown : 0u));
        StepSandboxFrames(2);
        SetSandboxPad(0, c.Hold);
        Enter(0, c.Action);
        CloseGroups();
        int32_t mode = cmNone;
        while (Own().Action == c.Action && Own().ActionFrame <= c.ActiveFrame && mode == cmNone) {
            PlaceOpponent(Own().ActionFrame == c.ActiveFrame ? c.Distance : kFar);
            StepSandboxFrame();
            mode = Own().CancelMode;
        }
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        EXPECT_EQ(mode, c.Mode) << c.What;
    }
}

void HighInTheAir(int32_t jumpKind) {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = static_cast<uint8_t>(jumpKind);
}

// From a high jump every air normal but the dive kick adds 1.2 to the fall on each call; from any other
// jump none does. Out of frames each hands the air handler the counter it reached.
TEST_F(LintraNormals, AirNormalsKeepTheHighJumpsFallAndEndWithTheirCount) {
    struct Case {
        int32_t Action;
        bool Faster;
        int32_t Total;
    };
    for (const Case c :
         {Case{lnAirLP, true, 32}, Case{lnAirHPRising, true, 32}, Case{lnAirLK, false, 3000},
          Case{lnAirHK, true, 32}, Case{lnAirHKNeutral, true, 32}, Case{lnAirHPFalling, true, 34}}) {
        for (const int32_t jumpKind : {0, 1, 2}) {
            Fresh();
            PlaceOpponent(kFar);
            Enter(0, c.Action);
            HighInTheAir(jumpKind);
            Own().FallAccel = 2.0;
            CallCurrent(LintraDef());
            EXPECT_EQ(Own().FallAccel, c.Faster && jumpKind == 2 ? 2.0 + 1.2 : 2.0)
                << c.Action << " " << jumpKind;
            EXPECT_EQ(Own().LandingAction, actLand) << c.Action;
            EXPECT_EQ(Own().Posture, psAir) << c.Action;
        }
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            HighInTheAir(0);
            CallCurrent(LintraDef());
        }
        EXPECT_EQ(Own().Action, actAirForward) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.Total) << c.Action;
    }
}

// The dive kick is live from frame 6 until it lands, however long the fall; the landing takes it.
TEST_F(LintraNormals, TheDiveKickLastsUntilLanding) {
    PlaceOpponent(kFar);
    Enter(0, lnAirLK);
    CloseGroups();
    Own().Posture = psAir;
    Own().Y = kFloorY - 200000;
    Own().VelocityY = 0;
    Own().FallAccel = Own().GravityStart;  // as a take-off starts the fall
    std::vector<int32_t> off;
    int32_t frames = 0;
    while (Own().Action == lnAirLK && frames < 2000) {
        StepSandboxFrame();
        if (frames < 8 || Own().Action == lnAirLK) off.push_back(Own().AttackOff);
        ++frames;
    }
    EXPECT_GT(frames, 30) << "a fall from 2000 pixels";
    EXPECT_EQ(Own().Action, actLand);
    ASSERT_GE(off.size(), 8u);
    EXPECT_EQ(std::vector<int32_t>(off.begin(), off.begin() + 8),
              (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(off.back(), 0);
}

// The rising heavy punch follows up with the falling one on HP within 2 entries from frame 25 on.
TEST_F(LintraNormals, TheRisingHeavyPunchFollowsUpLate) {
    struct Case {
        int32_t PressFrame;
        int32_t Next;  // -1: none, the punch runs out
    };
    for (const Case c : {Case{25, lnAirHPFalling}, Case{23, lnAirHPFalling}, Case{22, -1},
                         Case{31, lnAirHPFalling}, Case{12, -1}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, lnAirHPRising);
        CloseGroups();
        int32_t next = -1;
        for (int32_t i = 0; i < 40 && next < 0; ++i) {
            const int32_t f = Own().ActionFrame;
            HighInTheAir(0);
            SetSandboxPad(0, f == c.PressFrame ? padkHP : 0);
            StepSandboxFrame();
            if (Own().Action != lnAirHPRising) next = Own().Action;
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(next, c.Next < 0 ? actAirForward : c.Next) << c.PressFrame;
    }
}

// The heavy punches push harder only above 280 across, either way.
TEST_F(LintraNormals, TheAirHeavyPunchesPushByHorizontalSpeed) {
    for (const int32_t action : {lnAirHPRising, lnAirHPFalling}) {
        for (const auto& [speed, push] : {std::pair{0, 1}, std::pair{280, 1}, std::pair{281, 2},
                                          std::pair{-280, 1}, std::pair{-281, 2}}) {
            Fresh();
            PlaceOpponent(kFar);
            Enter(0, action);
            HighInTheAir(0);
            Own().VelocityX = speed;
            CallCurrent(LintraDef());
            EXPECT_EQ(Own().PushStrength, push) << action << " " << speed;
        }
    }
}

}  // namespace

}  // namespace lintra_normals_test
