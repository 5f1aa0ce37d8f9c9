// Scene items: stage layers with their parallax and blend modes, fighter cells placed by their anchor
// offsets, object lines and afterimages, and the tunnel mapping; in both display modes.
#include "render/scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/tunnel_table.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/line_styles.h"
#include "tests/render/canvas.h"
#include "tests/render/display_modes.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;

// There is no clipping here, so callers keep the block inside the image.
void Fill(TImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) image.At(x + i, y + j) = colour;
}

struct TPoint2 {
    // -1 in both fields marks that no pixel was found.
    int32_t x = -1, y = -1;
};

// Top-left pixel of the given colour inside the picture, (-1, -1) when there is none.
TPoint2 FirstOf(const TImage& image, uint8_t colour) {
    // Only the 320 by 240 picture area is scanned. x ends up as the leftmost matching column and y
    // as the row of the first match in scan order. For a solid block that is its top-left corner.
    TPoint2 p;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x)
            if (image.At(x, y) == colour && (p.x < 0 || x < p.x)) {
                if (p.x < 0) p.y = y;
                p.x = x;
            }
    return p;
}

// Arguments in order are the source rectangle on the sheet, the stage position, the pass, the
// blend mode and the parallax.
TStageLayer Layer(int32_t srcX, int32_t srcY, int32_t w, int32_t h, int32_t x, int32_t y, int32_t layer,
                  int32_t blendMode, int32_t parallax) {
    return TStageLayer{srcX, srcY, w, h, x, y, layer, blendMode, parallax};
}

// ---- Stage layers ----

TEST(Scene, BackgroundLayersWalkTwoEntriesPastTheCount) {
    // The walk covers count + 2 entries, clamped to 0 through 64. So count 3 draws entries 0 to 4,
    // count -1 draws only entry 0, and count -2 or less draws none. Counts of 62 and above draw
    // all 64.
    struct TCase {
        int32_t count;
        int32_t drawn;  // entries 0 .. drawn - 1
    };
    const TCase cases[] = {{3, 5}, {0, 2}, {-1, 1}, {-2, 0}, {-50, 0}, {62, 64}, {255, 64}, {INT32_MAX, 64}};
    modes::InBothModes([&] {
        TImage sheet = canvas::Blank(320, 960);
        // Each entry gets its own 4 by 3 block of colour 1 + i on a grid 8 pixels apart, 32 to a
        // sheet row. With parallax 1000 and camera x 320 it lands at its X. Its Y of (i/16)*10 -
        // 100 is moved down by 120, so it lands at row (i/16)*10 + 20.
        for (int32_t i = 0; i < kStageLayerCapacity; ++i) {
            Fill(sheet, (i % 32) * 8, (i / 32) * 8, 4, 3, static_cast<uint8_t>(1 + i));
            StageLayers[i] =
                Layer((i % 32) * 8, (i / 32) * 8, 4, 3, (i % 16) * 20, (i / 16) * 10 - 100, 0, 0, 1000);
        }
        canvas::Write(BackgroundSheet, sheet);
        for (const TCase& c : cases) {
            SCOPED_TRACE("count " + std::to_string(c.count));
            ClearBackBuffer(0);
            StageLayerCount = c.count;
            DrawBackgroundLayers(320, 0, 0);
            const TImage got = canvas::Read(BackBuffer);
            for (int32_t i = 0; i < kStageLayerCapacity; ++i) {
                // This probes the top-left pixel of each entry's block. Blocks are 20 columns
                // apart, so neighbours cannot cover each other.
                const uint8_t at = got.At((i % 16) * 20, (i / 16) * 10 + 20);
                EXPECT_EQ(at, i < c.drawn ? 1 + i : 0) << "entry " << i;
            }
        }
    });
}

TEST(Scene, LayerPlacementFollowsCameraByParallax) {
    struct TCase {
        int32_t parallax, cameraX, cameraY, x, y;
        int32_t wantX, wantY;
    };
    // For parallax 1 to 500 the place is fixed at X + 320 - P*320/1000: 250 gives 10 + 320 - 80 =
    // 250 whatever the camera. For 1000, 1500 and 2000 it moves by (CameraX - 320)*P/1000:
    // parallax 2000 with camera 300 gives 10 + 40 = 50.
    const TCase cases[] = {
        {0, 0, 0, 10, 0, 170, 120},        // parallax 0 stays at X + 160 ...
        {0, 320, 55, 10, 0, 170, 120},     // ... whatever the camera
        {1000, 320, 0, 10, 0, 10, 120},    // one pixel per camera pixel: at X with the camera at 320
        {1000, 0, 0, -300, 0, 20, 120},    // and at X + 320 with the camera at 0
        {1000, 320, -40, 10, 0, 10, 160},  // vertical offset CameraY x P / 1000
        {500, 0, 0, 10, 0, 170, 120},      // 1..500 keep a fixed place X + 320 - P x 320 / 1000
        {500, 320, 0, 10, 0, 170, 120},    //
        {250, 77, 0, 10, 0, 250, 120},     //
        {2000, 300, 0, 10, 0, 50, 120},    // two pixels per camera pixel
        {1500, 1, 0, -400, 0, 78, 120},    // -478.5 truncates toward zero, to 478
        {333, 320, -7, 10, 10, 224, 132},  // -2.331 truncates to -2
        {1000, 320, 0, 10, -118, 10, 2},   // Y is moved down by 120
    };
    modes::InBothModes([&] {
        TImage sheet = canvas::Blank(320, 960);
        Fill(sheet, 0, 0, 4, 3, 50);
        canvas::Write(BackgroundSheet, sheet);
        // A count of 0 still walks entries 0 and 1. Entry 1 is on pass 2 and must be skipped while
        // pass 0 draws, so exactly one 4 by 3 block may appear.
        StageLayerCount = 0;  // entries 0 and 1; entry 1 is on another pass
        StageLayers[1] = Layer(0, 0, 4, 3, 0, 0, 2, 0, 1000);
        for (const TCase& c : cases) {
            SCOPED_TRACE("parallax " + std::to_string(c.parallax) + " camera " + std::to_string(c.cameraX) +
                         "," + std::to_string(c.cameraY));
            ClearBackBuffer(0);
            StageLayers[0] = Layer(0, 0, 4, 3, c.x, c.y, 0, 0, c.parallax);
            DrawBackgroundLayers(c.cameraX, c.cameraY, 0);
            const TImage got = canvas::Read(BackBuffer);
            const TPoint2 at = FirstOf(got, 50);
            EXPECT_EQ(at.x, c.wantX);
            EXPECT_EQ(at.y, c.wantY);
            // Twelve is the 4 by 3 block, so the layer was drawn whole and nothing else was drawn.
            EXPECT_EQ(modes::CountNot(got, 0), 12);
        }
    });
}

