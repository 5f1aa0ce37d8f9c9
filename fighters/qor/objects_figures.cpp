// Qor's mirrored clone, his summoned figures and his fans.
//
// The clone stands on the far side of the opponent and copies qor's cell, boxes, attack and spawn
// requests every frame, at half his damage; while it lives qor's attacks count as level 3 and gain no
// power gauge. The figures are drawn from his fighter sheet: one appears and rushes forward striking once,
// the other appears, glides forward, turns round and strikes every 20 frames; both vanish at the end. An
// appearing figure hands over to its next form by rewriting its own kind, so the next form starts with
// whatever the appearance left (boxes, motion, push strength) instead of the engine's fresh slot. The fans
// strike again and again while they live and leave a hit flash, and so new items, on every hit.
#include "fighters/qor/objects_figures.h"

#include <cstdint>
#include <optional>
#include <span>

#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;

// A cell picked from a short table by (f div step) mod the table's length.
int32_t CellOf(std::span<const int32_t> cells, int32_t f, int32_t step) {
    return cells[static_cast<size_t>(CycleIndex(f, step, static_cast<int32_t>(cells.size())))];
}

// ---- The clone (5) -----------------------------------------------------------------------------------

// Every frame: qor's moment mirrored across the opponent. It never moves on its own (its position is
// recomputed every frame), so it never lands and nothing but its length ends it.
void MirrorClone(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    o.GuardDamage = 30;
    o.AttackLevel = 3;
    own.AttackLevel = 3;
    own.Afterimages = 1;
    o.HurtOff = 0;
    o.PushOff = 1;
    o.RunsInFreeze = 0;

    o.Posture = own.Posture;
    o.KindAfterHit = 0;
    o.KindAfterGuarded = 0;
    for (int32_t& k : o.StruckKinds) k = 0;
    o.Damage = own.Damage / 2;
    o.HitStrength = own.HitStrength;
    o.HitsDowned = own.HitsLying;
    o.AttackOff = own.AttackOff;
    o.HitsWithoutContact = own.AutoHit;
    o.ChildFlip = own.SpawnFlip;
    o.Y = own.Y;
    o.ChildOffsetX = own.SpawnOffsetX;
    o.ChildOffsetY = own.SpawnOffsetY;
    // On its first frame qor's request is still the one that made this clone.
    if (o.Frame > 0) o.ChildKind = own.SpawnKind;
    o.SpawnKindOnHit = own.HitSpawnKind;
    o.SpawnKindOnGuard = own.GuardSpawnKind;
    o.Sheet = own.CellSheet;
    o.Facing = static_cast<uint8_t>(own.FacingRight ^ 1);
    o.X = static_cast<int32_t>(2u * static_cast<uint32_t>(opp.X) - static_cast<uint32_t>(own.X));
    o.Attack = own.Attack;
    kit::SetObjectField(o, OF::CustomHitStop, 1);
    kit::SetObjectField(o, OF::HitStopFrames, 0);
    o.Cell = own.Cell;
}

// ---- The figures (30-35) -----------------------------------------------------------------------------

constexpr int32_t kAppearCells[] = {320, 321, 322, 323, 323, 322, 321, 320};
constexpr int32_t kRushCells[] = {324, 324, 325, 326, 327, 328, 329, 330, 330, 331};
constexpr int32_t kStrikerCells[] = {332, 333, 334, 335, 336, 337, 338, 335, 334};

constexpr int32_t kAppearLength = 8;
constexpr int32_t kRushKind = 31;
constexpr int32_t kGlideKind = 34;
constexpr int32_t kVanishKind = 32;
constexpr int32_t kStrikerKind = 35;

// X moved by d toward the facing.
void StepForward(TFighterObject& o, int32_t d) { o.X = WrapAdd(o.X, o.Facing != 0 ? d : -d); }

// A stronger push-back against a standing or crouching opponent than against one in the air.
int32_t PushByOpponent(int32_t slot, int32_t grounded, int32_t airborne) {
    return FighterRecords[OpponentSlot(slot)].PrevPosture < 2 ? grounded : airborne;
}

