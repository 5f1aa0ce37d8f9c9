// Surfaces, blits, colour keys, palettes and the flip chain of the 8-bit display.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/capture.h"

namespace {

using plat::Palette;
using plat::PaletteEntry;
using plat::Rect;
using plat::Surface;

// A pattern where neighbouring pixels and rows differ, so a shifted or mis-ordered copy shows.
uint8_t Pattern(int x, int y) { return static_cast<uint8_t>((x * 31) ^ (y * 17) ^ (y >> 3)); }

// Writes f(x, y) into every visible pixel through a lock, indexing rows by pitch because a row may
// be padded past its width. A failed lock stops the helper through ASSERT_TRUE before anything is
// painted.
void Paint(Surface s, uint8_t (*f)(int, int)) {
    plat::LockedSurface l;
    ASSERT_TRUE(plat::Lock(s, &l));
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) l.pixels[y * l.pitch + x] = f(x, y);
    plat::Unlock(s);
}

// The pixels as rows of width bytes (pitch padding dropped).
std::vector<uint8_t> Read(Surface s, int* width = nullptr) {
    plat::LockedSurface l;
    EXPECT_TRUE(plat::Lock(s, &l));
    std::vector<uint8_t> out;
    for (int y = 0; y < l.height; ++y)
        out.insert(out.end(), l.pixels + y * l.pitch, l.pixels + y * l.pitch + l.width);
    // Callers that pass width index the result as y * width + x.
    if (width != nullptr) *width = l.width;
    return out;
}

TEST(DisplaySurfaces, CreatedZeroFilledWithPitchAtLeastWidth) {
    // A 13x5 surface checks that every byte of every row, padding included, starts at zero.
    const Surface s = plat::CreateSurface(13, 5);
    plat::LockedSurface l;
    ASSERT_TRUE(plat::Lock(s, &l));
    EXPECT_EQ(l.width, 13);
    EXPECT_EQ(l.height, 5);
    EXPECT_GE(l.pitch, 13);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < l.pitch; ++x) EXPECT_EQ(l.pixels[y * l.pitch + x], 0);
    // A zero or negative size gives a handle that tests false.
    EXPECT_FALSE(plat::CreateSurface(0, 5));
    EXPECT_FALSE(plat::CreateSurface(5, -1));
}

