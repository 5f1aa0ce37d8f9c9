// Wesla's supers: the dash (10000) that turns into a jump behind the opponent and an explosion when it
// hits; the top super (20000), a rising lunge that lands into a chain of her flurry and her heavy string,
// going on into a double strike and a closing rising strike only while it keeps hitting; and the top grab
// (20000) whose catch darkens the screen and throws the opponent up with one unseen blow. Each pays on its
// frame 0 with its flash level in the row; the chain reuses the shapes of wesla_shapes.h.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_shapes.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace wesla_shapes;

namespace {

constexpr int32_t kSuperCost = 10000;
constexpr int32_t kTopCost = 20000;

constexpr FieldSet kUntouchable{F::HurtOff, 1};
constexpr FieldSet kNoCombo{F::ComboCost, 0};
constexpr FieldSet kNoPush{F::PushStrength, 0};

// Frame 0 of the dash and the top super: the inputs forgotten, the cost paid, the flash started (the
// row has written the flash level already).
template <int32_t Cost>
void ForgetAndPay(int32_t slot) {
    ClearInputHistories(slot);
    PayAndFlash<Cost>(slot);
}

// ---- 1334 -> 1335: super dash and its explosion ------------------------------------------------------

constexpr ActionRow kDashRows[] = {
    {.At = Frame(0),
     .Cell = 120,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 2}, kUntouchable},
     .Call = KIT_HOOK(ForgetAndPay<kSuperCost>)},
    {.At = Frames(1, 7), .Cell = 120, .Extras = {kUntouchable}},
    {.At = Frames(8, 9), .Cell = 93, .Extras = {kUntouchable}},
    {.At = Frames(10, 11),
     .Cell = 94,
     .Extras = {kHoverExtras[0], kHoverExtras[1], kHoverExtras[2], kUntouchable}},
    {.At = Frame(12), .Cell = 95, .Extras = {kUntouchable}},
    {.At = Frame(13),
     .Cell = 95,
     .On = Same(acMid, hrBlowAwayStick, 500, 70),
     .Extras = {kUntouchable},
     .Motion = {{F::ImpulseX, 3000}},
     .Sound = fsSwing2},
    {.At = Frames(14, 28), .Cell = 95, .Extras = {kUntouchable}},
    {.At = Frames(29, 30), .Cell = 96, .Off = true, .Extras = {kUntouchable}},
    {.At = Frames(31, 34), .Cell = 97, .Extras = {kUntouchable}},
    {.At = Frames(35, 38), .Cell = 98},
    {.At = Frames(39, 42), .Cell = 99},
};

// She jumps 48 pixels back through the opponent, turns about, and the explosion goes off at her hand.
constexpr ActionRow kBlastRows[] = {
    {.At = Frame(0),
     .Cell = 95,
     .Off = true,
     .Extras = {{F::TurnRequest, 2}},
     .Motion = {{F::VelocityX, 0}, {F::StepX, -4800}},
     .Call = kForget},
    {.At = Frames(1, 2), .Cell = 96},
    {.At = Frames(3, 5), .Cell = 97},
    {.At = Frames(6, 8), .Cell = 98},
    {.At = Frames(9, 11), .Cell = 99},
    {.At = Frames(12, 13), .Cell = 100},
    {.At = Frame(14), .Cell = 101, .Spawn = SpawnRequest{wskExplosion, 800, -800}, .Sound = fsSwing2},
    {.At = Frames(15, 17), .Cell = 101},
    {.At = Frames(18, 21), .Cell = 102},
    {.At = Frames(22, 25), .Cell = 103},
    {.At = Frames(26, 29), .Cell = 104},
    {.At = Frames(30, 33), .Cell = 105},
    {.At = Frames(34, 37), .Cell = 106},
};

// ---- 1340: the top super's rising lunge, a hit on every frame 10-23 ----------------------------------

constexpr Attack kTopLungeStrike{acMid, {31, 31, 41, 31, 31, 41}, 1200, 90};

// Its attack bytes stand on every frame, live or not.
void WriteTopLunge(int32_t slot) { WriteAttack(slot, kTopLungeStrike); }

