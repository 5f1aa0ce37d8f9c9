// Fenwyn's thrown projectiles: the default kind, the two lobbed shots with their bursts and second
// bounces, the multi-hit gauge shot with its two bounces, and a spare burst nothing throws. They fly
// under gravity, stand still during hit-stop and the super freeze, and show cells of the effect sheet.
#include <algorithm>
#include <cstdint>

#include "fighters/fenwyn/object_hooks.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;
using fenwyn_objects::AttackOnEvery;
using fenwyn_objects::ObjectOf;

constexpr int32_t kAbove = -800;  // bursts throw their children 8 pixels up

// Thrown from a standstill at f0: forward impulse, upward speed, the launch posture.
constexpr KindRow Launch(int32_t impulseX, int32_t velocityY) {
    return {
        .At = Frame(0),
        .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, impulseX}, {OF::VelocityY, velocityY}, {OF::Posture, 3}}};
}
// The same launch keeping the run the object was spawned with, unarmed until later.
constexpr KindRow LaunchUnarmed(int32_t impulseX, int32_t velocityY) {
    return {
        .At = Frame(0),
        .Set = {{OF::ImpulseX, impulseX}, {OF::VelocityY, velocityY}, {OF::Posture, 3}, {OF::AttackOff, 1}}};
}
// The kind it turns into on a hit, a guard, a strike by an enemy object and a landing.
constexpr KindRow BecomesOnAll(int32_t kind) {
    return {.At = FramesFrom(0),
            .Set = {{OF::KindAfterHit, kind},
                    {OF::KindAfterGuarded, kind},
                    {OF::StruckKinds, kind},
                    {OF::KindOnLanding, kind}}};
}
// Contact leaves the kind as it is; a landing turns it into `landing`.
constexpr KindRow BecomesOnLanding(int32_t landing) {
    return {.At = FramesFrom(0), .Set = {{OF::KindOnLanding, landing}}};
}

constexpr ObjectAttack kLobAttack{acHigh,
                                  {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}};
constexpr ObjectAttack kGaugeShotAttack{acHigh,
                                        {hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdown}};
constexpr ObjectAttack kHopAttack{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy}};
constexpr ObjectAttack kLastHopAttack{
    acHigh, {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}};

// What every thrown kind writes: still in freezes, no push box, effect sheet, flown by gravity.
constexpr ObjectFieldSet kFlying[] = {
    {OF::RunsInFreeze, 0}, {OF::PushOff, 1}, {OF::Sheet, 1}, {OF::NoGravity, 0}};

struct TThrown {
    const char* Name;
    int32_t Level;
    int32_t AttackOff;  // kKeep: left to the rows and hooks
    int32_t HurtOff;
    int32_t GuardDamage;
    bool HitsDowned;
    std::optional<ObjectAttack> Attack;
    int32_t Damage;
    int32_t Strength;
};

constexpr KindDef ThrownDef(const TThrown& t, std::span<const KindCell> cells,
                            std::span<const KindRow> rows) {
    KindDef def{.Name = t.Name,
                .Every = {kFlying[0],
                          kFlying[1],
                          kFlying[2],
                          kFlying[3],
                          {OF::AttackLevel, t.Level},
                          {t.AttackOff == kKeep ? OF::None : OF::AttackOff, t.AttackOff},
                          {OF::HurtOff, t.HurtOff},
                          {OF::GuardDamage, t.GuardDamage},
                          {t.HitsDowned ? OF::HitsDowned : OF::None, 1},
                          {t.Attack.has_value() ? OF::Damage : OF::None, t.Damage},
                          {t.Attack.has_value() ? OF::HitStrength : OF::None, t.Strength}},
                .Attack = t.Attack,
                .Cells = cells,
                .Rows = rows};
    return def;
}
constexpr KindDef WithChildren(KindDef def, std::span<const ChildRule> children) {
    def.Children = children;
    return def;
}
constexpr KindDef WithEnd(KindDef def, KindEnd end) {
    def.End = end;
    return def;
}
constexpr KindDef WithHook(KindDef def, KindHook hook) {
    def.Hook = hook;
    return def;
}
constexpr KindDef WithSound(KindDef def, int32_t sound) {
    def.Sound = sound;
    def.SoundAt = 0;
    return def;
}
constexpr KindDef WithAttackOnAt(KindDef def, int32_t f) {
    def.AttackOnAt = f;
    return def;
}

// Lobbed shots: armed and open to enemy objects on every call, sparking every fourth frame.
constexpr KindCell kLobCells[] = {{.At = FramesFrom(0), .Base = 44}};
constexpr KindRow kLongLobRows[] = {Launch(560, 240), BecomesOnAll(4)};
constexpr KindRow kHighLobRows[] = {Launch(200, 320), BecomesOnAll(5)};
constexpr ChildRule kLobSparks[] = {{.Kind = 43, .Every = 4}};

// Bursts strike nothing: a hop, the bounce at once, a piece of debris on each of the next five frames.
constexpr KindCell kCellZero[] = {{.At = FramesFrom(0), .Base = 0}};
constexpr KindRow kLongBurstRows[] = {Launch(-40, 240), BecomesOnAll(0)};
constexpr KindRow kHighBurstRows[] = {Launch(60, 320), BecomesOnAll(0)};
constexpr ChildRule kLongBurstChildren[] = {{.Kind = 15, .At = Frame(0), .Y = kAbove},
                                            {.Kind = 21, .At = Frames(1, 5), .Y = kAbove}};
constexpr ChildRule kHighBurstChildren[] = {{.Kind = 16, .At = Frame(0), .Y = kAbove},
                                            {.Kind = 21, .At = Frames(1, 5), .Y = kAbove}};
