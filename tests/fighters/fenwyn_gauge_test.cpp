// Fenwyn's gauge hook: the power-up's time left from her live power-up objects, the exhaustion countdown
// after it, and the damage percentages from her stocks. The sandbox skips the HUD step, so the tests call
// the hook themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_gauge_test {

namespace {

using fighter_test::Own;

class FenwynGauge : public FenwynSandbox {
protected:
    static void PowerUpAt(int32_t index, int32_t frame, uint8_t live = 1) {
        TFighterObject& o = Own().Objects[index];
        o.Live = live;
        o.Kind = fwkPowerUp;
        o.Frame = frame;
    }
    static std::vector<int32_t> Label() {
        std::vector<int32_t> glyphs;
        for (int32_t g : Own().ExtraGaugeLabel) {
            glyphs.push_back(g);
            if (g == -1) break;
        }
        return glyphs;
    }
};

TEST_F(FenwynGauge, PercentagesFollowTheStocksAndThePowerUp) {
    const struct {
        int32_t Stocks;
        bool PowerUp;
        int32_t Dealt, Taken;
    } cases[] = {
        {0, false, 100, 120}, {18, false, 136, 84}, {19, false, 138, 82}, {10, true, 138, 60},
        {24, true, 138, 33},  {23, true, 138, 34},  {44, false, 138, 33}, {43, false, 138, 34},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().StocksGained = c.Stocks;
        if (c.PowerUp) PowerUpAt(5, 100);
        FenwynGaugeHook(0);
        EXPECT_EQ(Own().DamageDealtPercent, c.Dealt) << c.Stocks << " " << c.PowerUp;
        EXPECT_EQ(Own().DamageTakenPercent, c.Taken) << c.Stocks << " " << c.PowerUp;
        EXPECT_EQ(Own().ExtraGaugeVisible, c.PowerUp ? 1 : 0) << c.Stocks;
    }
}

TEST_F(FenwynGauge, ThePowerUpShowsTheLongestTimeLeftOfItsLiveObjects) {
    Own().ExtraGaugeValue = 99;
    FenwynGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().ExtraGaugeValue, 0);
    EXPECT_EQ(Own().ExtraGaugeMax, 600);
    EXPECT_EQ(Own().ExtraGaugeColour, 231);
    EXPECT_EQ(Own().ExtraGaugeStyle, 0);
    EXPECT_EQ(Label(), (std::vector<int32_t>{15, 14, 22, 4, 17, 20, 15, -1}));

    PowerUpAt(2, 0);
    FenwynGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeValue, 560);  // a fresh power-up fills 560 of the 600
    EXPECT_EQ(Own().ExtraGaugeVisible, 1);

    PowerUpAt(2, 400);
    PowerUpAt(40, 300);
    PowerUpAt(41, 10, 0);  // not live
    Own().Objects[42] = Own().Objects[40];
    Own().Objects[42].Kind = 14;
    Own().Objects[42].Frame = 0;  // another kind
    FenwynGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeValue, 260);

    // Live past its time: no power-up any more.
    for (TFighterObject& o : Own().Objects) o.Live = 0;
    PowerUpAt(7, 560);
    FenwynGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeValue, 0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().DamageTakenPercent, 120);
    PowerUpAt(7, 559);
    FenwynGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeValue, 1);
    EXPECT_EQ(Own().DamageTakenPercent, 80);
}

TEST_F(FenwynGauge, TheExhaustionCountsDownAndTakesMoreDamageWhateverTheStocks) {
    for (int32_t stocks : {0, 30}) {
        for (int32_t frame : {0, 1, 37}) {
            Fresh();
            Own().StocksGained = stocks;
            PowerUpAt(3, 100);
            fighter_test::Enter(0, fwnPowerUpEndLanding, frame);
            FenwynGaugeHook(0);
            EXPECT_EQ(Own().DamageTakenPercent, 145) << stocks << " " << frame;
            EXPECT_EQ(Own().DamageDealtPercent, stocks == 0 ? 120 : 138) << stocks;
            EXPECT_EQ(Own().ExtraGaugeVisible, 1);
            EXPECT_EQ(Own().ExtraGaugeValue, 160 - frame);
            EXPECT_EQ(Own().ExtraGaugeMax, 160);
            EXPECT_EQ(Own().ExtraGaugeColour, frame % 2 == 0 ? 204 : 205) << frame;
            EXPECT_EQ(Label(), (std::vector<int32_t>{4, 23, 7, 0, 20, 18, 19, 4, 3, -1}));
        }
    }
}

// The percentages are set by the hook on every logic frame, so the setup's values hold only until the
// first one.
TEST_F(FenwynGauge, RunsOnEveryLogicFrame) {
    Fresh();
    Own().StocksGained = 5;
    StepSandboxFrame();
    EXPECT_EQ(Own().DamageDealtPercent, 110);
    EXPECT_EQ(Own().DamageTakenPercent, 110);
}

}  // namespace

}  // namespace fenwyn_gauge_test
