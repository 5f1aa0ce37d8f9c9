// Fenwyn's short-lived objects: the stationary bursts that strike a few times and throw sparks, the spark,
// the falling debris and its resting form, and the emitters that ride with her and drop rows of two-frame
// hit boxes (with four spare two-frame effect cells). None can be struck or pushed, none runs during
// hit-stop or the super freeze; all show cells of the effect sheet.
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "fighters/fenwyn/object_hooks.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using namespace kit;
using fenwyn_objects::FrameMod;
using fenwyn_objects::ObjectOf;

// Every attacking kind here: low gauge gain, the owner's hit flag kept, standing defenders only, its own
// hit-stop.
constexpr KindRow kSharedAttack[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::LowGaugeGain, 1}, {OF::KeepOwnerHitFlag, 1}, {OF::HitsDowned, 0}, {OF::ForceReaction, 0}}},
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}}},
};
// Stationary kinds start from a standstill.
constexpr KindRow kStandStill = {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}}};

// ---- bursts ----

struct TBurst {
    int32_t Kind;
    uint32_t OnFrames;  // bit f: the attack switched on at f; the first also sounds
    int32_t Damage;
    int32_t DamageStep;  // x (f mod 6)
    int32_t Strength;
    int32_t StrengthStep;  // x (f mod 4)
};
constexpr uint32_t On(std::initializer_list<int32_t> frames) {
    uint32_t bits = 0;
    for (const int32_t f : frames) bits |= 1u << f;
    return bits;
}
constexpr TBurst kBursts[] = {
    {40, On({4, 11}), 1000, 240, 35, 3},
    {41, On({4, 8, 11}), 900, 360, 38, 3},
    {44, On({5, 7, 8, 10}), 4200, 640, 44, 3},
    {45, On({0, 11}), 1200, 320, 40, 3},
    {46, On({0, 8, 11}), 1200, 320, 41, 3},
    {47, On({5, 7, 8, 10}), 4200, 640, 44, 3},
    {65, On({2, 3, 4, 6, 8, 9, 10, 11}), 2800, 0, 20, 0},
    {66, On({2, 3, 4, 6, 8, 9, 10, 11}), 3000, 0, 20, 0},
};

// Arms the burst on its listed frames (the first sounding at the owner's place) and writes its damage
// and strength for this frame.
void BurstStrikes(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    for (const TBurst& b : kBursts) {
        if (b.Kind != o.Kind) continue;
        const uint32_t f = static_cast<uint32_t>(o.Frame);
        if (f < 32 && (b.OnFrames >> f & 1u) != 0) {
            o.AttackOff = 0;
            if ((b.OnFrames & ((1u << f) - 1u)) == 0) PlaySoundAt(slot, 0, FighterRecords[slot].X);
        }
        o.Damage = b.Damage + b.DamageStep * FrameMod(o, 6);
        o.HitStrength = b.Strength + b.StrengthStep * FrameMod(o, 4);
        return;
    }
}

constexpr ObjectAttack kKnockdown{
    acHigh, {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}};

// The sparks a burst throws at f0, f4, f8 and f10.
constexpr ChildRule Spark(int32_t f, int32_t dx, int32_t dy) {
    return {.Kind = 43, .At = Frame(f), .X = dx, .Y = dy};
}
constexpr ChildRule kSparksA[] = {Spark(0, 3200, 2400), Spark(4, -800, 3200), Spark(8, -2800, -2400),
                                  Spark(10, -3200, -3200)};
constexpr ChildRule kSparksB[] = {Spark(0, -2000, 2400), Spark(4, -1600, -1600), Spark(8, 1600, -3200),
                                  Spark(10, 2400, -2400)};
constexpr ChildRule kSparksC[] = {Spark(0, 4800, 3600), Spark(4, -1200, 4800), Spark(8, -4200, -3600),
                                  Spark(10, -4800, -4800)};
