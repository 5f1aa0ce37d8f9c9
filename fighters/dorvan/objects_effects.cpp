// Dorvan's default object kind, the air super's drop with the row of eruptions it lands into, and the
// effects without an attack: the slam's, which take over his own picture and height and hide the stage,
// the grab's and two dusts.
#include <cstdint>

#include "fighters/dorvan/objects.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::OF;

constexpr kit::KindCell kDefaultCells[] = {{.At = kit::FramesFrom(0), .Base = 0}};

}  // namespace

// It parks the object (no motion, no boxes, no attack, the effect sheet's empty cell) and ends it after
// one frame, so a kind he has no handler for never lingers.
const kit::KindDef kDorvanDefaultKind{.Name = "default kind",
                                      .Every = {{OF::VelocityY, 0},
                                                {OF::MomentumX, 0},
                                                {OF::NoGravity, 1},
                                                {OF::AttackLevel, 0},
                                                {OF::RunsInFreeze, 1},
                                                {OF::Posture, 2},
                                                {OF::Sheet, 1}},
                                      .BoxesOff = true,
                                      .Cells = kDefaultCells,
                                      .End = kit::LifeOf(1)};

namespace {

using namespace kit;

constexpr int32_t kDarken = -128;

constexpr KindCell kDropCells[] = {{.At = FramesFrom(0), .Base = 29, .Div = 1, .Mod = 4}};
constexpr KindRow kDropRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::Sheet, 1}, {OF::AttackOff, 0}, {OF::GuardDamage, 52}}},
    kDorvanContactLeavesIt,
};

// The eruption strikes harder at an opponent who was crouching the frame before.
void EruptionStrength(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const bool crouched = FighterRecords[1 - slot].PrevPosture == 1;
    o.Damage = WrapAdd(crouched ? 5000 : 2800, 32 * o.Frame);
    o.HitStrength = crouched ? 84 : 66;
}

constexpr KindCell kEruptionCells[] = {{.At = FramesFrom(0), .Base = 17, .Div = 2, .Mod = 8}};
constexpr KindCell kRowCells[] = {{.At = FramesFrom(0), .Base = 0}};
// Six eruptions, ten frames apart, each 25 px further ahead of the landing point.
constexpr ChildRule kRowEruptions[] = {{.Kind = 17, .Every = 10, .XStep = 250}};
constexpr KindRow kStill[] = {kDorvanContactLeavesIt};

// The slam effects carry dorvan: he rises 30 a frame for each alive, is drawn in their pictures in front
// of or behind the opponent, and the stage is hidden.
struct TSlam {
    int32_t Kind;
    uint8_t OwnerInFront;
    int32_t OwnerCell;
};
constexpr TSlam kSlams[] = {{21, 1, 182}, {22, 0, 185}};

void CarryOwner(int32_t slot, int32_t index) {
    TFighterRecord& owner = FighterRecords[slot];
    TFighterRecord& opponent = FighterRecords[1 - slot];
    const TFighterObject& o = owner.Objects[index];
    for (const TSlam& s : kSlams) {
        if (s.Kind != o.Kind) continue;
        owner.DrawInFront = s.OwnerInFront;
        opponent.DrawInFront = static_cast<uint8_t>(1 - s.OwnerInFront);
        owner.HideStage = 1;
        owner.Y = WrapAdd(owner.Y, -50);
        owner.Cell = s.OwnerCell + (o.Frame / 2) % 2;
        owner.Y = WrapAdd(owner.Y, 20);
        return;
    }
}

constexpr KindCell kSlamCells[] = {{.At = Frames(0, 9), .Base = 39, .Div = 1},
                                   {.At = FramesFrom(10), .Base = 0}};

constexpr KindDef SlamDef(const char* name) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4},
                  {OF::RunsInFreeze, 1},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::Sheet, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::Posture, 2},
                  {OF::DrawBehind, 0}},
        .BoxesOff = true,
        .Cells = kSlamCells,
        .Hook = KIT_KIND_HOOK(CarryOwner),
        .End = LifeOf(30),
    };
}

