// The sprite blitters against a slow reference written from the placement rule: pixel (X + i, Y + j)
// inside the 320 x 240 picture takes source column Left + i (Right - 1 - i mirrored) and source row
// Top + j (Bottom - 1 - j flipped; every RowStep-th row for silhouettes), and a request whose source
// columns or rows run off the sheet draws nothing.
#include "render/blitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "tests/render/canvas.h"

namespace {

using canvas::TImage;

// How the reference writes a pixel: Keyed copies a non-zero source, Blended looks every pixel up
// in a table, and Shape writes one colour where the source is non-zero.
enum class TWrite { Keyed, Blended, Shape };

// A placement: the destination top-left X, Y and the source rectangle, whose right and bottom are
// exclusive.
struct TRequest {
    int32_t X, Y;
    TRect Rect;
};

// What the reference should draw for a request. RowStep only affects Shape, and any value up to 1
// means every row.
struct TDraw {
    TWrite Write;
    bool Mirror, Flip;
    uint8_t Flags;  // blended writes and shapes; 0 makes a shape solid
    uint8_t Colour;
    uint8_t RowStep;
};

// The table is chosen by the highest mix bit that is set, and no mix bit gives table 4; for
// example, 0x14 gives 3 and 0x01 gives 4.
uint8_t TableFor(uint8_t flags) {
    if (flags & 0x10) return 3;
    if (flags & 8) return 2;
    if (flags & 4) return 1;
    if (flags & 2) return 0;
    return 4;
}

// Draws request q onto dest by the placement rule, or leaves dest untouched when the rule says
// nothing is drawn.
void Reference(TImage& dest, const TImage& src, const TRequest& q, const TDraw& w) {
    // RowStep 0 and 1 both mean every row; larger values make silhouettes take every step-th
    // source row.
    const int64_t step = w.Write == TWrite::Shape && w.RowStep > 1 ? w.RowStep : 1;
    // The 64-bit arithmetic keeps rectangles spanning INT32_MIN..INT32_MAX, and positions near the
    // int32 limits, from overflowing.
    const int64_t width = int64_t{q.Rect.Right} - q.Rect.Left;
    // The placed height in rows is truncated: rows 0..40 with step 3 place 13 rows, sourced from
    // 0, 3, ..., 36, or 39, 36, ..., 3 when flipped.
    const int64_t height = (int64_t{q.Rect.Bottom} - q.Rect.Top) / step;
    const auto column = [&](int64_t i) { return w.Mirror ? q.Rect.Right - 1 - i : q.Rect.Left + i; };
    const auto row = [&](int64_t j) { return w.Flip ? q.Rect.Bottom - 1 - j * step : q.Rect.Top + j * step; };
    // The picture pixels the placed rectangle covers.
    const int64_t x0 = std::max<int64_t>(0, q.X), x1 = std::min<int64_t>(320, q.X + width);
    const int64_t y0 = std::max<int64_t>(0, q.Y), y1 = std::min<int64_t>(240, q.Y + height);
    // The first pass finds the range of source columns and rows that the visible pixels would
    // read. Pixels off the picture are never visited, so an out-of-range source column only
    // matters if it would be shown.
    int64_t minCol = INT64_MAX, maxCol = INT64_MIN, minRow = INT64_MAX, maxRow = INT64_MIN;
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            const int64_t i = x - q.X;
            const int64_t j = y - q.Y;
            minCol = std::min(minCol, column(i));
            maxCol = std::max(maxCol, column(i));
            minRow = std::min(minRow, row(j));
            maxRow = std::max(maxRow, row(j));
        }
    }
    if (minCol > maxCol) return;  // nothing inside the picture
    // Any visible pixel that would read outside the sheet, or beyond column 319 even on a wider
    // sheet, cancels the whole request. With X = -10 and Left = -5, the first shown pixel reads
    // column 5, so that request still draws.
    if (minCol < 0 || maxCol >= std::min(320, src.Width) || minRow < 0 || maxRow >= src.Height) return;
    const uint8_t table = TableFor(w.Flags);
    // The second pass writes, and only picture pixels inside the placed rectangle change.
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            const int64_t i = x - q.X;
            const int64_t j = y - q.Y;
            // The casts back to int32 come after the range check, so every index lies inside the
            // sheet and the picture.
            const uint8_t s = src.At(static_cast<int32_t>(column(i)), static_cast<int32_t>(row(j)));
            uint8_t& d = dest.At(static_cast<int32_t>(x), static_cast<int32_t>(y));
            switch (w.Write) {
                case TWrite::Keyed:
                    if (s != 0) d = s;
                    break;
                // Blended writes look up even a transparent source 0, so table column 0 decides
                // what shows under such pixels.
                case TWrite::Blended: d = BlendTables[table][d][s]; break;
                case TWrite::Shape:
                    if (w.Flags == 0) {
                        if (s != 0) d = w.Colour;
                    } else {
                        // Translucent shapes blend the colour where the source is set, and blend
                        // source 0 elsewhere.
                        d = BlendTables[table][d][s != 0 ? w.Colour : 0];
                    }
                    break;
            }
        }
    }
}

