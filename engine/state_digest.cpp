#include "engine/state_digest.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>
#include <unordered_map>

#include "engine/battle_globals.h"
#include "engine/ko_freezes.h"
#include "engine/match.h"
#include "engine/match_screens.h"
#include "framework/effect_slots.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"

// ---- TDigest ----

void TDigest::Real(double v) { Word(std::bit_cast<uint64_t>(v)); }

void TDigest::Real(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof(bytes));
    // x87 extended: 8 mantissa bytes then 2 of sign and exponent; the rest is padding with any content.
    constexpr size_t significant =
        std::numeric_limits<long double>::digits == 64 ? size_t{10} : sizeof(long double);
    Bytes(bytes, significant);
}

void TDigest::Bytes(const void* data, size_t count) {
    const auto* p = static_cast<const unsigned char*>(data);
    Word(count);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t w = 0;
        for (size_t k = 0; k < 8; ++k) w |= static_cast<uint64_t>(p[i + k]) << (8 * k);
        Word(w);
    }
    if (i < count) {
        uint64_t w = 0;
        for (size_t k = 0; i + k < count; ++k) w |= static_cast<uint64_t>(p[i + k]) << (8 * k);
        Word(w);
    }
}

uint64_t TDigest::Value() const {
    TDigest last = *this;
    last.FlushHalf();
    // The lanes chained, then a final avalanche so that nearby states give far-apart digests.
    uint64_t z = 0x243F6A8885A308D3ull;
    for (uint64_t lane : last.lanes_) {
        z ^= lane;
        z *= 0x9E3779B97F4A7C15ull;
        z ^= z >> 32;
    }
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// ---- Values: one Feed per type, fields in declaration order ----

template <class T>
requires std::is_integral_v<T>
void Feed(TDigest& d, T v) {
    if constexpr (sizeof(T) <= 4) {
        // Signed values sign-extended to 32 bits, unsigned ones zero-extended.
        d.Half(std::is_signed_v<T> ? static_cast<uint32_t>(static_cast<int32_t>(v))
                                   : static_cast<uint32_t>(v));
    } else {
        d.Int(static_cast<int64_t>(v));
    }
}
// No record field is a long double yet; one that joins counts by its 10 significant bytes.
[[maybe_unused]] void Feed(TDigest& d, long double v) { d.Real(v); }

void Feed(TDigest& d, const TPoint& p) {
    Feed(d, p.X);
    Feed(d, p.Y);
}
void Feed(TDigest& d, const TBox& b) {
    Feed(d, b.X1);
    Feed(d, b.Y1);
    Feed(d, b.X2);
    Feed(d, b.Y2);
}
void Feed(TDigest& d, const TCellBoxes& c) {
    Feed(d, c.AttackBox1);
    Feed(d, c.AttackBox2);
    Feed(d, c.HurtBox1);
    Feed(d, c.HurtBox2);
    Feed(d, c.PushBox);
    Feed(d, c.LandingCell);
}
void Feed(TDigest& d, const TSpriteRect& s) {
    Feed(d, s.Left);
    Feed(d, s.Top);
    Feed(d, s.Right);
    Feed(d, s.Bottom);
    Feed(d, s.OffsetX);
    Feed(d, s.OffsetY);
    Feed(d, s.FootHeight);
}
void Feed(TDigest& d, const TCellAnchor& a) {
    Feed(d, a.X);
    Feed(d, a.Y);
}
void Feed(TDigest& d, const TColorEntry& c) {
    Feed(d, uint32_t{c.Red} | uint32_t{c.Green} << 8 | uint32_t{c.Blue} << 16 | uint32_t{c.Flags} << 24);
}
// The text only: bytes past Length are never shown.
void Feed(TDigest& d, const TShortString& s) { d.Bytes(s.Bytes, s.Length); }
void Feed(TDigest& d, const TCommonActionCells& c) {
    for (int32_t e : c.Entries) Feed(d, e);
}
void Feed(TDigest& d, const TEffectSlot& s) {
    Feed(d, s.X);
    Feed(d, s.Y);
    Feed(d, s.Age);
    Feed(d, s.Kind);
    Feed(d, s.Behind);
    Feed(d, s.State);
    Feed(d, s.Side);
    Feed(d, s.Variant);
}

template <class T, size_t N>
void Feed(TDigest& d, const T (&a)[N]) {
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, char>) {
        d.Bytes(a, N);
    } else {
        for (const T& e : a) Feed(d, e);
    }
}

