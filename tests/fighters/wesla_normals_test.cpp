// Wesla's normals against thessa: chains and ends by frame, the frames each attack is live on, cancels that
// depend on contact under the real hit resolution, how often each connects, what a guard stops, the steps,
// the hit-stop of the rapid jab and of the heavy punch's first hit, the air normals' fall and push, the
// dives that last until landing and the down dive's rebound on contact, and the mashed jab, kicks in rhythm
// and the heavy kick by distance played from the pad through her readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::CallCurrent;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;

using Spans = std::vector<std::pair<int32_t, int32_t>>;

// The dives' last frame is 331, whatever the fall.
constexpr int32_t kDiveEnd = 332;

void HighInTheAir(int32_t jumpKind) {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = static_cast<uint8_t>(jumpKind);
}
void KeepHigh() { HighInTheAir(0); }
using Moves = std::vector<std::pair<int32_t, int32_t>>;  // frame, distance moved on its call

class WeslaNormals : public WeslaVersusThessa {
protected:
    // The frames (as each call found the counter) after which the attack was on, as spans, playing the
    // action from frame 0 with `hold` held; `prepare` runs before every call.
    static Spans LiveSpans(int32_t action, uint32_t hold, void (*prepare)() = nullptr) {
        SetSandboxPad(0, hold);
        Enter(0, action);
        CloseGroups();
        Spans live;
        for (int32_t i = 0; i < 400 && Own().Action == action; ++i) {
            const int32_t f = Own().ActionFrame;
            if (prepare != nullptr) prepare();
            StepSandboxFrame();
            if (Own().AttackOff != 0) continue;
            if (!live.empty() && live.back().second == f - 1) {
                live.back().second = f;
            } else {
                live.emplace_back(f, f);
            }
        }
        SetSandboxPad(0, 0);
        return live;
    }
    static void FarApart() {
        Fresh();
        PlaceOpponent(kFar);
    }
    // The actions side 0 entered while the pad played `pads`, one per entry (a restart counts again).
    static std::vector<int32_t> EnteredWhilePlaying(const std::vector<uint32_t>& pads) {
        std::vector<int32_t> entered;
        for (uint32_t pad : pads) {
            SetSandboxPad(0, pad);
            const int32_t action = Own().Action;
            const int32_t frame = Own().ActionFrame;
            StepSandboxFrame();
            if (Own().Action >= wsStandLP && (Own().Action != action || Own().ActionFrame < frame))
                entered.push_back(Own().Action);
        }
        SetSandboxPad(0, 0);
        return entered;
    }
};

