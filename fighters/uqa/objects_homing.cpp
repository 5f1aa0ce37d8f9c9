// uqa's cashed-in markers and her top supers' objects: the scatter objects that fan out from her, the
// homing shots that chase the opponent with their light trails, the blasts they end in, the marker
// super's effect and sparkles, and the top super's light lines, pillars, flames and embers. Also the
// orbiting effects and wave shots nothing she does spawns.
#include <cmath>
#include <cstdint>
#include <span>

#include "fighters/kit/helpers.h"
#include "fighters/kit/lightning.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr ObjectAttack SixOf(uint8_t code, uint8_t cls) {
    return ObjectAttack{cls, {code, code, code, code, code, code}};
}

// An angle of 1024 steps a turn from any product, wrapping instead of overflowing.
int16_t AngleOf(int64_t v) { return static_cast<int16_t>(static_cast<uint64_t>(v) & 1023u); }
int32_t SinOf(int64_t angle) { return FixedSin(AngleOf(angle)); }
int32_t CosOf(int64_t angle) { return FixedCos(AngleOf(angle)); }

constexpr int32_t kSmoke = 42;

// ---- Scatter objects (63, 77): cashed-in markers fanning out from her by their slot ----

void ScatterStart(TFighterObject& o, const TFighterRecord& owner) {
    if (o.Frame != 0) return;
    o.X = owner.X;
    o.Y = owner.Y;
    o.Facing = owner.FacingRight;
}

// 63 turns one step a frame along its slot's direction, 48 steps from the next slot's.
void Scatter(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    ScatterStart(o, FighterRecords[slot]);
    const int64_t a = o.Frame + 48 * static_cast<int64_t>(index);
    o.SpeedX = SinOf(a) * (index + 24) / 80;
    o.VelocityY = CosOf(a) * (index + 18) / 80;
}
// At its end 63 becomes the jolting shot while light punch and light kick are held, else the homing shot.
void ScatterChoice(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame < 24) return;
    const TFighterRecord& owner = FighterRecords[slot];
    o.NextKind = owner.HoldLP > 0 && owner.HoldLK > 0 ? uqkJoltShot : uqkHomingShot;
}
// 77 flies straight out and pushes back and forth.
void SlowScatter(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    ScatterStart(o, FighterRecords[slot]);
    const int64_t a = 48 * static_cast<int64_t>(index);
    o.SpeedX = SinOf(a) * (index + 12) / 80;
    o.VelocityY = CosOf(a) * (index + 18) / 80;
    o.PushStrength = o.Frame % 6 < 3 ? 1 : -1;
}

constexpr KindCell kScatterCells[] = {{.At = FramesFrom(0), .Base = 149, .Div = 3, .Mod = 8}};
constexpr KindRow kScatterHitStop[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 2}}}};

// Never strikes; an enemy object's strike or a landing turns it into a smoke puff.
constexpr KindDef ScatterDef(const char* name, int32_t level, std::span<const KindRow> rows, KindHook hook,
                             KindHook after, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::AttackOff, 1},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::NoGravity, 1},
                  {OF::Posture, 2},
                  {OF::KindAfterHit, 0},
                  {OF::KindAfterGuarded, 0},
                  {OF::StruckKinds, kSmoke},
                  {OF::KindOnLanding, kSmoke},
                  {OF::Damage, 4200},
                  {OF::HitStrength, 90},
                  {OF::HitsDowned, 1},
                  {OF::ForceReaction, 1}},
        .Attack = SixOf(hrKnockdown, acMid),
        .Flash = true,
        .FlashRed = kUqaFlashRed,
        .FlashGreen = kUqaFlashGreen,
        .FlashBlue = kUqaFlashBlue,
        .Cells = kScatterCells,
        .Rows = rows,
        .Hook = hook,
        .After = after,
        .End = end,
    };
}

}  // namespace

constexpr KindDef kUqaScatter = ScatterDef("scatter", 4, kScatterHitStop, KIT_KIND_HOOK(Scatter),
                                           KIT_KIND_HOOK(ScatterChoice), KindEnd{});
constexpr KindDef kUqaSlowScatter =
    ScatterDef("slow scatter", 1, {}, KIT_KIND_HOOK(SlowScatter), KindHook{}, NextKindAt(24, uqkSlowHoming));