// A push reference as the record slot and the byte offset it aims at: -1, -1 for none, -2, -2 for a
// target outside the records (which the engine never makes).
void FeedPushTarget(TDigest& d, const int32_t* p) {
    if (p == nullptr) {
        d.Int(-1);
        d.Int(-1);
        return;
    }
    if (!PointsIntoFighterRecords(p)) {
        d.Int(-2);
        d.Int(-2);
        return;
    }
    const auto at = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(&FighterRecords[0]);
    d.Int(static_cast<int64_t>(at / sizeof(TFighterRecord)));
    d.Int(static_cast<int64_t>(at % sizeof(TFighterRecord)));
}

// The visitor the field lists call to hash; TListFields below uses the names.
struct THashFields {
    TDigest& D;
    template <class T>
    void operator()(const char* /*name*/, const T& value) {
        // Pointer fields are the push references; an int32 array must never decay into one.
        if constexpr (std::is_pointer_v<T>) {
            FeedPushTarget(D, value);
        } else {
            Feed(D, value);
        }
    }
};

// ---- Word plans: the frame fields read as masked 8-byte words ----

// Marks the bytes a field list covers, nested padding left out, so a digest can read the fields as whole
// words of memory with a mask instead of value by value. Every type a frame or object field has must be
// marked here: a new type fails to compile until it is.
struct TByteMap {
    const unsigned char* Base;
    std::vector<uint8_t>& Marks;
    void Mark(const void* p, size_t size) {
        const auto at = static_cast<size_t>(static_cast<const unsigned char*>(p) - Base);
        for (size_t i = 0; i < size; ++i) Marks[at + i] = 1;
    }
};

// Types without padding, arrays of them included, are marked whole; a double by its 8 bytes.
template <class T>
requires std::has_unique_object_representations_v<T>
void Feed(TByteMap& m, const T& v) { m.Mark(&v, sizeof(T)); }
void Feed(TByteMap& m, const double& v) { m.Mark(&v, sizeof(v)); }
void Feed(TByteMap& m, const TTrailEntry& t) {
    Feed(m, t.X);
    Feed(m, t.Y);
    Feed(m, t.Cell);
    Feed(m, t.BackCell);
    Feed(m, t.FacingRight);
}
template <class T, size_t N>
requires(!std::has_unique_object_representations_v<T>) void Feed(TByteMap& m, const T (&a)[N]) {
    for (const T& e : a) Feed(m, e);
}

struct TMarkFields {
    TByteMap& Map;
    template <class T>
    void operator()(const char* /*name*/, const T& value) {
        Feed(Map, value);
    }
};

// One 8-byte word of a struct and the mask of its bytes that belong to listed fields.
struct TMaskedWord {
    uint32_t Index;
    uint64_t Mask;
};

// The words of T that hold any byte the field list names, in fixed storage: the plans are built once, on
// the first digest, and live as long as the program, so they take nothing from the heap.
template <class T>
struct TWordPlan {
    std::array<TMaskedWord, sizeof(T) / 8> Words{};
    uint32_t Count = 0;
    std::span<const TMaskedWord> View() const { return {Words.data(), Count}; }
};

// Fills the plan of the field list Fields(object, visitor).
template <class T, class F>
void BuildWordPlan(const T& object, F fields, TWordPlan<T>& plan) {
    static_assert(sizeof(T) % 8 == 0 && alignof(T) >= 8, "read as whole aligned words");
    std::vector<uint8_t> marks(sizeof(T), 0);
    TByteMap map{reinterpret_cast<const unsigned char*>(&object), marks};
    TMarkFields v{map};
    fields(object, v);
    plan.Count = 0;
    for (size_t w = 0; w < sizeof(T) / 8; ++w) {
        uint64_t mask = 0;
        for (size_t k = 0; k < 8; ++k) {
            if (marks[8 * w + k] != 0) mask |= uint64_t{0xFF} << (8 * k);
        }
        if (mask != 0) plan.Words[plan.Count++] = TMaskedWord{static_cast<uint32_t>(w), mask};
    }
}

uint64_t LoadWord(const void* base, uint32_t index) {
    uint64_t w;
    std::memcpy(&w, static_cast<const unsigned char*>(base) + size_t{index} * 8, sizeof(w));
    return w;
}

