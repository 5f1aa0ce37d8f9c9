// Dorvan's super moves: the fan of sparks from the ground, the diagonal drop from the air, the grab super
// and the top super that leaps, grabs on landing, shakes the held opponent and slams it twice. Hooks do
// what a constant write cannot: paying, the attack written on every frame without switching it on, the
// opponent's own fields, the turn over the opponent, the shaking hold and the hidden stage.
#include <array>
#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/specials.h"
#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;
using namespace dorvan_moves;

namespace {

// Nothing open.
constexpr Cancels C0 = kClosed;
// The recoveries: another super may follow.
constexpr Cancels C4 = N(Group(cgSuper));
// The ground supers' wind-up: the top super may still cut in.
constexpr Cancels C5 = N(Group(cgMaxSuper));
// The air super's wind-up: supers and the top super.
constexpr Cancels C6 = N(Groups(cgSuper, cgMaxSuper));

constexpr int32_t kFanRecoveryAction = 1330;
constexpr int32_t kTopGrabAction = 1338;

constexpr int32_t kClip4 = 4;
constexpr int32_t kClip5 = 5;

// A super's cost and its flash, on the row that sets SuperFlashLevel.
void PaySuper(int32_t slot) { PayAndFlash(slot, kDorvanSuperCost); }
constexpr Hook kPaySuper = KIT_HOOK(PaySuper);

constexpr int32_t kAirCellFrames = 2;
constexpr std::span<const int32_t> kAirCells = kDorvanHopBackCells;

// ---- 1328/1334 -> 1329/1335 -> 1330: the fan -----------------------------------------------------------

constexpr ActionRow kFanSuperRows[] = {
    {.At = Frames(0, 5), .Cell = 144, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C5},
    {.At = Frame(6), .Cell = 145, .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 2}}, .Call = kPaySuper},
    {.At = FramesFrom(7), .Cell = 145},
};

constexpr int32_t kFanCells[] = {146, 147, 148};
constexpr std::array<ActionRow, 2> FanRows(int32_t kind) {
    return {ActionRow{.At = Frame(0), .CellLoop = kFanCells, .Spawn = SpawnRequest{kind, -400, -1400}},
            ActionRow{.At = FramesFrom(1), .CellLoop = kFanCells, .Off = true}};
}
constexpr auto kFanLPRows = FanRows(13);
constexpr auto kFanHPRows = FanRows(19);

constexpr ActionRow kFanRecoveryRows[] = {
    {.At = Frames(0, 4), .Cell = 149, .Off = true},
    {.At = Frames(5, 9), .Cell = 150},
    {.At = Frames(10, 14), .Cell = 151},
    {.At = FramesFrom(15), .Cell = 152},
};

// ---- 1331 -> 1332 -> 1333: the air super ---------------------------------------------------------------

constexpr ActionRow kAirSuperRows[] = {
    {.At = Frames(0, 4), .Cell = 160, .Off = true, .Cancel = C6},
    {.At = Frame(5), .Cell = 161, .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 2}}, .Call = kPaySuper},
    {.At = FramesFrom(6), .Cell = 161, .Extras = {{F::HurtOff, 1}}},
};

// The climb and the fall die away by the same extended-precision factor on every frame.
constexpr long double kDamp = 0.6L;
void Damp(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = Scaled(r.VelocityY, kDamp);
}

constexpr ActionRow kAirSuperThrowRows[] = {
    {.At = Frame(0),
     .Cell = 3,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, -480}, {F::VelocityY, 800}},
     .Spawn = SpawnRequest{16, 1600, 1600}},
    {.At = Frames(1, 7),
     .CellLoop = kAirCells,
     .LoopFrames = kAirCellFrames,
     .Off = true,
     .Extras = {{F::HurtOff, 1}}},
    {.At = FramesFrom(8),
     .CellLoop = kAirCells,
     .LoopFrames = kAirCellFrames,
     .Off = true,
     .Call = KIT_HOOK(Damp)},
};

constexpr ActionRow kAirSuperFallRows[] = {
    {.At = Frame(0), .CellLoop = kAirCells, .LoopFrames = kAirCellFrames, .Off = true},
    {.At = FramesFrom(1), .CellLoop = kAirCells, .LoopFrames = kAirCellFrames},
};

// ---- 1349 -> 1350 -> 1351 -> 1352: the grab super -------------------------------------------------------