constexpr ChildRule kSparksD[] = {Spark(0, 6400, 2400), Spark(4, -9600, 3200), Spark(8, -9600, -2400),
                                  Spark(10, -6400, -3200)};

constexpr KindRow BurstRow(int32_t hitStop, int32_t push) {
    return {.At = FramesFrom(0), .Set = {{OF::HitStopFrames, hitStop}, {OF::PushStrength, push}}};
}
// The f0 step first switches the attack off; the hook may switch it on again in the same call.
constexpr KindRow kBurstStart = {.At = Frame(0),
                                 .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, 0}, {OF::AttackOff, 1}}};
constexpr KindRow kBurstRows3[] = {kSharedAttack[0], kSharedAttack[1], BurstRow(3, 1), kBurstStart};
constexpr KindRow kBurstRows4[] = {kSharedAttack[0], kSharedAttack[1], BurstRow(4, 1), kBurstStart};
constexpr KindRow kBurstRows6Still[] = {kSharedAttack[0], kSharedAttack[1], BurstRow(6, 0), kBurstStart};
constexpr KindRow kBurstRows4Still[] = {kSharedAttack[0], kSharedAttack[1], BurstRow(4, 0), kBurstStart};

constexpr KindCell kCells35[] = {{.At = FramesFrom(0), .Base = 35, .Div = 2}};
constexpr KindCell kCells71[] = {{.At = FramesFrom(0), .Base = 71, .Div = 2}};
constexpr KindCell kCells80[] = {{.At = FramesFrom(0), .Base = 80, .Div = 2}};
constexpr KindCell kCells165[] = {{.At = FramesFrom(0), .Base = 165, .Div = 1}};

constexpr KindDef BurstDef(const char* name, int32_t level, int32_t guard, int32_t blend,
                           std::span<const KindCell> cells, std::span<const KindRow> rows,
                           std::span<const ChildRule> children, int32_t life) {
    return KindDef{.Name = name,
                   .Every = {{OF::RunsInFreeze, 0},
                             {OF::HurtOff, 1},
                             {OF::PushOff, 1},
                             {OF::Sheet, 1},
                             {OF::NoGravity, 1},
                             {OF::Posture, 2},
                             {OF::SpeedX, 0},
                             {OF::KindAfterHit, 0},
                             {OF::KindAfterGuarded, 0},
                             {OF::StruckKinds, 0},
                             {OF::KindOnLanding, 0},
                             {OF::AttackLevel, level},
                             {OF::GuardDamage, guard},
                             {OF::BlendFlags, blend}},
                   .Attack = kKnockdown,
                   .Cells = cells,
                   .Rows = rows,
                   .Children = children,
                   .Hook = KIT_KIND_HOOK(BurstStrikes),
                   .End = LifeOf(life)};
}

// ---- spark ----

// A spark sinks at one of five speeds by its slot; even slots show the first row of cells behind the
// fighters, odd ones the second row in front.
void SparkBySlot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.VelocityY = 16 + 16 * (index % 5);
    o.Cell = 89 + 8 * (index % 2) + o.Frame / 4;
    if (index % 2 == 0) o.DrawBehind = 1;
}

// ---- debris ----

// A piece of debris flies off by its slot alone: the same slot always throws it the same way.
void DebrisLaunch(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.Cell = 63 + index % 8;
    if (o.Frame != 0) return;
    const auto across = static_cast<int16_t>((222 * index) & 1023);
    const auto up = static_cast<int16_t>((128 * index) & 1023);
    o.MomentumX = 0;
    o.ImpulseX = FixedSin(across) * (index + 14) / 48;
    o.VelocityY = FixedCos(up) * (index + 14) / 48;
    o.Posture = 3;
}
constexpr KindCell kRestingCells[] = {{.At = FramesFrom(0), .Base = 55, .Div = 6}};

// ---- emitters, their hit boxes and the spare effect cells ----

