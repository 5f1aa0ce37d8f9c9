// Thessa's round-start pose: the match reset puts her in it once per match. It never attacks; it calls
// up the round-start effect and settles into her stance.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/thessa/supers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"

using namespace kit;

namespace {

constexpr ActionRow kRoundIntroRows[] = {
    {.At = Frames(0, 39), .Cell = 36},
    {.At = Frames(40, 55), .Cell = 37},
    {.At = Frames(56, 58), .Cell = 38},
    {.At = Frames(59, 61), .Cell = 39},
    {.At = Frame(62), .Cell = 40, .Spawn = SpawnRequest{thkRoundStartEffect, 3600, -3600}},
    {.At = Frames(63, 67), .Cell = 40},
    {.At = Frames(68, 73), .Cell = 41},
    {.At = Frames(74, 83), .Cell = 42},
    {.At = Frames(84, 93), .Cell = 0},
    {.At = Frames(94, 103), .Cell = 1},
    {.At = Frames(104, 113), .Cell = 2},
    {.At = Frames(114, 123), .Cell = 1},
    {.At = Frames(124, 133), .Cell = 2},
    {.At = Frames(134, 143), .Cell = 3},
    {.At = Frames(144, 153), .Cell = 4},
};

}  // namespace

constexpr ActionDef kThessaRoundIntro{.Name = "round-start pose",
                                      .Posture = psStand,
                                      .AttackLevel = 0,
                                      .ReportFrameData = true,
                                      .AttackOffEveryFrame = true,
                                      .Rows = kRoundIntroRows,
                                      .End = GoesTo(154, actStand)};
