// Qor's ground specials. The dashing strikes: he winds up, passes through attacks while he vanishes for a
// frame, reappears at the opponent with one lunging strike and steps back into his stance. The light one
// (1284) is the plain strike, the heavy one (1295) leaves one frame open to hits and lets a hit be cancelled
// into another special, the gauge one (1285) pays on its fourth frame, leaves afterimages and hits lying
// opponents. The vanishing jumps leap out of sight from a puff: the light one (1350) shows itself again at
// the top, the heavy one (1351) brakes and drops in a slam, the gauge one (1352) hangs in the air as 1363
// and leaves a burst that strikes for it.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/gauge_dash.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace qor_attacks;
using namespace qor_dash;

namespace {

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

// Its rows are the ones the hidden move repeats (gauge_dash.h).
constexpr auto kGaugeRows = GaugeDashRows({.OpenCancel = kX,
                                           .FlashLevel = 1,
                                           .Pay = KIT_HOOK(PayAndFlash<8000>),
                                           .On = kGaugeDashLunge,
                                           .LungeImpulse = {F::ImpulseX, 2800}});

// ---- 1350, 1351, 1352, 1363: the vanishing jumps ----------------------------------------------------------

// Each leaves a puff where it vanished and leaps straight up out of sight.
constexpr SpawnRequest kPuff{.Kind = 21};
constexpr FieldSet kLeap{F::Posture, psAirLocked};
constexpr FieldSet kNoDrift{F::VelocityX, 0};

constexpr ActionRow kVanishRows[] = {
    {.At = Frame(0),
     .Cell = kHidden,
     .Sheet = kEffectSheet,
     .Off = true,
     .Motion = {kLeap, {F::VelocityY, 980}, kNoDrift},
     .Spawn = kPuff},
    {.At = Frames(1, 11), .Cell = kHidden, .Sheet = kEffectSheet, .Off = true, .Extras = {kPassesThrough}},
    {.At = Frames(12, 14), .Cell = 250, .Extras = {kPassesThrough}},
    {.At = Frames(15, 17), .Cell = 250},
};

// 1351 brakes its rise to 0.6 a frame, then drops straight down with a slam that can strike a lying
// opponent on its first frame only; the attack stays live until it connects.
constexpr long double kRiseBrake = 0.6L;
void BrakeRise(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = Scaled(r.VelocityY, kRiseBrake);
}
constexpr FieldSet kDrop[] = {kNoDrift, {F::VelocityY, -960}};
constexpr FieldSet kOverCrouch{F::UnguardableCrouch, 1};
constexpr int32_t kDropCells[] = {239, 238, 238, 239};  // by frame mod 4: 238 on 18, 21-22, 25-26, ...
constexpr ActionRow kVanishDiveRows[] = {
    {.At = Frame(0),
     .Cell = kHidden,
     .Sheet = kEffectSheet,
     .Off = true,
     .Motion = {kLeap, {F::VelocityY, 1600}, kNoDrift},
     .Spawn = kPuff},
    {.At = Frames(1, 8), .Cell = kHidden, .Sheet = kEffectSheet, .Off = true, .Extras = {kPassesThrough}},
    {.At = Frames(9, 10), .Cell = 234, .Call = KIT_HOOK(BrakeRise)},
    {.At = Frames(11, 12), .Cell = 235, .Call = KIT_HOOK(BrakeRise)},
    {.At = Frames(13, 14), .Cell = 236, .Call = KIT_HOOK(BrakeRise)},
    {.At = Frames(15, 16), .Cell = 237, .Call = KIT_HOOK(BrakeRise)},
    {.At = Frame(17),
     .Cell = 238,
     .On = Same(acAir, hrSlam, 4000, 85),
     .Extras = {{F::HitsLying, 1}, kOverCrouch},
     .Motion = {kDrop[0], kDrop[1]},
     .Sound = 6},
    {.At = Frames(18, 30), .CellLoop = kDropCells, .Extras = {kOverCrouch}, .Motion = {kDrop[0], kDrop[1]}},
    {.At = Frames(31, 89), .Cell = kHidden, .Sheet = kEffectSheet},
};

// 1352 only leaps, out of reach and out of sight, and goes on into 1363, which pays.
constexpr ActionRow kVanishGaugeRows[] = {
    {.At = Frame(0),
     .Cell = kHidden,
     .Sheet = kEffectSheet,
     .Off = true,
     .Extras = {kPassesThrough},
     .Motion = {kLeap, {F::VelocityY, 720}, kNoDrift},
     .Spawn = kPuff},
    {.At = Frames(1, 15), .Cell = kHidden, .Sheet = kEffectSheet, .Off = true, .Extras = {kPassesThrough}},
};

// 1363 hangs in the air, sinking a tenth of a pixel a frame, and bursts: the burst object strikes, he never
// does. Every frame out of reach.
constexpr int32_t kBurstCells[] = {272, 273, 274, 275};
constexpr ActionRow kVanishBurstRows[] = {
    {.At = Frame(0),
     .Cell = 204,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 1}},
     .Motion = {kNoDrift},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frame(1), .Cell = 272, .Spawn = SpawnRequest{.Kind = 28}, .Sound = kStrikeClip},
    {.At = FramesFrom(2), .CellLoop = kBurstCells, .LoopFrames = 2},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

const ActionDef kQorDashStrike{
    .Name = "dashing strike",
    .AttackLevel = 1,
    .Every =
        {Spark(1), kSparkRuns, kStop, {F::PushOff, 1}, {F::PushStrength, 2}, {F::GuardDamagePercent, 280}},
    .Rows = kLightRows,
    .End = GoesTo(44, actStand)};
const ActionDef kQorDashStrikeHeavy{.Name = "heavy dashing strike",
                                    .AttackLevel = 1,
                                    .Every = {kStop,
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
const ActionDef kQorVanish{.Name = "vanishing jump",
                           .AttackLevel = 1,
                           .Every = {{F::PushOff, 1}},
                           .Start = {kFaces},
                           .Rows = kVanishRows,
                           .End = GoesTo(18, actAirNeutral)};
const ActionDef kQorVanishDive{.Name = "vanishing dive",
                               .AttackLevel = 1,
                               .LandingAction = qrDiveLanding,
                               .Every = {{F::PushOff, 1}},
                               .Start = {kFaces},
                               .Rows = kVanishDiveRows,
                               .End = GoesTo(90, actAirNeutral)};
// One hit is taken on armour all along; nothing is paid yet.
const ActionDef kQorVanishGauge{.Name = "gauge vanishing jump",
                                .AttackLevel = 2,
                                .LandingAction = qrDiveLanding,
                                .Every = {{F::PushOff, 1}, {F::HitArmor, 1}},
                                .Start = {kFaces},
                                .Rows = kVanishGaugeRows,
                                .End = NextAt(16, qrKickSpecialGauge)};
const ActionDef kQorVanishBurst{
    .Name = "gauge vanishing burst",
    .AttackLevel = 2,
    .LandingAction = actLand,
    .Every = {{F::NoGravity, 1}, {F::PushOff, 1}, {F::HitArmor, 1}, kPassesThrough, {F::VelocityY, 10}},
    .Rows = kVanishBurstRows,
    .End = GoesTo(16, actAirNeutral)};
