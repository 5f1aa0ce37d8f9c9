// The asset generator makes every file caldre's setup has loaded, and she loads from them into either
// side; her dives and their landing strikes reach below her as well as in front, her quakes run along the
// floor.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "framework/record.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(CaldreAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(CaldreDef(), SetupCaldre, {0, 9, 247, 254, 299, 306});
    // The loaded sides keep her boxes: the dive cells reach in front and under her feet, the jab's cell
    // only in front at chest height.
    for (int32_t slot = 0; slot < 2; ++slot) {
        for (int32_t cell = 247; cell <= 254; ++cell) {
            const TBox& box = FighterRecords[slot].CellBoxes[0][cell].AttackBox1;
            EXPECT_GE(box.X2, 48) << slot << " " << cell;
            EXPECT_GT(box.Y2, 0) << slot << " " << cell;
            EXPECT_LT(box.Y1, 0) << slot << " " << cell;
        }
        for (int32_t cell = 299; cell <= 306; ++cell) {
            const TBox& box = FighterRecords[slot].CellBoxes[0][cell].AttackBox1;
            EXPECT_GE(box.X2, 80) << slot << " " << cell;
            EXPECT_GE(box.Y2, 0) << slot << " " << cell;
            EXPECT_GT(box.Y1, -30) << slot << " " << cell;
        }
        // The jab's box is on her fist: in front of her, well off the floor.
        const TBox& jab = FighterRecords[slot].CellBoxes[0][9].AttackBox1;
        EXPECT_GT(jab.X1, 0) << slot;
        EXPECT_LT(jab.Y2, -20) << slot;
    }
}

}  // namespace