TEST_F(WeslaNormals, ChainsAndEnds) {
    ExpectChains(
        {
            // The jab: the rapid jab from 9, the crouching jab with down from 13 only.
            {"jab: nothing ends at 16", wsStandLP, 0, 0, -1, {16, actStand}},
            {"jab: LP on 9", wsStandLP, 0, padkLP, 9, {9, wsStandLPChain}},
            {"jab: LP on 7 is seen on 9", wsStandLP, 0, padkLP, 7, {9, wsStandLPChain}},
            {"jab: LP on 6 is gone by 9", wsStandLP, 0, padkLP, 6, {16, actStand}},
            {"jab: LP with down on 10 is still the rapid jab",
             wsStandLP,
             padkDown,
             padkLP,
             10,
             {10, wsStandLPChain}},
            {"jab: LP with down on 13, the crouching jab", wsStandLP, padkDown, padkLP, 13, {13, wsCrouchLP}},
            {"jab: LP on 16", wsStandLP, 0, padkLP, 16, {16, wsStandLPChain}},
            {"jab: LK on 10 changes nothing", wsStandLP, 0, padkLK, 10, {16, actStand}},
            // The rapid jab repeats itself on 1-11; down gives the crouching jab.
            {"rapid jab: nothing ends at 11", wsStandLPChain, 0, 0, -1, {11, actStand}},
            {"rapid jab: LP on 0 is seen on 1", wsStandLPChain, 0, padkLP, 0, {1, wsStandLPChain}},
            {"rapid jab: LP with down on 3", wsStandLPChain, padkDown, padkLP, 3, {3, wsCrouchLP}},
            {"rapid jab: LP on 6", wsStandLPChain, 0, padkLP, 6, {6, wsStandLPChain}},
            {"rapid jab: LP on 9", wsStandLPChain, 0, padkLP, 9, {9, wsStandLPChain}},
            {"rapid jab: LP on 7", wsStandLPChain, 0, padkLP, 7, {7, wsStandLPChain}},
            {"rapid jab: LP with down on 11", wsStandLPChain, padkDown, padkLP, 11, {11, wsCrouchLP}},
            // The light kicks: the other one on 9-17, standing only before 13.
            {"light kick: nothing ends at 17", wsStandLK, 0, 0, -1, {17, actStand}},
            {"light kick: LK on 9", wsStandLK, 0, padkLK, 9, {9, wsStandLKChain}},
            {"light kick: LK with down on 10 waits for 13, too old for the crouching kick",
             wsStandLK,
             padkDown,
             padkLK,
             10,
             {13, wsStandLKChain}},
            {"light kick: LK with down on 13, the crouching kick",
             wsStandLK,
             padkDown,
             padkLK,
             13,
             {13, wsCrouchLK}},
            {"light kick: HK on 12", wsStandLK, 0, padkHK, 12, {12, wsFarHK}},
            {"light kick: LP on 12 is taken on 13", wsStandLK, 0, padkLP, 12, {13, wsStandLP}},
            {"light kick: LK and HK on 17, the heavy kick wins",
             wsStandLK,
             0,
             padkLK | padkHK,
             17,
             {17, wsFarHK}},
            {"light kick: HK on 8 is seen on 9", wsStandLK, 0, padkHK, 8, {9, wsFarHK}},
            {"alternate kick: nothing ends at 17", wsStandLKChain, 0, 0, -1, {17, actStand}},
            {"alternate kick: LK on 9", wsStandLKChain, 0, padkLK, 9, {9, wsStandLK}},
            {"alternate kick: LK on 15", wsStandLKChain, 0, padkLK, 15, {15, wsStandLK}},
            {"alternate kick: LK with down on 16", wsStandLKChain, padkDown, padkLK, 16, {16, wsCrouchLK}},
            // The heavies and lintra's two chain into nothing.
            {"far heavy kick: nothing ends at 40", wsFarHK, 0, 0, -1, {40, actStand}},
            {"far heavy kick: LK on 30 changes nothing", wsFarHK, 0, padkLK, 30, {40, actStand}},
            {"near heavy kick: nothing ends at 33", wsNearHK, 0, 0, -1, {33, actStand}},
            {"heavy punch: nothing ends at 43", wsStandHP, 0, 0, -1, {43, actStand}},
            {"heavy punch: LP on 20 changes nothing", wsStandHP, 0, padkLP, 20, {43, actStand}},
            {"forward punch: nothing ends at 25", wsForwardLP, 0, 0, -1, {25, actStand}},
            {"overhead: nothing ends at 33", wsOverhead, 0, 0, -1, {33, actStand}},
            // Crouching: only the light kick restarts, on 10-11 with down held.
            {"crouching jab: nothing ends at 17", wsCrouchLP, padkDown, 0, -1, {17, actCrouch}},
            {"crouching jab: LP on 12 changes nothing", wsCrouchLP, padkDown, padkLP, 12, {17, actCrouch}},
            {"crouching kick: nothing ends at 11", wsCrouchLK, padkDown, 0, -1, {11, actCrouch}},
            {"crouching kick: LK on 10 restarts", wsCrouchLK, padkDown, padkLK, 10, {10, wsCrouchLK}},
            {"crouching kick: LK on 8 is seen on 10", wsCrouchLK, padkDown, padkLK, 8, {10, wsCrouchLK}},
            {"crouching kick: LK on 7 is gone by 10", wsCrouchLK, padkDown, padkLK, 7, {11, actCrouch}},
            {"crouching kick: LK standing on 10 changes nothing", wsCrouchLK, 0, padkLK, 10, {11, actCrouch}},
            {"crouching heavy punch: nothing ends at 32", wsCrouchHP, padkDown, 0, -1, {32, actCrouch}},
            {"sweep: nothing ends at 30", wsCrouchHK, padkDown, 0, -1, {30, actCrouch}},
            // Lintra's low strike ends in wesla's sweep with down held.
            {"low strike: HK on 14", wsCrouchUnused, padkDown, padkHK, 14, {14, wsCrouchHK}},
            {"low strike: nothing ends at 17", wsCrouchUnused, padkDown, 0, -1, {17, actCrouch}},
        },
        FarApart);
}

