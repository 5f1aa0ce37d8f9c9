// uqa's gauge hook: the count of her live target markers and the stock display around it.
#include <gtest/gtest.h>

#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/record.h"
#include "platform/reset.h"

namespace uqa_gauge_test {

namespace {

// One gauge case: how many live markers, cleared markers and live objects of the kind just below
// the marker kind to place, and the gauge value expected.
struct MarkerCase {
    const char* What;
    int32_t LiveMarkers;
    int32_t DeadMarkers;  // kind 76 with the live byte cleared
    int32_t OtherLive;    // live objects of kind 75
    int32_t Value;
};

TEST(UqaGauge, CountsOnlyLiveMarkers) {
    const MarkerCase cases[] = {
        {"none: shown all the same", 0, 0, 0, 0},
        {"three", 3, 0, 0, 3},
        {"past the limit of 16", 18, 0, 0, 18},
        {"cleared markers and other kinds do not count", 2, 5, 4, 2},
        {"every slot", 64, 0, 0, 64},
    };
    for (const MarkerCase& c : cases) {
        // Each case starts from reset state, so objects from the previous case are gone.
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[1];
        // Seeding value 99 and hidden shows that the hook overwrites both.
        r.ExtraGaugeValue = 99;
        r.ExtraGaugeVisible = 0;
        // The 40+i entries show which label entries the hook leaves alone.
        for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) r.ExtraGaugeLabel[i] = 40 + i;
        // The three loops share i, so each group takes the next free slots without overlap.
        int32_t i = 0;
        for (int32_t n = 0; n < c.LiveMarkers; ++n) {
            r.Objects[i].Live = 1;
            r.Objects[i++].Kind = uqkMarker;
        }
        for (int32_t n = 0; n < c.DeadMarkers; ++n) r.Objects[i++].Kind = uqkMarker;
        for (int32_t n = 0; n < c.OtherLive; ++n) {
            r.Objects[i].Live = 1;
            r.Objects[i++].Kind = uqkMarker - 1;
        }
        // The other side's markers are not hers.
        FighterRecords[0].Objects[0].Live = 1;
        FighterRecords[0].Objects[0].Kind = uqkMarker;
        UqaGaugeHook(1);
        // The value is the raw count with no clamp: 64 markers give 64, above the maximum of 36.
        EXPECT_EQ(r.ExtraGaugeValue, c.Value) << c.What;
        EXPECT_EQ(r.ExtraGaugeVisible, 1) << c.What;
        EXPECT_EQ(r.ExtraGaugeMax, 36) << c.What;
        EXPECT_EQ(r.ExtraGaugeColour, 231) << c.What;
        EXPECT_EQ(r.ExtraGaugeStyle, 1) << c.What;
        // The hook writes seven label entries and leaves the rest untouched.
        const int32_t label[] = {11, 14, 2, 10, 14, 13, -1};
        for (int32_t k = 0; k < kExtraGaugeLabelLength; ++k) {
            EXPECT_EQ(r.ExtraGaugeLabel[k], k < 7 ? label[k] : 40 + k) << c.What << " " << k;
        }
    }
}

}  // namespace

}  // namespace uqa_gauge_test