// What BlitSprite should do with a request: false when it draws nothing at all.
bool SpriteDecision(const TRequest& q, uint8_t mode, uint8_t flags, bool translucent, TDraw* w) {
    // A request is rejected before its mode is looked at if its right or bottom edge lies left of
    // or above the picture, or if its rectangle is inverted. An edge exactly at 0 passes here, and
    // Reference then draws nothing.
    const int64_t l = q.Rect.Left, t = q.Rect.Top, r = q.Rect.Right, b = q.Rect.Bottom;
    if (r - l + q.X < 0 || b - t + q.Y < 0 || t > b || l > r) return false;
    // A plain sprite blends only when translucency is on and some flag is set; otherwise it is a
    // keyed copy, and Reference ignores its flags.
    if (mode == bmSprite) {
        w->Write = translucent && flags != 0 ? TWrite::Blended : TWrite::Keyed;
    } else if (mode == bmSilhouette) {
        // With translucency off, clearing the flags makes the silhouette solid.
        w->Write = TWrite::Shape;
        w->Flags = translucent ? flags : 0;
    } else {
        // Any other mode draws nothing.
        return false;
    }
    return true;
}

// Scans row by row and reports the first pixel where the images differ; an empty string means they
// match. got is read at want's coordinates, so it must be at least as large as want.
std::string FirstDifference(const TImage& want, const TImage& got) {
    for (int32_t y = 0; y < want.Height; ++y) {
        for (int32_t x = 0; x < want.Width; ++x) {
            if (want.At(x, y) != got.At(x, y)) {
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + "): want " +
                       std::to_string(want.At(x, y)) + ", got " + std::to_string(got.At(x, y));
            }
        }
    }
    return "";
}

enum class TSource { Sheet, Narrow, Wide };  // 320 x 80, 40 x 30, 400 x 30

struct TPlacementCase {
    const char* what;
    TSource source;
    TRequest request;
};

