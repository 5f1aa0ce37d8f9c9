#pragma once
// Record fields a data row may set to a constant: the per-frame flags and requests, the attack extras and
// the motion fields. A row lists them as {Field, value} pairs, written in the listed order. Anything that
// needs arithmetic or a field not listed here (BackCell, HoldMovesSelf, HoldSameFacing, WorkVars, the
// opponent's record) belongs in a hook; the held opponent's cell has the row's HeldEntry.
//
//   .Extras = {{F::TurnRequest, 1}, {F::ThrowProtection, 2}},
//   .Extras = {{F::CounterOnStrike, 1364}, {F::HoldOffsetX, 1600}, {F::HoldOffsetY, -200}},
//   .Motion = {{F::StepX, 600}, {F::VelocityY, 420}, {F::Posture, psAirLocked}},
//
// A hit-stop is one entry that writes both of its fields, so a row cannot give the flag without the
// length or the length without the flag:
//
//   .Every = {HitStop(4), {F::PushStrength, 2}},   // HitStopOverride 1 and HitStopFrames 4
//   .Extras = {ReactionHitStop()},                 // HitStopOverride 0: the length by reaction code
#include <cstdint>
#include <string>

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
    HitStop,            // HitStopOverride := 1 and HitStopFrames := value
    HitStopByReaction,  // HitStopOverride := 0 (HitStopFrames keeps its value, unused)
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

// The hit-stop of the attack's contacts: `frames` instead of the length by reaction code.
constexpr FieldSet HitStop(int32_t frames) { return {Field::HitStop, frames}; }
// The hit-stop by reaction code, where a move's own length held on other frames.
constexpr FieldSet ReactionHitStop() { return {Field::HitStopByReaction, 0}; }

// Byte fields take the low byte of value. Field::None and anything unknown write nothing.
void SetField(TFighterRecord& r, Field which, int32_t value);
// The same two writes for a hook: HitStopOverride := 1, HitStopFrames := frames.
void SetHitStop(TFighterRecord& r, int32_t frames);
// The record's name of the field ("TurnRequest"); "?" for None or unknown values. The hit-stop entries
// name the flag they write ("HitStopOverride").
const char* FieldName(Field which);
// An entry as a listing shows it: "TurnRequest 1"; the hit-stop as the record fields it writes,
// "HitStopOverride 1, HitStopFrames 36" or "HitStopOverride 0".
std::string FieldText(const FieldSet& f);

}  // namespace kit
