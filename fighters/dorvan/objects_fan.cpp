// The fan of dorvan's ground supers. A spawner hangs where it was put for 60 frames, passes its frame to
// its sparks through the owner's first work value and puts out a spark every third frame; each spark
// leaves at its own angle, falls, is drawn as a streak of lines along its last frames of flight and
// turns into a blast where it lands.
#include <cstdint>

#include "fighters/dorvan/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"

namespace {

using namespace kit;

// The spawner's frame, for the sparks it puts out.
void PassFrame(int32_t slot, int32_t index) {
    TFighterRecord& r = FighterRecords[slot];
    r.WorkVars[0] = r.Objects[index].Frame;
}

constexpr KindCell kSpawnerCells[] = {{.At = FramesFrom(0), .Base = 25, .Div = 2, .Mod = 4}};
constexpr ChildRule kLowSparks[] = {{.Kind = 14, .Every = 3}};
constexpr ChildRule kHighSparks[] = {{.Kind = 20, .Every = 3}};
constexpr KindRow kStill[] = {kDorvanContactLeavesIt};

constexpr KindDef SpawnerDef(const char* name, std::span<const ChildRule> sparks) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 3},
                  {OF::NoGravity, 1},
                  {OF::BlendFlags, 0},
                  {OF::RunsInFreeze, 0},
                  {OF::Posture, 2},
                  {OF::SpeedX, 0},
                  {OF::Sheet, 1}},
        .BoxesOff = true,
        .Cells = kSpawnerCells,
        .Rows = kStill,
        .Children = sparks,
        .Hook = KIT_KIND_HOOK(PassFrame),
        .End = LifeOf(60),
    };
}

// A spark's speed on leaving, pixels (x 100) a frame.
constexpr int32_t kSparkSpeed = 1800;
// Its streak: nine segments over ten trail points, coloured from these two ramps.
constexpr int32_t kTrailPoints = 10;
constexpr uint8_t kFirstColourA = 16;
constexpr uint8_t kFirstColourB = 18;

// Each spark: its angle from the spawner's frame, step * frame + base, in 1024 steps a turn; its guard
// damage wearing on; its attack back every 56 frames; the launch on its first frame; its streak.
void Spark(int32_t slot, int32_t index, int32_t step, int32_t base) {
    TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = r.Objects[index];
    const int32_t f = o.Frame;
    o.GuardDamage = 50 + f / 4;
    if (f % 56 == 0) o.AttackOff = 0;
    const auto angle = static_cast<int16_t>(
        (static_cast<uint32_t>(step) * static_cast<uint32_t>(r.WorkVars[0]) + static_cast<uint32_t>(base)) &
        1023u);
    if (f == 0) {
        // FixedCos / 1024 * 1800 is exact in floating point, so the integer quotient is the same value.
        o.ImpulseX = FixedCos(angle) * kSparkSpeed / 1024;
        o.VelocityY = FixedSin(angle) * kSparkSpeed / 1024;
    }
    for (int32_t i = 0; i < kTrailPoints; ++i) {
        o.LineColorA[i] = static_cast<uint8_t>(kFirstColourA + i);
        o.LineColorB[i] = static_cast<uint8_t>(kFirstColourB + i);
    }
    StepObjectTrail(slot, index, kTrailPoints);
}
void LowSpark(int32_t slot, int32_t index) { Spark(slot, index, 4, -24); }
void HighSpark(int32_t slot, int32_t index) { Spark(slot, index, 6, 916); }

constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = 0}};
constexpr KindRow kSparkRows[] = {
    {.At = FramesFrom(0),
     .Set = {{OF::LineStyle, lsLine3}, {OF::CustomVisual, 1}, {OF::BlendFlags, 2}, {OF::LineCount, 9}}},
    kDorvanContactLeavesIt,
    {.At = FramesFrom(0), .Set = {{OF::Sheet, 1}}},
    {.At = Frame(0), .Set = {{OF::Posture, 3}}},
};

constexpr KindDef SparkDef(const char* name, KindHook flight) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 3},
                  {OF::HurtOff, 0},
                  {OF::PushOff, 1},
                  {OF::RunsInFreeze, 0},
                  {OF::NoGravity, 0},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 2},
                  {OF::LowGaugeGain, 1},
                  {OF::KeepOwnerHitFlag, 1},
                  {OF::HitsDowned, 1},
                  {OF::ForceReaction, 1},
                  {OF::HitStrength, 64},
                  {OF::PushStrength, 0},
                  {OF::KindOnLanding, 15}},
        .Attack = ObjectAttack{acAir, {50, 50, 50, 50, 50, 50}},
        .ByFrame = {{OF::Damage, 2000, 25}},
        .Cells = kSparkCells,
        .Rows = kSparkRows,
        .Sound = 1,
        .SoundAt = 0,
        .Hook = flight,
        .End = LifeOf(240),
    };
}

constexpr KindCell kBlastCells[] = {{.At = FramesFrom(0), .Base = 17, .Div = 2, .Mod = 8}};
constexpr KindRow kBlastRows[] = {
    {.At = FramesFrom(0), .Set = {{OF::ForceReaction, 1}, {OF::GuardDamage, 60}}},
    kDorvanContactLeavesIt,
};

}  // namespace

constexpr KindDef kDorvanFanSpawnerLow = SpawnerDef("low fan spawner", kLowSparks);
constexpr KindDef kDorvanFanSpawnerHigh = SpawnerDef("high fan spawner", kHighSparks);
constexpr KindDef kDorvanFanSparkLow = SparkDef("low fan spark", KIT_KIND_HOOK(LowSpark));
constexpr KindDef kDorvanFanSparkHigh = SparkDef("high fan spark", KIT_KIND_HOOK(HighSpark));

// Where a spark lands: one launching strike from its first frame until a contact.
constexpr KindDef kDorvanSparkBlast{
    .Name = "spark blast",
    .Every = {{OF::AttackLevel, 3},
              {OF::BlendFlags, 0},
              {OF::HurtOff, 1},
              {OF::PushOff, 1},
              {OF::RunsInFreeze, 0},
              {OF::Posture, 1},
              {OF::HitStrength, 40},
              {OF::CustomHitStop, 1},
              {OF::HitStopFrames, 4},
              {OF::SpeedX, 0},
              {OF::Sheet, 1},
              {OF::PushStrength, -2},
              {OF::KeepOwnerHitFlag, 1},
              {OF::HitsDowned, 1}},
    .Attack = ObjectAttack{acMid, {60, 60, 60, 60, 60, 60}},
    .ByFrame = {{OF::Damage, 3800, 32}},
    .Cells = kBlastCells,
    .Rows = kBlastRows,
    .Sound = 2,
    .SoundAt = 0,
    .AttackOnAt = 0,
    .End = LifeOf(16),
};