// Placements around each picture edge, empty and inverted rectangles, source rectangles leaving
// the sheet both shown and cut off, values at the int32 limits, and widths near 8, 32 and 64
// pixels.
const TPlacementCase kPlacements[] = {
    {"inside", TSource::Sheet, {100, 50, {10, 5, 50, 35}}},
    {"across the left edge", TSource::Sheet, {-15, 50, {10, 5, 50, 35}}},
    {"across the right edge", TSource::Sheet, {300, 50, {10, 5, 50, 35}}},
    {"across the top edge", TSource::Sheet, {100, -10, {10, 5, 50, 35}}},
    {"across the bottom edge", TSource::Sheet, {100, 225, {10, 5, 50, 35}}},
    {"across the top-left corner", TSource::Sheet, {-7, -9, {10, 5, 50, 35}}},
    {"across the bottom-right corner", TSource::Sheet, {290, 220, {10, 5, 50, 35}}},
    {"wider than the picture", TSource::Sheet, {-3, 200, {0, 0, 320, 80}}},
    {"the whole sheet at the origin", TSource::Sheet, {0, 0, {0, 0, 320, 80}}},
    {"right edge exactly at x = 0", TSource::Sheet, {-40, 50, {10, 5, 50, 35}}},
    {"right edge left of x = 0", TSource::Sheet, {-41, 50, {10, 5, 50, 35}}},
    {"left edge at x = 320", TSource::Sheet, {320, 50, {10, 5, 50, 35}}},
    {"one column at x = 319", TSource::Sheet, {319, 50, {10, 5, 50, 35}}},
    {"bottom edge exactly at y = 0", TSource::Sheet, {100, -30, {10, 5, 50, 35}}},
    {"top edge at y = 240", TSource::Sheet, {100, 240, {10, 5, 50, 35}}},
    {"one row at y = 239", TSource::Sheet, {100, 239, {10, 5, 50, 35}}},
    {"no columns", TSource::Sheet, {100, 50, {20, 5, 20, 35}}},
    {"no rows", TSource::Sheet, {100, 50, {10, 5, 50, 5}}},
    {"left beyond right", TSource::Sheet, {100, 50, {50, 5, 10, 35}}},
    {"top beyond bottom", TSource::Sheet, {100, 50, {10, 35, 50, 5}}},
    {"source left of column 0, shown", TSource::Sheet, {50, 50, {-5, 0, 20, 10}}},
    {"source left of column 0, cut off screen", TSource::Sheet, {-10, 50, {-5, 0, 20, 10}}},
    {"source beyond column 320, shown", TSource::Sheet, {10, 50, {300, 0, 330, 10}}},
    {"source beyond column 320, cut off screen", TSource::Sheet, {300, 50, {300, 0, 330, 10}}},
    {"source above row 0", TSource::Sheet, {10, 50, {0, -4, 20, 10}}},
    {"source above row 0, cut off screen", TSource::Sheet, {10, -6, {0, -4, 20, 10}}},
    {"source below its last row", TSource::Sheet, {10, 50, {0, 70, 20, 90}}},
    {"source below its last row, cut off screen", TSource::Sheet, {10, 230, {0, 70, 20, 90}}},
    {"far left", TSource::Sheet, {-2000000000, 50, {10, 5, 50, 35}}},
    {"far right and down", TSource::Sheet, {2000000000, 2000000000, {10, 5, 50, 35}}},
    {"the widest rectangle", TSource::Sheet, {0, 0, {INT32_MIN, 0, INT32_MAX, 10}}},
    {"the tallest rectangle", TSource::Sheet, {0, 0, {0, INT32_MIN, 10, INT32_MAX}}},
    {"the widest rectangle far left", TSource::Sheet, {INT32_MIN, INT32_MIN, {INT32_MIN, 0, INT32_MAX, 10}}},
    {"source ending at column 320", TSource::Sheet, {10, 50, {290, 0, 320, 10}}},
    {"source ending one column past 320", TSource::Sheet, {10, 50, {290, 0, 321, 10}}},
    {"source ending at its last row", TSource::Sheet, {10, 50, {0, 60, 20, 80}}},
    {"source ending one row past its last", TSource::Sheet, {10, 50, {0, 61, 20, 81}}},
    {"narrow source, ending at its last column", TSource::Narrow, {60, 60, {10, 2, 40, 28}}},
    {"narrow source, one column past its last", TSource::Narrow, {60, 60, {11, 2, 41, 28}}},
    {"wide source, ending at column 320", TSource::Wide, {60, 60, {300, 2, 320, 28}}},
    {"wide source, one column past 320", TSource::Wide, {60, 60, {301, 2, 321, 28}}},
    {"narrow source, inside it", TSource::Narrow, {60, 60, {5, 2, 35, 28}}},
    {"narrow source, beyond its width", TSource::Narrow, {60, 60, {30, 2, 50, 28}}},
    {"narrow source, beyond its width, cut off screen", TSource::Narrow, {300, 60, {0, 2, 50, 28}}},
    {"glyph-sized, inside", TSource::Sheet, {10, 50, {8, 0, 16, 8}}},
    {"glyph-sized, cut at the left edge", TSource::Sheet, {-3, 50, {8, 0, 16, 8}}},
    {"glyph-sized, cut at the right edge", TSource::Sheet, {315, 50, {8, 0, 16, 8}}},
    {"glyph-sized, cut at the top to five rows", TSource::Sheet, {10, -3, {8, 0, 16, 8}}},
    {"glyph-sized, cut at the bottom to four rows", TSource::Sheet, {10, 236, {8, 0, 16, 8}}},
    {"glyph-wide, seven rows", TSource::Sheet, {10, 50, {8, 1, 16, 8}}},
    {"glyph-wide, one row", TSource::Sheet, {10, 50, {8, 5, 16, 6}}},
    {"32 wide and one more", TSource::Sheet, {10, 50, {3, 0, 36, 10}}},
    {"64 wide and 15 more", TSource::Sheet, {10, 50, {3, 0, 82, 10}}},
};

