// Thessa's shots and blasts: the returning and the detonating shot with their vanishing and explosion,
// the ground blasts and their emitter, the diving shots, the orb blast and the parting shots.
#include "fighters/thessa/objects.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

namespace {

using namespace kit;

// Glitter around a shot every few frames, a little behind and above it.
constexpr ChildRule ShotGlitter(int32_t every) {
    // Only the spawn period varies. kEvery3Glitter and kEvery4Glitter below are built from it with
    // 3 and 4. Kind 22 is kThessaGlitter in the setup's kind table, so every shot glitter is that
    // object spawned at the same offset and circle settings.
    return {.Kind = 22,
            .Every = every,
            .X = -400,
            .Y = -1200,
            .Circle = true,
            .Angle = 64,
            .Radius = 90,
            .Divisor = 64};
}

// Against an airborne opponent lying in the knockdown, the blasts knock down instead of launching.
void KnockdownCode(int32_t slot, int32_t index, uint8_t code) {
    // The check looks only at the opponent's Action. For any other action the function returns
    // here, and the object keeps the bytes from its KindDef's Attack table.
    if (FighterRecords[OpponentSlot(slot)].Action != actKnockdown) return;
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // The third byte is fixed at 40 and the last keeps the object's own attack class. For the
    // explosion (code 60) this gives {60, 60, 40, 60, 60, 60, class}, so against kMid60 only the
    // third byte changes.
    const uint8_t values[kAttackValueCount] = {code, code, 40, code, code, code, o.Attack.AttackClass};
    SetObjectAttackBytes(slot, index, values);
}
// Each code matches the value of its kind's table: 60 for the explosion with kMid60, and 70 for
// the orb blast with kMid70. The override therefore amounts to lowering the third byte to 40.
void ExplosionVsKnockdown(int32_t slot, int32_t index) { KnockdownCode(slot, index, 60); }
void OrbBlastVsKnockdown(int32_t slot, int32_t index) { KnockdownCode(slot, index, 70); }

// HP pressed within the last 2 frames detonates the shot, once it is past its frame 9.
void DetonateOnHP(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // "Frame > 9" lets HP work from frame 10 on. NextKind 5 is kThessaShotExplosion in the setup
    // table. The shot's End rule also leads to kind 5 at frame 70, so HP only brings the explosion
    // forward within frames 10 to 69.
    if (o.Frame > 9 && MatchInputHistory(slot, 2, {inpHP})) o.NextKind = 5;
}

// The owner's hit spawns run in freezes while a diving shot is out.
void DivingShotOwner(int32_t slot, int32_t) { FighterRecords[slot].SpawnRunsInFreeze = 1; }
// Below the floor line a diving shot becomes a spark.
void DivingShotFloor(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // A Y equal to kThessaFloorY does not trigger. Kind 1 is kThessaHitSpark in the setup table,
    // which is also the kind these shots take after a hit or a guard.
    if (o.Y > kThessaFloorY) o.NextKind = 1;
}

constexpr ObjectAttack kMid30{acMid, {30, 30, 30, 30, 30, 30}};
constexpr ObjectAttack kMid60{acMid, {60, 60, 60, 60, 60, 60}};
constexpr ObjectAttack kMid70{acMid, {70, 70, 70, 70, 70, 70}};
// This differs from kMid30 only in the third and sixth bytes, which are 40 here. It is the table
// for every diving shot.
constexpr ObjectAttack kAir30{acAir, {30, 30, 40, 30, 30, 40}};

// Kind 2.
constexpr KindCell kReturningCells[] = {{.At = Frames(0, 89), .Base = 11, .Div = 1, .Mod = 4}};
constexpr ChildRule kEvery3Glitter[] = {ShotGlitter(3)};
constexpr ChildRule kEvery4Glitter[] = {ShotGlitter(4)};

}  // namespace

// Kind 2 hands over to kind 3 (vanishing) on a hit, on a guard and at frame 96 through End. The
// ByFrame pairs give Damage and SpeedX a start value with a step of -32. If that step is taken
// once per frame, SpeedX goes from 1024 to 0 by frame 32 and then turns negative, which makes the
// shot come back.
constexpr KindDef kThessaReturningShot{
    .Name = "returning shot",
    .Every = {{OF::BlendFlags, kThessaBlendAdd},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 0},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::Posture, 1},
              {OF::KindAfterHit, 3},
              {OF::KindAfterGuarded, 3},
              {OF::StruckKinds, 3},
              {OF::HitStrength, 33}},
    .Attack = kMid30,
    .ByFrame = {{OF::Damage, 6400, -32}, {OF::SpeedX, 1024, -32}},
    .Flash = true,
    .Cells = kReturningCells,
    .Children = kEvery3Glitter,
    .Sound = 4,
    .End = NextKindAt(96, 3),
};

