// Lintra against thessa through the engine's own round loop, from the build's generated data, player 1's
// pad scripted: the low gun shot chained into the lobbed and the flat one, three streaks out of her stock;
// the barrage that fires seven shots from a stock of six and the reload it needs after; and the hop strike
// from the pad, its super freeze, its launches and its sparks running through the freezes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

using LintraRound = RoundScenarioOf<kLintraId, kThessaId>;

// Player 1's objects of the kind that appeared since the last call (seen on their first frames).
struct NewObjects {
    int32_t Kind;
    std::vector<bool> Seen = std::vector<bool>(kObjectSlots, false);
    int32_t Count = 0;
    void Look() {
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            const bool mine = o.Live != 0 && o.Kind == Kind;
            if (mine && !Seen[static_cast<size_t>(i)]) ++Count;
            Seen[static_cast<size_t>(i)] = mine;
        }
    }
};

// Down, down-forward, forward with HP starts the low shot (1323); HP again as it recovers chains the
// lobbed shot (1327), and HP once more the flat one (1322). Each sends out its streak (kinds 2, 3, 1) and
// spends one of the six stocks; the gauge shows the three left.
TEST_F(LintraRound, GunShotsChainAndSpendThreeStocks) {
    Start(16000, 46000, 0);
    P1().WorkVars[kLintraStockVar] = kLintraFullStock;  // as her round-start pose leaves it
    std::vector<int32_t> actions;
    std::vector<int32_t> streaks;
    std::vector<bool> seen(kObjectSlots, false);
    const std::vector<TPadStep> pad = {
        {30, padDown}, {33, padDown | padRight}, {36, padRight}, {38, padRight | kHP}, {39, 0},
    };
    bool pressed = false;
    Play(200, pad, [&](TFrameTag tag, int32_t) {
        if (tag != TFrameTag::Round) return;
        const int32_t a = P1().Action;
        if (a >= actOwnBase && (actions.empty() || actions.back() != a)) actions.push_back(a);
        // HP tapped once in each chain window, as a player times it.
        const bool window = (a == lnStockShotHP && P1().ActionFrame == 30) ||
                            (a == lnStockShotFollow && P1().ActionFrame == 23);
        SetPad(0, window ? kHP : 0);
        pressed = pressed || window;
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            if (o.Live != 0 && o.Frame == 1 && o.Kind >= 1 && o.Kind <= 3 && !seen[static_cast<size_t>(i)]) {
                streaks.push_back(o.Kind);
                seen[static_cast<size_t>(i)] = true;
            }
            if (o.Live == 0) seen[static_cast<size_t>(i)] = false;
        }
    });
    ASSERT_TRUE(pressed);
    EXPECT_EQ(actions, (std::vector<int32_t>{lnStockShotHP, lnStockShotFollow, lnStockShotLP}));
    EXPECT_EQ(streaks, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(P1().WorkVars[kLintraStockVar], 3);
    EXPECT_EQ(P1().ExtraGaugeValue, 3);
    EXPECT_EQ(P1().ExtraGaugeVisible, 1);
}

