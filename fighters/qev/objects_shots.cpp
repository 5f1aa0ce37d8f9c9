// Qev's thrown shots and what they leave behind: the default kind, the arcing shots and their rebounds
// from beyond the stage edge, the bursts they open into, the bursts' sparks, hit flashes and rising
// effects.
#include <cstdint>

#include "fighters/kit/stage_edge.h"
#include "fighters/qev/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"

namespace {

using namespace kit;

// What a shot or rebound needs beyond its table: its row of cells, its change of gravity per call (added
// in long double, as the arc was tuned that way) and the kind it comes back as from beyond the stage.
struct TFlight {
    int32_t Kind;
    int32_t CellBase;
    long double GravityStep;
    int32_t OffStageKind;  // 0: no off-stage test
};
constexpr TFlight kFlights[] = {
    {2, 189, -0.1L, 15}, {3, 196, 0.5L, 16}, {17, 189, -0.4L, 22}, {18, 196, -0.4L, 23},
    {15, 189, 0.0L, 0},  {16, 196, 0.0L, 0}, {22, 189, 0.0L, 0},   {23, 196, 0.0L, 0},
};

const TFlight* FlightOf(int32_t kind) {
    for (const TFlight& f : kFlights) {
        if (f.Kind == kind) return &f;
    }
    return nullptr;
}

// The cell shows the arc: rising fast, slowing, level, falling ever faster. Beyond +-10000 the cell is
// left as the engine reset it.
void CellBySpeed(TFighterObject& o, int32_t base) {
    struct TSpeedBand {
        int32_t Low, High, Step;
    };
    static constexpr TSpeedBand kBands[] = {
        {271, 10000, 0}, {191, 270, 1},   {101, 190, 2},     {-100, 100, 3},
        {-190, -101, 4}, {-270, -191, 5}, {-10000, -271, 6},
    };
    for (const TSpeedBand& b : kBands) {
        if (o.VelocityY >= b.Low && o.VelocityY <= b.High) {
            o.Cell = base + b.Step;
            return;
        }
    }
}

// Shots: the cell by speed, the drift of gravity, the way back from beyond the stage.
void ShotFlight(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const TFlight* flight = FlightOf(o.Kind);
    if (flight == nullptr) return;
    CellBySpeed(o, flight->CellBase);
    o.Gravity = static_cast<double>(static_cast<long double>(o.Gravity) + flight->GravityStep);
    if (PastStageEdge(o)) o.NextKind = flight->OffStageKind;
}

// Rebounds: turned round as they come back, the cell by speed; no gravity drift, no second way back.
void ReboundFlight(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    if (o.Frame == 0) o.Facing = static_cast<uint8_t>(o.Facing ^ 1u);
    const TFlight* flight = FlightOf(o.Kind);
    if (flight != nullptr) CellBySpeed(o, flight->CellBase);
}

// Sparks scatter by their own slot: each slot its angle, speed and row of cells.
void SparkScatter(int32_t slot, int32_t index) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    const bool light = o.Kind == 6;
    o.Cell = (o.Frame / 3) % 6 + 6 * (index % 3) + (light ? 203 : 221);
    if (o.Frame != 0) return;
    const auto across = static_cast<int16_t>((222 * index) & 1023);
    const auto up = static_cast<int16_t>((68 * index) & 1023);
    o.ImpulseX = FixedSin(across) * (index + 10) / 48;
    o.VelocityY = FixedCos(up) * (index + 5) / 48 + (light ? 480 : 560);
}

constexpr ObjectAttack kShotAttack{acHigh, {30, 30, 40, 40, 40, 40}};

// Thrown from a standstill: the throw's own run-up is dropped.
constexpr KindRow Throw(int32_t impulseX, int32_t velocityY) {
    return {
        .At = Frame(0),
        .Set = {{OF::MomentumX, 0}, {OF::ImpulseX, impulseX}, {OF::VelocityY, velocityY}, {OF::Posture, 3}}};
}
// Coming back keeps what run the shot had.
constexpr KindRow Return(int32_t impulseX, int32_t velocityY) {
    return {.At = Frame(0), .Set = {{OF::ImpulseX, impulseX}, {OF::VelocityY, velocityY}, {OF::Posture, 3}}};
}

struct TShotValues {
    int32_t Level;
    int32_t FollowUp;
    int32_t Landing;
    int32_t Damage;
    int32_t Strength;
    int32_t HitsDowned;
};
constexpr TShotValues kLightValues{1, 4, 31, 6320, 80, 0};
constexpr TShotValues kHeavyValues{1, 5, 32, 6320, 80, 0};

