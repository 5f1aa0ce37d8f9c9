// The objects of caldre's supers: a seed that drifts or rises and turns into its core when struck or when
// its time is up; the core that hides the stage, stores where it is for its shards, strikes on every
// second frame and emits shards; the shards that close on it, circle it or fall from above it.
#include <cstdint>

#include "fighters/caldre/objects.h"
#include "framework/cpu_helpers.h"
#include "framework/math_tables.h"
#include "framework/record.h"

namespace {

using namespace kit;

constexpr int32_t kBlendAdd = 2;

void SeedSound(int32_t slot, int32_t index) {
    if (FighterRecords[slot].Objects[index].Frame == 0) CaldreSoundAtOwner(slot, 2);
}

constexpr KindCell kSeedCells[] = {{.At = FramesFrom(0), .Base = 68, .Div = 3, .Mod = 6}};
constexpr KindRow kDriftingSeedRows[] = {
    {.At = Frame(0), .Set = {{OF::VelocityY, 0}, {OF::MomentumX, 0}, {OF::ImpulseX, 120}}}};
constexpr KindRow kRisingSeedRows[] = {{.At = Frame(0), .Set = {{OF::VelocityY, -600}, {OF::MomentumX, 0}}}};

constexpr KindDef SeedDef(const char* name, int32_t core, std::span<const KindRow> rows, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::BlendFlags, kBlendAdd},
                  {OF::AttackLevel, 4},
                  {OF::AttackOff, 1},
                  {OF::HurtOff, 0},
                  {OF::NoGravity, 1},
                  {OF::StruckKinds, core}},
        .Cells = kSeedCells,
        .Rows = rows,
        .Hook = KIT_KIND_HOOK(SeedSound),
        .End = NextKindAt(life, core),
    };
}

// Where a core puts its shards: on a circle of radius Base + Step * ((F div RingDiv) mod RingMod) (or
// F mod RingMod when RingDiv is 0), divided by Divisor; the falling family's ring sits behind and high
// above the core and runs the other way when the core faces right.
struct TCoreChildren {
    int32_t Kind;
    int32_t Child;
    int32_t Every;
    int32_t RadiusBase, RadiusStep, RingDiv, RingMod;
    int32_t Divisor;
    int32_t ShiftX, ShiftY;
    bool Mirrored;
    bool Flash;
};
constexpr TCoreChildren kCores[] = {
    {23, 24, 3, 640, 128, 4, 4, 24, 0, 0, false, true},
    {26, 27, 4, 180, 144, 4, 2, 32, 0, 0, false, true},
    {34, 35, 2, 200, 32, 0, 6, 32, -8000, -30000, true, false},
};

void Core(int32_t slot, int32_t index) {
    TFighterRecord& owner = FighterRecords[slot];
    TFighterObject& o = owner.Objects[index];
    const int64_t f = o.Frame;
    // The shards read where the core stands; the stage stays hidden while it lives.
    owner.WorkVars[0] = o.X;
    owner.WorkVars[1] = o.Y;
    owner.HideStage = 1;
    if (f % 2 == 0) o.AttackOff = 0;
    if (f % 30 == 0) CaldreSoundAtOwner(slot, 3);
    // Successive hits pull and push.
    o.PushStrength = f % 4 == 0 || f % 4 == 1 ? -2 : 2;
    o.Cell = static_cast<int32_t>(91 - (f / 2) % 18);
    for (const TCoreChildren& c : kCores) {
        if (c.Kind != o.Kind) continue;
        if (c.Flash && f == 0) {
            owner.SuperFlashLevel = 3;
            StartSuperFlash(slot);
        }
        if (f % c.Every != 0) return;
        const int64_t ring = c.RingDiv > 0 ? (f / c.RingDiv) % c.RingMod : f % c.RingMod;
        const int64_t r = c.RadiusBase + c.RadiusStep * ring;
        const int64_t across = c.Mirrored && o.Facing == 1 ? FixedSin(CaldreAngle(1024 - 44 * f))
                                                           : FixedSin(CaldreAngle(44 * f));
        o.ChildKind = c.Child;
        o.ChildOffsetX = static_cast<int32_t>(across * r / c.Divisor + c.ShiftX);
        o.ChildOffsetY = static_cast<int32_t>(FixedCos(CaldreAngle(44 * f)) * r / c.Divisor + c.ShiftY);
        return;
    }
}

constexpr KindCell kNoCell[] = {{.At = FramesFrom(0), .Base = 91}};