void FeedWords(TDigest& d, const void* base, std::span<const TMaskedWord> plan) {
    for (const TMaskedWord& w : plan) d.Word(LoadWord(base, w.Index) & w.Mask);
}

#define DIGEST_FIELD(name) v(#name, r.name)

// The object slot: every field changes during a fight.
template <class V>
void ObjectFields(const TFighterObject& r, V& v) {
    DIGEST_FIELD(X);
    DIGEST_FIELD(Y);
    DIGEST_FIELD(Posture);
    DIGEST_FIELD(Cell);
    DIGEST_FIELD(Sheet);
    DIGEST_FIELD(Frame);
    DIGEST_FIELD(Kind);
    DIGEST_FIELD(NoGravity);
    DIGEST_FIELD(NoClash);
    DIGEST_FIELD(NoDamage);
    DIGEST_FIELD(HitsDowned);
    DIGEST_FIELD(KeepOwnerHitFlag);
    DIGEST_FIELD(ForceReaction);
    DIGEST_FIELD(UpdatedThisFrame);
    DIGEST_FIELD(HitsOwner);
    DIGEST_FIELD(CustomVisual);
    DIGEST_FIELD(LineFrom);
    DIGEST_FIELD(LineTo);
    DIGEST_FIELD(Afterimages);
    DIGEST_FIELD(LineColorA);
    DIGEST_FIELD(LineColorB);
    DIGEST_FIELD(LineCount);
    DIGEST_FIELD(AfterimageCount);
    DIGEST_FIELD(LineStyle);
    DIGEST_FIELD(DrawAfterimages);
    DIGEST_FIELD(AttackOff);
    DIGEST_FIELD(HurtOff);
    DIGEST_FIELD(PushOff);
    DIGEST_FIELD(Facing);
    DIGEST_FIELD(UnblockableStanding);
    DIGEST_FIELD(UnblockableCrouching);
    DIGEST_FIELD(UnblockableAirborne);
    DIGEST_FIELD(MultiHit);
    DIGEST_FIELD(HitsWithoutContact);
    DIGEST_FIELD(DrawBehind);
    DIGEST_FIELD(Direction);
    DIGEST_FIELD(PushStrength);
    DIGEST_FIELD(TurnRequest);
    DIGEST_FIELD(BlendFlags);
    DIGEST_FIELD(GuardDamage);
    DIGEST_FIELD(StruckKinds);
    DIGEST_FIELD(KindAfterHit);
    DIGEST_FIELD(KindAfterGuarded);
    DIGEST_FIELD(NextKind);
    DIGEST_FIELD(KindOnLanding);
    DIGEST_FIELD(HitResult);
    DIGEST_FIELD(HitThisFrame);
    DIGEST_FIELD(ReactionCode);
    DIGEST_FIELD(SpawnKindOnHit);
    DIGEST_FIELD(SpawnKindOnGuard);
    DIGEST_FIELD(ChildKind);
    DIGEST_FIELD(ChildOffsetX);
    DIGEST_FIELD(ChildOffsetY);
    DIGEST_FIELD(ChildFlip);
    DIGEST_FIELD(FlashTargetOnHit);
    DIGEST_FIELD(Boxes);
    DIGEST_FIELD(AttackLevel);
    DIGEST_FIELD(HitFlashRed);
    DIGEST_FIELD(HitFlashGreen);
    DIGEST_FIELD(HitFlashBlue);
    DIGEST_FIELD(HitFlashCycle);
    DIGEST_FIELD(LowGaugeGain);
    DIGEST_FIELD(CustomHitStop);
    DIGEST_FIELD(HitStopFrames);
    DIGEST_FIELD(Attack);
    DIGEST_FIELD(Damage);
    DIGEST_FIELD(HitStrength);
    DIGEST_FIELD(ImpulseX);
    DIGEST_FIELD(MomentumX);
    DIGEST_FIELD(SpeedX);
    DIGEST_FIELD(VelocityY);
    DIGEST_FIELD(Gravity);
    DIGEST_FIELD(Live);
    DIGEST_FIELD(RunsInFreeze);
    DIGEST_FIELD(ChildRunsInFreeze);
    DIGEST_FIELD(Work1);
    DIGEST_FIELD(Work2);
}

