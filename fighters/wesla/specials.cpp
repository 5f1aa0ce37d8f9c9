// Wesla's special moves, which cost no gauge: the kick flurries, the rising strikes (the heavy one also
// answers a guard with HK, in place of a back step), the two projectile throws, the lunges from the ground
// or the air, the heavy string, the air double strike with its rebound hop, the rebound hop of her diving
// kick and the hover flurry. The shapes she reuses in her gauge moves come from wesla_shapes.h.
#include <array>
#include <cstdint>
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

// ---- 1313: light-kick flurry, three rounds of four kicks ---------------------------------------------

constexpr FieldSet kStop4 = HitStop(4);
// Four kicks in sixteen frames: each one is live only on frames 2, 6, 10 and 14, shows its cell
// one more frame and then has its attack switched off. The first kick is mid and the other three
// are high.
constexpr ActionRow kLKFlurryCycle[] = {
    {.At = Frames(0, 1), .Cell = 22, .Off = true},
    {.At = Frame(2), .Cell = 23, .On = Same(acMid, 20, 4000, 50), .Extras = {kStop4}, .Sound = fsSwing1},
    {.At = Frame(3), .Cell = 23},
    {.At = Frames(4, 5), .Cell = 24, .Off = true},
    {.At = Frame(6), .Cell = 25, .On = Same(acHigh, 20, 1500, 50), .Extras = {kStop4}, .Sound = fsSwing1},
    {.At = Frame(7), .Cell = 25},
    {.At = Frames(8, 9), .Cell = 26, .Off = true},
    {.At = Frame(10), .Cell = 27, .On = Same(acHigh, 20, 3000, 50), .Extras = {kStop4}, .Sound = fsSwing1},
    {.At = Frame(11), .Cell = 27},
    {.At = Frames(12, 13), .Cell = 24, .Off = true},
    {.At = Frame(14), .Cell = 25, .On = Same(acHigh, 20, 1500, 50), .Extras = {kStop4}, .Sound = fsSwing1},
    {.At = Frame(15), .Cell = 25},
};
// CycleRows repeats the cycle by frame, so rows 16 and 32 repeat rows 0 and 0, and the kicks land
// on frames 2, 6, ..., 46.
constexpr int32_t kLKFlurryCycleFrames = 16;
// Forty-eight frames are three cycles, twelve kicks in all; the def's GoesTo ends it on this same
// count.
constexpr int32_t kLKFlurryFrames = 48;

// Only row 0 gets kForget; the same frame of the later cycles, rows 16 and 32, keeps no call.
constexpr std::array<ActionRow, kLKFlurryFrames> LKFlurryRows() {
    auto rows = CycleRows<kLKFlurryFrames>(kLKFlurryCycle, kLKFlurryCycleFrames);
    rows[0].Call = kForget;  // frame 0 is cell 22 with the attack off already
    return rows;
}
// Built at compile time, so a row that falls outside the array fails the build.
constexpr auto kLKFlurryRows = LKFlurryRows();

// ---- 1314: heavy-kick flurry, 1317: its recovery -----------------------------------------------------

constexpr auto kHKFlurryRows = FlurryRows(
    {.Strikes = {Same(acMid, 30, 4000, 20), Same(acHigh, 30, 2000, 30), Same(acHigh, 30, 4000, 15)}});

// One row from frame 0 holds cell 22 for every frame of the recovery, which lasts eight frames by
// its def.
constexpr ActionRow kFlurryRecoveryRows[] = {{.At = FramesFrom(0), .Cell = 22}};

// ---- 1320, 1321 (and 700): rising strikes ------------------------------------------------------------

// The light strike writes its first hit without switching it on: it never connects.
constexpr auto kLowRushRows = RisingRows(kLightRising);
// Unlike the light strike, the first hit is live and costs ten of combo, and then comes a launch.
// LaunchKind 1 is the spark in setup's kind table.
constexpr auto kHighRushRows = RisingRows({.Delay = 6,
                                           .StepX = 1200,
                                           .CrouchHurtOff = true,
                                           .First = kRisingFirst,
                                           .FirstLive = true,
                                           .FirstComboCost = 10,
                                           .FirstUnguardableAir = true,
                                           .Launch = {acMid, {41, 31, 31, 60, 31, 31}, 6000, 90},
                                           .LaunchUnguardableAir = true,
                                           .LaunchKind = 1,
                                           .VelocityY = 860,
                                           .ImpulseX = 240});

