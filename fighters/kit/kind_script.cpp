/*
 * RunKind plays one frame of a table-driven object kind. It writes the def's constant and by-frame
 * fields through SetObjectField, picks a cell and applies the matching rows. It then keeps the
 * last child request that fires, plays the sound, runs the hooks, advances Frame and applies the
 * end. The helpers above it do their arithmetic in unsigned or 64-bit form, so table values wrap
 * instead of overflowing. ObjectFieldName gives the text of a field for printing.
 */
#include "fighters/kit/kind_script.h"

#include <iterator>

#include "framework/attack.h"
#include "framework/math_tables.h"
#include "framework/sound_banks.h"

namespace kit {

namespace {

// Keeps the low 8 bits only, e.g. 300 becomes 44 and -1 becomes 255.
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu); }

// a + b * c without signed overflow (two's-complement wrap).
int32_t WrapLine(int32_t a, int32_t b, int32_t c) {
    // Unsigned arithmetic wraps modulo 2^32 before converting back, e.g. a = INT32_MAX, b = 1, c =
    // 1 gives INT32_MIN.
    return static_cast<int32_t>(static_cast<uint32_t>(a) +
                                static_cast<uint32_t>(b) * static_cast<uint32_t>(c));
}

// An angle of 1024 steps a turn, taken from any product.
int16_t Angle(int32_t step, int32_t f) { return static_cast<int16_t>(WrapLine(0, step, f) & 1023); }

// v div d, toward zero; a zero divisor or the one overflowing quotient keeps v.
int32_t Div(int64_t v, int32_t d) {
    if (d == 0) return static_cast<int32_t>(v);
    // Integer division truncates toward zero, e.g. -7 / 2 is -3.
    const int64_t q = v / d;
    // Because v is 64-bit, any quotient outside the int32 range returns v cast to 32 bits, e.g. a
    // product above INT32_MAX divided by 1.
    if (q > INT32_MAX || q < INT32_MIN) return static_cast<int32_t>(v);
    return static_cast<int32_t>(q);
}

// Non-negative remainder, so a cell never counts down below its base.
int32_t Wrap(int32_t v, int32_t n) {
    // % keeps the sign of v, so Wrap(-1, 4) gives -1 + 4 = 3; n must be positive, and callers only
    // pass Mod > 0 or Every > 1.
    const int32_t m = v % n;
    return m < 0 ? m + n : m;
}

// A Kind of 0 or less disables the rule. Every 0 or 1 fires on each frame of the band. Every 3
// with Phase 1 fires on f = 1, 4, 7; a Phase outside 0..Every-1 never fires.
bool Fires(const ChildRule& c, int32_t f) {
    if (c.Kind <= 0 || !c.At.Holds(f)) return false;
    if (c.Every <= 1) return true;
    return Wrap(f, c.Every) == c.Phase;
}

// The first cell whose band holds f wins and the rest are skipped; if no band holds f, Cell keeps
// its old value. Example: Base 114, Div 3, no Mod, f 7 gives step 2 and Cell 116. With
// FromBandStart and a band starting at 5, f 7 gives step 0 and Cell 114.
void WriteCell(TFighterObject& o, const KindDef& def, int32_t f) {
    for (const KindCell& c : def.Cells) {
        if (!c.At.Holds(f)) continue;
        int32_t step = c.FromBandStart ? f - c.At.First : f;
        step = c.Div > 0 ? step / c.Div : 0;
        if (c.Mod > 0) step = Wrap(step, c.Mod);
        o.Cell = WrapLine(c.Base, step, 1);
        return;
    }
}

}  // namespace

