// Wesla's striking objects: the ground burst of her rush, the rising and the sinking shot that end as the
// blast, the three ground pillars that hold the opponent's combo scaling while they stand, and the
// explosion of her super dash.
#include "fighters/wesla/objects.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr ObjectAttack SixOf(uint8_t code, uint8_t cls) {
    return ObjectAttack{cls, {code, code, code, code, code, code}};
}

// The burst strikes again on every even frame: one hit on each of frames 0, 2, ..., 22.
void ArmOnEvenFrames(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame % 2 == 0) o.AttackOff = 0;
}

// While a pillar stands the opponent's running combo does not scale its hits down.
void HoldOpponentScaling(int32_t slot, int32_t) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[OpponentSlot(slot)].ComboScaling = -8;
}

constexpr KindCell kBurstCells[] = {{.At = FramesFrom(0), .Base = 9, .Div = 2}};

}  // namespace

constexpr KindDef kWeslaGroundBurst{
    .Name = "ground burst",
    .Every = {{OF::AttackLevel, 2},
              {OF::Posture, 0},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 0},
              {OF::Damage, 500},
              {OF::HitStrength, 50},
              {OF::GuardDamage, 60},
              {OF::HitsDowned, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 1}},
    .BoxesOff = true,
    .Attack = SixOf(40, acMid),
    .Cells = kBurstCells,
    .Hook = KIT_KIND_HOOK(ArmOnEvenFrames),
    .End = LifeOf(24),
};

namespace {

// Both shots: live from the start until any contact, which turns them into the blast; no gravity, so Y
// moves by the VelocityY line alone and the push of frame 0 stays their speed.
constexpr KindCell kShotCells[] = {{.At = FramesFrom(0), .Base = 21, .Div = 2, .Mod = 8}};
constexpr KindRow kRisingShotPush[] = {{.At = Frame(0), .Set = {{OF::ImpulseX, 400}}}};
constexpr KindRow kSinkingShotPush[] = {{.At = Frame(0), .Set = {{OF::ImpulseX, 144}}}};

constexpr KindDef ShotDef(const char* name, int32_t fallStart, int32_t fallStep,
                          std::span<const KindRow> push, int32_t end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 1},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 0},
                  {OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::KindAfterHit, wskBlast},
                  {OF::KindAfterGuarded, wskBlast},
                  {OF::StruckKinds, wskBlast},
                  {OF::KindOnLanding, wskBlast},
                  {OF::Damage, 16000},
                  {OF::HitStrength, 25},
                  {OF::HitsDowned, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 4}},
        .Attack = ObjectAttack{acHigh, {30, 30, 40, 30, 30, 40}},
        .ByFrame = {{OF::GuardDamage, 120, 0}, {OF::VelocityY, fallStart, fallStep}},
        .Cells = kShotCells,
        .Rows = push,
        .AttackOnAt = 0,
        .End = NextKindAt(end, wskBlast),
    };
}

}  // namespace

// Sinks by 40, 30, 20, 10, 0 and then climbs ever faster.
constexpr KindDef kWeslaRisingShot = ShotDef("rising shot", 40, -10, kRisingShotPush, 80);
// Sinks ever faster; below the floor line it never lands, as nothing with gravity off does.
constexpr KindDef kWeslaSinkingShot = ShotDef("sinking shot", 0, 1, kSinkingShotPush, 112);

namespace {

constexpr KindCell kSlowPillarCells[] = {{.At = FramesFrom(0), .Base = 9, .Div = 3}};
constexpr KindCell kFastPillarCells[] = {{.At = FramesFrom(0), .Base = 9, .Div = 1}};

// The pillars: on the floor, never clashing, one hit from their first frame with clip 1.
constexpr KindDef PillarDef(const char* name, int32_t level, int32_t damage, uint8_t code, int32_t stop,
                            int32_t guardDamage, std::span<const KindCell> cells, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::Posture, 0},
                  {OF::NoClash, 1},
                  {OF::StruckKinds, 0},
                  {OF::KindOnLanding, 0},
                  {OF::Damage, damage},
                  {OF::HitStrength, 100},
                  {OF::HitsDowned, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, stop},
                  {OF::GuardDamage, guardDamage}},
        .Attack = SixOf(code, acMid),
        .Cells = cells,
        .Sound = 1,
        .SoundAt = 0,
        .AttackOnAt = 0,
        .Hook = KIT_KIND_HOOK(HoldOpponentScaling),
        .End = LifeOf(life),
    };
}

}  // namespace

constexpr KindDef kWeslaPillar = PillarDef("pillar", 2, 10000, hrLaunch, 30, 300, kSlowPillarCells, 36);
constexpr KindDef kWeslaShortPillar =
    PillarDef("short pillar", 2, 4600, hrBlowAwayStick, 0, 150, kFastPillarCells, 12);
constexpr KindDef kWeslaSuperPillar =
    PillarDef("super pillar", 3, 10000, hrLaunch, 30, 300, kSlowPillarCells, 36);

namespace {
// Drawn from her own sheet; its attack waits four frames, then stays on until it connects.
constexpr KindCell kExplosionCells[] = {{.At = FramesFrom(0), .Base = 107, .Div = 4}};
constexpr KindRow kExplosionWaits[] = {{.At = Frame(0), .Set = {{OF::AttackOff, 1}}}};
}  // namespace

constexpr KindDef kWeslaExplosion{
    .Name = "explosion",
    .Every = {{OF::AttackLevel, 3},
              {OF::HurtOff, 0},
              {OF::PushOff, 0},
              {OF::Posture, 2},
              {OF::Sheet, 0},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 0},
              {OF::Damage, 50000},
              {OF::HitStrength, 50},
              {OF::HitsDowned, 1},
              {OF::GuardDamage, 920},
              {OF::VelocityY, 0},
              {OF::MomentumX, 0}},
    .Attack = SixOf(70, acHigh),
    .Cells = kExplosionCells,
    .Rows = kExplosionWaits,
    .AttackOnAt = 4,
    .End = LifeOf(16),
};