// Known modes pick a blend table: 1 picks table 1, 2 picks 0, 3 picks 2 and 4 picks 3, while 0
// copies. An unknown mode reuses the choice of the last layer actually drawn, and copies if none
// was drawn yet. Entry 2 is on another pass, so entry 3 inherits burn from entry 1, not entry 2's
// mode.
TEST(Scene, LayerBlendModeUnknownKeepsPreviousDrawnLayersFlags) {
    constexpr int32_t kOpaque = -1;
    struct TEntry {
        int32_t pass;
        int32_t blendMode;
        int32_t table;  // expected blend table, kOpaque for a plain copy
    };
    const TEntry entries[] = {
        {0, 7, kOpaque},  // unknown mode on the first drawn layer: no blending
        {0, 3, 2},        // burn
        {1, 2, kOpaque},  // another pass: skipped, so its mode does not count
        {0, 9, 2},        // keeps burn
        {0, 1, 1},        // average
        {0, -1, 1},       // keeps average
        {0, 2, 0},        // add
        {0, 4, 3},        // light
        {0, 0, kOpaque},  // opaque
        {0, 5, kOpaque},  // keeps opaque
    };
    constexpr int32_t kCount = sizeof entries / sizeof entries[0];
    modes::InBothModes([&] {
        canvas::PatternBlendTables();
        // Translucency is switched on, so modes 1 to 4 really blend instead of copying.
        Settings.Translucency = 1;
        TImage sheet = canvas::Blank(320, 960);
        for (int32_t i = 0; i < kCount; ++i) {
            Fill(sheet, i, 0, 1, 1, static_cast<uint8_t>(120 + i));
            StageLayers[i] = Layer(i, 0, 1, 1, 10 * i, 0, entries[i].pass, entries[i].blendMode, 1000);
        }
        canvas::Write(BackgroundSheet, sheet);
        // With count + 2 walked, a count of kCount - 2 reaches every entry in the table.
        StageLayerCount = kCount - 2;
        // A uniform background of 100 makes every blended pixel BlendTables[t][100][source].
        ClearBackBuffer(100);
        DrawBackgroundLayers(320, 0, 0);
        const TImage got = canvas::Read(BackBuffer);
        for (int32_t i = 0; i < kCount; ++i) {
            const auto s = static_cast<uint8_t>(120 + i);
            // A skipped entry leaves the background 100, an opaque one shows its own colour, and a
            // blended one looks up table t with the destination 100 first and the source second.
            const int32_t want = entries[i].pass != 0          ? 100
                                 : entries[i].table == kOpaque ? s
                                                               : BlendTables[entries[i].table][100][s];
            // Parallax 1000 at camera x 320 puts entry i at column 10*i, and Y 0 moved down by 120
            // gives row 120.
            EXPECT_EQ(got.At(10 * i, 120), want) << "entry " << i;
        }
    });
}

// ---- Fighter cells ----

void SetCell(int32_t slot, int32_t sheet, int32_t cell, const TSpriteRect& r) {
    // The rectangle is stored in the slot's per-sheet cell table that DrawFighterFrame reads.
    FighterRecords[slot].SpriteRects[sheet][cell] = r;
}

