// Art that fits the places the game draws it: no HUD picture lies under a place where the HUD draws
// digits or letters, the counter-hit burst reads the same mirrored, and the select icons keep their face
// and letter in the part of them that the cluster leaves uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/glyphs.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace placed_art_test {

using assetkit::TCanvas;

constexpr int32_t kHudTop = 4;  // DrawHud's Top, as every caller passes it
constexpr int32_t kGaugeY = 4;  // DrawGauge's Y, likewise
constexpr int32_t kSystemRows = 2480;

// A system-sheet picture and the screen place its top-left corner is drawn at.
struct TPlaced {
    std::string Name;
    int32_t Left, Top, Width, Height;
    int32_t X, Y;
    bool GaugeBar = false;  // the bar gauge's frame: never on screen with the stock gauge's number
};

// A screen rectangle where digits or letters are drawn.
struct TTextPlace {
    std::string Name;
    int32_t X, Y, Width, Height;
    bool GaugeNumber = false;
};

std::vector<TPlaced> HudPictures() {
    std::vector<TPlaced> p = {
        {"clock frame", 64, 240, 64, 64, 128, kHudTop - 8},
        {"1P plate", 256, 136, 40, 8, 96, kHudTop + 32},
        {"2P plate", 256, 144, 40, 8, 184, kHudTop + 32},
        {"life frame", 0, 0, 320, 16, 0, kHudTop + 16},
        {"guard plate 1", 48, 208, 40, 16, 8, kHudTop + 24},
        {"guard plate 2", 48, 208, 40, 16, 272, kHudTop + 24},
        {"rage plate 1", 88, 208, 40, 16, 48, kHudTop + 24},
        {"rage plate 2", 88, 208, 40, 16, 232, kHudTop + 24},
        {"combo frame 1", 0, 240, 64, 64, 24, 38},
        {"combo frame 2", 0, 240, 64, 64, 232, 38},
        {"gauge bar frame 1", 0, 1760, 56, 7, 12, kGaugeY + 42, true},
        {"gauge bar frame 2", 0, 1760, 56, 7, 252, kGaugeY + 42, true},
        {"power frame 1", 0, 432, 66, 8, 32, 212},
        {"power frame 2", 0, 432, 66, 8, 240, 212},
    };
    // Up to five rounds to win, both kinds of mark; the nine swing icons on both sides.
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t kind = 0; kind < 2; ++kind) {
            p.push_back(
                {"round mark " + std::to_string(i), 224 + 16 * kind, 80, 16, 16, 64 + 16 * i, kHudTop + 1});
            p.push_back(
                {"round mark " + std::to_string(i), 224 + 16 * kind, 80, 16, 16, 240 - 16 * i, kHudTop + 1});
        }
    }
    for (int32_t c = 0; c < 9; ++c) {
        p.push_back({"swing icon " + std::to_string(c), 96 + 8 * c, 64, 8, 8, 0, kHudTop + 24});
        p.push_back({"swing icon " + std::to_string(c), 96 + 8 * c, 64, 8, 8, 312, kHudTop + 24});
    }
    return p;
}

std::vector<TTextPlace> HudTexts() {
    std::vector<TTextPlace> t = {
        {"clock hundreds", 146, kHudTop + 14, 8, 16},
        {"clock tens", 156, kHudTop + 16, 8, 16},
        {"clock units", 166, kHudTop + 18, 8, 16},
        // Sixteen small-font glyphs 4 apart, each read 5 x 7.
        {"gauge label 1", 16, kGaugeY + 38, 65, 7},
        {"gauge label 2", 256, kGaugeY + 38, 64, 7},
        // A stock count of up to five digits.
        {"gauge number 1", 30, kGaugeY + 44, 21, 7, true},
        {"gauge number 2", 286, kGaugeY + 44, 21, 7, true},
        {"frame rate", 136, 220, 48, 16},
        // "<RECORDING> 599SEC / 600SEC" in the 8 x 8 font.
        {"replay line", 48, kHudTop + 96, 27 * 8, 8},
    };
    for (int32_t slot = 0; slot < 2; ++slot) {
        const int32_t x0 = 208 * slot;
        const std::string n = " " + std::to_string(slot + 1);
        t.push_back({"combo count" + n, x0 + 32, 58, 48, 24});
        t.push_back({"combo caption" + n, x0 + 28, 80, 56, 8});
        t.push_back({"combo STM" + n, x0 + 16, 94, 24, 8});
        t.push_back({"combo DMG" + n, x0 + 20, 102, 24, 8});
        t.push_back({"combo stamina damage" + n, x0 + 40, 94, 36, 8});
        t.push_back({"combo damage" + n, x0 + 44, 102, 36, 8});
        t.push_back({"power stock" + n, x0 + 16, 212, 16, 16});
        t.push_back({"power readout" + n, x0 + 32, 220, 64, 8});
    }
    return t;
}

