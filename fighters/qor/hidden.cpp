// Qor's hidden move (1288), offered only while his life ceiling holds the mark his failed top super leaves:
// the gauge dashing strike's wind-up and lunge, paid with two stocks under the super freeze, while a fan of
// shots leaves him on each of its last fifteen frames. It drops his life ceiling to 449 at once. The body
// carries the gauge strike's data through its lunge but never switches it on: the fan does the damage.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace qor_attacks;

namespace {

constexpr int32_t kFan = 36;
constexpr int32_t kCeilingAfter = 449;
constexpr int32_t kStrikeClip = 13;

void LowerCeiling(int32_t slot) { FighterRecords[slot].LifeMax = kCeilingAfter; }

constexpr FieldSet kPassesThrough{F::HurtOff, 1};
constexpr FieldSet kFaces{F::TurnRequest, 1};
constexpr FieldSet kOverAir{F::UnguardableAir, 1};
constexpr FieldSet kNoClash{F::NoClash, 1};
constexpr FieldSet kStepBack{F::StepX, 800};
constexpr Attack kLunge{acMid, {50, 40, 50, 50, 50, 50}, 9100, 96};

constexpr ActionRow kHiddenRows[] = {
    {.At = Frame(0),
     .Cell = 67,
     .Off = true,
     .Extras = {kFaces},
     .Motion = {{F::ImpulseX, 0}},
     .Call = KIT_HOOK(LowerCeiling)},
    {.At = Frame(1), .Cell = 67, .Off = true},
    {.At = Frames(2, 3), .Cell = 68, .Extras = {kPassesThrough}},
    {.At = Frame(4),
     .Cell = 69,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 3}},
     .Call = KIT_HOOK(PayAndFlash<20000>)},
    {.At = Frame(5), .Cell = 69, .Extras = {kPassesThrough}},
    {.At = Frames(6, 7), .Cell = 70, .Extras = {kPassesThrough}},
    {.At = Frames(8, 9), .Cell = 71, .Extras = {kPassesThrough}},
    {.At = Frames(10, 11), .Cell = 72, .Extras = {kPassesThrough}},
    {.At = Frames(12, 13), .Cell = 73, .Extras = {kPassesThrough}},
    {.At = Frame(14), .Cell = 0, .Sheet = 1, .Extras = {kFaces, kPassesThrough}},
    {.At = Frame(15),
     .Cell = 74,
     .Extras = {kPassesThrough, kOverAir, kNoClash},
     .Motion = {{F::StepX, 1600}},
     .Sound = kStrikeClip,
     .Cancel = kG,
     .Call = KIT_HOOK(Rewrite<kLunge>)},
    {.At = Frames(16, 17), .Cell = 75, .Extras = {kPassesThrough, kOverAir, kNoClash}, .Cancel = kG},
    {.At = Frames(18, 19), .Cell = 76, .Cancel = kG},
    {.At = Frames(20, 21), .Cell = 77},
    {.At = Frames(22, 23), .Cell = 78},
    {.At = Frames(24, 25), .Cell = 79},
    {.At = Frame(26), .Cell = 80, .Off = true, .Motion = {kStepBack}},
    {.At = Frame(27), .Cell = 80},
    {.At = Frame(28), .Cell = 81, .Motion = {kStepBack}},
    {.At = Frame(29), .Cell = 81},
};

// One fan shot after the row on each frame from 15.
constexpr ScheduledSpawn kFans[] = {{FramesFrom(15), {kFan, 0, 0}}};

}  // namespace

const ActionDef kQorHiddenMove{.Name = "hidden move",
                               .AttackLevel = 2,
                               .Every = {{F::Afterimages, 1},
                                         {F::PushOff, 1},
                                         Spark(1),
                                         kSparkRuns,
                                         {F::PushStrength, 2},
                                         {F::HitsLying, 1},
                                         kNoClash,
                                         {F::GuardDamagePercent, 380}},
                               .Schedule = kFans,
                               .Rows = kHiddenRows,
                               .End = GoesTo(30, actStand)};
