// Dorvan's straight shots and their bursts. A shot flies level, grows or fades with its age, is open to
// enemy attacks and turns into its own burst on any contact; run out, it turns into burst 2 or 4. A burst
// drifts forward slowly; the plain ones strike every second frame, the air ones once.
#include <cstdint>
#include <span>

#include "fighters/dorvan/objects.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;

// The attack is live again on every n-th frame of the object (from its first).
template <int32_t N>
void ArmEvery(int32_t slot, int32_t index) {
    // The object is changed in place through the reference. AttackOff is cleared only on frames
    // that are a multiple of N. With N = 3 the attack is live again on frames 0, 3, 6 and so on,
    // and anything that switched it off in between stays off until the next multiple.
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame % N == 0) o.AttackOff = 0;
}
// The shots use the every-third hook and the plain bursts the every-second one; BurstDef gives the
// air bursts no hook at all.
constexpr KindHook kArmEveryThird = KIT_KIND_HOOK(ArmEvery<3>);
constexpr KindHook kArmEverySecond = KIT_KIND_HOOK(ArmEvery<2>);

constexpr ObjectAttack kLightAttack{acMid, {20, 20, 20, 20, 20, 20}};
constexpr ObjectAttack kStrongAttack{acMid, {30, 30, 30, 30, 30, 30}};

// The strong shots use their own cell run starting at 13, the plain and fast shots share this one
// starting at 1, and every burst shares kBurstCells.
constexpr KindCell kShotCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 1, .Mod = 8}};
constexpr KindCell kStrongShotCells[] = {{.At = FramesFrom(0), .Base = 13, .Div = 1, .Mod = 4}};
constexpr KindCell kBurstCells[] = {{.At = FramesFrom(0), .Base = 9, .Div = 2, .Mod = 4}};

// A hit darkens the defender's colours.
constexpr int32_t kDarken = -128;

// The plain, fast, air and air fast shots share this row: a custom hit stop of 4 frames. The
// strong shots take kStrongShotRows instead, which sets only the low gauge gain and no custom hit
// stop.
constexpr KindRow kShortStop[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 4}}}};
constexpr KindRow kStrongShotRows[] = {{.At = FramesFrom(0), .Set = {{OF::LowGaugeGain, 1}}}};

// The fields are in the order of the brace lists at the bottom of the file. For the plain shot,
// {1, 3300, 32, 300, 110, 2, 72, 2} gives Level 1, Damage 3300, DamageStep 32, SpeedX 300,
// GuardDamage 110, Burst 2, ExpiresAt 72 and Expiry 2.
struct TShot {
    int32_t Level;
    // Example: the plain shot deals 3300 + 32 * 10 = 3620 at frame 10. The air shots step by -16,
    // so at frame 40 they deal 3300 - 640 = 2660.
    int32_t Damage, DamageStep;  // Damage + DamageStep * f
    int32_t SpeedX;
    int32_t GuardDamage;
    int32_t Burst;              // its kind after any contact
    // ExpiresAt is the frame passed to NextKindAt and Expiry the kind the shot becomes then. The
    // strong shot therefore turns into kind 4 at frame 40, not into its own burst 6.
    int32_t ExpiresAt, Expiry;  // its kind after running out
};

// Builds a shot kind from its numbers. Hit, guard and being struck all lead to the same Burst
// kind, gravity and pushing are off, and the hurt box stays on (HurtOff 0). Damage follows the
// per-frame ByFrame ramp, kArmEveryThird re-arms the attack, and NextKindAt ends the kind.
constexpr KindDef ShotDef(const char* name, const TShot& s, const ObjectAttack& attack,
                          std::span<const KindCell> cells, std::span<const KindRow> rows) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, s.Level},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::Posture, 2},
                  {OF::KindAfterHit, s.Burst},
                  {OF::KindAfterGuarded, s.Burst},
                  {OF::StruckKinds, s.Burst},
                  {OF::HitStrength, 40},
                  {OF::SpeedX, s.SpeedX},
                  {OF::Sheet, 1},
                  {OF::GuardDamage, s.GuardDamage}},
        .Attack = attack,
        .ByFrame = {{OF::Damage, s.Damage, s.DamageStep}},
        .Flash = true,
        .FlashRed = kDarken,
        .FlashGreen = kDarken,
        .FlashBlue = kDarken,
        .Cells = cells,
        .Rows = rows,
        .Sound = 0,
        .SoundAt = 0,
        .Hook = kArmEveryThird,
        .End = NextKindAt(s.ExpiresAt, s.Expiry),
    };
}

// The fields again follow the order of the brace lists below. Life is the frame count handed to
// LifeOf, so plain bursts last 8 frames, fast ones 12 and strong ones 18.
struct TBurst {
    int32_t Level;
    int32_t Damage;
    int32_t HitStrength;
    int32_t GuardDamage;
    int32_t PushStrength;
    int32_t ForceReaction;
    int32_t Life;
};