namespace {
constexpr KindCell kVanishingCells[] = {{.At = FramesFrom(0), .Base = 114, .Div = 3}};
// At frame 0 the vanishing shot gets a fixed SpeedX of 800 and asks to turn, whatever speed the
// shot had when it turned into kind 3.
constexpr KindRow kVanishingRows[] = {{.At = Frame(0), .Set = {{OF::SpeedX, 800}, {OF::TurnRequest, 1}}}};
constexpr KindCell kDetonatingCells[] = {{.At = Frames(0, 89), .Base = 11, .Div = 2, .Mod = 4}};
}  // namespace

// Kind 3 is reached from kinds 2 and 4 through KindAfterHit and KindAfterGuarded, and from kind
// 2's End. BoxesOff means it cannot hit for its 24 frames.
constexpr KindDef kThessaShotVanishing{
    .Name = "shot vanishing",
    .Every = {{OF::BlendFlags, kThessaBlendAdd}, {OF::AttackLevel, 1}, {OF::Posture, 0}},
    .BoxesOff = true,
    .Cells = kVanishingCells,
    .Rows = kVanishingRows,
    .End = LifeOf(24),
};

// Kind 4 differs from the returning shot in three ways. It moves at a fixed SpeedX of 240 instead
// of a ByFrame speed. It sets StruckKinds to 5. Its After hook and its End both lead to kind 5,
// while a hit or a guard still leads to kind 3.
constexpr KindDef kThessaDetonatingShot{
    .Name = "shot to detonate",
    .Every = {{OF::BlendFlags, kThessaBlendAdd},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 0},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::Posture, 1},
              {OF::KindAfterHit, 3},
              {OF::KindAfterGuarded, 3},
              {OF::StruckKinds, 5},
              {OF::HitStrength, 33},
              {OF::SpeedX, 240}},
    .Attack = kMid30,
    .ByFrame = {{OF::Damage, 6400, -32}},
    .Flash = true,
    .Cells = kDetonatingCells,
    .Children = kEvery3Glitter,
    .Sound = 4,
    .After = KIT_KIND_HOOK(DetonateOnHP),
    .End = NextKindAt(70, 5),
};

namespace {
// Frames 0 and 1 hold cell 53. From frame 2, with FromBandStart, the cell count starts again at
// that band and runs from 54, two frames per cell, up to frame 15.
constexpr KindCell kExplosionCells[] = {
    {.At = Frames(0, 1), .Base = 53},
    {.At = Frames(2, 15), .Base = 54, .Div = 2, .FromBandStart = true},
};
// Zeroing MomentumX on frame 0 stops the explosion where the shot turned into it. AttackOff on
// frames 8 and 9, after AttackOnAt 1, ends its hitting part before its 16-frame life is over.
constexpr KindRow kExplosionRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}}},
    {.At = Frames(8, 9), .Set = {{OF::AttackOff, 1}}},
};
constexpr ChildRule kExplosionGlitter[] = {
    {.Kind = 22, .Every = 2, .Circle = true, .Angle = 64, .Radius = 128, .Divisor = 56}};
}  // namespace

constexpr KindDef kThessaShotExplosion{
    .Name = "shot explosion",
    .Every = {{OF::GuardDamage, 260},
              {OF::BlendFlags, kThessaBlendAdd},
              {OF::AttackLevel, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Posture, 0},
              {OF::Damage, 9500},
              {OF::HitStrength, 68},
              {OF::HitsDowned, 1}},
    .Attack = kMid60,
    .Flash = true,
    .Cells = kExplosionCells,
    .Rows = kExplosionRows,
    .Children = kExplosionGlitter,
    .Sound = 2,
    .AttackOnAt = 1,
    .Hook = KIT_KIND_HOOK(ExplosionVsKnockdown),
    .End = LifeOf(16),
};