class BlitterTest : public ::testing::Test {
protected:
    // Each test gets three sprite sheets and their surfaces, a busy background written into dest,
    // and patterned blend tables.
    void SetUp() override {
        sheet = canvas::Sprite(320, 80, 7);
        narrow = canvas::Sprite(40, 30, 11);
        wide = canvas::Sprite(400, 30, 13);
        background = canvas::Busy(320, 240, 3);
        sheetSurface = canvas::Make(sheet);
        narrowSurface = canvas::Make(narrow);
        wideSurface = canvas::Make(wide);
        dest = canvas::Make(background);
        // want and got start as copies of background, so they already have its size when Check
        // reuses them.
        want = background;
        got = background;
        canvas::PatternBlendTables();
    }

    // Draws with a fresh destination and compares the whole picture with the reference.
    template <typename Draw>
    void Check(const TPlacementCase& c, const TDraw* expected, Draw&& draw, const std::string& what) {
        // The destination is reset before each draw, so one case's pixels cannot leak into the
        // next.
        canvas::Write(dest, background);
        draw(dest, c.source == TSource::Sheet    ? sheetSurface
                   : c.source == TSource::Narrow ? narrowSurface
                                                 : wideSurface);
        // Only the pixels are copied back, which keeps want's buffer. A null expectation means the
        // background must come back unchanged.
        want.Pixels = background.Pixels;
        if (expected != nullptr)
            Reference(want,
                      c.source == TSource::Sheet    ? sheet
                      : c.source == TSource::Narrow ? narrow
                                                    : wide,
                      c.request, *expected);
        // got keeps its buffer across reads.
        canvas::ReadInto(dest, &got);
        if (want.Pixels != got.Pixels)
            ADD_FAILURE() << c.what << ": " << what << ": " << FirstDifference(want, got);
    }

    TImage sheet, narrow, wide, background;
    TImage want, got;  // reused, so the many comparisons allocate nothing
    plat::Surface sheetSurface, narrowSurface, wideSurface, dest;
};

