// Wesla's gauge specials, each paying 8000 on its paying frame with a level-one flash: the kick flurry
// whose hit-stop shrinks round by round, with its finisher; the untouchable rising strike that lands into
// a second rise; the gauge lunge; and the charged pillars, whose reach grows the longer HP is held. The
// rising strike, the lunge and the finisher are the shapes of wesla_shapes.h with their own values.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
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

// Paid through PayAndFlash<kCost>: on row 0 of the flurry, the first rise and the lunge by way of
// kPayForget, and on frame 12 of the charged pillars.
constexpr int32_t kCost = 8000;
// Written in Start by the flurry, the first rise and the lunge, and as an extra on the pillars'
// paying frame 12.
constexpr FieldSet kFlashLevel{F::SuperFlashLevel, 1};
constexpr FieldSet kTurn{F::TurnRequest, 1};

// The paying frame's hook: the cost, the flash, and (where the move forgets its inputs on that frame) the
// cleared histories.
void PayFlashAndForget(int32_t slot) {
    // Pays first, then clears the histories, so nothing typed before the super carries into a
    // chain that is read later in the move.
    PayAndFlash<kCost>(slot);
    ClearInputHistories(slot);
}
constexpr Hook kPayForget = KIT_HOOK(PayFlashAndForget);

// ---- 1315: gauge flurry, eight rounds of four kicks; 1316: its finisher ------------------------------

constexpr ActionRow kKicksExCycle[] = {
    {.At = Frame(0), .Cell = 22, .Off = true},
    {.At = Frame(1), .Cell = 23, .On = Same(acMid, 41, 2400, 50), .Sound = fsSwing1},
    {.At = Frame(2), .Cell = 24, .Off = true},
    {.At = Frame(3), .Cell = 25, .On = Same(acHigh, 41, 1000, 30), .Sound = fsSwing1},
    {.At = Frame(4), .Cell = 26, .Off = true},
    {.At = Frame(5), .Cell = 27, .On = Same(acHigh, 41, 1000, 40), .Sound = fsSwing1},
    {.At = Frame(6), .Cell = 24, .Off = true},
    {.At = Frame(7), .Cell = 25, .On = Same(acHigh, 41, 1000, 30), .Extras = {Combo(2)}, .Sound = fsSwing1},
};
// One round is the eight-row cycle above, frames 0 to 7, with a strike live on each odd frame: 1,
// 3, 5 and 7.
constexpr int32_t kKicksExRound = 8;
// Eight rounds of eight frames; the def's End also hands over to the finisher at this frame.
constexpr int32_t kKicksExFrames = 64;

// Every strike stops the fight 8 frames in the first round, one frame less each round after.
constexpr std::array<ActionRow, kKicksExFrames> KicksExRows() {
    // Lays the cycle out round after round over the 64 frames, so row f belongs to round f / 8.
    auto rows = CycleRows<kKicksExFrames>(kKicksExCycle, kKicksExRound);
    for (size_t f = 0; f < rows.size(); ++f) {
        // Only the rows that switch a strike on get a hit-stop; the off frames between them are
        // left as they are.
        if (!rows[f].On) continue;
        // Worked numbers: frame 1 is in round 0 and stops for 8; frame 15 gives 15 / 8 = 1, so 7;
        // the last strike, frame 63, gives 63 / 8 = 7 and stops for 1, so the stop never reaches
        // 0.
        AddFields(rows[f].Extras, {HitStop(8 - static_cast<int32_t>(f) / kKicksExRound)});
    }
    // Set after the loop: row 0 is an off frame, so the hit-stop pass never touches it, and the
    // cost is paid on the move's first frame.
    rows[0].Call = kPayForget;
    return rows;
}
constexpr auto kKicksExRows = KicksExRows();

// The finisher's strike is stronger than any flurry kick, with 6000 damage against 2400 at most
// and strength 80; the flurry's End enters it at frame 64.
constexpr auto kKicksExFollowRows =
    FinisherRows({.Strike = Same(acHigh, 50, 6000, 80), .WindUp = {6, 6, 4, 4}});

// ---- 1322 -> 1323: untouchable rising strike and its second rise ----------------------------------------

constexpr uint8_t kRiseCodes[6] = {41, 41, 41, 60, 60, 41};
// All four rise strikes share this mid attack and these code bytes, and differ only in damage and
// strength.
constexpr Attack RiseAttack(int32_t damage, int32_t strength) {
    return Attack{acMid,
                  {kRiseCodes[0], kRiseCodes[1], kRiseCodes[2], kRiseCodes[3], kRiseCodes[4], kRiseCodes[5]},
                  damage,
                  strength};
}