// The cell is 40 by 8, from columns 10 to 50 and rows 4 to 12. Unmirrored, the left edge is x +
// offsetX: 100 - 10 = 90. Mirrored, it is x - (width + offsetX): 100 - (40 - 10) = 70. Only the
// low 16 bits of each offset count, sign-extended, so 0x0001FFF6 acts as -10. In the wrap case, 40
// + 32760 becomes -32736 in 16 bits, so x becomes -32636 + 32736 = 100.
TEST(Scene, FighterFrameIsPlacedByItsSixteenBitOffsets) {
    struct TCase {
        int32_t offsetX, offsetY;
        uint8_t mirror;
        int32_t x, y;
        int32_t wantLeft, wantTop;
    };
    const TCase cases[] = {
        {-10, -8, 0, 100, 100, 90, 92},
        {-10, -8, 1, 100, 100, 70, 92},                 // -((50 - 10) + -10): reflected about the anchor
        {0x0001FFF6, 0x0003FFF8, 0, 100, 100, 90, 92},  // only the low 16 bits count
        {0x0001FFF6, 0x0003FFF8, 1, 100, 100, 70, 92},
        {32760, 0, 1, -32636, 50, 100, 50},  // 40 + 32760 wraps to -32736 before the sign change
        {-32768, 0, 0, 32868, 50, 100, 50},
    };
    modes::InBothModes([&] {
        // A busy sheet makes a wrong source column or row show up in the comparison.
        const TImage sheet = canvas::Busy(320, 8192, 7);
        canvas::Write(FighterSheetP1, sheet);
        for (const TCase& c : cases) {
            SCOPED_TRACE("offset " + std::to_string(c.offsetX) + " mirror " + std::to_string(c.mirror));
            SetCell(0, 0, 5, TSpriteRect{10, 4, 50, 12, c.offsetX, c.offsetY, 0});
            ClearBackBuffer(0);
            DrawFighterFrame(c.x, c.y, 0, 0, 5, c.mirror, 0, bmSprite, 0, 0, 1);
            TImage want = canvas::Blank(ScreenWidth, ScreenHeight);
            for (int32_t j = 0; j < 8; ++j)
                for (int32_t i = 0; i < 40; ++i)
                    want.At(c.wantLeft + i, c.wantTop + j) = sheet.At(c.mirror ? 49 - i : 10 + i, 4 + j);
            EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer));
        }
    });
}

// Slot 0 draws from the P1 sheets and slot 1 from the P2 sheets, with sheet 1 choosing the effect
// sheet. Slots 2 and 3 take FighterSheetP1 whatever the sheet number. Each of the four sheets is
// filled with its own colour, 11 + k, and the 4 by 4 cell must give exactly 16 pixels of that
// colour.
TEST(Scene, FighterFrameTakesTheSheetOfSlotAndSheet) {
    enum { kP1, kP2, kEffP1, kEffP2 };
    struct TCase {
        int32_t slot, sheet;
        int32_t surface;
    };
    const TCase cases[] = {{0, 0, kP1},    {1, 0, kP2}, {0, 1, kEffP1},
                           {1, 1, kEffP2}, {2, 0, kP1}, {3, 1, kP1}};
    modes::InBothModes([&] {
        plat::Surface* sheets[] = {&FighterSheetP1, &FighterSheetP2, &FighterEffSheetP1, &FighterEffSheetP2};
        for (int32_t k = 0; k < 4; ++k)
            canvas::Write(*sheets[k], canvas::Blank(320, 8192, static_cast<uint8_t>(11 + k)));
        for (const TCase& c : cases) {
            SCOPED_TRACE("slot " + std::to_string(c.slot) + " sheet " + std::to_string(c.sheet));
            SetCell(c.slot, c.sheet, 300, TSpriteRect{0, 100, 4, 104, 0, 0, 0});
            ClearBackBuffer(0);
            DrawFighterFrame(20, 30, c.slot, c.sheet, 300, 0, 0, bmSprite, 0, 0, 1);
            const TImage got = canvas::Read(BackBuffer);
            EXPECT_EQ(got.At(20, 30), 11 + c.surface);
            EXPECT_EQ(modes::CountNot(got, 0), 16);
        }
    });
}

// The rejected cases cover cells outside 0 to 511, sheets outside 0 and 1, and slots outside 0 to
// 3. Cell 65541, which would read as 5 if cut to 16 bits, must still be rejected.
TEST(Scene, FighterFrameOutsideTheTablesDrawsNothing) {
    struct TCase {
        int32_t slot, sheet, cell;
    };
    const TCase cases[] = {{0, 0, 512}, {0, 0, -1}, {0, 2, 5},    {0, -1, 5},
                           {4, 0, 5},   {-1, 0, 5}, {0, 0, 65541}};
    modes::InBothModes([&] {
        canvas::Write(FighterSheetP1, canvas::Busy(320, 8192, 3));
        for (int32_t s = 0; s < kFighterSlots; ++s)
            for (auto& sheet : FighterRecords[s].SpriteRects)
                for (TSpriteRect& r : sheet) r = TSpriteRect{0, 0, 30, 30, 0, 0, 0};
        for (const TCase& c : cases) {
            ClearBackBuffer(0);
            DrawFighterFrame(50, 50, c.slot, c.sheet, c.cell, 0, 0, bmSprite, 0, 0, 1);
            EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 0), 0)
                << "slot " << c.slot << " sheet " << c.sheet << " cell " << c.cell;
        }
        // The same call with a cell in range does draw.
        DrawFighterFrame(50, 50, 0, 0, 5, 0, 0, bmSprite, 0, 0, 1);
        // Nine hundred is the whole 30 by 30 cell, which shows the earlier calls were rejected for
        // their indices, not for the sheet or cell table.
        EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 0), 900);
    });
}