// Effects that only show: still, no boxes, on the effect sheet.
constexpr KindDef ShowDef(const char* name, int32_t level, int32_t inFreeze, int32_t posture, int32_t behind,
                          std::span<const KindCell> cells, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::RunsInFreeze, inFreeze},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, posture},
                  {OF::DrawBehind, behind}},
        .BoxesOff = true,
        .Cells = cells,
        .End = LifeOf(life),
    };
}
constexpr KindCell kGrabBackCells[] = {{.At = FramesFrom(0), .Base = 49, .Div = 2, .Mod = 3}};
constexpr KindCell kGrabFrontCells[] = {{.At = FramesFrom(0), .Base = 52, .Div = 1, .Mod = 3}};
constexpr KindCell kHopDustCells[] = {{.At = FramesFrom(0), .Base = 55, .Div = 3}};
constexpr KindCell kDiveDustCells[] = {{.At = FramesFrom(0), .Base = 61, .Div = 2}};

}  // namespace

// Falls forward and down, re-armed every frame, until the engine lands it into the row.
constexpr KindDef kDorvanDrop{
    .Name = "drop",
    .Every = {{OF::AttackLevel, 3},
              {OF::NoGravity, 0},
              {OF::BlendFlags, 0},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 2},
              {OF::KindOnLanding, 18},
              {OF::HitStrength, 70},
              {OF::HitsDowned, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0},
              {OF::SpeedX, 640},
              {OF::VelocityY, -640}},
    .Attack = ObjectAttack{acMid, {30, 30, 80, 30, 30, 80}},
    .ByFrame = {{OF::Damage, 2250, 64}},
    .Flash = true,
    .FlashRed = kDarken,
    .FlashGreen = kDarken,
    .FlashBlue = kDarken,
    .Cells = kDropCells,
    .Rows = kDropRows,
    .Sound = 2,
    .SoundAt = 0,
};

constexpr KindDef kDorvanDropRow{
    .Name = "drop row",
    .Every = {{OF::AttackLevel, 3},
              {OF::NoGravity, 1},
              {OF::BlendFlags, 0},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 1},
              {OF::SpeedX, 0},
              {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kRowCells,
    .Rows = kStill,
    .Children = kRowEruptions,
    .End = LifeOf(60),
};

constexpr KindDef kDorvanEruption{
    .Name = "eruption",
    .Every = {{OF::AttackLevel, 3},
              {OF::NoGravity, 0},
              {OF::BlendFlags, 0},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 1},
              {OF::KindOnLanding, 0},
              {OF::HitsDowned, 1},
              {OF::SpeedX, 0},
              {OF::VelocityY, 0},
              {OF::Sheet, 1},
              {OF::PushStrength, 2},
              {OF::GuardDamage, 95}},
    .Attack = ObjectAttack{acMid, {40, 31, 40, 40, 31, 40}},
    .Flash = true,
    .FlashRed = kDarken,
    .FlashGreen = kDarken,
    .FlashBlue = kDarken,
    .Cells = kEruptionCells,
    .Rows = kStill,
    .Sound = 2,
    .SoundAt = 0,
    .AttackOnAt = 0,
    .Hook = KIT_KIND_HOOK(EruptionStrength),
    .End = LifeOf(16),
};

constexpr KindDef kDorvanSlamFront = SlamDef("slam, in front");
constexpr KindDef kDorvanSlamBack = SlamDef("slam, behind");
constexpr KindDef kDorvanGrabBack = ShowDef("grab, behind", 4, 0, 0, 1, kGrabBackCells, 56);
constexpr KindDef kDorvanGrabFront = ShowDef("grab, in front", 4, 0, 0, 0, kGrabFrontCells, 56);
constexpr KindDef kDorvanHopDust = ShowDef("hop dust", 1, 1, 2, 0, kHopDustCells, 18);
constexpr KindDef kDorvanDiveDust = ShowDef("dive dust", 1, 1, 2, 0, kDiveDustCells, 12);
