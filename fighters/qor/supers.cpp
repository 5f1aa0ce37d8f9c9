// Qor's supers. The recall (1344) calls every remnant of his hits home; the clone (1334) nothing enters;
// the air super (1356) hangs in the air and dashes once; the summons (1364 with its rush 1365 and landing
// 1366, and 1367) put a figure on the stage; the top super rises hidden (1357), drops onto the opponent
// (1358) and either strikes (1359) or lands badly (1360), which costs him life and lowers his life ceiling
// down to the mark that offers the hidden move. Hooks do what a constant write cannot: paying, rewriting
// his objects, placing him, writing into the opponent's record and the screen shake.
#include <cstdint>
#include <iterator>

#include "fighters/kit/damp.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/kit/row_hooks.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"

using namespace kit;
using namespace qor_attacks;

namespace {

constexpr int32_t kStock = 10000;
constexpr int32_t kTwoStocks = 20000;
constexpr int32_t kStrikeClip = 6;
constexpr int32_t kHidden = 0;  // effect sheet cell 0: hidden
constexpr int32_t kEffectSheet = 1;

// The kinds these moves ask for.
constexpr int32_t kFlash = 1;
constexpr int32_t kClone = 5;
constexpr int32_t kRecalled = 11;
constexpr int32_t kPuff = 21;
constexpr int32_t kAirSuperPicture = 22;
constexpr int32_t kAirSuperFlyer = 23;
constexpr int32_t kScene = 24;
constexpr int32_t kClosingPicture = 25;
constexpr int32_t kCounterScene = 27;
constexpr int32_t kFarFigure = 30;

constexpr FieldSet kPassesThrough{F::HurtOff, 1};
constexpr FieldSet kFaces{F::TurnRequest, 1};
constexpr FieldSet kHangs{F::NoGravity, 1};

// ---- 1344: the recall ---------------------------------------------------------------------------------

// Remnants and items: each becomes the start of the homing chain. Written straight into the slot, live or
// not: the engine makes no kind change, so nothing else of the object is cleared.
constexpr bool Recallable(int32_t kind) { return kind == 3 || kind == 4 || (kind >= 6 && kind <= 10); }

void Recall(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    for (TFighterObject& o : r.Objects) {
        if (!Recallable(o.Kind)) continue;
        o.Kind = kRecalled;
        o.Frame = 0;
    }
    // The stance re-arms its weak knockdown every eighth frame; each stays live until it connects.
    if (r.ActionFrame % 8 == 0) r.AttackOff = 0;
}

constexpr Attack kRecallStance = Same(acMid, hrKnockdown, 400, 100);
constexpr int32_t kRecallCells[] = {173, 174};

constexpr ActionRow kRecallRows[] = {
    {.At = Frames(0, 1), .Cell = 170, .Off = true},
    {.At = Frame(2),
     .Cell = 170,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 2}},
     .Call = KIT_HOOK(PayAndFlash<kStock>)},
    {.At = Frames(3, 5), .Cell = 171, .Extras = {kPassesThrough}},
    {.At = Frames(6, 8), .Cell = 172, .Extras = {kPassesThrough}},
    {.At = Frames(9, 79), .CellLoop = kRecallCells, .LoopFrames = 2, .Call = KIT_HOOK(Recall)},
};

// ---- 1334: the clone ----------------------------------------------------------------------------------

constexpr ActionRow kCloneRows[] = {
    {.At = Frame(0),
     .Cell = 82,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 2}},
     .Spawn = SpawnRequest{kClone, 0, 0},
     .Call = KIT_HOOK(PayAndFlash<kStock>)},
    {.At = Frames(1, 19), .Cell = 82, .Extras = {kPassesThrough}},
};

// ---- 1356: the air super ------------------------------------------------------------------------------

constexpr int32_t kHangCells[] = {264, 265};

