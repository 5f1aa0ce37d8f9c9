// The asset generator makes every file lintra's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>

#include "fighters/lintra/lintra.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(LintraAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(LintraDef(), SetupLintra, {0});
}

}  // namespace