// The record's fields that change during a fight. Not here: the push references (fed by target),
// Objects (their own part), the load-time data and the handler tables.
template <class V>
void RecordFrameFields(const TFighterRecord& r, V& v) {
    DIGEST_FIELD(CharacterId);
    DIGEST_FIELD(X);
    DIGEST_FIELD(Y);
    DIGEST_FIELD(PushScratch);
    DIGEST_FIELD(GuardMaxGainOnCrush);
    DIGEST_FIELD(GuardGaugeLimit);
    DIGEST_FIELD(GuardGaugeMax);
    DIGEST_FIELD(GuardGauge);
    DIGEST_FIELD(LifeMax);
    DIGEST_FIELD(Life);
    DIGEST_FIELD(Stamina);
    DIGEST_FIELD(LifeShown);
    DIGEST_FIELD(StaminaShown);
    DIGEST_FIELD(LifeBeforeCombo);
    DIGEST_FIELD(StaminaBeforeCombo);
    DIGEST_FIELD(PowerGaugeLimit);
    DIGEST_FIELD(PowerGaugeMax);
    DIGEST_FIELD(PowerGauge);
    DIGEST_FIELD(PrevPowerGauge);
    DIGEST_FIELD(StockDamageBonus);
    DIGEST_FIELD(GravityStart);
    DIGEST_FIELD(GravityGrowth);
    DIGEST_FIELD(StocksGained);
    DIGEST_FIELD(CounterHits);
    DIGEST_FIELD(StrongCounterHits);
    DIGEST_FIELD(GuardCrushesDealt);
    DIGEST_FIELD(BestCombo);
    DIGEST_FIELD(HitsLanded);
    DIGEST_FIELD(RoundRecoveryBonus);
    DIGEST_FIELD(RoundMinimumLife);
    DIGEST_FIELD(Rage);
    DIGEST_FIELD(SwingRate);
    DIGEST_FIELD(SwingAmount);
    DIGEST_FIELD(SwingClock);
    DIGEST_FIELD(ImpactDamage);
    DIGEST_FIELD(DamageDealtPercent);
    DIGEST_FIELD(DamageTakenPercent);
    DIGEST_FIELD(RoundsLost);
    DIGEST_FIELD(Posture);
    DIGEST_FIELD(PrevPosture);
    DIGEST_FIELD(ComboHits);
    DIGEST_FIELD(CenterDistance);
    DIGEST_FIELD(GuardStunPoints);
    DIGEST_FIELD(GuardResponseCost);
    DIGEST_FIELD(ComboCaptionAlt);
    DIGEST_FIELD(VictimLanded);
    DIGEST_FIELD(LastComboHits);
    DIGEST_FIELD(ComboShowTime);
    DIGEST_FIELD(ShockwaveHold);
    DIGEST_FIELD(ComboFlashTime);
    DIGEST_FIELD(ComboStaminaDamage);
    DIGEST_FIELD(ComboDamage);
    DIGEST_FIELD(LastComboStaminaDamage);
    DIGEST_FIELD(LastComboDamage);
    DIGEST_FIELD(LastDamagePercent);
    DIGEST_FIELD(Cell);
    DIGEST_FIELD(CellSheet);
    DIGEST_FIELD(BackCell);
    DIGEST_FIELD(BackCellSheet);
    DIGEST_FIELD(ThrowProtection);
    DIGEST_FIELD(ComboScaling);
    DIGEST_FIELD(ComboCost);
    DIGEST_FIELD(CheckedFrame);
    DIGEST_FIELD(CheckedAction);
    DIGEST_FIELD(PrevAction);
    DIGEST_FIELD(ActionFrame);
    DIGEST_FIELD(Action);
    DIGEST_FIELD(InvulnerableTime);
    DIGEST_FIELD(FrameDataStartup);
    DIGEST_FIELD(FrameDataTotal);
    DIGEST_FIELD(IsComputer);
    DIGEST_FIELD(CanAirRecover);
    DIGEST_FIELD(NoGravity);
    DIGEST_FIELD(NoClash);
    DIGEST_FIELD(ClashFirst);
    DIGEST_FIELD(ClashStopsAttacks);
    DIGEST_FIELD(NoDamage);
    DIGEST_FIELD(HitArmor);
    DIGEST_FIELD(HitsLying);
    DIGEST_FIELD(HitsKnockedDown);
    DIGEST_FIELD(GrabOpponent);
    DIGEST_FIELD(CounterHitTaken);
    DIGEST_FIELD(KeepReaction);
    DIGEST_FIELD(NoPushback);
    DIGEST_FIELD(NoShadow);
    DIGEST_FIELD(AttackOff);
    DIGEST_FIELD(HurtOff);
    DIGEST_FIELD(PushOff);
    DIGEST_FIELD(FacingRight);
    DIGEST_FIELD(UnguardableStand);
    DIGEST_FIELD(UnguardableCrouch);
    DIGEST_FIELD(UnguardableAir);
    DIGEST_FIELD(MultiHit);
    DIGEST_FIELD(AutoHit);
    DIGEST_FIELD(DrawInFront);
    DIGEST_FIELD(RunDuringFreeze);
    DIGEST_FIELD(SpawnRunsInFreeze);
    DIGEST_FIELD(CpuGuardHandled);
    DIGEST_FIELD(Direction);
    DIGEST_FIELD(PushStrength);
    DIGEST_FIELD(ReceivedPushStrength);
    DIGEST_FIELD(GuardState);
    DIGEST_FIELD(TurnRequest);
    DIGEST_FIELD(GuardDamagePercent);
    DIGEST_FIELD(OwnActionTimer);
    DIGEST_FIELD(CounterOnStrike);
    DIGEST_FIELD(CounterOnAir);
    DIGEST_FIELD(CounterOnLow);
    DIGEST_FIELD(ActionOnHit);
    DIGEST_FIELD(ActionOnGuard);
    DIGEST_FIELD(NextAction);
    DIGEST_FIELD(LandingAction);
    DIGEST_FIELD(CancelMode);
    DIGEST_FIELD(ContactReaction);
    DIGEST_FIELD(HitSpawnKind);
    DIGEST_FIELD(GuardSpawnKind);
    DIGEST_FIELD(SpawnKind);
    DIGEST_FIELD(SpawnOffsetX);
    DIGEST_FIELD(SpawnOffsetY);
    DIGEST_FIELD(SpawnFlip);
    DIGEST_FIELD(DashPermit);
    DIGEST_FIELD(CancelOnNone);
    DIGEST_FIELD(CancelOnHit);
    DIGEST_FIELD(CancelOnGuard);
    DIGEST_FIELD(Afterimages);
    DIGEST_FIELD(HitTintOn);
    DIGEST_FIELD(HideStage);
    DIGEST_FIELD(SuperFlashLevel);
    DIGEST_FIELD(AttackLevel);
    DIGEST_FIELD(LastHitLevel);
    DIGEST_FIELD(ComboStarterLevel);
    DIGEST_FIELD(HitTintRed);
    DIGEST_FIELD(HitTintGreen);
    DIGEST_FIELD(HitTintBlue);
    DIGEST_FIELD(PaletteFlashRed);
    DIGEST_FIELD(PaletteFlashGreen);
    DIGEST_FIELD(PaletteFlashBlue);
    DIGEST_FIELD(PaletteFlashFrames);
    DIGEST_FIELD(HitTintCycle);
    DIGEST_FIELD(PaletteFlashCycle);
    DIGEST_FIELD(HitStopOverride);
    DIGEST_FIELD(HitStopFrames);
    DIGEST_FIELD(Attack);
    DIGEST_FIELD(Damage);
    DIGEST_FIELD(HitStrength);
    DIGEST_FIELD(GuardedDamageBonus);
    DIGEST_FIELD(LastHitStrength);
    DIGEST_FIELD(InputHistory);
    DIGEST_FIELD(ShortHistory);
    DIGEST_FIELD(JumpKind);
    DIGEST_FIELD(WorkVars);
    DIGEST_FIELD(HoldOffsetX);
    DIGEST_FIELD(HoldOffsetY);
    DIGEST_FIELD(HoldMovesSelf);
    DIGEST_FIELD(HeldPosture);
    DIGEST_FIELD(HoldSameFacing);
    DIGEST_FIELD(HeldCell);
    DIGEST_FIELD(ImpulseX);
    DIGEST_FIELD(VelocityX);
    DIGEST_FIELD(StepX);
    DIGEST_FIELD(VelocityY);
    DIGEST_FIELD(FallAccel);
    DIGEST_FIELD(AirDrag);
    DIGEST_FIELD(GroundFriction);
    DIGEST_FIELD(SpeedPercent);
    DIGEST_FIELD(CurrentBoxes);
    DIGEST_FIELD(Anchor);
    DIGEST_FIELD(Trail);
    DIGEST_FIELD(OwnActionUses);
    DIGEST_FIELD(ExtraGaugeValue);
    DIGEST_FIELD(ExtraGaugeMax);
    DIGEST_FIELD(ExtraGaugeColour);
    DIGEST_FIELD(ExtraGaugeStyle);
    DIGEST_FIELD(ExtraGaugeLabel);
    DIGEST_FIELD(ExtraGaugeVisible);
    DIGEST_FIELD(PressUp);
    DIGEST_FIELD(PressDown);
    DIGEST_FIELD(PressBack);
    DIGEST_FIELD(PressForward);
    DIGEST_FIELD(PressLP);
    DIGEST_FIELD(PressHP);
    DIGEST_FIELD(PressLK);
    DIGEST_FIELD(PressHK);
    DIGEST_FIELD(PrevUp);
    DIGEST_FIELD(PrevDown);
    DIGEST_FIELD(PrevBack);
    DIGEST_FIELD(PrevForward);
    DIGEST_FIELD(PrevLP);
    DIGEST_FIELD(PrevHP);
    DIGEST_FIELD(PrevLK);
    DIGEST_FIELD(PrevHK);
    DIGEST_FIELD(HoldUp);
    DIGEST_FIELD(HoldDown);
    DIGEST_FIELD(HoldBack);
    DIGEST_FIELD(HoldForward);
    DIGEST_FIELD(HoldLP);
    DIGEST_FIELD(HoldHP);
    DIGEST_FIELD(HoldLK);
    DIGEST_FIELD(HoldHK);
    DIGEST_FIELD(ColorVariant);
}

