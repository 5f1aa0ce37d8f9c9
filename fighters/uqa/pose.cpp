// uqa's round start: the match reset puts her in it once per match. She drops from above the screen,
// strikes on one frame on the way down and lands in the common knocked-down bounce, from which she lies
// and gets up.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/uqa/moves.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// 300 pixels above the floor line, above the top of the screen.
constexpr int32_t kDropStartY = -9600;
void StartHigh(int32_t slot) { FighterRecords[slot].Y = kDropStartY; }

constexpr FieldSet kFalling[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
constexpr int32_t kFallLoop[] = {172, 173};
// The attack is live on frame 9 only: every later call starts with it switched off.
constexpr ActionRow kRoundDropRows[] = {
    {.At = Frame(0),
     .Cell = 171,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}},
     .Call = KIT_HOOK(StartHigh)},
    {.At = Frames(1, 7), .Cell = 171},
    {.At = Frame(9),
     .Cell = 172,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 7400, 95},
     .Extras = {kFalling[0], kFalling[1]}},
    {.At = Frames(10, 11), .Cell = 172, .Extras = {kFalling[0], kFalling[1]}},
    {.At = FramesFrom(12), .CellLoop = kFallLoop, .LoopFrames = 3, .Extras = {kFalling[0], kFalling[1]}},
};

}  // namespace

const ActionDef kUqaRoundDrop{.Name = "round-start drop",
                              .AttackLevel = 0,
                              .LandingAction = actKnockedDown,
                              .AttackOffEveryFrame = true,
                              .Rows = kRoundDropRows,
                              .End = LandingFallback(10000, actAirNeutral)};