namespace {

// ---- The light trail of the homing and wave shots ----

constexpr uint8_t kTrailColoursA[kObjectLinePoints] = {16, 16, 19, 19, 20, 20, 21, 21,
                                                       22, 22, 23, 23, 23, 23, 23, 23};
constexpr uint8_t kTrailColoursB[kObjectLinePoints] = {19, 19, 21, 21, 22, 22, 23, 23,
                                                       23, 23, 23, 23, 23, 23, 23, 23};
constexpr uint8_t kSlowTrailColoursA[kObjectLinePoints] = {16, 16, 19, 19, 27, 27, 28, 28,
                                                           28, 28, 28, 28, 28, 28, 28, 28};
constexpr uint8_t kSlowTrailColoursB[kObjectLinePoints] = {27, 27, 28, 28, 28, 28, 28, 28,
                                                           28, 28, 28, 28, 28, 28, 28, 28};

// One step of the 16-pair trail (the engine put every point on the object when it started), 14 drawn.
void Trail(int32_t slot, int32_t index, uint8_t style, const uint8_t (&a)[kObjectLinePoints],
           const uint8_t (&b)[kObjectLinePoints]) {
    TFighterObject& o = ObjectOf(slot, index);
    StepObjectTrail(slot, index, kObjectLinePoints);
    for (int32_t n = 0; n < kObjectLinePoints; ++n) {
        o.LineColorA[n] = a[n];
        o.LineColorB[n] = b[n];
    }
    o.CustomVisual = 1;
    o.BlendFlags = 2;
    o.LineCount = 14;
    o.LineStyle = style;
}

// ---- Homing shots (64, 80, 92) ----

// The heading to the opponent from a target vector in steps of 4 px, rounded half to even.
int16_t Heading(int32_t slot, const TFighterObject& o, bool noZero) {
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    return HeadingToward(o, opp.X, opp.Y, noZero);
}

struct TWobble {
    int32_t X = 0;
    int32_t Y = 0;
};
// The wobble flips with the facing and never pushes the shot down.
TWobble Oriented(TWobble w, const TFighterObject& o) {
    if (o.Facing == 0) w.X = -w.X;
    w.Y = -std::abs(w.Y);
    return w;
}

// Steers toward the opponent at a speed growing with its age; heading and speed in the given frame.
void Steer(TFighterObject& o, int16_t a, int64_t speed, TWobble w) {
    o.Work1 = a;
    o.SpeedX = Along(FixedCos(a), speed) + w.X;
    o.VelocityY = Along(FixedSin(a), speed) + w.Y;
}

// 64 wobbles when her rage was full as it started.
void HomingShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    const int16_t a = Heading(slot, o, true);
    if (f == 0) o.Work2 = FighterRecords[slot].Rage;
    TWobble w;
    if (o.Work2 > 9999) {
        const int64_t b = 2 * static_cast<int64_t>(f) + 48 * static_cast<int64_t>(index);
        w = {CosOf(b) * (100 - f / 2) / 100, SinOf(b) * (100 - f / 2) / 100};
    }
    Steer(o, a, 34 * static_cast<int64_t>(f), Oriented(w, o));
    if (o.Facing == 0) o.SpeedX = -o.SpeedX;
    Trail(slot, index, lsLine2, kTrailColoursA, kTrailColoursB);
}
// 80 always wobbles, widely at first.
void SlowHomingShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    const int16_t a = Heading(slot, o, true);
    const int64_t b = f + 40 * static_cast<int64_t>(index) + 512;
    const TWobble w{CosOf(b) * (110 - f) / 100, SinOf(b) * (110 - f) / 100};
    Steer(o, a, 30 * static_cast<int64_t>(f) + 80, Oriented(w, o));
    if (o.Facing == 0) o.SpeedX = -o.SpeedX;
    Trail(slot, index, lsLine2, kSlowTrailColoursA, kSlowTrailColoursB);
}
// 92 jolts on every third frame and always faces right.
void JoltShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    const int16_t a = Heading(slot, o, false);
    Steer(o, a, 16 * static_cast<int64_t>(f) + 960, TWobble{});
    if (f % 3 == 0) {
        const TJolt j = Jolt(f, index, 16, 400);
        o.SpeedX = j.X;
        o.VelocityY = j.Y;
    }
    o.Facing = 1;
    Trail(slot, index, lsLightning2, kTrailColoursA, kTrailColoursB);
}

constexpr KindCell kHomingCells[] = {{.At = FramesFrom(0), .Base = 157, .Div = 3, .Mod = 4}};