constexpr Attack kGrab = Same(acHigh, hrThrow, 0, 30);
void GrabData(int32_t slot) { WriteAttack(slot, kGrab); }

// Paid whether or not the grab connects: his own histories emptied, the opponent's scaling lowered and its
// last hit level raised.
void OpenGrabSuper(int32_t slot) {
    PaySuper(slot);
    ClearInputHistories(slot);
    TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    opp.ComboScaling -= 20;
    opp.LastHitLevel = 3;
}

constexpr ActionRow kGrabSuperRows[] = {
    {.At = Frame(0),
     .Cell = 177,
     .On = kGrab,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Motion = {{F::VelocityX, 0}},
     .Call = KIT_HOOK(OpenGrabSuper)},
    {.At = Frame(1), .Cell = 178, .Call = KIT_HOOK(GrabData)},
    {.At = Frame(2), .Cell = 178},
    {.At = Frames(3, 4), .Cell = 179, .Off = true, .Extras = {{F::ActionOnHit, 0}, {F::ActionOnGuard, 0}}},
    {.At = Frames(5, 6), .Cell = 177, .Off = true},
    {.At = Frame(7), .Cell = 176, .Off = true},
};

// The hold's attack is written on every frame; the grab super's never goes on, the top super's on even
// frames only.
constexpr Attack kHoldHit = Same(acMid, hrNoFlinch, 1200, 100);
void HoldData(int32_t slot) { WriteAttack(slot, kHoldHit); }

constexpr int32_t kHoldCells[] = {178, 179};

// Held above him, then carried up and back in a leap.
constexpr std::array<ActionRow, 3> HoldTail(int32_t leapFrom, int32_t leapX, int32_t leapY) {
    return {
        ActionRow{.At = Frames(leapFrom - 8, leapFrom - 1),
                  .Cell = 180,
                  .Off = true,
                  .Extras = {{F::HoldOffsetX, 700}, {F::HoldOffsetY, -2200}},
                  .HeldEntry = 39},
        ActionRow{.At = Frame(leapFrom),
                  .Cell = 181,
                  .Extras = {{F::HoldOffsetX, -2000}, {F::HoldOffsetY, -1400}},
                  .Motion = {{F::VelocityX, 0},
                             {F::ImpulseX, leapX},
                             {F::VelocityY, leapY},
                             {F::Posture, psAirLocked}},
                  .HeldEntry = 35},
        ActionRow{.At = FramesFrom(leapFrom + 1),
                  .Cell = 181,
                  .Extras = {{F::HoldOffsetX, -2000}, {F::HoldOffsetY, -1400}},
                  .HeldEntry = 40},
    };
}

constexpr auto kGrabHoldTail = HoldTail(20, -400, 730);
constexpr ActionRow kGrabHoldRows[] = {
    {.At = Frame(0), .Off = true, .HeldEntry = 35},
    {.At = Frames(1, 11),
     .CellLoop = kHoldCells,
     .LoopFrames = 2,
     .Extras = {{F::HoldOffsetX, 1100}, {F::HoldOffsetY, -2300}},
     .HeldEntry = 35},
    kGrabHoldTail[0],
    kGrabHoldTail[1],
    kGrabHoldTail[2],
};

// The held opponent is thrown over him: he turns on the first slam's frame.
void TurnOver(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.FacingRight = static_cast<uint8_t>(r.FacingRight ^ 1u);
}

// Both slams: the opponent shown over his head, thrown over him (first hit), held down, let go (second).
struct SlamPace {
    Attack Slam;
    int32_t SecondComboCost;
    int32_t FirstSpawn;  // kinds at the contact point of an unguarded hit; 0 for none
    int32_t SecondSpawn;
    int32_t Sound;  // kKeep for none
};
constexpr std::array<ActionRow, 4> SlamRows(const SlamPace& p) {
    return {
        ActionRow{.At = Frame(0),
                  .Cell = 181,
                  .Extras = {{F::HoldOffsetX, -2200}, {F::HoldOffsetY, -1300}},
                  .HeldEntry = 45},
        ActionRow{.At = Frame(1),
                  .Cell = 182,
                  .On = p.Slam,
                  .Extras = {{F::AutoHit, 1},
                             {F::GrabOpponent, 1},
                             {F::HoldOffsetX, -3600},
                             {F::HoldOffsetY, 2800},
                             {p.FirstSpawn != 0 ? F::HitSpawnKind : F::None, p.FirstSpawn}},
                  .HeldEntry = 29,
                  .Sound = p.Sound,
                  .Call = KIT_HOOK(TurnOver)},
        ActionRow{.At = Frames(2, 3),
                  .Cell = 184,
                  .Off = true,
                  .Extras = {{F::AutoHit, 1}, {F::GrabOpponent, 1}},
                  .HeldEntry = 30},
        ActionRow{.At = Frame(4),
                  .Cell = 185,
                  .On = p.Slam,
                  .Extras = {{F::AutoHit, 1},
                             {F::GrabOpponent, 0},
                             {F::ComboCost, p.SecondComboCost},
                             {p.SecondSpawn != 0 ? F::HitSpawnKind : F::None, p.SecondSpawn}},
                  .HeldEntry = 29,
                  .Sound = p.Sound},
    };
}

