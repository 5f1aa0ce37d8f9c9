#pragma once
// Object kinds as tables. A KindDef holds what the kind writes on every frame, its cells, its per-frame
// extras, its child rules, its sound, its attack switch-on, a hook and its end; RunKind plays one frame of
// it for one object and KindHandler<def> turns it into the handler a record's kind table stores.
//
// One call of RunKind, in this order:
//   1. the every-frame constants: UpdatedThisFrame 1, the Every fields, boxes off when asked, the attack
//      bytes, the by-frame fields (Base + Step * f, e.g. a damage falling by 32 a frame), the flash;
//   2. the cell (the first cell rule whose band holds f) and the extras of every row whose band holds f;
//   3. the child rules in order (a later one that fires replaces an earlier one: one request per frame);
//   4. the sound and the attack switch-on (AttackOff := 0) on their frames;
//   5. the hook;
//   6. Frame + 1 (read fresh: a hook may rewrite it);
//   7. the post-advance hook (tests on the advanced counter);
//   8. the end once the advanced counter has reached At (>= At): Live := 0, or NextKind := To.
// f is the object's Frame at the start of the call. Nothing is allocated, so both sides may run one def.
//
// Example, a spark that faces the opponent on its first frame and lives 24 frames:
//
//   constexpr kit::KindCell kSparkCells[] = {{.At = kit::FramesFrom(0), .Base = 114, .Div = 3}};
//   constexpr kit::KindRow kSparkRows[] = {{.At = kit::Frame(0), .Set = {{kit::OF::TurnRequest, 1}}}};
//   constexpr kit::KindDef kSpark{.Name = "spark", .Every = {{kit::OF::Posture, 2}}, .BoxesOff = true,
//                                 .Cells = kSparkCells, .Rows = kSparkRows, .End = kit::LifeOf(24)};
//   r.ObjectKindHandlers[3] = kit::KindHandler<kSpark>;
#include <cstdint>
#include <optional>
#include <span>

#include "fighters/kit/action_def.h"
#include "fighters/kit/fighter_def.h"
#include "framework/record.h"

