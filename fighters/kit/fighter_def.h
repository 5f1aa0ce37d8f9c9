#pragma once
// A fighter's setup as one table. ApplyFighterDef stores it into a side's record in the order every
// fighter's setup uses (14 steps):
//    1. CharacterId, PushVelocityRef := &VelocityX, PushStrengthRef := &PushStrength;
//    2. ActionHandlers[1280..2560] := DefaultOwn;     3. ObjectKindHandlers[0..127] := DefaultKind;
//    4. CpuThink, GaugeHook;
//    5. the 22 common overrides in the order 1, 20, 30, 10, 31, 32, 40, 41, 42, 80, 81, 60, 50, 70, 71,
//       450, 700, 480, 490, 580, 590, 600 (CommonOverrides declares its members in that order);
//    6. GroundReader, CrouchReader, AirReader;        7. OwnActions in table order (ascending);
//    8. Kinds in table order (ascending);              9. ObjectKindLimits from FirstLimitKind on, then
//                                                         the LimitPairs in listed order;
//   10. LoadSoundSlot(slot + 1, n, path) in table order (a load error propagates; what was stored before
//       stays, nothing after is stored);
//   11. the 16 constants in table order;              12. the 22 names;
//   13. VictoryQuoteCount, then the quote cells from 0 up; 14. SpriteSheetHeight, EffectSheetHeight.
// Then the Finish hook, if any. Nothing else is written or cleared. Null routines and entries outside the
// tables' ranges are skipped, so a faulty table never writes outside the record's arrays.
//
// Example (a part of a table):
//   constexpr kit::OwnAction kOwn[] = {{1280, KIT_CODE(Jab)}, {1326, kit::Data<kShortLanding>()}};
//   constexpr kit::FighterDef kDef{.Name = "thessa", .CharacterId = 0, .DefaultOwn = KIT_CODE(Jab), ...,
//                                  .Overrides = {.Stand = KIT_CODE(Stand), .Land = kit::Data<kLand>()},
//                                  .OwnActions = kOwn, ...};
//   void SetupThessa(int32_t slot) { kit::ApplyFighterDef(slot, kDef); }
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fighters/kit/action_def.h"
#include "framework/record.h"