// The blend mode, blend flags and colour 230 must reach the blitter unchanged. The direct
// BlitSprite call uses the mirrored place: x 100 - (20 - 10) = 90 and y 100 - 30 = 70.
TEST(Scene, FighterFramePassesModeAndShapeColourToTheBlitter) {
    modes::InBothModes([&] {
        canvas::Write(FighterSheetP2, canvas::Sprite(320, 8192, 9));
        SetCell(1, 0, 7, TSpriteRect{40, 40, 60, 70, -10, -30, 0});
        ClearBackBuffer(0);
        DrawFighterFrame(100, 100, 1, 0, 7, 1, 0, bmSilhouette, bfAdd, 230, 1);
        // Mirrored: -((60 - 40) + -10) = -10 across, -30 down.
        BlitSprite(BackBuffer, 90, 70, FighterSheetP2, TRect{40, 40, 60, 70}, 1, 0, bmSilhouette, bfAdd, 230,
                   1);
        const TImage want = canvas::Read(BackBuffer);
        ClearBackBuffer(0);
        DrawFighterFrame(100, 100, 1, 0, 7, 1, 0, bmSilhouette, bfAdd, 230, 1);
        const TImage got = canvas::Read(BackBuffer);
        EXPECT_SAME_PICTURE(want, got);
        EXPECT_GT(modes::CountNot(got, 0), 0);
        // A silhouette in colour 230 may leave only that colour or the cleared 0.
        for (uint8_t p : got.Pixels) EXPECT_TRUE(p == 0 || p == 230);
    });
}

// ---- Object lines and afterimages ----

void FillTrigTables() {
    for (int32_t a = 0; a < kMathTableLength; ++a) {
        SinTable[a] = static_cast<int16_t>(std::lround(1024 * std::sin(a * 2 * std::numbers::pi / 1024)));
        CosTable[a] = static_cast<int16_t>(std::lround(1024 * std::cos(a * 2 * std::numbers::pi / 1024)));
    }
}

// Slot 1 is used because its line colours get 32 added, so a missing offset shows.
constexpr int32_t kSlot = 1;
// The index enters every phase formula, as kIndex*24 for the lightning styles and + kIndex for the
// dotted ones.
constexpr int32_t kIndex = 5;

TFighterObject& Obj() { return FighterRecords[kSlot].Objects[kIndex]; }

// Three segments in world 1/100 pixels; the camera at (10, 5).
void SetUpLines(uint8_t style, int32_t frame) {
    // The camera is in pixels, while line ends are in 1/100 pixels. So (4000, 3000) lands at (40 -
    // 10, 30 - 5) = (30, 25).
    CameraPixelX = 10;
    CameraPixelY = 5;
    TFighterObject& o = Obj();
    o.LineStyle = style;
    o.Frame = frame;
    o.LineCount = 3;
    // The third segment runs leftward, which also exercises the reversed direction.
    const TPoint from[] = {{4000, 3000}, {12345, 6789}, {30000, 20000}};
    const TPoint to[] = {{9000, 3500}, {14000, 15000}, {22000, 21000}};
    for (int32_t i = 0; i < 3; ++i) {
        o.LineFrom[i] = from[i];
        o.LineTo[i] = to[i];
        o.LineColorA[i] = static_cast<uint8_t>(3 + i);
        o.LineColorB[i] = static_cast<uint8_t>(7 + i);
    }
}

// What segment i must be: the style routine with the phase of its formula, in slot 1's colour block.
void DrawSegmentDirectly(uint8_t style, int32_t i) {
    // This repeats the mapping the scene code is expected to use. Each end is divided by 100 and
    // the camera is subtracted, each colour gets 32 added with 8-bit wrap, and each style's
    // routine is called with its own phase. Integer division truncates toward zero.
    const TFighterObject& o = Obj();
    const int32_t x1 = o.LineFrom[i].X / 100 - 10, y1 = o.LineFrom[i].Y / 100 - 5;
    const int32_t x2 = o.LineTo[i].X / 100 - 10, y2 = o.LineTo[i].Y / 100 - 5;
    const auto a = static_cast<uint8_t>(o.LineColorA[i] + 32);
    const auto b = static_cast<uint8_t>(o.LineColorB[i] + 32);
    const int32_t f = o.Frame;
    const uint8_t bf = o.BlendFlags;
    switch (style) {
        case lsLine: DrawThinLine(BackBuffer, x1, y1, x2, y2, a, b, bf); break;
        case lsLine2: DrawPlusLine(BackBuffer, x1, y1, x2, y2, a, b, bf); break;
        case lsLine3: DrawDiamondLine(BackBuffer, x1, y1, x2, y2, a, b, bf); break;
        case lsLightning:
            DrawLightning(BackBuffer, x1, y1, x2, y2, i * 12 + f * 6 + kIndex * 24, a, b, bf);
            break;
        case lsLightning2:
            DrawLightning2(BackBuffer, x1, y1, x2, y2, i * 12 + f * 3 + kIndex * 24, a, b, bf);
            break;
        case lsLightning3:
            DrawLightning3(BackBuffer, x1, y1, x2, y2, f * 8 + i * 12 + kIndex * 24, a, b, bf);
            break;
        case lsDotted: DrawDottedLine(BackBuffer, x1, y1, x2, y2, (i + f + kIndex) % 7, a, b, bf); break;
        case lsDotted2: DrawDottedLine2(BackBuffer, x1, y1, x2, y2, (i + f + kIndex) % 12, a, b, bf); break;
        default: break;
    }
}

