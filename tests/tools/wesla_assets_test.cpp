// The asset generator makes every file wesla's setup has loaded, and she loads from them into either side;
// her explosion's cells strike round their anchor; the effect cells her objects show are boxed by their
// pictures, and the empty effect cell 0, which her grab super's blackout puts on both fighters, by a small
// square round its centre.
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

TEST(WeslaAssets, HerEffectCellsAreBoxedByTheirPictures) {
    tool_test::ForEachLoadFromGeneratedFiles(WeslaDef(), SetupWesla, [](int32_t slot) {
        const TFighterRecord& r = FighterRecords[slot];
        // Sparks, bursts and pillars, shots, blasts and the blackout: cells 1-47.
        for (int32_t cell = 1; cell <= 47; ++cell) {
            const TBox& picture = r.CellBoxes[1][cell].HurtBox1;
            EXPECT_GT(r.SpriteRects[1][cell].Right, r.SpriteRects[1][cell].Left) << slot << " " << cell;
            EXPECT_EQ(picture.X2 - picture.X1, r.SpriteRects[1][cell].Right - r.SpriteRects[1][cell].Left)
                << slot << " " << cell;
            EXPECT_EQ(r.CellBoxes[1][cell].AttackBox1.X2, picture.X2) << slot << " " << cell;
        }
        // Cell 0 draws nothing; every box of it is the same 8-pixel square round the anchor.
        const TCellBoxes& hidden = r.CellBoxes[1][0];
        for (const TBox* box :
             {&hidden.AttackBox1, &hidden.AttackBox2, &hidden.HurtBox1, &hidden.HurtBox2, &hidden.PushBox}) {
            EXPECT_EQ(box->X1, -4) << slot;
            EXPECT_EQ(box->Y1, -4) << slot;
            EXPECT_EQ(box->X2, 4) << slot;
            EXPECT_EQ(box->Y2, 4) << slot;
        }
    });
}

}  // namespace