// The two rising strikes differ only in their combo cost (3 light, 1 heavy) and their rows.
constexpr ActionDef RisingDef(const char* name, int32_t comboCost, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = actLand,
                     .Every = {kKnocksDown, GuardedBonus(100), Combo(comboCost)},
                     .Base = kSpecialBase,
                     .Rows = rows,
                     .End = LandingFallback(200, actStand)};
}

// ---- 1326, 1327: projectile throws -------------------------------------------------------------------

constexpr int32_t kShotOffsetX = 2000;
// Both throws use this one spawn offset, so their shots start from the same point beside her.
constexpr int32_t kShotOffsetY = -800;

// The heavy throw holds its wind-up cell eight frames longer (d) and its throwing pose four (t).
constexpr std::array<ActionRow, 10> ShotRows(int32_t kind, int32_t d, int32_t t) {
    // With d and t at 0 the shot is spawned on frame 14 and the last row ends on frame 35; with d
    // 8 and t 4 it is spawned on frame 22 and the last row ends on 39. The cell 50 row runs 12 + t
    // - d frames: 12 for the light throw, 8 for the heavy.
    return {{
        ActionRow{.At = Frames(0, 3),
                  .Cell = 44,
                  .Off = true,
                  .Cancel = N(Groups(5, 7)) | kSpecialBase,
                  .Call = kForget},
        ActionRow{.At = Frames(4, 7), .Cell = 45},
        ActionRow{.At = Frames(8, 11 + d), .Cell = 46},
        ActionRow{.At = Frame(12 + d), .Cell = 44},
        ActionRow{.At = Frame(13 + d), .Cell = 47},
        ActionRow{.At = Frame(14 + d),
                  .Cell = 48,
                  .Spawn = SpawnRequest{kind, kShotOffsetX, kShotOffsetY},
                  .Sound = kClip0},
        ActionRow{.At = Frames(15 + d, 17 + d), .Cell = 48},
        ActionRow{.At = Frames(18 + d, 21 + d), .Cell = 49},
        ActionRow{.At = Frames(22 + d, 33 + t), .Cell = 50},
        ActionRow{.At = Frames(34 + t, 35 + t), .Cell = 51},
    }};
}
// The light throw spawns the rising shot on frame 14.
constexpr auto kShotLPRows = ShotRows(wskRisingShot, 0, 0);
// The heavy throw spawns the sinking shot on frame 22. The reader allows either throw only while
// both shot kinds are below their limits of one each.
constexpr auto kShotHPRows = ShotRows(wskSinkingShot, 8, 4);

// End rules of 36 and 40 fall one frame after the last rows of the two throws, 35 and 39, so every
// frame has its row. This ShotDef is unrelated to the one in objects_shots.cpp: each sits in its
// own file's unnamed namespace.
constexpr ActionDef ShotDef(const char* name, std::span<const ActionRow> rows, int32_t end) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 1,
                     .LandingAction = actLand,
                     .Every = {kKnocksDown, GuardedBonus(100), Combo(1)},
                     .Base = kSpecialBase,
                     .Rows = rows,
                     .End = GoesTo(end, actStand)};
}

// ---- 1329, 1330: lunges ------------------------------------------------------------------------------

constexpr auto kLungeLKRows = LungeRows(
    {.Strike = Same(acMid, 41, 7500, 70), .VelocityY = 400, .ImpulseX = 500, .RiseLast = 29, .FallLast = 35});
// The heavy lunge rises higher than the light one (640 against 400) with a smaller forward push,
// and its rise and fall rows run later.
constexpr auto kLungeHKRows = LungeRows({.Strike = Same(acMid, 41, 14000, 78),
                                         .VelocityY = 640,
                                         .ImpulseX = 288,
                                         .RiseLast = 38,
                                         .FallLast = 44});

// Combo cost is the only input that differs besides the rows: 5 for the light lunge, 4 for the
// heavy.
constexpr ActionDef LungeDef(const char* name, int32_t comboCost, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = actLand,
                     .Every = {kKnocksDown, GuardedBonus(500), Combo(comboCost)},
                     .Base = kSpecialBase,
                     .Rows = rows,
                     .End = LandingFallback(500, actAirForward)};
}

// ---- 1338 -> 1336 -> 1337: heavy string --------------------------------------------------------------

constexpr auto kOpenerRows = OpenerRows({});
// Both take the default shape from wesla_shapes; the sweep in between uses kSweepRows as it
// stands.
constexpr auto kFinisherRows = FinisherRows({});

