// How near two pixel masks come, on masks of a pixel or two set by hand: the empty pixels between the
// nearest two, whether they share one, how far the search looks, and the lowest row where they meet.
#include "tools/reach/picture_masks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace picture_masks_test {
namespace {

using namespace reach;

struct TPixel {
    int32_t Col;
    int32_t Row;
};

TPictureMask MaskOf(std::initializer_list<TPixel> pixels) {
    TPictureMask mask;
    for (const TPixel& p : pixels) mask.Pixels[TPictureMask::Index(p.Col, p.Row)] = 1;
    return mask;
}

TEST(PictureMasks, TheGapIsTheEmptyPixelsBetweenTheNearestTwoAsFarAsTheSearchLooks) {
    constexpr int32_t kLook = 12;
    constexpr double kUnseen = TMaskMeeting{}.Gap;
    const struct {
        const char* Name;
        TPixel A;
        TPixel B;
        bool Overlap;
        double Gap;
    } cases[] = {
        {"the same pixel", {100, 100}, {100, 100}, true, 0.0},
        {"side by side", {100, 100}, {101, 100}, false, 0.0},
        {"one above the other", {100, 100}, {100, 99}, false, 0.0},
        {"corner to corner", {100, 100}, {101, 101}, false, std::sqrt(2.0) - 1.0},
        {"four empty pixels between", {100, 100}, {95, 100}, false, 4.0},
        {"as far as the search looks",
         {100, 100},
         {100 + kLook, 100 - kLook},
         false,
         std::hypot(kLook, kLook) - 1.0},
        {"a pixel farther than it looks", {100, 100}, {101 + kLook, 100}, false, kUnseen},
        {"at the view's corner", {0, 0}, {2, 0}, false, 1.0},
        {"at the far corner",
         {kPictureWidth - 1, kPictureHeight - 1},
         {kPictureWidth - 1, kPictureHeight - 4},
         false,
         2.0},
    };
    for (const auto& c : cases) {
        const TMaskMeeting m = MeetMasks(MaskOf({c.A}), MaskOf({c.B}), kLook);
        EXPECT_EQ(m.Overlap, c.Overlap) << c.Name;
        EXPECT_DOUBLE_EQ(m.Gap, c.Gap) << c.Name;
    }
}

TEST(PictureMasks, TheNearestOfManyPixelsDecidesAndTheLookIsTheCallersOwn) {
    // b's first pixel is the nearer to a's, 5 rows below; its second 4 columns and 4 rows off, farther
    // but within a smaller look: the look is a square, not a circle.
    const TPictureMask a = MaskOf({{50, 50}, {60, 50}, {70, 50}});
    const TPictureMask b = MaskOf({{60, 55}, {74, 54}});
    EXPECT_DOUBLE_EQ(MeetMasks(a, b, 12).Gap, 4.0);
    EXPECT_DOUBLE_EQ(MeetMasks(a, b, 4).Gap, std::hypot(4, 4) - 1.0);
    EXPECT_DOUBLE_EQ(MeetMasks(a, b, 3).Gap, TMaskMeeting{}.Gap);
    EXPECT_FALSE(MeetMasks(a, b, 12).Overlap);
}

TEST(PictureMasks, EveryNearPairIsSeenWithTheLowerOfItsRows) {
    // a's pixel above b's and one below it: both pairs are seen, each with its lower row.
    const TPictureMask a = MaskOf({{100, 90}, {100, 120}});
    const TPictureMask b = MaskOf({{100, 100}});
    int32_t pairs = 0;
    int32_t lowest = 0;
    ForEachNearPair(a, b, 12, [&](double gap, int32_t row) {
        ++pairs;
        lowest = std::max(lowest, row);
        EXPECT_DOUBLE_EQ(gap, row == 100 ? 9.0 : 19.0) << "row " << row;
    });
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(lowest, 100);
    pairs = 0;
    ForEachNearPair(a, b, 20, [&](double, int32_t row) {
        ++pairs;
        lowest = std::max(lowest, row);
    });
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(lowest, 120);
}

}  // namespace
}  // namespace picture_masks_test