// The one shape of shots and rebounds: live, open to enemy objects, bursting on any contact or landing.
constexpr KindDef ShotDef(const char* name, const TShotValues& v, std::span<const KindRow> launch,
                          KindHook hook) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, v.Level},
                  {OF::AttackOff, 0},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, 0},
                  {OF::NoGravity, 0},
                  {OF::GuardDamage, 140},
                  {OF::KindAfterHit, v.FollowUp},
                  {OF::KindAfterGuarded, v.FollowUp},
                  {OF::StruckKinds, v.FollowUp},
                  {OF::KindOnLanding, v.Landing},
                  {OF::Damage, v.Damage},
                  {OF::HitStrength, v.Strength},
                  {OF::HitsDowned, v.HitsDowned}},
        .Attack = kShotAttack,
        .Rows = launch,
        .Hook = hook,
    };
}

constexpr KindRow kLightThrow[] = {Throw(480, 470)};
constexpr KindRow kHeavyThrow[] = {Throw(100, 1120)};
constexpr KindRow kExLightThrow[] = {Throw(480, 560)};
constexpr KindRow kExHeavyThrow[] = {Throw(256, 800)};
constexpr KindRow kLightReturn[] = {Return(320, 288)};
constexpr KindRow kHeavyReturn[] = {Return(288, 224)};
constexpr KindRow kExLightReturn[] = {Return(288, 200)};
constexpr KindRow kExHeavyReturn[] = {Return(260, 200)};

constexpr KindHook kShotHook = KIT_KIND_HOOK(ShotFlight);
constexpr KindHook kReboundHook = KIT_KIND_HOOK(ReboundFlight);

}  // namespace

constexpr KindDef kQevObjectShotLight = ShotDef("light shot", kLightValues, kLightThrow, kShotHook);
constexpr KindDef kQevObjectShotHeavy = ShotDef("heavy shot", kHeavyValues, kHeavyThrow, kShotHook);
constexpr KindDef kQevObjectExShotLight =
    ShotDef("strong light shot", {2, 19, 34, 4320, 50, 1}, kExLightThrow, kShotHook);
constexpr KindDef kQevObjectExShotHeavy =
    ShotDef("strong heavy shot", {2, 20, 35, 4320, 50, 1}, kExHeavyThrow, kShotHook);
constexpr KindDef kQevObjectReboundLight = ShotDef("light rebound", kLightValues, kLightReturn, kReboundHook);
constexpr KindDef kQevObjectReboundHeavy = ShotDef("heavy rebound", kHeavyValues, kHeavyReturn, kReboundHook);
constexpr KindDef kQevObjectExReboundLight =
    ShotDef("strong light rebound", {2, 19, 34, 4320, 75, 1}, kExLightReturn, kReboundHook);
constexpr KindDef kQevObjectExReboundHeavy =
    ShotDef("strong heavy rebound", {2, 20, 35, 4320, 75, 1}, kExHeavyReturn, kReboundHook);

namespace {

// A burst stays on the spot (no attack of its own), lights its flash, then five sparks one a frame, and
// for a landing burst one rising effect later on.
constexpr int32_t kChildAbove = -800;

constexpr KindDef BurstDef(const char* name, int32_t level, std::span<const KindRow> launch,
                           std::span<const ChildRule> children, std::span<const KindCell> cells) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::AttackOff, 1},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, 0},
                  {OF::NoGravity, 0},
                  {OF::KindOnLanding, 0}},
        .Cells = cells,
        .Rows = launch,
        .Children = children,
        .Sound = 1,
        .SoundAt = 0,
        .End = LifeOf(18),
    };
}
constexpr KindRow kBurstBack[] = {Throw(-40, 240)};
constexpr KindRow kBurstOn[] = {Throw(60, 320)};
constexpr KindCell kBurstLightCells[] = {{.At = FramesFrom(0), .Base = 242, .Div = 3, .Mod = 6}};
constexpr KindCell kBurstHeavyCells[] = {{.At = FramesFrom(0), .Base = 248, .Div = 3, .Mod = 6}};

constexpr ChildRule FlashChild(int32_t kind) { return {.Kind = kind, .At = Frame(0), .Y = kChildAbove}; }
constexpr ChildRule SparkChild(int32_t kind) { return {.Kind = kind, .At = Frames(1, 5), .Y = kChildAbove}; }
constexpr ChildRule RisingChild(int32_t kind, int32_t at) {
    return {.Kind = kind, .At = Frame(at), .Y = kChildAbove};
}
constexpr ChildRule kBurst4[] = {FlashChild(8), SparkChild(6)};
constexpr ChildRule kBurst5[] = {FlashChild(8), SparkChild(7)};
constexpr ChildRule kBurst19[] = {FlashChild(21), SparkChild(6)};
constexpr ChildRule kBurst20[] = {FlashChild(21), SparkChild(7)};
constexpr ChildRule kBurst31[] = {FlashChild(8), SparkChild(6), RisingChild(33, 8)};
constexpr ChildRule kBurst32[] = {FlashChild(8), SparkChild(7), RisingChild(33, 8)};
constexpr ChildRule kBurst34[] = {FlashChild(21), SparkChild(6), RisingChild(36, 15)};
constexpr ChildRule kBurst35[] = {FlashChild(21), SparkChild(7), RisingChild(36, 15)};

}  // namespace