// Small surfaces and sheets of megabytes lie on different kinds of pages; every one starts black, keeps
// what is drawn on it when made resident, and a surface made where a released one was starts black again.
TEST(DisplaySurfaces, EverySizeStartsZeroAndCommittingKeepsThePixels) {
    struct Size {
        int32_t width;
        int32_t height;
    };
    for (const Size size : {Size{13, 5}, Size{320, 240}, Size{320, 3300}, Size{320, 8192}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // The second round makes a new surface after the first was released, and it must start at
        // zero again.
        for (int round = 0; round < 2; ++round) {
            const Surface s = plat::CreateSurface(size.width, size.height);
            ASSERT_TRUE(s);
            plat::LockedSurface l;
            ASSERT_TRUE(plat::Lock(s, &l));
            const uint8_t* begin = l.pixels;
            // The end is pitch times height in size_t, so the zero check covers the padding of
            // every row.
            const uint8_t* end = begin + static_cast<size_t>(l.pitch) * static_cast<size_t>(l.height);
            EXPECT_TRUE(std::all_of(begin, end, [](uint8_t p) { return p == 0; })) << "round " << round;
            Paint(s, Pattern);
            const std::vector<uint8_t> drawn = Read(s);
            // CommitSurface must leave the painted picture byte for byte as it was.
            plat::CommitSurface(s);
            EXPECT_EQ(Read(s), drawn);
            plat::ReleaseSurface(s);
            plat::CommitSurface(s);  // a stale handle: nothing
        }
    }
}

TEST(DisplaySurfaces, StaleHandleReadsEmptyAndSecondReleaseDoesNothing) {
    const Surface old = plat::CreateSurface(8, 8);
    plat::SetColorKey(old, 0, 0);
    plat::ReleaseSurface(old);
    // The freed slot is taken again by the next surface; the old handle must not reach it.
    const Surface fresh = plat::CreateSurface(8, 8);
    ASSERT_TRUE(fresh);
    // A handle carries a slot index and a generation. Reusing a slot keeps the index and changes
    // the generation, which is what tells the old handle apart.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh.generation, old.generation);

    // Releasing the stale handle again must not free the slot that the fresh surface now holds.
    plat::ReleaseSurface(old);
    EXPECT_TRUE(plat::SurfaceAlive(fresh));
    EXPECT_FALSE(plat::SurfaceAlive(old));
    plat::LockedSurface l;
    // Points pixels at something non-null so the check below shows that a failed Lock sets it to
    // nullptr.
    l.pixels = reinterpret_cast<uint8_t*>(&l);
    EXPECT_FALSE(plat::Lock(old, &l));
    EXPECT_EQ(l.pixels, nullptr);
    uint8_t lo = 9, hi = 9;
    EXPECT_FALSE(plat::GetColorKey(old, &lo, &hi));
    // A fill, blits in both directions and a stretch that use the stale handle as destination or
    // source all do nothing, so fresh stays all zero (8x8 gives 64 bytes).
    plat::ColorFill(old, {0, 0, 8, 8}, 7);
    plat::BltFast(old, 0, 0, fresh, {0, 0, 8, 8});
    plat::BltFast(fresh, 0, 0, old, {0, 0, 8, 8});
    plat::StretchBlt(fresh, {0, 0, 8, 8}, old, {0, 0, 8, 8});
    EXPECT_EQ(Read(fresh), std::vector<uint8_t>(64, 0));
    EXPECT_FALSE(plat::GetColorKey(fresh, &lo, &hi));  // a new surface has no key
}

TEST(DisplaySurfaces, PoolRunsOutAndAReleasedSlotServesAgain) {
    std::vector<Surface> all;
    // Creates 1x1 surfaces until the pool refuses, which must take at least 32. Freeing one slot
    // then lets exactly one more creation succeed before the pool refuses again.
    for (Surface s = plat::CreateSurface(1, 1); s; s = plat::CreateSurface(1, 1)) all.push_back(s);
    ASSERT_GE(all.size(), 32u);
    plat::ReleaseSurface(all[3]);
    const Surface again = plat::CreateSurface(1, 1);
    EXPECT_TRUE(again);
    EXPECT_FALSE(plat::CreateSurface(1, 1));
}

// Rect fields are left, top, right and bottom, with right and bottom exclusive, as the inside test
// below reads them.
struct FillCase {
    const char* name;
    Rect rect;
    Rect filled;  // expected area after clipping (empty = nothing)
};

TEST(DisplayColorFill, FillsOnlyTheClippedRectangle) {
    // A zero-width or inverted rectangle fills nothing, and so does one wholly off the surface.
    // One crossing an edge is cut to the surface: {-5, -5, 3, 2} fills columns 0 to 2 of rows 0
    // and 1.
    const FillCase cases[] = {
        {"top-left quarter", {0, 0, 320, 240}, {0, 0, 320, 240}},
        {"empty width", {10, 10, 10, 20}, {}},
        {"inverted", {20, 20, 10, 10}, {}},
        {"right of surface", {640, 0, 700, 10}, {}},
        {"above surface", {0, -30, 10, 0}, {}},
        {"over top-left corner", {-5, -5, 3, 2}, {0, 0, 3, 2}},
        {"over bottom-right corner", {630, 470, 700, 500}, {630, 470, 640, 480}},
        {"whole and more", {-1, -1, 641, 481}, {0, 0, 640, 480}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface s = plat::CreateSurface(640, 480);
        plat::ColorFill(s, c.rect, 5);
        int w = 0;
        const std::vector<uint8_t> px = Read(s, &w);
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                // An empty expected rect {} is all zeros, so no pixel counts as inside and the
                // whole surface must stay 0.
                const bool in =
                    x >= c.filled.left && x < c.filled.right && y >= c.filled.top && y < c.filled.bottom;
                // Counts mismatched pixels, so a failure reports one number instead of one per
                // pixel.
                wrong += px[y * w + x] != (in ? 5 : 0);
            }
        EXPECT_EQ(wrong, 0);
        plat::ReleaseSurface(s);
    }
}

// The src area is copied so that its top-left lands at (x, y) on the same surface.
struct OverlapCase {
    const char* name;
    Rect src;
    int x, y;
};

// Copying inside one surface must give what a copy through a temporary would give, whichever way
// the areas overlap.
TEST(DisplayBltFast, OverlappingCopyInOneSurfaceEqualsCopyThroughTemporary) {
    const OverlapCase cases[] = {
        {"down-right (centring)", {0, 0, 320, 240}, 160, 120},
        {"up-left", {160, 120, 480, 360}, 0, 0},
        {"one row down", {0, 0, 640, 479}, 0, 1},
        {"one row up", {0, 1, 640, 480}, 0, 0},
        {"one column right", {0, 0, 639, 480}, 1, 0},
        {"one column left", {1, 0, 640, 480}, 0, 0},
        {"down-left", {100, 0, 400, 300}, 50, 40},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface s = plat::CreateSurface(640, 480);
        Paint(s, Pattern);
        std::vector<uint8_t> expected = Read(s);
        const std::vector<uint8_t> original = expected;
        // The expected picture is built only from the untouched original, which is what a copy
        // through a temporary gives. A blit that reads pixels it has already overwritten therefore
        // shows as a difference.
        for (int y = c.src.top; y < c.src.bottom; ++y)
            for (int x = c.src.left; x < c.src.right; ++x)
                expected[(c.y + y - c.src.top) * 640 + c.x + x - c.src.left] = original[y * 640 + x];
        plat::BltFast(s, c.x, c.y, s, c.src);
        EXPECT_TRUE(Read(s) == expected);
        plat::ReleaseSurface(s);
    }
}

// The src area is copied so that its top-left would land at (x, y) on the destination, before
// clipping.
struct ClipCase {
    const char* name;
    Rect src;
    int x, y;
};

// A 16x12 source onto a 20x10 destination: whatever falls outside either surface is cut off, the
// rest lands exactly where the unclipped copy would put it.
TEST(DisplayBltFast, ClipsAtEveryEdgeOfBothSurfaces) {
    const ClipCase cases[] = {
        {"inside", {2, 3, 10, 8}, 4, 1},
        {"off the left", {0, 0, 16, 12}, -5, 0},
        {"off the top", {0, 0, 16, 12}, 0, -4},
        {"off the right", {0, 0, 16, 12}, 12, 0},
        {"off the bottom", {0, 0, 16, 12}, 0, 3},
        {"off all four", {0, 0, 16, 12}, -3, -2},
        {"source rect left of source", {-4, 0, 6, 5}, 0, 0},
        {"source rect above source", {0, -3, 6, 5}, 2, 2},
        {"source rect past right and bottom", {10, 8, 30, 30}, 1, 1},
        {"entirely outside destination", {0, 0, 16, 12}, 20, 0},
        {"entirely above destination", {0, 0, 16, 12}, 0, -12},
        {"entirely outside source", {16, 0, 20, 5}, 0, 0},
        {"empty source rect", {5, 5, 5, 9}, 0, 0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface src = plat::CreateSurface(16, 12);
        const Surface dst = plat::CreateSurface(20, 10);
        Paint(src, Pattern);
        // 0xEE marks destination pixels that the blit must leave alone.
        plat::ColorFill(dst, {0, 0, 20, 10}, 0xEE);
        plat::BltFast(dst, c.x, c.y, src, c.src);
        const std::vector<uint8_t> got = Read(dst);
        int wrong = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // (sx, sy) is the source pixel an unclipped copy would put at (x, y): for "off the
                // left", with x = -5, destination column 0 takes source column 5.
                const int sx = c.src.left + x - c.x, sy = c.src.top + y - c.y;
                // A pixel counts as copied only where that source pixel lies inside both the
                // source rect and the 16x12 surface. The loop itself bounds the destination.
                const bool copied = sx >= c.src.left && sx < c.src.right && sy >= c.src.top &&
                                    sy < c.src.bottom && sx >= 0 && sx < 16 && sy >= 0 && sy < 12;
                wrong += got[y * 20 + x] != (copied ? Pattern(sx, sy) : 0xEE);
            }
        EXPECT_EQ(wrong, 0);
        plat::ReleaseSurface(src);
        plat::ReleaseSurface(dst);
    }
}

// When keyed is set, source indices from keyLow to keyHigh, both ends included, are skipped: the
// "key range 3..5" case drops 3, 4 and 5.
struct StretchCase {
    const char* name;
    bool keyed;
    uint8_t keyLow, keyHigh;
    Rect src;
    Rect dst;
    const char* expected;  // rows of the 8x2 destination, '.' = untouched, digits = index
};

// Source row 0: 1 0 2 3 4 5 6 7; row 1: 7 6 5 4 3 2 1 0. The destination starts as '.' (index 9).
TEST(DisplayStretchBlt, NearestNeighbourSkipsKeyedSourcePixels) {
    // "double width" maps the pixels 1 0 2 3 to eight, each drawn twice, and key 0 drops the pair
    // of 0s, giving "11..2233". "half width" takes every second source pixel: 1 2 4 6. "clipped
    // left keeps scale" draws the doubled row from column -2, so only 0 0 2 2 3 3 land on columns
    // 0 to 5. "source rect past the source" draws 6 and 7 and skips the two columns beyond the
    // surface.
    const StretchCase cases[] = {
        {"same size, no key", false, 0, 0, {0, 0, 8, 2}, {0, 0, 8, 2}, "10234567/76543210"},
        {"same size, key 0", true, 0, 0, {0, 0, 8, 2}, {0, 0, 8, 2}, "1.234567/7654321."},
        {"key range 3..5", true, 3, 5, {0, 0, 8, 2}, {0, 0, 8, 2}, "102...67/76...210"},
        {"double width", true, 0, 0, {0, 0, 4, 1}, {0, 0, 8, 1}, "11..2233/........"},
        {"double height", false, 0, 0, {2, 0, 4, 1}, {0, 0, 2, 2}, "23....../23......"},
        {"half width", false, 0, 0, {0, 0, 8, 2}, {0, 0, 4, 2}, "1246..../7531...."},
        {"one column to a bar", false, 0, 0, {3, 0, 4, 1}, {2, 0, 7, 2}, "..33333./..33333."},
        {"clipped left keeps scale", false, 0, 0, {0, 0, 4, 1}, {-2, 0, 6, 1}, "002233../........"},
        {"clipped right and bottom", false, 0, 0, {0, 0, 4, 2}, {4, 1, 12, 5}, "......../....1100"},
        {"source rect past the source", false, 0, 0, {6, 0, 10, 1}, {0, 0, 4, 1}, "67....../........"},
        {"empty destination", false, 0, 0, {0, 0, 8, 2}, {3, 0, 3, 2}, "......../........"},
        {"empty source", false, 0, 0, {4, 0, 4, 2}, {0, 0, 8, 2}, "......../........"},
    };
    const uint8_t rows[2][8] = {{1, 0, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}};
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface src = plat::CreateSurface(8, 2);
        const Surface dst = plat::CreateSurface(8, 2);
        plat::LockedSurface l;
        ASSERT_TRUE(plat::Lock(src, &l));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x) l.pixels[y * l.pitch + x] = rows[y][x];
        if (c.keyed) plat::SetColorKey(src, c.keyLow, c.keyHigh);
        // 9 appears nowhere in the source rows, so any 9 left afterwards is a pixel the blit did
        // not write.
        plat::ColorFill(dst, {0, 0, 8, 2}, 9);
        plat::StretchBlt(dst, c.dst, src, c.src);
        std::string got;
        const std::vector<uint8_t> px = Read(dst);
        for (int y = 0; y < 2; ++y) {
            if (y) got += '/';
            for (int x = 0; x < 8; ++x)
                got += px[y * 8 + x] == 9 ? '.' : static_cast<char>('0' + px[y * 8 + x]);
        }
        EXPECT_EQ(got, c.expected);
        plat::ReleaseSurface(src);
        plat::ReleaseSurface(dst);
    }
}

