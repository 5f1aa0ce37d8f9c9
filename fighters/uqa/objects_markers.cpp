// uqa's ring shots, lock-on rings and target markers, and the objects of her 10000-gauge normals' supers:
// the lobbed bombs with their debris, smoulder and explosion, and the rain, half of which strikes her.
#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using namespace kit;

constexpr ObjectAttack SixOf(uint8_t code) {
    return ObjectAttack{acMid, {code, code, code, code, code, code}};
}

// An angle of 1024 steps a turn from any product, wrapping instead of overflowing.
int16_t AngleOf(int64_t v) { return static_cast<int16_t>(static_cast<uint64_t>(v) & 1023u); }

// ---- The ring: six of seven segments around (x, y), turning 24 steps a frame, of size factor r ----

void DrawRing(TFighterObject& o, int32_t x, int32_t y, int32_t f, int32_t r) {
    TPoint corners[8];
    for (int32_t n = 0; n <= 7; ++n) {
        const int16_t a = AngleOf(24 * static_cast<int64_t>(f) + 170 * n);
        corners[n] = TPoint{x + static_cast<int32_t>(static_cast<int64_t>(FixedSin(a)) * r / 80),
                            y + static_cast<int32_t>(static_cast<int64_t>(FixedCos(a)) * r / 80)};
    }
    const auto colour = static_cast<uint8_t>(16 + (f / 3) % 5);
    for (int32_t n = 0; n <= 6; ++n) {
        o.LineFrom[n] = corners[n];
        o.LineTo[n] = corners[n + 1];
        o.LineColorA[n] = colour;
    }
    o.CustomVisual = 1;
    o.LineStyle = lsLine;
    o.LineCount = 6;
}

// Ring shots keep their full size.
void RingShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    DrawRing(o, o.X, o.Y, o.Frame, 240);
}

// The spiral ring circles its owner on a widening path, starting above her, 48 steps a frame.
void SpiralRing(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& owner = FighterRecords[slot];
    const int32_t f = o.Frame;
    const int32_t x = o.X;
    const int32_t y = o.Y;
    const int64_t radius = 280 + 16 * static_cast<int64_t>(f);
    const int64_t d = o.Facing == 1 ? 1 : -1;
    o.X = owner.X -
          static_cast<int32_t>(d * (FixedSin(AngleOf(1024 - 48 * static_cast<int64_t>(f))) * radius / 96));
    o.Y = owner.Y - static_cast<int32_t>(FixedCos(AngleOf(48 * static_cast<int64_t>(f))) * radius / 96);
    DrawRing(o, x, y, f, 240);
}

constexpr KindCell kRingShotCells[] = {{.At = FramesFrom(0), .Base = 208, .Div = 2, .Mod = 8}};

// Ring shots do no damage: a touch turns them into a lock-on ring; enemy objects cannot change them.
constexpr KindDef RingShotDef(const char* name, int32_t level, int32_t onContact, bool noDamage,
                              const ObjectFieldLine (&motion)[kKindLines], KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::AttackOff, 0},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::Posture, 2},
                  {OF::KindAfterHit, onContact},
                  {OF::KindAfterGuarded, onContact},
                  {OF::StruckKinds, -1},
                  {OF::Damage, 0},
                  {OF::HitStrength, 0},
                  {OF::HitsDowned, 1},
                  {noDamage ? OF::NoDamage : OF::None, 1}},
        .Attack = SixOf(hrNoFlinch),
        .ByFrame = {motion[0], motion[1], motion[2]},
        .Cells = kRingShotCells,
        .Sound = 13,
        .SoundAt = 0,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

constexpr ObjectFieldLine kForwardDown[kKindLines] = {{OF::SpeedX, 400, -1}, {OF::VelocityY, 80, -1}};
constexpr ObjectFieldLine kDiagonal[kKindLines] = {{OF::SpeedX, 280, -1}, {OF::VelocityY, 280, -1}};
constexpr ObjectFieldLine kStill[kKindLines] = {
    {OF::MomentumX, 0, 0}, {OF::SpeedX, 0, 0}, {OF::VelocityY, 0, 0}};

}  // namespace

constexpr KindDef kUqaRingShot70 =
    RingShotDef("ring shot forward", 1, 71, true, kForwardDown, KIT_KIND_HOOK(RingShot), 60);
constexpr KindDef kUqaRingShot72 =
    RingShotDef("ring shot diagonal", 1, 71, true, kDiagonal, KIT_KIND_HOOK(RingShot), 60);
