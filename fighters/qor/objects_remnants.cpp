// Qor's hit remnants and his item gauge: the flashes his hits leave, the bursts halfway to the opponent
// that throw sparks and catchable items, the items lying on the floor or caught (each catch feeds the
// gauge in WorkVars[1]), and the recall that calls remnants back as homing trails that heal him on the
// way and end absorbed into the gauge.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fighters/kit/motion.h"
#include "fighters/qor/objects.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr int32_t kRageMax = 10000;

// FixedCos(a) * s div 1024 and FixedSin(a) * s div 1024, toward zero: a speed s split along the angle a.
int32_t CosPart(int32_t a, int32_t s) {
    return static_cast<int32_t>(int64_t{FixedCos(static_cast<int16_t>(a & 1023))} * s / 1024);
}
int32_t SinPart(int32_t a, int32_t s) {
    return static_cast<int32_t>(int64_t{FixedSin(static_cast<int16_t>(a & 1023))} * s / 1024);
}

// Qor's rage up by n (to 10000 at most), the opponent's down by n (to 0 at least).
void DrainRage(int32_t slot, int32_t n) {
    TFighterRecord& own = FighterRecords[slot];
    TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    own.Rage = own.Rage > kRageMax - n ? kRageMax : own.Rage + n;
    opp.Rage = opp.Rage < n ? 0 : opp.Rage - n;
}

int32_t& Items(int32_t slot) { return FighterRecords[slot].WorkVars[kQorItemVar]; }

// ---- Flashes (1, 2): they stay where the hit put them, through any freeze ----

constexpr KindDef FlashDef(const char* name, std::span<const KindCell> cells, int32_t sound, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::AttackLevel, 0},
                  {OF::RunsInFreeze, 1},
                  {OF::ChildRunsInFreeze, 1},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Sound = sound,
        .End = end,
    };
}

constexpr KindCell kFlashCells[] = {{.At = FramesFrom(0), .Base = 1, .Div = 2}};
constexpr KindCell kSecondFlashCells[] = {{.At = FramesFrom(0), .Base = 20, .Div = 2}};

// ---- Bursts (3, 6): on their first frame they jump halfway to the opponent and 16 pixels higher ----

void BurstJump(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame != 0) return;
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    o.X = static_cast<int32_t>((int64_t{opp.X} + o.X) / 2);
    o.Y = static_cast<int32_t>((int64_t{opp.Y} + o.Y) / 2 - 1600);
}

constexpr KindDef BurstDef(const char* name, std::span<const KindCell> cells,
                           std::span<const ChildRule> children, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::NoDamage, 1},
                  {OF::BlendFlags, 0},
                  {OF::KindOnLanding, 0},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Children = children,
        .Hook = KIT_KIND_HOOK(BurstJump),
        .End = LifeOf(life),
    };
}

constexpr KindCell kBurstCells[] = {{.At = FramesFrom(0), .Base = 7, .Div = 4, .Mod = 5}};
constexpr ChildRule kBurstChildren[] = {{.Kind = 4, .Every = 6, .Phase = 0},
                                        {.Kind = 8, .Every = 6, .Phase = 3}};
constexpr KindCell kSmallBurstCells[] = {{.At = FramesFrom(0), .Base = 7, .Div = 3, .Mod = 5}};
constexpr ChildRule kSmallBurstChildren[] = {{.Kind = 7, .Every = 4, .Phase = 0}};

// ---- Thrown pieces (4, 7, 8): launched on their first frame at an angle and speed their slot picks ----

// The launch of slot i: angle base + (48 i mod angleMod), speed speedBase + (speedStep i mod 320).
struct Throw {
    int32_t AngleBase, AngleMod, SpeedBase, SpeedStep;
};

void Launch(TFighterObject& o, int32_t index, const Throw& t) {
    if (o.Frame != 0) return;
    const int32_t a = t.AngleBase + 48 * index % t.AngleMod;
    const int32_t s = t.SpeedBase + t.SpeedStep * index % 320;
    o.ImpulseX = CosPart(a, s);
    o.VelocityY = SinPart(a, s);
}

constexpr Throw kSparkThrow{322, 64, 800, 96};
constexpr Throw kRisingSparkThrow{204, 128, 800, 96};
constexpr Throw kItemThrow{272, 64, 960, 48};

