// The asset generator makes every file qor's setup has loaded (its 8192-row sheet included), and it loads
// from them into either side; his hanging and falling cells strike under him, the empty effect cell he
// shows while hidden still has a small body to be struck, his objects' effect cells strike and are struck
// where their picture is, and his figures' cells reach ahead of them.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/record.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(QorAssets, TheGeneratorMakesEveryFileItLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(QorDef(), SetupQor, {0});
}

TEST(QorAssets, CellsThatStrikeUnderHimAndTheHiddenBody) {
    tool_test::ForEachLoadFromGeneratedFiles(QorDef(), SetupQor, [](int32_t slot) {
        const TFighterRecord& r = FighterRecords[slot];
        // 272-275 reach on both sides of his anchor and below his feet; their neighbours keep the reach in
        // front of him.
        for (int32_t cell : {272, 273, 274, 275}) {
            const TBox& box = r.CellBoxes[0][cell].AttackBox1;
            EXPECT_LT(box.X1, 0) << slot << " " << cell;
            EXPECT_GT(box.X2, 0) << slot << " " << cell;
            EXPECT_GT(box.Y2, 0) << slot << " " << cell;
        }
        for (int32_t cell : {271, 276})
            EXPECT_GT(r.CellBoxes[0][cell].AttackBox1.X1, 0) << slot << " " << cell;
        // Effect cell 0: nothing drawn, a body a few pixels wide round its centre.
        const TBox& hidden = r.CellBoxes[1][0].HurtBox1;
        EXPECT_LT(hidden.X1, 0) << slot;
        EXPECT_GT(hidden.X2, 0) << slot;
        EXPECT_LT(hidden.Y1, hidden.Y2) << slot;
        EXPECT_LE(hidden.X2 - hidden.X1, 16) << slot;
    });
}

// The remnants, recall, shots, pictures and fans (effect cells 1-125) and the homing trail's boxes
// (157-160) strike and are struck over their whole picture, centred on the object's point; the summoned
// figures (main cells 320-338) are drawn and reach ahead of them like every main cell.
TEST(QorAssets, ObjectCellsStrikeWhereTheyAreDrawn) {
    tool_test::ForEachLoadFromGeneratedFiles(QorDef(), SetupQor, [](int32_t slot) {
        const TFighterRecord& r = FighterRecords[slot];
        auto effectCell = [&](int32_t cell) {
            const TSpriteRect& rect = r.SpriteRects[1][cell];
            const int32_t half = (rect.Right - rect.Left) / 2;
            EXPECT_GT(half, 0) << slot << " " << cell;
            const TCellBoxes& b = r.CellBoxes[1][cell];
            for (const TBox& box : {b.AttackBox1, b.AttackBox2, b.HurtBox1}) {
                EXPECT_EQ(box.X1, -half) << slot << " " << cell;
                EXPECT_EQ(box.X2, half) << slot << " " << cell;
                EXPECT_EQ(box.Y1, -half) << slot << " " << cell;
                EXPECT_EQ(box.Y2, half) << slot << " " << cell;
            }
        };
        for (int32_t cell = 1; cell <= 125; ++cell) effectCell(cell);
        for (int32_t cell = 157; cell <= 160; ++cell) effectCell(cell);
        for (int32_t cell = 320; cell <= 338; ++cell) {
            EXPECT_GT(r.SpriteRects[0][cell].Right, r.SpriteRects[0][cell].Left) << slot << " " << cell;
            const TCellBoxes& b = r.CellBoxes[0][cell];
            EXPECT_GT(b.AttackBox1.X1, 0) << slot << " " << cell;
            EXPECT_GT(b.AttackBox1.X2, b.AttackBox1.X1) << slot << " " << cell;
            EXPECT_LT(b.AttackBox1.Y2, 0) << slot << " " << cell;
            EXPECT_LT(b.HurtBox1.X1, b.HurtBox1.X2) << slot << " " << cell;
        }
    });
}

}  // namespace
