// The asset generator makes every file qor's setup has loaded (its 8192-row sheet included), and it loads
// from them into either side.
#include <gtest/gtest.h>

#include "fighters/qor/qor.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(QorAssets, TheGeneratorMakesEveryFileItLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(QorDef(), SetupQor, {0});
}

}  // namespace
