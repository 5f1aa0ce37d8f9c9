// The asset generator makes every file dorvan's setup has loaded, and he loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/dorvan/dorvan.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(DorvanAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His idle, walking, take-off and landing cells, and the airborne common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(DorvanDef(), SetupDorvan, {0, 4, 50, 57, 113, 117, 208},
                                             {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

}  // namespace
