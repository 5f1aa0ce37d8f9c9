// uqa's shooting moves: the three charge shots and the fifteen release steps they end in, the heavy
// shots, the air throw of two pairs, the ring shots, the marker cash-in and the marker planting. The
// objects they ask for fly on their own; these tables only ask. Families share a shape, so their rows
// come from one builder each.
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"

using namespace kit;

namespace {

// Gauge cost of every paid move in this file, charged through PayEx or PayExAndFlash.
constexpr int32_t kExCost = 8000;
// Sound number played on the first row of each charge level, so it sounds again each time a new
// level starts.
constexpr int32_t kChargeSound = 9;
// Played only by the ground heavy shot, on its firing frame.
constexpr int32_t kHeavyShotSound = 1;
// The Base cancel choice of every move defined in this file.
constexpr CancelChoice kAfterShot = GH(Groups(cgEx, cgMaxSuper));
// Opens the first frames of the gauge ring moves, and of the heavy shots unless ClosedStart is
// set.
constexpr CancelChoice kGaugeOpen = N(Groups(cgSuper, cgMaxSuper));
// Set on the wind-up and firing rows, so the cancel window opens only on those frames and not on
// the recovery.
constexpr CancelChoice kShotOpen = N(Groups(cgEx, cgMaxSuper));

// In the air she keeps 30 % of her vertical speed on every call (toward zero), so she hangs while she
// charges or shoots.
void Brake(int32_t slot) {
    // Used as the Fixed hook of the air charge and the plain ring moves. Each call shrinks the
    // speed again. For example, a VelocityY of -800 becomes -240 and then -72, so she quickly
    // comes to a hang.
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = Scaled(r.VelocityY, 0.3L);
}
// Called on the heavy shot's firing row when the cost is paid at the shot rather than on frame 0.
void PayEx(int32_t slot) { PayGauge(slot, kExCost); }
// Pays and flashes together. It is used on frame 0 of the heavy shots that pay up front, and on
// the firing frame of the gauge ring moves.
void PayExAndFlash(int32_t slot) {
    PayGauge(slot, kExCost);
    StartSuperFlash(slot);
}
// Flash only: the air heavy shot flashes on frame 0 and leaves the payment to PayEx on frame 12.
void Flash(int32_t slot) { StartSuperFlash(slot); }

// ---- 1325, 1335, 1355: charge shots -----------------------------------------------------------------

// Both punches up: the charge fires at the level it reached.
bool PunchesUp(int32_t slot) {
    // Evaluated by each charge row's chain. While either punch button still has a positive hold,
    // the chain fails and the charge simply runs on to the next row.
    const TFighterRecord& r = FighterRecords[slot];
    return r.HoldLP <= 0 && r.HoldHP <= 0;
}

// A level's frames: cell A from First, cell B from Half up to Last.
struct ChargeLevel {
    // First frame of the level; the first row plays the charge sound here and shows CellA.
    int32_t First;
    // First frame that shows CellB. The top level ignores it, because its single row runs from
    // First to Last.
    int32_t Half;
    // Last frame of the level. For the top level it also fixes when ChargeDef's End fires, at Last
    // + 1.
    int32_t Last;
    int32_t CellA;
    int32_t CellB;
};
// Six-frame levels: 12-17, 18-23, 24-29 and 30-35, then a top level of 36-38. The top level's Half
// of 39 is never read.
constexpr ChargeLevel kGroundLevels[kUqaChargeLevels] = {
    {12, 15, 17, 175, 177}, {18, 21, 23, 176, 178}, {24, 27, 29, 176, 177},
    {30, 33, 35, 178, 179}, {36, 39, 38, 180, 180},
};
// Eight-frame levels: 12-19, 20-27, 28-35 and 36-43, then a top level of 44-47. The top level's
// Half of 48 is never read.
constexpr ChargeLevel kAirLevels[kUqaChargeLevels] = {
    {12, 16, 19, 175, 177}, {20, 24, 27, 176, 178}, {28, 32, 35, 176, 177},
    {36, 40, 43, 178, 179}, {44, 48, 47, 180, 180},
};

using ReleaseChains = std::array<std::array<Chain, 1>, kUqaChargeLevels>;
// Level i gets one chain to step firstStep + i. Releasing during level 2 therefore goes to
// firstStep + 2, the third step of that family.
constexpr ReleaseChains ReleaseTo(int32_t firstStep) {
    ReleaseChains c{};
    for (int32_t i = 0; i < kUqaChargeLevels; ++i)
        c[i][0] = Always().If(KIT_TEST(PunchesUp)).Next(firstStep + i);
    return c;
}
// Each charge move gets its own release family; ChargeRows puts chain i on both rows of level i.
constexpr ReleaseChains kReleaseLP = ReleaseTo(uqaVolleyLPSteps);
constexpr ReleaseChains kReleaseHP = ReleaseTo(uqaVolleyHPSteps);
constexpr ReleaseChains kReleaseAir = ReleaseTo(uqaAirVolleySteps);

// Wind-up (three rows), then two rows per level but one for the top level, which is one pose.
constexpr int32_t kChargeRows = 3 + 2 * (kUqaChargeLevels - 1) + 1;
// Lays out rows in frame order: three wind-up rows over frames 0-11, then each level's rows from
// the table. With the five levels listed, that makes 12 rows. For the ground table, level 0
// becomes rows 3 and 4 at frames 12-14 and 15-17, and the top level is row 11 at frames 36-38 with
// cell 180.
constexpr std::array<ActionRow, kChargeRows> ChargeRows(const ChargeLevel (&levels)[kUqaChargeLevels],
                                                        const ReleaseChains& release) {
    std::array<ActionRow, kChargeRows> rows{};
    // Only the wind-up's first row carries Off and the cancel window; the later wind-up rows carry
    // neither.
    rows[0] = ActionRow{.At = Frames(0, 3), .Cell = 174, .Off = true, .Cancel = kShotOpen};
    rows[1] = ActionRow{.At = Frames(4, 7), .Cell = 175};
    rows[2] = ActionRow{.At = Frames(8, 11), .Cell = 176};
    // Next free row. After the loop it equals kChargeRows, since the non-top levels add two rows
    // each and the top level adds one.
    int32_t n = 3;
    for (int32_t i = 0; i < kUqaChargeLevels; ++i) {
        const ChargeLevel& l = levels[i];
        const bool top = i == kUqaChargeLevels - 1;
        // Both rows of a level carry the same release chain, so releasing anywhere in that level
        // picks that level's step. Only the first row replays the sound.
        rows[n++] = ActionRow{.At = Frames(l.First, top ? l.Last : l.Half - 1),
                              .Cell = l.CellA,
                              .Sound = kChargeSound,
                              .Chains = release[i]};
        if (!top) rows[n++] = ActionRow{.At = Frames(l.Half, l.Last), .Cell = l.CellB, .Chains = release[i]};
    }
    return rows;
}
constexpr auto kGroundChargeLPRows = ChargeRows(kGroundLevels, kReleaseLP);
constexpr auto kGroundChargeHPRows = ChargeRows(kGroundLevels, kReleaseHP);
constexpr auto kAirChargeRows = ChargeRows(kAirLevels, kReleaseAir);

// If the punches are never raised, End moves to topStep once the top level ends: at frame 39 on
// the ground or frame 48 in the air. The shot then fires at the top level anyway. Only the air
// version gets Brake to hold her up.
constexpr ActionDef ChargeDef(const char* name, std::span<const ActionRow> rows, int32_t topStep, bool air) {
    const int32_t last =
        air ? kAirLevels[kUqaChargeLevels - 1].Last : kGroundLevels[kUqaChargeLevels - 1].Last;
    return ActionDef{.Name = name,
                     .Posture = air ? psAir : psStand,
                     .AttackLevel = 1,
                     .Fixed = air ? KIT_HOOK(Brake) : Hook{},
                     .Base = kAfterShot,
                     .Rows = rows,
                     .End = NextAt(last + 1, topStep)};
}

// ---- 1326-1330, 1336-1340, 1356-1360: release steps -------------------------------------------------

// One shot on frame 0, then the recovery; the air steps hop up and back as they fire.
constexpr std::array<ActionRow, 6> StepRows(int32_t kind, int32_t offsetY, bool air, int32_t impulseX) {
    // Row 0 fires the shot and opens cancels on frame 0; row 1 keeps cancels open for frames 1-3.
    // The object spawns at (1600, offsetY).
    std::array<ActionRow, 6> rows{};
    rows[0] = ActionRow{.At = Frame(0),
                        .Cell = 181,
                        .Off = true,
                        .Spawn = SpawnRequest{kind, 1600, offsetY},
                        .Cancel = kShotOpen};
    // Air steps lock the air posture and set VelocityY to 240 on the firing frame. The ImpulseX is
    // negative for every level, so each air shot pushes her back.
    if (air) {
        rows[0].Motion[0] = {F::Posture, psAirLocked};
        rows[0].Motion[1] = {F::VelocityY, 240};
        rows[0].Motion[2] = {F::ImpulseX, impulseX};
    }
    rows[1] = ActionRow{.At = Frames(1, 3), .Cell = 181, .Cancel = kShotOpen};
    rows[2] = ActionRow{.At = Frames(4, 7), .Cell = 182};
    rows[3] = ActionRow{.At = Frames(8, 11), .Cell = 183};
    rows[4] = ActionRow{.At = Frames(12, 15), .Cell = 184};
    rows[5] = ActionRow{.At = Frames(16, 20), .Cell = 174};
    return rows;
}
// The push-back grows by 40 for each level, from -160 on the first step to -320 on the fifth.
constexpr int32_t kAirHops[kUqaChargeLevels] = {-160, -200, -240, -280, -320};
constexpr std::array<std::array<ActionRow, 6>, kUqaChargeLevels> FamilySteps(int32_t firstKind,
                                                                             int32_t offsetY, bool air) {
    std::array<std::array<ActionRow, 6>, kUqaChargeLevels> s{};
    // Step i spawns kind firstKind + i, so the fifth light step spawns uqkVolleyFirst + 4.
    for (int32_t i = 0; i < kUqaChargeLevels; ++i) s[i] = StepRows(firstKind + i, offsetY, air, kAirHops[i]);
    return s;
}
constexpr auto kStepsLP = FamilySteps(uqkVolleyFirst, 0, false);
constexpr auto kStepsHP = FamilySteps(uqkHeavyVolleyFirst, -2000, false);
// The air steps spawn the same kinds as the ground light steps; they differ only in the hop on the
// firing frame.
constexpr auto kStepsAir = FamilySteps(uqkVolleyFirst, 0, true);

// The rows end at frame 20, and End at 21 returns her to stand, or to air neutral for the air
// steps. Air steps have no Brake, so after the hop she falls normally.
constexpr ActionDef StepDef(const char* name, std::span<const ActionRow> rows, bool air) {
    return ActionDef{.Name = name,
                     .Posture = air ? psAir : psStand,
                     .AttackLevel = 1,
                     .Base = kAfterShot,
                     .Rows = rows,
                     .End = NextAt(21, air ? actAirNeutral : actStand)};
}

// ---- 1331, 1361, 1362: heavy shots ------------------------------------------------------------------

struct HeavyShot {
    // Object kind spawned on frame 12 at (1600, 0).
    int32_t Kind;
    bool Air;          // hangs in the air until the shot, then hops back
    bool PaysAtShot;   // pays when it fires rather than on frame 0
    bool Recoil;       // the ground shot's recoil and sound
    bool ClosedStart;  // frames 0-1 open nothing without contact
};
// Rows cover frames 0-23: wind-up cells over frames 0-11, the shot on frame 12, then recovery over
// frames 13-23. Frame 0 flashes and turns her in every variant; only who pays, and when, differs.
constexpr std::array<ActionRow, 14> HeavyShotRows(const HeavyShot& s) {
    std::array<ActionRow, 14> rows{};
    // An empty CancelChoice closes frames 0-1. Otherwise kGaugeOpen lets those two frames cancel
    // into the super groups.
    const CancelChoice start = s.ClosedStart ? CancelChoice{} : kGaugeOpen;
    rows[0] = ActionRow{.At = Frame(0),
                        .Cell = 174,
                        .Off = true,
                        .Extras = {{F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
                        .Cancel = start,
                        .Call = s.PaysAtShot ? KIT_HOOK(Flash) : KIT_HOOK(PayExAndFlash)};
    rows[1] = ActionRow{.At = Frame(1), .Cell = 174, .Off = true, .Cancel = start};
    const int32_t cells[] = {175, 176, 177, 178, 179};
    // Five two-frame rows: cells 175-179 cover frames 2-11.
    for (int32_t i = 0; i < 5; ++i)
        rows[2 + i] = ActionRow{.At = Frames(2 + 2 * i, 3 + 2 * i), .Cell = cells[i]};
    rows[7] = ActionRow{.At = Frame(12), .Cell = 180, .Spawn = SpawnRequest{s.Kind, 1600, 0}};
    // Recoil pushes her back by 1000 and plays the shot sound.
    if (s.Recoil) {
        rows[7].Motion[0] = {F::ImpulseX, -1000};
        rows[7].Sound = kHeavyShotSound;
    }
    // The air variant zeroes vertical speed and turns gravity off for rows 0-6 (frames 0-11). The
    // firing row then overwrites Motion[0], so a shot with both Air and Recoil set would lose the
    // recoil push. The air hop matches the fifth air step: VelocityY 240 and ImpulseX -320.
    if (s.Air) {
        rows[0].Motion[0] = {F::VelocityY, 0};
        rows[0].Motion[1] = {F::Posture, psAirLocked};
        for (int32_t i = 0; i <= 6; ++i) {
            rows[i].Extras[2] = {F::NoGravity, 1};
            if (i <= 3) rows[i].Extras[3] = {F::HurtOff, 1};  // frames 0-5
        }
        rows[7].Motion[0] = {F::Posture, psAirLocked};
        rows[7].Motion[1] = {F::VelocityY, 240};
        rows[7].Motion[2] = {F::ImpulseX, -320};
    }
    // Pays on the firing frame. For PaysAtShot, frame 0 only flashed, so the cost is taken exactly
    // once.
    if (s.PaysAtShot) rows[7].Call = KIT_HOOK(PayEx);
    rows[8] = ActionRow{.At = Frame(13), .Cell = 180};
    // Recovery cells over frames 14-23, two frames each, ending on the neutral cell 174.
    const int32_t late[] = {181, 182, 183, 184, 174};
    for (int32_t i = 0; i < 5; ++i)
        rows[9 + i] = ActionRow{.At = Frames(14 + 2 * i, 15 + 2 * i), .Cell = late[i]};
    return rows;
}
// The ground and air heavy shots spawn the same kind; only Recoil, Air and the time of payment
// differ.
constexpr auto kHeavyShotRows = HeavyShotRows({uqkExVolleyFirst, false, false, true, false});
constexpr auto kAirHeavyShotRows = HeavyShotRows({uqkExVolleyFirst, true, true, false, false});
// Kind 56 is the mirror clone in uqa's kind table. This shot pays on frame 0 and keeps its first
// two frames closed.
constexpr auto kMirrorShotRows = HeavyShotRows({56, false, false, false, true});

// ---- 1363: air throw of two pairs -------------------------------------------------------------------

constexpr ActionRow kAirThrowRows[] = {
    {.At = Frame(0)},
    {.At = Frames(1, 7), .Cell = 285, .Off = true, .Cancel = kShotOpen},
    {.At = Frame(8),
     .Cell = 286,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 660}, {F::ImpulseX, -400}},
     .Spawn = SpawnRequest{59, -830, 1600}},
    {.At = Frame(9), .Cell = 286, .Spawn = SpawnRequest{60, 2400, -1600}},
    {.At = Frame(10), .Cell = 286, .Spawn = SpawnRequest{59, -800, 1600}},
    {.At = Frame(11), .Cell = 286, .Spawn = SpawnRequest{60, 2400, -1600}},
    {.At = Frames(12, 23), .Cell = 287, .Cancel = kShotOpen},
    {.At = FramesFrom(24), .Cell = 287},
};

// ---- 1369-1374: ring shots, cash-in, marker planting ------------------------------------------------

// The plain moves fire on 16; the wind-up and the shot's frames open groups 5-7 without contact.
constexpr std::array<ActionRow, 10> PlainRingRows(int32_t kind, bool hurtOff) {
    // Rows cover frames 0-35. The wind-up goes 174, 175, 176 and back to 175, the shot comes on
    // frame 16, and recovery fills frames 20-35.
    std::array<ActionRow, 10> rows{};
    rows[0] = ActionRow{.At = Frames(0, 3), .Cell = 174, .Off = true, .Cancel = kShotOpen};
    rows[1] = ActionRow{.At = Frames(4, 7), .Cell = 175};
    rows[2] = ActionRow{.At = Frames(8, 11), .Cell = 176};
    rows[3] = ActionRow{.At = Frames(12, 15), .Cell = 175};
    rows[4] = ActionRow{.At = Frame(16), .Cell = 181, .Off = true, .Cancel = kShotOpen};
    // A kind of 0 spawns nothing, so the cash-in plays the same motion without firing an object.
    if (kind != 0) rows[4].Spawn = SpawnRequest{kind, 1600, 0};
    rows[5] = ActionRow{.At = Frames(17, 19), .Cell = 181, .Off = true, .Cancel = kShotOpen};
    // With hurtOff set, rows 0-5 carry HurtOff, which covers frames 0-19 from the wind-up through
    // the end of the shot pose.
    if (hurtOff) {
        for (int32_t i = 0; i <= 5; ++i) rows[i].Extras[0] = {F::HurtOff, 1};
    }
    rows[6] = ActionRow{.At = Frames(20, 23), .Cell = 182};
    rows[7] = ActionRow{.At = Frames(24, 27), .Cell = 183};
    rows[8] = ActionRow{.At = Frames(28, 31), .Cell = 184};
    rows[9] = ActionRow{.At = Frames(32, 35), .Cell = 174};
    return rows;
}
// Kinds 70, 72 and 78 are ring shots in uqa's kind table. Only the heavy ring shot and the cash-in
// turn on HurtOff.
constexpr auto kRingLPRows = PlainRingRows(70, false);
constexpr auto kRingHPRows = PlainRingRows(72, true);
constexpr auto kRingLKRows = PlainRingRows(78, false);
constexpr auto kCashInRows = PlainRingRows(0, true);

// The gauge moves fire on 20 with a flash and hold the shot's pose to 23; the planting adds two more
// markers on the next two frames.
constexpr std::array<ActionRow, 13> GaugeRingRows(int32_t kind, bool plants) {
    // Rows cover frames 0-39. The wind-up ends on cell 177 over frames 16-19, the firing pose
    // holds frames 20-23 with cancels open, and recovery runs over frames 24-39.
    std::array<ActionRow, 13> rows{};
    rows[0] = ActionRow{.At = Frames(0, 3), .Cell = 174, .Off = true, .Cancel = kGaugeOpen};
    rows[1] = ActionRow{.At = Frames(4, 7), .Cell = 175};
    rows[2] = ActionRow{.At = Frames(8, 11), .Cell = 176};
    rows[3] = ActionRow{.At = Frames(12, 15), .Cell = 175};
    rows[4] = ActionRow{.At = Frames(16, 19), .Cell = 177};
    // Pays the gauge and flashes on the firing frame. The planting places its first marker at x
    // 6400 instead of the usual 1600.
    rows[5] = ActionRow{.At = Frame(20),
                        .Cell = 181,
                        .Off = true,
                        .Extras = {{F::SuperFlashLevel, 1}},
                        .Spawn = SpawnRequest{kind, plants ? 6400 : 1600, 0},
                        .Cancel = kShotOpen,
                        .Call = KIT_HOOK(PayExAndFlash)};
    rows[6] = ActionRow{.At = Frame(21), .Cell = 181, .Off = true, .Cancel = kShotOpen};
    rows[7] = ActionRow{.At = Frame(22), .Cell = 181, .Off = true, .Cancel = kShotOpen};
    // Planting adds markers at (-6400, 0) on frame 21 and at (4800, -1600) on frame 22. That is
    // three markers in all across frames 20-22.
    if (plants) {
        rows[6].Spawn = SpawnRequest{uqkMarker, -6400, 0};
        rows[7].Spawn = SpawnRequest{uqkMarker, 4800, -1600};
    }
    rows[8] = ActionRow{.At = Frame(23), .Cell = 181, .Off = true, .Cancel = kShotOpen};
    rows[9] = ActionRow{.At = Frames(24, 27), .Cell = 182};
    rows[10] = ActionRow{.At = Frames(28, 31), .Cell = 183};
    rows[11] = ActionRow{.At = Frames(32, 35), .Cell = 184};
    rows[12] = ActionRow{.At = Frames(36, 39), .Cell = 174};
    return rows;
}
// Kind 74 is a ring shot in uqa's kind table; the planting spawns uqkMarker on all three frames.
constexpr auto kRingExRows = GaugeRingRows(74, false);
constexpr auto kPlantingRows = GaugeRingRows(uqkMarker, true);

// All four plain ring moves count as air moves and use Brake. Their rows end at frame 35, and End
// at 36 moves her to air forward.
constexpr ActionDef PlainRingDef(const char* name, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .Posture = psAir,
                     .AttackLevel = 1,
                     .Fixed = KIT_HOOK(Brake),
                     .Base = kAfterShot,
                     .Rows = rows,
                     .End = NextAt(36, actAirForward)};
}
// The gauge moves stop her dead in the air.
constexpr ActionDef GaugeRingDef(const char* name, std::span<const ActionRow> rows) {
    // Every zeroes both velocities and the step and turns off gravity, so she hangs fixed for all
    // 40 frames. AttackLevel 2 sets these moves apart from the level-1 moves in this file. End at
    // 40 follows the last row's frame 39.
    return ActionDef{.Name = name,
                     .Posture = psAir,
                     .AttackLevel = 2,
                     .Every = {{F::VelocityY, 0}, {F::VelocityX, 0}, {F::StepX, 0}, {F::NoGravity, 1}},
                     .Base = kAfterShot,
                     .Rows = rows,
                     .End = NextAt(40, actAirForward)};
}

}  // namespace