// What a fighter load writes and a fight leaves alone.
template <class V>
void RecordLoadFields(const TFighterRecord& r, V& v) {
    DIGEST_FIELD(SpriteRects);
    DIGEST_FIELD(CellBoxes);
    DIGEST_FIELD(CellAnchors);
    DIGEST_FIELD(CommonCells);
    DIGEST_FIELD(ObjectKindLimits);
    DIGEST_FIELD(SpriteSheetName);
    DIGEST_FIELD(EffectSheetName);
    DIGEST_FIELD(SpriteDataName);
    DIGEST_FIELD(EffectDataName);
    DIGEST_FIELD(CommonCellsName);
    DIGEST_FIELD(PortraitSheetName);
    DIGEST_FIELD(PaletteNames);
    DIGEST_FIELD(EffectPaletteNames);
    DIGEST_FIELD(SpriteSheetHeight);
    DIGEST_FIELD(EffectSheetHeight);
    DIGEST_FIELD(ColorVariants);
    DIGEST_FIELD(VictoryQuotes);
    DIGEST_FIELD(VictoryQuoteCount);
    DIGEST_FIELD(CpuRange);
    DIGEST_FIELD(CpuDashMargin);
}

template <class V>
void RecordPushReferences(const TFighterRecord& r, V& v) {
    DIGEST_FIELD(PushVelocityRef);
    DIGEST_FIELD(PushStrengthRef);
}