// Every style is drawn both through DrawObjectVisual and directly, and the two pictures must
// match. More than 30 non-zero pixels proves that something really was drawn. The two frames for
// each dotted style move the phase, which cycles mod 7 and mod 12.
TEST(Scene, ObjectLinesGoToTheirStyleWithItsPhase) {
    struct TCase {
        uint8_t style;
        int32_t frame;
    };
    const TCase cases[] = {{lsLine, 0},       {lsLine2, 3},       {lsLine3, 4},  {lsLightning, 7},
                           {lsLightning2, 9}, {lsLightning3, 11}, {lsDotted, 2}, {lsDotted, 6},
                           {lsDotted2, 5},    {lsDotted2, 13}};
    modes::InBothModes([&] {
        FillTrigTables();
        for (const TCase& c : cases) {
            SCOPED_TRACE("style " + std::to_string(c.style) + " frame " + std::to_string(c.frame));
            SetUpLines(c.style, c.frame);
            ClearBackBuffer(0);
            DrawObjectVisual(kSlot, kIndex);
            const TImage got = canvas::Read(BackBuffer);
            ClearBackBuffer(0);
            for (int32_t i = 0; i < 3; ++i) DrawSegmentDirectly(c.style, i);
            EXPECT_SAME_PICTURE(canvas::Read(BackBuffer), got);
            EXPECT_GT(modes::CountNot(got, 0), 30);
        }
    });
}

TEST(Scene, ObjectLineColoursComeFromTheOwnersBlock) {
    modes::InBothModes([&] {
        SetUpLines(lsLine, 0);
        Obj().LineCount = 1;
        // 250 + 32 = 282, which wraps to 26 in 8 bits.
        Obj().LineColorA[0] = 250;  // + 32 for slot 1 wraps to 26
        ClearBackBuffer(0);
        DrawObjectVisual(kSlot, kIndex);
        const TImage got = canvas::Read(BackBuffer);
        EXPECT_EQ(got.At(30, 25), 26);  // (4000, 3000) / 100 less the camera (10, 5)
        for (uint8_t p : got.Pixels) EXPECT_TRUE(p == 0 || p == 26);

        // The same object copied into slot 0 draws with no offset, so the pixel keeps colour 250.
        FighterRecords[0].Objects[kIndex] = Obj();
        ClearBackBuffer(0);
        DrawObjectVisual(0, kIndex);
        EXPECT_EQ(canvas::Read(BackBuffer).At(30, 25), 250);
    });
}

// The sixteen segments are vertical, each in its own column and colour 40 + i, so a dropped or
// extra one would show. A count of 40 must draw the same as 16. Counts of zero or below, including
// INT32_MIN, draw nothing, and so do the style numbers listed.
TEST(Scene, ObjectLineCountsAreClampedAndUnknownStylesDrawNoLines) {
    modes::InBothModes([&] {
        FillTrigTables();
        SetUpLines(lsLine2, 0);
        for (int32_t i = 0; i < kObjectLinePoints; ++i) {
            Obj().LineFrom[i] = TPoint{1000 + 1500 * i, 2000};
            Obj().LineTo[i] = TPoint{1000 + 1500 * i, 9000 + 500 * i};
            Obj().LineColorA[i] = static_cast<uint8_t>(40 + i);
        }
        Obj().LineCount = 16;
        ClearBackBuffer(0);
        DrawObjectVisual(kSlot, kIndex);
        const TImage sixteen = canvas::Read(BackBuffer);

        Obj().LineCount = 40;
        ClearBackBuffer(0);
        DrawObjectVisual(kSlot, kIndex);
        EXPECT_SAME_PICTURE(sixteen, canvas::Read(BackBuffer));

        for (int32_t count : {0, -3, INT32_MIN}) {
            Obj().LineCount = count;
            ClearBackBuffer(0);
            DrawObjectVisual(kSlot, kIndex);
            EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 0), 0) << count;
        }
        for (uint8_t style : {3, 15, 19, 31, 34, 255}) {
            Obj().LineCount = 16;
            Obj().LineStyle = style;
            ClearBackBuffer(0);
            DrawObjectVisual(kSlot, kIndex);
            EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 0), 0) << int{style};
        }
    });
}

TEST(Scene, DottedPhaseOfANegativeFrameIsZero) {
    modes::InBothModes([&] {
        for (uint8_t style : {lsDotted, lsDotted2}) {
            // With frame -10 the dotted phase i + f + kIndex is -5, -4 and -3 for the three
            // segments. The expected picture draws every segment at phase 0.
            SetUpLines(style, -10);  // (i - 10 + 5) is negative for every segment
            ClearBackBuffer(0);
            DrawObjectVisual(kSlot, kIndex);
            const TImage got = canvas::Read(BackBuffer);
            ClearBackBuffer(0);
            Obj().Frame = -kIndex;  // phase (i - 5 + 5) = i: segment 0 at phase 0
            for (int32_t i = 0; i < 3; ++i) {
                const TFighterObject& o = Obj();
                const auto a = static_cast<uint8_t>(o.LineColorA[i] + 32);
                const auto b = static_cast<uint8_t>(o.LineColorB[i] + 32);
                const int32_t x1 = o.LineFrom[i].X / 100 - 10, y1 = o.LineFrom[i].Y / 100 - 5;
                const int32_t x2 = o.LineTo[i].X / 100 - 10, y2 = o.LineTo[i].Y / 100 - 5;
                if (style == lsDotted) {
                    DrawDottedLine(BackBuffer, x1, y1, x2, y2, 0, a, b, 0);
                } else {
                    DrawDottedLine2(BackBuffer, x1, y1, x2, y2, 0, a, b, 0);
                }
            }
            EXPECT_SAME_PICTURE(canvas::Read(BackBuffer), got) << int{style};
        }
    });
}

