// Defines the shared move that kit_action_test.cpp installs through DefHandler and Data<>.
#include "tests/fighters/kit_shared_defs.h"

namespace kitshared {

namespace {

using namespace kit;

constexpr ActionRow kRows[] = {
    {.At = Frames(0, 1), .Cell = 11, .Off = true, .Cancel = kN2},
    {.At = FramesFrom(2),
     .Cell = 12,
     .On = Attack{acMid, {20, 20, 20, 30, 30, 30}, kSharedMoveAttackDamage, 40},
     .Cancel = Contact(kA4, kK4)},
};

}  // namespace

const ActionDef kSharedMove{.Name = "shared move", .Rows = kRows, .End = GoesTo(4, actStand)};

}  // namespace kitshared
