// Row hooks shared by fighters: the placement onto the opponent's X from either side.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/kit/row_hooks.h"
#include "framework/record.h"

namespace kit_row_hooks_test {

namespace {

TEST(KitRowHooks, OntoOpponentStopsShortOnTheSideItFacesFrom) {
    FighterRecords[1].X = 30000;
    for (const uint8_t facingRight : {uint8_t{1}, uint8_t{0}}) {
        FighterRecords[0].X = facingRight != 0 ? 2000 : 60000;
        FighterRecords[0].FacingRight = facingRight;
        kit::OntoOpponent<2>(0);
        EXPECT_EQ(FighterRecords[0].X, facingRight != 0 ? 29998 : 30002);
    }
    kit::OntoOpponent<2>(-1);
}

}  // namespace

}  // namespace kit_row_hooks_test
