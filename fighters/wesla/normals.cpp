// Wesla's standing normals: the jab and its rapid follow-up, the two light kicks that take turns, the far
// heavy kick with its two hits, the near one that launches and the two-hit heavy punch. Each is a table of
// frame bands: the attack goes on on a band's first frame, a contact choice looks at AttackOff after that
// write, and a row's chains run in order with the last one that holds deciding.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wesla/attacks.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_shapes.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace wesla_attacks;

namespace {

constexpr uint8_t kLight = 10;
constexpr CancelChoice kAfterJab = Contact(kSetD, kSetE);

// ---- 1280: standing light punch --------------------------------------------------------------------

constexpr Chain kJabToRapid[] = {Press(inpLP, 2).Next(wsStandLPChain)};
constexpr Chain kJabLate[] = {
    Press(inpLP, 2).Next(wsStandLPChain),
    Press(inpLP, 4).With(needDown).Next(wsCrouchLP),
};
constexpr ActionRow kStandLPRows[] = {
    {.At = Frames(0, 1), .Cell = 6, .Off = true, .Cancel = kSetB},
    {.At = Frames(2, 3), .Cell = 7, .Off = true, .Cancel = kSetB},
    {.At = Frame(4),
     .Cell = 8,
     .On = Attack{acHigh, {kLight, kLight, kLight, kLight, kLight, kLight}, 4000, 60},
     .Sound = fsSwing1,
     .Cancel = kSetD},
    {.At = Frames(5, 8), .Cell = 8, .Cancel = kAfterJab},
    {.At = Frames(9, 12), .Cell = 9, .Off = true, .Chains = kJabToRapid},
    {.At = Frames(13, 16), .Cell = 10, .Chains = kJabLate},
};

// ---- 1285: the rapid jab, the follow-up of 1280 and of itself ---------------------------------------

// The same two chains with the windows of each band: the repeat, then the crouching jab with down held.
constexpr Chain kRapidLive[] = {
    Press(inpLP, 3).Next(wsStandLPChain),
    Press(inpLP, 3).With(needDown).Next(wsCrouchLP),
};
constexpr Chain kRapidRecovery[] = {
    Press(inpLP, 4).Next(wsStandLPChain),
    Press(inpLP, 4).With(needDown).Next(wsCrouchLP),
};
constexpr Chain kRapidLate[] = {
    Press(inpLP, 2).Next(wsStandLPChain),
    Press(inpLP, 4).With(needDown).Next(wsCrouchLP),
};
constexpr ActionRow kRapidRows[] = {
    {.At = Frame(0), .Cell = 6, .Off = true, .Cancel = kSetB},
    {.At = Frame(1),
     .Cell = 8,
     .On = Attack{acHigh, {kLight, kLight, kLight, kLight, kLight, kLight}, 1000, 25},
     .Sound = fsSwing1,
     .Cancel = kSetD,
     .Chains = kRapidLive},
    {.At = Frames(2, 5), .Cell = 8, .Cancel = kAfterJab, .Chains = kRapidLive},
    {.At = Frames(6, 8), .Cell = 9, .Off = true, .Chains = kRapidRecovery},
    {.At = Frames(9, 11), .Cell = 10, .Chains = kRapidLate},
};

// ---- 1281 and 1303: the light kicks, each chaining into the other -----------------------------------

// One frame shape; the cells and the kick a further light kick gives differ.
struct KickCells {
    int32_t WindUp, Live, Recovery, Last;
};

template <int32_t Other>
struct KickChains {
    static constexpr Chain Early[] = {
        Press(inpLK, 2).With(needNoDown).Next(Other),
        Press(inpHK, 2).Next(wsFarHK),
    };
    static constexpr Chain Late[] = {
        Press(inpLK, 4).Next(Other),
        Press(inpLP, 2).Next(wsStandLP),
        Press(inpLK, 2).With(needDown).Next(wsCrouchLK),
        Press(inpHK, 4).Next(wsFarHK),
    };
};

template <int32_t Other>
constexpr std::array<ActionRow, 7> KickRows(KickCells c) {
    return {
        ActionRow{.At = Frames(0, 3), .Cell = c.WindUp, .Off = true, .Cancel = kSetB},
        ActionRow{.At = Frame(4), .Cell = c.WindUp},
        ActionRow{.At = Frame(5),
                  .Cell = c.Live,
                  .On = Attack{acMid, {kLight, kLight, kLight, kLight, kLight, kLight}, 5000, 22},
                  .Sound = fsSwing1},
        ActionRow{.At = Frames(6, 8), .Cell = c.Live, .Cancel = Contact(kSetF, kSetE)},
        ActionRow{.At = Frames(9, 12), .Cell = c.Recovery, .Off = true, .Chains = KickChains<Other>::Early},
        ActionRow{.At = Frames(13, 16), .Cell = c.Recovery, .Off = true, .Chains = KickChains<Other>::Late},
        ActionRow{.At = Frame(17), .Cell = c.Last, .Off = true, .Chains = KickChains<Other>::Late},
    };
}
constexpr auto kStandLKRows = KickRows<wsStandLKChain>({22, 23, 24, 26});
constexpr auto kStandLKChainRows = KickRows<wsStandLK>({24, 25, 26, 26});

// ---- 1282: far standing heavy kick, two hits ------------------------------------------------------

// Nothing is written on 8: the first kick's bytes come with its live frame at 12.
constexpr FieldSet kHardPush = {F::PushStrength, 2};
constexpr ActionRow kFarHKRows[] = {
    {.At = Frames(0, 3), .Cell = 28, .Off = true, .Cancel = kSetC},
    {.At = Frames(4, 7), .Cell = 29, .Cancel = kSetC},
    {.At = Frames(8, 9), .Cell = 30},
    {.At = Frame(10), .Cell = 31, .Off = true, .Motion = {{F::StepX, 1600}}},
    {.At = Frame(11), .Cell = 31},
    {.At = Frame(12),
     .Cell = 32,
     .On = Attack{acHigh, {30, 30, 41, 30, 30, 41}, 16200, 45},
     .Extras = {kHardPush},
     .Sound = fsSwing3},
    {.At = Frames(13, 15), .Cell = 31, .Extras = {kHardPush}},
    {.At = Frames(16, 19), .Cell = 32, .Off = true},
    {.At = Frames(20, 23), .Cell = 33},
    {.At = Frames(24, 26), .Cell = 34},
    // The second kick draws her back a little on contact and costs more in a combo.
    {.At = Frame(27),
     .Cell = 35,
     .On = Attack{acMid, {30, 30, 30, 31, 31, 31}, 7000, 45},
     .Extras = {{F::PushStrength, -1}, {F::ComboCost, 12}},
     .Sound = fsSwing3},
    {.At = Frame(28), .Cell = 35, .Cancel = kClosed},
    {.At = Frames(29, 40), .Cell = 30, .Off = true, .Cancel = kClosed},
};

// ---- 1288: near standing heavy kick, a launcher ---------------------------------------------------

constexpr ActionRow kNearHKRows[] = {
    {.At = Frames(0, 3), .Cell = 28, .Off = true, .Cancel = kSetB},
    {.At = Frames(4, 5), .Cell = 29, .Cancel = kSetB},
    {.At = Frames(6, 7), .Cell = 30, .Cancel = kSetB},
    {.At = Frame(8),
     .Cell = 187,
     .On = Same(acHigh, hrLaunch, 9000, 50),
     .Motion = {{F::StepX, 1600}},
     .Sound = fsSwing3,
     .Cancel = N(Groups(2, 7)) | H(Groups(4, 7))},
    {.At = Frames(9, 19), .Cell = 187},
    {.At = Frames(20, 23), .Cell = 188, .Off = true},
    {.At = Frames(24, 28), .Cell = 34},
    {.At = Frames(29, 33), .Cell = 30, .Off = true, .Cancel = kClosed},
};

// ---- 1283: standing heavy punch, two hits ---------------------------------------------------------

// The first hit holds the game for 2 frames only, so the second follows it closely.
constexpr auto kStandHPRows =
    wesla_shapes::HeavyPunchRows({.WindUp = kSetC, .AfterStrike = Contact(kSetD, kSetG)});

}  // namespace