// The HUD draws its frames and plates, then digits and letters over them with colour 0 kept: whatever a
// picture paints under a digit's place shows between the digit's strokes (a "VS" under the clock's
// hundreds made it read 0s13). So every such place must find nothing painted beneath it.
TEST(PlacedArt, NoHudPictureLiesUnderItsDigitsOrLetters) {
    const TCanvas sheet = assetkit::PaintSystemSheet(kSystemRows);
    for (const TPlaced& p : HudPictures()) {
        for (const TTextPlace& t : HudTexts()) {
            if (p.GaugeBar && t.GaugeNumber) continue;
            int32_t under = 0;
            for (int32_t y = std::max(p.Y, t.Y); y < std::min(p.Y + p.Height, t.Y + t.Height); ++y) {
                for (int32_t x = std::max(p.X, t.X); x < std::min(p.X + p.Width, t.X + t.Width); ++x)
                    under += sheet.At(p.Left + x - p.X, p.Top + y - p.Y) != 0;
            }
            EXPECT_EQ(under, 0) << p.Name << " paints " << under << " pixels under the " << t.Name;
        }
    }
}

// The life frame lets the bars show whole: no pixel of it on the rows and columns the full bars fill.
TEST(PlacedArt, LifeFrameLeavesTheBarsRowsOpen) {
    const TCanvas sheet = assetkit::PaintSystemSheet(kSystemRows);
    struct TRow {
        int32_t Dy, X;  // a bar row: its y below Top and its left end at full length (128 pixels)
    };
    constexpr TRow kRows[] = {{20, 7},   {21, 8},   {22, 9},   {23, 10},  {24, 11},  {25, 12},
                              {26, 13},  {27, 14},  {20, 185}, {21, 184}, {22, 183}, {23, 182},
                              {24, 181}, {25, 180}, {26, 179}, {27, 178}};
    for (const TRow& r : kRows) {
        int32_t painted = 0;
        for (int32_t x = r.X; x < r.X + 128; ++x)
            painted += sheet.At(x, r.Dy - 16) != 0;  // drawn at Top + 16
        EXPECT_EQ(painted, 0) << "row " << r.Dy << " from x " << r.X;
    }
}

// The effect draws the burst mirrored when the hitter faces left: it must read the same either way.
TEST(PlacedArt, CounterBurstReadsTheSameMirrored) {
    const TCanvas sheet = assetkit::PaintCounterSheet(1280);
    for (const assetkit::TNamedRect& r : assetkit::CounterSheetRects()) {
        int32_t painted = 0;
        int32_t unlike = 0;
        for (int32_t y = r.Top; y < r.Top + r.Height; ++y) {
            for (int32_t x = 0; x < r.Width; ++x) {
                const uint8_t v = sheet.At(r.Left + x, y);
                painted += v != 0;
                unlike += v != sheet.At(r.Left + r.Width - 1 - x, y);
            }
        }
        EXPECT_GT(painted, 400) << r.Label;
        EXPECT_EQ(unlike, 0) << r.Label;
    }
}

// Whether the 5 x 7 glyph of `ch` stands in white anywhere in the area, every stroke pixel white.
bool HoldsLetter(const TCanvas& c, int32_t left, int32_t top, int32_t w, int32_t h, char ch) {
    const uint8_t* rows = assetkit::LargeGlyph(ch);
    if (!rows) return false;
    for (int32_t y = top; y + assetkit::kLargeGlyphHeight <= top + h; ++y) {
        for (int32_t x = left; x + assetkit::kLargeGlyphWidth <= left + w; ++x) {
            bool all = true;
            for (int32_t gy = 0; gy < assetkit::kLargeGlyphHeight && all; ++gy) {
                for (int32_t gx = 0; gx < assetkit::kLargeGlyphWidth && all; ++gx) {
                    const bool stroke = rows[gy] & (1u << (assetkit::kLargeGlyphWidth - 1 - gx));
                    all = !stroke || c.At(x + gx, y + gy) == assetkit::sys::kWhite;
                }
            }
            if (all) return true;
        }
    }
    return false;
}

// The select screen puts each 32 x 48 icon with its point (16, 32) on places 32 pixels apart, so its
// rows 32..47 lie over the next row's icons: they stay empty, and the square above holds the face and
// the fighter's initial. The cursors likewise; player 1's and player 2's animation pictures never touch,
// so both show when they stand on one icon.
TEST(PlacedArt, SelectIconsAndCursorsKeepToTheirSquare) {
    const TCanvas icons = assetkit::PaintIconSheet(480);
    for (const assetkit::TNamedRect& r : assetkit::IconSheetRects()) {
        int32_t below = 0;
        for (int32_t y = r.Top + 32; y < r.Top + r.Height; ++y) {
            for (int32_t x = r.Left; x < r.Left + r.Width; ++x) below += icons.At(x, y) != 0;
        }
        EXPECT_EQ(below, 0) << r.Label;
    }
    const auto arts = assetkit::FighterArts();
    for (int32_t i = 0; i < assetkit::kFighterCount; ++i) {
        EXPECT_TRUE(HoldsLetter(icons, 32 * (i % 10), 96 + 48 * (i / 10), 32, 32, arts[i].Title[0]))
            << arts[i].Title;
    }
    for (int32_t k = 0; k < 4; ++k) {
        int32_t shared = 0;
        for (int32_t y = 0; y < 48; ++y) {
            for (int32_t x = 0; x < 32; ++x)
                shared += icons.At(32 * k + x, 240 + y) != 0 && icons.At(32 * k + x, 288 + y) != 0;
        }
        EXPECT_EQ(shared, 0) << "cursor picture " << k;
    }
}

}  // namespace placed_art_test
