// The asset generator makes every file uqa's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/uqa/uqa.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(UqaAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(UqaDef(), SetupUqa, {0});
}

}  // namespace