struct THoming {
    const char* Name;
    int32_t Level;
    int32_t AttackOff;
    int32_t GuardDamage;
    ObjectAttack Attack;
    int32_t Damage;
    int32_t Strength;
    int32_t OnContact;
};

constexpr KindDef HomingDef(const THoming& h, std::span<const KindRow> rows, KindHook hook, KindEnd end) {
    return KindDef{
        .Name = h.Name,
        .Every = {{OF::AttackLevel, h.Level},
                  {OF::AttackOff, h.AttackOff},
                  {OF::GuardDamage, h.GuardDamage},
                  {OF::Damage, h.Damage},
                  {OF::HitStrength, h.Strength},
                  {OF::KindAfterHit, h.OnContact},
                  {OF::KindAfterGuarded, h.OnContact},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::NoGravity, 1},
                  {OF::Posture, 2},
                  {OF::StruckKinds, kSmoke},
                  {OF::KindOnLanding, 0},
                  {OF::TurnRequest, 0}},
        .Attack = h.Attack,
        .Cells = kHomingCells,
        .Rows = rows,
        .Hook = hook,
        .End = end,
    };
}

constexpr KindRow kJoltHitStop[] = {
    {.At = FramesFrom(0), .Set = {{OF::CustomHitStop, 1}, {OF::HitStopFrames, 2}}}};

}  // namespace

// 64 strikes for nothing, not flinching; its blast does the harm.
constexpr KindDef kUqaHomingShot =
    HomingDef({"homing shot", 4, 0, 10, SixOf(hrNoFlinch, acAir), 0, 0, uqkBlast}, {},
              KIT_KIND_HOOK(HomingShot), NextKindAt(120, uqkBlast));
// 80 never strikes and bursts at the end of its time, wherever it is.
constexpr KindDef kUqaSlowHomingShot = HomingDef(
    {"slow homing shot", 1, 1, 5,
     ObjectAttack{acAir,
                  {hrHeavy, hrHeavyLong, hrKnockdownDelayed, hrHeavy, hrHeavyLong, hrKnockdownDelayed}},
     5, 5, uqkSlowBlast},
    {}, KIT_KIND_HOOK(SlowHomingShot), NextKindAt(80, uqkSlowBlast));
constexpr KindDef kUqaJoltShot =
    HomingDef({"jolting shot", 4, 0, 33, SixOf(hrKnockdown, acAir), 2280, 88, kSmoke}, kJoltHitStop,
              KIT_KIND_HOOK(JoltShot), LifeOf(128));

namespace {

// ---- Blasts (65, 81): one strike on frame 6, pushing back and forth ----

void Blast(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.PushStrength = (o.Frame + 3 * index) % 6 < 3 ? 1 : -1;
}
void SlowBlast(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.PushStrength = o.Frame % 6 < 3 ? 1 : -1;
}

constexpr KindCell kBlastCells[] = {{.At = FramesFrom(0), .Base = 161, .Div = 3, .Mod = 13}};
constexpr KindRow kBlastRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::AttackLevel, 4}, {OF::ForceReaction, 1}}}};
constexpr KindRow kSlowBlastRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::AttackLevel, 1}, {OF::ForceReaction, 0}}}};

constexpr KindDef BlastDef(const char* name, int32_t damage, int32_t strength, int32_t guardDamage,
                           std::span<const KindRow> rows, KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::VelocityY, 0},
                  {OF::MomentumX, 0},
                  {OF::NoGravity, 1},
                  {OF::Posture, 2},
                  {OF::CustomVisual, 0},
                  {OF::BlendFlags, 2},
                  {OF::HurtOff, 1},
                  {OF::PushOff, 1},
                  {OF::StruckKinds, kSmoke},
                  {OF::KindOnLanding, kSmoke},
                  {OF::KeepOwnerHitFlag, 1},
                  {OF::HitsDowned, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 2}},
        .Attack = ObjectAttack{acMid, {hrKnockdown, hrKnockdown, hrTrip, hrKnockdown, hrKnockdown, hrTrip}},
        .ByFrame = {{OF::Damage, damage, 0},
                    {OF::HitStrength, strength, 0},
                    {OF::GuardDamage, guardDamage, 0}},
        .Flash = true,
        .FlashRed = kUqaFlashRed,
        .FlashGreen = kUqaFlashGreen,
        .FlashBlue = kUqaFlashBlue,
        .Cells = kBlastCells,
        .Rows = rows,
        .Sound = 6,
        .SoundAt = 6,
        .AttackOnAt = 6,
        .Hook = hook,
        .End = LifeOf(39),
    };
}

}  // namespace