TEST(DisplayColorKey, KeptPerSurfaceUntilChanged) {
    const Surface a = plat::CreateSurface(4, 4);
    const Surface b = plat::CreateSurface(4, 4);
    plat::SetColorKey(a, 0, 0);
    plat::SetColorKey(b, 10, 20);
    // lo and hi start at 1, so the reads must overwrite them. Surface a's key 0..0 shows that a
    // key of index 0 alone is kept.
    uint8_t lo = 1, hi = 1;
    ASSERT_TRUE(plat::GetColorKey(a, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    ASSERT_TRUE(plat::GetColorKey(b, &lo, &hi));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
}

struct DisplaySizeCase {
    int width, height;
    bool ok;
};

TEST(DisplayCreate, OnlyTheTwoModesAndOneAtATime) {
    // Only 320x240 and 640x480 succeed. Every other size, including the mixed 640x240 and 320x480,
    // fails, leaves both handles false and leaves no display.
    const DisplaySizeCase cases[] = {
        {320, 240, true}, {640, 480, true},  {640, 240, false},   {320, 480, false},
        {0, 0, false},    {800, 600, false}, {-320, -240, false},
    };
    for (const DisplaySizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        plat::DisplayConfig config;
        config.width = c.width;
        config.height = c.height;
        config.backBufferCount = 2;
        config.softwareOnly = true;
        Surface primary, back;
        ASSERT_EQ(plat::CreateDisplay(config, &primary, &back), c.ok);
        EXPECT_EQ(plat::DisplayExists(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(primary);
            EXPECT_FALSE(back);
            continue;
        }
        // The rest of the config is kept as given.
        EXPECT_EQ(plat::CurrentDisplayConfig().backBufferCount, 2);
        EXPECT_TRUE(plat::CurrentDisplayConfig().softwareOnly);
        // Both surfaces start as zeros at the display's size.
        for (Surface s : {primary, back}) {
            int w = 0;
            const std::vector<uint8_t> px = Read(s, &w);
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(px, std::vector<uint8_t>(static_cast<size_t>(c.width) * c.height, 0));
        }
        Surface p2, b2;
        // While a display exists, a second CreateDisplay fails and leaves the first display's
        // surfaces alive.
        EXPECT_FALSE(plat::CreateDisplay(config, &p2, &b2));  // one display at a time
        EXPECT_TRUE(plat::SurfaceAlive(primary));

        plat::ReleaseDisplay();
        EXPECT_FALSE(plat::DisplayExists());
        // ReleaseDisplay also ends the primary and back buffer handles.
        EXPECT_FALSE(plat::SurfaceAlive(primary));
        EXPECT_FALSE(plat::SurfaceAlive(back));
        plat::ReleaseDisplay();  // a second release does nothing
        EXPECT_FALSE(plat::DisplayExists());
    }
}

TEST(DisplayCreate, PrimaryAndBackBufferBelongToTheDisplay) {
    Surface primary, back;
    // The empty config is accepted. The display's two surfaces ignore ReleaseSurface and stay
    // alive until ReleaseDisplay.
    ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back));
    plat::ReleaseSurface(back);
    plat::ReleaseSurface(primary);
    EXPECT_TRUE(plat::SurfaceAlive(primary));
    EXPECT_TRUE(plat::SurfaceAlive(back));
}

class DisplayFlip : public ::testing::Test {
protected:
    // Each test gets a display made from the empty config, with its primary and back buffer.
    void SetUp() override { ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back)); }
    Surface primary, back;
};

