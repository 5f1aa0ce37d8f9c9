// The asset generator makes every file qor's setup has loaded (its 8192-row sheet included), and it loads
// from them into either side; his hanging and falling cells strike under him, and the empty effect cell
// he shows while hidden still has a small body to be struck.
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

}  // namespace