constexpr std::array<ActionRow, kRisingRows> RushExRows() {
    // First rise: a short delay of 2 and a step of 1600 before a live first hit, then a launch at
    // VelocityY 320 with an x impulse of 100.
    auto rows = RisingRows({.Delay = 2,
                            .StepX = 1600,
                            .First = RiseAttack(5000, 85),
                            .FirstLive = true,
                            .FirstComboCost = -6,
                            .FirstUnguardableAir = true,
                            .Launch = RiseAttack(8000, 75),
                            .LaunchKind = 1,
                            .VelocityY = 320,
                            .ImpulseX = 100});
    // The gauge is paid and the histories are cleared on this rise's first frame; the second rise
    // sets no hook of its own here.
    rows[0].Call = kPayForget;
    // Unguardable in the air on the launch's own frame only, not on the frame after.
    AddFields(rows[4].Extras, {{F::UnguardableAir, 1}, Combo(6)});
    return rows;
}
constexpr auto kRushExRows = RushExRows();

// Entered as the first rise's LandingAction. It uses the same shape with a longer delay of 6, a
// higher launch of 960 against 320, a wider impulse of 340 and weaker hits of 2000 and 6000.
constexpr std::array<ActionRow, kRisingRows> RushExLandingRows() {
    auto rows = RisingRows({.Delay = 6,
                            .StepX = 1400,
                            .First = RiseAttack(2000, 85),
                            .FirstLive = true,
                            .FirstComboCost = -7,
                            .FirstUnguardableAir = true,
                            .Launch = RiseAttack(6000, 75),
                            .LaunchKind = 2,
                            .VelocityY = 960,
                            .ImpulseX = 340});
    rows[4].Sound = 1;  // her second clip
    return rows;
}
constexpr auto kRushExLandingRows = RushExLandingRows();

// ---- 1331: gauge lunge -------------------------------------------------------------------------------

constexpr Attack kForwardExStrike = Same(acMid, 41, 9600, 72);

// The strike's bytes, damage and weight are written on every frame; only frame 9 switches it on.
void WriteForwardExStrike(int32_t slot) { WriteAttack(slot, kForwardExStrike); }

// The shape takes the strike only as a value; its bytes are also rewritten on every frame by the
// def's Fixed hook.
constexpr std::array<ActionRow, kLungeRows> ForwardExRows() {
    auto rows = LungeRows({.Strike = kForwardExStrike,
                           .VelocityY = 440,
                           .ImpulseX = 720,
                           .RiseLast = 29,
                           .FallLast = 59,
                           .HurtOffLast = 23});
    rows[0].Call = kPayForget;
    return rows;
}
constexpr auto kForwardExRows = ForwardExRows();

// ---- 1328: charged pillars; 1332, 1333: its releases ------------------------------------------------

constexpr int32_t kShortReleaseLast = 35;
// HP let go on frames 13 to 35 gives the short release, and on frames 36 to 58 the middle one;
// held past 58, the full form plays on from frame 59 with all three pillars.
constexpr int32_t kChargeLast = 58;

// A hold counter below 1 counts as released, so a zero count and a negative count both end the
// charge.
bool HPReleased(int32_t slot) { return FighterRecords[slot].HoldHP < 1; }
// Each chain is checked only in its own row's band, so the frame on which HP is let go decides
// which release follows.
constexpr Chain kToShortRelease[] = {Always().If(KIT_TEST(HPReleased)).Next(wsBackExShort)};
constexpr Chain kToMiddleRelease[] = {Always().If(KIT_TEST(HPReleased)).Next(wsBackExMiddle)};

constexpr int32_t kPillar = 4;       // the tall pillar that closes each form
constexpr int32_t kShortPillar = 7;  // the short ones before it
// The x offset grows from pillar to pillar: 3200, then 9600, then 16000 in the full form; the
// third field is 0 for every pillar.
constexpr SpawnRequest Pillar(int32_t kind, int32_t x) { return SpawnRequest{kind, x, 0}; }

// Nothing checks HP before frame 13. A release on frame 5, for example, is only seen when the
// charge bands open, so it becomes the short release at frame 13, after the gauge was paid on
// frame 12.
constexpr ActionRow kBackExRows[] = {
    {.At = Frames(0, 3),
     .Cell = 44,
     .Off = true,
     .Cancel = N(Group(5) | Group(7)) | kSpecialBase,
     .Call = KIT_HOOK(ClearInputHistories)},
    {.At = Frames(4, 7), .Cell = 45},
    {.At = Frames(8, 11), .Cell = 46},
    {.At = Frame(12), .Cell = 44, .Extras = {kFlashLevel}, .Call = KIT_HOOK(PayAndFlash<kCost>)},
    {.At = Frames(13, kShortReleaseLast), .Cell = 44, .Chains = kToShortRelease},
    {.At = Frames(kShortReleaseLast + 1, kChargeLast), .Cell = 44, .Chains = kToMiddleRelease},
    {.At = Frame(59), .Cell = 47},
    {.At = Frame(60), .Cell = 48, .Spawn = Pillar(kShortPillar, 3200)},
    {.At = Frames(61, 63), .Cell = 48},
    {.At = Frame(64), .Cell = 49, .Spawn = Pillar(kShortPillar, 9600)},
    {.At = Frames(65, 67), .Cell = 49},
    {.At = Frame(68), .Cell = 50, .Spawn = Pillar(kPillar, 16000)},
    {.At = Frames(69, 79), .Cell = 50},
    {.At = Frames(80, 84), .Cell = 51},
};

