// The asset generator makes every file obel's setup has loaded, and he loads from them into either side.
#include <gtest/gtest.h>

#include "fighters/obel/obel.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(ObelAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His idle, crouching, walking, turning, take-off, landing and getting-up cells, the first and last
    // cells of each run his normals, dash attacks, throws, round-start pose, specials and supers show, and
    // the airborne common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(
        ObelDef(), SetupObel,
        {0,   1,   5,   6,   20,  31,  40,  57,  58,  64,  69,  73,  74,  83,  85,  86,
         93,  99,  100, 117, 119, 124, 125, 126, 143, 159, 164, 181, 192, 202, 203, 210,
         215, 220, 235, 238, 239, 242, 243, 251, 252, 253, 260, 261, 263, 267, 268, 280},
        {9, 35, 59, 60, 61, 62, 63, 64, 65, 66, 67});
}

}  // namespace