// ---- 1347: air double strike; 1348, 1354: rebound hops -----------------------------------------------

constexpr Attack kAirStrike{acMid, {30, 30, 31, 31, 31, 31}, 3000, 100};
// Two strikes in eleven frames, live on frames 1 and 7, each shown one more frame before the next
// cell.
constexpr ActionRow kAirDoubleCycle[] = {
    {.At = Frame(0), .Cell = 88, .Off = true},
    {.At = Frame(1), .Cell = 89, .On = kAirStrike, .Sound = fsSwing2},
    {.At = Frame(2), .Cell = 89},
    {.At = Frame(3), .Cell = 90},
    {.At = Frame(4), .Cell = 174, .Off = true},
    {.At = Frame(5), .Cell = 175},
    {.At = Frame(6), .Cell = 176},
    {.At = Frame(7), .Cell = 177, .On = kAirStrike, .Sound = fsSwing2},
    {.At = Frame(8), .Cell = 177},
    {.At = Frame(9), .Cell = 178},
    {.At = Frame(10), .Cell = 179, .Off = true},
};
constexpr int32_t kAirCycleFrames = 11;
// Four cycles: strikes on frames 1, 7, 12, 18, 23, 29, 34 and 40.
constexpr int32_t kAirDoubleFrames = 44;
// From frame 19 a guard sends her to wsAirRebound, so only the strikes on frames 23, 29, 34 and 40
// can rebound off a guard.
constexpr int32_t kReboundFrom = 19;

constexpr std::array<ActionRow, kAirDoubleFrames> AirDoubleRows() {
    auto rows = CycleRows<kAirDoubleFrames>(kAirDoubleCycle, kAirCycleFrames);
    // AddFields appends to each row's own extras and keeps the fields CycleRows put there.
    for (int32_t f = kReboundFrom; f < kAirDoubleFrames; ++f)
        AddFields(rows[static_cast<size_t>(f)].Extras, {{F::ActionOnGuard, wsAirRebound}});
    return rows;
}
constexpr auto kAirDoubleRows = AirDoubleRows();

// The fall slows while the move lasts; its first frame halves the speed it came in with.
void SlowFall(int32_t slot) {
    // Runs every frame of the air double strike as its Fixed hook.
    TFighterRecord& r = FighterRecords[slot];
    // Integer halving truncates toward zero: 301 becomes 150 and -301 becomes -150.
    if (r.ActionFrame == 0) r.VelocityY /= 2;
    // The lowering accumulates: ten frames in, FallAccel stands 3.0 below where it began.
    r.FallAccel = r.FallAccel - 0.3;
}

// The dive's hop opens the air moves once the hop is past its twelfth frame.
constexpr std::array<ActionRow, 8> ReboundRows(int32_t velocityY, int32_t impulseX, bool opensLate) {
    // Frame 2 sets the air-locked posture and the hop's speeds, so the cells before it play in
    // place. Frames 3 to 17 are split into two cell-60 rows only so that the late cancel can begin
    // on frame 13.
    std::array<ActionRow, 8> rows{{
        ActionRow{.At = Frame(0),
                  .Cell = 55,
                  .Off = true,
                  .Extras = {kHoverExtras[0], kHoverExtras[1], kHoverExtras[2]},
                  .Call = kForget},
        ActionRow{.At = Frame(1), .Cell = 56, .Extras = {kHoverExtras[0], kHoverExtras[1], kHoverExtras[2]}},
        ActionRow{.At = Frame(2),
                  .Cell = 59,
                  .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, velocityY}, {F::ImpulseX, impulseX}}},
        ActionRow{.At = Frames(3, 12), .Cell = 60},
        ActionRow{.At = Frames(13, 17), .Cell = 60},
        ActionRow{.At = Frames(18, 23), .Cell = 61},
        ActionRow{.At = Frames(24, 28), .Cell = 62},
        ActionRow{.At = FramesFrom(29), .Cell = 62, .Off = true},
    }};
    // Rows 4 to 7 cover frame 13 onward, including the open-ended last row.
    if (opensLate) {
        for (size_t i = 4; i < 8; ++i) rows[i].Cancel = N(Groups(1, 7)) | kSpecialBase;
    }
    return rows;
}
// The hop after a guarded air double: higher, with less push back, and no late cancel.
constexpr auto kAirReboundRows = ReboundRows(400, -200, false);
// The dive's hop is lower, pushes back further and opens the air moves from frame 13.
constexpr auto kDiveReboundRows = ReboundRows(300, -300, true);