TEST_F(DisplayFlip, CopiesTheBackBufferWhichKeepsItsPicture) {
    Paint(back, Pattern);
    const std::vector<uint8_t> drawn = Read(back);
    // Flip copies the back buffer to the primary and leaves the back buffer's picture in place,
    // and PresentCount and LastPresentKind record the present.
    plat::Flip(true);
    EXPECT_EQ(Read(back), drawn);
    EXPECT_EQ(Read(primary), drawn);
    EXPECT_EQ(plat::PresentCount(), 1);
    EXPECT_EQ(plat::LastPresentKind(), plat::PresentKind::Flip);
    // Drawing on top of the kept picture and flipping again shows both.
    plat::ColorFill(back, {0, 0, 1, 1}, 200);
    plat::Flip(false);
    // ShownIndex reads the presented picture: the new pixel at (0, 0) sits over the kept pattern
    // at (1, 0).
    EXPECT_EQ(plat::ShownIndex(0, 0), 200);
    EXPECT_EQ(plat::ShownIndex(1, 0), Pattern(1, 0));
    EXPECT_EQ(plat::PresentCount(), 2);
}

TEST_F(DisplayFlip, ABlitOntoThePrimaryPresentsAndOtherDrawingDoesNot) {
    Paint(back, Pattern);
    plat::ColorFill(back, {0, 0, 4, 4}, 1);
    plat::BltFast(back, 0, 0, back, {4, 4, 8, 8});
    plat::StretchBlt(back, {0, 0, 8, 8}, back, {8, 8, 12, 12});
    plat::ColorFill(primary, {0, 0, 4, 4}, 1);
    plat::LockedSurface l;
    ASSERT_TRUE(plat::Lock(primary, &l));
    l.pixels[0] = 3;
    plat::Unlock(primary);
    plat::WaitForVerticalBlank();
    // None of these present anything: fills, blits and stretches on the back buffer, a fill on the
    // primary, a write to the primary through a lock, or a wait for the vertical blank.
    EXPECT_EQ(plat::PresentCount(), 0);
    EXPECT_EQ(plat::LastPresentKind(), plat::PresentKind::None);

    // A blit with the primary as destination presents at once and is recorded as a Blit.
    plat::BltFast(primary, 0, 0, back, {0, 0, 320, 240});
    EXPECT_EQ(plat::PresentCount(), 1);
    EXPECT_EQ(plat::LastPresentKind(), plat::PresentKind::Blit);
    EXPECT_EQ(plat::ShownIndex(100, 100), Pattern(100, 100));

    plat::StretchBlt(primary, {0, 0, 320, 240}, back, {0, 0, 160, 120});
    EXPECT_EQ(plat::PresentCount(), 2);
    // Stretching 160x120 onto 320x240 doubles each pixel, so shown (101, 101) comes from source
    // (101 / 2, 101 / 2) = (50, 50).
    EXPECT_EQ(plat::ShownIndex(101, 101), Pattern(50, 50));
}

