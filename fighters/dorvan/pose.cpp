// Dorvan's round-start pose: the match reset puts him in it. It never attacks or opens a cancel; it
// keeps him facing the opponent for its first 61 frames, then settles into his stance.
#include "fighters/dorvan/normals.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"

using namespace kit;
using namespace dorvan_normals;

namespace {

constexpr ActionRow kRoundIntroRows[] = {
    {.At = Frames(0, 60), .Cell = 72, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(61, 65), .Cell = 72},
    {.At = Frames(66, 71), .Cell = 73},
    {.At = Frames(72, 99), .Cell = 4},
};

}  // namespace

const ActionDef kDorvanRoundIntro{.Name = "round-start pose",
                                  .Posture = psStand,
                                  .AttackLevel = 0,
                                  .AttackOffEveryFrame = true,
                                  .Base = C0,
                                  .Rows = kRoundIntroRows,
                                  .End = GoesTo(100, actStand)};
