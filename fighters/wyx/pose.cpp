// Wyx's round-start pose: the match reset puts her in it once per match. It never attacks and keeps
// every cancel group closed; she breathes through her standing cells, eight frames a step.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wyx/attacks.h"
#include "framework/constants.h"

using namespace kit;

namespace {

constexpr int32_t kBreath[] = {0, 0, 1, 2, 3, 4, 4, 3, 2, 1};
constexpr ActionRow kRoundIntroRows[] = {{.At = FramesFrom(0), .CellLoop = kBreath, .LoopFrames = 8}};

}  // namespace

const ActionDef kWyxRoundIntro{.Name = "round-start pose",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .AttackOffEveryFrame = true,
                               .Rows = kRoundIntroRows,
                               .End = GoesTo(154, actStand)};
