/*
 * Maps each Field enumerator onto the TFighterRecord member it writes, onto a display name, and
 * onto listing text. SetField stores v either whole or cut to its low byte through Byte. The two
 * hit-stop entries differ: one goes through SetHitStop, the other only clears the override flag.
 * FieldName and FieldText give the names that the kit's listings print, so an enumerator without a
 * case in SetField writes nothing and one without a case in FieldName prints as "?".
 */
#include "fighters/kit/fields.h"

namespace kit {

namespace {

// Keeps the low eight bits of the two's-complement value: 1 stays 1, 300 becomes 44 and -1 becomes
// 255.
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu); }

}  // namespace

// None and Count write nothing; every other enumerator writes the member of the same name, except
// the two hit-stop entries.
void SetField(TFighterRecord& r, Field which, int32_t v) {
    switch (which) {
        case Field::None: break;
        // Members written through Byte get the low byte of v, so a table value above 255 wraps
        // there; members assigned directly take v whole.
        case Field::Posture: r.Posture = Byte(v); break;
        case Field::AttackLevel: r.AttackLevel = Byte(v); break;
        case Field::TurnRequest: r.TurnRequest = Byte(v); break;
        case Field::ThrowProtection: r.ThrowProtection = v; break;
        case Field::InvulnerableTime: r.InvulnerableTime = v; break;
        case Field::HurtOff: r.HurtOff = Byte(v); break;
        case Field::PushOff: r.PushOff = Byte(v); break;
        case Field::NoGravity: r.NoGravity = Byte(v); break;
        case Field::NoShadow: r.NoShadow = Byte(v); break;
        case Field::DrawInFront: r.DrawInFront = Byte(v); break;
        case Field::RunDuringFreeze: r.RunDuringFreeze = Byte(v); break;
        case Field::SpawnRunsInFreeze: r.SpawnRunsInFreeze = Byte(v); break;
        case Field::LandingAction: r.LandingAction = v; break;
        case Field::ActionOnHit: r.ActionOnHit = v; break;
        case Field::ActionOnGuard: r.ActionOnGuard = v; break;
        case Field::NoClash: r.NoClash = Byte(v); break;
        case Field::ClashFirst: r.ClashFirst = Byte(v); break;
        case Field::ClashStopsAttacks: r.ClashStopsAttacks = Byte(v); break;
        case Field::NoDamage: r.NoDamage = Byte(v); break;
        case Field::UnguardableStand: r.UnguardableStand = Byte(v); break;
        case Field::UnguardableCrouch: r.UnguardableCrouch = Byte(v); break;
        case Field::UnguardableAir: r.UnguardableAir = Byte(v); break;
        case Field::HitsLying: r.HitsLying = Byte(v); break;
        case Field::HitsKnockedDown: r.HitsKnockedDown = Byte(v); break;
        case Field::GrabOpponent: r.GrabOpponent = Byte(v); break;
        case Field::AutoHit: r.AutoHit = Byte(v); break;
        case Field::MultiHit: r.MultiHit = Byte(v); break;
        case Field::KeepReaction: r.KeepReaction = Byte(v); break;
        case Field::NoPushback: r.NoPushback = Byte(v); break;
        case Field::HitArmor: r.HitArmor = Byte(v); break;
        case Field::ComboCost: r.ComboCost = v; break;
        case Field::GuardDamagePercent: r.GuardDamagePercent = v; break;
        case Field::GuardedDamageBonus: r.GuardedDamageBonus = v; break;
        case Field::PushStrength: r.PushStrength = v; break;
        // Goes through SetHitStop so that the flag and the frame count are set together.
        case Field::HitStop: SetHitStop(r, v); break;
        // Only the flag is cleared: v is ignored and HitStopFrames keeps whatever an earlier write
        // left.
        case Field::HitStopByReaction: r.HitStopOverride = 0; break;
        case Field::SuperFlashLevel: r.SuperFlashLevel = Byte(v); break;
        case Field::HitSpawnKind: r.HitSpawnKind = v; break;
        case Field::GuardSpawnKind: r.GuardSpawnKind = v; break;
        case Field::CounterOnStrike: r.CounterOnStrike = v; break;
        case Field::CounterOnAir: r.CounterOnAir = v; break;
        case Field::CounterOnLow: r.CounterOnLow = v; break;
        case Field::HoldOffsetX: r.HoldOffsetX = v; break;
        case Field::HoldOffsetY: r.HoldOffsetY = v; break;
        case Field::HeldPosture: r.HeldPosture = v; break;
        case Field::ReceivedPushStrength: r.ReceivedPushStrength = v; break;
        case Field::Afterimages: r.Afterimages = Byte(v); break;
        case Field::HitTintOn: r.HitTintOn = Byte(v); break;
        case Field::HitTintRed: r.HitTintRed = v; break;
        case Field::HitTintGreen: r.HitTintGreen = v; break;
        case Field::HitTintBlue: r.HitTintBlue = v; break;
        case Field::HitTintCycle: r.HitTintCycle = Byte(v); break;
        // StepX, ImpulseX and the velocities are stored as given, negative values included.
        case Field::StepX: r.StepX = v; break;
        case Field::ImpulseX: r.ImpulseX = v; break;
        case Field::VelocityX: r.VelocityX = v; break;
        case Field::VelocityY: r.VelocityY = v; break;
        // Count writes nothing, the same as None.
        case Field::Count: break;
    }
}