constexpr KindDef kUqaBlast = BlastDef("blast", 2480, 94, 25, kBlastRows, KIT_KIND_HOOK(Blast));
constexpr KindDef kUqaSlowBlast =
    BlastDef("slow blast", 1820, 83, 18, kSlowBlastRows, KIT_KIND_HOOK(SlowBlast));

namespace {

// ---- The marker super's effect (39) and its sparkles (57, 58) ----

void OnOwner(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.X = FighterRecords[slot].X;
    o.Y = FighterRecords[slot].Y;
}
// A sparkle every sixth frame on a circle of 25.6 px turning 32 steps a frame; a scatter object every third.
constexpr ChildRule kMarkerSuperChildren[] = {
    {.Kind = 57, .Every = 6, .Phase = 0, .Circle = true, .Angle = -32, .Radius = 80, .Divisor = 32},
    {.Kind = uqkScatter, .Every = 3, .Phase = 1},
};

// A sparkle sinks slowly through a 72-frame cycle of its pictures.
void Sparkle(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    static constexpr int32_t kCells[24] = {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
                                           124, 123, 122, 124, 120, 119, 118, 117, 116, 115, 114, 113};
    if (o.Frame == 0) {
        o.VelocityY = 40;
        o.Posture = 3;
    }
    o.VelocityY /= 4;
    o.Cell = kCells[(o.Frame % 72) / 3];
}
void SparkleFade(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.VelocityY %= 4;
}
constexpr KindCell kSparkleFadeCells[] = {{.At = FramesFrom(0), .Base = 125, .Div = 3}};

}  // namespace

constexpr KindDef kUqaMarkerSuperEffect{
    .Name = "marker super effect",
    .Every =
        {{OF::GuardDamage, 60}, {OF::AttackLevel, 4}, {OF::Posture, 2}, {OF::SpeedX, 0}, {OF::DrawBehind, 1}},
    .BoxesOff = true,
    .Children = kMarkerSuperChildren,
    .Hook = KIT_KIND_HOOK(OnOwner),
    .End = LifeOf(48),
};
constexpr KindDef kUqaSparkle{
    .Name = "sparkle",
    .Every = {{OF::NoGravity, 0}, {OF::KindOnLanding, kSmoke}, {OF::ImpulseX, 0}},
    .BoxesOff = true,
    .Hook = KIT_KIND_HOOK(Sparkle),
    .End = NextKindAt(120, 58),
};
constexpr KindDef kUqaSparkleFade{
    .Name = "fading sparkle",
    .Every = {{OF::Posture, 2}, {OF::NoGravity, 0}, {OF::KindOnLanding, kSmoke}},
    .BoxesOff = true,
    .Cells = kSparkleFadeCells,
    .Hook = KIT_KIND_HOOK(SparkleFade),
    .End = LifeOf(36),
};

namespace {

// ---- The top super (83..91): light lines from her to the floor, pillars and flames along it ----

constexpr int32_t kFloorY = 20400;

// A line from her to a point on the floor sweeping out in front of her, faster every frame.
void LightLine(TFighterObject& o, const TFighterRecord& owner, int32_t firstColour) {
    const int64_t f = o.Frame;
    const int64_t reach = f * (240 * f + 200);
    const int64_t to = owner.FacingRight != 0 ? owner.X - 9600 + reach : owner.X + 9600 - reach;
    for (int32_t n = 0; n < kObjectLinePoints; ++n) o.LineColorA[n] = kTrailColoursA[n];
    o.LineColorA[0] = static_cast<uint8_t>(firstColour);
    o.LineStyle = lsLine;
    o.LineCount = 1;
    o.LineFrom[0] = TPoint{owner.X, owner.Y};
    o.LineTo[0] = TPoint{static_cast<int32_t>(to), kFloorY};
}

// 84 draws its line to frame 16, then lays pillars and flames, every other child flipped in pairs.
void SweepLine(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.ChildFlip = o.Frame % 4 >= 2 ? 1 : 0;
    o.CustomVisual = o.Frame <= 16 ? 1 : 0;
    LightLine(o, FighterRecords[slot], kTrailColoursA[0]);
}
void PlainLine(int32_t slot, int32_t index, int32_t colour) {
    TFighterObject& o = ObjectOf(slot, index);
    o.CustomVisual = 1;
    LightLine(o, FighterRecords[slot], colour);
}
void Line85(int32_t slot, int32_t index) { PlainLine(slot, index, 19); }
void Line86(int32_t slot, int32_t index) { PlainLine(slot, index, 20); }
void Line87(int32_t slot, int32_t index) { PlainLine(slot, index, 21); }
void Line88(int32_t slot, int32_t index) { PlainLine(slot, index, 22); }

constexpr ChildRule kSweepChildren[] = {
    {.Kind = uqkPillar, .Every = 2, .Phase = 0, .At = FramesFrom(17), .X = -80000, .XStep = 3200},
    {.Kind = uqkFlame, .Every = 2, .Phase = 1, .At = FramesFrom(17), .X = -81000, .XStep = 3200},
};

constexpr KindDef LineDef(const char* name, std::span<const ChildRule> children, int32_t sound, KindHook hook,
                          int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4}, {OF::GuardDamage, 25}, {OF::NoGravity, 1}, {OF::Posture, 2}},
        .BoxesOff = true,
        .Children = children,
        .Sound = sound,
        .SoundAt = 0,
        .Hook = hook,
        .End = LifeOf(life),
    };
}

