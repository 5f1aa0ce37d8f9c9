// The asset generator makes every file wyx's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/wyx/wyx.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(WyxAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(WyxDef(), SetupWyx, {0});
}

}  // namespace