constexpr std::array<ActionRow, kLungeRows> TopLungeRows() {
    auto rows = LungeRows({.Strike = kTopLungeStrike,
                           .VelocityY = 440,
                           .ImpulseX = 520,
                           .RiseLast = 29,
                           .FallLast = 59,
                           .LiveEveryFrame = true,
                           .HurtOffLast = 29});
    AddFields(rows[0].Extras, {{F::SuperFlashLevel, 3}, {F::TurnRequest, 1}});
    rows[0].Call = KIT_HOOK(ForgetAndPay<kTopCost>);
    return rows;
}
constexpr auto kTopLungeRows = TopLungeRows();

// ---- 1341 -> 1344: the flurry and the heavy string, harder ------------------------------------------

constexpr auto kTopFlurryRows = FlurryRows(
    {.Strikes = {Same(acMid, 30, 3000, 30), Same(acHigh, 30, 2000, 30), Same(acHigh, 30, 3000, 20)},
     .FirstFrame = {F::TurnRequest, 1}});
constexpr auto kTopOpenerRows = OpenerRows({.Damage = 4000, .StepX = 1000});
constexpr auto kTopFinisherRows = FinisherRows({.Strike = {acHigh, {31, 31, 41, 31, 31, 41}, 6000, 90}});

// ---- 1345: her heavy punch, the second strike passing into the closing rise ---------------------

constexpr auto kDoubleRows = HeavyPunchRows({.ImpulseX = 560,
                                             .WindUp = N(Groups(3, 7)),
                                             .AfterStrike = C(Groups(3, 7)),
                                             .SecondStrike = {F::ActionOnHit, wsTopRise}});

// ---- 1346: the closing rise, the light rising strike with the super pillar ---------------------------

constexpr RisingValues TopRiseValues() {
    RisingValues v = kLightRising;
    v.LaunchKind = wskSuperPillar;
    v.LaunchOffsetX = 1600;
    v.VelocityY = 1100;
    v.ImpulseX = 140;
    return v;
}
constexpr auto kTopRiseRows = RisingRows(TopRiseValues());

// ---- 1352 -> 1353: the top grab and its unseen blow --------------------------------------------------

// A catch darkens the screen, and the darkness runs through the freezes.
void AskForBlackout(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.HitSpawnKind = wskBlackout;
    r.SpawnRunsInFreeze = 1;
}

// A throw of standing and crouching opponents only: nothing against one in the air.
constexpr Attack kTopGrab{acMid, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 2};

constexpr ActionRow kTopGrabRows[] = {
    {.At = Frame(0),
     .Extras = {{F::SuperFlashLevel, 3}, kUntouchable},
     .Call = KIT_HOOK(PayAndFlash<kTopCost>)},
    {.At = Frame(1), .Cell = 12, .On = kTopGrab, .Extras = {kUntouchable}, .Call = kForget},
    {.At = Frames(2, 20), .Cell = 12},
    {.At = Frames(21, 24), .Cell = 11, .Off = true},
};

// The finisher starts 44 pixels above the floor line.
constexpr int32_t kBlowHeight = 16000;
void RaiseForBlow(int32_t slot) { FighterRecords[slot].Y = kBlowHeight; }

// Hidden (cell 0 of the effect sheet) throughout; the blow connects on frame 0 without a box test.
constexpr ActionRow kTopGrabFinisherRows[] = {
    {.At = Frame(0),
     .Cell = 0,
     .Sheet = 1,
     .On = Same(acMid, hrLaunch, 48000, 110),
     .Extras = {kUntouchable, {F::AutoHit, 1}},
     .Motion = {{F::VelocityY, 2600}, {F::Posture, psAirLocked}, {F::ImpulseX, 120}},
     .Call = KIT_HOOK(RaiseForBlow)},
    {.At = FramesFrom(1), .Cell = 0, .Sheet = 1},
};

// The dash, the grab and its finisher: level 3, knocking down, never clashing, passing through the
// opponent, a 5000 sting on a guard, and no combo cost; each adds its own.
constexpr ActionDef ThroughDef(const char* name, std::span<const ActionRow> rows, EndRule end,
                               std::initializer_list<FieldSet> more, Hook fixed = {}) {
    ActionDef d{
        .Name = name,
        .AttackLevel = 3,
        .Every = {kKnocksDown, {F::NoClash, 1}, GuardedBonus(5000), {F::PushOff, 1}, kNoPush, kNoCombo},
        .Fixed = fixed,
        .Base = kSpecialBase,
        .Rows = rows,
        .End = end};
    AddFields(d.Every, more);
    return d;
}

}  // namespace