// A contact on the first live frame (hit or guarded) opens the later set on the live frames that follow;
// a whiff keeps the live set.
TEST_F(WeslaNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open setD{0, k37, k37};
    const Open setE{k37, k47, k47};
    const Open setF{0, k47, k47};
    const Open setG{k37, k37, k37};
    ExpectContactCancels(
        Fresh, {
                   {"jab hit", wsStandLP, 0, 4, 8, kClose, true, cmHit, setE, setD},
                   {"jab guarded", wsStandLP, 0, 4, 8, kClose, false, cmGuarded, setE, setD},
                   {"jab whiff", wsStandLP, 0, 4, 8, kFar, true, cmNone, setE, setD},
                   {"rapid jab hit", wsStandLPChain, 0, 1, 5, kClose, true, cmHit, setE, setD},
                   {"rapid jab whiff", wsStandLPChain, 0, 1, 5, kFar, true, cmNone, setE, setD},
                   {"light kick hit", wsStandLK, 0, 5, 8, kClose, true, cmHit, setE, setF},
                   {"light kick whiff", wsStandLK, 0, 5, 8, kFar, true, cmNone, setE, setF},
                   {"alternate kick guarded", wsStandLKChain, 0, 5, 8, kClose, false, cmGuarded, setE, setF},
                   {"heavy punch hit", wsStandHP, 0, 13, 15, kClose, true, cmHit, setG, setD},
                   {"heavy punch guarded", wsStandHP, 0, 13, 15, kClose, false, cmGuarded, setG, setD},
                   {"heavy punch whiff", wsStandHP, 0, 13, 15, kFar, true, cmNone, setG, setD},
               });
}

// Thessa kept in reach with her guard off: each connects once per hit it has.
TEST_F(WeslaNormals, EachConnectsOncePerHit) {
    const std::pair<int32_t, int32_t> cases[] = {
        {wsStandLP, 1}, {wsStandLPChain, 1}, {wsStandLK, 1}, {wsStandLKChain, 1},
        {wsFarHK, 2},   {wsNearHK, 1},       {wsStandHP, 2},
    };
    for (const auto& [action, hits] : cases) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(action, 0), hits) << action;
    }
    // The crouching heavy punch strikes by itself.
    for (int32_t action : {wsCrouchLP, wsCrouchLK, wsCrouchHP, wsCrouchHK}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(action, padkDown), 1) << action;
    }
}

// Whiffing, each attack is on over its live frames only: the far heavy kick twice, the launcher from 8 to
// 19, the heavy punch's first hit 13-15 and its second 16-21 (nothing at 8 of the far kick).
TEST_F(WeslaNormals, EachIsLiveOnItsFramesOnly) {
    const std::pair<int32_t, Spans> cases[] = {
        {wsFarHK, {{12, 15}, {27, 28}}},
        {wsNearHK, {{8, 19}}},
        {wsStandHP, {{13, 21}}},
        {wsStandLP, {{4, 8}}},
    };
    for (const auto& [action, live] : cases) {
        FarApart();
        EXPECT_EQ(LiveSpans(action, 0), live) << action;
    }
    const std::pair<int32_t, Spans> low[] = {
        {wsCrouchLP, {{5, 10}}},
        {wsCrouchLK, {{3, 9}}},
        {wsCrouchHP, {{7, 15}}},
        {wsCrouchHK, {{7, 10}}},
    };
    for (const auto& [action, live] : low) {
        FarApart();
        EXPECT_EQ(LiveSpans(action, padkDown), live) << action;
    }
    // Kept high in the air: the dives stay on to their very end.
    const std::pair<int32_t, Spans> air[] = {
        {wsAirLP, {{4, 29}}},
        {wsAirHP, {{7, 24}}},
        {wsAirLK, {{6, 22}}},
        {wsAirHK, {{4, kDiveEnd - 1}}},
        {wsAirHKNeutral, {{4, kDiveEnd - 1}}},
        {wsAirDownHK, {{8, kDiveEnd - 1}}},
    };
    for (const auto& [action, live] : air) {
        FarApart();
        EXPECT_EQ(LiveSpans(action, 0, KeepHigh), live) << action;
        EXPECT_EQ(Own().Action, actAirForward) << action;
    }
}