// Up to 16 afterimages are drawn, each at its remembered world point over 100 less the camera. A
// count of 40 draws 16, a negative count draws none, and a clear DrawAfterimages flag draws none.
// Facing is inverted to give the mirror flag, so facing 1 draws unmirrored.
TEST(Scene, ObjectAfterimagesAreItsCellAtEachRememberedPlace) {
    struct TCase {
        uint8_t facing;
        int32_t count;
        int32_t drawn;
        uint8_t draw;
    };
    const TCase cases[] = {{1, 3, 3, 1}, {0, 3, 3, 1}, {1, 40, 16, 1}, {1, -2, 0, 1}, {1, 3, 0, 0}};
    modes::InBothModes([&] {
        canvas::Write(FighterEffSheetP2, canvas::Sprite(320, 8192, 21));
        SetCell(kSlot, 1, 9, TSpriteRect{0, 0, 12, 10, -6, -10, 0});
        for (const TCase& c : cases) {
            SCOPED_TRACE("facing " + std::to_string(c.facing) + " count " + std::to_string(c.count));
            // Style 3 draws no lines, so only the afterimages reach the picture.
            SetUpLines(3, 0);  // no lines: only the afterimages draw
            TFighterObject& o = Obj();
            o.Sheet = 1;
            o.Cell = 9;
            o.Facing = c.facing;
            o.DrawAfterimages = c.draw;
            o.AfterimageCount = c.count;
            for (int32_t k = 0; k < kObjectLinePoints; ++k)
                o.Afterimages[k] = TPoint{2000 + 1700 * k, 6000 + 600 * k};
            ClearBackBuffer(0);
            DrawObjectVisual(kSlot, kIndex);
            const TImage got = canvas::Read(BackBuffer);
            ClearBackBuffer(0);
            for (int32_t k = 0; k < c.drawn; ++k) {
                DrawFighterFrame((2000 + 1700 * k) / 100 - 10, (6000 + 600 * k) / 100 - 5, kSlot, 1, 9,
                                 static_cast<uint8_t>(c.facing ^ 1), 0, bmSprite, 0, 0, 1);
            }
            EXPECT_SAME_PICTURE(canvas::Read(BackBuffer), got);
        }
    });
}

// Every object in every slot is given a visible line, so drawing from any wrong slot or index
// would leave pixels. Slots outside 0 to 3 and indices outside 0 to 63 must draw nothing.
TEST(Scene, ObjectVisualOfAnUnknownSlotOrIndexDrawsNothing) {
    modes::InMode(0, [&] {
        for (int32_t s = 0; s < kFighterSlots; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) {
                o.LineStyle = lsLine;
                o.LineCount = 1;
                o.LineFrom[0] = TPoint{1000, 1000};
                o.LineTo[0] = TPoint{9000, 1000};
                o.LineColorA[0] = 9;
            }
        }
        const std::pair<int32_t, int32_t> outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 64}};
        for (auto [slot, index] : outside) {
            ClearBackBuffer(0);
            DrawObjectVisual(slot, index);
            EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 0), 0) << slot << "," << index;
        }
    });
}

// ---- Tunnel mapping ----

// The texture rows hold their own row number's pattern, so a wrong row or column shows.
TImage TunnelTexture(int32_t height) { return canvas::Busy(320, height, 77); }

// A table point picks column X & 255 and row scroll + (Y & 255), a 256 by 256 square starting at
// row scroll. So the point (201, 0) at scroll 300 reads texel (201, 300).
uint8_t Texel(const TImage& texture, const TTunnelPoint& p, int32_t scroll) {
    return texture.At(p.X & 255, scroll + (p.Y & 255));
}

// Table numbers 0 and 1 choose their own tables, and 500 maps to table 2. Every one of the 76800
// pixels is checked against its table entry, with mismatches counted.
TEST(Scene, TunnelBlitMapsEveryPixelThroughTheTable) {
    struct TCase {
        int32_t tableNo;
        const TTunnelPoint (*table)[kTunnelWidth];
    };
    const TCase cases[] = {{0, TunnelTable0}, {1, TunnelTable1}, {2, TunnelTable2}, {500, TunnelTable2}};
    modes::InBothModes([&] {
        ComputeTunnelTables();
        const TImage texture = TunnelTexture(960);
        canvas::Write(PortraitSheet, canvas::Blank(320, 4800));
        canvas::Write(AkebonoSheet, texture);
        for (const TCase& c : cases) {
            SCOPED_TRACE("table " + std::to_string(c.tableNo));
            ClearBackBuffer(0);
            // The clip rectangle is inclusive, so {0, 0, 319, 239} covers the whole 320 by 240
            // screen.
            TunnelBlit(BackBuffer, AkebonoSheet, TRect{0, 0, 319, 239}, 100, c.tableNo, 0, 0);
            const TImage got = canvas::Read(BackBuffer);
            int32_t wrong = 0;
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 320; ++x) wrong += got.At(x, y) != Texel(texture, c.table[y][x], 100);
            EXPECT_EQ(wrong, 0);
        }
        // The centre of table 0 is the point (201, 0).
        ClearBackBuffer(0);
        TunnelBlit(BackBuffer, AkebonoSheet, TRect{0, 0, 319, 239}, 300, 0, 0, 0);
        EXPECT_EQ(canvas::Read(BackBuffer).At(160, 120), texture.At(201, 300));
    });
}

