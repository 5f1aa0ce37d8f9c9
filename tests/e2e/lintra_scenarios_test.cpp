// Lintra against thessa through the engine's own round loop, from the build's generated data, player 1's
// pad scripted: the low gun shot chained into the lobbed and the flat one, three streaks out of her stock;
// and the hop strike from the pad, its super freeze and its launches.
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

// LP and LK held while down is tapped twice: the take-off (1337), then the strike (1338) with the super
// freeze; it launches thessa at most every second frame while it strikes.
TEST_F(LintraRound, HopStrikeFreezesAndLaunchesAtMostEverySecondFrame) {
    Start(24000, 30000, 32000);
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
    Play(260, pad, [&](TFrameTag tag, int32_t frame) {
        tookOff = tookOff || P1().Action == lnHopStrikeTakeOff;
        superFreeze += tag == TFrameTag::SuperFreeze;
        if (tag != TFrameTag::Round) return;
        round = frame;
        if (P2().Action != lastAction && P2().Action == actLaunch) launchFrames.push_back(round);
        lastAction = P2().Action;
    });
    ASSERT_TRUE(tookOff);
    EXPECT_GT(superFreeze, 0);
    ASSERT_FALSE(launchFrames.empty());
    for (size_t i = 1; i < launchFrames.size(); ++i) EXPECT_GE(launchFrames[i] - launchFrames[i - 1], 2);
}

}  // namespace
