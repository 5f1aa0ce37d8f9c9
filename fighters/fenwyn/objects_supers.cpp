// The objects of fenwyn's ground supers: the conjured object (forming, hovering and striking, falling on
// fenwyn herself, the closing blow on the opponent) and the turrets (opening, firing, closing) with their
// shots and the ricochet of a guarded shot, plus a struck turret state nothing creates. All give the owner
// the low gauge gain and stand still during hit-stop and the super freeze.
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/object_hooks.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using namespace kit;
using fenwyn_objects::AttackOnEvery;
using fenwyn_objects::FrameMod;
using fenwyn_objects::ObjectOf;

constexpr int32_t kFirstHurt = 180;  // her hit reactions and knockdowns
constexpr int32_t kLastHurt = 441;

bool OwnerHurt(int32_t slot) {
    const int32_t a = FighterRecords[slot].Action;
    return a >= kFirstHurt && a <= kLastHurt;
}

// Kind fields 0: contact leaves the kind, a landing ends it.
constexpr KindRow kKindFieldsZero = {
    .At = FramesFrom(0),
    .Set = {{OF::KindAfterHit, 0}, {OF::KindAfterGuarded, 0}, {OF::StruckKinds, 0}, {OF::KindOnLanding, 0}}};
constexpr KindRow kStill = {.At = Frame(0),
                            .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 0}}};

// ---- the conjured object ----

// Forming: after 11 frames it hovers, or falls at once when she is being hit.
void FormingTurn(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame >= 11) o.NextKind = OwnerHurt(slot) ? fwkConjureFalling : fwkConjureHovering;
}
// Hovering: a hit on her or her release of the super brings it down; after 64 frames the closing blow.
void HoveringTurn(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (OwnerHurt(slot) || FighterRecords[slot].Action == fwnDownDownSuperSecond)
        o.NextKind = fwkConjureFalling;
    if (o.Frame >= 64) o.NextKind = fwkConjureBlow;
}
// The closing blow raises the damage of what the opponent takes next, and counts its cells down.
void ClosingBlow(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) FighterRecords[OpponentSlot(slot)].ComboScaling = -55;
    o.Cell = 124 - FrameMod(o, 24) / 2;
}

constexpr ObjectFieldSet kConjured[] = {{OF::RunsInFreeze, 0}, {OF::PushOff, 1},     {OF::Sheet, 1},
                                        {OF::BlendFlags, 2},   {OF::AttackLevel, 4}, {OF::LowGaugeGain, 1}};

constexpr KindDef ConjuredDef(const char* name, bool airborne, int32_t attackOff, int32_t hurtOff,
                              int32_t guard, int32_t noGravity) {
    return KindDef{.Name = name,
                   .Every = {kConjured[0],
                             kConjured[1],
                             kConjured[2],
                             kConjured[3],
                             kConjured[4],
                             kConjured[5],
                             {airborne ? OF::Posture : OF::None, 2},
                             {attackOff == kKeep ? OF::None : OF::AttackOff, attackOff},
                             {OF::HurtOff, hurtOff},
                             {OF::GuardDamage, guard},
                             {OF::NoGravity, noGravity}}};
}
constexpr KindDef With(KindDef def, std::span<const KindCell> cells, std::span<const KindRow> rows,
                       std::optional<ObjectAttack> attack, int32_t damage, int32_t strength, KindHook hook,
                       KindHook after, KindEnd end) {
    def.Cells = cells;
    def.Rows = rows;
    def.Attack = attack;
    if (attack.has_value()) {
        def.ByFrame[0] = {OF::Damage, damage, 0};
        def.ByFrame[1] = {OF::HitStrength, strength, 0};
    }
    def.Hook = hook;
    def.After = after;
    def.End = end;
    return def;
}
constexpr ObjectAttack Codes(uint8_t a, uint8_t b, uint8_t c) { return {acHigh, {a, b, c, a, b, c}}; }

