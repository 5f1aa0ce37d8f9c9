// Qor's round-start pose: the match reset puts him in it once per match. It never attacks and keeps every
// cancel group closed; it steps through its cells four frames a step after a long first one, with a swing
// and a voice clip on the way.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qor/attacks.h"
#include "framework/constants.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

constexpr ActionRow kRoundIntroRows[] = {
    {.At = Frames(0, 47), .Cell = 286},    {.At = Frames(48, 51), .Cell = 287},
    {.At = Frames(52, 55), .Cell = 288},   {.At = Frames(56, 59), .Cell = 289, .Sound = fsSwing2},
    {.At = Frames(60, 63), .Cell = 290},   {.At = Frames(64, 67), .Cell = 291},
    {.At = Frames(68, 71), .Cell = 292},   {.At = Frames(72, 75), .Cell = 293},
    {.At = Frames(76, 83), .Cell = 294},   {.At = Frames(84, 87), .Cell = 295},
    {.At = Frames(88, 91), .Cell = 296},   {.At = Frames(92, 95), .Cell = 297},
    {.At = Frames(96, 99), .Cell = 298},   {.At = Frames(100, 103), .Cell = 299},
    {.At = Frames(104, 115), .Cell = 300}, {.At = Frames(116, 119), .Cell = 301, .Sound = 6},
};

}  // namespace

const ActionDef kQorRoundIntro{.Name = "round-start pose",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .AttackOffEveryFrame = true,
                               .Rows = kRoundIntroRows,
                               .End = GoesTo(120, actStand)};