constexpr Attack kGrabSlam = Same(acMid, hrSlam, 7200, 80);
constexpr Attack kTopSlam = Same(acMid, hrSlam, 16800, 92);
void GrabSlamData(int32_t slot) { WriteAttack(slot, kGrabSlam); }
constexpr auto kGrabSlamRows = SlamRows({kGrabSlam, 18, 0, 0, kKeep});

constexpr auto kGrabRecoveryRows = DorvanHopBackRows(-420, 420, C4);

// ---- 1336/1342 -> 1337/1343 -> 1338 -> 1339 -> 1340 -> 1341: the top super ------------------------------

constexpr ActionRow kTopSuperLPRows[] = {{.At = FramesFrom(0), .Cell = 146, .Off = true}};
constexpr ActionRow kTopSuperHPRows[] = {
    {.At = Frames(0, 3), .Cell = 146, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = FramesFrom(4), .Cell = 147, .Off = true, .Extras = {{F::HurtOff, 1}}},
};

constexpr std::array<ActionRow, 3> LeapRows(int32_t leapX, int32_t leapY, int32_t guardedFrom) {
    return {
        ActionRow{.At = Frame(0),
                  .CellLoop = kAirCells,
                  .LoopFrames = kAirCellFrames,
                  .Off = true,
                  .Motion = {{F::VelocityX, 0},
                             {F::Posture, psAirLocked},
                             {F::ImpulseX, leapX},
                             {F::VelocityY, leapY}}},
        ActionRow{.At = Frames(1, guardedFrom - 1), .CellLoop = kAirCells, .LoopFrames = kAirCellFrames},
        ActionRow{.At = FramesFrom(guardedFrom),
                  .CellLoop = kAirCells,
                  .LoopFrames = kAirCellFrames,
                  .Extras = {{F::HurtOff, 1}}},
    };
}
constexpr auto kTopLeapLPRows = LeapRows(800, 360, 12);
constexpr auto kTopLeapHPRows = LeapRows(480, 520, 6);

// The landing grab takes 10000 without a flash; the rest is paid with the freeze once it has caught.
void PayLanding(int32_t slot) { PayGauge(slot, kDorvanSuperCost); }
// From its third frame the grab no longer takes an airborne opponent.
constexpr Attack kGroundGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 30};
void GroundGrabData(int32_t slot) { WriteAttack(slot, kGroundGrab); }

constexpr ActionRow kTopGrabRows[] = {
    {.At = Frame(0),
     .Cell = 178,
     .On = kGrab,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::VelocityX, 0}},
     .Call = KIT_HOOK(PayLanding)},
    {.At = Frame(1), .Cell = 178, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(2, 7), .Cell = 178, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(GroundGrabData)},
    {.At = Frames(8, 23), .Cell = 179, .Off = true, .Extras = {{F::ActionOnHit, 0}, {F::ActionOnGuard, 0}}},
    {.At = Frames(24, 27), .Cell = 177, .Off = true},
    {.At = Frames(28, 31), .Cell = 176, .Off = true},
};

// The stage is not drawn from the hold to the end of the recovery.
void HideStage(int32_t slot) { FighterRecords[slot].HideStage = 1; }
void TopHoldData(int32_t slot) {
    HoldData(slot);
    HideStage(slot);
}
void TopSlamData(int32_t slot) {
    WriteAttack(slot, kTopSlam);
    HideStage(slot);
}

