// The asset generator makes every file dorvan's setup has loaded, and he loads from them into either
// side with the cells his moves show.
#include <gtest/gtest.h>

#include "fighters/dorvan/dorvan.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

TEST(DorvanAssets, TheGeneratorMakesEveryFileHeLoads) {
    // His idle, walking, take-off and landing cells, and the airborne common cells.
    tool_test::ExpectLoadsFromGeneratedFiles(DorvanDef(), SetupDorvan, {0, 4, 50, 57, 113, 117, 208},
                                             {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

TEST(DorvanAssets, TheGeneratorMakesTheCellsOfHisSpecialsAndSupers) {
    // The first and last cell of each run his specials and supers show, and the opponent's reaction
    // entries his grabs hold her in.
    tool_test::ExpectLoadsFromGeneratedFiles(DorvanDef(), SetupDorvan,
                                             {3,   42,  49,  58,  66,  106, 113, 132, 139, 144, 152,
                                              160, 163, 176, 185, 187, 189, 190, 202, 207, 223, 224},
                                             {29, 30, 35, 39, 40, 45});
}

}  // namespace
