// Caldre's gauge hook, through her record: the bar shows the longest remaining life of her live
// satellites out of 300 frames and is hidden while none has time left.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"

namespace caldre_gauge_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

struct Object {
    int32_t Kind;
    int32_t Frame;
    int32_t Work1;
    uint8_t Live = 1;
};

class CaldreGauge : public CaldreSandbox {
protected:
    // Her objects as listed, every other slot free; then one call of the hook her record holds.
    static void Hook(const std::vector<Object>& objects) {
        for (TFighterObject& o : Own().Objects) o.Live = 0;
        int32_t i = 3;
        for (const Object& s : objects) {
            TFighterObject& o = Own().Objects[i++];
            o.Kind = s.Kind;
            o.Frame = s.Frame;
            o.Work1 = s.Work1;
            o.Live = s.Live;
        }
        Own().ExtraGaugeVisible = 7;
        Own().ExtraGaugeValue = 77;
        Own().GaugeHook(0);
    }
};

TEST_F(CaldreGauge, ShowsTheLongestRemainingLifeOfALiveSatellite) {
    const struct {
        const char* What;
        std::vector<Object> Objects;
        int32_t Value;
    } cases[] = {
        {"none", {}, 0},
        {"a first satellite 100 frames old with 20 frames off", {{cdkSatelliteFirst, 100, 20}}, 180},
        {"a second satellite", {{cdkSatelliteSecond, 0, 0}}, 300},
        {"two: the one with more time left",
         {{cdkSatelliteFirst, 100, 20}, {cdkSatelliteSecond, 40, 10}, {cdkSatelliteFirst, 200, 0}},
         250},
        {"a freed satellite does not count",
         {{cdkSatelliteSecond, 0, 0, 0}, {cdkSatelliteFirst, 250, 0}},
         50},
        {"other kinds do not count", {{19, 0, 0}, {22, 0, 0}, {cdkCounterBurst, 0, 0}}, 0},
        {"a satellite whose time is up", {{cdkSatelliteFirst, 280, 20}}, 0},
        {"one past its time", {{cdkSatelliteSecond, 290, 30}}, 0},
        {"one frame left", {{cdkSatelliteSecond, 290, 9}}, 1},
    };
    for (const auto& c : cases) {
        Hook(c.Objects);
        const TFighterRecord& r = Own();
        EXPECT_EQ(r.ExtraGaugeValue, c.Value) << c.What;
        EXPECT_EQ(r.ExtraGaugeVisible, c.Value > 0 ? 1 : 0) << c.What;
        EXPECT_EQ(r.ExtraGaugeMax, 300) << c.What;
        EXPECT_EQ(r.ExtraGaugeColour, 231) << c.What;
        EXPECT_EQ(r.ExtraGaugeStyle, 0) << c.What;
        const int32_t label[] = {12, 4, 19, 4, 14, 17, -1};
        for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(r.ExtraGaugeLabel[i], label[i]) << c.What << " " << i;
    }
}

// Each side counts its own satellites only.
TEST_F(CaldreGauge, EachSideShowsItsOwnSatellites) {
    Hook({{cdkSatelliteFirst, 100, 0}});
    for (TFighterObject& o : Opp().Objects) o.Live = 0;
    Opp().GaugeHook(1);
    EXPECT_EQ(Opp().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().ExtraGaugeValue, 200);
}

}  // namespace

}  // namespace caldre_gauge_test
