// Qor's ground specials. The dashing strikes: he winds up, passes through attacks while he vanishes for a
// frame, reappears at the opponent with one lunging strike and steps back into his stance. The light one
// (1284) is the plain strike, the heavy one (1295) leaves one frame open to hits and lets a hit be cancelled
// into another special, the gauge one (1285) pays on its fourth frame, leaves afterimages and hits lying
// opponents.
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

constexpr FieldSet kPassesThrough{F::HurtOff, 1};
constexpr FieldSet kFaces{F::TurnRequest, 1};
constexpr FieldSet kNoClash{F::NoClash, 1};
constexpr FieldSet kOverAir{F::UnguardableAir, 1};
constexpr int32_t kStrikeClip = 13;
constexpr int32_t kHidden = 0;  // effect sheet cell 0: the vanished frame
constexpr int32_t kEffectSheet = 1;
// The lunge of each strike: a step of 1600 and its own push.
constexpr FieldSet kLungeStep{F::StepX, 1600};
constexpr FieldSet kStepBack{F::StepX, 800};

// ---- 1284: the light dashing strike -----------------------------------------------------------------------

constexpr ActionRow kLightRows[] = {
    {.At = Frames(0, 2), .Cell = 67, .Off = true, .Extras = {kFaces}, .Cancel = kX},
    {.At = Frames(3, 5), .Cell = 68},
    {.At = Frames(6, 8), .Cell = 69},
    {.At = Frames(9, 11), .Cell = 70},
    {.At = Frames(12, 14), .Cell = 71, .Extras = {kPassesThrough}},
    {.At = Frames(15, 17), .Cell = 72, .Extras = {kPassesThrough}},
    {.At = Frames(18, 20), .Cell = 73, .Extras = {kPassesThrough}},
    {.At = Frame(21), .Cell = kHidden, .Sheet = kEffectSheet, .Extras = {kPassesThrough}},
    {.At = Frame(22),
     .Cell = 74,
     .On = Attack{acMid, {30, 30, 40, 31, 31, 50}, 7200, 92},
     .Motion = {kLungeStep, {F::ImpulseX, 1900}},
     .Sound = kStrikeClip,
     .Cancel = kG},
    {.At = Frames(23, 24), .Cell = 75, .Cancel = kG},
    {.At = Frames(25, 27), .Cell = 76, .Cancel = kG},
    {.At = Frames(28, 30), .Cell = 77},
    {.At = Frames(31, 33), .Cell = 78, .Off = true},
    {.At = Frames(34, 37), .Cell = 79},
    {.At = Frame(38), .Cell = 80, .Motion = {kStepBack}},
    {.At = Frames(39, 40), .Cell = 80},
    {.At = Frame(41), .Cell = 81, .Motion = {kStepBack}},
    {.At = Frames(42, 43), .Cell = 81},
};

// ---- 1295: the heavy dashing strike -----------------------------------------------------------------------

// Its codes are restated every frame; the strike at 24 adds damage and strength.
constexpr Attack kHeavyStrike{acMid, {40, 31, 40, 50, 50, 50}, 7500, 92};
void HeavyCodes(int32_t slot) { WriteAttackBytes(slot, kHeavyStrike); }
constexpr Cancels kHeavyOut = G(Groups(5, 7)) | H(Groups(4, 7));

