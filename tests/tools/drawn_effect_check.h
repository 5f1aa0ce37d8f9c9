#pragma once
// The check of an effect cell that strikes and is struck only where the sheet draws it: its picture, each of
// its boxes and its feet span the object's painted pixels in its cell with one clear pixel round them (as
// every picture keeps, so that none is cut), not the cell's empty corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>

#include "framework/data_records.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"

namespace tool_test {

inline void ExpectEffectCellsAsDrawn(int32_t fighter, std::initializer_list<int32_t> cells) {
    const assetkit::TFighterArt& art = assetkit::FighterArts()[static_cast<size_t>(fighter)];
    const assetkit::TCanvas sheet = assetkit::PaintFighterEffectSheet(art, art.EffectRows);
    const assetkit::TFighterData data = assetkit::BuildFighterData(art);
    for (const int32_t cell : cells) {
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
        // An object that falls lands as its picture reaches the floor.
        EXPECT_EQ(r.FootHeight, drawn.Y2) << cell;
        const TCellBoxes& b = data.EffectBoxes[static_cast<size_t>(cell)];
        for (const TBox& box : {b.AttackBox1, b.AttackBox2, b.HurtBox1, b.HurtBox2, b.PushBox}) {
            EXPECT_EQ(box.X1, drawn.X1) << cell;
            EXPECT_EQ(box.Y1, drawn.Y1) << cell;
            EXPECT_EQ(box.X2, drawn.X2) << cell;
            EXPECT_EQ(box.Y2, drawn.Y2) << cell;
        }
    }
}

}  // namespace tool_test