// Written by the load and the slot reset; hashed by THandlerIds, never by address.
template <class V>
void RecordHandlerFields(const TFighterRecord& r, V& v) {
    DIGEST_FIELD(ActionHandlers);
    DIGEST_FIELD(ObjectKindHandlers);
    DIGEST_FIELD(GroundReader);
    DIGEST_FIELD(CrouchReader);
    DIGEST_FIELD(AirReader);
    DIGEST_FIELD(CpuThink);
    DIGEST_FIELD(GaugeHook);
}

// Records each field's place instead of hashing it.
struct TListFields {
    const void* Base;
    TDigestFieldKind Kind;
    std::vector<TDigestField>& Out;
    template <class T>
    void operator()(const char* name, const T& value) {
        const auto offset = reinterpret_cast<uintptr_t>(&value) - reinterpret_cast<uintptr_t>(Base);
        Out.push_back(TDigestField{name, offset, sizeof(T), alignof(std::remove_all_extents_t<T>), Kind});
    }
};

TWordPlan<TFighterRecord> RecordPlan;
TWordPlan<TFighterObject> ObjectPlan;

std::span<const TMaskedWord> RecordWordPlan() {
    static const bool built =
        (BuildWordPlan(
             FighterRecords[0], [](const TFighterRecord& r, auto& v) { RecordFrameFields(r, v); },
             RecordPlan),
         true);
    (void)built;
    return RecordPlan.View();
}

