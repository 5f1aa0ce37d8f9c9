// The asset generator makes every file caldre's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/caldre/caldre.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(CaldreAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(CaldreDef(), SetupCaldre, {0});
}

}  // namespace
