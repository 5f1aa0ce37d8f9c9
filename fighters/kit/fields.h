#pragma once
// Record fields a data row may set to a constant: the per-frame flags and requests, the attack extras and
// the motion fields. A row lists them as {Field, value} pairs, written in the listed order. Anything that
// needs arithmetic or a field not listed here (BackCell, HoldMovesSelf, HoldSameFacing, WorkVars, the
// opponent's record) belongs in a hook; the held opponent's cell has the row's HeldEntry.
//
//   .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
//   .Extras = {{F::CounterOnStrike, 1364}, {F::HoldOffsetX, 1600}, {F::HoldOffsetY, -200}},
//   .Motion = {{F::StepX, 600}, {F::VelocityY, 420}, {F::Posture, psAirLocked}},
#include <cstdint>

#include "framework/record.h"

namespace kit {

enum class Field : uint8_t {
    None = 0,  // an unused entry
    // posture and state
    Posture,
    AttackLevel,
    TurnRequest,
    ThrowProtection,
    InvulnerableTime,
    HurtOff,
    PushOff,
    NoGravity,
    NoShadow,
    DrawInFront,
    RunDuringFreeze,
    SpawnRunsInFreeze,
    LandingAction,
    ActionOnHit,
    ActionOnGuard,
    // attack extras
    NoClash,
    ClashFirst,
    ClashStopsAttacks,
    NoDamage,
    UnguardableStand,
    UnguardableCrouch,
    UnguardableAir,
    HitsLying,
    HitsKnockedDown,
    GrabOpponent,
    AutoHit,
    MultiHit,
    KeepReaction,
    NoPushback,
    HitArmor,
    ComboCost,
    GuardDamagePercent,
    GuardedDamageBonus,
    PushStrength,
    HitStopOverride,
    HitStopFrames,
    SuperFlashLevel,
    HitSpawnKind,
    GuardSpawnKind,
    // counter stances, the hold and the push received
    CounterOnStrike,
    CounterOnAir,
    CounterOnLow,
    HoldOffsetX,
    HoldOffsetY,
    HeldPosture,
    ReceivedPushStrength,
    // presentation
    Afterimages,
    HitTintOn,
    HitTintRed,
    HitTintGreen,
    HitTintBlue,
    HitTintCycle,
    // motion
    StepX,
    ImpulseX,
    VelocityX,
    VelocityY,
    Count
};
using F = Field;

struct FieldSet {
    Field Which = Field::None;
    int32_t Value = 0;
};

// Byte fields take the low byte of value. Field::None and anything unknown write nothing.
void SetField(TFighterRecord& r, Field which, int32_t value);
// The record's name of the field ("TurnRequest"); "?" for None or unknown values.
const char* FieldName(Field which);

}  // namespace kit
