// Fenwyn's trail shots, drawn as additive line trails instead of sprites: the lobbed shot of the forward
// air super, the aimed shot of the other, the homing shot of the top air super, the burst the shots
// leave where they land, and two kinds nothing spawns (a shot fired in a fixed direction and a turret
// that keeps firing aimed shots at the opponent). All can be struck, and fly under the gravity step.
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/object_hooks.h"
#include "fighters/fenwyn/objects.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;
using fenwyn_objects::FrameMod;
using fenwyn_objects::ObjectOf;

// ---- the trail ----

struct TTrail {
    int32_t Kind;
    int32_t Segments;
    uint8_t Style;
    uint8_t ColorA[8];
    uint8_t ColorB[8];
};
constexpr TTrail kTrails[] = {
    {fwkLobbedTrail, 8, lsDotted2, {16, 17, 18, 19, 20, 21, 22, 23}, {18, 19, 20, 21, 22, 23, 24, 25}},
    {fwkAimedTrail, 5, lsLine3, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
    {fwkTrailTurret, 5, lsDotted, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
    {fwkFixedTrail, 5, lsDotted2, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
    {fwkHomingTrail, 5, lsDotted2, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
};

// Drawn as n line segments of the path of the last n - 1 frames (the engine collapses the trail onto the
// object's position when it spawns or changes kind), one step a call.
void StepTrail(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    for (const TTrail& t : kTrails) {
        if (t.Kind != o.Kind) continue;
        o.CustomVisual = 1;
        o.BlendFlags = kFenwynBlendAdd;
        o.LineCount = t.Segments;
        o.LineStyle = t.Style;
        for (int32_t i = 0; i < t.Segments; ++i) {
            o.LineColorA[i] = t.ColorA[i];
            o.LineColorB[i] = t.ColorB[i];
        }
        StepObjectTrail(slot, index, t.Segments);
        return;
    }
}

// ---- aiming ----

// v x cos(a) / 1024 (or sin) toward zero; exact in integers since the table's values are integers.
int32_t Cos(int32_t a, int32_t v) { return FixedCos(static_cast<int16_t>(a & 1023)) * v / 1024; }
int32_t Sin(int32_t a, int32_t v) { return FixedSin(static_cast<int16_t>(a & 1023)) * v / 1024; }

// The angle from the object to a point `above` (1/100 px) over the opponent, the deltas divided by `scale`
// toward zero; with `noZero` a zero delta counts as 1.
int32_t AngleToOpponent(int32_t slot, const TFighterObject& o, int32_t above, int32_t scale, bool noZero) {
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    int32_t dx = (opp.X - o.X) / scale;
    int32_t dy = (opp.Y - above - o.Y) / scale;
    if (noZero) {
        if (dx == 0) dx = 1;
        if (dy == 0) dy = 1;
    }
    return FixedAngle(static_cast<int16_t>(dx), static_cast<int16_t>(dy));
}

// ---- the kinds ----

constexpr uint8_t kLauncher[kAttackValueCount] = {hrHeavy, hrHeavy,  hrLaunch, hrHeavy,
                                                  hrHeavy, hrLaunch, acAir};

// Lobbed: one contact per 48-frame window, a launcher on its first two frames, weakening as it flies; its
// launch angle comes from its slot.
void LobbedShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t f = o.Frame;
    o.GuardDamage = 110 + f / 4;
    if (FrameMod(o, 48) == 0) o.AttackOff = 0;
    if (f >= 0 && f < 2) SetObjectAttackBytes(slot, index, kLauncher);
    o.PushStrength = f < 12 ? 1 : 2;
    if (f == 0) {
        const int32_t a = 200 + (10 * index) % 48;
        o.ImpulseX = Cos(a, 1600);
        o.VelocityY = Sin(a, 1600);
        o.Posture = 3;
    }
    StepTrail(slot, index);
}

// Aimed: a fixed velocity set at f0, down and forward at 45 degrees by her facing plus a weaker part
// toward a point 8 pixels above the opponent.
void AimedShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) {
        const int32_t a = AngleToOpponent(slot, o, 800, 64, false);
        const int32_t b = FighterRecords[slot].FacingRight == 1 ? 896 : 640;
        o.Work1 = Cos(a, 540) + Cos(b, 1400);
        o.Work2 = Sin(b, 1400) - Sin(a, 540);
    }
    o.SpeedX = o.Work1;
    o.VelocityY = o.Work2;
    StepTrail(slot, index);
}

// The turret's picture by the sector the opponent lies in; sector 4 (below, slightly left) writes none.
constexpr int32_t kSectorCells[16] = {141, 153, 152, 151, 0,   150, 149, 148,
                                      147, 146, 145, 144, 143, 142, 141, 141};
constexpr int32_t kNoCellSector = 4;

void TrailTurret(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const int32_t sector = AngleToOpponent(slot, o, 400, 400, true) * 16 / 1024;
    if (sector >= 0 && sector < 16 && sector != kNoCellSector) o.Cell = kSectorCells[sector];
    if (o.Frame == 0) {
        o.Posture = 3;
        o.ImpulseX = 640;
        o.VelocityY = 1000;
    }
    StepTrail(slot, index);
    // Its own picture drawn once at its position beside the trail.
    o.DrawAfterimages = 1;
    o.AfterimageCount = 1;
    o.Afterimages[0] = TPoint{o.X, o.Y};
}

// Fixed direction: the angle by the slot, facing-relative.
void FixedShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (o.Frame == 0) {
        const int32_t a = 256 * (index % 4) + 8 * index;
        o.Work1 = Cos(a, 300);
        o.Work2 = Sin(a, 300);
    }
    o.SpeedX = o.Work1;
    o.VelocityY = o.Work2;
    StepTrail(slot, index);
}