TEST_F(BlitterTest, BlitSpriteMatchesTheReferenceForEveryModeMirrorFlipAndBlend) {
    // Mode 2 is neither sprite nor silhouette and must draw nothing; the flags 0x14 set two mix
    // bits at once.
    const uint8_t modes[] = {bmSprite, bmSilhouette, 2};
    const uint8_t flagSets[] = {0, bfAdd, bfAverage, bfBurn, bfLight, 0x14};
    // Step 0 is included to check that it behaves like step 1.
    const uint8_t rowSteps[] = {1, 2, 0};
    for (const TPlacementCase& c : kPlacements) {
        for (uint8_t translucency : {0, 1}) {
            Settings.Translucency = translucency;
            for (uint8_t mode : modes) {
                for (uint8_t flags : flagSets) {
                    for (uint8_t step : rowSteps) {
                        // Row steps matter only for silhouettes, so the other modes run with step
                        // 1 only.
                        if (mode != bmSilhouette && step != 1) continue;
                        for (uint8_t mirror : {0, 1}) {
                            for (uint8_t flip : {0, 1}) {
                                // Write is a placeholder that SpriteDecision overwrites; colour
                                // 201 is also passed to the blitter below.
                                TDraw w{TWrite::Keyed, mirror == 1, flip == 1, flags, 201, step};
                                const bool draws =
                                    SpriteDecision(c.request, mode, flags, translucency == 1, &w);
                                const TRequest& q = c.request;
                                Check(
                                    c, draws ? &w : nullptr,
                                    [&](plat::Surface d, plat::Surface s) {
                                        BlitSprite(d, q.X, q.Y, s, q.Rect, mirror, flip, mode, flags, 201,
                                                   step);
                                    },
                                    "translucency " + std::to_string(translucency) + " mode " +
                                        std::to_string(mode) + " flags " + std::to_string(flags) + " step " +
                                        std::to_string(step) + " mirror " + std::to_string(mirror) +
                                        " flip " + std::to_string(flip));
                            }
                        }
                    }
                }
            }
        }
    }
}

// Each of the twelve members called directly places and clips by the same rule.
TEST_F(BlitterTest, EveryMemberMatchesTheReferenceOnItsOwn) {
    using TMember = void (*)(plat::Surface, plat::Surface, const TRequest&);
    struct Member {
        const char* name;
        TDraw draw;
        TMember call;
    };
    // Each member's expected drawing is fixed by its name and arguments. It goes straight to
    // Reference with no translucency decision applied, so these members are expected to blend and
    // step rows exactly as asked.
    const Member members[] = {
        {"BlitKeyed",
         {TWrite::Keyed, false, false, 0, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) { BlitKeyed(d, q.X, q.Y, s, q.Rect); }},
        {"BlitKeyedMirrorX",
         {TWrite::Keyed, true, false, 0, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitKeyedMirrorX(d, q.X, q.Y, s, q.Rect);
         }},
        {"BlitKeyedMirrorY",
         {TWrite::Keyed, false, true, 0, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitKeyedMirrorY(d, q.X, q.Y, s, q.Rect);
         }},
        {"BlitKeyedMirrorXY",
         {TWrite::Keyed, true, true, 0, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitKeyedMirrorXY(d, q.X, q.Y, s, q.Rect);
         }},
        {"BlitBlended",
         {TWrite::Blended, false, false, bfBurn, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitBlended(d, q.X, q.Y, s, q.Rect, 0, 0, bfBurn);
         }},
        {"BlitBlendedMirrorX",
         {TWrite::Blended, true, false, bfAdd, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitBlendedMirrorX(d, q.X, q.Y, s, q.Rect, bfAdd);
         }},
        {"BlitBlendedMirrorY",
         {TWrite::Blended, false, true, bfLight, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitBlendedMirrorY(d, q.X, q.Y, s, q.Rect, bfLight);
         }},
        {"BlitBlendedMirrorXY",
         {TWrite::Blended, true, true, 0, 0, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             // Flags 0 on a blended member selects table 4 in TableFor, not a plain copy.
             BlitBlendedMirrorXY(d, q.X, q.Y, s, q.Rect, 0);
         }},
        {"BlitSilhouette",
         {TWrite::Shape, false, false, bfAverage, 77, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitSilhouette(d, q.X, q.Y, s, q.Rect, 0, 0, bfAverage, 77, 1);
         }},
        {"BlitSilhouetteMirrorX",
         {TWrite::Shape, true, false, 0, 77, 2},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             // A silhouette with flags 0 is solid, and step 2 draws every other source row, so the
             // placed height is halved.
             BlitSilhouetteMirrorX(d, q.X, q.Y, s, q.Rect, 0, 77, 2);
         }},
        {"BlitSilhouetteMirrorY",
         {TWrite::Shape, false, true, bfAdd, 77, 3},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitSilhouetteMirrorY(d, q.X, q.Y, s, q.Rect, bfAdd, 77, 3);
         }},
        {"BlitSilhouetteMirrorXY",
         {TWrite::Shape, true, true, 0, 77, 1},
         [](plat::Surface d, plat::Surface s, const TRequest& q) {
             BlitSilhouetteMirrorXY(d, q.X, q.Y, s, q.Rect, 0, 77, 1);
         }},
    };
    for (const TPlacementCase& c : kPlacements) {
        for (const Member& m : members) {
            Check(
                c, &m.draw, [&](plat::Surface d, plat::Surface s) { m.call(d, s, c.request); }, m.name);
        }
    }
}