// ---- the defs --------------------------------------------------------------------------------------

// Also every own number without a move of its own: it asserts its number, so such a number becomes 1280.
const ActionDef kWeslaStandLP{.Name = "standing light punch",
                              .Action = wsStandLP,
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::ComboCost, 8}, {F::NoClash, 1}},
                              .Start = {{F::TurnRequest, 1}},
                              .Rows = kStandLPRows,
                              .End = GoesTo(17, actStand)};

// Its hits cause no hit-stop, so a mashed jab keeps its rhythm.
const ActionDef kWeslaRapidJab{
    .Name = "rapid jab",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::ComboCost, 1}, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, HitStop(0)},
    .Start = {{F::TurnRequest, 1}},
    .Rows = kRapidRows,
    .End = GoesTo(12, actStand)};

const ActionDef kWeslaStandLK{.Name = "standing light kick",
                              .Action = wsStandLK,
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::ComboCost, 1}},
                              .Start = {{F::TurnRequest, 1}},
                              .Base = kSetF,
                              .Rows = kStandLKRows,
                              .End = GoesTo(18, actStand)};

// Asserts no number of its own.
const ActionDef kWeslaStandLKChain{.Name = "alternate light kick",
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .Every = {{F::ComboCost, 1}},
                                   .Start = {{F::TurnRequest, 1}},
                                   .Base = kSetF,
                                   .Rows = kStandLKChainRows,
                                   .End = GoesTo(18, actStand)};

// Neither its number nor a turn: it keeps those of the move it came from.
const ActionDef kWeslaFarHK{
    .Name = "far standing heavy kick",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::GuardDamagePercent, 110}, {F::UnguardableAir, 1}, {F::HitsKnockedDown, 1}},
    .Base = GH(Groups(6, 7)),
    .Rows = kFarHKRows,
    .End = GoesTo(41, actStand)};

const ActionDef kWeslaNearHK{
    .Name = "near standing heavy kick",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::GuardDamagePercent, 250}, {F::HitsKnockedDown, 0}, {F::PushStrength, 3}},
    .Base = G(Groups(6, 7)) | H(Groups(4, 7)),
    .Rows = kNearHKRows,
    .End = GoesTo(34, actStand)};

const ActionDef kWeslaStandHP{.Name = "standing heavy punch",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::HitsKnockedDown, 0}},
                              .Base = kSetD,
                              .Rows = kStandHPRows,
                              .End = GoesTo(44, actStand)};