// The spare burst: debris at once, then five objects of a default kind that end in their first call.
constexpr KindCell kSpareBurstCells[] = {{.At = FramesFrom(0), .Base = 248, .Div = 3, .Mod = 6}};
constexpr ChildRule kSpareBurstChildren[] = {{.Kind = 21, .At = Frame(0), .Y = kAbove},
                                             {.Kind = 7, .At = Frames(1, 5), .Y = kAbove}};

// Second bounces: thrown unarmed, armed from f2 until they land.
constexpr KindCell kBounceCells[] = {{.At = FramesFrom(0), .Base = 45}};
constexpr KindRow kLongBounceRows[] = {LaunchUnarmed(50, 640), BecomesOnLanding(0)};
constexpr KindRow kHighBounceRows[] = {LaunchUnarmed(400, 600), BecomesOnLanding(0)};

// The gauge shot and its bounces. Their hits and guards throw debris at the contact point.
constexpr KindRow kDebrisOnContact = {
    .At = FramesFrom(0),
    .Set = {{OF::SpawnKindOnHit, 21}, {OF::SpawnKindOnGuard, 21}, {OF::CustomHitStop, 1}}};
constexpr KindCell kGaugeShotCells[] = {{.At = FramesFrom(0), .Base = 105, .Div = 2, .Mod = 8}};
constexpr KindRow kGaugeShotRows[] = {
    {.At = Frame(0), .Set = {{OF::ImpulseX, 288}, {OF::VelocityY, 980}, {OF::Posture, 3}}},
    BecomesOnLanding(18),
    kDebrisOnContact,
    {.At = FramesFrom(0), .Set = {{OF::HitStopFrames, 8}}}};
constexpr KindRow kBackHopRows[] = {Launch(-400, 800), BecomesOnAll(19), kDebrisOnContact};
constexpr KindCell kLastHopCells[] = {{.At = FramesFrom(0), .Base = 137, .Div = 2, .Mod = 4}};
constexpr KindRow kLastHopRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::VelocityY, 480}, {OF::Posture, 3}}},
    BecomesOnLanding(0),
    {.At = FramesFrom(0), .Set = {{OF::PushStrength, 0}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 1}}}};

// The gauge shot keeps half the run of its throw and strikes up to once every three frames.
void GaugeShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) o.MomentumX /= 2;
    AttackOnEvery<3>(slot, index);
}
// The back hop strikes up to once every six frames with a hit-stop shrinking from 12 to 2 frames.
void BackHop(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    kit::SetObjectField(o, OF::HitStopFrames, std::max(12 - o.Frame / 2, 2));
    AttackOnEvery<6>(slot, index);
}

}  // namespace

const KindDef kFenwynObjectDefaultKind{
    .Name = "free at once",
    .Every = {{OF::AttackLevel, 1}, {OF::RunsInFreeze, 0}, {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kCellZero,
    .End = LifeOf(1),
};

const KindDef kFenwynObjectLongLob = WithChildren(
    ThrownDef({"long lob", 1, 0, 0, 140, true, kLobAttack, 6000, 60}, kLobCells, kLongLobRows), kLobSparks);
const KindDef kFenwynObjectHighLob = WithChildren(
    ThrownDef({"high lob", 1, 0, 0, 140, true, kLobAttack, 5000, 60}, kLobCells, kHighLobRows), kLobSparks);
const KindDef kFenwynObjectLongBurst = WithEnd(
    WithChildren(ThrownDef({"long lob burst", 1, 1, 0, 140, false, {}, 0, 0}, kCellZero, kLongBurstRows),
                 kLongBurstChildren),
    LifeOf(18));
const KindDef kFenwynObjectHighBurst = WithEnd(
    WithChildren(ThrownDef({"high lob burst", 1, 1, 0, 140, false, {}, 0, 0}, kCellZero, kHighBurstRows),
                 kHighBurstChildren),
    LifeOf(18));
const KindDef kFenwynObjectLongBounce =
    WithAttackOnAt(ThrownDef({"long lob bounce", 1, kKeep, 0, 140, true, kLobAttack, 5320, 80}, kBounceCells,
                             kLongBounceRows),
                   2);
const KindDef kFenwynObjectHighBounce =
    WithAttackOnAt(ThrownDef({"high lob bounce", 1, kKeep, 0, 140, true, kLobAttack, 5320, 80}, kBounceCells,
                             kHighBounceRows),
                   2);
const KindDef kFenwynObjectGaugeShot =
    WithEnd(WithHook(ThrownDef({"gauge shot", 2, kKeep, 1, 90, true, kGaugeShotAttack, 1000, 24},
                               kGaugeShotCells, kGaugeShotRows),
                     KIT_KIND_HOOK(GaugeShot)),
            LifeOf(240));
const KindDef kFenwynObjectBackHop =
    WithEnd(WithHook(ThrownDef({"gauge shot back hop", 2, kKeep, 1, 90, true, kHopAttack, 1600, 40},
                               kGaugeShotCells, kBackHopRows),
                     KIT_KIND_HOOK(BackHop)),
            LifeOf(240));
const KindDef kFenwynObjectLastHop =
    WithEnd(WithHook(ThrownDef({"gauge shot last hop", 2, kKeep, 0, 50, true, kLastHopAttack, 1900, 40},
                               kLastHopCells, kLastHopRows),
                     KIT_KIND_HOOK(AttackOnEvery<2>)),
            LifeOf(32));
const KindDef kFenwynObjectSpareBurst = WithEnd(
    WithSound(WithChildren(
                  ThrownDef({"spare burst", 1, 1, 0, 140, false, {}, 0, 0}, kSpareBurstCells, kHighBurstRows),
                  kSpareBurstChildren),
              1),
    LifeOf(18));
