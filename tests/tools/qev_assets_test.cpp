// The asset generator makes every file qev's setup has loaded, and he loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/qev/qev.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(QevAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His standing, walking, take-off and wake-up cells, and the airborne common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(QevDef(), SetupQev, {0, 15, 52, 75, 100, 112, 159, 177},
                                             {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

}  // namespace