constexpr KindCell kFormingCells[] = {{.At = FramesFrom(0), .Base = 113, .Div = 1, .Mod = 11}};
constexpr KindCell kHoverCells[] = {{.At = FramesFrom(0), .Base = 121, .Div = 2, .Mod = 4}};
constexpr KindRow kFormingRows[] = {kKindFieldsZero, kStill};
constexpr KindRow kHoverRows[] = {
    kKindFieldsZero,
    {.At = FramesFrom(0),
     .Set = {{OF::VelocityY, -20}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 0}, {OF::PushStrength, 0}}},
    kStill};
constexpr KindRow kFallingRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::KindAfterHit, fwkConjureBlow},
             {OF::KindAfterGuarded, fwkConjureBlow},
             {OF::StruckKinds, fwkConjureBlow},
             {OF::KindOnLanding, fwkConjureBlow}}},
    {.At = FramesFrom(0), .Set = {{OF::HitsOwner, 1}, {OF::CustomHitStop, 1}, {OF::HitStopFrames, 2}}},
    {.At = Frame(0), .Set = {{OF::Posture, 3}, {OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::VelocityY, 240}}}};
constexpr KindRow kBlowRows[] = {kKindFieldsZero,
                                 {.At = FramesFrom(0), .Set = {{OF::PushStrength, 0}}},
                                 {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::VelocityY, 0}}}};

constexpr KindDef FallingDef() {
    KindDef def = With(ConjuredDef("conjured falling", true, kKeep, 0, 116, 0), kHoverCells, kFallingRows,
                       Codes(hrSlam, hrSlam, hrSlam), 19000, 85, {}, {}, LifeOf(80));
    def.AttackOnAt = 2;
    return def;
}
constexpr KindDef BlowDef() {
    KindDef def = With(ConjuredDef("conjured blow", false, 1, 1, 80, 1), {}, kBlowRows,
                       Codes(hrLaunchHigh, hrLaunchHigh, hrLaunchHigh), 13000, 90, KIT_KIND_HOOK(ClosingBlow),
                       {}, LifeOf(24));
    def.AttackOnAt = 0;
    return def;
}

// ---- turrets ----

// Firing turret of the back-and-forward super: forward held fires the fast shot, back held (winning over
// forward) the slow one.
void FireByHold(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (FrameMod(o, 2) != 0) return;
    const TFighterRecord& r = FighterRecords[slot];
    o.ChildKind = r.HoldBack > 0 ? fwkShotSlow : r.HoldForward > 0 ? fwkShotFast : fwkShot;
    o.ChildOffsetX = 2400;
    o.ChildOffsetY = -4800;
}
// The lurching turret: a jolt forward every 24 frames.
void Lurch(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (FrameMod(o, 24) == 0) o.ImpulseX = 960;
}

constexpr KindDef TurretDef(const char* name, int32_t turn, std::span<const KindCell> cells,
                            std::span<const KindRow> rows, std::span<const ChildRule> children, KindHook hook,
                            KindEnd end) {
    return KindDef{.Name = name,
                   .Every = {{OF::RunsInFreeze, 0},
                             {OF::PushOff, 1},
                             {OF::Sheet, 1},
                             {OF::Posture, 0},
                             {OF::AttackLevel, 4},
                             {OF::LowGaugeGain, 1},
                             {OF::AttackOff, 1},
                             {OF::HurtOff, 1},
                             {OF::DrawBehind, 1},
                             {OF::KindAfterHit, 0},
                             {OF::KindAfterGuarded, 0},
                             {OF::StruckKinds, 0},
                             {OF::KindOnLanding, 0},
                             {turn != 0 ? OF::TurnRequest : OF::None, 1}},
                   .Cells = cells,
                   .Rows = rows,
                   .Children = children,
                   .Hook = hook,
                   .End = end};
}
constexpr KindCell kOpeningCells[] = {{.At = Frames(0, 1), .Base = 126}, {.At = Frames(2, 3), .Base = 132},
                                      {.At = Frames(4, 5), .Base = 131}, {.At = Frames(6, 7), .Base = 130},
                                      {.At = Frames(8, 9), .Base = 129}, {.At = FramesFrom(10), .Base = 130}};