constexpr ActionRow kAirSuperRows[] = {
    {.At = Frames(0, 2),
     .Cell = 262,
     .Off = true,
     .Extras = {kPassesThrough},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Cancel = N(Groups(6, 7))},
    {.At = Frame(3),
     .Cell = 263,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 2}, kFaces},
     .Call = KIT_HOOK(PayAndFlash<kStock>)},
    {.At = Frame(4), .Cell = 263, .Extras = {kPassesThrough}},
    {.At = Frame(5),
     .Cell = 267,
     .On = Same(acAir, hrBlowAway, 15000, 100),
     .Extras = {kPassesThrough},
     .Motion = {{F::ImpulseX, 2000}},
     .Spawn = SpawnRequest{kAirSuperFlyer, 800, -1600},
     .Sound = kStrikeClip},
    {.At = Frames(6, 19), .Cell = 266, .Extras = {kPassesThrough}},
    {.At = Frames(20, 59), .CellLoop = kHangCells, .LoopFrames = 3, .Off = true, .Call = KIT_HOOK(Damp<90>)},
};

// ---- 1364 -> 1365 -> 1366, and 1367: the summons ------------------------------------------------------

constexpr int32_t kSummonCell = 143;
constexpr Cancels kSummonOut = GH(Group(cgSuper));

// Each summon pays its stock with the level-2 flash but no palette flash.
constexpr ActionRow kFarSummonRows[] = {
    {.At = Frame(0), .Cell = kSummonCell, .Extras = {kFaces}},
    {.At = Frames(1, 3), .Cell = kSummonCell},
    {.At = Frame(4),
     .Cell = kSummonCell,
     .Off = true,
     .Extras = {kSparkRuns, {F::SuperFlashLevel, 2}},
     .Spawn = SpawnRequest{kFarFigure, 25000, 0, true},
     .Call = KIT_HOOK(Pay<kStock>)},
    {.At = FramesFrom(5), .Cell = kSummonCell},
};

constexpr ActionRow kNearSummonRows[] = {
    {.At = Frame(0), .Cell = kSummonCell, .Extras = {kFaces}},
    {.At = Frames(1, 3), .Cell = kSummonCell},
    {.At = Frame(4),
     .Cell = kSummonCell,
     .Off = true,
     .Extras = {kSparkRuns, {F::SuperFlashLevel, 2}},
     .Spawn = SpawnRequest{qkFigure, -1600, 0},
     .Call = KIT_HOOK(Pay<kStock>)},
    {.At = FramesFrom(5), .Cell = kSummonCell},
};

// The rush's strikes take the every-frame weight unless a row gives its own.
void RushWeight(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Damage = 2000;
    r.HitStrength = 80;
}
constexpr Attack kRushHeavy = Same(acMid, hrHeavyLong, 7000, 100);
constexpr Attack kRushLong = Same(acMid, hrHeavyLong, 2000, 80);
constexpr Attack kRushDown = Same(acMid, hrKnockdown, 2000, 80);
constexpr int32_t kRushFallCells[] = {168, 169};

// Its picture on each frame up to the dive, one cell a frame after the wait.
constexpr int32_t kRushCells[] = {
    143, 143, 143, 143, 143, 143, 143, 143,                 // 0-7
    144, 145, 146, 147, 148, 149, 150, 151,                 // 8-15
    152, 153, 154, 155, 156, 70,  71,  72,  73,             // 16-24
    74,  75,  76,  77,  78,  79,  157, 158, 159, 160,       // 25-34
    161, 162, 163, 164, 203, 204, 205, 206, 207, 208, 209,  // 35-45
    166, 167,                                               // 46-47
};
static_assert(std::size(kRushCells) == 48);