struct TEmitter {
    int32_t Kind;
    int32_t AngleStep;  // s
    int32_t Swing;      // A at f0
    int32_t SwingStep;  // A grows by this a frame
    int32_t Sign;       // -1: starts upward
    int32_t BehindPeriod;
    bool BehindInSecondHalf;  // behind when f mod period is in the second half, else in the first
};
constexpr TEmitter kEmitters[] = {
    {22, 20, 480, 0, -1, 40, true},
    {24, 16, 240, 4, -1, 32, true},
    {26, 16, 240, 4, 1, 32, false},
};
constexpr int32_t kDropAhead = 17600;

// An emitter rides on its fighter, bobbing, faces as she faces and weaves in and out behind her.
void EmitterRide(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& r = FighterRecords[slot];
    for (const TEmitter& e : kEmitters) {
        if (e.Kind != o.Kind) continue;
        const int32_t f = o.Frame;
        const int32_t swing = e.Swing + e.SwingStep * f;
        const auto angle =
            static_cast<int16_t>(static_cast<uint32_t>(e.AngleStep) * static_cast<uint32_t>(f) & 1023u);
        const int32_t bob = FixedSin(angle) * swing / 128;
        o.X = r.X;
        o.Y = r.Y + e.Sign * bob;
        o.Facing = r.FacingRight;
        const bool secondHalf = FrameMod(o, e.BehindPeriod) >= e.BehindPeriod / 2;
        o.DrawBehind = secondHalf == e.BehindInSecondHalf ? 1 : 0;
        o.ChildOffsetX = kDropAhead;
        o.ChildOffsetY = 0;
        return;
    }
}
// Frames 8 to 15 of every 16 drop hit boxes 28, 29, ... 35 in turn.
constexpr ChildRule Drop(int32_t i) { return {.Kind = 28 + i, .Every = 16, .Phase = 8 + i, .X = kDropAhead}; }
constexpr ChildRule kDrops[] = {Drop(0), Drop(1), Drop(2), Drop(3), Drop(4), Drop(5), Drop(6), Drop(7)};
constexpr KindCell EmitterCells(int32_t switchAt, int32_t part) {
    return part == 0 ? KindCell{.At = Frames(0, switchAt - 1), .Base = 9, .Div = 3, .Mod = 6}
                     : KindCell{.At = FramesFrom(switchAt), .Base = 15, .Div = 3, .Mod = 8};
}
constexpr KindCell kEmitterCells84[] = {EmitterCells(84, 0), EmitterCells(84, 1)};
constexpr KindCell kEmitterCells44[] = {EmitterCells(44, 0), EmitterCells(44, 1)};
constexpr KindRow kEmitterRows[] = {kStandStill};
// The effect cells draw without a blend (the engine keeps a slot's last blend from frame to frame).
constexpr KindRow kPlainRows[] = {kStandStill, {.At = FramesFrom(0), .Set = {{OF::BlendFlags, 0}}}};

// The quiet settings of emitters and effect cells: level 3, no attack, low gain, a one-frame hit-stop.
constexpr KindDef QuietDef(const char* name, std::span<const KindCell> cells, std::span<const KindRow> rows,
                           int32_t life) {
    return KindDef{.Name = name,
                   .Every = {{OF::RunsInFreeze, 0},
                             {OF::HurtOff, 1},
                             {OF::PushOff, 1},
                             {OF::Sheet, 1},
                             {OF::NoGravity, 1},
                             {OF::Posture, 2},
                             {OF::AttackLevel, 3},
                             {OF::AttackOff, 1},
                             {OF::LowGaugeGain, 1},
                             {OF::CustomHitStop, 1},
                             {OF::HitStopFrames, 1}},
                   .Cells = cells,
                   .Rows = rows,
                   .End = LifeOf(life)};
}
constexpr KindDef EmitterDef(const char* name, std::span<const KindCell> cells, int32_t life) {
    KindDef def = QuietDef(name, cells, kEmitterRows, life);
    def.Children = kDrops;
    def.Hook = KIT_KIND_HOOK(EmitterRide);
    return def;
}