std::span<const TMaskedWord> ObjectWordPlan() {
    static const bool built = (BuildWordPlan(
                                   FighterRecords[0].Objects[0],
                                   [](const TFighterObject& o, auto& v) { ObjectFields(o, v); }, ObjectPlan),
                               true);
    (void)built;
    return ObjectPlan.View();
}

// Slots 2 and 3 are only ever cleared: their frame words are folded into one check word, cheap to take
// and moved by any change of any of their bytes, rather than digested word by word.
uint64_t ClearedRecordsCheck() {
    uint64_t folded = 0;
    uint64_t summed = 0;
    for (int32_t slot = kFightingSlots; slot < kFighterSlots; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        for (const TMaskedWord& w : RecordWordPlan()) {
            const uint64_t v = LoadWord(&r, w.Index) & w.Mask;
            folded ^= v;
            summed += v;
        }
    }
    return folded ^ (summed << 1 | summed >> 63);
}

uint64_t RecordsPart() {
    TDigest d;
    for (int32_t slot = 0; slot < kFightingSlots; ++slot)
        FeedWords(d, &FighterRecords[slot], RecordWordPlan());
    d.Word(ClearedRecordsCheck());
    for (const TFighterRecord& r : FighterRecords) {
        FeedPushTarget(d, r.PushVelocityRef);
        FeedPushTarget(d, r.PushStrengthRef);
    }
    return d.Value();
}

// A free slot counts by its live flag alone: what it holds is stale and no pass reads it (a fight run with
// every free slot scrambled after each frame is the same fight). A revived slot counts whole again.
uint64_t ObjectsPart() {
    TDigest d;
    for (const TFighterRecord& r : FighterRecords) {
        for (const TFighterObject& o : r.Objects) {
            d.Half(o.Live);
            if (o.Live != 0) FeedWords(d, &o, ObjectWordPlan());
        }
    }
    return d.Value();
}

uint64_t EffectsPart() {
    TDigest d;
    Feed(d, EffectSlots);
    return d.Value();
}

uint64_t ViewPart() {
    TDigest d;
    Feed(d, CameraX);
    Feed(d, CameraY);
    Feed(d, CameraPixelX);
    Feed(d, CameraPixelY);
    Feed(d, FighterDistance);
    Feed(d, ShakeX);
    Feed(d, ShakeY);
    Feed(d, FighterPixelPos);
    return d.Value();
}

uint64_t RoundPart() {
    TDigest d;
    Feed(d, RoundTime);
    Feed(d, RoundTimeAtKo);
    Feed(d, QuitRequest);
    Feed(d, MatchAbort);
    Feed(d, RoundIntroLock);
    Feed(d, KoRegistered);
    Feed(d, FirstHitAwarded);
    Feed(d, ProjectileThreat);
    Feed(d, BoxHitResult);
    Feed(d, FighterHitPair);
    Feed(d, FighterHitStop);
    Feed(d, ObjectHitStop);
    Feed(d, InputFlags);
    Feed(d, RandSeed);
    // The match around the round: which round it is, and the quote its win screen drew.
    Feed(d, MatchRoundNumber);
    Feed(d, WinQuoteShown);
    // Counts logic frames alike with or without frame skip; fighters and effects may read it.
    Feed(d, FrameCounter);
    // Switches the fight reads and the pause or the debug pad can flip mid-round.
    Feed(d, DamageRatePercent);
    Feed(d, TrainingMode);
    Feed(d, GuardDisabled);
    Feed(d, RealMode);
    Feed(d, HighTempoMode);
    Feed(d, SuppressPaletteChange);
    Feed(d, InterruptTest);
    Feed(d, DebugOverlay);
    // The replay buffer stays out: a recorded fight and its playback are the same fight, so they digest
    // alike. Zeros keep the places its header fields had, so digests of fights without a replay stand.
    for (int32_t i = 0; i < 3; ++i) Feed(d, int32_t{0});
    return d.Value();
}