// Plain bursts are re-armed on every even frame (a hook); air bursts strike at frame 0 only.
constexpr KindDef BurstDef(const char* name, const TBurst& b, const ObjectAttack& attack,
                           std::span<const KindRow> rows, bool rearmed) {
    // Same shape as ShotDef, but with a fixed damage and a SpeedX of 100 instead of the shot's own
    // speed.
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, b.Level},
                  {OF::BlendFlags, 0},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::NoGravity, 1},
                  {OF::Posture, 2},
                  {OF::PushStrength, b.PushStrength},
                  {OF::Damage, b.Damage},
                  {OF::HitStrength, b.HitStrength},
                  {OF::SpeedX, 100},
                  {OF::Sheet, 1},
                  {OF::GuardDamage, b.GuardDamage},
                  {OF::ForceReaction, b.ForceReaction}},
        .Attack = attack,
        // contact leaves a burst what it is
        .ByFrame = {{OF::KindAfterHit, 0, 0}, {OF::KindAfterGuarded, 0, 0}, {OF::StruckKinds, 0, 0}},
        .Flash = true,
        .FlashRed = kDarken,
        .FlashGreen = kDarken,
        .FlashBlue = kDarken,
        .Cells = kBurstCells,
        .Rows = rows,
        .Sound = 0,
        .SoundAt = 0,
        .AttackOnAt = rearmed ? kKeep : 0,
        .Hook = rearmed ? kArmEverySecond : KindHook{},
        .End = LifeOf(b.Life),
    };
}

// The strong ground burst stops for 1 frame and gains low gauge. kBurstStop gives the plain and
// fast ground bursts the same 1-frame stop without the gauge row, and the plain and fast air
// bursts pass no rows at all.
constexpr KindRow kStrongBurstRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 1}, {OF::LowGaugeGain, 1}}}};
constexpr KindRow kBurstStop[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 1}}}};
// Only the air strong burst stops as long as the shots do, for 4 frames.
constexpr KindRow kAirStrongBurstRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 4}, {OF::LowGaugeGain, 1}}}};

}  // namespace

// Plain shot: kind 1, bursting into kind 2 on contact and running out into kind 2 at frame 72.
constexpr KindDef kDorvanShot =
    ShotDef("shot", {1, 3300, 32, 300, 110, 2, 72, 2}, kLightAttack, kShotCells, kShortStop);
constexpr KindDef kDorvanFastShot =
    ShotDef("fast shot", {1, 3300, 40, 640, 120, 4, 80, 4}, kLightAttack, kShotCells, kShortStop);
// Level 2 with the heavier kStrongAttack. At 800 it is the fastest ground shot, and at 40 frames
// it has the shortest life of the three.
constexpr KindDef kDorvanStrongShot = ShotDef("strong shot", {2, 3800, 32, 800, 220, 6, 40, 4}, kStrongAttack,
                                              kStrongShotCells, kStrongShotRows);
constexpr KindDef kDorvanAirShot =
    ShotDef("air shot", {1, 3300, -16, 155, 110, 8, 72, 2}, kLightAttack, kShotCells, kShortStop);
constexpr KindDef kDorvanAirFastShot =
    ShotDef("air fast shot", {1, 3300, -16, 720, 120, 10, 40, 4}, kLightAttack, kShotCells, kShortStop);
// Its damage starts at 6800 and drops by 16 a frame. It runs out sooner than any other shot, at
// frame 24, into kind 4.
constexpr KindDef kDorvanAirStrongShot = ShotDef("air strong shot", {2, 6800, -16, 960, 220, 12, 24, 4},
                                                 kStrongAttack, kStrongShotCells, kStrongShotRows);

constexpr KindDef kDorvanShotBurst =
    BurstDef("shot burst", {1, 2000, 40, 35, 0, 0, 8}, kLightAttack, kBurstStop, true);
constexpr KindDef kDorvanFastBurst =
    BurstDef("fast burst", {1, 1600, 40, 35, 0, 0, 12}, kLightAttack, kBurstStop, true);
// The strong burst's attack differs by slot, with 50 in two of the six. It is the only burst with
// ForceReaction set.
constexpr KindDef kDorvanStrongBurst =
    BurstDef("strong burst", {2, 1800, 55, 35, 0, 1, 18}, ObjectAttack{acMid, {30, 30, 50, 30, 30, 50}},
             kStrongBurstRows, true);
// The air bursts pass false, so they get no re-arm hook and AttackOnAt 0, and each strikes once.
// They also deal more damage and guard damage than the ground bursts.
constexpr KindDef kDorvanAirShotBurst =
    BurstDef("air shot burst", {1, 3400, 40, 110, 0, 0, 8}, kLightAttack, {}, false);
constexpr KindDef kDorvanAirFastBurst =
    BurstDef("air fast burst", {1, 5000, 40, 100, 0, 0, 12}, kLightAttack, {}, false);
constexpr KindDef kDorvanAirStrongBurst =
    BurstDef("air strong burst", {2, 10500, 75, 110, 1, 0, 18}, ObjectAttack{acMid, {50, 50, 50, 50, 50, 50}},
             kAirStrongBurstRows, false);