// topStep is the family's fifth step, the one the top level releases into, so holding past the top
// level fires that shot.
const ActionDef kUqaChargeLP =
    ChargeDef("light punch charge", kGroundChargeLPRows, uqaVolleyLPSteps + 4, false);
const ActionDef kUqaChargeHP =
    ChargeDef("heavy punch charge", kGroundChargeHPRows, uqaVolleyHPSteps + 4, false);
const ActionDef kUqaAirCharge = ChargeDef("air charge", kAirChargeRows, uqaAirVolleySteps + 4, true);

// Each step takes one level's rows. Step n spawns kind firstKind + n - 1 and is reached by
// releasing during level n.
const ActionDef kUqaStepLP1 = StepDef("light charge shot 1", kStepsLP[0], false);
const ActionDef kUqaStepLP2 = StepDef("light charge shot 2", kStepsLP[1], false);
const ActionDef kUqaStepLP3 = StepDef("light charge shot 3", kStepsLP[2], false);
const ActionDef kUqaStepLP4 = StepDef("light charge shot 4", kStepsLP[3], false);
const ActionDef kUqaStepLP5 = StepDef("light charge shot 5", kStepsLP[4], false);
const ActionDef kUqaStepHP1 = StepDef("heavy charge shot 1", kStepsHP[0], false);
const ActionDef kUqaStepHP2 = StepDef("heavy charge shot 2", kStepsHP[1], false);
const ActionDef kUqaStepHP3 = StepDef("heavy charge shot 3", kStepsHP[2], false);
const ActionDef kUqaStepHP4 = StepDef("heavy charge shot 4", kStepsHP[3], false);
const ActionDef kUqaStepHP5 = StepDef("heavy charge shot 5", kStepsHP[4], false);
const ActionDef kUqaStepAir1 = StepDef("air charge shot 1", kStepsAir[0], true);
const ActionDef kUqaStepAir2 = StepDef("air charge shot 2", kStepsAir[1], true);
const ActionDef kUqaStepAir3 = StepDef("air charge shot 3", kStepsAir[2], true);
const ActionDef kUqaStepAir4 = StepDef("air charge shot 4", kStepsAir[3], true);
const ActionDef kUqaStepAir5 = StepDef("air charge shot 5", kStepsAir[4], true);

