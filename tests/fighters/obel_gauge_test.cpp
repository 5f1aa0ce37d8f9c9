// Obel's gauge hook: the time his power-up timers have left and the label and colours it
// writes every call, shown or not.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/record.h"
#include "platform/reset.h"

namespace obel_gauge_test {

namespace {

// One object to place in fighter 1's slots, in order from slot 0. It is live unless Live is set
// false.
struct TimerObject {
    int32_t Kind;
    int32_t Frame;
    bool Live = true;
};

// Value is the gauge value expected after the hook runs: 280 minus the smallest Frame among live
// power-up timers, or 0 when none is under 280. For example, frames 200, 30 and 100 give 280 - 30
// = 250.
struct GaugeCase {
    const char* What;
    std::vector<TimerObject> Objects;
    int32_t Value;
};

TEST(ObelGauge, ShowsTheTimerWithTheMostTimeLeft) {
    const GaugeCase cases[] = {
        {"none alive: hidden", {}, 0},
        {"a fresh timer: full", {{obkPowerUp, 0}}, 280},
        {"two timers: the younger", {{obkPowerUp, 200}, {obkPowerUp, 30}, {obkPowerUp, 100}}, 250},
        {"at its frame 279", {{obkPowerUp, 279}}, 1},
        {"at its frame 280: hidden", {{obkPowerUp, 280}}, 0},
        {"beyond its life: hidden", {{obkPowerUp, 400}}, 0},
        {"a freed timer does not count", {{obkPowerUp, 10, false}, {obkPowerUp, 270}}, 10},
        {"other kinds do not count", {{37, 0}, {39, 0}, {obkShot, 0}}, 0},
        {"a counter driven far below 0", {{obkPowerUp, INT32_MIN}}, INT32_MAX},
    };
    for (const GaugeCase& c : cases) {
        // Reset before each case so slots filled by an earlier case are not still live.
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[1];
        // Stale value, visibility and label are seeded first, so each case shows what the hook
        // overwrites even when the gauge ends up hidden.
        r.ExtraGaugeValue = 99;
        r.ExtraGaugeVisible = 1;
        for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) r.ExtraGaugeLabel[i] = 40 + i;
        int32_t i = 0;
        for (const TimerObject& o : c.Objects) {
            r.Objects[i].Live = o.Live ? 1 : 0;
            r.Objects[i].Kind = o.Kind;
            r.Objects[i++].Frame = o.Frame;
        }
        // The other side's timer is not his.
        FighterRecords[0].Objects[0].Live = 1;
        FighterRecords[0].Objects[0].Kind = obkPowerUp;
        // Hook for fighter 1 only. Fighter 0's live power-up in slot 0 must leave this gauge
        // unchanged.
        ObelGaugeHook(1);
        EXPECT_EQ(r.ExtraGaugeValue, c.Value) << c.What;
        EXPECT_EQ(r.ExtraGaugeVisible, c.Value > 0 ? 1 : 0) << c.What;
        EXPECT_EQ(r.ExtraGaugeMax, 280) << c.What;
        EXPECT_EQ(r.ExtraGaugeColour, 231) << c.What;
        EXPECT_EQ(r.ExtraGaugeStyle, 0) << c.What;
        const int32_t label[] = {15, 14, 22, 4, 17, 20, 15, -1};
        // Only the first 8 label entries are written; the rest keep their seeded 40 + k.
        for (int32_t k = 0; k < kExtraGaugeLabelLength; ++k) {
            EXPECT_EQ(r.ExtraGaugeLabel[k], k < 8 ? label[k] : 40 + k) << c.What << " " << k;
        }
    }
}

}  // namespace

}  // namespace obel_gauge_test
