// Lines, circles, filled rectangles, the rectangle test and the shared lock, pixel by pixel.
#include "render/primitives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/capture.h"
#include "platform/display.h"
#include "render/lock_desc.h"
#include "tests/render/canvas.h"

namespace {

using TPixels = std::set<std::pair<int32_t, int32_t>>;

// Blank pictures hold 0 everywhere, so any pixel equal to this non-zero colour was written by the
// call under test.
constexpr uint8_t kInk = 42;

// Every pixel of the surface that holds the ink.
TPixels Inked(plat::Surface s) {
    // The whole surface is scanned row by row into a set, so the comparison ignores drawing order
    // and a pixel plotted twice counts once.
    const canvas::TImage image = canvas::Read(s);
    TPixels found;
    for (int32_t y = 0; y < image.Height; ++y) {
        for (int32_t x = 0; x < image.Width; ++x) {
            if (image.At(x, y) == kInk) found.insert({x, y});
        }
    }
    return found;
}

// The 320 by 240 size sets the clipping bounds the cases rely on: column 319 and row 239 are the
// last ones drawn.
plat::Surface Picture() { return canvas::Make(canvas::Blank(320, 240)); }

// A line plots max(|dx|, |dy|) positions starting at (x1, y1) and stops before (x2, y2). For (0,0)
// to (4,2), dx 4 beats dy 2, so four pixels are drawn and y first steps at x 2. Equal points plot
// nothing. Off-picture positions are dropped one by one: from 317 to 323 only 317 to 319 survive,
// with nothing wrapping onto row 1.
TEST(DrawLine, DrawsMaxOfDxDyPositionsFromTheStartAndNeverTheEnd) {
    struct Case {
        const char* what;
        int32_t x1, y1, x2, y2;
        TPixels expected;
    };
    const Case cases[] = {
        {"level", 0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {"shallow, error from 0", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"equal points", 5, 5, 5, 5, {}},
        {"vertical", 5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
        {"leftward", 3, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}}},
        {"steep", 0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"up and left", 10, 10, 6, 8, {{10, 10}, {9, 10}, {8, 9}, {7, 9}}},
        {"exact diagonal steps y first", 0, 0, 2, 2, {{0, 0}, {1, 1}}},
        {"clipped at the left", -3, 10, 2, 10, {{0, 10}, {1, 10}}},
        {"clipped at the right, no wrap into the next row", 317, 0, 323, 0, {{317, 0}, {318, 0}, {319, 0}}},
        {"clipped at the bottom", 7, 238, 7, 243, {{7, 238}, {7, 239}}},
        {"wholly outside", -50, -5, 400, -5, {}},
    };
    // Each case gets a fresh surface, released afterwards, so ink from one case never shows in the
    // next.
    for (const Case& c : cases) {
        const plat::Surface s = Picture();
        DrawLine(s, c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(Inked(s), c.expected) << c.what;
        plat::ReleaseSurface(s);
    }
}

// The points (cx +- a, cy +- b) and (cx +- b, cy +- a) of each pair (a, b).
TPixels Eightfold(int32_t cx, int32_t cy, const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    // Using a set merges points that coincide. For a pair (5, 0) the eight sign and swap choices
    // give only the four points at distance 5 on the axes.
    TPixels points;
    for (const auto& [a, b] : pairs) {
        for (int32_t sa : {-1, 1}) {
            for (int32_t sb : {-1, 1}) {
                points.insert({cx + sa * a, cy + sb * b});
                points.insert({cx + sb * b, cy + sa * a});
            }
        }
    }
    return points;
}

// The expected sets are the eightfold images of the (a, b) pairs the loop visits. Radius 3 gives
// (3,0), (3,1) and (2,2), sixteen points. Radius 1 gives (1,0) and (1,1), eight points. At the
// corner (0,0) only the five images with no negative coordinate remain. A negative radius plots
// nothing, and radius 0 plots only the centre.
TEST(DrawCircle, PlotsTheEightfoldPointsOfTheDecrementLoop) {
    struct Case {
        const char* what;
        int32_t cx, cy, radius;
        TPixels expected;
    };
    const Case cases[] = {
        {"radius 0 is the centre alone", 50, 60, 0, {{50, 60}}},
        {"radius 3",
         100,
         100,
         3,
         {{103, 100},
          {97, 100},
          {100, 103},
          {100, 97},
          {103, 101},
          {103, 99},
          {97, 101},
          {97, 99},
          {101, 103},
          {101, 97},
          {99, 103},
          {99, 97},
          {102, 102},
          {102, 98},
          {98, 102},
          {98, 98}}},
        {"radius 1, where the error reaches exactly 0",
         10,
         10,
         1,
         {{11, 10}, {9, 10}, {10, 11}, {10, 9}, {11, 11}, {11, 9}, {9, 11}, {9, 9}}},
        {"radius 5", 50, 50, 5, Eightfold(50, 50, {{5, 0}, {5, 1}, {5, 2}, {4, 3}})},
        {"clipped at the corner", 0, 0, 3, {{3, 0}, {0, 3}, {3, 1}, {1, 3}, {2, 2}}},
        {"negative radius draws nothing", 50, 50, -2, {}},
    };
    for (const Case& c : cases) {
        const plat::Surface s = Picture();
        DrawCircle(s, c.cx, c.cy, c.radius, kInk);
        EXPECT_EQ(Inked(s), c.expected) << c.what;
        plat::ReleaseSurface(s);
    }
}

// Fields run Left, Top, Right, Bottom. Input rectangles are clipped to the 320 by 240 picture, and
// the expected fill is written half-open, so the empty {} rectangle means no pixel at all.
TEST(FillRectClipped, FillsTheClippedRowsAndColumns) {
    struct Case {
        const char* what;
        TRect rect;
        TRect filled;  // expected, right and bottom exclusive; empty when nothing
    };
    const Case cases[] = {
        {"Bottom = Top fills the one row Top", {10, 5, 20, 5}, {10, 5, 20, 6}},
        {"Right = Left fills nothing", {10, 5, 10, 9}, {}},
        {"larger than the picture fills all of it", {-5, -5, 400, 300}, {0, 0, 320, 240}},
        {"Bottom = Top = 0 fills nothing", {10, 0, 20, 0}, {}},
        {"Bottom = Top = 239 fills the last row", {10, 239, 20, 239}, {10, 239, 20, 240}},
        {"Right < Left fills nothing", {10, 10, 5, 20}, {}},
        {"Bottom < Top fills nothing", {10, 20, 30, 10}, {}},
        {"across the bottom", {0, 238, 4, 260}, {0, 238, 4, 240}},
        {"across the right", {318, 0, 330, 2}, {318, 0, 320, 2}},
        {"wholly left", {-10, -10, -1, 5}, {}},
        {"Right of 0 is left of the picture", {-10, 10, 0, 20}, {}},
        {"Left at 320", {320, 0, 330, 10}, {}},
        {"Top at 240", {5, 240, 10, 240}, {}},
        {"inside", {3, 4, 8, 10}, {3, 4, 8, 10}},
    };
    // Expected pixels are built from the half-open filled rectangle; when its bounds are equal, as
    // in {}, both loops add nothing.
    for (const Case& c : cases) {
        const plat::Surface s = Picture();
        FillRectClipped(s, c.rect, kInk);
        TPixels expected;
        for (int32_t y = c.filled.Top; y < c.filled.Bottom; ++y) {
            for (int32_t x = c.filled.Left; x < c.filled.Right; ++x) expected.insert({x, y});
        }
        EXPECT_EQ(Inked(s), expected) << c.what;
        plat::ReleaseSurface(s);
    }
}

// Right and bottom act as exclusive edges: {0,0,10,10} and {10,0,20,10} meet at x 10 but do not
// overlap, while {9,9,20,20} shares the single pixel (9,9).
TEST(RectsOverlap, RectanglesThatOnlyTouchDoNotOverlap) {
    struct Case {
        const char* what;
        TRect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"sharing an edge", {0, 0, 10, 10}, {10, 0, 20, 10}, false},
        {"one pixel in common", {0, 0, 10, 10}, {9, 9, 20, 20}, true},
        {"sharing a corner", {0, 0, 10, 10}, {10, 10, 20, 20}, false},
        {"one inside the other", {0, 0, 100, 100}, {40, 40, 50, 50}, true},
        {"apart across, level", {0, 0, 10, 10}, {30, 0, 40, 10}, false},
        {"level with each other, apart down", {0, 0, 10, 10}, {0, 12, 10, 20}, false},
        {"touching bottom to top", {0, 0, 10, 10}, {0, 10, 10, 20}, false},
        {"crossing", {0, 5, 30, 10}, {10, 0, 20, 30}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap) << c.what;
        // Each case is checked in both argument orders, so the test holds only if the result is
        // symmetric.
        EXPECT_EQ(RectsOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

// On a 640 by 480 surface only the 320 by 240 top-left region may change. The fill reaches past
// every edge, the line at row 250 lies wholly below that region, and the circle around (319, 239)
// crosses both of its edges. ASSERT stops at the first wrong pixel instead of reporting thousands.
TEST(Primitives, InTheLargeModeOnlyTheTopLeftPictureIsDrawn) {
    const plat::Surface big = canvas::Make(canvas::Blank(640, 480));
    FillRectClipped(big, {-5, -5, 700, 500}, kInk);
    DrawLine(big, 300, 250, 400, 250, kInk);
    DrawCircle(big, 319, 239, 20, kInk);
    const canvas::TImage got = canvas::Read(big);
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            ASSERT_EQ(got.At(x, y), x < 320 && y < 240 ? kInk : 0) << x << ", " << y;
        }
    }
}

// Each primitive is run right after a forced lock failure. It must leave the picture untouched and
// Held at 0. The last line proves the surface still locks and draws once the failures are spent.
TEST(Primitives, ALockThatYieldsNoPixelsDrawsNothingAndIsReleased) {
    const plat::Surface s = Picture();
    using TDraw = void (*)(plat::Surface);
    const TDraw draws[] = {
        [](plat::Surface t) { DrawLine(t, 0, 0, 50, 20, kInk); },
        [](plat::Surface t) { DrawCircle(t, 50, 50, 10, kInk); },
        [](plat::Surface t) {
            FillRectClipped(t, {0, 0, 40, 40}, kInk);
        },
    };
    for (TDraw draw : draws) {
        // Only the next lock fails, so the fault is armed again before each draw.
        plat::FailNextLock();
        draw(s);
        EXPECT_EQ(Inked(s), TPixels{});
        EXPECT_EQ(LockDesc.Held, 0);
    }
    DrawLine(s, 0, 0, 2, 0, kInk);
    EXPECT_EQ(Inked(s), (TPixels{{0, 0}, {1, 0}}));
}

// While outer is held, a draw on inner must be refused and counted. The descriptor's bits pointer,
// surface and Held count must stay exactly as the first lock left them, and neither surface may be
// drawn on.
TEST(LockDesc, ASecondLockWhileOneIsHeldIsRefusedAndTheFirstKept) {
    const plat::Surface outer = Picture();
    const plat::Surface inner = Picture();
    ASSERT_TRUE(LockIntoDesc(outer));
    uint8_t* const bits = LockDesc.LockBits;
    DrawLine(inner, 0, 0, 5, 0, kInk);  // would lock inner while outer is held
    EXPECT_EQ(LockDescRefusals, 1);
    EXPECT_EQ(LockDesc.Held, 1);
    EXPECT_EQ(LockDesc.LockBits, bits);
    EXPECT_EQ(LockDesc.Surface, outer);
    // Only after this unlock is Held back to 0; the refused draw must not have released the outer
    // lock.
    UnlockDesc();
    EXPECT_EQ(Inked(inner), TPixels{});
    EXPECT_EQ(Inked(outer), TPixels{});
    EXPECT_EQ(LockDesc.Held, 0);
}

}  // namespace
