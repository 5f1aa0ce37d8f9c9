// Qor's air-special shots and their bursts. A shot falls on fixed speeds restated every frame plus the
// engine's gravity, strikes once (armed on its first frame only) and turns into a burst where it lands or
// where it is guarded; the gauge shots spread by slot and lose power while the clone (kind 5) lives.
#include "fighters/qor/objects_shots.h"

#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr int32_t kCloneKind = 5;
constexpr int32_t kClonedDamage = 3000;  // a gauge shot's damage while the clone lives

struct TShot {
    const char* Name;
    int32_t VelocityY;
    int32_t SpeedX;
    int32_t Level;
    int32_t Damage;
    int32_t Strength;
    int32_t Guard;
    int32_t OnLanding;
    int32_t OnGuarded;
    int32_t LowGain;
};

constexpr KindCell kSteepCells[] = {{.At = FramesFrom(0), .Base = 69, .Div = 1, .Mod = 4}};
constexpr KindCell kFlatCells[] = {{.At = FramesFrom(0), .Base = 73, .Div = 1, .Mod = 4}};

// The hit-stop: the reaction's own, none, or a long one of 20 frames.
constexpr KindRow kStopByReaction[] = {{.At = FramesFrom(0), .Set = {{OF::RunsInFreeze, 0}, {OF::Sheet, 1}}}};
constexpr KindRow kNoStop[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::RunsInFreeze, 0}, {OF::Sheet, 1}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 0}}}};
constexpr KindRow kLongStop[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::RunsInFreeze, 0}, {OF::Sheet, 1}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 20}}}};

// The gauge shots: both speeds raised by 24 i mod 128 for slot i, so a volley fans out; 3000 damage
// instead of the table's while a clone lives (tested every frame).
void GaugeShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t d = 24 * index % 128;
    o.VelocityY += d;
    o.SpeedX += d;
    if (!BelowLimit(slot, kCloneKind)) o.Damage = kClonedDamage;
}

constexpr KindDef ShotDef(const TShot& s, std::span<const KindCell> cells, std::span<const KindRow> stop,
                          KindHook hook) {
    return KindDef{
        .Name = s.Name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 0},
                  {OF::AttackLevel, s.Level},
                  {OF::HitStrength, s.Strength},
                  {OF::GuardDamage, s.Guard},
                  {OF::KindOnLanding, s.OnLanding},
                  {OF::KindAfterGuarded, s.OnGuarded},
                  {OF::KindAfterHit, 0},
                  {OF::LowGaugeGain, s.LowGain},
                  {OF::HitsDowned, 1},
                  {OF::UnblockableCrouching, 1},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::BlendFlags, 0}},
        .Attack = ObjectAttack{acAir, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}},
        .ByFrame = {{OF::Damage, s.Damage, 0}, {OF::VelocityY, s.VelocityY, 0}, {OF::SpeedX, s.SpeedX, 0}},
        .Cells = cells,
        .Rows = stop,
        .AttackOnAt = 0,
        .Hook = hook,
        .End = LifeOf(240),
    };
}

constexpr KindHook kGaugeShot = KIT_KIND_HOOK(GaugeShot);

}  // namespace

constexpr KindDef kQorSteepShot =
    ShotDef({"steep shot", -600, 600, 1, 8000, 20, 150, 16, 18, 0}, kSteepCells, kStopByReaction, {});
constexpr KindDef kQorFlatShot =
    ShotDef({"flat shot", -300, 900, 1, 8000, 20, 150, 17, 18, 0}, kFlatCells, kStopByReaction, {});
constexpr KindDef kQorGaugeShot =
    ShotDef({"gauge shot", -856, 344, 2, 4100, 25, 98, 16, 18, 1}, kSteepCells, kNoStop, kGaugeShot);
constexpr KindDef kQorGaugeLongStop = ShotDef(
    {"gauge shot long stop", -856, 344, 2, 4100, 25, 110, 16, 18, 1}, kSteepCells, kLongStop, kGaugeShot);
constexpr KindDef kQorGaugeFlatShot = ShotDef({"gauge flat shot", -556, 644, 2, 4100, 25, 98, 18, 17, 1},
                                              kFlatCells, kStopByReaction, kGaugeShot);

namespace {

// ---- The bursts: two on the floor, one bouncing up from a guarded shot or a landed flat gauge shot ----

constexpr KindCell kFloorBurstCells[] = {{.At = Frames(0, 32), .Base = 77, .Div = 3, .Mod = 4},
                                         {.At = FramesFrom(33), .Base = 81}};
constexpr KindCell kFloorBurstTwoCells[] = {{.At = Frames(0, 32), .Base = 82, .Div = 3, .Mod = 4},
                                            {.At = FramesFrom(33), .Base = 86}};
constexpr KindCell kBounceCells[] = {{.At = FramesFrom(0), .Base = 87, .Div = 2, .Mod = 8}};

constexpr KindDef FloorBurstDef(const char* name, std::span<const KindCell> cells) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 0},
                  {OF::NoGravity, 1},
                  {OF::VelocityY, 0},
                  {OF::SpeedX, 0},
                  {OF::AttackLevel, 0},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Sound = 9,
        .SoundAt = 0,
        .End = LifeOf(48),
    };
}

// Launched on its first frame, up by 400 + (32 i mod 320) and sideways by (32 i mod 240) - 320 for slot i.
void BounceLaunch(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame != 0) return;
    o.VelocityY = 400 + 32 * index % 320;
    o.ImpulseX = 32 * index % 240 - 320;
}
constexpr KindRow kBounceLaunchRow[] = {{.At = Frame(0), .Set = {{OF::Posture, 3}}}};

}  // namespace

constexpr KindDef kQorFloorBurst = FloorBurstDef("floor burst", kFloorBurstCells);
constexpr KindDef kQorFloorBurstTwo = FloorBurstDef("floor burst two", kFloorBurstTwoCells);
// No kind on landing: it ends where it comes down.
constexpr KindDef kQorBounceBurst{
    .Name = "bounce burst",
    .Every = {{OF::NoGravity, 0}, {OF::AttackLevel, 0}, {OF::KindOnLanding, 0}, {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kBounceCells,
    .Rows = kBounceLaunchRow,
    .Sound = 10,
    .SoundAt = 0,
    .Hook = KIT_KIND_HOOK(BounceLaunch),
    .End = LifeOf(66),
};