TEST_F(DisplayFlip, WithoutADisplayFlipPresentsNothing) {
    plat::ReleaseDisplay();
    // With the display released, Flip has nothing to present and the count stays 0.
    plat::Flip(true);
    EXPECT_EQ(plat::PresentCount(), 0);
}

TEST(DisplayPalette, CreatedBlackOrFromInitialEntries) {
    PaletteEntry probe[256];
    const Palette black = plat::CreatePalette();
    // probe[7] is set nonzero so the check shows that GetEntries wrote all 256 entries as zero,
    // flags included.
    probe[7] = {1, 2, 3, 4};
    plat::GetEntries(black, 0, 256, probe);
    for (const PaletteEntry& e : probe) EXPECT_EQ(e.red | e.green | e.blue | e.flags, 0);

    PaletteEntry initial[256];
    for (int i = 0; i < 256; ++i) initial[i] = {static_cast<uint8_t>(i), 1, 2, 4};
    const Palette given = plat::CreatePalette(initial);
    plat::GetEntries(given, 0, 256, probe);
    EXPECT_EQ(probe[200].red, 200);
    // Flags are kept as given, not only the colours.
    EXPECT_EQ(probe[200].flags, 4);
}

// first and count go to SetEntries unchanged, so they may be out of range.
struct EntriesCase {
    const char* name;
    int first, count;
    int changedFrom, changedTo;  // entries changed, [from, to)
};

