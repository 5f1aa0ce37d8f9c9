// The asset generator makes every file wyx's setup has loaded, and she loads from them into either
// side, with pictures and bodies on the cells her special and super moves show.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/wyx/wyx.h"
#include "framework/record.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(WyxAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(
        WyxDef(), SetupWyx, {0,   39,  43,  48,  58,  62,  66,  67,  70,  71,  74,  75,  103, 107, 113,
                             116, 125, 126, 145, 159, 160, 161, 163, 165, 214, 215, 219, 224, 226, 228});
    // The effect cells her moves show: the teleport's flash, the dive's trail and the blast.
    for (const int32_t cell : {0, 45, 48, 52, 140}) {
        const TSpriteRect& rect = FighterRecords[1].SpriteRects[1][cell];
        EXPECT_GT(rect.Right, rect.Left) << cell;
    }
}

}  // namespace