// A palette as 8-byte words, two entries each: an entry is four bytes without padding.
void FeedPaletteWords(TDigest& d, const plat::PaletteEntry (&palette)[kPaletteSize]) {
    static_assert(sizeof(plat::PaletteEntry) == 4 && kPaletteSize % 2 == 0);
    static_assert(std::has_unique_object_representations_v<plat::PaletteEntry>);
    for (int32_t i = 0; i < kPaletteSize; i += 2) {
        uint64_t w;
        std::memcpy(&w, &palette[i], sizeof(w));
        d.Word(w);
    }
}

uint64_t PalettesPart() {
    TDigest d;
    FeedPaletteWords(d, MasterPalette);
    FeedPaletteWords(d, ReferencePalette);
    FeedPaletteWords(d, WorkingPalette);
    plat::PaletteEntry shown[kPaletteSize];
    plat::GetEntries(DDPalette, 0, kPaletteSize, shown);
    FeedPaletteWords(d, shown);
    Feed(d, ScreenEffectNo);
    Feed(d, ScreenEffectFrame);
    Feed(d, FlashBurstKind);
    Feed(d, FlashBurstFrame);
    Feed(d, TransitionKind);
    Feed(d, TransitionFrame);
    return d.Value();
}

// Handler slots by the first slot holding the same routine (0 for none), numbered across the four
// records, so two runs that install the same routines in the same places match whatever the addresses.
struct THandlerIds {
    TDigest& D;
    std::unordered_map<uintptr_t, int64_t> Seen;
    template <class T>
    void operator()(const char* /*name*/, const T& value) {
        if constexpr (std::is_array_v<T>) {
            for (const auto& h : value) Id(reinterpret_cast<uintptr_t>(h));
        } else {
            Id(reinterpret_cast<uintptr_t>(value));
        }
    }
    void Id(uintptr_t key) {
        if (key == 0) {
            D.Int(0);
            return;
        }
        const auto next = static_cast<int64_t>(Seen.size()) + 1;
        D.Int(Seen.try_emplace(key, next).first->second);
    }
};

#undef DIGEST_FIELD

}  // namespace

TStateDigestParts StateDigestParts() {
    return TStateDigestParts{RecordsPart(), ObjectsPart(), EffectsPart(),
                             ViewPart(),    RoundPart(),   PalettesPart()};
}

uint64_t CombineStateDigestParts(const TStateDigestParts& parts) {
    TDigest d;
    d.Word(parts.Records);
    d.Word(parts.Objects);
    d.Word(parts.Effects);
    d.Word(parts.View);
    d.Word(parts.Round);
    d.Word(parts.Palettes);
    return d.Value();
}

uint64_t StateDigest() { return CombineStateDigestParts(StateDigestParts()); }

uint64_t LoadDigest() {
    TDigest d;
    THashFields v{d};
    for (const TFighterRecord& r : FighterRecords) RecordLoadFields(r, v);
    THandlerIds ids{d, {}};
    ids.Seen.reserve(4096);
    for (const TFighterRecord& r : FighterRecords) RecordHandlerFields(r, ids);
    return d.Value();
}

std::string DescribeStateDigestParts(const TStateDigestParts& parts) {
    char line[256];
    std::snprintf(
        line, sizeof(line),
        "records %016llx objects %016llx effects %016llx view %016llx round %016llx palettes %016llx",
        static_cast<unsigned long long>(parts.Records), static_cast<unsigned long long>(parts.Objects),
        static_cast<unsigned long long>(parts.Effects), static_cast<unsigned long long>(parts.View),
        static_cast<unsigned long long>(parts.Round), static_cast<unsigned long long>(parts.Palettes));
    return line;
}

std::vector<TDigestField> RecordDigestFields() {
    const TFighterRecord& r = FighterRecords[0];
    std::vector<TDigestField> fields;
    TListFields frame{&r, TDigestFieldKind::Frame, fields};
    RecordFrameFields(r, frame);
    RecordPushReferences(r, frame);
    TListFields load{&r, TDigestFieldKind::Load, fields};
    RecordLoadFields(r, load);
    TListFields handlers{&r, TDigestFieldKind::Handler, fields};
    RecordHandlerFields(r, handlers);
    TListFields objects{&r, TDigestFieldKind::Objects, fields};
    objects("Objects", r.Objects);
    return fields;
}

std::vector<TDigestField> ObjectDigestFields() {
    const TFighterObject& o = FighterRecords[0].Objects[0];
    std::vector<TDigestField> fields;
    TListFields frame{&o, TDigestFieldKind::Frame, fields};
    ObjectFields(o, frame);
    return fields;
}
