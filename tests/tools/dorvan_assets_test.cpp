// The asset generator makes every file dorvan's setup has loaded, and he loads from them into either
// side with the cells his moves show.
#include <gtest/gtest.h>

#include "fighters/dorvan/dorvan.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(DorvanAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His idle, walking, take-off and landing cells, and the airborne common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(DorvanDef(), SetupDorvan, {0, 4, 50, 57, 113, 117, 208},
                                             {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

TEST(DorvanAssets, TheGeneratorMakesTheCellsOfHisSpecialsAndSupers) {
    // The first and last cell of each run his specials and supers show, and the opponent's reaction
    // entries his grabs hold her in.
    tool_test::ExpectLoadsFromGeneratedFiles(DorvanDef(), SetupDorvan,
                                             {3,   42,  49,  58,  66,  106, 113, 132, 139, 144, 152,
                                              160, 163, 176, 185, 187, 189, 190, 202, 207, 223, 224},
                                             {29, 30, 35, 39, 40, 45});
}

// Every effect cell his objects show (1-66) has a picture whose box is the picture; cell 0, which the
// line-drawn sparks show, is empty but keeps a small box round its centre, so a spark can still hit.
TEST(DorvanAssets, TheGeneratorBoxesEveryEffectCellHisObjectsShow) {
    tool_test::ForEachLoadFromGeneratedFiles(DorvanDef(), SetupDorvan, [](int32_t slot) {
        const TFighterRecord& r = FighterRecords[slot];
        for (int32_t cell = 1; cell <= 66; ++cell) {
            EXPECT_GT(r.SpriteRects[1][cell].Right, r.SpriteRects[1][cell].Left) << slot << " " << cell;
            EXPECT_GT(r.CellBoxes[1][cell].AttackBox1.X2, r.CellBoxes[1][cell].AttackBox1.X1) << cell;
            EXPECT_GT(r.CellBoxes[1][cell].HurtBox1.X2, r.CellBoxes[1][cell].HurtBox1.X1) << cell;
        }
        const TCellBoxes& empty = r.CellBoxes[1][0];
        EXPECT_EQ(empty.AttackBox1.X1, -4);
        EXPECT_EQ(empty.AttackBox1.Y1, -4);
        EXPECT_EQ(empty.AttackBox1.X2, 4);
        EXPECT_EQ(empty.AttackBox1.Y2, 4);
        EXPECT_EQ(empty.HurtBox1.X2, 4);
    });
}

}  // namespace