// With all six stocks and the gauge, the double quarter forward with LP fires the barrage (1328 -> 1329):
// seven spray shots, each dropping sparks, leave the stock at -1, which the gauge shows as 0. The low gun
// shot (1322) is then refused until HP and HK together reload the six stocks; after that it fires.
TEST_F(LintraRound, BarrageSpendsSevenFromSixAndTheGunWaitsForTheReload) {
    Start(16000, 60000, 32000);
    P1().WorkVars[kLintraStockVar] = kLintraFullStock;
    const uint16_t f = padRight;
    const std::vector<TPadStep> pad = {
        {30, padDown},    {33, padDown | f},  {36, f},  {39, padDown},  {42, f},  {44, f | kLP},
        {45, 0},                                                                   // the barrage
        {220, padDown},   {223, padDown | f}, {226, f}, {228, f | kLP}, {229, 0},  // refused
        {260, kHP | kHK}, {262, 0},                                                // reload
        {310, padDown},   {313, padDown | f}, {316, f}, {318, f | kLP}, {319, 0},  // fires
    };
    NewObjects shots{4};
    NewObjects sparks{17};
    bool barrage = false;
    int32_t sparkless = 0;  // round frames on which a flying spray shot had no spark beside it
    int32_t stockAfterBarrage = 99;
    int32_t shownAfterBarrage = 99;
    int32_t stockAfterReload = 0;
    bool shotBeforeReload = false;
    bool shotAfterReload = false;
    Play(360, pad, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        barrage = barrage || P1().Action == lnFullStockFollow;
        shots.Look();
        sparks.Look();
        bool flying = false;
        for (const TFighterObject& o : P1().Objects)
            flying = flying || (o.Live != 0 && o.Kind == 4 && o.Frame >= 2);
        sparkless += flying && CountLive(17) == 0;
        if (frame == 215) {
            stockAfterBarrage = P1().WorkVars[kLintraStockVar];
            shownAfterBarrage = P1().ExtraGaugeValue;
        }
        if (frame == 300) stockAfterReload = P1().WorkVars[kLintraStockVar];
        if (P1().Action == lnStockShotLP) (frame < 260 ? shotBeforeReload : shotAfterReload) = true;
    });
    ASSERT_TRUE(barrage);
    EXPECT_EQ(shots.Count, 7);
    EXPECT_GE(sparks.Count, 7);
    EXPECT_EQ(sparkless, 0);
    EXPECT_EQ(stockAfterBarrage, -1);
    EXPECT_EQ(shownAfterBarrage, 0);
    EXPECT_FALSE(shotBeforeReload);
    EXPECT_EQ(stockAfterReload, kLintraFullStock);
    EXPECT_TRUE(shotAfterReload);
}

// LP and LK held while down is tapped twice: the take-off (1337), then the strike (1338) with the super
// freeze; it launches thessa at most every second frame while it strikes. Its flash sparks (kinds 18, 19)
// keep animating through the launches' hit-stops. (They first appear after the super freeze has ended, so
// their double step in a super freeze is shown by the freeze test of her effects.)
TEST_F(LintraRound, HopStrikeFreezesAndLaunchesAtMostEverySecondFrame) {
    Start(24000, 30000, 32000);
    SwitchGuardOff();
    const uint16_t lights = kLP | kLK;
    // The lights pressed start a jab; held on, they wait for it to end before down is tapped twice.
    const std::vector<TPadStep> pad = {
        {30, lights}, {70, lights | padDown}, {72, lights}, {74, lights | padDown}, {76, lights}, {80, 0},
    };
    bool tookOff = false;
    int32_t superFreeze = 0;
    std::vector<int32_t> launchFrames;  // round frames on which thessa entered a launch
    int32_t lastAction = P2().Action;
    int32_t round = 0;
    // A spark's frame counter as the previous frame of the loop left it, by slot; and whether a spark
    // was seen to step on a hit-stop frame.
    std::vector<int32_t> sparkFrame(kObjectSlots, -1);
    bool stepsInHitStop = false;
    Play(260, pad, [&](TFrameTag tag, int32_t frame) {
        tookOff = tookOff || P1().Action == lnHopStrikeTakeOff;
        superFreeze += tag == TFrameTag::SuperFreeze;
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            const bool spark = o.Live != 0 && (o.Kind == 18 || o.Kind == 19);
            int32_t& last = sparkFrame[static_cast<size_t>(i)];
            if (spark && last >= 0 && o.Frame > last)
                stepsInHitStop = stepsInHitStop || tag == TFrameTag::HitStop;
            last = spark ? o.Frame : -1;
        }
        if (tag != TFrameTag::Round) return;
        round = frame;
        if (P2().Action != lastAction && P2().Action == actLaunch) launchFrames.push_back(round);
        lastAction = P2().Action;
    });
    ASSERT_TRUE(tookOff);
    EXPECT_GT(superFreeze, 0);
    ASSERT_FALSE(launchFrames.empty());
    for (size_t i = 1; i < launchFrames.size(); ++i) EXPECT_GE(launchFrames[i] - launchFrames[i - 1], 2);
    EXPECT_TRUE(stepsInHitStop);
}

}  // namespace