// Sets the override flag and the frame count as one step; Field::HitStop reaches it through
// SetField.
void SetHitStop(TFighterRecord& r, int32_t frames) {
    r.HitStopOverride = 1;
    r.HitStopFrames = frames;
}

// Each enumerator maps to the name of the record member it writes; Count reaches the fallback
// return below.
const char* FieldName(Field which) {
    switch (which) {
        // None has no member, so it prints as "?", like an unknown value.
        case Field::None: return "?";
        case Field::Posture: return "Posture";
        case Field::AttackLevel: return "AttackLevel";
        case Field::TurnRequest: return "TurnRequest";
        case Field::ThrowProtection: return "ThrowProtection";
        case Field::InvulnerableTime: return "InvulnerableTime";
        case Field::HurtOff: return "HurtOff";
        case Field::PushOff: return "PushOff";
        case Field::NoGravity: return "NoGravity";
        case Field::NoShadow: return "NoShadow";
        case Field::DrawInFront: return "DrawInFront";
        case Field::RunDuringFreeze: return "RunDuringFreeze";
        case Field::SpawnRunsInFreeze: return "SpawnRunsInFreeze";
        case Field::LandingAction: return "LandingAction";
        case Field::ActionOnHit: return "ActionOnHit";
        case Field::ActionOnGuard: return "ActionOnGuard";
        case Field::NoClash: return "NoClash";
        case Field::ClashFirst: return "ClashFirst";
        case Field::ClashStopsAttacks: return "ClashStopsAttacks";
        case Field::NoDamage: return "NoDamage";
        case Field::UnguardableStand: return "UnguardableStand";
        case Field::UnguardableCrouch: return "UnguardableCrouch";
        case Field::UnguardableAir: return "UnguardableAir";
        case Field::HitsLying: return "HitsLying";
        case Field::HitsKnockedDown: return "HitsKnockedDown";
        case Field::GrabOpponent: return "GrabOpponent";
        case Field::AutoHit: return "AutoHit";
        case Field::MultiHit: return "MultiHit";
        case Field::KeepReaction: return "KeepReaction";
        case Field::NoPushback: return "NoPushback";
        case Field::HitArmor: return "HitArmor";
        case Field::ComboCost: return "ComboCost";
        case Field::GuardDamagePercent: return "GuardDamagePercent";
        case Field::GuardedDamageBonus: return "GuardedDamageBonus";
        case Field::PushStrength: return "PushStrength";
        // Both hit-stop entries name the flag they write, HitStopOverride, so the name alone does
        // not tell them apart; FieldText does.
        case Field::HitStop: return "HitStopOverride";
        case Field::HitStopByReaction: return "HitStopOverride";
        case Field::SuperFlashLevel: return "SuperFlashLevel";
        case Field::HitSpawnKind: return "HitSpawnKind";
        case Field::GuardSpawnKind: return "GuardSpawnKind";
        case Field::CounterOnStrike: return "CounterOnStrike";
        case Field::CounterOnAir: return "CounterOnAir";
        case Field::CounterOnLow: return "CounterOnLow";
        case Field::HoldOffsetX: return "HoldOffsetX";
        case Field::HoldOffsetY: return "HoldOffsetY";
        case Field::HeldPosture: return "HeldPosture";
        case Field::ReceivedPushStrength: return "ReceivedPushStrength";
        case Field::Afterimages: return "Afterimages";
        case Field::HitTintOn: return "HitTintOn";
        case Field::HitTintRed: return "HitTintRed";
        case Field::HitTintGreen: return "HitTintGreen";
        case Field::HitTintBlue: return "HitTintBlue";
        case Field::HitTintCycle: return "HitTintCycle";
        case Field::StepX: return "StepX";
        case Field::ImpulseX: return "ImpulseX";
        case Field::VelocityX: return "VelocityX";
        case Field::VelocityY: return "VelocityY";
        case Field::Count: break;
    }
    // Reached for Count and for values outside the enumerators.
    return "?";
}

// Listing text for one field setting, in the form "Name value", e.g. Posture 2 gives "Posture 2".
std::string FieldText(const FieldSet& f) {
    switch (f.Which) {
        // HitStop prints both members SetHitStop writes, e.g. value 12 gives "HitStopOverride 1,
        // HitStopFrames 12". HitStopByReaction prints the flag alone and no value, since its value
        // is ignored.
        case Field::HitStop: return "HitStopOverride 1, HitStopFrames " + std::to_string(f.Value);
        case Field::HitStopByReaction: return "HitStopOverride 0";
        // None falls here too and prints "?" followed by its value, though FieldsText skips such
        // entries.
        default: return std::string(FieldName(f.Which)) + " " + std::to_string(f.Value);
    }
}

}  // namespace kit