// Each strike row re-arms the attack, which stays live until it connects; the other frames only show
// their cell.
constexpr ActionRow kRushRows[] = {
    {.At = Frames(0, 7), .Cell = 143, .Off = true},
    {.At = Frame(11), .Cell = 147, .On = kRushHeavy, .Sound = kStrikeClip},
    {.At = Frame(15), .Cell = 151, .On = kRushLong, .Sound = kStrikeClip},
    {.At = Frame(25),
     .Cell = 74,
     .On = kRushDown,
     .Motion = {{F::ImpulseX, 480}, {F::StepX, 1600}},
     .Sound = kStrikeClip},
    // the leap
    {.At = Frame(35),
     .Cell = 161,
     .On = kRushDown,
     .Extras = {{F::PushStrength, 2}},
     .Motion = {{F::ImpulseX, 400}, {F::VelocityY, 940}, {F::Posture, psAirLocked}},
     .Sound = kStrikeClip},
    {.At = Frame(42), .Cell = 206, .On = kRushDown, .Extras = {{F::ComboCost, 15}}, .Sound = kStrikeClip},
    // the dive
    {.At = Frame(46),
     .Cell = 166,
     .On = kRushDown,
     .Extras = {{F::ComboCost, 40}},
     .Motion = {{F::ImpulseX, 560}, {F::VelocityY, -640}, {F::Posture, psAirLocked}},
     .Sound = kStrikeClip},
    {.At = Frames(8, 47), .CellLoop = kRushCells},
    {.At = Frames(48, 200), .CellLoop = kRushFallCells, .LoopFrames = 2},
};

constexpr ActionRow kRushLandingRows[] = {
    {.At = Frame(0), .Cell = 309, .Extras = {{F::ThrowProtection, 4}}},
    {.At = Frames(1, 3), .Cell = 309, .Cancel = N(Groups(5, 7))},
    {.At = Frames(4, 7), .Cell = 310, .Cancel = N(Groups(5, 7))},
    {.At = Frames(8, 11), .Cell = 311, .Cancel = N(Groups(5, 7))},
    {.At = Frame(12), .Cell = 311, .Cancel = N(Groups(3, 7))},
    {.At = Frames(13, 17), .Cell = 312, .Cancel = N(Groups(3, 7))},
};

// ---- 1357 -> 1358 -> 1359 or 1360: the top super -----------------------------------------------------

// He leaves the floor hidden, twice: a puff where he was and a straight rise.
constexpr ActionRow kTopRiseRows[] = {
    {.At = Frame(0),
     .Cell = kHidden,
     .Sheet = kEffectSheet,
     .Off = true,
     .Extras = {kPassesThrough},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 3200}, {F::VelocityX, 0}},
     .Spawn = SpawnRequest{kPuff, 0, 0}},
    {.At = Frames(1, 13), .Cell = kHidden, .Sheet = kEffectSheet},
    {.At = Frame(14),
     .Cell = kHidden,
     .Sheet = kEffectSheet,
     .Off = true,
     .Extras = {kPassesThrough, {F::SuperFlashLevel, 3}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 1700}, {F::VelocityX, 0}},
     .Spawn = SpawnRequest{kPuff, 0, 0},
     .Call = KIT_HOOK(PayAndFlash<kTwoStocks>)},
    {.At = Frame(15), .Cell = kHidden, .Sheet = kEffectSheet},
};

// Its contact plays a scene during the freeze: the counter scene while the opponent is attacking.
void DiveScenes(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t scene = OpponentAttacks(slot) ? kCounterScene : kScene;
    r.HitSpawnKind = scene;
    r.GuardSpawnKind = scene;
}

// A touch that neither flinches nor hurts: the scene does the rest.
constexpr Attack kDiveTouch = Same(acAir, hrNoFlinch, 1000, 100);
constexpr int32_t kDiveCells[] = {272, 273, 274, 275};

constexpr ActionRow kTopDiveRows[] = {
    {.At = Frame(0),
     .Cell = 234,
     .Off = true,
     .Extras = {{F::HitArmor, 1}},
     .Call = KIT_HOOK(OntoOpponent<2>)},
    {.At = Frames(1, 8),
     .CellLoop = kDiveCells,
     .LoopFrames = 2,
     .Extras = {kPassesThrough},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, -1640}},
     .Call = KIT_HOOK(Rewrite<kDiveTouch>)},
    {.At = Frames(9, 899),
     .CellLoop = kDiveCells,
     .LoopFrames = 2,
     .On = kDiveTouch,
     .OnEveryFrame = true,
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, -1620}}},
};