constexpr KindDef kQevObjectBurstLight = BurstDef("light burst", 1, kBurstBack, kBurst4, kBurstLightCells);
constexpr KindDef kQevObjectBurstHeavy = BurstDef("heavy burst", 1, kBurstOn, kBurst5, kBurstHeavyCells);
constexpr KindDef kQevObjectLandBurstLight =
    BurstDef("light landing burst", 1, kBurstBack, kBurst31, kBurstLightCells);
constexpr KindDef kQevObjectLandBurstHeavy =
    BurstDef("heavy landing burst", 1, kBurstOn, kBurst32, kBurstHeavyCells);
constexpr KindDef kQevObjectExBurstLight =
    BurstDef("strong light burst", 2, kBurstBack, kBurst19, kBurstLightCells);
constexpr KindDef kQevObjectExBurstHeavy =
    BurstDef("strong heavy burst", 2, kBurstOn, kBurst20, kBurstHeavyCells);
constexpr KindDef kQevObjectExLandBurstLight =
    BurstDef("strong light landing burst", 2, kBurstBack, kBurst34, kBurstLightCells);
constexpr KindDef kQevObjectExLandBurstHeavy =
    BurstDef("strong heavy landing burst", 2, kBurstOn, kBurst35, kBurstHeavyCells);

namespace {
constexpr KindRow kSparkLaunch[] = {{.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::Posture, 3}}}};

constexpr KindDef SparkDef(const char* name) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 1}, {OF::Sheet, 0}, {OF::NoGravity, 0}, {OF::KindOnLanding, 0}},
        .BoxesOff = true,
        .Rows = kSparkLaunch,
        .Hook = KIT_KIND_HOOK(SparkScatter),
        .End = LifeOf(60),
    };
}
}  // namespace

constexpr KindDef kQevObjectSparkLight = SparkDef("light spark");
constexpr KindDef kQevObjectSparkHeavy = SparkDef("heavy spark");

namespace {
// Flashes and rising effects strike once, from their first frame until a contact.
constexpr KindDef StrikingEffect(const char* name, int32_t level, int32_t sheet, int32_t damage,
                                 int32_t strength, int32_t hitsDowned, std::span<const KindCell> cells,
                                 std::span<const KindRow> rows, int32_t velocityYStep, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, level},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::Sheet, sheet},
                  {OF::NoGravity, 1},
                  {OF::GuardDamage, 140},
                  {OF::KindOnLanding, 0},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {OF::HitsDowned, hitsDowned}},
        .Attack = kShotAttack,
        .ByFrame = {{velocityYStep != 0 ? OF::VelocityY : OF::None, -200, velocityYStep}},
        .Cells = cells,
        .Rows = rows,
        .AttackOnAt = 0,
        .End = LifeOf(life),
    };
}
constexpr KindCell kFlashCells[] = {{.At = FramesFrom(0), .Base = 254, .Div = 3, .Mod = 4}};
constexpr KindRow kFlashRows[] = {
    {.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::VelocityY, 0}, {OF::Posture, 2}}}};
constexpr KindCell kRisingCells[] = {{.At = FramesFrom(0), .Base = 30, .Div = 8, .Mod = 8}};
constexpr KindRow kRisingRows[] = {{.At = Frame(0), .Set = {{OF::MomentumX, 0}, {OF::Posture, 2}}}};
}  // namespace

constexpr KindDef kQevObjectHitFlash =
    StrikingEffect("hit flash", 1, 0, 3680, 50, 0, kFlashCells, kFlashRows, 0, 12);
constexpr KindDef kQevObjectExHitFlash =
    StrikingEffect("strong hit flash", 2, 0, 1180, 50, 1, kFlashCells, kFlashRows, 0, 12);
constexpr KindDef kQevObjectRising =
    StrikingEffect("rising effect", 1, 1, 4000, 80, 0, kRisingCells, kRisingRows, 3, 64);
constexpr KindDef kQevObjectExRising =
    StrikingEffect("strong rising effect", 2, 1, 2500, 80, 1, kRisingCells, kRisingRows, 3, 64);

namespace {
constexpr KindCell kNoCell[] = {{.At = FramesFrom(0), .Base = 0}};
}  // namespace

// Every kind without a handler of its own: it frees its object on its first call.
constexpr KindDef kQevDefaultKind{
    .Name = "free at once",
    .Every = {{OF::AttackLevel, 1}, {OF::AttackOff, 1}, {OF::HurtOff, 1}, {OF::Sheet, 1}},
    .Cells = kNoCell,
    .End = LifeOf(1),
};