namespace {
constexpr KindCell kBlastCells[] = {{.At = FramesFrom(0), .Base = 39, .Div = 2}};
// Both rules spawn at the same point every 4 frames. For frames 0 to 7 the child is kind 21
// (kThessaEmber); from frame 8 it is kind 22 (kThessaGlitter).
constexpr ChildRule kBlastChildren[] = {
    {.Kind = 21, .Every = 4, .At = Frames(0, 7), .Y = -1200, .Circle = true, .Angle = 24, .Radius = 1},
    {.Kind = 22, .Every = 4, .At = FramesFrom(8), .Y = -1200, .Circle = true, .Angle = 24, .Radius = 1},
};
}  // namespace

// Kind 6 is the object the blast emitter spawns. CustomHitStop together with HitStopFrames 0 sets
// hit stop to zero frames, and the kind limit of 8 for kind 6 caps how many exist at once.
constexpr KindDef kThessaGroundBlast{
    .Name = "ground blast",
    .Every = {{OF::BlendFlags, kThessaBlendAdd},
              {OF::GuardDamage, 60},
              {OF::AttackLevel, 2},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Posture, 0},
              {OF::HitsDowned, 1},
              {OF::Damage, 2600},
              {OF::HitStrength, 20},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 0}},
    .Attack = ObjectAttack{acMid, {30, 30, 30, 50, 30, 60}},
    .Flash = true,
    .Cells = kBlastCells,
    .Children = kBlastChildren,
    .Sound = 1,
    .AttackOnAt = 0,
    .End = LifeOf(16),
};

namespace {
// Kind 6 is the ground blast. Spawns fall in frames 0 to 72, and XStep moves each new blast 320
// further along X. The blasts live 16 frames and a new one comes every 4, so several overlap,
// which stays within kind 6's limit of 8.
constexpr ChildRule kEmitterChildren[] = {{.Kind = 6, .Every = 4, .At = Frames(0, 72), .XStep = 320}};
}  // namespace

// The emitter has boxes off and every attack value at zero, so only its children hit. Its 80-frame
// life outlasts the last spawn band, which ends at frame 72. Kind 9 is limited to 1, and the EX
// blast reader checks that limit before starting thsBlastEx.
constexpr KindDef kThessaBlastEmitter{
    .Name = "blast emitter",
    .Every = {{OF::AttackLevel, 0}, {OF::Posture, 0}, {OF::Damage, 0}, {OF::HitStrength, 0}},
    .BoxesOff = true,
    .Children = kEmitterChildren,
    .End = LifeOf(80),
};

namespace {
constexpr KindCell kDivingCells[] = {{.At = FramesFrom(0), .Base = 31, .Div = 2, .Mod = 8}};
constexpr ChildRule kDivingSparks[] = {{.Kind = 20, .Every = 2}};

// All diving shots share these cells, kAir30, their sparks (kind 20 every 2 frames) and both
// hooks. Only level, posture, damage, strength and the two speeds vary. No End is set here; the
// exits shown are kind 1 after a hit or a guard and the floor check in DivingShotFloor.
constexpr KindDef DivingShot(const char* name, int32_t level, int32_t posture, int32_t damage,
                             int32_t strength, int32_t speedX, int32_t velocityY) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::Posture, posture},
                  {OF::HitsDowned, 1},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {OF::KindAfterHit, 1},
                  {OF::KindAfterGuarded, 1},
                  {OF::SpawnKindOnHit, 1},
                  {OF::SpeedX, speedX},
                  {OF::VelocityY, velocityY}},
        .Attack = kAir30,
        .Flash = true,
        .Cells = kDivingCells,
        .Children = kDivingSparks,
        .Sound = 5,
        .AttackOnAt = 0,
        .Hook = KIT_KIND_HOOK(DivingShotOwner),
        .After = KIT_KIND_HOOK(DivingShotFloor),
    };
}
}  // namespace

// The speed pairs set the angle: 7 moves equally in X and Y (480, 480), 8 is flatter (520, 400),
// and 10 is steeper (400, 520) with level 2 and posture 3. Kinds 12 and 13 are the 12000-damage
// versions, one much flatter (720, 240) and one much steeper (240, 720). Each of these kinds is
// limited to 3.
constexpr KindDef kThessaDivingShot7 = DivingShot("diving shot 7", 3, 2, 9000, 58, 480, 480);
constexpr KindDef kThessaDivingShot8 = DivingShot("diving shot 8", 3, 2, 9000, 58, 520, 400);
constexpr KindDef kThessaDivingShot10 = DivingShot("diving shot 10", 2, 3, 9000, 58, 400, 520);
constexpr KindDef kThessaDivingShot12 = DivingShot("diving shot 12", 3, 2, 12000, 64, 720, 240);
constexpr KindDef kThessaDivingShot13 = DivingShot("diving shot 13", 3, 2, 12000, 64, 240, 720);