// None, Count and any value without a case write nothing.
void SetObjectField(TFighterObject& o, ObjectField which, int32_t v) {
    switch (which) {
        case OF::None: break;
        case OF::Posture: o.Posture = Byte(v); break;
        case OF::AttackLevel: o.AttackLevel = Byte(v); break;
        case OF::AttackOff: o.AttackOff = Byte(v); break;
        case OF::HurtOff: o.HurtOff = Byte(v); break;
        case OF::PushOff: o.PushOff = Byte(v); break;
        case OF::NoGravity: o.NoGravity = Byte(v); break;
        case OF::RunsInFreeze: o.RunsInFreeze = Byte(v); break;
        case OF::ChildRunsInFreeze: o.ChildRunsInFreeze = Byte(v); break;
        case OF::Sheet: o.Sheet = v; break;
        case OF::BlendFlags: o.BlendFlags = Byte(v); break;
        case OF::DrawBehind: o.DrawBehind = Byte(v); break;
        case OF::TurnRequest: o.TurnRequest = Byte(v); break;
        case OF::GuardDamage: o.GuardDamage = v; break;
        case OF::StruckKinds:
            for (int32_t& k : o.StruckKinds) k = v;
            break;
        case OF::KindAfterHit: o.KindAfterHit = v; break;
        case OF::KindAfterGuarded: o.KindAfterGuarded = v; break;
        case OF::KindOnLanding: o.KindOnLanding = v; break;
        case OF::SpawnKindOnHit: o.SpawnKindOnHit = v; break;
        case OF::HitsDowned: o.HitsDowned = Byte(v); break;
        case OF::LowGaugeGain: o.LowGaugeGain = Byte(v); break;
        case OF::ForceReaction: o.ForceReaction = Byte(v); break;
        case OF::MultiHit: o.MultiHit = Byte(v); break;
        case OF::CustomHitStop: o.CustomHitStop = Byte(v); break;
        case OF::HitStopFrames: o.HitStopFrames = v; break;
        case OF::PushStrength: o.PushStrength = v; break;
        case OF::UnblockableStanding: o.UnblockableStanding = Byte(v); break;
        case OF::UnblockableCrouching: o.UnblockableCrouching = Byte(v); break;
        case OF::UnblockableAirborne: o.UnblockableAirborne = Byte(v); break;
        case OF::Damage: o.Damage = v; break;
        case OF::HitStrength: o.HitStrength = v; break;
        case OF::SpeedX: o.SpeedX = v; break;
        case OF::MomentumX: o.MomentumX = v; break;
        case OF::ImpulseX: o.ImpulseX = v; break;
        case OF::VelocityY: o.VelocityY = v; break;
        case OF::SpawnKindOnGuard: o.SpawnKindOnGuard = v; break;
        case OF::NoClash: o.NoClash = Byte(v); break;
        case OF::NoDamage: o.NoDamage = Byte(v); break;
        case OF::HitsOwner: o.HitsOwner = Byte(v); break;
        case OF::KeepOwnerHitFlag: o.KeepOwnerHitFlag = Byte(v); break;
        case OF::HitsWithoutContact: o.HitsWithoutContact = Byte(v); break;
        case OF::Facing: o.Facing = Byte(v); break;
        case OF::CustomVisual: o.CustomVisual = Byte(v); break;
        case OF::LineStyle: o.LineStyle = Byte(v); break;
        case OF::LineCount: o.LineCount = v; break;
        case OF::Count: break;
    }
}

const char* ObjectFieldName(ObjectField which) {
    static constexpr const char* kNames[] = {
        "?",
        "Posture",
        "AttackLevel",
        "AttackOff",
        "HurtOff",
        "PushOff",
        "NoGravity",
        "RunsInFreeze",
        "ChildRunsInFreeze",
        "Sheet",
        "BlendFlags",
        "DrawBehind",
        "TurnRequest",
        "GuardDamage",
        "StruckKinds",
        "KindAfterHit",
        "KindAfterGuarded",
        "KindOnLanding",
        "SpawnKindOnHit",
        "HitsDowned",
        "LowGaugeGain",
        "ForceReaction",
        "MultiHit",
        "CustomHitStop",
        "HitStopFrames",
        "PushStrength",
        "UnblockableStanding",
        "UnblockableCrouching",
        "UnblockableAirborne",
        "Damage",
        "HitStrength",
        "SpeedX",
        "MomentumX",
        "ImpulseX",
        "VelocityY",
        "SpawnKindOnGuard",
        "NoClash",
        "NoDamage",
        "HitsOwner",
        "KeepOwnerHitFlag",
        "HitsWithoutContact",
        "Facing",
        "CustomVisual",
        "LineStyle",
        "LineCount",
    };
    // Ties the name table to the enum, so a field added without a name fails to compile.
    static_assert(std::size(kNames) == static_cast<size_t>(ObjectField::Count));
    const auto i = static_cast<size_t>(which);
    // Index 0 (None), Count and anything past it all give "?".
    return i > 0 && i < std::size(kNames) ? kNames[i] : "?";
}