// Frames 1-51 of the hold: a hit every second frame (25 in all); on the odd frames between them the held
// opponent is pushed away and down, a little more each time.
constexpr int32_t kShakeFirst = 1;
constexpr int32_t kShakeLast = 51;
constexpr size_t kShakeRows = kShakeLast - kShakeFirst + 1;
constexpr std::array<ActionRow, kShakeRows> ShakeRows() {
    std::array<ActionRow, kShakeRows> rows{};
    for (int32_t f = kShakeFirst; f <= kShakeLast; ++f) {
        ActionRow& row = rows[static_cast<size_t>(f - kShakeFirst)];
        row.At = Frame(f);
        row.CellLoop = kHoldCells;
        row.LoopFrames = 2;
        row.HeldEntry = 35;
        if (f % 2 == 0) {
            row.On = kHoldHit;
            row.Extras[0] = {F::AutoHit, 1};
            row.Extras[1] = {F::HoldOffsetX, 1100};
            row.Extras[2] = {F::HoldOffsetY, -2300};
        } else {
            row.Extras[0] = {F::AutoHit, 1};
            row.Extras[1] = {F::HoldOffsetX, 8 * f + 1200};
            row.Extras[2] = {F::HoldOffsetY, 16 * f - 2150};
        }
    }
    rows[0].Sound = kClip4;
    return rows;
}
constexpr auto kShakeRowsAll = ShakeRows();

constexpr ScheduledSpawn kTopHoldSpawns[] = {{Frame(1), {23, 0, 0}}, {Frame(2), {24, 0, 0}}};
constexpr auto kTopHoldTail = HoldTail(60, -480, 630);
// The hold in order: the freeze, the shaking, the carried leap.
constexpr auto TopHoldRows() {
    std::array<ActionRow, 1 + kShakeRows + 3> rows{};
    rows[0] = ActionRow{
        .At = Frame(0), .Off = true, .Extras = {{F::SuperFlashLevel, 3}}, .HeldEntry = 35, .Call = kPaySuper};
    for (size_t i = 0; i < kShakeRows; ++i) rows[1 + i] = kShakeRowsAll[i];
    for (size_t i = 0; i < kTopHoldTail.size(); ++i) rows[1 + kShakeRows + i] = kTopHoldTail[i];
    return rows;
}
constexpr auto kTopHoldRows = TopHoldRows();

constexpr auto kTopSlamRows = SlamRows({kTopSlam, -18, 21, 22, kClip5});
constexpr auto kTopRecoveryRows = DorvanHopBackRows(-620, 620, C4);

// ---- the actions ---------------------------------------------------------------------------------------

// A standing step of a super: its level, the closed cancel base, its rows and its end.
constexpr ActionDef Standing(const char* name, int32_t level, std::span<const ActionRow> rows, EndRule end) {
    return ActionDef{
        .Name = name, .Posture = psStand, .AttackLevel = level, .Base = C0, .Rows = rows, .End = end};
}

// The fan: untouchable throughout.
constexpr ActionDef Fan(const char* name, std::span<const ActionRow> rows) {
    ActionDef d = Standing(name, 3, rows, NextAt(60, kFanRecoveryAction));
    d.Every[0] = {F::HurtOff, 1};
    return d;
}

// The top super's leap, landing into the grab.
constexpr ActionDef Leap(const char* name, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .AttackLevel = 4,
                     .LandingAction = kTopGrabAction,
                     .Every = {{F::Afterimages, 1}},
                     .Base = C0,
                     .Rows = rows};
}

// A landing or standing grab that continues in `caught` on a hit or a guard.
constexpr ActionDef Grab(const char* name, int32_t level, int32_t caught, std::span<const ActionRow> rows,
                         int32_t endAt) {
    ActionDef d = Standing(name, level, rows, GoesTo(endAt, actStand));
    d.Every[0] = {F::Afterimages, 1};
    d.Every[1] = {F::ActionOnHit, caught};
    d.Every[2] = {F::ActionOnGuard, caught};
    return d;
}

// The holds: untouchable, unpushable, the opponent held; the hold's attack written by `data`.
constexpr ActionDef Hold(const char* name, int32_t level, Hook data, std::span<const ActionRow> rows,
                         std::span<const ScheduledSpawn> spawns, EndRule end) {
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .Every = {HitStop(0),
                               {F::HurtOff, 1},
                               {F::Afterimages, 1},
                               {F::PushOff, 1},
                               {F::GrabOpponent, 1},
                               {F::HoldOffsetX, 1200},
                               {F::HoldOffsetY, -2300}},
                     .Fixed = data,
                     .Base = C0,
                     .Schedule = spawns,
                     .Rows = rows,
                     .End = end};
}