namespace {
constexpr KindCell kOrbBlastCells[] = {{.At = FramesFrom(0), .Base = 122, .Div = 2}};
// As with the explosion, frame 0 cancels carried momentum. AttackOff from frame 22 ends the
// hitting part well before the 56-frame life is over.
constexpr KindRow kOrbBlastRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}}},
    {.At = Frame(22), .Set = {{OF::AttackOff, 1}}},
};
constexpr ChildRule kOrbBlastGlitter[] = {
    {.Kind = 22, .Every = 3, .Y = -3200, .Circle = true, .Angle = 64, .Radius = 160, .Divisor = 56}};
}  // namespace

// Kind 25 lies past the 24 kinds that the setup's limit table covers. Its OrbBlastVsKnockdown hook
// drops the third attack byte from 70 to 40 while the opponent is in actKnockdown.
constexpr KindDef kThessaOrbBlast{
    .Name = "orb blast",
    .Every = {{OF::GuardDamage, 700},
              {OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Posture, 0},
              {OF::Damage, 16000},
              {OF::HitStrength, 80},
              {OF::HitsDowned, 1},
              {OF::PushStrength, 0}},
    .Attack = kMid70,
    .Flash = true,
    .Cells = kOrbBlastCells,
    .Rows = kOrbBlastRows,
    .Children = kOrbBlastGlitter,
    .Sound = 2,
    .AttackOnAt = 1,
    .Hook = KIT_KIND_HOOK(OrbBlastVsKnockdown),
    .End = LifeOf(56),
};

namespace {
constexpr KindCell kGrabPartingCells[] = {{.At = FramesFrom(0), .Base = 160, .Div = 2, .Mod = 4}};
constexpr KindCell kGaugePartingCells[] = {{.At = FramesFrom(0), .Base = 160, .Div = 1, .Mod = 4}};

// A parting shot ignores gravity, spawns kind 29 (kThessaImpactBurst) on a hit, and becomes kind
// 31 (kThessaShotFading) at frame end. Only damage, its ByFrame step, strength, speed, cells,
// glitter and that end frame vary between the two uses.
constexpr KindDef PartingShot(const char* name, int32_t damage, int32_t damageStep, int32_t strength,
                              int32_t speedX, std::span<const KindCell> cells,
                              std::span<const ChildRule> glitter, int32_t end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::BlendFlags, kThessaBlendAdd},
                  {OF::AttackLevel, 1},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::SpawnKindOnHit, 29},
                  {OF::UnblockableAirborne, 1},
                  {OF::HitStrength, strength},
                  {OF::SpeedX, speedX}},
        .Attack = ObjectAttack{acMid, {41, 41, 41, 41, 41, 41}},
        .ByFrame = {{OF::Damage, damage, damageStep}},
        .Flash = true,
        .Cells = cells,
        .Children = glitter,
        .Sound = 4,
        .AttackOnAt = 0,
        .End = NextKindAt(end, 31),
    };
}
}  // namespace

// The grab version is slow (350) and short-lived (24 frames) and uses two-frame cells. With its
// -96 step taken once per frame, damage falls from 9800 to 7496 by frame 24.
constexpr KindDef kThessaGrabParting =
    PartingShot("grab parting shot", 9800, -96, 92, 350, kGrabPartingCells, kEvery3Glitter, 24);
// The gauge version is faster (800) and lasts 60 frames. It uses one-frame cells and glitters
// every 4 frames instead of every 3.
constexpr KindDef kThessaGaugeParting =
    PartingShot("gauge parting shot", 3700, -64, 95, 800, kGaugePartingCells, kEvery4Glitter, 60);

namespace {
constexpr KindCell kFadingCells[] = {{.At = FramesFrom(0), .Base = 164, .Div = 3, .Mod = 9}};
}  // namespace

// Kinds 31 and 33 both map to this definition. Its 27-frame life equals one pass through nine
// cells at Div 3.
constexpr KindDef kThessaShotFading{
    .Name = "shot fading",
    .Every = {{OF::BlendFlags, kThessaBlendAdd},
              {OF::AttackLevel, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::SpeedX, 175}},
    .BoxesOff = true,
    .Cells = kFadingCells,
    .End = LifeOf(27),
};
