// The asset generator makes every file wesla's setup has loaded, and she loads from them into either side;
// her explosion's cells strike round their anchor.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/wesla/wesla.h"
#include "framework/record.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(WeslaAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(WeslaDef(), SetupWesla, {0});
    // The explosion's box surrounds the point it is set at, on both sides and above and below.
    for (int32_t slot = 0; slot < 2; ++slot) {
        for (int32_t cell : {107, 108, 109, 110}) {
            const TBox& box = FighterRecords[slot].CellBoxes[0][cell].AttackBox1;
            EXPECT_LT(box.X1, 0) << slot << " " << cell;
            EXPECT_GT(box.X2, 0) << slot << " " << cell;
            EXPECT_LT(box.Y1, 0) << slot << " " << cell;
            EXPECT_GT(box.Y2, 0) << slot << " " << cell;
        }
    }
}

}  // namespace
