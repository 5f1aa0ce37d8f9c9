// Wyx's attacking objects: the slow fireball and the blast it turns into, the standing blast and its
// finish, the air shot and its faster finish, and the ultimate's blast. Each strikes mid with one reaction
// code, flashes the opponent orange on a hit and earns her less gauge than a blow of her own.
#include <cstdint>

#include "fighters/wyx/objects.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;

// What one attacking kind strikes with.
struct TStrike {
    uint8_t Code;
    int32_t Strength;
    int32_t GuardDamage;
    int32_t Level;
    int32_t HurtOff;  // 0: enemy objects can strike it (nothing happens to it when they do)
};

// The one shape of her attacking kinds: effect sheet, airborne with no gravity, never pushing, drawn
// additively; the rows carry what a kind does beyond that.
constexpr KindDef Strike(const char* name, const TStrike& s, ObjectFieldLine damage,
                         std::span<const KindCell> cells, std::span<const KindRow> rows, int32_t sound,
                         int32_t attackOnAt, KindHook hook, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::PushOff, 1},
                  {OF::HurtOff, s.HurtOff},
                  {OF::AttackLevel, s.Level},
                  {OF::HitStrength, s.Strength},
                  {OF::GuardDamage, s.GuardDamage},
                  {OF::BlendFlags, kWyxBlendAdd},
                  {OF::LowGaugeGain, 1}},
        .Attack = ObjectAttack{acMid, {s.Code, s.Code, s.Code, s.Code, s.Code, s.Code}},
        .ByFrame = {damage},
        .Flash = true,
        .FlashRed = kWyxFlashRed,
        .FlashGreen = kWyxFlashGreen,
        .FlashBlue = kWyxFlashBlue,
        .Cells = cells,
        .Rows = rows,
        .Sound = sound,
        .AttackOnAt = attackOnAt,
        .Hook = hook,
        .End = end,
    };
}

// Switched on again on every n-th frame from frame 0; in between a hit leaves it off.
template <int32_t N>
void ArmEvery(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame >= 0 && o.Frame % N == 0) o.AttackOff = 0;
}

// The fireball: re-armed every third frame, knocking down from its frame 20.
constexpr int32_t kFireballKnockdownFrom = 20;
void FireballHook(int32_t slot, int32_t index) {
    ArmEvery<3>(slot, index);
    const TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame < kFireballKnockdownFrom) return;
    constexpr uint8_t k = hrKnockdown;
    const uint8_t values[kAttackValueCount] = {k, k, k, k, k, k, acMid};
    SetObjectAttackBytes(slot, index, values);
}

// Kinds 2 and 3: the fireball of the light fireball super, and the blast it becomes in place.
constexpr KindCell kFireballCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 3, .Mod = 9}};
constexpr KindRow kFireballRows[] = {
    {.At = FramesFrom(0),
     .Set = {
         {OF::SpeedX, 100}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 4}, {OF::UnblockableCrouching, 1}}}};
constexpr KindCell kBlastCells[] = {{.At = FramesFrom(0), .Base = 9, .Div = 3, .Mod = 17}};
// It starts still (the kind change clears the run) and drifts on its own push.
constexpr KindRow kFireballBlastRows[] = {{.At = Frame(0), .Set = {{OF::ImpulseX, 96}}}};

// Kinds 4 and 5: the standing blast of the heavy fireball super; only a hit on its first frame holds the
// fight long.
constexpr KindCell kStandingCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 1, .Mod = 9}};
constexpr KindRow kStandingRows[] = {
    {.At = FramesFrom(0),
     .Set =
         {{OF::AttackOff, 0}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 1}, {OF::UnblockableCrouching, 1}}},
    {.At = FramesFrom(0), .Set = {{OF::PushStrength, 0}, {OF::SpeedX, 0}, {OF::ImpulseX, 0}}},
    {.At = Frame(0), .Set = {{OF::HitStopFrames, 40}}},
};
constexpr KindRow kStandingFinishRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}}},
    {.At = FramesFrom(0), .Set = {{OF::PushStrength, 1}}},
};

// Kind 7: the ultimate's blast, standing where it was put; no clash stops it.
constexpr KindCell kUltimateCells[] = {{.At = FramesFrom(0), .Base = 55, .Div = 1, .Mod = 8}};
constexpr KindRow kUltimateRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::MomentumX, 0}, {OF::VelocityY, 0}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 0}}},
    {.At = FramesFrom(0), .Set = {{OF::NoClash, 1}, {OF::NoGravity, 1}, {OF::PushStrength, 0}}},
};

// Kinds 10 and 11: the air shot, armed on every frame, and the faster shot it ends in.
constexpr KindCell kAirShotCells[] = {{.At = FramesFrom(0), .Base = 71, .Div = 1, .Mod = 4}};
constexpr KindRow kAirShotRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::SpeedX, 360}, {OF::AttackOff, 0}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 1}}},
    {.At = FramesFrom(0), .Set = {{OF::UnblockableCrouching, 1}}},
};
constexpr KindCell kAirShotFinishCells[] = {{.At = FramesFrom(0), .Base = 63, .Div = 1}};
constexpr KindRow kAirShotFinishRows[] = {{.At = FramesFrom(0), .Set = {{OF::SpeedX, 560}}}};

constexpr KindHook kNoHook{};

}  // namespace

constexpr KindDef kWyxFireball =
    Strike("fireball", {hrHeavy, 60, 80, 3, 0}, {OF::Damage, 3200, -32}, kFireballCells, kFireballRows, 0,
           kKeep, KIT_KIND_HOOK(FireballHook), NextKindAt(24, 3));
constexpr KindDef kWyxFireballBlast =
    Strike("fireball blast", {hrBlowAway, 62, 350, 3, 1}, {OF::Damage, 21000, -160}, kBlastCells,
           kFireballBlastRows, 1, 0, kNoHook, LifeOf(48));
constexpr KindDef kWyxStandingBlast =
    Strike("standing blast", {hrHeavy, 30, 33, 3, 0}, {OF::Damage, 2850, -32}, kStandingCells, kStandingRows,
           0, kKeep, kNoHook, NextKindAt(16, 5));
constexpr KindDef kWyxStandingFinish =
    Strike("standing finish", {hrBlowAway, 70, 350, 3, 1}, {OF::Damage, 18500, -160}, kBlastCells,
           kStandingFinishRows, 1, 0, kNoHook, LifeOf(48));
constexpr KindDef kWyxUltimateBlast =
    Strike("ultimate blast", {hrLaunchHigh, 90, 650, 4, 1}, {OF::Damage, 28000, 100}, kUltimateCells,
           kUltimateRows, kKeep, kKeep, KIT_KIND_HOOK(ArmEvery<21>), LifeOf(64));
constexpr KindDef kWyxAirShot = Strike("air shot", {hrKnockdown, 50, 60, 3, 0}, {OF::Damage, 2000, -32},
                                       kAirShotCells, kAirShotRows, 0, kKeep, kNoHook, NextKindAt(16, 11));
constexpr KindDef kWyxAirShotFinish =
    Strike("air shot finish", {hrBlowAway, 80, 180, 3, 1}, {OF::Damage, 12000, 0}, kAirShotFinishCells,
           kAirShotFinishRows, 1, 0, kNoHook, LifeOf(8));