void Appear(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = CellOf(kAppearCells, o.Frame, 1);
}

// After the appearance the object becomes its next form by its own hand: no kind change of the engine.
template <int32_t Next>
void HandOver(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame < kAppearLength) return;
    o.Kind = Next;
    o.Frame = 0;
}

// The rush: faster every frame; armed on frame 11 until it connects, its push box on while armed.
void Rush(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    o.Cell = CellOf(kRushCells, f, 3);
    o.PushOff = o.AttackOff;
    if (f == 11) o.AttackOff = 0;
    StepForward(o, 480 + 8 * f);
    o.PushStrength = PushByOpponent(slot, -6, -2);
}

// The glide: slower every frame, never armed.
void Glide(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    o.Cell = CellOf(kRushCells, f, 3);
    StepForward(o, 580 - 8 * f);
}

// The striker turns round on its first frame and re-arms every 20 frames.
void Striker(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    o.Cell = CellOf(kStrikerCells, f, 8);
    if (f == 0) o.Facing = static_cast<uint8_t>(o.Facing ^ 1);
    if (Cycle(f, 20) == 0) o.AttackOff = 0;
    o.PushStrength = PushByOpponent(slot, -2, -1);
}

void Vanish(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = CellOf(kAppearCells, o.Frame, 2);
}

// The appearances, the rush and the glide: on the floor, moved only by their hooks. The appearances run
// in freezes with their children; only the rush carries an attack.
constexpr KindDef FigureDef(const char* name, int32_t inFreeze, int32_t hitsDowned, bool boxesOff,
                            std::optional<ObjectAttack> attack, std::span<const KindRow> rows, KindHook hook,
                            KindHook after, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Sheet, 0},
                  {OF::BlendFlags, 4},
                  {OF::HitsOwner, 0},
                  {OF::Posture, 0},
                  {OF::NoGravity, 0},
                  {OF::VelocityY, 0},
                  {OF::SpeedX, 0},
                  {OF::AttackLevel, 1},
                  {OF::HurtOff, 1},
                  {OF::RunsInFreeze, inFreeze},
                  {OF::ChildRunsInFreeze, inFreeze},
                  {OF::HitsDowned, hitsDowned},
                  {OF::UnblockableCrouching, 0},
                  {OF::KindOnLanding, 0}},
        .BoxesOff = boxesOff,
        .Attack = attack,
        .Rows = rows,
        .Hook = hook,
        .After = after,
        .End = end,
    };
}

constexpr KindRow kRushAttack[] = {
    {.At = FramesFrom(0), .Set = {{OF::Damage, 8000}, {OF::HitStrength, 30}, {OF::GuardDamage, 200}}}};

constexpr KindRow kStrikerRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::Damage, 2000}, {OF::HitStrength, 33}, {OF::GuardDamage, 50}, {OF::CustomHitStop, 1}}},
    {.At = FramesFrom(0), .Set = {{OF::HitStopFrames, 6}, {OF::HurtOff, 1}, {OF::PushOff, 1}}}};

// ---- The fans (28, 36) -------------------------------------------------------------------------------

template <int32_t N>
void ArmEvery(TFighterObject& o) {
    if (Cycle(o.Frame, N) == 0) o.AttackOff = 0;
}

void BurstFan(int32_t slot, int32_t index) { ArmEvery<2>(ObjectOf(slot, index)); }

// Each shot of the fan takes its speeds from its slot, so consecutive slots spread out.
void FanShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.VelocityY = 60 - 80 * index % 720;
    o.SpeedX = 340 + 160 * index % 920;
    ArmEvery<4>(o);
}

