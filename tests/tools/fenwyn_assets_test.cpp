// The asset generator makes every file fenwyn's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "tests/tools/fighter_assets_check.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"

namespace {

// Every cell her stances, walks, jumps, landings, wake-up and turns show, every airborne pose, and every
// cell of her normals, leap, gauge charge, throw and round-start pose.
TEST(FenwynAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(
        FenwynDef(), SetupFenwyn,
        {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  13,  14,  15,  16,  17,  18,  19,  20,
         21,  22,  23,  24,  25,  26,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
         42,  43,  44,  45,  46,  55,  65,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,
         86,  87,  88,  89,  90,  91,  105, 106, 107, 108, 123, 124, 125, 126, 127, 128, 129, 130, 131,
         132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 159,
         160, 161, 162, 163, 164, 165, 166, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193},
        {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

// Her turret shots and their ricochets (effect cells 133-136) also strike her, so they strike and are
// struck only where the sheet draws them: their picture and each of their boxes span the shot's painted
// pixels in its cell with one clear pixel round them (as every picture keeps, so that none is cut), not the
// cell's empty corners.
TEST(FenwynAssets, TurretShotBoxesSpanTheShotsAsDrawn) {
    const assetkit::TFighterArt& art = assetkit::FighterArts()[kFenwynId];
    const assetkit::TCanvas sheet = assetkit::PaintFighterEffectSheet(art, art.EffectRows);
    const assetkit::TFighterData data = assetkit::BuildFighterData(art);
    for (int32_t cell = 133; cell <= 136; ++cell) {
        const assetkit::TCellRect square = assetkit::EffectCellRect(cell);
        const int32_t anchorX = square.Left + square.Width / 2;
        const int32_t anchorY = square.Top + square.Height / 2;
        TBox drawn{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int32_t y = square.Top; y < square.Top + square.Height; ++y) {
            for (int32_t x = square.Left; x < square.Left + square.Width; ++x) {
                if (sheet.At(x, y) == 0) continue;
                drawn = TBox{std::min(drawn.X1, x - 1 - anchorX), std::min(drawn.Y1, y - 1 - anchorY),
                             std::max(drawn.X2, x + 2 - anchorX), std::max(drawn.Y2, y + 2 - anchorY)};
            }
        }
        ASSERT_LT(drawn.X1, drawn.X2) << cell;
        const asset::TSptRecord& r = data.EffectRects[static_cast<size_t>(cell)];
        EXPECT_EQ(r.Left, anchorX + drawn.X1) << cell;
        EXPECT_EQ(r.Top, anchorY + drawn.Y1) << cell;
        EXPECT_EQ(r.OffsetX, drawn.X1) << cell;
        EXPECT_EQ(r.OffsetY, drawn.Y1) << cell;
        EXPECT_EQ(r.Width, drawn.X2 - drawn.X1) << cell;
        EXPECT_EQ(r.Height, drawn.Y2 - drawn.Y1) << cell;
        const TCellBoxes& b = data.EffectBoxes[static_cast<size_t>(cell)];
        for (const TBox& box : {b.AttackBox1, b.AttackBox2, b.HurtBox1, b.HurtBox2, b.PushBox}) {
            EXPECT_EQ(box.X1, drawn.X1) << cell;
            EXPECT_EQ(box.Y1, drawn.Y1) << cell;
            EXPECT_EQ(box.X2, drawn.X2) << cell;
            EXPECT_EQ(box.Y2, drawn.Y2) << cell;
        }
    }
}

}  // namespace