// ---- 1349 -> 1350 -> 1351: hover flurry --------------------------------------------------------------

// The hovers show cell 88 with the attack off on the frames whose counter mod 11 is 7 or less.
constexpr ActionRow kHoverCycle[] = {{.At = Frames(0, 7), .Cell = 88, .Off = true}};
constexpr int32_t kHoverInFrames = 20;
constexpr int32_t kHoverOutFrames = 12;
// Twenty frames hold the row on frames 0-7 and 11-18.
constexpr auto kHoverInRows = CycleRows<kHoverInFrames>(kHoverCycle, kAirCycleFrames);
// Twelve frames hold it on 0-7 and 11.
constexpr auto kHoverOutRows = CycleRows<kHoverOutFrames>(kHoverCycle, kAirCycleFrames);

// The same two-strike cycle as the air double, but its cells 90 and 178 last two frames each, and
// every strike uses this one attack.
constexpr Attack kFlurryStrike = Same(acMid, 31, 3200, 100);
constexpr ActionRow kAirFlurryCycle[] = {
    {.At = Frame(0), .Cell = 88, .Off = true},
    {.At = Frame(1), .Cell = 89, .On = kFlurryStrike, .Sound = fsSwing2},
    {.At = Frames(2, 3), .Cell = 90},
    {.At = Frame(4), .Cell = 174, .Off = true},
    {.At = Frame(5), .Cell = 175},
    {.At = Frame(6), .Cell = 176},
    {.At = Frame(7), .Cell = 177, .On = kFlurryStrike, .Sound = fsSwing2},
    {.At = Frames(8, 9), .Cell = 178},
    {.At = Frame(10), .Cell = 179, .Off = true},
};
// Four cycles, eight strikes, on the same frames as the air double: 1, 7, 12, 18, 23, 29, 34 and
// 40.
constexpr int32_t kAirFlurryFrames = 44;
constexpr auto kAirFlurryRows = CycleRows<kAirFlurryFrames>(kAirFlurryCycle, kAirCycleFrames);

// The hover before and after the flurry share everything but rows and end rule; with the flurry
// between them the chain runs 20 + 44 + 12 = 76 frames before actAirForward.
constexpr ActionDef HoverDef(const char* name, std::span<const ActionRow> rows, EndRule end) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = actLand,
                     .Every = {kKnocksDown, GuardedBonus(500), Combo(10), kHoverExtras[0], kHoverExtras[1],
                               kHoverExtras[2]},
                     .Base = kSpecialBase,
                     .Rows = rows,
                     .End = end};
}

// Only the dive's hop adds PushOff; the other gets an empty field set in that place.
constexpr ActionDef ReboundDef(const char* name, std::span<const ActionRow> rows, bool pushOff) {
    return ActionDef{
        .Name = name,
        .AttackLevel = 1,
        .LandingAction = actLand,
        .Every = {kKnocksDown, GuardedBonus(500), Combo(5), pushOff ? FieldSet{F::PushOff, 1} : FieldSet{}},
        .Base = kSpecialBase,
        .Rows = rows,
        .End = GoesTo(500, actAirForward)};
}

}  // namespace

// ---- the defs ----------------------------------------------------------------------------------------

const ActionDef kWeslaLKFlurry{
    .Name = "light-kick flurry",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kKnocksDown, GuardedBonus(100), Combo(0), {F::GuardDamagePercent, 75}},
    .Base = kSpecialBase,
    .Rows = kLKFlurryRows,
    .End = GoesTo(kLKFlurryFrames, actStand)};

// It passes to its recovery, not to the stand, after kFlurryFrames from the shapes.
const ActionDef kWeslaHKFlurry{
    .Name = "heavy-kick flurry",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kKnocksDown, GuardedBonus(100), Combo(0), {F::GuardDamagePercent, 75}, {F::ClashFirst, 1}},
    .Base = kSpecialBase,
    .Rows = kHKFlurryRows,
    .End = NextAt(kFlurryFrames, wsFlurryRecovery)};