// Homing: steers toward the opponent every call at 420 on top of the drift her super left in WorkVars[1]
// and [2], which a later super may change for shots still flying.
void HomingShot(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    const TFighterRecord& r = FighterRecords[slot];
    o.Gravity = 0.0;
    const int32_t a = AngleToOpponent(slot, o, 800, 64, false);
    o.SpeedX =
        static_cast<int32_t>(static_cast<uint32_t>(Cos(a, 420)) + static_cast<uint32_t>(r.WorkVars[1]));
    o.VelocityY =
        static_cast<int32_t>(static_cast<uint32_t>(r.WorkVars[2]) - static_cast<uint32_t>(Sin(a, 420)));
    StepTrail(slot, index);
}

// What all six write: struck by enemy objects, contact never changes the kind, flown by gravity, their
// own hit-stop, the owner's hit flag kept.
constexpr ObjectFieldSet kDuties[] = {
    {OF::RunsInFreeze, 0},     {OF::PushOff, 1},       {OF::HurtOff, 0},          {OF::Sheet, 1},
    {OF::NoGravity, 0},        {OF::CustomHitStop, 1}, {OF::KeepOwnerHitFlag, 1}, {OF::KindAfterHit, 0},
    {OF::KindAfterGuarded, 0}, {OF::StruckKinds, 0}};

struct TTrailKind {
    const char* Name;
    int32_t Level;
    int32_t LowGain;
    int32_t Guard;  // kKeep: the hook writes it
    int32_t HitStop;
    int32_t Landing;
    int32_t Damage, DamageStep, Strength;
};

constexpr KindDef TrailKindDef(const TTrailKind& k, std::optional<ObjectAttack> attack,
                               std::span<const KindRow> rows, std::span<const KindCell> cells, int32_t sound,
                               int32_t attackOnAt, KindHook hook, int32_t life) {
    return KindDef{.Name = k.Name,
                   .Every = {kDuties[0],
                             kDuties[1],
                             kDuties[2],
                             kDuties[3],
                             kDuties[4],
                             kDuties[5],
                             kDuties[6],
                             kDuties[7],
                             kDuties[8],
                             kDuties[9],
                             {k.LowGain != 0 ? OF::LowGaugeGain : OF::None, 1},
                             {OF::AttackLevel, k.Level},
                             {k.Guard == kKeep ? OF::None : OF::GuardDamage, k.Guard},
                             {OF::KindOnLanding, k.Landing}},
                   .Attack = attack,
                   .ByFrame = {{attack.has_value() ? OF::Damage : OF::None, k.Damage, k.DamageStep},
                               {attack.has_value() ? OF::HitStrength : OF::None, k.Strength, 0},
                               {OF::HitStopFrames, k.HitStop, 0}},
                   .Cells = cells,
                   .Rows = rows,
                   .Sound = sound,
                   .SoundAt = 0,
                   .AttackOnAt = attackOnAt,
                   .Hook = hook,
                   .End = LifeOf(life)};
}
constexpr ObjectAttack Air(uint8_t a, uint8_t b, uint8_t c) { return {acAir, {a, b, c, a, b, c}}; }