constexpr KindDef kUqaRingShot74 =
    RingShotDef("ring shot spiral", 2, 75, true, kStill, KIT_KIND_HOOK(SpiralRing), 60);
constexpr KindDef kUqaRingShot78 =
    RingShotDef("ring shot standing", 1, 71, true, kStill, KIT_KIND_HOOK(RingShot), 180);
// Nothing she does spawns 79; it plants a marker itself at a touch.
constexpr KindDef kUqaRingShot79 =
    RingShotDef("ring shot planting", 1, 76, false, kStill, KIT_KIND_HOOK(RingShot), 240);

namespace {

// ---- Lock-on rings: shrinking, planting a marker at every touch ----

// 71 and 73 strike on every tenth frame and stay put.
void LockOnRing(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    if (f % 10 == 0) o.AttackOff = 0;
    DrawRing(o, o.X, o.Y, f, 240 - 8 * f);
}
// 75 strikes on every even frame and halves its distance to the opponent each frame.
void ClosingRing(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t f = o.Frame;
    const int32_t x = o.X;
    const int32_t y = o.Y;
    if (f % 2 == 0) o.AttackOff = 0;
    o.X = static_cast<int32_t>((static_cast<int64_t>(opp.X) + x) / 2);
    o.Y = static_cast<int32_t>((static_cast<int64_t>(opp.Y) + y) / 2);
    DrawRing(o, x, y, f, 240 - 8 * f);
}

constexpr KindCell kLockOnCells[] = {{.At = FramesFrom(0), .Base = 216, .Div = 2, .Mod = 4}};

constexpr KindDef LockOnDef(const char* name, KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 1},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::Posture, 2},
                  {OF::KindAfterHit, -1},
                  {OF::KindAfterGuarded, -1},
                  {OF::StruckKinds, -1},
                  {OF::SpawnKindOnHit, uqkMarker},
                  {OF::SpawnKindOnGuard, uqkMarker},
                  {OF::Damage, 0},
                  {OF::HitStrength, 0},
                  {OF::HitsDowned, 1},
                  {OF::NoDamage, 1}},
        .Attack = SixOf(hrNoFlinch),
        .ByFrame = {kStill[0], kStill[1], kStill[2]},
        .Cells = kLockOnCells,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

}  // namespace

constexpr KindDef kUqaLockOnRing71 = LockOnDef("lock-on ring", KIT_KIND_HOOK(LockOnRing), 30);
constexpr KindDef kUqaLockOnRing73 = LockOnDef("lock-on ring twin", KIT_KIND_HOOK(LockOnRing), 30);
constexpr KindDef kUqaLockOnRing75 = LockOnDef("closing lock-on ring", KIT_KIND_HOOK(ClosingRing), 18);

namespace {

// ---- The target marker (76) ----

// Rides 12 px above the opponent; her cash-in moves turn every live marker into a scatter object on
// their frame; the first 16 frames show a shrinking ring instead of the sprite.
void Marker(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& owner = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t f = o.Frame;
    const int32_t x = o.X;
    const int32_t y = o.Y;
    if (owner.Action == uqaAirTopSuper && owner.ActionFrame == 2) o.NextKind = uqkScatter;
    if (owner.Action == uqaMarkHK && owner.ActionFrame == 16) o.NextKind = uqkSlowScatter;
    o.X = opp.X;
    o.Y = opp.Y - 1200;
    if (f == 0) PlaySoundAt(slot, 11, owner.X);
    o.CustomVisual = 0;
    o.LineStyle = lsLine;
    if (f < 16) DrawRing(o, x, y, f, 240 - 8 * f);
}

constexpr KindCell kMarkerCells[] = {{.At = FramesFrom(0), .Base = 224, .Div = 3, .Mod = 8}};

}  // namespace

constexpr KindDef kUqaMarker{
    .Name = "target marker",
    .Every = {{OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 2},
              {OF::KindAfterHit, -1},
              {OF::KindAfterGuarded, -1},
              {OF::StruckKinds, -1},
              {OF::Damage, 0},
              {OF::HitStrength, 0},
              {OF::HitsDowned, 1},
              {OF::Facing, 1}},
    .Attack = SixOf(hrNone),
    .Cells = kMarkerCells,
    .Hook = KIT_KIND_HOOK(Marker),
    .End = LifeOf(1440),
};