// It keeps the flurry's fields but switches the attack off every frame, then stands after eight
// frames.
const ActionDef kWeslaFlurryRecovery{
    .Name = "flurry recovery",
    .Posture = psStand,
    .AttackLevel = 1,
    .AttackOffEveryFrame = true,
    .Every = {kKnocksDown, GuardedBonus(100), Combo(0), {F::GuardDamagePercent, 75}, {F::ClashFirst, 1}},
    .Base = N(Groups(6, 7)) | kSpecialBase,
    .Rows = kFlurryRecoveryRows,
    .End = GoesTo(8, actStand)};

// The light strike costs 3 of combo, the heavy 1.
const ActionDef kWeslaLowRush = RisingDef("rising strike, light", 3, kLowRushRows);
const ActionDef kWeslaHighRush = RisingDef("rising strike, heavy", 1, kHighRushRows);

// These ends follow the last rows of ShotRows: 36 for the light throw, 40 for the heavy.
const ActionDef kWeslaShotLP = ShotDef("rising projectile throw", kShotLPRows, 36);
const ActionDef kWeslaShotHP = ShotDef("sinking projectile throw", kShotHPRows, 40);

const ActionDef kWeslaLungeLK = LungeDef("lunge, light", 5, kLungeLKRows);
const ActionDef kWeslaLungeHK = LungeDef("lunge, heavy", 4, kLungeHKRows);

// Run to the end, the string takes 13 + 16 + 42 = 71 frames: opener, sweep, finisher.
const ActionDef kWeslaHeavyOpener{.Name = "heavy string, opener",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Every = {HitStop(6), {F::HitsLying, 1}},
                                  .Base = GH(Groups(5, 7)),
                                  .Rows = kOpenerRows,
                                  .End = NextAt(13, wsHeavySweep)};

// It has no Base of its own, no hit stop, and marks the sweep unguardable standing and in the air.
const ActionDef kWeslaHeavySweep{
    .Name = "heavy string, low sweep",
    .Posture = psCrouch,
    .AttackLevel = 1,
    .Every = {HitStop(0), {F::UnguardableStand, 1}, {F::UnguardableAir, 1}, {F::HitsLying, 1}},
    .Rows = kSweepRows,
    .End = NextAt(16, wsHeavyFinisher)};

// Knocks down without pushback, never clashes, and is unguardable in the air.
const ActionDef kWeslaHeavyFinisher{.Name = "heavy string, finisher",
                                    .AttackLevel = 1,
                                    .Every = {kKnocksDown,
                                              {F::NoPushback, 1},
                                              GuardedBonus(800),
                                              {F::UnguardableAir, 1},
                                              {F::NoClash, 1},
                                              {F::PushStrength, 3}},
                                    .Rows = kFinisherRows,
                                    .End = GoesTo(42, actStand)};

// The one special here that lands into actLandLong; SlowFall reshapes its fall on every frame.
const ActionDef kWeslaAirDouble{.Name = "air double strike",
                                .AttackLevel = 1,
                                .LandingAction = actLandLong,
                                .Every = {kKnocksDown, GuardedBonus(500), kStop4, Combo(8)},
                                .Fixed = KIT_HOOK(SlowFall),
                                .Base = kSpecialBase,
                                .Rows = kAirDoubleRows,
                                .End = GoesTo(kAirDoubleFrames, actAirForward)};

// The hop without PushOff, reached from the air double's late guards.
const ActionDef kWeslaAirRebound = ReboundDef("rebound hop", kAirReboundRows, false);
const ActionDef kWeslaDiveRebound = ReboundDef("rebound hop of the dive", kDiveReboundRows, true);

// After 20 frames the hover passes to the flurry on its own.
const ActionDef kWeslaHoverIn =
    HoverDef("hover before the air flurry", kHoverInRows, NextAt(kHoverInFrames, wsAirFlurry));
const ActionDef kWeslaHoverOut =
    HoverDef("hover after the air flurry", kHoverOutRows, NextAt(kHoverOutFrames, actAirForward));

// The start zeroes her horizontal speed and gives one push of 480, while the per-frame zero Y
// speed with gravity off holds her height for all 44 frames.
const ActionDef kWeslaAirFlurry{
    .Name = "air flurry",
    .AttackLevel = 1,
    .LandingAction = actLand,
    .Every = {kKnocksDown, GuardedBonus(800), HitStop(2), Combo(5), {F::VelocityY, 0}, {F::NoGravity, 1}},
    .Start = {{F::VelocityX, 0}, {F::ImpulseX, 480}},
    .Base = kSpecialBase,
    .Rows = kAirFlurryRows,
    .End = NextAt(kAirFlurryFrames, wsHoverOut)};