// The far heavy kick steps 16 pixels in before its first kick, the launcher on its live frame; the heavy
// punch steps 12 and then lunges with 3.6 pixels of speed on its first hit.
TEST_F(WeslaNormals, StepsLandOnTheirFrames) {
    const std::pair<int32_t, Moves> cases[] = {
        {wsFarHK, {{10, 1600}}},
        {wsNearHK, {{8, 1600}}},
        {wsStandHP, {{12, 1200}, {13, 360}, {14, 310}}},
    };
    for (const auto& [action, steps] : cases) {
        Fresh();
        Opp().X = Own().X + 60000;
        Enter(0, action);
        CloseGroups();
        Moves moved;
        while (Own().Action == action && moved.size() < steps.size()) {
            const int32_t f = Own().ActionFrame;
            const int32_t x = Own().X;
            StepSandboxFrame();
            if (Own().X != x) moved.emplace_back(f, Own().X - x);
        }
        EXPECT_EQ(moved, steps) << action;
    }
}

// A hit freezes the game for the hit's stop: her gauge hook, called once a logic frame and on every frame of
// a hit-stop, runs on the contact frame once and once more per frame of stop. The rapid jab freezes nobody,
// the heavy punch's first hit 2 frames; the jab's hit takes the stop of its reaction.
int32_t gGaugeCalls = 0;
void CountGaugeCall(int32_t) { ++gGaugeCalls; }

TEST_F(WeslaNormals, HitStopOfTheRapidJabAndTheHeavyPunch) {
    const std::pair<int32_t, int32_t> cases[] = {{wsStandLPChain, 1}, {wsStandHP, 3}, {wsStandLP, -1}};
    for (const auto& [a, expected] : cases) {
        SCOPED_TRACE(a);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kClose);
        Own().GaugeHook = CountGaugeCall;
        SetSandboxFreezes(true);
        Enter(0, a);
        CloseGroups();
        int32_t calls = 0;
        while (Own().CancelMode == cmNone) {
            ASSERT_EQ(Own().Action, a);
            gGaugeCalls = 0;
            StepSandboxFrame();
            calls = gGaugeCalls;
        }
        SetSandboxFreezes(false);
        ASSERT_EQ(Own().CancelMode, cmHit);
        if (expected > 0) {
            EXPECT_EQ(calls, expected);
        } else {
            EXPECT_GT(calls, 3);
        }
    }
}

// LP mashed from standing: the jab, then the rapid jab over and over.
TEST_F(WeslaNormals, AMashedJabRepeatsTheRapidJab) {
    std::vector<uint32_t> pads;
    for (int32_t i = 0; i < 40; ++i) pads.push_back(i % 4 == 0 ? padkLP : 0u);
    const std::vector<int32_t> entered = EnteredWhilePlaying(pads);
    ASSERT_GE(entered.size(), 4u);
    EXPECT_EQ(entered[0], wsStandLP);
    for (size_t i = 1; i < entered.size(); ++i) EXPECT_EQ(entered[i], wsStandLPChain) << i;
}

// Light kicks in rhythm take turns; with down held the next one is the crouching kick.
TEST_F(WeslaNormals, LightKicksInRhythmAlternate) {
    std::vector<uint32_t> pads;
    for (int32_t i = 0; i < 50; ++i) pads.push_back(i % 10 == 0 ? padkLK : 0u);
    const std::vector<int32_t> kicks = EnteredWhilePlaying(pads);
    ASSERT_GE(kicks.size(), 4u);
    for (size_t i = 0; i < kicks.size(); ++i)
        EXPECT_EQ(kicks[i], i % 2 == 0 ? wsStandLK : wsStandLKChain) << i;

    Fresh();
    std::vector<uint32_t> low(15, 0u);
    low[0] = padkLK;
    low.push_back(padkDown | padkLK);
    low.push_back(padkDown);
    const std::vector<int32_t> chain = EnteredWhilePlaying(low);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0], wsStandLK);
    EXPECT_EQ(chain[1], wsCrouchLK);
}