constexpr KindCell kFiringCells[] = {{.At = FramesFrom(0), .Base = 128, .Div = 3, .Mod = 3}};
constexpr KindCell kClosingCells[] = {
    {.At = Frames(0, 3), .Base = 130},   {.At = Frames(4, 7), .Base = 129},
    {.At = Frames(8, 11), .Base = 130},  {.At = Frames(12, 19), .Base = 131},
    {.At = Frames(20, 23), .Base = 132}, {.At = FramesFrom(24), .Base = 126}};
constexpr KindRow kStillRows[] = {kStill};
constexpr ChildRule kAlternatingShots[] = {{.Kind = fwkShot, .Every = 2, .X = 2400, .Y = -4800},
                                           {.Kind = fwkShotFast, .Every = 4, .X = 2400, .Y = -4800}};

// ---- shots and the ricochet ----

struct TShotSpeeds {
    int32_t Kind;
    int32_t SpeedX, SpeedXStep;  // x (slot mod 8)
    int32_t SpeedY, SpeedYStep;  // x (slot mod 9)
};
constexpr TShotSpeeds kShotSpeeds[] = {
    {fwkShot, 620, 120, -240, 60},
    {fwkShotFast, 680, 144, -120, 20},
    {fwkShotSlow, 560, 100, -480, 120},
};

// Shots fly straight at speeds by their slot; they strike fenwyn herself on the first two frames of every
// four and the opponent on the other two, re-armed every eight frames.
void ShotFlight(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = 133 + index % 4;
    for (const TShotSpeeds& s : kShotSpeeds) {
        if (s.Kind != o.Kind) continue;
        o.SpeedX = s.SpeedX + s.SpeedXStep * (index % 8);
        o.VelocityY = s.SpeedY + s.SpeedYStep * (index % 9);
    }
    o.HitsOwner = FrameMod(o, 4) < 2 ? 1 : 0;
    if (FrameMod(o, 8) == 0) o.AttackOff = 0;
}
// The ricochet flies back and up by its slot, striking fenwyn on even frames and the opponent on odd
// ones, re-armed every four frames.
void RicochetFlight(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = 133 + index % 4;
    o.HitsOwner = FrameMod(o, 2) == 0 ? 1 : 0;
    if (FrameMod(o, 4) == 0) o.AttackOff = 0;
    if (o.Frame != 0) return;
    o.ImpulseX = -(160 + 80 * (index % 12));
    o.VelocityY = 240 + 64 * (index % 8);
    o.Posture = 3;
}

constexpr ObjectAttack kShotAttack = Codes(hrKnockdown, hrKnockdown, hrKnockdownDelayed);

constexpr KindDef ShotDef(const char* name, int32_t level, int32_t guard, int32_t damage, int32_t strength,
                          int32_t afterGuarded, int32_t noGravity, KindHook hook, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, 1},
                  // the shots fly straight and airborne, the ricochet under gravity from its launch
                  {noGravity == 0 ? OF::NoGravity : OF::Posture, noGravity == 0 ? 0 : 2},
                  {OF::LowGaugeGain, 1},
                  {OF::HitsDowned, 1},
                  {OF::HurtOff, 0},
                  {OF::GuardDamage, guard},
                  {OF::AttackLevel, level},
                  {OF::KindAfterHit, 0},
                  {OF::KindAfterGuarded, afterGuarded},
                  {OF::StruckKinds, 0},
                  {OF::KindOnLanding, 0},
                  {OF::CustomHitStop, 1}},
        .Attack = kShotAttack,
        .ByFrame = {{OF::Damage, damage, 0}, {OF::HitStrength, strength, 0}, {OF::HitStopFrames, 2, 0}},
        .Sound = 3,
        .SoundAt = 0,
        .Hook = hook,
        .End = LifeOf(life)};
}