// The slams: each hit stops the fight for `stop` frames; what they spawn runs through the stop.
constexpr ActionDef Slam(const char* name, int32_t level, int32_t stop, Hook data,
                         std::span<const ActionRow> rows, int32_t next) {
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .Every = {HitStop(stop),
                               {F::SpawnRunsInFreeze, 1},
                               {F::HurtOff, 1},
                               {F::PushOff, 1},
                               {F::Afterimages, 1},
                               {F::HoldOffsetX, 3600},
                               {F::HoldOffsetY, 2600}},
                     .Fixed = data,
                     .Base = C0,
                     .Rows = rows,
                     .End = NextAt(5, next)};
}

// The hops back after the slams.
constexpr ActionDef Recovery(const char* name, int32_t level, Hook extra, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .Every = {{F::Afterimages, 1}},
                     .Fixed = extra,
                     .Base = C0,
                     .Rows = rows,
                     .End = GoesToFrame0(32, actAirBack)};
}

}  // namespace

const ActionDef kDorvanFanSuperLP = Standing("fan super, light", 3, kFanSuperRows, NextAt(20, 1329));
const ActionDef kDorvanFanSuperHP = Standing("fan super, heavy", 3, kFanSuperRows, NextAt(22, 1335));
const ActionDef kDorvanFanLP = Fan("fan, light", kFanLPRows);
const ActionDef kDorvanFanHP = Fan("fan, heavy", kFanHPRows);
const ActionDef kDorvanFanRecovery =
    Standing("fan recovery", 3, kFanRecoveryRows, GoesToFrame0(45, actStand));

const ActionDef kDorvanAirSuper{.Name = "air super",
                                .AttackLevel = 3,
                                .Every = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}},
                                .Base = C0,
                                .Rows = kAirSuperRows,
                                .End = NextAt(10, 1332)};
const ActionDef kDorvanAirSuperThrow{.Name = "air super, throw",
                                     .AttackLevel = 3,
                                     .Base = C0,
                                     .Rows = kAirSuperThrowRows,
                                     .End = NextAt(40, 1333)};
const ActionDef kDorvanAirSuperFall{.Name = "air super, fall",
                                    .AttackLevel = 3,
                                    .Fixed = KIT_HOOK(Damp),
                                    .Base = C0,
                                    .Rows = kAirSuperFallRows,
                                    .End = GoesToFrame0(48, actAirBack)};

const ActionDef kDorvanGrabSuper = Grab("grab super", 3, 1350, kGrabSuperRows, 8);
const ActionDef kDorvanGrabHold =
    Hold("grab super, hold", 3, KIT_HOOK(HoldData), kGrabHoldRows, {}, NextAt(32, 1351));
const ActionDef kDorvanGrabSlam =
    Slam("grab super, slam", 3, 16, KIT_HOOK(GrabSlamData), kGrabSlamRows, 1352);
const ActionDef kDorvanGrabRecovery = Recovery("grab super, recovery", 3, {}, kGrabRecoveryRows);

const ActionDef kDorvanTopSuperLP = Standing("top super, light", 4, kTopSuperLPRows, NextAt(5, 1337));
const ActionDef kDorvanTopSuperHP = Standing("top super, heavy", 4, kTopSuperHPRows, NextAt(7, 1343));
const ActionDef kDorvanTopLeapLP = Leap("top super, light leap", kTopLeapLPRows);
const ActionDef kDorvanTopLeapHP = Leap("top super, heavy leap", kTopLeapHPRows);
const ActionDef kDorvanTopGrab = Grab("top super, landing grab", 4, 1339, kTopGrabRows, 32);
const ActionDef kDorvanTopHold =
    Hold("top super, hold", 4, KIT_HOOK(TopHoldData), kTopHoldRows, kTopHoldSpawns, NextAt(67, 1340));
const ActionDef kDorvanTopSlam = Slam("top super, slam", 4, 30, KIT_HOOK(TopSlamData), kTopSlamRows, 1341);
const ActionDef kDorvanTopRecovery =
    Recovery("top super, recovery", 4, KIT_HOOK(HideStage), kTopRecoveryRows);