// No switch-off of their own: an armed fan stays armed until it connects.
constexpr KindDef FanDef(const char* name, int32_t damage, int32_t strength, int32_t level, uint8_t reaction,
                         std::span<const KindCell> cells, std::span<const KindRow> rows, KindHook hook,
                         int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::BlendFlags, 2},
                  {OF::NoClash, 1},
                  {OF::PushStrength, 0},
                  {OF::HitsDowned, 0},
                  {OF::UnblockableCrouching, 0},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 1},
                  {OF::SpawnKindOnHit, 1},
                  {OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {OF::AttackLevel, level}},
        .Attack = SameObjectAttack(acAir, reaction),
        .Cells = cells,
        .Rows = rows,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

constexpr KindCell kBurstFanCells[] = {{.At = FramesFrom(0), .Base = 118, .Div = 2}};
constexpr KindCell kFanShotCells[] = {{.At = FramesFrom(0), .Base = 118, .Div = 4}};
// It stays where it was spawned; its guard damage rises after its first eight frames.
constexpr KindRow kBurstFanRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::VelocityY, 0}, {OF::MomentumX, 0}, {OF::HurtOff, 1}, {OF::PushOff, 1}}},
    {.At = Frames(0, 7), .Set = {{OF::GuardDamage, 200}}},
    {.At = FramesFrom(8), .Set = {{OF::GuardDamage, 900}}}};
constexpr KindRow kFanShotRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::MomentumX, 0}, {OF::GuardDamage, 33}, {OF::HurtOff, 1}, {OF::PushOff, 1}}}};

}  // namespace

constexpr KindDef kQorMirrorClone{
    .Name = "mirror clone",
    .Hook = KIT_KIND_HOOK(MirrorClone),
    .End = NextKindAt(540, kVanishKind),
};

constexpr KindDef kQorRushAppear = FigureDef("rush appear", 1, 1, true, std::nullopt, {},
                                             KIT_KIND_HOOK(Appear), KIT_KIND_HOOK(HandOver<kRushKind>), {});
constexpr KindDef kQorStandAppear = FigureDef("stand appear", 1, 0, true, std::nullopt, {},
                                              KIT_KIND_HOOK(Appear), KIT_KIND_HOOK(HandOver<kGlideKind>), {});
constexpr KindDef kQorRushFigure =
    FigureDef("rush figure", 0, 0, false, SameObjectAttack(acHigh, hrHeavyLong), kRushAttack,
              KIT_KIND_HOOK(Rush), {}, NextKindAt(48, kVanishKind));
constexpr KindDef kQorGlideFigure = FigureDef("glide figure", 0, 0, true, std::nullopt, {},
                                              KIT_KIND_HOOK(Glide), {}, NextKindAt(20, kStrikerKind));

constexpr KindDef kQorStrikerFigure{
    .Name = "striker figure",
    .Every = {{OF::Sheet, 0},
              {OF::BlendFlags, 4},
              {OF::HitsOwner, 0},
              {OF::Posture, 0},
              {OF::NoGravity, 1},
              {OF::SpeedX, 50},
              {OF::AttackLevel, 1},
              {OF::RunsInFreeze, 0},
              {OF::KindOnLanding, 0}},
    .Attack = SameObjectAttack(acHigh, hrHeavy),
    .Rows = kStrikerRows,
    .Hook = KIT_KIND_HOOK(Striker),
    .End = NextKindAt(220, kVanishKind),
};

constexpr KindDef kQorFigureVanish{
    .Name = "figure vanish",
    .Every = {{OF::Sheet, 0},
              {OF::BlendFlags, 4},
              {OF::HitsOwner, 0},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::VelocityY, 0},
              {OF::SpeedX, 0},
              {OF::AttackLevel, 1},
              {OF::RunsInFreeze, 0}},
    .BoxesOff = true,
    .Hook = KIT_KIND_HOOK(Vanish),
    .End = LifeOf(16),
};

constexpr KindDef kQorBurstFan =
    FanDef("burst fan", 1800, 95, 2, hrKnockdown, kBurstFanCells, kBurstFanRows, KIT_KIND_HOOK(BurstFan), 16);
constexpr KindDef kQorFanShot = FanDef("fan shot", 1400, 100, 4, hrKnockdownDelayed, kFanShotCells,
                                       kFanShotRows, KIT_KIND_HOOK(FanShot), 32);