// Table entry k has red k and blue 7 (the palette starts white), so a shifted copy shows.
TEST(DisplayPalette, SetEntriesWritesOnlyTheClampedRange) {
    // The written range is cut to 0..255, while each entry keeps its place in the table: first -2
    // with count 4 covers entries -2 to 1, so only entries 0 and 1 change, taking table entries 2
    // and 3.
    const EntriesCase cases[] = {
        {"0..254 leaves 255", 0, 255, 0, 255},
        {"1..255", 1, 255, 1, 256},
        {"all", 0, 256, 0, 256},
        {"starting below 0", -2, 4, 0, 2},
        {"running past 255", 254, 5, 254, 256},
        {"count 0", 10, 0, 0, 0},
        {"negative count", 10, -3, 0, 0},
        {"beyond the end", 300, 5, 0, 0},
    };
    for (const EntriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaletteEntry white[256];
        for (PaletteEntry& e : white) e = {255, 255, 255, 0};
        const Palette p = plat::CreatePalette(white);
        // The table holds one entry more than count, so any entry written past count would show as
        // a change. std::max keeps a negative count from producing a huge size.
        std::vector<PaletteEntry> table(static_cast<size_t>(std::max(c.count, 0)) + 1);
        for (size_t i = 0; i < table.size(); ++i) table[i] = {static_cast<uint8_t>(i), 0, 7, 0};
        plat::SetEntries(p, c.first, c.count, table.data());
        PaletteEntry got[256];
        plat::GetEntries(p, 0, 256, got);
        for (int i = 0; i < 256; ++i) {
            const bool changed = i >= c.changedFrom && i < c.changedTo;
            EXPECT_EQ(got[i].blue, changed ? 7 : 255) << "entry " << i;
            if (changed) {
                // Entry i must come from table[i - first], whose red is i - first.
                EXPECT_EQ(got[i].red, static_cast<uint8_t>(i - c.first)) << "entry " << i;
            }
        }
        plat::ReleasePalette(p);
    }
}

TEST(DisplayPalette, StaleHandleReadsBlackAndSecondReleaseDoesNothing) {
    PaletteEntry white[256];
    for (PaletteEntry& e : white) e = {255, 255, 255, 0};
    const Palette old = plat::CreatePalette(white);
    plat::ReleasePalette(old);
    const Palette fresh = plat::CreatePalette(white);
    // The old handle is released a second time and written through after fresh was made, and none
    // of that may reach fresh.
    plat::ReleasePalette(old);
    plat::SetEntries(old, 0, 256, white);
    PaletteEntry got[2] = {{9, 9, 9, 9}, {9, 9, 9, 9}};
    // A stale handle reads as black, overwriting the 9s.
    plat::GetEntries(old, 0, 2, got);
    EXPECT_EQ(got[0].red, 0);
    EXPECT_EQ(got[1].blue, 0);
    plat::GetEntries(fresh, 0, 2, got);
    // fresh keeps its white entries.
    EXPECT_EQ(got[1].red, 255);
}

}  // namespace