TEST_F(BlitterTest, AMirroredSpriteHalfOffTheLeftEdgeShowsItsLeftHalf) {
    // Columns of the sprite numbered 1..10 so the shown ones can be read off.
    TImage strip = canvas::Blank(320, 1);
    for (int32_t i = 0; i < 10; ++i) strip.At(100 + i, 0) = static_cast<uint8_t>(1 + i);
    const plat::Surface src = canvas::Make(strip);
    canvas::Write(dest, canvas::Blank(320, 240));
    // X = -5 with mirroring: picture x 0 reads column 109 - 5 = 104, which holds 5, and x 4 reads
    // column 100, which holds 1. The ten placed columns end before x 5.
    BlitSprite(dest, -5, 0, src, {100, 0, 110, 1}, 1, 0, bmSprite, 0, 0, 1);
    const TImage got = canvas::Read(dest);
    const uint8_t shown[5] = {got.At(0, 0), got.At(1, 0), got.At(2, 0), got.At(3, 0), got.At(4, 0)};
    const uint8_t leftHalfMirrored[5] = {5, 4, 3, 2, 1};
    EXPECT_TRUE(std::equal(shown, shown + 5, leftHalfMirrored));
    // x 5 lies past the placed width and keeps the blank background.
    EXPECT_EQ(got.At(5, 0), 0);
}

TEST_F(BlitterTest, WithTranslucencyOffBlendFlagsDrawAnOpaqueKeyedCopyAndSilhouettesSolid) {
    Settings.Translucency = 0;
    const TRect rect{10, 5, 50, 35};
    // Both draws pass flags, but with translucency off they must equal the keyed copy and the
    // solid silhouette drawn below on a fresh background.
    BlitSprite(dest, 40, 40, sheetSurface, rect, 0, 0, bmSprite, bfAverage, 0, 1);
    BlitSprite(dest, 140, 40, sheetSurface, rect, 0, 0, bmSilhouette, bfAverage, 90, 1);
    const TImage blended = canvas::Read(dest);

    canvas::Write(dest, background);
    BlitKeyed(dest, 40, 40, sheetSurface, rect);
    BlitSilhouette(dest, 140, 40, sheetSurface, rect, 0, 0, 0, 90, 1);
    EXPECT_EQ(FirstDifference(canvas::Read(dest), blended), "");
}

TEST_F(BlitterTest, TablesBuiltWithoutFlagsSwitchTranslucencyOff) {
    Settings.Translucency = 1;
    // Building with no flags clears the ready flag, and that must win over Settings.Translucency =
    // 1: the mirrored bfLight draw must equal a plain mirrored keyed copy.
    BuildBlendTables(0);
    const TRect rect{10, 5, 50, 35};
    BlitSprite(dest, 40, 40, sheetSurface, rect, 1, 0, bmSprite, bfLight, 0, 1);
    const TImage drawn = canvas::Read(dest);
    canvas::Write(dest, background);
    BlitKeyedMirrorX(dest, 40, 40, sheetSurface, rect);
    EXPECT_EQ(FirstDifference(canvas::Read(dest), drawn), "");
}

