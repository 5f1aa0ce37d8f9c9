// The asset generator makes every file fenwyn's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/fenwyn/fenwyn.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

// Every cell her stances, walks, jumps, landings, wake-up and turns show, and every airborne pose.
TEST(FenwynAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(
        FenwynDef(), SetupFenwyn,
        {0,  1,  2,  3,  4,  5,  6,  7,   13,  14,  15,  16,  17,  18,  19,  20,  21,
         22, 23, 24, 25, 26, 55, 65, 159, 160, 161, 162, 163, 164, 165, 166, 182, 183},
        {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

}  // namespace