namespace {

// ---- Lobbed bombs, their debris, the smoulder and the explosion ----

constexpr int32_t kSmoulder = 49;
constexpr int32_t kExplosion = 67;

constexpr KindRow Launch(int32_t impulseX, int32_t velocityY) {
    return {.At = Frame(0), .Set = {{OF::ImpulseX, impulseX}, {OF::VelocityY, velocityY}, {OF::Posture, 3}}};
}

constexpr KindCell kBombCells[] = {{.At = FramesFrom(0), .Base = 92, .Div = 3, .Mod = 6}};
// Airborne and attacking defenders are knocked down.
constexpr ObjectAttack kBombAttack{acMid,
                                   {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}};

// A bomb strikes on every frame and breaks into its debris on any touch; landing, it smoulders.
constexpr KindDef BombDef(const char* name, std::span<const KindRow> launch, int32_t damage, int32_t strength,
                          int32_t debris) {
    return KindDef{
        .Name = name,
        .Every = {{OF::NoGravity, 0},
                  {OF::Posture, 2},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 0},
                  {OF::AttackLevel, 3},
                  {OF::AttackOff, 0},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::KindAfterHit, debris},
                  {OF::KindAfterGuarded, debris},
                  {OF::StruckKinds, debris},
                  {OF::KindOnLanding, kSmoulder},
                  {OF::HitsDowned, 1}},
        .Attack = kBombAttack,
        .ByFrame = {{OF::Damage, damage, 0}, {OF::HitStrength, strength, 0}},
        .Cells = kBombCells,
        .Rows = launch,
        .End = LifeOf(600),
    };
}

constexpr KindRow kLaunch43[] = {Launch(200, 940)};
constexpr KindRow kLaunch44[] = {Launch(120, 700)};
constexpr KindRow kLaunch45[] = {Launch(380, 256)};
constexpr KindRow kLaunch50[] = {Launch(360, 900)};
constexpr KindRow kLaunch51[] = {Launch(500, 360)};
constexpr KindRow kLaunch46[] = {Launch(40, 300)};
constexpr KindRow kLaunch47[] = {Launch(-70, 160)};
constexpr KindRow kLaunch48[] = {Launch(10, 640)};

// Debris turns its six pictures backwards, two frames each.
void DebrisCell(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = 97 - (o.Frame / 2) % 6;
}

constexpr KindDef DebrisDef(const char* name, std::span<const KindRow> launch) {
    return KindDef{
        .Name = name,
        .Every = {{OF::NoGravity, 0}, {OF::Posture, 2}, {OF::AttackLevel, 3}, {OF::KindOnLanding, kSmoulder}},
        .BoxesOff = true,
        .Rows = launch,
        .Hook = KIT_KIND_HOOK(DebrisCell),
        .End = LifeOf(600),
    };
}

// The smoulder flickers 94, 95, 96, 95 three frames each.
void SmoulderCell(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    static constexpr int32_t kCells[8] = {94, 95, 96, 95, 94, 95, 96, 95};
    o.Cell = kCells[(o.Frame % 24) / 3];
}

constexpr KindCell kExplosionCells[] = {{.At = FramesFrom(0), .Base = 174, .Div = 3, .Mod = 10}};
constexpr KindRow kExplosionEnd[] = {{.At = Frame(18), .Set = {{OF::AttackOff, 1}}}};

}  // namespace

constexpr KindDef kUqaBomb43 = BombDef("bomb high", kLaunch43, 3000, 20, 46);
constexpr KindDef kUqaBomb44 = BombDef("bomb short", kLaunch44, 3600, 30, 47);
constexpr KindDef kUqaBomb45 = BombDef("bomb low", kLaunch45, 4000, 35, 48);
constexpr KindDef kUqaBomb50 = BombDef("bomb heavy high", kLaunch50, 3200, 35, 47);
constexpr KindDef kUqaBomb51 = BombDef("bomb heavy low", kLaunch51, 4400, 30, 48);
constexpr KindDef kUqaDebris46 = DebrisDef("debris forward", kLaunch46);
constexpr KindDef kUqaDebris47 = DebrisDef("debris back", kLaunch47);
constexpr KindDef kUqaDebris48 = DebrisDef("debris up", kLaunch48);

