#include "framework/air_pose.h"

#include <gtest/gtest.h>

namespace {

// Each band's two edges, at a counter in the first (mod 6 = 2) and the second (mod 6 = 3) half of the
// fast rows' alternation.
TEST(AirPose, BandEdgesAndTheFastRowsAlternation) {
    const struct {
        int32_t velocityY, firstHalf, secondHalf;
    } cases[] = {
        {480, 59, 60},  {479, 61, 61},  {320, 61, 61},       {319, 62, 62},       {160, 62, 62},
        {159, 63, 63},  {-160, 63, 63}, {-161, 64, 64},      {-320, 64, 64},      {-321, 65, 65},
        {-480, 65, 65}, {-481, 66, 67}, {INT32_MAX, 59, 60}, {INT32_MIN, 66, 67},
    };
    for (const auto& c : cases) {
        for (int32_t frame : {2, 8, 65996}) {
            EXPECT_EQ(AirPoseEntry(c.velocityY, frame), c.firstHalf) << c.velocityY << " at " << frame;
        }
        for (int32_t frame : {3, 9, 65997}) {
            EXPECT_EQ(AirPoseEntry(c.velocityY, frame), c.secondHalf) << c.velocityY << " at " << frame;
        }
    }
}

// The remainder keeps the counter's sign: -1 and -4 (mod -1, -4) show the second cell, -6 (mod 0) the first.
TEST(AirPose, NegativeCounterTakesTheRemainderWithItsSign) {
    const struct {
        int32_t frame, rising, falling;
    } cases[] = {{-1, 60, 67}, {-4, 60, 67}, {-6, 59, 66}, {INT32_MIN, 60, 67}};
    for (const auto& c : cases) {
        EXPECT_EQ(AirPoseEntry(600, c.frame), c.rising) << c.frame;
        EXPECT_EQ(AirPoseEntry(-600, c.frame), c.falling) << c.frame;
    }
}

}  // namespace
