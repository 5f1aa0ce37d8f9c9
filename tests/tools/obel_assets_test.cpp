// The asset generator makes every file obel's setup has loaded, and he loads from them into either side.
#include <gtest/gtest.h>

#include "fighters/obel/obel.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(ObelAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His idle, crouching, walking, turning, take-off, landing and getting-up cells, and the airborne
    // common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(
        ObelDef(), SetupObel, {1, 5, 69, 74, 86, 93, 99, 119, 124, 159, 235, 238, 252, 253, 260, 261},
        {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

}  // namespace