// The opponent hangs where the hit found it.
void OpponentHangs(int32_t slot) { FighterRecords[OpponentSlot(slot)].NoGravity = 1; }

constexpr ActionRow kTopHitRows[] = {
    {.At = Frame(0),
     .Cell = 276,
     .On = Same(acAir, hrKnockdown, 40000, 100),
     .Extras = {kPassesThrough,
                HitStop(20),
                {F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                {F::PushStrength, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 640}, {F::ImpulseX, -360}},
     .Sound = 13,
     .Call = KIT_HOOK(OpponentHangs)},
    {.At = Frames(1, 2), .Cell = 276, .Extras = {kPassesThrough}},
    {.At = Frames(3, 5), .Cell = 260, .Extras = {kPassesThrough}},
    {.At = Frames(6, 8), .Cell = 261},
    {.At = Frames(9, 15), .Cell = 257},
};

// The missed dive's landing costs him 12000 life, all his stamina and 10000 of his life ceiling, which
// never drops below the mark that offers the hidden move: any result under 10000 becomes exactly that mark.
// Life has no floor here, so the landing can knock him out by itself.
constexpr int32_t kLandingLifeCost = 12000;
constexpr int32_t kCeilingCost = 10000;
constexpr int32_t kCeilingFloor = 10000;

int32_t Less(int32_t v, int32_t n) {
    const int64_t d = static_cast<int64_t>(v) - n;
    return d < INT32_MIN ? INT32_MIN : static_cast<int32_t>(d);
}

void LandingLowersLifeMax(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Life = Less(r.Life, kLandingLifeCost);
    r.Stamina = 0;
    r.LifeMax = Less(r.LifeMax, kCeilingCost);
    if (r.LifeMax < kCeilingFloor) r.LifeMax = kQorHiddenMoveMark;
}

// The screen shakes by -3..2 pixels, one step a frame.
void LandingShake(int32_t slot) { ShakeY = FighterRecords[slot].ActionFrame % 6 - 3; }

constexpr FieldSet kHitsLying{F::HitsLying, 1};

constexpr ActionRow kTopLandingRows[] = {
    {.At = Frame(0),
     .Cell = 240,
     .On = Same(acAir, hrSlam, 3000, 90),
     .Extras = {kHitsLying},
     .Call = KIT_HOOK(LandingLowersLifeMax)},
    {.At = Frames(1, 3), .Cell = 240, .Extras = {kHitsLying}},
    {.At = Frames(4, 7), .Cell = 241, .Extras = {kHitsLying}},
    {.At = Frames(8, 11), .Cell = 242, .Extras = {kHitsLying}},
    {.At = Frames(12, 15), .Cell = 241, .Extras = {kHitsLying}},
    {.At = Frames(16, 19), .Cell = 242, .Extras = {kHitsLying}},
    {.At = Frames(20, 23), .Cell = 243, .Off = true},
};

}  // namespace

// ---- the defs -----------------------------------------------------------------------------------------

const ActionDef kQorRecall{.Name = "recall",
                           .Posture = psStand,
                           .AttackLevel = 3,
                           .Every = {kStop, {F::PushOff, 1}, {F::PushStrength, 0}},
                           .Fixed = KIT_HOOK(Rewrite<kRecallStance>),
                           .Base = N(Group(cgMaxSuper)),
                           .Rows = kRecallRows,
                           .End = GoesTo(80, actStand)};
const ActionDef kQorClone{.Name = "clone",
                          .Posture = psStand,
                          .AttackLevel = 3,
                          .AttackOffEveryFrame = true,
                          .Base = N(Groups(5, 7)),
                          .Rows = kCloneRows,
                          .End = GoesTo(20, actStand)};
