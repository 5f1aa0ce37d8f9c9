// The asset generator makes every file wesla's setup has loaded, and she loads from them into either side.
#include <gtest/gtest.h>

#include "fighters/wesla/wesla.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(WeslaAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(WeslaDef(), SetupWesla, {0});
}

}  // namespace