TEST_F(BlitterTest, ATranslucentCopyLeavesThePixelsUnderTransparentSourceAlone) {
    Settings.Translucency = 1;
    BlitSprite(dest, 0, 0, sheetSurface, {0, 0, 320, 80}, 0, 0, bmSprite, bfAdd, 0, 1);
    const TImage got = canvas::Read(dest);
    int32_t transparent = 0;
    int32_t changed = 0;
    for (int32_t y = 0; y < 80; ++y) {
        for (int32_t x = 0; x < 320; ++x) {
            // Under every transparent source pixel the background must survive the lookup. The two
            // counters show that both kinds of pixel were present and that blending changed some
            // of them.
            if (sheet.At(x, y) == 0) {
                ++transparent;
                ASSERT_EQ(got.At(x, y), background.At(x, y)) << x << ", " << y;
            } else if (got.At(x, y) != background.At(x, y)) {
                ++changed;
            }
        }
    }
    EXPECT_GT(transparent, 0);
    EXPECT_GT(changed, 0);
}

// Translucent copies pass over groups of 16 transparent pixels; rows with transparent runs a little
// shorter and longer than that, at every alignment, in all four directions, still match the lookup.
TEST_F(BlitterTest, TranslucentCopiesOverLongTransparentRunsMatchTheReference) {
    // A copy of the sheet with long transparent runs punched into every row.
    TImage runs = sheet;
    const int32_t lengths[] = {15, 16, 17, 31, 33, 64};
    for (int32_t y = 0; y < runs.Height; ++y) {
        // Run lengths cycle through 15, 16, 17, 31, 33 and 64. They start at y % 23 with gaps of 5
        // to 7 pixels, so runs begin at many alignments.
        const int32_t length = lengths[y % 6];
        for (int32_t start = y % 23; start < runs.Width; start += length + 5 + y % 3) {
            for (int32_t x = start; x < std::min(runs.Width, start + length); ++x) runs.At(x, y) = 0;
        }
    }
    const plat::Surface runsSurface = canvas::Make(runs);
    const TRequest requests[] = {
        {3, 7, {0, 0, 320, 80}}, {-9, 100, {5, 3, 150, 70}}, {200, 30, {41, 10, 199, 59}}};
    for (const TRequest& q : requests) {
        for (const TWrite write : {TWrite::Blended, TWrite::Shape}) {
            for (int32_t m = 0; m < 4; ++m) {
                // Bit 0 of m mirrors and bit 1 flips, covering all four directions.
                const TDraw w{write, (m & 1) != 0, (m & 2) != 0, bfAverage, 77, 1};
                canvas::Write(dest, background);
                if (write == TWrite::Blended) {
                    BlitBlended(dest, q.X, q.Y, runsSurface, q.Rect, w.Mirror, w.Flip, w.Flags);
                } else {
                    BlitSilhouette(dest, q.X, q.Y, runsSurface, q.Rect, w.Mirror, w.Flip, w.Flags, w.Colour,
                                   1);
                }
                // want restarts from the background for every direction.
                want.Pixels = background.Pixels;
                Reference(want, runs, q, w);
                EXPECT_EQ(FirstDifference(want, canvas::Read(dest)), "")
                    << "at " << q.X << ", " << q.Y << ", shape " << (write == TWrite::Shape)
                    << ", mirror/flip " << m;
            }
        }
    }
}