namespace kit {

// Object fields a kind table may set to a constant.
enum class ObjectField : uint8_t {
    None = 0,
    Posture,
    AttackLevel,
    AttackOff,
    HurtOff,
    PushOff,
    NoGravity,
    RunsInFreeze,
    ChildRunsInFreeze,
    Sheet,
    BlendFlags,
    DrawBehind,
    TurnRequest,
    GuardDamage,
    StruckKinds,  // all three entries
    KindAfterHit,
    KindAfterGuarded,
    KindOnLanding,
    SpawnKindOnHit,
    HitsDowned,
    LowGaugeGain,
    ForceReaction,
    MultiHit,
    CustomHitStop,
    HitStopFrames,
    PushStrength,
    UnblockableStanding,
    UnblockableCrouching,
    UnblockableAirborne,
    Damage,
    HitStrength,
    SpeedX,
    MomentumX,
    ImpulseX,
    VelocityY,
    SpawnKindOnGuard,
    NoClash,
    NoDamage,
    HitsOwner,
    KeepOwnerHitFlag,
    HitsWithoutContact,
    Facing,
    CustomVisual,
    LineStyle,
    LineCount,
    Count
};
using OF = ObjectField;

#define KIT_KIND_HOOK(fn) (::kit::KindHook{(fn), #fn})

// The object a kind hook is called for.
inline TFighterObject& ObjectOf(int32_t slot, int32_t index) { return FighterRecords[slot].Objects[index]; }

struct ObjectFieldSet {
    ObjectField Which = ObjectField::None;
    int32_t Value = 0;
};
// A field as a function of f: Base + Step * f (wrapping, never overflowing).
struct ObjectFieldLine {
    ObjectField Which = ObjectField::None;
    int32_t Base = 0;
    int32_t Step = 0;
};

// Byte fields take the low byte. None and unknown values write nothing.
void SetObjectField(TFighterObject& o, ObjectField which, int32_t value);
const char* ObjectFieldName(ObjectField which);

// Class and the six reaction codes, written with SetObjectAttackBytes on every frame.
struct ObjectAttack {
    uint8_t Class = 0;
    uint8_t Codes[6] = {};
};
// An object attack with one reaction code for all six, as most objects strike.
constexpr ObjectAttack SameObjectAttack(uint8_t cls, uint8_t code) {
    return ObjectAttack{cls, {code, code, code, code, code, code}};
}

// Cell on the frames of a band: Base + ((f - From) div Div) mod Mod, where From is the band's first frame
// when FromBandStart is set (else 0); Div 0 keeps the cell at Base, Mod 0 takes no remainder.
struct KindCell {
    Band At{};
    int32_t Base = 0;
    int32_t Div = 0;
    int32_t Mod = 0;
    bool FromBandStart = false;
};

inline constexpr int32_t kKindRowFields = 4;
// Extras on the frames of a band; every row whose band holds f is written, in table order.
struct KindRow {
    Band At{};
    ObjectFieldSet Set[kKindRowFields] = {};
};

// A child request on the frames of the band with f mod Every = Phase. The offset is
//   x = X + XStep * f [+ sin(Angle * f) * (Radius + RadiusStep * f) div Divisor]
//   y = Y             [+ cos(Angle * f) * (Radius + RadiusStep * f) div Divisor]
// with the bracketed circle term only when Circle is set (FixedSin/FixedCos, 1024 steps a turn).
struct ChildRule {
    int32_t Kind = 0;
    int32_t Every = 1;
    int32_t Phase = 0;
    Band At{0, kOpenEnd};
    int32_t X = 0;
    int32_t Y = 0;
    int32_t XStep = 0;
    bool Circle = false;
    int32_t Angle = 0;
    int32_t Radius = 0;
    int32_t RadiusStep = 0;
    int32_t Divisor = 1;
};
// The offset a rule gives on frame f.
void ChildOffset(const ChildRule& rule, int32_t f, int32_t& x, int32_t& y);

// A routine of a kind: (owner slot, object index).
struct KindHook {
    TObjectHandler Run = nullptr;
    const char* Name = nullptr;
};

enum class KindEndKind : uint8_t {
    None,  // something else ends it (a hook, a contact, a landing)
    Life,  // Live := 0
    Next,  // NextKind := To
};
struct KindEnd {
    KindEndKind Kind = KindEndKind::None;
    int32_t At = 0;
    int32_t To = 0;
};
constexpr KindEnd LifeOf(int32_t n) { return {KindEndKind::Life, n, 0}; }
constexpr KindEnd NextKindAt(int32_t n, int32_t kind) { return {KindEndKind::Next, n, kind}; }

inline constexpr int32_t kKindEvery = 14;
inline constexpr int32_t kKindLines = 3;

struct KindDef {
    const char* Name = nullptr;
    // 1. every frame
    ObjectFieldSet Every[kKindEvery] = {};
    bool BoxesOff = false;  // AttackOff, HurtOff, PushOff := 1
    std::optional<ObjectAttack> Attack{};
    ObjectFieldLine ByFrame[kKindLines] = {};
    // FlashTargetOnHit 1 with HitFlashRed/Green/Blue and HitFlashCycle from the four fields below; a kind
    // that names no colours flashes 128, 64, -16 as a plain tint
    bool Flash = false;
    int32_t FlashRed = 128;
    int32_t FlashGreen = 64;
    int32_t FlashBlue = -16;
    uint8_t FlashCycle = 0;  // 0 a plain tint, 1 a rotating ramp
    // 2. cells and extras
    std::span<const KindCell> Cells{};
    std::span<const KindRow> Rows{};
    // 3. children
    std::span<const ChildRule> Children{};
    // 4. sound (the owner's slot, at the object's X) and attack switch-on
    int32_t Sound = kKeep;
    int32_t SoundAt = 0;
    int32_t AttackOnAt = kKeep;
    // 5. hook; 7. post-advance hook
    KindHook Hook{};
    KindHook After{};
    // 8. end
    KindEnd End{};
};

// One frame of the kind for Objects[index] of the slot (0..3 and 0..63; others do nothing).
void RunKind(int32_t slot, int32_t index, const KindDef& def);

// The handler a record stores for a table-driven kind: one instance per def.
template <const KindDef& Def>
void KindHandler(int32_t slot, int32_t index) {
    RunKind(slot, index, Def);
}
// A table-driven kind as a setup table entry, named by its def. The def may be defined in another unit
// (declared there as `extern const kit::KindDef kSpark;`): only its address is taken here.
template <const KindDef& D>
constexpr KindRoutine KindData() {
    return KindRoutine{KindHandler<D>, nullptr, &D};
}

}  // namespace kit
