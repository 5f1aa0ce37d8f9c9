// Caldre against thessa through the engine's own round loop, from the build's generated data: the twin
// satellite summon putting out her pair, which her heavy buttons then fire as aimed shots; the dive's
// landing throwing sparks that bounce on through their chains; the air barrage's seed turning into its
// core, which hides the stage and starts a super freeze; the paid quakes standing their ground against a
// cornered opponent from their second frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "fighters/kit/helpers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

using CaldreRound = RoundScenarioOf<kCaldreId, kThessaId>;

// The summon puts out the first satellite on its frame 19 and the second two frames later; both swing
// round her, the gauge showing their time; HK held and HP pressed fires both as aimed shots at once.
TEST_F(CaldreRound, SatellitesComeOutAndFireOnTheHeavyButtons) {
    Start(20000, 40000, 32000);
    int32_t firstAt = -1;
    int32_t secondAt = -1;
    int32_t pairFrames = 0;
    int32_t shotsAt = -1;
    int32_t shotsSeen = 0;
    bool gaugeShown = false;
    bool entered = false;
    const std::vector<TPadStep> pad = {{90, kHK}, {94, static_cast<uint16_t>(kHK | kHP)}, {98, 0}};
    Play(140, pad, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, cldSatellites);
        entered = entered || P1().Action == cldSatellites;
        if (firstAt < 0 && CountLive(cdkSatelliteFirst) > 0) firstAt = frame;
        if (secondAt < 0 && CountLive(cdkSatelliteSecond) > 0) secondAt = frame;
        if (CountLive(cdkSatelliteFirst) == 1 && CountLive(cdkSatelliteSecond) == 1) {
            ++pairFrames;
            gaugeShown = gaugeShown || P1().ExtraGaugeVisible != 0;
        }
        const int32_t shots = CountLive(29);
        if (shotsAt < 0 && shots > 0) shotsAt = frame;
        shotsSeen = std::max(shotsSeen, shots);
    });
    ASSERT_TRUE(entered);
    ASSERT_GE(firstAt, 0);
    EXPECT_EQ(secondAt, firstAt + 2);
    EXPECT_GT(pairFrames, 40);
    EXPECT_TRUE(gaugeShown);
    ASSERT_GE(shotsAt, 94);
    EXPECT_LE(shotsAt, 97);
    EXPECT_EQ(shotsSeen, 2) << "both fired at once";
}

// The straight dive's landing throws sparks; landing, they go on as the next spark of their chain.
TEST_F(CaldreRound, DiveLandingThrowsSparksThatBounceOn) {
    Start(20000, 40000, 0);
    std::set<int32_t> sparkKinds;
    bool entered = false;
    Play(90, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, cldDiveLanding);
        entered = entered || P1().Action == cldDiveLanding;
        for (const TFighterObject& o : P1().Objects) {
            if (o.Live != 0 && o.Kind >= 3 && o.Kind <= 10) sparkKinds.insert(o.Kind);
        }
    });
    ASSERT_TRUE(entered);
    // All eight thrown, and at least one chain went on past its first spark.
    for (int32_t k = 3; k <= 10; ++k) EXPECT_EQ(sparkKinds.count(k), 1u) << k;
}

// The air barrage puts out a seed; after 64 frames it turns into its core, whose first frame starts a
// super freeze; while the core lives the stage is hidden, and it stops being hidden once the core and
// its shards are gone.
TEST_F(CaldreRound, BarrageCoreHidesTheStageAndStartsASuperFreeze) {
    Start(20000, 40000, 32000);
    int32_t seedAt = -1;
    int32_t coreAt = -1;
    int32_t coreFrames = 0;
    int32_t hiddenWithCore = 0;
    std::vector<int32_t> freezeRounds;
    bool hiddenAtEnd = true;
    bool entered = false;
    Play(260, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag == TFrameTag::SuperFreeze) {
            if (freezeRounds.empty() || freezeRounds.back() != frame) freezeRounds.push_back(frame);
            return;
        }
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, cldAirBarrage);
        entered = entered || P1().Action == cldAirBarrage;
        if (seedAt < 0 && CountLive(22) > 0) seedAt = frame;
        if (CountLive(23) > 0) {
            if (coreAt < 0) coreAt = frame;
            ++coreFrames;
            hiddenWithCore += P1().HideStage != 0;
        }
        hiddenAtEnd = P1().HideStage != 0;
    });
    ASSERT_TRUE(entered);
    ASSERT_GE(seedAt, 0);
    ASSERT_GE(coreAt, 0);
    // 64 calls of the seed, the first in the frame it is put out.
    EXPECT_EQ(coreAt, seedAt + 63);
    EXPECT_EQ(coreFrames, 72);
    // All but the frame it turned into the core, before its first call.
    EXPECT_EQ(hiddenWithCore, coreFrames - 1);
    std::string rounds;
    for (int32_t r : freezeRounds) rounds += std::to_string(r) + " ";
    EXPECT_NE(std::find(freezeRounds.begin(), freezeRounds.end(), coreAt + 1), freezeRounds.end())
        << "a super freeze opens on the core's first call; freezes in " << rounds;
    EXPECT_FALSE(hiddenAtEnd);
}

// Her near heavy punch strikes thessa in the right-hand corner and is cancelled into a quake at once; the
// reaction's first frame, where a cornered defender pushes her attacker back, falls on the quake's frame
// 0 and pushes her. Started again on the quake's frame 1, 2 or 3 it no longer does: both paid quakes keep
// their ground from their second frame.
class CaldreQuakeInTheCorner : public CaldreRound,
                               public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>> {};

TEST_P(CaldreQuakeInTheCorner, IsPushedBackOnItsFirstFrameOnly) {
    const int32_t quake = std::get<0>(GetParam());
    const int32_t quakeFrame = std::get<1>(GetParam());
    Start(57500, 62500, 32000);
    CameraX = 32000;  // the view at the stage's right end, so thessa stays in the corner
    int32_t hitAt = -1;
    int32_t xBefore = 0;
    bool checked = false;
    Play(40, {}, [&](int32_t frame) {
        if (frame == 10) kit::Go(0, cldNearHP);
        if (hitAt < 0 && P2().Action >= 90 && P2().Action <= 441) {
            ASSERT_EQ(P1().Action, cldNearHP);
            ASSERT_GT(P2().X, 61750) << "thessa is in the corner";
            hitAt = frame;
            kit::Go(0, quake);  // the cancel, as her reader makes it
        }
        if (hitAt < 0) return;
        if (frame == hitAt + quakeFrame) {
            // The quake has run frames 0 .. quakeFrame - 1: its next is quakeFrame, and so is the
            // reaction's first.
            ASSERT_EQ(P1().Action, quake);
            ASSERT_EQ(P1().ActionFrame, quakeFrame);
            P2().ActionFrame = 0;
            P1().VelocityX = 0;
            xBefore = P1().X;
        } else if (frame == hitAt + quakeFrame + 1) {
            checked = true;
            if (quakeFrame == 0) {
                EXPECT_LT(P1().VelocityX, 0) << "pushed back, away from the corner";
            } else {
                EXPECT_EQ(P1().VelocityX, 0);
                EXPECT_EQ(P1().X, xBefore);
            }
        }
    });
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(CaldreRound, CaldreQuakeInTheCorner,
                         ::testing::Combine(::testing::Values(cldQuakeFirst, cldQuakeSecond),
                                            ::testing::Range(0, 4)),
                         [](const auto& info) {
                             return "Action" + std::to_string(std::get<0>(info.param)) + "Frame" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