// Flames rise at a speed by their slot.
void FlameStart(TFighterObject& o, int32_t y) {
    if (o.Frame == 0) o.Y = y;
}
void Flame(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    FlameStart(o, 18000);
    o.VelocityY = -((72 * index) % 320 + 160);
}
void Ember(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    o.VelocityY = -((4 * index) % 16 + 60);
}
void FlameTop(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    FlameStart(o, 15600);
    Ember(slot, index);
}

constexpr KindCell kPillarCells[] = {{.At = FramesFrom(0), .Base = 236, .Div = 2, .Mod = 8}};
constexpr KindCell kFlameCells[] = {{.At = FramesFrom(0), .Base = 244, .Div = 3, .Mod = 8}};
constexpr KindCell kFlameTopCells[] = {{.At = FramesFrom(0), .Base = 252, .Div = 4}};
constexpr KindCell kEmberCells[] = {{.At = FramesFrom(0), .Base = 260, .Div = 3}};
constexpr ChildRule kEmbers[] = {{.Kind = uqkEmber, .At = Frame(16), .X = -2400, .Y = -2000},
                                 {.Kind = uqkEmber, .At = Frame(20), .X = 2400, .Y = 800}};

constexpr KindDef RisingDef(const char* name, int32_t blend, std::span<const KindCell> cells,
                            std::span<const ChildRule> children, KindHook hook, KindEnd end) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 3}, {OF::BlendFlags, blend}, {OF::Posture, 2}, {OF::NoGravity, 1}},
        .BoxesOff = true,
        .Cells = cells,
        .Children = children,
        .Hook = hook,
        .End = end,
    };
}

}  // namespace

constexpr KindDef kUqaSweepLine =
    LineDef("sweeping light line", kSweepChildren, 15, KIT_KIND_HOOK(SweepLine), 40);
constexpr KindDef kUqaLine85 = LineDef("light line 85", {}, kKeep, KIT_KIND_HOOK(Line85), 16);
constexpr KindDef kUqaLine86 = LineDef("light line 86", {}, kKeep, KIT_KIND_HOOK(Line86), 16);
constexpr KindDef kUqaLine87 = LineDef("light line 87", {}, kKeep, KIT_KIND_HOOK(Line87), 16);
constexpr KindDef kUqaLine88 = LineDef("light line 88", {}, kKeep, KIT_KIND_HOOK(Line88), 16);
// A pillar strikes once, on its first frame, blowing the opponent away.
constexpr KindDef kUqaPillar{
    .Name = "pillar",
    .Every = {{OF::Posture, 1},
              {OF::Damage, 24000},
              {OF::HitStrength, 60},
              {OF::AttackLevel, 4},
              {OF::GuardDamage, 580},
              {OF::PushStrength, 3},
              {OF::HitsDowned, 1},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::BlendFlags, 2}},
    .Attack = SixOf(hrBlowAway, acMid),
    .Flash = true,
    .FlashRed = kUqaFlashRed,
    .FlashGreen = kUqaFlashGreen,
    .FlashBlue = kUqaFlashBlue,
    .Cells = kPillarCells,
    .Sound = 14,
    .SoundAt = 0,
    .AttackOnAt = 0,
    .End = LifeOf(16),
};
constexpr KindDef kUqaFlame =
    RisingDef("rising flame", 2, kFlameCells, {}, KIT_KIND_HOOK(Flame), NextKindAt(24, uqkFlameTop));