// The angle wraps into 1024 steps. For example, Angle 16 at f 70 is 1120 & 1023 = 96. The sine or
// cosine is multiplied by the radius in 64 bits before Div.
void ChildOffset(const ChildRule& c, int32_t f, int32_t& x, int32_t& y) {
    x = WrapLine(c.X, c.XStep, f);
    y = c.Y;
    if (!c.Circle) return;
    const int64_t radius = WrapLine(c.Radius, c.RadiusStep, f);
    x = WrapLine(x, Div(FixedSin(Angle(c.Angle, f)) * radius, c.Divisor), 1);
    y = WrapLine(y, Div(FixedCos(Angle(c.Angle, f)) * radius, c.Divisor), 1);
}

// Invalid slots or indices return before anything is written. f is read once here, so a hook that
// rewrites Frame does not change which bands this call uses.
void RunKind(int32_t slot, int32_t index, const KindDef& def) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = r.Objects[index];
    const int32_t f = o.Frame;

    // 1. every frame
    o.UpdatedThisFrame = 1;
    // Unused Every entries default to None and write nothing.
    for (const ObjectFieldSet& s : def.Every) SetObjectField(o, s.Which, s.Value);
    // Runs after Every, so it overrides any Every value for these three fields.
    if (def.BoxesOff) {
        o.AttackOff = 1;
        o.HurtOff = 1;
        o.PushOff = 1;
    }
    if (def.Attack.has_value()) {
        const ObjectAttack& a = *def.Attack;
        // The six reaction codes come first, with Class as the seventh byte.
        const uint8_t values[kAttackValueCount] = {a.Codes[0], a.Codes[1], a.Codes[2], a.Codes[3],
                                                   a.Codes[4], a.Codes[5], a.Class};
        SetObjectAttackBytes(slot, index, values);
    }
    // Runs after Every, so a line overrides a constant for the same field. For example, Damage
    // Base 800, Step -32 at f 5 gives 640.
    for (const ObjectFieldLine& l : def.ByFrame) SetObjectField(o, l.Which, WrapLine(l.Base, l.Step, f));
    if (def.Flash) {
        o.FlashTargetOnHit = 1;
        o.HitFlashRed = def.FlashRed;
        o.HitFlashGreen = def.FlashGreen;
        o.HitFlashBlue = def.FlashBlue;
        o.HitFlashCycle = def.FlashCycle;
    }

    // 2. cell and extras
    WriteCell(o, def, f);
    // Rows run after the cell and the by-frame lines, in table order, so a later matching row wins
    // for the same field.
    for (const KindRow& row : def.Rows) {
        if (!row.At.Holds(f)) continue;
        for (const ObjectFieldSet& s : row.Set) SetObjectField(o, s.Which, s.Value);
    }

    // 3. children
    for (const ChildRule& c : def.Children) {
        // Each firing rule overwrites ChildKind and both offsets, so only the last one that fires
        // this frame remains.
        if (!Fires(c, f)) continue;
        o.ChildKind = c.Kind;
        ChildOffset(c, f, o.ChildOffsetX, o.ChildOffsetY);
    }

    // 4. sound and attack switch-on
    if (def.Sound != kKeep && f == def.SoundAt) PlaySoundAt(slot, def.Sound, o.X);
    // Runs after BoxesOff and the rows, so it clears an AttackOff they set in the same call.
    if (def.AttackOnAt != kKeep && f == def.AttackOnAt) o.AttackOff = 0;

    // 5. hook
    if (def.Hook.Run != nullptr) def.Hook.Run(slot, index);

    // 6. advance
    o.Frame = WrapLine(o.Frame, 1, 1);

    // 7. post-advance tests
    if (def.After.Run != nullptr) def.After.Run(slot, index);

    // 8. end
    if (def.End.Kind == KindEndKind::None || o.Frame < def.End.At) return;
    // Because the test is >= on the advanced counter, LifeOf(24) ends the object in the call that
    // starts with f 23, after 24 calls. If the object keeps running, each later call repeats the
    // write.
    if (def.End.Kind == KindEndKind::Life) {
        o.Live = 0;
    } else {
        o.NextKind = def.End.To;
    }
}

}  // namespace kit