// The struck turret: pushed back, one strike less of its budget in Work1 each time; out of budget it
// closes, else it fires again after 24 frames.
void StruckTurret(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) {
        o.ImpulseX = -120;
        o.Work1 = static_cast<int32_t>(static_cast<uint32_t>(o.Work1) - 20u);
    }
    if (o.Work1 < 1) o.NextKind = fwkTurretClosing;
}
constexpr KindCell kStruckCells[] = {{.At = Frame(0), .Base = 125}, {.At = FramesFrom(1), .Base = 127}};

}  // namespace

const KindDef kFenwynObjectConjureForming =
    With(ConjuredDef("conjured forming", true, 1, 0, 80, 1), kFormingCells, kFormingRows, {}, 0, 0, {},
         KIT_KIND_HOOK(FormingTurn), {});
const KindDef kFenwynObjectConjureHovering =
    With(ConjuredDef("conjured hovering", true, kKeep, 0, 110, 1), kHoverCells, kHoverRows,
         Codes(hrKnockdown, hrKnockdown, hrKnockdownDelayed), 2700, 77, KIT_KIND_HOOK(AttackOnEvery<2>),
         KIT_KIND_HOOK(HoveringTurn), {});
const KindDef kFenwynObjectConjureFalling = FallingDef();
const KindDef kFenwynObjectConjureBlow = BlowDef();

const KindDef kFenwynObjectTurretOpening =
    TurretDef("turret opening", 0, kOpeningCells, kStillRows, {}, {}, NextKindAt(12, fwkTurretFiring));
const KindDef kFenwynObjectTurretFiring = TurretDef(
    "turret firing", 1, kFiringCells, {}, {}, KIT_KIND_HOOK(FireByHold), NextKindAt(128, fwkTurretClosing));
const KindDef kFenwynObjectTurretClosing =
    TurretDef("turret closing", 0, kClosingCells, kStillRows, {}, {}, LifeOf(28));
const KindDef kFenwynObjectLurcherOpening = TurretDef("lurching turret opening", 0, kOpeningCells, kStillRows,
                                                      {}, {}, NextKindAt(12, fwkLurcherFiring));
const KindDef kFenwynObjectLurcherFiring =
    TurretDef("lurching turret firing", 1, kFiringCells, {}, kAlternatingShots, KIT_KIND_HOOK(Lurch),
              NextKindAt(128, fwkLurcherClosing));
const KindDef kFenwynObjectLurcherClosing =
    TurretDef("lurching turret closing", 0, kClosingCells, kStillRows, {}, {}, LifeOf(28));

const KindDef kFenwynObjectShot =
    ShotDef("turret shot", 4, 70, 2800, 49, fwkRicochet, 1, KIT_KIND_HOOK(ShotFlight), 90);
const KindDef kFenwynObjectShotFast =
    ShotDef("fast turret shot", 3, 70, 2800, 49, fwkRicochet, 1, KIT_KIND_HOOK(ShotFlight), 90);
const KindDef kFenwynObjectShotSlow =
    ShotDef("slow turret shot", 3, 70, 2800, 49, fwkRicochet, 1, KIT_KIND_HOOK(ShotFlight), 90);
const KindDef kFenwynObjectRicochet =
    ShotDef("ricochet", 4, 80, 2200, 50, 0, 0, KIT_KIND_HOOK(RicochetFlight), 120);

const KindDef kFenwynObjectTurretStruck{
    .Name = "turret struck",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::Posture, 0},
              {OF::AttackLevel, 4},
              {OF::LowGaugeGain, 1},
              {OF::AttackOff, 1},
              {OF::HurtOff, 0},
              {OF::DrawBehind, 1},
              {OF::KindAfterHit, fwkTurretStruck},
              {OF::KindAfterGuarded, fwkTurretStruck},
              {OF::StruckKinds, fwkTurretStruck},
              {OF::KindOnLanding, fwkTurretStruck}},
    .Cells = kStruckCells,
    .Hook = KIT_KIND_HOOK(StruckTurret),
    .End = NextKindAt(24, fwkTurretFiring),
};
