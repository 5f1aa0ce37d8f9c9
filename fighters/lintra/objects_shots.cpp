// Lintra's shots. The streak shots of her gun specials and the spray shot of her gun super are drawn as
// three-segment line trails along their last frames of flight and bend by the gravity of their slot; the
// spray shot drops a drifting spark every frame. The projectiles thrown from the air, the level ground shot
// and the rising shot share one shape: fixed speeds written every frame, drawn from her own sheet, struck
// into debris by enemy objects (those of the air super excepted) and turned into floor objects on landing.
#include "fighters/lintra/objects_shots.h"

#include <cstdint>
#include <optional>

#include "framework/constants.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;

// ---- streaks ----

// The trail: the engine puts every point on the object's position on its frame 0 (before the handler),
// then each call moves the path one frame on. Segments 0 and 1 join the position before this frame's
// motion to last frame's, segment 2 last frame's to the one before.
constexpr int32_t kStreakSegments = 3;
struct TStreakLook {
    uint8_t ColorA[kStreakSegments];
    uint8_t ColorB[kStreakSegments];
};
constexpr TStreakLook kStreakLook{{7, 8, 9}, {8, 9, 9}};
constexpr TStreakLook kSprayLook{{19, 21, 23}, {20, 22, 24}};

void StepStreak(int32_t slot, int32_t index, const TStreakLook& look) {
    TFighterObject& o = ObjectOf(slot, index);
    StepObjectTrail(slot, index, kStreakSegments);
    for (int32_t i = 0; i < kStreakSegments; ++i) {
        o.LineColorA[i] = look.ColorA[i];
        o.LineColorB[i] = look.ColorB[i];
    }
}

void StreakShot(int32_t slot, int32_t index) { StepStreak(slot, index, kStreakLook); }
// The low shot falls ever more gently and the lobbed one ever more steeply: each frame changes the gravity
// the engine's step is about to use. Frame 0's change acts on what the slot held before; the launch then
// puts 24.0 there.
void BentStreakShot(int32_t slot, int32_t index, double bend) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Gravity = o.Gravity + bend;
    StreakShot(slot, index);
}
void LowStreakShot(int32_t slot, int32_t index) { BentStreakShot(slot, index, -0.2); }
void LobbedStreakShot(int32_t slot, int32_t index) { BentStreakShot(slot, index, 1.6); }

// The seven shots of one super fly apart by the slots they land in: the launch repeats every 28 slots.
void SprayShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) {
        o.Posture = 3;
        o.VelocityY = 100 + (80 * index) % 320;
        o.ImpulseX = 1700 - (120 * index) % 560;
    }
    StepStreak(slot, index, kSprayLook);
    // Its picture once at its own position besides the lines.
    o.DrawAfterimages = 1;
    o.AfterimageCount = 1;
    o.Afterimages[0] = TPoint{o.X, o.Y};
}

// A spark drifts by its own slot: -56..160 forward and -140..116 down a frame.
void SpraySpark(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.SpeedX = 160 - (96 * index) % 220;
    o.VelocityY = (192 * index) % 260 - 140;
    o.DrawAfterimages = 0;
}

constexpr ObjectAttack Air(uint8_t a, uint8_t b, uint8_t c, uint8_t d) { return {acAir, {a, b, c, d, b, c}}; }
constexpr ObjectAttack kStreakAttack = Air(hrHeavy, hrHeavy, hrKnockdownDelayed, hrHeavy);

constexpr KindRow kStreakVisual[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomVisual, 1}, {OF::LineStyle, lsLine2}, {OF::LineCount, 3}}}};
constexpr KindRow Launch(int32_t velocityY, int32_t impulseX) {
    return {.At = Frame(0), .Set = {{OF::Posture, 3}, {OF::VelocityY, velocityY}, {OF::ImpulseX, impulseX}}};
}

// What a streak writes every frame: struck by enemy objects without changing kind, flown by gravity, gone on
// landing, its own short hit-stop, a low gauge gain, the owner's hit flag kept; its clip and its attack from
// frame 0, which a contact switches off for good, so a shot that hit flies on harmlessly.
constexpr KindDef StreakDef(const char* name, int32_t level, int32_t blend, ObjectAttack attack,
                            int32_t damage, std::span<const KindRow> rows, std::span<const KindCell> cells,
                            std::span<const ChildRule> children, KindHook hook, int32_t life) {
    return KindDef{.Name = name,
                   .Every = {{OF::AttackLevel, level},
                             {OF::HurtOff, 0},
                             {OF::PushOff, 1},
                             {OF::GuardDamage, 38},
                             {OF::NoGravity, 0},
                             {OF::Posture, 2},
                             {OF::CustomHitStop, 1},
                             {OF::HitStopFrames, 2},
                             {OF::LowGaugeGain, 1},
                             {OF::KeepOwnerHitFlag, 1},
                             {OF::HitsDowned, 1},
                             {OF::StruckKinds, 0},
                             {OF::KindOnLanding, 0},
                             {OF::BlendFlags, blend}},
                   .Attack = attack,
                   .ByFrame = {{OF::Damage, damage, 0}, {OF::HitStrength, 100, 0}},
                   .Cells = cells,
                   .Rows = rows,
                   .Children = children,
                   .Sound = 4,
                   .SoundAt = 0,
                   .AttackOnAt = 0,
                   .Hook = hook,
                   .End = LifeOf(life)};
}

