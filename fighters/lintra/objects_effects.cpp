// Lintra's effect kinds: the default kind, the thrown projectiles lying on the floor, the debris that a
// struck floor object or shot becomes, and the flickering sparks round her hop strike.
#include "fighters/lintra/objects_effects.h"

#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

namespace {

using namespace kit;

// ---- the default kind: a still, harmless object that is gone after two frames ----------------------

constexpr KindCell kDefaultCells[] = {{.At = FramesFrom(0), .Base = 0}};

// ---- 7, 8, 15, 16: floor objects ---------------------------------------------------------------------

// Its first cell until frame 120, the second after; 124 frames in all.
template <int32_t First>
constexpr KindCell kFloorCells[] = {{.At = Frames(0, 120), .Base = First},
                                    {.At = FramesFrom(121), .Base = First + 1}};

constexpr int32_t kFloorClip = 4;

// Lying on the floor, harmless, open to an enemy object that may strike it into debris. A floor object
// never lands, so its landing kind is never used.
template <int32_t First>
constexpr KindDef FloorObject(const char* name, int32_t level, int32_t struck) {
    return KindDef{.Name = name,
                   .Every = {{OF::AttackLevel, level},
                             {OF::AttackOff, 1},
                             {OF::HurtOff, 0},
                             {OF::PushOff, 1},
                             {OF::Posture, psCrouch},
                             {OF::NoGravity, 0},
                             {OF::HitsDowned, 1},
                             {OF::UnblockableCrouching, 1},
                             {OF::Sheet, 0},
                             {OF::KindOnLanding, 7},
                             {OF::StruckKinds, struck},
                             {OF::VelocityY, 0},
                             {OF::SpeedX, 0}},
                   .Cells = kFloorCells<First>,
                   .Sound = kFloorClip,
                   .SoundAt = 0,
                   .End = LifeOf(124)};
}

// ---- 10, 11: debris ----------------------------------------------------------------------------------

constexpr KindCell kDebrisCells[] = {{.At = FramesFrom(0), .Base = 211, .Div = 1, .Mod = 4}};
template <int32_t Rise, int32_t Push>
constexpr KindRow kDebrisLaunch[] = {
    {.At = Frame(0), .Set = {{OF::Posture, psAirLocked}, {OF::VelocityY, Rise}, {OF::ImpulseX, Push}}}};

constexpr int32_t kDebrisClip = 5;

// Thrown up and back from where it was struck. A strike changes only the kind, so the landing kind of
// the object it was (a floor object's or a thrown projectile's) would still stand: cleared here, so the
// debris is gone when it lands.
template <int32_t Rise, int32_t Push>
constexpr KindDef Debris(const char* name) {
    return KindDef{
        .Name = name,
        .Every = {{OF::AttackLevel, 1}, {OF::NoGravity, 0}, {OF::Sheet, 0}, {OF::KindOnLanding, 0}},
        .BoxesOff = true,
        .Cells = kDebrisCells,
        .Rows = kDebrisLaunch<Rise, Push>,
        .Sound = kDebrisClip,
        .SoundAt = 0,
        .End = LifeOf(60)};
}

// ---- 18, 19: the hop strike's sparks -----------------------------------------------------------------

// Drawn additively on even frames and keyed on odd ones: a flicker.
void FlickerBlend(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->BlendFlags = o->Frame % 2 == 0 ? 2 : 0;
}

template <int32_t First>
constexpr KindCell kSparkCells[] = {{.At = FramesFrom(0), .Base = First, .Div = 2}};

// Still in the air (no gravity, no speed), harmless, and running through the freezes.
template <int32_t First>
constexpr KindDef StrikeSpark(const char* name, int32_t level, int32_t posture) {
    return KindDef{.Name = name,
                   .Every = {{OF::AttackLevel, level},
                             {OF::RunsInFreeze, 1},
                             {OF::Posture, posture},
                             {OF::NoGravity, 1},
                             {OF::HitsDowned, 1},
                             {OF::UnblockableCrouching, 1},
                             {OF::StruckKinds, 10},
                             {OF::KindOnLanding, 7}},
                   .BoxesOff = true,
                   .Attack = ObjectAttack{acAir, {20, 20, 20, 20, 20, 20}},
                   .Cells = kSparkCells<First>,
                   .Hook = KIT_KIND_HOOK(FlickerBlend),
                   .End = LifeOf(15)};
}

}  // namespace

const KindDef kLintraDefaultKind{
    .Name = "default kind",
    .Every = {{OF::BlendFlags, 4}, {OF::AttackLevel, 0}, {OF::Posture, 2}, {OF::Sheet, 1}},
    .BoxesOff = true,
    .Cells = kDefaultCells,
    .End = LifeOf(2)};

const KindDef kLintraFloorLong = FloorObject<203>("floor object, long throw", 1, 10);
const KindDef kLintraFloorSteep = FloorObject<207>("floor object, steep throw", 1, 11);
const KindDef kLintraSuperFloorLong = FloorObject<203>("floor object of the super, long throw", 3, 0);
const KindDef kLintraSuperFloorSteep = FloorObject<207>("floor object of the super, steep throw", 3, 0);
const KindDef kLintraDebrisFar = Debris<900, -220>("debris, far");
const KindDef kLintraDebrisNear = Debris<1200, -120>("debris, near");
const KindDef kLintraStrikeSparkEven = StrikeSpark<13>("hop strike spark, even frames", 4, psAir);
const KindDef kLintraStrikeSparkOdd = StrikeSpark<21>("hop strike spark, odd frames", 1, 4);