// Short release: one tall pillar at 3200 on its frame 1, then recovery through frame 22.
constexpr ActionRow kBackExShortRows[] = {
    {.At = Frame(0), .Cell = 47},      {.At = Frame(1), .Cell = 48, .Spawn = Pillar(kPillar, 3200)},
    {.At = Frames(2, 4), .Cell = 48},  {.At = Frames(5, 8), .Cell = 49},
    {.At = Frames(9, 20), .Cell = 50}, {.At = Frames(21, 22), .Cell = 51},
};

// Middle release: a short pillar at 3200, then the tall one at 9600 four frames later.
constexpr ActionRow kBackExMiddleRows[] = {
    {.At = Frame(0), .Cell = 47},       {.At = Frame(1), .Cell = 48, .Spawn = Pillar(kShortPillar, 3200)},
    {.At = Frames(2, 4), .Cell = 48},   {.At = Frame(5), .Cell = 49, .Spawn = Pillar(kPillar, 9600)},
    {.At = Frames(6, 8), .Cell = 49},   {.At = Frames(9, 20), .Cell = 50},
    {.At = Frames(21, 22), .Cell = 51},
};

// All three forms share this def: standing, knocking down, combo 1, and ending into stand at end,
// one frame past the last row's band (85 after 84, 23 after 22).
constexpr ActionDef PillarsDef(const char* name, std::span<const ActionRow> rows, int32_t end) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 2,
                     .LandingAction = actLand,
                     .Every = {kKnocksDown, kAfterimages, GuardedBonus(100), Combo(1)},
                     .Base = kSpecialBase,
                     .Rows = rows,
                     .End = GoesTo(end, actStand)};
}

}  // namespace

// ---- the defs ----------------------------------------------------------------------------------------

const ActionDef kWeslaKicksEx{.Name = "gauge kick flurry",
                              .Posture = psStand,
                              .AttackLevel = 2,
                              .Every = {kKnocksDown,
                                        {F::NoPushback, 1},
                                        GuardedBonus(100),
                                        {F::ClashFirst, 1},
                                        kAfterimages,
                                        {F::PushStrength, 0},
                                        {F::GuardDamagePercent, 90}},
                              .Start = {kFlashLevel, kTurn},
                              .Base = H(Groups(5, 7)),
                              .Rows = kKicksExRows,
                              .End = NextAt(kKicksExFrames, wsKicksExFollow)};

// In this file it is reached only from the flurry's End at frame 64; it writes no Posture and no
// Start of its own, and goes to stand at frame 54.
const ActionDef kWeslaKicksExFollow{.Name = "gauge kick flurry, finisher",
                                    .AttackLevel = 2,
                                    .Every = {kKnocksDown,
                                              {F::NoPushback, 1},
                                              GuardedBonus(800),
                                              {F::ClashFirst, 1},
                                              {F::ClashStopsAttacks, 1},
                                              kAfterimages},
                                    .Base = H(Groups(6, 7)),
                                    .Rows = kKicksExFollowRows,
                                    .End = GoesTo(54, actStand)};

// HurtOff sits in Every, so the first rise is untouchable on each of its frames, and HitStop(0)
// keeps its hits from stopping the fight; landing goes on to the second rise.
const ActionDef kWeslaRushEx{
    .Name = "untouchable rising strike",
    .AttackLevel = 2,
    .LandingAction = wsRushExLanding,
    .Every = {kKnocksDown, GuardedBonus(100), kAfterimages, {F::HurtOff, 1}, HitStop(0)},
    .Start = {kFlashLevel, kTurn},
    .Base = kSpecialBase,
    .Rows = kRushExRows,
    .End = LandingFallback(200, actStand)};

// Unlike the first rise, HurtOff is written here only at Start, and the hit-stop is not forced to
// 0.
const ActionDef kWeslaRushExLanding{.Name = "untouchable rising strike, second rise",
                                    .AttackLevel = 2,
                                    .LandingAction = actLand,
                                    .Every = {kKnocksDown, GuardedBonus(100), kAfterimages},
                                    .Start = {{F::HurtOff, 1}},
                                    .Base = kSpecialBase,
                                    .Rows = kRushExLandingRows,
                                    .End = LandingFallback(200, actStand)};

const ActionDef kWeslaForwardEx{.Name = "gauge lunge",
                                .AttackLevel = 2,
                                .LandingAction = actLand,
                                .Every = {kAfterimages, GuardedBonus(500), Combo(3)},
                                .Start = {kFlashLevel, kTurn},
                                .Fixed = KIT_HOOK(WriteForwardExStrike),
                                .Base = kSpecialBase,
                                .Rows = kForwardExRows,
                                .End = LandingFallback(500, actAirForward)};

const ActionDef kWeslaBackEx = PillarsDef("charged pillars", kBackExRows, 85);
const ActionDef kWeslaBackExShort = PillarsDef("charged pillars, short release", kBackExShortRows, 23);
const ActionDef kWeslaBackExMiddle = PillarsDef("charged pillars, middle release", kBackExMiddleRows, 23);