// Afterimages for the whole move. The rows end at frame 23, and End at 24 returns her to stand.
const ActionDef kUqaHeavyShot{.Name = "heavy shot",
                              .Posture = psStand,
                              .AttackLevel = 1,
                              .Every = {{F::Afterimages, 1}},
                              .Base = kAfterShot,
                              .Rows = kHeavyShotRows,
                              .End = NextAt(24, actStand)};
// The air version also spawns uqkExVolleyFirst, then falls to air neutral at frame 24 after its
// hop.
const ActionDef kUqaAirHeavyShot{.Name = "air heavy shot",
                                 .Posture = psAir,
                                 .AttackLevel = 1,
                                 .Every = {{F::Afterimages, 1}},
                                 .Base = kAfterShot,
                                 .Rows = kAirHeavyShotRows,
                                 .End = NextAt(24, actAirNeutral)};
// Same timing as the ground heavy shot, but with no recoil and a closed start.
const ActionDef kUqaMirrorShot{.Name = "mirror shot",
                               .Posture = psStand,
                               .AttackLevel = 1,
                               .Every = {{F::Afterimages, 1}},
                               .Base = kAfterShot,
                               .Rows = kMirrorShotRows,
                               .End = NextAt(24, actStand)};
// Frame 0 has no cell. Frames 8-11 spawn kinds 59 and 60 twice in turn, at mirrored offsets, while
// the first firing frame sets the hop. The last row holds cell 287 from frame 24 until End moves
// to air back at frame 60.
const ActionDef kUqaAirThrow{.Name = "air throw of two pairs",
                             .Posture = psAir,
                             .AttackLevel = 1,
                             .Base = kAfterShot,
                             .Rows = kAirThrowRows,
                             .End = NextAt(60, actAirBack)};

// The light and kick versions differ only in the kind they spawn.
const ActionDef kUqaRingLP = PlainRingDef("light ring shot", kRingLPRows);
const ActionDef kUqaRingHP = PlainRingDef("heavy ring shot", kRingHPRows);
const ActionDef kUqaRingLK = PlainRingDef("kick ring shot", kRingLKRows);
// The cash-in spawns nothing itself; it is the ring motion with HurtOff over its first 20 frames.
const ActionDef kUqaCashIn = PlainRingDef("marker cash-in", kCashInRows);
// Pays and flashes on frame 20, then spawns a single kind-74 object.
const ActionDef kUqaRingEx = GaugeRingDef("gauge ring shot", kRingExRows);
// Pays once, on frame 20, and plants three markers over frames 20-22.
const ActionDef kUqaPlanting = GaugeRingDef("marker planting", kPlantingRows);