constexpr ObjectAttack kMedium{acHigh, {hrMedium, hrMedium, hrMedium, hrMedium, hrMedium, hrMedium}};
constexpr KindRow kHitBoxRows[] = {
    kSharedAttack[0],
    kSharedAttack[1],
    {.At = FramesFrom(0), .Set = {{OF::HitStopFrames, 1}, {OF::PushStrength, 2}, {OF::AttackOff, 0}}},
    kStandStill};
// Kind 30 holds its strike back to f1.
constexpr KindRow kLateHitBoxRows[] = {
    kSharedAttack[0],
    kSharedAttack[1],
    {.At = FramesFrom(0), .Set = {{OF::HitStopFrames, 1}, {OF::PushStrength, 2}, {OF::AttackOff, 0}}},
    kStandStill,
    {.At = Frame(0), .Set = {{OF::AttackOff, 1}}}};
constexpr KindCell CellOf(int32_t kind) { return {.At = FramesFrom(0), .Base = kind - 5}; }
constexpr KindCell kHitBoxCells[8][1] = {{CellOf(28)}, {CellOf(29)}, {CellOf(30)}, {CellOf(31)},
                                         {CellOf(32)}, {CellOf(33)}, {CellOf(34)}, {CellOf(35)}};
constexpr KindCell kEffectCells[4][1] = {{CellOf(36)}, {CellOf(37)}, {CellOf(38)}, {CellOf(39)}};

// A hit box: two frames, striking on both; its damage rises by 640 and its strength by 3 on the second.
constexpr KindDef HitBoxDef(const char* name, int32_t kind, int32_t blend, int32_t guard, int32_t damage) {
    return KindDef{.Name = name,
                   .Every = {{OF::RunsInFreeze, 0},
                             {OF::HurtOff, 1},
                             {OF::PushOff, 1},
                             {OF::Sheet, 1},
                             {OF::NoGravity, 1},
                             {OF::Posture, 2},
                             {OF::SpeedX, 0},
                             {OF::KindAfterHit, 0},
                             {OF::KindAfterGuarded, 0},
                             {OF::StruckKinds, 0},
                             {OF::KindOnLanding, 0},
                             {OF::AttackLevel, 3},
                             {OF::GuardDamage, guard},
                             {OF::BlendFlags, blend}},
                   .Attack = kMedium,
                   .ByFrame = {{OF::Damage, damage, 640}, {OF::HitStrength, 40, 3}},
                   .Cells = kHitBoxCells[kind - 28],
                   .Rows = kind == 30 ? std::span<const KindRow>(kLateHitBoxRows)
                                      : std::span<const KindRow>(kHitBoxRows),
                   .End = LifeOf(2)};
}

}  // namespace

const KindDef kFenwynObjectBurst40 =
    BurstDef("light spin burst", 1, 70, kFenwynBlendAdd, kCells35, kBurstRows3, kSparksA, 18);
const KindDef kFenwynObjectBurst41 =
    BurstDef("strong spin burst", 2, 80, kFenwynBlendAdd, kCells35, kBurstRows3, kSparksA, 18);
const KindDef kFenwynObjectBurst44 =
    BurstDef("ground blow burst", 3, 80, 0, kCells71, kBurstRows3, kSparksC, 18);
const KindDef kFenwynObjectBurst45 =
    BurstDef("hover burst", 1, 140, kFenwynBlendAdd, kCells80, kBurstRows4, kSparksB, 18);
const KindDef kFenwynObjectBurst46 =
    BurstDef("strong hover burst", 2, 100, kFenwynBlendAdd, kCells80, kBurstRows4, kSparksB, 18);
const KindDef kFenwynObjectBurst47 =
    BurstDef("spare heavy burst", 3, 100, kFenwynBlendAdd, kCells80, kBurstRows4, {}, 18);