constexpr ActionRow kHeavyRows[] = {
    {.At = Frames(0, 2), .Cell = 67, .Off = true, .Extras = {kFaces}, .Cancel = kX},
    {.At = Frames(3, 5), .Cell = 68},
    {.At = Frames(6, 10), .Cell = 69},
    {.At = Frames(11, 13), .Cell = 70},
    {.At = Frames(14, 16), .Cell = 71, .Extras = {kPassesThrough}},
    {.At = Frames(17, 19), .Cell = 72, .Extras = {kPassesThrough}},
    {.At = Frame(20)},  // the one frame it can be hit before the strike
    {.At = Frames(21, 22), .Cell = 73, .Extras = {kPassesThrough}},
    {.At = Frame(23), .Cell = kHidden, .Sheet = kEffectSheet, .Extras = {kPassesThrough}},
    {.At = Frame(24),
     .Cell = 74,
     .On = kHeavyStrike,
     .Extras = {kPassesThrough, kOverAir, kNoClash},
     .Motion = {kLungeStep, {F::ImpulseX, 2400}},
     .Sound = kStrikeClip,
     .Cancel = kHeavyOut},
    {.At = Frames(25, 26), .Cell = 75, .Cancel = N(Groups(6, 7)) | kHeavyOut},
    {.At = Frames(27, 29), .Cell = 76, .Cancel = N(Groups(5, 7)) | kHeavyOut},
    {.At = Frames(30, 32), .Cell = 77},
    {.At = Frames(33, 35), .Cell = 78, .Off = true},
    {.At = Frames(36, 43), .Cell = 79},
    {.At = Frame(44), .Cell = 80, .Motion = {kStepBack}},
    {.At = Frames(45, 46), .Cell = 80},
    {.At = Frame(47), .Cell = 81, .Motion = {kStepBack}},
    {.At = Frames(48, 49), .Cell = 81},
};

// ---- 1285: the gauge dashing strike -----------------------------------------------------------------------

constexpr ActionRow kGaugeRows[] = {
    {.At = Frame(0), .Cell = 67, .Off = true, .Extras = {kFaces}, .Motion = {{F::ImpulseX, 0}}, .Cancel = kX},
    {.At = Frame(1), .Cell = 67, .Off = true},
    {.At = Frames(2, 3), .Cell = 68},
    {.At = Frame(4),
     .Cell = 69,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frame(5), .Cell = 69, .Extras = {kPassesThrough}},
    {.At = Frames(6, 7), .Cell = 70, .Extras = {kPassesThrough}},
    {.At = Frames(8, 9), .Cell = 71, .Extras = {kPassesThrough}},
    {.At = Frames(10, 11), .Cell = 72, .Extras = {kPassesThrough}},
    {.At = Frames(12, 13), .Cell = 73, .Extras = {kPassesThrough}},
    {.At = Frame(14), .Cell = kHidden, .Sheet = kEffectSheet, .Extras = {kFaces, kPassesThrough}},
    {.At = Frame(15),
     .Cell = 74,
     .On = Attack{acMid, {50, 40, 50, 50, 50, 50}, 9100, 96},
     .Extras = {kPassesThrough, kOverAir, kNoClash},
     .Motion = {kLungeStep, {F::ImpulseX, 2800}},
     .Sound = kStrikeClip,
     .Cancel = kG},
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

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

const ActionDef kQorDashStrike{.Name = "dashing strike",
                               .AttackLevel = 1,
                               .Every = {Spark(1),
                                         kSparkRuns,
                                         kStop,
                                         kStopFrames,
                                         {F::PushOff, 1},
                                         {F::PushStrength, 2},
                                         {F::GuardDamagePercent, 280}},
                               .Rows = kLightRows,
                               .End = GoesTo(44, actStand)};
const ActionDef kQorDashStrikeHeavy{.Name = "heavy dashing strike",
                                    .AttackLevel = 1,
                                    .Every = {kStop,
                                              kStopFrames,
                                              {F::ComboCost, 12},
                                              Spark(1),
                                              kSparkRuns,
                                              {F::PushOff, 1},
                                              {F::PushStrength, 2},
                                              {F::GuardDamagePercent, 320}},
                                    .Fixed = KIT_HOOK(HeavyCodes),
                                    .Base = GH(Groups(7, 7)),
                                    .Rows = kHeavyRows,
                                    .End = GoesTo(50, actStand)};
// No one-frame stop: its hit-stop is the engine's own.
const ActionDef kQorDashStrikeGauge{.Name = "gauge dashing strike",
                                    .AttackLevel = 2,
                                    .Every = {{F::Afterimages, 1},
                                              Spark(1),
                                              kSparkRuns,
                                              {F::PushOff, 1},
                                              {F::PushStrength, 2},
                                              {F::HitsLying, 1},
                                              kNoClash,
                                              {F::GuardDamagePercent, 380}},
                                    .Rows = kGaugeRows,
                                    .End = GoesTo(30, actStand)};