void SparkLaunch(int32_t slot, int32_t index) { Launch(ObjectOf(slot, index), index, kSparkThrow); }
void RisingSparkLaunch(int32_t slot, int32_t index) {
    Launch(ObjectOf(slot, index), index, kRisingSparkThrow);
}

// The item strikes only while it falls faster than 160 a frame; on even frames it is tested against qor,
// on odd ones against the opponent.
void ItemStep(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.AttackOff = o.VelocityY < -160 ? 0 : 1;
    o.HitsOwner = o.Frame % 2 == 0 ? 1 : 0;
    Launch(o, index, kItemThrow);
}

constexpr KindRow kLaunchRows[] = {{.At = Frame(0), .Set = {{OF::Posture, 3}}}};

// Ends after 32 frames or on landing (KindOnLanding 0).
constexpr KindDef SparkDef(const char* name, std::span<const KindCell> cells, KindHook launch) {
    return KindDef{
        .Name = name,
        .Every = {{OF::NoGravity, 0}, {OF::NoDamage, 1}, {OF::KindOnLanding, 0}, {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Rows = kLaunchRows,
        .Hook = launch,
        .End = LifeOf(32),
    };
}

constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 12, .Div = 4, .Mod = 8}};
constexpr KindCell kRisingSparkCells[] = {{.At = FramesFrom(0), .Base = 25, .Div = 4, .Mod = 8}};
constexpr KindCell kItemCells[] = {{.At = FramesFrom(0), .Base = 33, .Div = 2, .Mod = 4}};
constexpr KindCell kLyingItemCells[] = {{.At = FramesFrom(0), .Base = 37, .Div = 4, .Mod = 8}};
constexpr KindCell kCaughtItemCells[] = {{.At = FramesFrom(0), .Base = 47, .Div = 3, .Mod = 6}};

// A caught item feeds the gauge 6 a frame, with no cap of its own.
void CaughtItem(int32_t slot, int32_t index) {
    (void)index;
    Items(slot) = WrapAdd(Items(slot), 6);
}

constexpr KindRow kCaughtRows[] = {{.At = Frame(0), .Set = {{OF::ImpulseX, 0}, {OF::VelocityY, 0}}}};

// ---- The recall (11 -> 12 -> 13) ----

constexpr KindCell kRecalledCells[] = {{.At = FramesFrom(0), .Base = 53, .Div = 1, .Mod = 8}};
constexpr KindCell kHomingCells[] = {{.At = FramesFrom(0), .Base = 157, .Div = 3, .Mod = 4}};
constexpr KindCell kAbsorbedCells[] = {{.At = FramesFrom(0), .Base = 61, .Div = 2, .Mod = 8}};

// A remnant standing still, its attack never armed.
constexpr KindDef StillRemnantDef(const char* name, std::span<const KindCell> cells, KindHook hook,
                                  KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::Posture, 2},
                  {OF::NoGravity, 1},
                  {OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::AttackLevel, 4},
                  {OF::Damage, 0},
                  {OF::HitStrength, 0},
                  {OF::GuardDamage, 10},
                  {OF::RunsInFreeze, 0},
                  {OF::KindOnLanding, 0},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Attack = SameObjectAttack(acAir, hrNoFlinch),
        .Cells = cells,
        .Hook = hook,
        .End = end,
    };
}

// One step of the trail's dotted tail of 12 segments, each in its own pair of colours.
void HomingTail(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.CustomVisual = 1;
    o.BlendFlags = 2;
    o.LineStyle = lsDotted2;
    o.LineCount = 12;
    for (int32_t k = 0; k < 12; ++k) {
        o.LineColorA[k] = static_cast<uint8_t>(20 + k);
        o.LineColorB[k] = static_cast<uint8_t>(std::min(22 + k, 31));
    }
    StepObjectTrail(slot, index, 12);
}

