// Wesla's light normals against thessa: chains by frame, cancels that depend on contact under the real hit
// resolution, one hit each, the rapid jab that causes no hit-stop, and the mashed jab and kicks in rhythm
// played from the pad through her readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;

class WeslaNormals : public WeslaVersusThessa {
protected:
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
        },
        FarApart);
}

// A contact on the first live frame (hit or guarded) opens the later set on the live frames that follow;
// a whiff keeps the live set.
TEST_F(WeslaNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open setD{0, k37, k37};
    const Open setE{k37, k47, k47};
    const Open setF{0, k47, k47};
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
               });
}

TEST_F(WeslaNormals, EachConnectsOnce) {
    for (int32_t a : {wsStandLP, wsStandLPChain, wsStandLK, wsStandLKChain}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(a, 0), 1) << a;
    }
}

// The rapid jab's hit freezes nobody: her gauge hook, called once a logic frame and on every frame of a
// hit-stop, runs once on its contact frame as on any other. The jab's hit runs it more often.
int32_t gGaugeCalls = 0;
void CountGaugeCall(int32_t) { ++gGaugeCalls; }

TEST_F(WeslaNormals, TheRapidJabCausesNoHitStop) {
    for (int32_t a : {wsStandLP, wsStandLPChain}) {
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
        if (a == wsStandLPChain) {
            EXPECT_EQ(calls, 1);
        } else {
            EXPECT_GT(calls, 1);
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

}  // namespace