// The translucent members look every pixel up, so tables that do not keep [d][0] = d (as after the
// launcher's fill with 203) show under transparent pixels too.
TEST_F(BlitterTest, TranslucentMembersLookUpEveryPixel) {
    // Every entry becomes 203, including [d][0], so each pixel of both 20 x 20 areas must read 203
    // whatever the source held.
    FillBlendTables(203);
    BlitBlended(dest, 0, 0, sheetSurface, {0, 0, 20, 20}, 0, 0, bfAverage);
    BlitSilhouette(dest, 30, 0, sheetSurface, {0, 0, 20, 20}, 0, 0, bfAverage, 5, 1);
    const TImage got = canvas::Read(dest);
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            ASSERT_EQ(got.At(x, y), 203);
            ASSERT_EQ(got.At(30 + x, y), 203);
        }
    }
    // x 20 lies just past the first area, in the gap before the second, so it keeps the
    // background.
    EXPECT_EQ(got.At(20, 0), background.At(20, 0));
}

TEST_F(BlitterTest, ALockThatYieldsNoPixelsDrawsNothing) {
    for (uint8_t mode : {bmSprite, bmSilhouette}) {
        canvas::Write(dest, background);
        // The next surface lock yields no pixels, and both modes must then leave the picture as it
        // was.
        plat::FailNextLock();
        BlitSprite(dest, 10, 10, sheetSurface, {0, 0, 100, 60}, 0, 0, mode, 0, 9, 1);
        EXPECT_EQ(FirstDifference(background, canvas::Read(dest)), "") << int(mode);
    }
}

TEST_F(BlitterTest, SilhouetteRowStepZeroDrawsEveryRow) {
    // Step 0 must draw the same as step 1, that is, every row.
    BlitSilhouetteMirrorY(dest, 10, 10, sheetSurface, {0, 0, 60, 40}, 0, 9, 0);
    const TImage zero = canvas::Read(dest);
    canvas::Write(dest, background);
    BlitSilhouetteMirrorY(dest, 10, 10, sheetSurface, {0, 0, 60, 40}, 0, 9, 1);
    EXPECT_EQ(FirstDifference(canvas::Read(dest), zero), "");
}

TEST_F(BlitterTest, InTheLargeModeEverythingStaysInTheTopLeftPicture) {
    const TImage bigBackground = canvas::Busy(640, 480, 5);
    const plat::Surface big = canvas::Make(bigBackground);
    // Both placements cross x 320 of a 640 x 480 surface, and the first also crosses y 240.
    // Nothing may land outside the top-left 320 x 240, and something must land inside it.
    BlitSprite(big, 290, 220, sheetSurface, {0, 0, 100, 60}, 0, 0, bmSprite, 0, 0, 1);
    BlitSprite(big, 290, 100, sheetSurface, {0, 0, 100, 60}, 1, 1, bmSilhouette, 0, 9, 1);
    const TImage got = canvas::Read(big);
    bool inside = false;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            if (x < 320 && y < 240) {
                inside = inside || got.At(x, y) != bigBackground.At(x, y);
            } else {
                ASSERT_EQ(got.At(x, y), bigBackground.At(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(inside);
}

TEST_F(BlitterTest, ADestinationSmallerThanThePictureIsNotWrittenPast) {
    const TImage smallBackground = canvas::Busy(64, 48, 9);
    const plat::Surface small = canvas::Make(smallBackground);
    // The sprite would reach x 130 and y 90, past the 64 x 48 surface. Only the covered part from
    // 30, 30 is checked, as a keyed copy read from the sheet at the same offset.
    BlitSprite(small, 30, 30, sheetSurface, {0, 0, 100, 60}, 0, 0, bmSprite, 0, 0, 1);
    const TImage got = canvas::Read(small);
    for (int32_t y = 30; y < 48; ++y) {
        for (int32_t x = 30; x < 64; ++x) {
            const uint8_t s = sheet.At(x - 30, y - 30);
            ASSERT_EQ(got.At(x, y), s != 0 ? s : smallBackground.At(x, y));
        }
    }
}

}  // namespace