// The trail re-aims every frame at a point 108 pixels above qor's feet, faster every frame; it passes
// through him and turns back if it overshoots. On the way it heals him and drains the opponent's rage.
void Homing(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    TFighterRecord& own = FighterRecords[slot];
    const int64_t rx = RoundFloat(static_cast<long double>(int64_t{own.X} - o.X) / 400.0L);
    const int64_t ry = RoundFloat(static_cast<long double>(int64_t{own.Y} - 10800 - o.Y) / 400.0L);
    const auto step = [](int64_t v) {
        return static_cast<int16_t>(v == 0 ? 1 : std::clamp<int64_t>(v, -32768, 32767));
    };
    const int32_t a = FixedAngle(step(rx), step(ry));
    const int32_t s = 320 + 40 * std::clamp(o.Frame, 0, 1 << 20);
    o.SpeedX = CosPart(a, s);
    o.VelocityY = SinPart(a, s);
    HomingTail(slot, index);
    DrainRage(slot, 8);
    own.Stamina = WrapAdd(own.Stamina, 24);
    own.Life = WrapAdd(own.Life, 16);
}

// Absorbed: the gauge + 3 a frame, then held at its top.
void Absorbed(int32_t slot, int32_t index) {
    (void)index;
    DrainRage(slot, 6);
    Items(slot) = std::min(WrapAdd(Items(slot), 3), kQorItemMax);
}

}  // namespace

constexpr KindDef kQorFlash = FlashDef("flash", kFlashCells, 0, NextKindAt(12, 3));
constexpr KindDef kQorSecondFlash = FlashDef("second flash", kSecondFlashCells, 1, NextKindAt(10, 6));
constexpr KindDef kQorBurst = BurstDef("burst", kBurstCells, kBurstChildren, 20);
constexpr KindDef kQorSmallBurst = BurstDef("small burst", kSmallBurstCells, kSmallBurstChildren, 15);
constexpr KindDef kQorSpark = SparkDef("spark", kSparkCells, KIT_KIND_HOOK(SparkLaunch));
constexpr KindDef kQorRisingSpark =
    SparkDef("rising spark", kRisingSparkCells, KIT_KIND_HOOK(RisingSparkLaunch));

constexpr KindDef kQorItem{
    .Name = "item",
    .Every = {{OF::NoGravity, 0},
              {OF::NoDamage, 1},
              {OF::AttackLevel, 0},
              {OF::KindOnLanding, 9},
              {OF::KindAfterHit, 10},
              {OF::KindAfterGuarded, 10},
              {OF::Damage, 0},
              {OF::HitStrength, 0},
              {OF::NoClash, 1},
              {OF::Sheet, 1}},
    .BoxesOff = true,
    .Attack = SameObjectAttack(acMid, hrNoFlinch),
    .Cells = kItemCells,
    .Rows = kLaunchRows,
    .Hook = KIT_KIND_HOOK(ItemStep),
    .End = LifeOf(128),
};

constexpr KindDef kQorLyingItem{
    .Name = "lying item",
    .Every = {{OF::Posture, 0},
              {OF::NoGravity, 0},
              {OF::MomentumX, 0},
              {OF::NoDamage, 1},
              {OF::BlendFlags, 0},
              {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kLyingItemCells,
    .Sound = 2,
    .End = LifeOf(32),
};

constexpr KindDef kQorCaughtItem{
    .Name = "caught item",
    .Every = {{OF::Posture, 2}, {OF::NoGravity, 1}, {OF::NoDamage, 1}, {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kCaughtItemCells,
    .Rows = kCaughtRows,
    .Sound = 3,
    .Hook = KIT_KIND_HOOK(CaughtItem),
    .End = LifeOf(18),
};

constexpr KindDef kQorRecalled = StillRemnantDef("recalled", kRecalledCells, KindHook{}, NextKindAt(16, 12));
constexpr KindDef kQorAbsorbed =
    StillRemnantDef("absorbed", kAbsorbedCells, KIT_KIND_HOOK(Absorbed), LifeOf(16));

// Armed on its first frame only, so it hits the opponent at most once on its way home.
constexpr KindDef kQorHoming{
    .Name = "homing trail",
    .Every = {{OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Facing, 1},
              {OF::TurnRequest, 0},
              {OF::AttackLevel, 4},
              {OF::Damage, 3600},
              {OF::HitStrength, 40},
              {OF::GuardDamage, 10},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 4},
              {OF::RunsInFreeze, 0},
              {OF::Sheet, 1}},
    .Attack = SameObjectAttack(acAir, hrHeavy),
    .Cells = kHomingCells,
    .AttackOnAt = 0,
    .Hook = KIT_KIND_HOOK(Homing),
    .End = NextKindAt(36, 13),
};