constexpr KindDef kUqaFlameTop =
    RisingDef("flame top", 4, kFlameTopCells, kEmbers, KIT_KIND_HOOK(FlameTop), LifeOf(32));
constexpr KindDef kUqaEmber = RisingDef("ember", 4, kEmberCells, {}, KIT_KIND_HOOK(Ember), LifeOf(24));

namespace {

// ---- Kinds nothing she does spawns: the orbiting restorers (40, 41) and the wave shots (94, 95) ----

// Circles her on a path of its own, restoring her stamina, life and guard gauge on every frame; 41 runs
// the opposite half of the orbit.
void Orbit(int32_t slot, int32_t index, int32_t side) {
    TFighterObject& o = ObjectOf(slot, index);
    TFighterRecord& owner = FighterRecords[slot];
    const int64_t f = o.Frame;
    o.X = owner.X + side * static_cast<int32_t>(SinOf(24 * f) * static_cast<int64_t>(CosOf(f)) / 96);
    o.Y = owner.Y + side * static_cast<int32_t>(CosOf(24 * f) * static_cast<int64_t>(SinOf(f)) / 96);
    o.DrawBehind = (f % 48 < 24) == (side > 0) ? 1 : 0;
    const auto add = [](int32_t& v, uint32_t n) { v = static_cast<int32_t>(static_cast<uint32_t>(v) + n); };
    add(owner.Stamina, 96);
    add(owner.Life, 12);
    add(owner.GuardGauge, 6);
}
void OrbitFront(int32_t slot, int32_t index) { Orbit(slot, index, 1); }
void OrbitBack(int32_t slot, int32_t index) { Orbit(slot, index, -1); }

constexpr KindCell kOrbitCells[] = {{.At = FramesFrom(0), .Base = 83}};
constexpr ChildRule kOrbitFrontSparkle[] = {{.Kind = 57, .Every = 60, .Phase = 30}};
constexpr ChildRule kOrbitBackSparkle[] = {{.Kind = 57, .Every = 60, .Phase = 0}};

constexpr KindDef OrbitDef(const char* name, std::span<const ChildRule> children, KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4}, {OF::Posture, 2}},
        .BoxesOff = true,
        .Cells = kOrbitCells,
        .Children = children,
        .Hook = hook,
        .End = NextKindAt(420, kSmoke),
    };
}

// A wave shot speeds up along a shrinking wave about the height she stood at as it started.
void Wave(int32_t slot, int32_t index, int32_t speed, int32_t speedStep, int32_t side) {
    TFighterObject& o = ObjectOf(slot, index);
    const int64_t f = o.Frame;
    if (f == 0) o.Work2 = FighterRecords[slot].Y;
    o.SpeedX = static_cast<int32_t>(speedStep * f + speed);
    o.Y = o.Work2 + side * static_cast<int32_t>(SinOf(96 * f) * (1280 - 48 * f) / 256);
    Trail(slot, index, lsLine3, kTrailColoursA, kTrailColoursB);
}
void WaveUp(int32_t slot, int32_t index) { Wave(slot, index, 120, 100, 1); }
void WaveDown(int32_t slot, int32_t index) { Wave(slot, index, 130, 80, -1); }

constexpr KindDef WaveDef(const char* name, KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 4},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Posture, 2},
                  {OF::Damage, 5000},
                  {OF::HitStrength, 80}},
        .Attack = SixOf(hrKnockdownDelayed, acAir),
        .Cells = kHomingCells,
        .AttackOnAt = 0,
        .Hook = hook,
        .End = LifeOf(120),
    };
}

}  // namespace

constexpr KindDef kUqaOrbitFront = OrbitDef("orbit front", kOrbitFrontSparkle, KIT_KIND_HOOK(OrbitFront));
constexpr KindDef kUqaOrbitBack = OrbitDef("orbit back", kOrbitBackSparkle, KIT_KIND_HOOK(OrbitBack));
constexpr KindDef kUqaWaveUp = WaveDef("wave shot", KIT_KIND_HOOK(WaveUp));
constexpr KindDef kUqaWaveDown = WaveDef("mirrored wave shot", KIT_KIND_HOOK(WaveDown));
