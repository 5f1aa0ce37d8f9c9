// The asset generator makes every file fenwyn's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/fenwyn/fenwyn.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(FenwynAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(FenwynDef(), SetupFenwyn, {0});
}

}  // namespace
