// The asset generator makes every file uqa's setup has loaded, and she loads from them into either
// side; her dive from above the opponent strikes under her, and her rain's drops that fall on her are
// boxed as drawn.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/uqa/uqa.h"
#include "framework/record.h"
#include "tests/tools/drawn_effect_check.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(UqaAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(UqaDef(), SetupUqa, {0});
    // The dive cells reach under her, on both sides of her anchor (the loaded sides keep her boxes).
    for (int32_t slot = 0; slot < 2; ++slot) {
        for (int32_t cell : {239, 240, 241}) {
            const TBox& box = FighterRecords[slot].CellBoxes[0][cell].AttackBox1;
            EXPECT_LT(box.X1, 0) << slot << " " << cell;
            EXPECT_GT(box.X2, 0) << slot << " " << cell;
            EXPECT_GT(box.Y2, 0) << slot << " " << cell;
        }
    }
}

// The drops of her rain that fall on her (effect cell 98) strike her only where one is drawn, and land as
// the drop reaches the floor.
TEST(UqaAssets, TheRainOnHerIsBoxedAsDrawn) { tool_test::ExpectEffectCellsAsDrawn(kUqaId, {98}); }

}  // namespace