const KindDef kFenwynObjectBurst65 =
    BurstDef("wide spin burst", 1, 40, kFenwynBlendAdd, kCells165, kBurstRows6Still, kSparksD, 12);
const KindDef kFenwynObjectBurst66 =
    BurstDef("strong wide spin burst", 2, 50, kFenwynBlendAdd, kCells165, kBurstRows4Still, kSparksD, 12);

const KindDef kFenwynObjectSpark{
    .Name = "spark",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::Posture, 2},
              {OF::NoGravity, 1},
              {OF::BlendFlags, kFenwynBlendAdd},
              {OF::MomentumX, 0},
              {OF::KindAfterHit, 0},
              {OF::KindAfterGuarded, 0},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 0}},
    .Hook = KIT_KIND_HOOK(SparkBySlot),
    .End = LifeOf(32),
};

const KindDef kFenwynObjectDebris{
    .Name = "debris",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::NoGravity, 0},
              {OF::KindAfterHit, 0},
              {OF::KindAfterGuarded, 0},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 42}},
    .Hook = KIT_KIND_HOOK(DebrisLaunch),
    .End = LifeOf(40),
};

const KindDef kFenwynObjectRestingDebris{
    .Name = "resting debris",
    .Every = {{OF::RunsInFreeze, 0},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::Sheet, 1},
              {OF::AttackLevel, 1},
              {OF::AttackOff, 1},
              {OF::Posture, 0},
              {OF::NoGravity, 0},
              {OF::MomentumX, 0},
              {OF::VelocityY, 0},
              {OF::KindAfterHit, 0},
              {OF::KindAfterGuarded, 0},
              {OF::StruckKinds, 0},
              {OF::KindOnLanding, 0}},
    .Cells = kRestingCells,
    .End = LifeOf(48),
};

const KindDef kFenwynObjectEmitter22 = EmitterDef("slow emitter", kEmitterCells84, 100);
const KindDef kFenwynObjectEmitter24 = EmitterDef("upper emitter", kEmitterCells44, 60);
const KindDef kFenwynObjectEmitter26 = EmitterDef("lower emitter", kEmitterCells44, 60);

const KindDef kFenwynObjectHitBox28 = HitBoxDef("hit box 28", 28, kFenwynBlendAdd, 70, 1080);
const KindDef kFenwynObjectHitBox29 = HitBoxDef("hit box 29", 29, kFenwynBlendLight, 70, 1200);
const KindDef kFenwynObjectHitBox30 = HitBoxDef("hit box 30", 30, kFenwynBlendAdd, 70, 1430);
const KindDef kFenwynObjectHitBox31 = HitBoxDef("hit box 31", 31, kFenwynBlendLight, 70, 1400);
const KindDef kFenwynObjectHitBox32 = HitBoxDef("hit box 32", 32, kFenwynBlendAdd, 70, 1280);
const KindDef kFenwynObjectHitBox33 = HitBoxDef("hit box 33", 33, kFenwynBlendLight, 70, 1360);
const KindDef kFenwynObjectHitBox34 = HitBoxDef("hit box 34", 34, kFenwynBlendAdd, 7, 1120);
const KindDef kFenwynObjectHitBox35 = HitBoxDef("hit box 35", 35, kFenwynBlendLight, 70, 1020);

const KindDef kFenwynObjectEffect36 = QuietDef("effect cell 36", kEffectCells[0], kPlainRows, 2);
const KindDef kFenwynObjectEffect37 = QuietDef("effect cell 37", kEffectCells[1], kPlainRows, 2);
const KindDef kFenwynObjectEffect38 = QuietDef("effect cell 38", kEffectCells[2], kPlainRows, 2);
const KindDef kFenwynObjectEffect39 = QuietDef("effect cell 39", kEffectCells[3], kPlainRows, 2);
