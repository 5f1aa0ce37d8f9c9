// Damping: both velocities scaled by the factor in extended precision and truncated toward zero.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/kit/damp.h"
#include "framework/record.h"

namespace kit_damp_test {

namespace {

// The percent gives the same factor as the written literal.
static_assert(60 / 100.0L == 0.6L && 75 / 100.0L == 0.75L && 80 / 100.0L == 0.8L && 90 / 100.0L == 0.9L);

TEST(KitDamp, ScalesBothVelocitiesAndTruncatesTowardZero) {
    const struct {
        void (*Damp)(int32_t);
        int32_t In;
        int32_t Out;
    } cases[] = {
        {kit::Damp<60>, 1600, 960},  // a double 0.6 would give 959
        {kit::Damp<60>, -1600, -960},
        {kit::Damp<60>, 7, 4},
        {kit::Damp<60>, -7, -4},
        {kit::Damp<80>, 1001, 800},
        {kit::Damp<90>, -999, -899},
        {kit::Damp<75>, 1, 0},
        {kit::Damp<60>, 2147483647, 1288490188},
    };
    for (const auto& c : cases) {
        TFighterRecord& r = FighterRecords[1];
        r.VelocityX = c.In;
        r.VelocityY = -c.In;
        c.Damp(1);
        EXPECT_EQ(r.VelocityX, c.Out) << c.In;
        EXPECT_EQ(r.VelocityY, -c.Out) << c.In;
    }
}

TEST(KitDamp, LeavesEverythingAloneForASlotOutsideTheRecords) {
    FighterRecords[0].VelocityX = 500;
    kit::Damp<60>(-1);
    kit::Damp<60>(4);
    EXPECT_EQ(FighterRecords[0].VelocityX, 500);
}

}  // namespace

}  // namespace kit_damp_test
