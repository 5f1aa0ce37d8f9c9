// The asset generator makes every file lintra's setup has loaded, and she loads from them into either
// side; the cells her thrown and flying shots show strike round the object's own point, while her other
// cells keep the reach ahead of her at chest height.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/lintra/lintra.h"
#include "framework/record.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(LintraAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(LintraDef(), SetupLintra, {0, 201, 243});
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        for (const int32_t cell : {201, 202, 205, 206, 209, 210, 242, 243}) {
            const TBox& box = r.CellBoxes[0][cell].AttackBox1;
            EXPECT_TRUE(box.X1 < 0 && box.X2 > 0 && box.Y1 < 0 && box.Y2 > 0) << slot << " " << cell;
            EXPECT_EQ(r.CellBoxes[0][cell].AttackBox2.X1, box.X1) << slot << " " << cell;
            EXPECT_EQ(r.CellAnchors[cell].X, (box.X1 + box.X2) / 2) << slot << " " << cell;
            EXPECT_EQ(r.CellAnchors[cell].Y, (box.Y1 + box.Y2) / 2) << slot << " " << cell;
        }
        // Their neighbours are not shots: the reach lies ahead of her, above her feet.
        for (const int32_t cell : {200, 203, 204, 207, 208, 211, 241, 244}) {
            const TBox& box = r.CellBoxes[0][cell].AttackBox1;
            EXPECT_GT(box.X1, 0) << slot << " " << cell;
            EXPECT_LT(box.Y2, 0) << slot << " " << cell;
        }
    }
}

}  // namespace
