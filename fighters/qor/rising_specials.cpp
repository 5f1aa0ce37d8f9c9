// Qor's rising strikes and their dives. The rising strike leaves the ground on its strike frame with one
// upward blow, drifts braking through the air and ends airborne: the light one (1338) rises lowest, the
// heavy one (1339) higher, the gauge one (1340) pays on its frame 3, rises highest and passes through
// attacks until it is out. A back quarter circle and the heavy punch at the last two frames of the heavy
// and gauge ones turns them into a dive (1342, 1343) that brakes, then drops forward striking once and
// lands into the air specials' landing. 1341 is the same dive with lighter reactions, entered by nothing.
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/damp.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;
using namespace qor_attacks;

namespace {

constexpr int32_t kStrikeClip = 13;
constexpr FieldSet kThrough{F::HurtOff, 1};
constexpr FieldSet kTakeOff{F::Posture, psAirLocked};
constexpr FieldSet kStep{F::StepX, 800};

// The rise brakes to 0.9 of both speeds a frame, the dive's wind-up to 0.75.
constexpr Hook kRiseDamp = KIT_HOOK(Damp<90>);
constexpr Hook kDiveDamp = KIT_HOOK(Damp<75>);

// The braking frames alternate two cells every two frames; which comes first follows the frame's parity.
constexpr int32_t kSpinEven[] = {163, 164};  // 163 when (frame div 2) is even
constexpr int32_t kSpinOdd[] = {164, 163};

// ---- 1338, 1339, 1340: the rising strikes ----------------------------------------------------------------

constexpr Attack kRise{acMid, {30, 30, 40, 31, 31, 40}, 9800, 65};
constexpr Attack kRiseGauge = Same(acMid, hrKnockdown, 9800, 65);

// Down, down-back, back and the heavy punch, the newest within 16 frames: the dive.
bool DiveCommand(int32_t slot) {
    return MatchInputHistory(slot, 16, {inpDownOnly, inpDown | inpBack, inpBackOnly, inpHP});
}
constexpr Chain kToDive[] = {Always().If(KIT_TEST(DiveCommand)).Next(qrFirstRising + 4)};
constexpr Chain kToGaugeDive[] = {Always().If(KIT_TEST(DiveCommand)).Next(qrLastRising)};

// The light and heavy ones differ in their wind-up (the strike comes at `strike`), their push and
// whether their last two frames look for the dive.
constexpr std::array<ActionRow, 10> RisingRows(int32_t strike, int32_t push, std::span<const Chain> dive) {
    const int32_t s = strike;
    return {
        ActionRow{.At = Frames(0, 2), .Cell = 157, .Off = true, .Cancel = kX},
        ActionRow{.At = Frames(3, s - 7), .Cell = 158},
        ActionRow{.At = Frames(s - 6, s - 4), .Cell = 159},
        ActionRow{.At = Frames(s - 3, s - 1), .Cell = 160},
        ActionRow{.At = Frame(s),
                  .Cell = 161,
                  .On = kRise,
                  .Motion = {kTakeOff, kStep, {F::ImpulseX, push}, {F::VelocityY, push}},
                  .Sound = kStrikeClip,
                  .Cancel = kG},
        ActionRow{.At = Frames(s + 1, s + 3), .Cell = 161, .Cancel = kG},
        ActionRow{.At = Frames(s + 4, s + 7), .Cell = 162, .Cancel = kG},
        ActionRow{.At = Frames(s + 8, s + 19), .CellLoop = kSpinEven, .LoopFrames = 2, .Call = kRiseDamp},
        ActionRow{.At = Frames(s + 20, s + 21), .Cell = 163, .Off = true},
        ActionRow{.At = Frames(s + 22, s + 23), .Cell = 164, .Off = true, .Chains = dive},
    };
}
constexpr auto kRisingLPRows = RisingRows(12, 800, {});
constexpr auto kRisingHPRows = RisingRows(16, 900, kToDive);

constexpr ActionRow kRisingGaugeRows[] = {
    {.At = Frames(0, 1), .Cell = 157, .Off = true, .Extras = {kThrough}, .Cancel = kX},
    {.At = Frame(2), .Cell = 158, .Extras = {kThrough}},
    {.At = Frame(3),
     .Cell = 158,
     .Extras = {kThrough, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frames(4, 5), .Cell = 159, .Extras = {kThrough}},
    {.At = Frames(6, 7), .Cell = 160, .Extras = {kThrough}},
    {.At = Frame(8),
     .Cell = 161,
     .On = kRiseGauge,
     .Extras = {kThrough},
     .Motion = {kTakeOff, kStep, {F::ImpulseX, 1000}, {F::VelocityY, 1000}},
     .Sound = kStrikeClip,
     .Cancel = kG},
    {.At = Frames(9, 10), .Cell = 161, .Extras = {kThrough}, .Cancel = kG},
    {.At = Frames(11, 13), .Cell = 162, .Cancel = kG},
    {.At = Frames(14, 25), .CellLoop = kSpinOdd, .LoopFrames = 2, .Call = kRiseDamp},
    {.At = Frames(26, 27), .Cell = 163, .Off = true},
    {.At = Frames(28, 29), .Cell = 164, .Off = true, .Chains = kToGaugeDive},
};

// ---- 1341, 1342, 1343: the dives -------------------------------------------------------------------------

constexpr int32_t kFallCells[] = {168, 169};

// The dive's rows: its strike, its push and drop, and whether the strike frames pass through attacks.
constexpr std::array<ActionRow, 6> DiveRows(const Attack& strike, int32_t push, bool through) {
    const FieldSet shield = through ? kThrough : FieldSet{};
    return {
        ActionRow{.At = Frames(0, 2), .Cell = 165, .Off = true, .Cancel = kX, .Call = kDiveDamp},
        ActionRow{.At = Frame(3),
                  .Cell = 166,
                  .On = strike,
                  .Extras = {shield},
                  .Motion = {{F::ImpulseX, push}, {F::VelocityY, -push}, {F::NoGravity, 1}},
                  .Sound = kStrikeClip,
                  .Cancel = kG},
        ActionRow{.At = Frames(4, 5), .Cell = 166, .Extras = {shield}, .Cancel = kG},
        ActionRow{.At = Frames(6, 8), .Cell = 167, .Cancel = kG},
        ActionRow{.At = Frames(9, 19)},
        ActionRow{.At = FramesFrom(20), .CellLoop = kFallCells, .LoopFrames = 2, .Off = true},
    };
}
constexpr auto kDiveUnusedRows = DiveRows(Attack{acMid, {30, 30, 40, 31, 31, 40}, 7500, 70}, 800, false);
constexpr auto kDiveHPRows = DiveRows(Same(acMid, hrKnockdown, 7500, 70), 800, false);
constexpr auto kDiveGaugeRows = DiveRows(Same(acMid, hrKnockdown, 9200, 70), 900, true);

// ---- the defs --------------------------------------------------------------------------------------------

// No landing action of their own: a landing before the end takes the engine's default, the stand.
constexpr ActionDef RisingDef(const char* name, int32_t level, std::span<const ActionRow> rows, int32_t end) {
    return ActionDef{
        .Name = name,
        .AttackLevel = level,
        .Every = {kStop, Spark(1), kSparkRuns, {F::PushOff, 1}, {F::PushStrength, 1}, {F::NoClash, 1}},
        .Start = {{F::TurnRequest, 1}},
        .Rows = rows,
        .End = GoesTo(end, actAirForward)};
}

// The dives normally land long before their end.
constexpr ActionDef DiveDef(const char* name, int32_t level, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .LandingAction = qrAirSpecialLanding,
                     .Every = {kStop,
                               Spark(1),
                               kSparkRuns,
                               {F::PushOff, 1},
                               {F::PushStrength, 1},
                               {F::UnguardableCrouch, 1},
                               {F::NoClash, 1}},
                     .Rows = rows,
                     .End = GoesTo(600, actAirForward)};
}

}  // namespace

const ActionDef kQorRisingLP = RisingDef("light rising strike", 1, kRisingLPRows, 36);
const ActionDef kQorRisingHP = RisingDef("heavy rising strike", 1, kRisingHPRows, 40);
const ActionDef kQorRisingGauge = RisingDef("gauge rising strike", 2, kRisingGaugeRows, 30);
const ActionDef kQorDiveUnused = DiveDef("dive", 1, kDiveUnusedRows);
const ActionDef kQorDiveHP = DiveDef("heavy dive", 1, kDiveHPRows);
const ActionDef kQorDiveGauge = DiveDef("gauge dive", 2, kDiveGaugeRows);