constexpr KindDef CoreDef(const char* name, uint8_t codeStandCrouch, int32_t guardDamage, bool flash) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::BlendFlags, kBlendAdd},
                  {OF::HurtOff, 1},
                  {OF::NoGravity, 1},
                  {OF::MomentumX, 0},
                  {OF::AttackLevel, 4},
                  {OF::Damage, 1100},
                  {OF::HitStrength, 90},
                  {OF::HitsDowned, 1},
                  {OF::LowGaugeGain, 1},
                  {OF::CustomHitStop, 1},
                  {OF::HitStopFrames, 2}},
        .Attack =
            ObjectAttack{1, {codeStandCrouch, codeStandCrouch, 41, codeStandCrouch, codeStandCrouch, 41}},
        .ByFrame = {{OF::GuardDamage, guardDamage, 0}},
        .Flash = flash,
        .FlashRed = 28,
        .FlashGreen = 8,
        .FlashBlue = 32,
        .FlashCycle = 1,
        .Cells = kNoCell,
        .Hook = KIT_KIND_HOOK(Core),
        .End = LifeOf(72),
    };
}

// Shards hide the stage and draw her with afterimages while they live, each flying its own way.
void Shard(int32_t slot, int32_t index) {
    TFighterRecord& owner = FighterRecords[slot];
    TFighterObject& o = owner.Objects[index];
    owner.HideStage = 1;
    owner.Afterimages = 1;
    const int64_t f = o.Frame;
    const int64_t cx = owner.WorkVars[0];
    const int64_t cy = owner.WorkVars[1];
    const int64_t i = index;
    switch (o.Kind) {
        case 24:  // a sixteenth of the way to the core each frame
            o.X = static_cast<int32_t>(o.X - (o.X - cx) / 16);
            o.Y = static_cast<int32_t>(o.Y - (o.Y - cy) / 16);
            break;
        case 27: {  // round the core, its speed and radius by its slot
            const int16_t a = CaldreAngle(f * (2 * i + 32));
            const int64_t radius = ((i % 4) + 1) * i + 64;
            const int64_t across = FixedSin(a) * radius / 16;
            o.X = static_cast<int32_t>(o.Facing == 0 ? cx + across : cx - across);
            o.Y = static_cast<int32_t>(cy + FixedCos(a) * radius / 16);
            break;
        }
        case 35:  // a steep fall forward, its speeds by its slot
            o.VelocityY = static_cast<int32_t>(1200 + 90 * (i % 7));
            o.SpeedX = static_cast<int32_t>(400 + 160 * (i % 4));
            break;
        default: break;
    }
}

constexpr KindCell kShardCells[] = {{.At = FramesFrom(0), .Base = 20, .Div = 3, .Mod = 4}};

constexpr KindDef ShardDef(const char* name, uint8_t codeStandCrouch, int32_t damage, int32_t strength,
                           int32_t hitStop, ObjectFieldLine guard, ObjectFieldLine push, int32_t life) {
    return KindDef{
        .Name = name,
        .Every = {{OF::RunsInFreeze, 0},
                  {OF::Sheet, 1},
                  {OF::Posture, 2},
                  {OF::HurtOff, 0},
                  {OF::NoGravity, 1},
                  {OF::AttackLevel, 4},
                  {OF::KindAfterHit, cdkVanishBurst},
                  {OF::KindAfterGuarded, cdkVanishBurst},
                  {OF::StruckKinds, cdkVanishBurst},
                  {OF::KindOnLanding, cdkVanishBurst},
                  {OF::Damage, damage},
                  {OF::HitStrength, strength},
                  {OF::HitsDowned, 1},
                  {OF::CustomHitStop, 1}},
        .Attack =
            ObjectAttack{1, {codeStandCrouch, codeStandCrouch, 41, codeStandCrouch, codeStandCrouch, 41}},
        .ByFrame = {{OF::HitStopFrames, hitStop, 0}, guard, push},
        .Cells = kShardCells,
        .AttackOnAt = 0,
        .Hook = KIT_KIND_HOOK(Shard),
        .End = NextKindAt(life, cdkVanishBurst),
    };
}

}  // namespace

constexpr KindDef kCaldreConvergingSeed = SeedDef("converging seed", 23, kDriftingSeedRows, 64);
constexpr KindDef kCaldreOrbitingSeed = SeedDef("orbiting seed", 26, kDriftingSeedRows, 64);
constexpr KindDef kCaldreFallingSeed = SeedDef("falling seed", 34, kRisingSeedRows, 20);
constexpr KindDef kCaldreConvergingCore = CoreDef("converging core", 60, 40, true);
constexpr KindDef kCaldreOrbitingCore = CoreDef("orbiting core", 31, 72, true);
constexpr KindDef kCaldreFallingCore = CoreDef("falling core", 60, 40, false);
constexpr KindDef kCaldreConvergingShard =
    ShardDef("converging shard", 60, 3000, 33, 4, {OF::GuardDamage, 30, 0}, {}, 90);
constexpr KindDef kCaldreOrbitingShard =
    ShardDef("orbiting shard", 31, 3000, 33, 4, {}, {OF::PushStrength, 0, 0}, 90);
constexpr KindDef kCaldreFallingShard =
    ShardDef("falling shard", 60, 5500, 65, 2, {OF::GuardDamage, 20, 0}, {}, 60);