// ---- the defs ----------------------------------------------------------------------------------------

const ActionDef kWeslaSuperDash =
    ThroughDef("super dash", kDashRows, GoesTo(43, actStand), {kAfterimages, {F::ActionOnHit, wsSuperBlast}});

const ActionDef kWeslaSuperBlast{.Name = "super dash, explosion",
                                 .AttackLevel = 3,
                                 .Every = {kKnocksDown,
                                           kAfterimages,
                                           {F::NoClash, 1},
                                           GuardedBonus(500),
                                           kUntouchable,
                                           {F::PushOff, 1},
                                           kNoCombo},
                                 .Base = H(Groups(6, 7)),
                                 .Rows = kBlastRows,
                                 .End = GoesTo(38, actStand)};

const ActionDef kWeslaTopLunge{
    .Name = "top super, rising lunge",
    .AttackLevel = 3,
    .LandingAction = wsTopFlurry,
    .Every = {kAfterimages, GuardedBonus(800), kNoCombo, {F::PushStrength, 2}, HitStop(1)},
    .Fixed = KIT_HOOK(WriteTopLunge),
    .Base = kSpecialBase,
    .Rows = kTopLungeRows,
    .End = NextAt(318, wsFlurryRecovery)};

const ActionDef kWeslaTopFlurry{.Name = "top super, flurry",
                                .Posture = psStand,
                                .AttackLevel = 3,
                                .Every = {kKnocksDown,
                                          kAfterimages,
                                          GuardedBonus(200),
                                          {F::ClashFirst, 1},
                                          kNoCombo,
                                          {F::GuardDamagePercent, 75},
                                          kNoPush},
                                .Base = kSpecialBase,
                                .Rows = kTopFlurryRows,
                                .End = NextAt(kFlurryFrames, wsTopOpener)};

const ActionDef kWeslaTopOpener{.Name = "top super, string opener",
                                .Posture = psStand,
                                .AttackLevel = 3,
                                .Every = {HitStop(12), {F::HitsLying, 1}, kAfterimages},
                                .Base = GH(Groups(5, 7)),
                                .Rows = kTopOpenerRows,
                                .End = NextAt(13, wsTopSweep)};

const ActionDef kWeslaTopSweep{
    .Name = "top super, low sweep",
    .Posture = psCrouch,
    .AttackLevel = 3,
    .Every = {HitStop(0), {F::UnguardableStand, 1}, {F::UnguardableAir, 1}, {F::HitsLying, 1}, kAfterimages},
    .Rows = kSweepRows,
    .End = NextAt(16, wsTopFinisher)};

const ActionDef kWeslaTopFinisher{.Name = "top super, string finisher",
                                  .AttackLevel = 3,
                                  .Every = {kKnocksDown,
                                            {F::NoPushback, 1},
                                            GuardedBonus(800),
                                            {F::UnguardableAir, 1},
                                            {F::NoClash, 1},
                                            {F::PushStrength, 3},
                                            kAfterimages,
                                            {F::ActionOnHit, wsTopDouble}},
                                  .Rows = kTopFinisherRows,
                                  .End = GoesTo(42, actStand)};

const ActionDef kWeslaTopDouble{.Name = "top super, double strike",
                                .Posture = psStand,
                                .AttackLevel = 3,
                                .Every = {kKnocksDown, kAfterimages},
                                .Base = GH(Groups(3, 7)),
                                .Rows = kDoubleRows,
                                .End = GoesTo(44, actStand)};

const ActionDef kWeslaTopRise{.Name = "top super, closing rise",
                              .AttackLevel = 3,
                              .LandingAction = actLand,
                              .Every = {kKnocksDown, GuardedBonus(100), {F::ComboCost, 3}},
                              .Base = kSpecialBase,
                              .Rows = kTopRiseRows,
                              .End = LandingFallback(300, actStand)};

const ActionDef kWeslaTopGrab =
    ThroughDef("top super grab", kTopGrabRows, GoesTo(25, actStand),
               {kAfterimages, {F::ActionOnHit, wsTopGrabFinisher}, HitStop(20)}, KIT_HOOK(AskForBlackout));

const ActionDef kWeslaTopGrabFinisher =
    ThroughDef("top super grab, finisher", kTopGrabFinisherRows, GoesTo(40, actAirForward), {HitStop(0)});
