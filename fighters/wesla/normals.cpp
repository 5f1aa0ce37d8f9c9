// Wesla's standing light normals: the jab and its rapid follow-up, and the two light kicks that take
// turns. Each is a table of frame bands: the attack goes on on a band's first frame, a contact choice looks
// at AttackOff after that write, and a row's chains run in order with the last one that holds deciding.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// The cancel sets her normals share (everything closed is the kit's kClosed).
// B, C: open without contact from group 2 or 3 on (the wind-up rows).
constexpr Cancels kSetB = N(Groups(2, 7));
// D: open on a guarded or landed hit from group 3 on (the live rows).
constexpr Cancels kSetD = GH(Groups(3, 7));
// E: after contact, from group 3 without contact, from 4 on a guarded or landed hit.
constexpr Cancels kSetE = N(Groups(3, 7)) | GH(Groups(4, 7));
// F: open on a guarded or landed hit from group 4 on.
constexpr Cancels kSetF = GH(Groups(4, 7));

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
const ActionDef kWeslaRapidJab{.Name = "rapid jab",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 1},
                                         {F::ClashFirst, 1},
                                         {F::ClashStopsAttacks, 1},
                                         {F::HitStopOverride, 1},
                                         {F::HitStopFrames, 0}},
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