constexpr KindRow kFlatRows[] = {kStreakVisual[0], Launch(200, 1600)};
constexpr KindRow kLowRows[] = {kStreakVisual[0], Launch(-160, 1100)};
constexpr KindRow kLobbedRows[] = {kStreakVisual[0], Launch(800, 720)};
constexpr KindCell kSprayCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 1, .Mod = 4}};
constexpr ChildRule kSpraySparks[] = {{.Kind = 17, .X = -800}};
constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 5, .Div = 3, .Mod = 8}};

// ---- thrown and flying shots ----

struct TThrown {
    const char* Name;
    int32_t Level;
    int32_t NoGravity;
    int32_t VelocityY;
    int32_t SpeedX;
    uint8_t Code;
    int32_t Damage;
    int32_t Landing;
    std::optional<int32_t> Struck;  // none: the kind keeps what its spawn left
    int32_t Life;
};

// Fixed speeds every frame, so under gravity only the slot's growing gravity bends the path; drawn from her
// own sheet in two cells by turns; unguardable crouching.
constexpr KindDef ThrownDef(const TThrown& t, std::span<const KindCell> cells) {
    const uint8_t c = t.Code;
    return KindDef{.Name = t.Name,
                   .Every = {{OF::AttackLevel, t.Level},
                             {OF::HurtOff, 0},
                             {OF::PushOff, 1},
                             {OF::Posture, 2},
                             {OF::NoGravity, t.NoGravity},
                             {OF::HitsDowned, 1},
                             {OF::UnblockableCrouching, 1},
                             {OF::Sheet, 0},
                             {t.Struck.has_value() ? OF::StruckKinds : OF::None, t.Struck.value_or(0)},
                             {OF::KindOnLanding, t.Landing},
                             {OF::HitStrength, 90},
                             {OF::VelocityY, t.VelocityY},
                             {OF::SpeedX, t.SpeedX},
                             {OF::GuardDamage, 120}},
                   .Attack = ObjectAttack{acAir, {c, c, c, c, c, c}},
                   .ByFrame = {{OF::Damage, t.Damage, 0}},
                   .Cells = cells,
                   .AttackOnAt = 0,
                   .End = LifeOf(t.Life)};
}

constexpr KindCell kLongCells[] = {{.At = FramesFrom(0), .Base = 201, .Div = 1, .Mod = 2}};
constexpr KindCell kSteepCells[] = {{.At = FramesFrom(0), .Base = 205, .Div = 1, .Mod = 2}};
constexpr KindCell kRisingCells[] = {{.At = FramesFrom(0), .Base = 209, .Div = 1, .Mod = 2}};
constexpr KindCell kGroundCells[] = {{.At = FramesFrom(0), .Base = 242, .Div = 1, .Mod = 2}};

}  // namespace

const KindDef kLintraFlatStreak = StreakDef("flat streak shot", 1, 2, kStreakAttack, 5500, kFlatRows, {}, {},
                                            KIT_KIND_HOOK(StreakShot), 60);
const KindDef kLintraLowStreak = StreakDef("low streak shot", 1, 2, kStreakAttack, 5500, kLowRows, {}, {},
                                           KIT_KIND_HOOK(LowStreakShot), 60);
const KindDef kLintraLobbedStreak = StreakDef("lobbed streak shot", 1, 2, kStreakAttack, 5500, kLobbedRows,
                                              {}, {}, KIT_KIND_HOOK(LobbedStreakShot), 60);
const KindDef kLintraSprayShot =
    StreakDef("spray shot", 3, 0, Air(hrHeavy, hrHeavy, hrBlowAwayStick, hrKnockdownDelayed), 2000,
              kStreakVisual, kSprayCells, kSpraySparks, KIT_KIND_HOOK(SprayShot), 40);

// Harmless: its attack bytes repeat the streaks' and never take effect.
const KindDef kLintraSpraySpark{.Name = "spray spark",
                                .Every = {{OF::AttackLevel, 3},
                                          {OF::GuardDamage, 38},
                                          {OF::CustomHitStop, 1},
                                          {OF::HitStopFrames, 2},
                                          {OF::LowGaugeGain, 1},
                                          {OF::KeepOwnerHitFlag, 1},
                                          {OF::HitsDowned, 1},
                                          {OF::NoGravity, 1},
                                          {OF::Posture, 2},
                                          {OF::StruckKinds, 0},
                                          {OF::KindOnLanding, 0}},
                                .BoxesOff = true,
                                .Attack = kStreakAttack,
                                .Cells = kSparkCells,
                                .Hook = KIT_KIND_HOOK(SpraySpark),
                                .End = LifeOf(24)};

const KindDef kLintraThrownLong =
    ThrownDef({"thrown projectile, long", 1, 0, -300, 600, hrMedium, 3200, 7, 10, 240}, kLongCells);
const KindDef kLintraThrownSteep =
    ThrownDef({"thrown projectile, steep", 1, 0, -600, 300, hrMedium, 3200, 8, 11, 240}, kSteepCells);
const KindDef kLintraSuperThrownLong = ThrownDef(
    {"super's thrown projectile, long", 3, 0, -100, 200, hrKnockdownDelayed, 3200, 15, 0, 240}, kLongCells);
const KindDef kLintraSuperThrownSteep = ThrownDef(
    {"super's thrown projectile, steep", 3, 0, -200, 100, hrKnockdownDelayed, 3200, 16, 0, 240}, kSteepCells);
// Level along its spawn height all its life.
const KindDef kLintraGroundShot =
    ThrownDef({"ground shot", 1, 1, 0, 900, hrHeavy, 5200, 8, 11, 240}, kGroundCells);
// Climbs; nothing of hers gives an object this kind.
const KindDef kLintraRisingShot =
    ThrownDef({"rising shot", 1, 0, 1000, 500, hrKnockdownDelayed, 5600, 0, std::nullopt, 200}, kRisingCells);