namespace kit {

// An action handler with its name and, for a data-driven action, its def (whose Name then names it).
struct Routine {
    TActionHandler Run = nullptr;
    const ActionDef* Def = nullptr;
    const char* Name = nullptr;
};
// A data-driven action as a table entry. The def may be defined in another unit (declared there as
// `extern const kit::ActionDef kLand;`): only its address is taken here.
template <const ActionDef& D>
constexpr Routine Data() {
    return Routine{DefHandler<D>, &D, nullptr};
}
// The routine's name for listings: its own, its def's, or "?".
const char* RoutineName(const Routine& r);

struct KindDef;
// An object-kind handler with its name and, for a table-driven kind, its def (whose Name then names it).
struct KindRoutine {
    TObjectHandler Run = nullptr;
    const char* Name = nullptr;
    const KindDef* Def = nullptr;
};
// The kind routine's name for listings: its own, its def's, or "?".
const char* KindRoutineName(const KindRoutine& r);

struct OwnAction {
    int32_t Action = 0;  // 1280..2560
    Routine Handler{};
};
struct KindEntry {
    int32_t Kind = 0;  // 0..127
    KindRoutine Handler{};
};
// One kind's limit, for setups that name a scattered set of kinds rather than a run of them.
struct LimitPair {
    int32_t Kind = 0;  // 0..127
    uint8_t Limit = 0;
};
struct SoundEntry {
    int32_t Slot = 0;  // 0..31 of the side's bank
    std::string_view Path{};
};

// The 22 common overrides, declared in store order (designated initializers follow this order).
struct CommonOverrides {
    Routine Stand{};             // 1
    Routine Crouch{};            // 20
    Routine StandUp{};           // 30
    Routine CrouchDown{};        // 10
    Routine TurnStand{};         // 31
    Routine TurnCrouch{};        // 32
    Routine JumpUp{};            // 40
    Routine JumpForward{};       // 41
    Routine JumpBack{};          // 42
    Routine Land{};              // 80
    Routine LandLong{};          // 81
    Routine AirNeutral{};        // 60
    Routine AirForward{};        // 50
    Routine AirBack{};           // 70
    Routine AirAfterAttack{};    // 71
    Routine WakeUp{};            // 450
    Routine BackStep{};          // 700
    Routine WalkForward{};       // 480
    Routine WalkBack{};          // 490
    Routine RoundIntro{};        // 580
    Routine LandRecover{};       // 590
    Routine KnockdownRecover{};  // 600
};
inline constexpr int32_t kOverrideCount = 22;
// Action number of override i in store order.
int32_t OverrideAction(int32_t i);
// Override i of a table in store order (nullptr outside 0..21).
const Routine* OverrideAt(const CommonOverrides& o, int32_t i);

// The 16 tuning constants, declared in store order.
struct FighterConstants {
    int32_t AirDrag = 0;
    int32_t GroundFriction = 0;
    int32_t SpeedPercent = 0;
    int32_t DamageDealtPercent = 0;
    int32_t DamageTakenPercent = 0;
    int32_t RoundRecoveryBonus = 0;
    int32_t RoundMinimumLife = 0;
    int32_t SwingRate = 0;
    int32_t SwingAmount = 0;
    int32_t GuardMaxGainOnCrush = 0;
    int32_t StockDamageBonus = 0;
    int32_t GravityStart = 0;
    double GravityGrowth = 0.0;
    int32_t ImpactDamage = 0;
    int32_t CpuRange = 0;
    int32_t CpuDashMargin = 0;
};
inline constexpr int32_t kConstantCount = 16;

// The 22 asset names, declared in store order; stored verbatim (cut at 255 bytes).
struct FighterNames {
    std::string_view PortraitSheet{};
    std::string_view SpriteSheet{};
    std::string_view EffectSheet{};
    std::string_view SpriteData{};
    std::string_view EffectData{};
    std::string_view CommonCells{};
    std::string_view Palettes[kAssetNameSlots] = {};
    std::string_view EffectPalettes[kAssetNameSlots] = {};
};
inline constexpr int32_t kNameCount = 6 + 2 * kAssetNameSlots;

struct FighterDef {
    const char* Name = nullptr;  // the roster name ("thessa")
    int32_t CharacterId = 0;
    Routine DefaultOwn{};
    KindRoutine DefaultKind{};
    Routine CpuThink{};
    Routine GaugeHook{};
    CommonOverrides Overrides{};
    Routine GroundReader{};
    Routine CrouchReader{};
    Routine AirReader{};
    std::span<const OwnAction> OwnActions{};
    std::span<const KindEntry> Kinds{};
    int32_t FirstLimitKind = 1;
    std::span<const uint8_t> KindLimits{};    // kinds FirstLimitKind .. FirstLimitKind + size - 1
    std::span<const LimitPair> LimitPairs{};  // after KindLimits, in listed order (a later pair wins)
    std::span<const SoundEntry> Sounds{};
    FighterConstants Constants{};
    FighterNames Names{};
    uint8_t QuoteCount = 0;                          // at most 32
    std::span<const std::string_view> QuoteCells{};  // cell 3q + l is line l of quote q; at most 96
    int32_t SpriteSheetHeight = 0;
    int32_t EffectSheetHeight = 0;
    Hook Finish{};  // setup fields the table has no column for
};

// Stores the def into FighterRecords[slot] (0..3; others do nothing). TLoadError from a sound passes.
void ApplyFighterDef(int32_t slot, const FighterDef& def);

// Empty when the def keeps to the table ranges and orders; otherwise the first fault found.
std::string CheckFighterDef(const FighterDef& def);

// The routine stored at an own action number (nullptr when the table has no entry of its own).
const Routine* FindOwnAction(const FighterDef& def, int32_t action);
// The routine stored at any action number after the setup: own entry, override or default own.
const Routine* RoutineAt(const FighterDef& def, int32_t action);

}  // namespace kit

#define KIT_CODE(fn) (::kit::Routine{(fn), nullptr, #fn})
#define KIT_KIND(fn) (::kit::KindRoutine{(fn), #fn})