constexpr KindCell kCellZero[] = {{.At = FramesFrom(0), .Base = 0}};
constexpr KindCell kBurstCells[] = {{.At = FramesFrom(0), .Base = 157, .Div = 8}};
constexpr KindRow kAimedRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::Posture, 2}, {OF::HitsDowned, 1}, {OF::Facing, 1}}}};
constexpr KindRow kBurstRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::Posture, 0}, {OF::HitsDowned, 1}, {OF::PushStrength, -1}, {OF::CustomVisual, 0}}},
    {.At = FramesFrom(0), .Set = {{OF::BlendFlags, kFenwynBlendAdd}}}};
constexpr KindRow kTurretRows[] = {{.At = FramesFrom(0), .Set = {{OF::AttackOff, 1}, {OF::HitsDowned, 1}}}};
constexpr ChildRule kTurretShots[] = {{.Kind = fwkAimedTrail, .Every = 6}};
constexpr KindRow kFixedRows[] = {{.At = FramesFrom(0), .Set = {{OF::Posture, 2}, {OF::HitsDowned, 1}}},
                                  {.At = Frame(0), .Set = {{OF::TurnRequest, 1}}}};
constexpr KindRow kHomingRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::HitsDowned, 1}, {OF::PushStrength, 1}, {OF::Facing, 1}}},
    {.At = Frame(0), .Set = {{OF::Posture, 2}}}};

constexpr KindDef TurretDef() {
    KindDef def = TrailKindDef({"trail turret", 3, 0, 50, 4, 0, 0, 0, 0}, {}, kTurretRows, {}, kKeep, kKeep,
                               KIT_KIND_HOOK(TrailTurret), 240);
    def.Children = kTurretShots;
    return def;
}

}  // namespace

const KindDef kFenwynObjectLobbedTrail =
    TrailKindDef({"lobbed trail shot", 3, 1, kKeep, 2, fwkTrailBurst, 4600, -20, 42},
                 Air(hrHeavy, hrHeavy, hrKnockdown), {}, kCellZero, 4, kKeep, KIT_KIND_HOOK(LobbedShot), 240);
const KindDef kFenwynObjectAimedTrail = TrailKindDef(
    {"aimed trail shot", 3, 1, 38, 2, fwkTrailBurst, 3330, 0, 32}, Air(hrHeavy, hrHeavy, hrKnockdownDelayed),
    kAimedRows, kCellZero, 4, 0, KIT_KIND_HOOK(AimedShot), 80);
const KindDef kFenwynObjectTrailBurst =
    TrailKindDef({"trail landing burst", 3, 1, 70, 4, fwkTrailBurst, 1400, 0, 40},
                 Air(hrHeavy, hrHeavy, hrKnockdown), kBurstRows, kBurstCells, 3, 0, {}, 32);
const KindDef kFenwynObjectTrailTurret = TurretDef();
const KindDef kFenwynObjectFixedTrail = TrailKindDef(
    {"fixed trail shot", 4, 1, 65, 1, fwkTrailBurst, 2800, 0, 40}, Air(hrHeavy, hrHeavy, hrKnockdown),
    kFixedRows, kCellZero, 4, 0, KIT_KIND_HOOK(FixedShot), 45);
const KindDef kFenwynObjectHomingTrail = TrailKindDef(
    {"homing trail shot", 4, 1, 38, 2, 0, 2400, 0, 44}, Air(hrLaunch, hrLaunch, hrKnockdownDelayed),
    kHomingRows, kCellZero, 4, 0, KIT_KIND_HOOK(HomingShot), 60);
