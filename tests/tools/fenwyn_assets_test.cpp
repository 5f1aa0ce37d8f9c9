// The asset generator makes every file fenwyn's setup has loaded, and she loads from them into either
// side; the objects that strike her are boxed as drawn.
#include <gtest/gtest.h>

#include "fighters/fenwyn/fenwyn.h"
#include "tests/tools/drawn_effect_check.h"
#include "tests/tools/fighter_assets_check.h"

namespace {

// Every cell her stances, walks, jumps, landings, wake-up and turns show, every airborne pose, and every
// cell of her normals, leap, gauge charge, throw and round-start pose.
TEST(FenwynAssets, TheGeneratorMakesEveryFileSheLoads) {
    tool_test::ExpectLoadsFromGeneratedFiles(
        FenwynDef(), SetupFenwyn,
        {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  13,  14,  15,  16,  17,  18,  19,  20,
         21,  22,  23,  24,  25,  26,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
         42,  43,  44,  45,  46,  55,  65,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,
         86,  87,  88,  89,  90,  91,  105, 106, 107, 108, 123, 124, 125, 126, 127, 128, 129, 130, 131,
         132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 159,
         160, 161, 162, 163, 164, 165, 166, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193},
        {59, 60, 61, 62, 63, 64, 65, 66, 67});
}

// Her own objects strike her, so they strike and are struck only where the sheet draws them: the conjured
// object that falls on her (effect cells 121-124, which its hovering and its closing blow show too), her
// turret shots and their ricochets (133-136).
TEST(FenwynAssets, ObjectsThatStrikeHerAreBoxedAsDrawn) {
    tool_test::ExpectEffectCellsAsDrawn(kFenwynId, {121, 122, 123, 124, 133, 134, 135, 136});
}

}  // namespace