constexpr KindDef kUqaSmoulder{
    .Name = "smoulder",
    .Every = {{OF::Posture, 0}, {OF::BlendFlags, 0}, {OF::AttackLevel, 3}},
    .BoxesOff = true,
    .Hook = KIT_KIND_HOOK(SmoulderCell),
    .End = NextKindAt(48, kExplosion),
};
// Strikes at most once, on the first frame from 7 to 17 that touches. Its damage, 4500 less 16 a frame,
// stays far above its floor of 400 over its 30 frames.
constexpr KindDef kUqaExplosion{
    .Name = "explosion",
    .Every = {{OF::BlendFlags, 2},
              {OF::GuardDamage, 45},
              {OF::PushStrength, -2},
              {OF::AttackLevel, 3},
              {OF::HurtOff, 0},
              {OF::PushOff, 1},
              {OF::Posture, 1},
              {OF::HitStrength, 35},
              {OF::HitsDowned, 1},
              {OF::ForceReaction, 1},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 8}},
    .Attack = SixOf(hrKnockdown),
    .ByFrame = {{OF::Damage, 4500, -16}},
    .Flash = true,
    .FlashRed = kUqaFlashRed,
    .FlashGreen = kUqaFlashGreen,
    .FlashBlue = kUqaFlashBlue,
    .Cells = kExplosionCells,
    .Rows = kExplosionEnd,
    .Sound = 6,
    .SoundAt = 7,
    .AttackOnAt = 7,
    .End = LifeOf(30),
};

namespace {

// ---- The rain (55) and its drops (52, 53, 54) ----

// Stays under its owner and drops one object a frame from 220 to 320 px above, spread across her by the
// fixed random table, so every match rains alike.
void RainCloud(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    o.X = FighterRecords[slot].X;
    if (f >= 57) return;
    const int32_t r = RandomTableValue(static_cast<int16_t>(f));
    o.ChildKind = f % 2 == 0 ? uqkRainOnHer : uqkRainOnOpponent;
    o.ChildOffsetX = (48 - r % 96) * 120;
    o.ChildOffsetY = -22000 - r;
}

// A drop falls from its first frame, steered by how long she holds a direction.
void RainDrop(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame != 0) return;
    const TFighterRecord& owner = FighterRecords[slot];
    o.ImpulseX = 0;
    if (owner.HoldBack > 0) o.ImpulseX = -4 * owner.HoldBack;
    if (owner.HoldForward > 0) o.ImpulseX = 4 * owner.HoldForward;
    o.VelocityY = -480;
    o.Posture = 3;
    o.AttackOff = 0;
}

constexpr ObjectAttack kRainAttack{acMid,
                                   {hrKnockdownDelayed, hrKnockdownDelayed, hrKnockdownDelayed,
                                    hrKnockdownDelayed, hrKnockdownDelayed, hrSlam}};
constexpr KindCell kRainOnHerCells[] = {{.At = FramesFrom(0), .Base = 98}};
constexpr KindCell kRainOnOpponentCells[] = {{.At = FramesFrom(0), .Base = 99}};
constexpr KindCell kRainLandedCells[] = {{.At = FramesFrom(0), .Base = 100, .Div = 4, .Mod = 12}};

constexpr KindDef RainDropDef(const char* name, int32_t damage, int32_t strength, bool hitsOwner,
                              std::span<const KindCell> cells) {
    return KindDef{
        .Name = name,
        .Every = {{OF::NoGravity, 0},
                  {OF::Posture, 2},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 1},
                  {OF::AttackLevel, 3},
                  {OF::GuardDamage, 130},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::KindOnLanding, uqkRainLanded},
                  {OF::HitsDowned, 1},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {hitsOwner ? OF::HitsOwner : OF::None, 1}},
        .Attack = kRainAttack,
        .Cells = cells,
        .Hook = KIT_KIND_HOOK(RainDrop),
        .End = LifeOf(600),
    };
}

}  // namespace

constexpr KindDef kUqaRain{
    .Name = "rain",
    .Every = {{OF::NoGravity, 1},
              {OF::Posture, 0},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 2},
              {OF::AttackLevel, 3},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Damage, 2400},
              {OF::HitStrength, 50}},
    .Hook = KIT_KIND_HOOK(RainCloud),
    .End = LifeOf(56),
};
constexpr KindDef kUqaRainOnHer = RainDropDef("rain on her", 2500, 40, true, kRainOnHerCells);
constexpr KindDef kUqaRainOnOpponent =
    RainDropDef("rain on the opponent", 4800, 33, false, kRainOnOpponentCells);
constexpr KindDef kUqaRainLanded{
    .Name = "landed rain",
    .Every = {{OF::Posture, 0}, {OF::AttackLevel, 3}, {OF::NoGravity, 0}},
    .BoxesOff = true,
    .Cells = kRainLandedCells,
    .End = LifeOf(48),
};
