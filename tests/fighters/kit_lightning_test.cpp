// Steering of the lightning-like shots: the heading rounds its deltas half to even and can refuse zeros,
// the speed along a heading and the jolt truncate toward zero, and the jolt's scale wraps every 512.
#include <gtest/gtest.h>

#include "fighters/kit/lightning.h"
#include "framework/math_tables.h"
#include "framework/object.h"

namespace kit_lightning_test {

namespace {

using namespace kit;

class KitLightning : public ::testing::Test {
protected:
    void SetUp() override { InitMathTables(); }
};

TEST_F(KitLightning, HeadingRoundsHalfToEvenAndCanCountZerosAsOne) {
    TFighterObject o{};
    o.X = 1000;
    o.Y = 2000;
    const struct {
        int32_t x, y;
        bool noZero;
        int16_t dx, dy;  // the deltas FixedAngle is asked about
    } cases[] = {
        {1600, 1800, false, 2, 0},   // 1.5 and -0.5: to even, 2 and 0
        {2000, 1000, false, 2, -2},  // 2.5 and -2.5: 2 and -2
        {1600, 1800, true, 2, 1},    // the zero counted as 1
        {1100, 2100, true, 1, 1},    // both zeros: never the angle of (0, 0)
        {1100, 2100, false, 0, 0},  {-2600, 2000, true, -9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.noZero);
        EXPECT_EQ(HeadingToward(o, c.x, c.y, c.noZero), FixedAngle(c.dx, c.dy));
    }
}

TEST_F(KitLightning, AlongAndJoltTruncateTowardZero) {
    EXPECT_EQ(Along(FixedCos(512), 100), -99);  // -1023 / 1024 x 100 = -99.9
    EXPECT_EQ(Along(-1000, 1), 0);              // -0.97...: toward zero, not down
    EXPECT_EQ(Along(724, 34), 24);              // 24.04
    EXPECT_EQ(Along(-724, 34), -24);            // -24.04
    const struct {
        int32_t f, index, xStep, divisor;
        TJolt want;
    } cases[] = {
        {0, 0, 144, 600, {512, 0}},  // scale 300, angles 0
        {0, 0, 16, 400, {768, 0}},
        // 16 x 32 = 512 steps, half a turn: -1023 x 684 / 400 = -1749.33, toward zero
        {32, 0, 16, 400, {-1749, FixedSin(333 * 32 % 1024) * 684 / 400}},
        // 44 x 64 = 2816 wraps to 256: scale 556; 144 x 64 is nine whole turns
        {64, 0, 144, 600, {948, FixedSin(333 * 64 % 1024) * 556 / 600}},
        // 120 steps a slot: slot 128 is fifteen whole turns, the same as slot 0
        {64, 128, 144, 600, {948, FixedSin(333 * 64 % 1024) * 556 / 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.index << " " << c.xStep);
        const TJolt j = Jolt(c.f, c.index, c.xStep, c.divisor);
        EXPECT_EQ(j.X, c.want.X);
        EXPECT_EQ(j.Y, c.want.Y);
    }
}

}  // namespace

}  // namespace kit_lightning_test