const ActionDef kQorAirSuper{.Name = "air super",
                             .AttackLevel = 3,
                             .LandingAction = actLandLong,
                             .Every = {kHangs,
                                       HitStop(24),
                                       Spark(kAirSuperPicture),
                                       kSparkRuns,
                                       {F::PushOff, 1},
                                       {F::PushStrength, 1},
                                       {F::NoClash, 1},
                                       {F::HitsKnockedDown, 1},
                                       {F::GuardDamagePercent, 300}},
                             .Base = GH(Groups(6, 7)),
                             .Rows = kAirSuperRows,
                             .End = GoesTo(60, actAirForward)};
const ActionDef kQorFarSummon{.Name = "far summon",
                              .AttackLevel = 3,
                              .Every = {{F::PushStrength, 1}},
                              .Base = kSummonOut,
                              .Rows = kFarSummonRows,
                              .End = NextAt(20, qrFirstSuperChain + 1)};
const ActionDef kQorRush{.Name = "summon rush",
                         .AttackLevel = 3,
                         .LandingAction = qrFirstSuperChain + 2,
                         .Every = {{F::Afterimages, 1},
                                   {F::HitsKnockedDown, 1},
                                   {F::NoClash, 1},
                                   Spark(kFlash),
                                   kSparkRuns,
                                   {F::PushStrength, 1}},
                         .Fixed = KIT_HOOK(RushWeight),
                         .Base = kSummonOut,
                         .Rows = kRushRows,
                         .End = GoesTo(224, actCrouch)};
const ActionDef kQorRushLanding{.Name = "summon rush landing",
                                .Posture = psStand,
                                .AttackLevel = 3,
                                .AttackOffEveryFrame = true,
                                .Rows = kRushLandingRows,
                                .End = GoesTo(18, actStand)};
const ActionDef kQorNearSummon{.Name = "near summon",
                               .AttackLevel = 3,
                               .Every = {{F::PushStrength, 1}},
                               .Base = kSummonOut,
                               .Rows = kNearSummonRows,
                               .End = GoesTo(24, actStand)};
const ActionDef kQorTopRise{
    .Name = "top super rise",
    .AttackLevel = 4,
    .LandingAction = qrDiveLanding,
    .Every = {{F::Afterimages, 1}, {F::NoShadow, 1}, {F::PushOff, 1}, {F::HitArmor, 1}},
    .Start = {kFaces},
    .Rows = kTopRiseRows,
    .End = NextAt(16, qrTopSuperStart + 1)};
const ActionDef kQorTopDive{.Name = "top super dive",
                            .AttackLevel = 4,
                            .LandingAction = qrTopSuperLanding,
                            .Every = {{F::Afterimages, 1},
                                      {F::NoDamage, 1},
                                      {F::NoClash, 1},
                                      kHitsLying,
                                      {F::UnguardableCrouch, 1},
                                      HitStop(30),
                                      {F::ActionOnHit, qrTopSuperStart + 2},
                                      {F::ActionOnGuard, qrTopSuperStart + 2},
                                      kSparkRuns,
                                      {F::PushOff, 1}},
                            .Fixed = KIT_HOOK(DiveScenes),
                            .Rows = kTopDiveRows,
                            .End = GoesTo(900, actAirForward)};
const ActionDef kQorTopHit{
    .Name = "top super hit",
    .AttackLevel = 4,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::ComboCost, 26}, kSparkRuns, {F::HitArmor, 0}, Spark(kClosingPicture)},
    .Rows = kTopHitRows,
    .End = GoesTo(16, actAirBack)};
// Its flash does not run through the freezes.
const ActionDef kQorTopLanding{.Name = "top super landing",
                               .Posture = psCrouch,
                               .AttackLevel = 4,
                               .Every = {Spark(kFlash),
                                         ReactionHitStop(),
                                         {F::HitArmor, 0},
                                         {F::GuardDamagePercent, 1000},
                                         {F::VelocityX, 0}},
                               .Fixed = KIT_HOOK(LandingShake),
                               .Rows = kTopLandingRows,
                               .End = GoesTo(24, actCrouch)};