// The inset trims rows from the top and bottom of the clip, never columns: inset 16 keeps rows 16
// to 223, and inset 3 on rows 50 to 60 keeps 53 to 57. An inset of 120 leaves nothing, while a
// negative inset trims nothing. The scroll must keep a 256-row square inside the 960-row sheet:
// 704 fits, but 800 and negative scrolls draw nothing. Table numbers 501 and -1 are rejected.
TEST(Scene, TunnelBlitAreaInsetAndRejections) {
    struct TCase {
        const char* name;
        TRect clip;
        int32_t scroll, tableNo, inset;
        int32_t firstRow, lastRow, firstCol, lastCol;  // the area changed; firstRow > lastRow: nothing
    };
    const TCase cases[] = {
        {"whole screen", {0, 0, 319, 239}, 0, 0, 0, 0, 239, 0, 319},
        {"inset 16", {0, 0, 319, 239}, 0, 0, 16, 16, 223, 0, 319},
        {"inset past the middle", {0, 0, 319, 239}, 0, 0, 120, 1, 0, 0, 0},
        {"negative inset", {0, 10, 319, 20}, 0, 0, -5, 10, 20, 0, 319},
        {"clamped", {-10, -10, 400, 300}, 0, 1, 0, 0, 239, 0, 319},
        {"one pixel, inclusive", {10, 20, 10, 20}, 0, 2, 0, 20, 20, 10, 10},
        {"inset within a small area", {5, 50, 100, 60}, 0, 0, 3, 53, 57, 5, 100},
        {"last square that fits", {0, 0, 319, 239}, 704, 0, 0, 0, 239, 0, 319},
        {"square past the sheet", {0, 0, 319, 239}, 800, 0, 0, 1, 0, 0, 0},
        {"negative scroll", {0, 0, 319, 239}, -1, 0, 0, 1, 0, 0, 0},
        {"huge scroll", {0, 0, 319, 239}, INT32_MAX, 0, 0, 1, 0, 0, 0},
        {"table 501", {0, 0, 319, 239}, 0, 501, 0, 1, 0, 0, 0},
        {"table -1", {0, 0, 319, 239}, 0, -1, 0, 1, 0, 0, 0},
        {"left beyond right", {200, 0, 100, 239}, 0, 0, 0, 1, 0, 0, 0},
    };
    modes::InBothModes([&] {
        ComputeTunnelTables();
        // Never 0 or 1, so any written texel shows over the background 1.
        TImage texture = TunnelTexture(960);
        for (uint8_t& p : texture.Pixels) p = static_cast<uint8_t>(p < 2 ? p + 2 : p);
        canvas::Write(AkebonoSheet, texture);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.name);
            canvas::Write(BackBuffer, canvas::Blank(ScreenWidth, ScreenHeight, 1));
            TunnelBlit(BackBuffer, AkebonoSheet, c.clip, c.scroll, c.tableNo, c.inset, 0);
            const TImage got = canvas::Read(BackBuffer);
            int32_t wrong = 0;
            for (int32_t y = 0; y < ScreenHeight; ++y) {
                for (int32_t x = 0; x < ScreenWidth; ++x) {
                    const bool inside =
                        y >= c.firstRow && y <= c.lastRow && x >= c.firstCol && x <= c.lastCol;
                    // A pixel is wrong when it lies inside the area yet still holds the background
                    // 1, or outside it yet was changed.
                    wrong += inside == (got.At(x, y) == 1);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    });
}

// Blending needs both Translucency and a non-zero blend value. The blend table index then follows
// the tunnel table number, 0 to 4, whatever the blend value: blend 3 with table 2 uses table 2.
// Table numbers 5 and 500 copy the texel, though both still sample tunnel table 2.
TEST(Scene, TunnelBlitBlendsOnlyWithTranslucencyAndAKnownTable) {
    struct TCase {
        uint8_t translucency, blend;
        int32_t tableNo;
        int32_t blendTable;  // -1: the texel is copied
    };
    const TCase cases[] = {{1, 1, 0, 0},  {1, 1, 1, 1},    {1, 3, 2, 2},  {1, 1, 4, 4},
                           {1, 1, 5, -1}, {1, 1, 500, -1}, {1, 0, 2, -1}, {0, 1, 2, -1}};
    modes::InBothModes([&] {
        ComputeTunnelTables();
        canvas::PatternBlendTables();
        const TImage texture = TunnelTexture(960);
        canvas::Write(Akebono2Sheet, texture);
        const TImage background = canvas::Busy(ScreenWidth, ScreenHeight, 5);
        for (const TCase& c : cases) {
            SCOPED_TRACE("translucency " + std::to_string(c.translucency) + " blend " +
                         std::to_string(c.blend) + " table " + std::to_string(c.tableNo));
            Settings.Translucency = c.translucency;
            canvas::Write(BackBuffer, background);
            TunnelBlit(BackBuffer, Akebono2Sheet, TRect{0, 0, 319, 239}, 64, c.tableNo, 0, c.blend);
            const TImage got = canvas::Read(BackBuffer);
            // Numbers other than 0 and 1 sample TunnelTable2, matching the mapping checked above.
            const TTunnelPoint(*table)[kTunnelWidth] = c.tableNo == 0   ? TunnelTable0
                                                       : c.tableNo == 1 ? TunnelTable1
                                                                        : TunnelTable2;
            int32_t wrong = 0;
            for (int32_t y = 0; y < 240; ++y) {
                for (int32_t x = 0; x < 320; ++x) {
                    const uint8_t s = Texel(texture, table[y][x], 64);
                    const uint8_t d = background.At(x, y);
                    // The blend tables are indexed by the destination first and the source second.
                    wrong += got.At(x, y) != (c.blendTable < 0 ? s : BlendTables[c.blendTable][d][s]);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    });
}

// ---- A whole scene, as a picture ----

// Stage layers behind, a shadow, two fighters, a line object, the front layer: the picture the battle
// draws, built from small synthetic sheets.
void PaintBattleScene() {
    // The sheet has three parts: a banded backdrop in rows 0 to 239, a checker strip in rows 240
    // to 299, and a solid bar in rows 300 to 319.
    TImage background = canvas::Blank(320, 960);
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) background.At(x, y) = static_cast<uint8_t>(64 + (y / 8) % 16);
    for (int32_t y = 240; y < 300; ++y)
        for (int32_t x = 0; x < 320; ++x) background.At(x, y) = ((x / 10 + y / 10) % 2) ? 100 : 0;
    Fill(background, 0, 300, 320, 20, 110);
    canvas::Write(BackgroundSheet, background);
    // Parallax 0 puts X -160 at column 0 and Y -120 at row 0, so the backdrop fills the screen on
    // pass 0.
    StageLayers[0] = Layer(0, 0, 320, 240, -160, -120, 0, 0, 0);
    StageLayers[1] = Layer(0, 240, 320, 60, -160, 40, 1, 0, 1000);
    StageLayers[2] = Layer(0, 300, 320, 20, -260, 100, 3, 0, 1500);
    // A count of 1 walks entries 0 to 2, each drawn only by the call for its own pass.
    StageLayerCount = 1;

    TImage fighters = canvas::Blank(320, 8192);
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 30; ++x)
            if ((x - 15) * (x - 15) + (y - 30) * (y - 30) / 4 < 200)
                fighters.At(x, y) = static_cast<uint8_t>(2 + y / 10);
    canvas::Write(FighterSheetP1, fighters);
    // The P2 sheet is the same shape with colours raised by 32, so the two fighters differ.
    for (uint8_t& p : fighters.Pixels) p = p ? static_cast<uint8_t>(p + 32) : 0;
    canvas::Write(FighterSheetP2, fighters);
    // The cell's anchor is 12 pixels in from its left edge and at its bottom row.
    for (int32_t s = 0; s < 2; ++s) SetCell(s, 0, 1, TSpriteRect{0, 0, 30, 60, -12, -60, 0});

    FillTrigTables();
    CameraPixelX = 160;
    CameraPixelY = 0;
    // Order matters: back passes first, then the shadow, the fighters and the line object, and
    // last the front pass 3. With parallax 1500 and camera 160, the front bar lands at X -260 +
    // 240 = -20.
    DrawBackgroundLayers(160, 0, 0);
    DrawBackgroundLayers(160, 0, 1);
    // This draw is the shadow: a 230-coloured silhouette 10 pixels left of the first fighter,
    // drawn before it so the fighter covers it.
    DrawFighterFrame(100, 200, 0, 0, 1, 0, 0, bmSilhouette, 0, 230, 1);
    DrawFighterFrame(110, 200, 0, 0, 1, 0, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(220, 200, 1, 0, 1, 1, 0, bmSprite, 0, 0, 1);
    TFighterObject& o = FighterRecords[1].Objects[2];
    o.LineStyle = lsLightning2;
    o.LineCount = 2;
    o.Frame = 4;
    o.LineFrom[0] = TPoint{30000, 15000};
    o.LineTo[0] = TPoint{26000, 14000};
    o.LineFrom[1] = TPoint{26000, 14000};
    o.LineTo[1] = TPoint{27000, 10000};
    o.LineColorA[0] = o.LineColorA[1] = 12;
    o.LineColorB[0] = o.LineColorB[1] = 14;
    // Slot 1's object ends are world 1/100 pixels less the camera, so (30000, 15000) lands at
    // (140, 150).
    DrawObjectVisual(1, 2);
    DrawBackgroundLayers(160, 0, 3);
}

TEST(Scene, GoldenBattleScene) {
    modes::InMode(0, [&] {
        ClearBackBuffer(0);
        PaintBattleScene();
        plat::PaletteEntry palette[256];
        golden::ViewingPalette(palette);
        // The back buffer is compared with the stored picture under the constant given, rendered
        // through the viewing palette.
        EXPECT_TRUE(
            golden::MatchesGolden("scene_battle", BackBuffer, 320, 240, palette, 0x3aebfe19adb565c2ull));
    });
}

TEST(Scene, GoldenTunnel) {
    modes::InMode(0, [&] {
        ComputeTunnelTables();
        TImage texture = canvas::Blank(320, 960);
        for (int32_t y = 0; y < 960; ++y)
            for (int32_t x = 0; x < 320; ++x)
                texture.At(x, y) =
                    static_cast<uint8_t>(((x / 16 + y / 16) % 2) ? 64 + (y / 32) % 32 : 200 + x / 32);
        canvas::Write(PortraitSheet, canvas::Blank(320, 4800));
        canvas::Write(AkebonoSheet, texture);
        // The background is set to 239 so that the bands removed by the 16-row inset stay visibly
        // different from the tunnel.
        ClearBackBuffer(239);
        TunnelBlit(BackBuffer, AkebonoSheet, TRect{0, 0, 319, 239}, 96, 0, 16, 0);
        plat::PaletteEntry palette[256];
        golden::ViewingPalette(palette);
        EXPECT_TRUE(
            golden::MatchesGolden("scene_tunnel", BackBuffer, 320, 240, palette, 0x566bf731ceefb175ull));
    });
}

}  // namespace