// Thessa guarding: the crouching heavy punch, the crouching kick and the sweep get through a standing guard,
// a crouching guard stops the heavy punch; the crouching jab is guarded standing.
TEST_F(WeslaNormals, WhatAGuardStops) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t ActiveFrame;
        bool Crouching;
        int32_t Mode;
    };
    const Case cases[] = {
        {"crouching heavy punch, standing guard", wsCrouchHP, 7, false, cmHit},
        {"crouching heavy punch, crouching guard", wsCrouchHP, 7, true, cmGuarded},
        {"crouching kick, standing guard", wsCrouchLK, 3, false, cmHit},
        {"sweep, standing guard", wsCrouchHK, 7, false, cmHit},
        {"crouching jab, standing guard", wsCrouchLP, 5, false, cmGuarded},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        SetSandboxPad(1, BackBit(1) | (c.Crouching ? padkDown : 0u));
        StepSandboxFrames(2);
        SetSandboxPad(0, padkDown);
        Enter(0, c.Action);
        CloseGroups();
        int32_t mode = cmNone;
        while (Own().Action == c.Action && Own().ActionFrame <= c.ActiveFrame && mode == cmNone) {
            PlaceOpponent(Own().ActionFrame == c.ActiveFrame ? kClose : kFar);
            StepSandboxFrame();
            mode = Own().CancelMode;
        }
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        EXPECT_EQ(mode, c.Mode) << c.What;
    }
}

// From a high jump the air punches add 1.2 to the fall on each call, the kicks and the dives never; from any
// other jump none does. Each keeps her airborne with the landing as its way out; out of frames each hands
// the air handler the counter it reached.
TEST_F(WeslaNormals, AirNormalsFallAndEndWithTheirCount) {
    struct Case {
        int32_t Action;
        bool Faster;
        int32_t Total;
    };
    for (const Case c : {Case{wsAirLP, true, 36}, Case{wsAirHP, true, 29}, Case{wsAirLK, false, 43},
                         Case{wsAirHK, false, kDiveEnd}, Case{wsAirDownHK, false, kDiveEnd}}) {
        for (const int32_t jumpKind : {0, 1, 2}) {
            FarApart();
            Enter(0, c.Action);
            HighInTheAir(jumpKind);
            Own().FallAccel = 2.0;
            CallCurrent(WeslaDef());
            EXPECT_EQ(Own().FallAccel, c.Faster && jumpKind == 2 ? 2.0 + 1.2 : 2.0)
                << c.Action << " " << jumpKind;
            EXPECT_EQ(Own().LandingAction, actLand) << c.Action;
            EXPECT_EQ(Own().Posture, psAir) << c.Action;
        }
        FarApart();
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            HighInTheAir(0);
            CallCurrent(WeslaDef());
        }
        EXPECT_EQ(Own().Action, actAirForward) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.Total) << c.Action;
    }
}

// The air heavy punch pushes harder only above 280 across, either way.
TEST_F(WeslaNormals, TheAirHeavyPunchPushesByHorizontalSpeed) {
    for (const auto& [speed, push] :
         {std::pair{0, 1}, std::pair{280, 1}, std::pair{281, 2}, std::pair{-280, 1}, std::pair{-281, 2}}) {
        FarApart();
        Enter(0, wsAirHP);
        HighInTheAir(0);
        Own().VelocityX = speed;
        CallCurrent(WeslaDef());
        EXPECT_EQ(Own().PushStrength, push) << speed;
    }
}

// A dive that never connects stays on through a long fall and the landing takes it.
TEST_F(WeslaNormals, TheDivesLastUntilLanding) {
    for (int32_t action : {wsAirHK, wsAirDownHK}) {
        FarApart();
        Enter(0, action);
        CloseGroups();
        Own().Posture = psAir;
        Own().Y = kFloorY - 100000;
        Own().VelocityY = 0;
        Own().FallAccel = Own().GravityStart;  // as a take-off starts the fall
        int32_t frames = 0;
        int32_t lastOff = -1;
        while (Own().Action == action && frames < 400) {
            StepSandboxFrame();
            if (Own().Action == action) lastOff = Own().AttackOff;
            ++frames;
        }
        EXPECT_GT(frames, 20) << action;
        EXPECT_LT(frames, kDiveEnd) << action;
        EXPECT_EQ(Own().Action, actLand) << action;
        EXPECT_EQ(lastOff, 0) << action;
    }
}

// The down dive hit or guarded goes on at once into the rebound at frame 0; the air heavy kick keeps falling
// in its own action.
TEST_F(WeslaNormals, TheDownDiveReboundsOnAnyContact) {
    struct Case {
        const char* What;
        int32_t Action;
        bool Guarding;
        int32_t Mode;
        int32_t After;
    };
    for (const Case& c : {Case{"down dive hit", wsAirDownHK, false, cmHit, wsDiveRebound},
                          Case{"down dive guarded", wsAirDownHK, true, cmGuarded, wsDiveRebound},
                          Case{"air heavy kick hit", wsAirHK, false, cmHit, wsAirHK}}) {
        Fresh();
        ArmAllCells();
        if (!c.Guarding) SwitchGuardOff();
        SetSandboxPad(1, c.Guarding ? BackBit(1) : 0u);
        StepSandboxFrames(2);
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        CloseGroups();
        while (Own().Action == c.Action && Own().CancelMode == cmNone && Own().ActionFrame < 20) {
            Own().Posture = psAir;
            Own().Y = kFloorY - 2000;
            Own().VelocityY = 0;
            PlaceOpponent(Own().AttackOff == 0 ? kClose : kFar);
            StepSandboxFrame();
        }
        SetSandboxPad(1, 0);
        EXPECT_EQ(Own().CancelMode, c.Mode) << c.What;
        EXPECT_EQ(Own().Action, c.After) << c.What;
        if (c.After == wsDiveRebound) {
            EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        }
    }
}

// Below the 28 pixels that pick the launcher.
constexpr int32_t kNear = 2000;

// HK from the pad: next to thessa the launcher throws her up; far off the two-kick heavy kick runs to its
// end; with back held even far off it is the launcher.
TEST_F(WeslaNormals, HeavyKickFromThePadByDistance) {
    struct Case {
        const char* What;
        int32_t Distance;
        bool Back;
        int32_t Action;
    };
    for (const Case& c : {Case{"close", kNear, false, wsNearHK}, Case{"far", kFar, false, wsFarHK},
                          Case{"far, back held", kFar, true, wsNearHK}}) {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(c.Distance);
        const uint32_t back = c.Back ? BackBit(0) : 0u;
        SetSandboxPad(0, back);
        StepSandboxFrame();
        SetSandboxPad(0, back | padkHK);
        StepSandboxFrame();
        SetSandboxPad(0, back);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        bool launched = false;
        for (int32_t i = 0; i < 50 && Own().Action == c.Action; ++i) {
            if (c.Back) PlaceOpponent(kNear);
            StepSandboxFrame();
            launched = launched || Opp().Action == actLaunch;
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(launched, c.Action == wsNearHK) << c.What;
        EXPECT_EQ(Own().Action, actStand) << c.What;
    }
}

// From the pad: a straight jump, then down with HK at its height, dives to the floor and lands.
TEST_F(WeslaNormals, ADownDiveFromAJumpLastsToTheLanding) {
    FarApart();
    SetSandboxPad(0, padkUp);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    for (int32_t i = 0; i < 60 && !(Own().Posture == psAir && Own().VelocityY <= 0); ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, actAirNeutral);
    SetSandboxPad(0, padkDown | padkHK);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, wsAirDownHK);
    int32_t frames = 0;
    while (Own().Action == wsAirDownHK && frames < kDiveEnd) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_LT(frames, 60);
}

}  // namespace

}  // namespace wesla_normals_test
