/*
 * Stores a fighter's table into a side's record, checks a table against the ranges and orders it
 * must keep, and looks up which routine a finished setup leaves at an action number. Two parallel
 * arrays tie each override index to its action number and to its member in CommonOverrides.
 * ApplyFighterDef, CheckFighterDef and RoutineAt all walk the overrides through them.
 * ApplyFighterDef lays a default over the own-action range first and then writes specific entries
 * over it. RoutineAt follows the same precedence when it answers for a table.
 */
#include "fighters/kit/fighter_def.h"

#include "fighters/kit/kind_script.h"
#include "framework/sound_banks.h"

namespace kit {

namespace {

// Entry i pairs with kOverrideMembers[i], both in CommonOverrides declaration order; reordering
// one array without the other would store a routine at the wrong action.
constexpr int32_t kOverrideActions[kOverrideCount] = {
    actStand,       actCrouch,          actStandUp,     actCrouchDown, actTurnStand,
    actTurnCrouch,  actJumpUp,          actJumpForward, actJumpBack,   actLand,
    actLandLong,    actAirNeutral,      actAirForward,  actAirBack,    actAirAfterAttack,
    actWakeUp,      actBackStep,        actWalkForward, actWalkBack,   actRoundIntro,
    actLandRecover, actKnockdownRecover};

// Member pointers let the loops reach the struct's routines by index instead of naming each
// member.
constexpr Routine CommonOverrides::*kOverrideMembers[kOverrideCount] = {
    &CommonOverrides::Stand,          &CommonOverrides::Crouch,
    &CommonOverrides::StandUp,        &CommonOverrides::CrouchDown,
    &CommonOverrides::TurnStand,      &CommonOverrides::TurnCrouch,
    &CommonOverrides::JumpUp,         &CommonOverrides::JumpForward,
    &CommonOverrides::JumpBack,       &CommonOverrides::Land,
    &CommonOverrides::LandLong,       &CommonOverrides::AirNeutral,
    &CommonOverrides::AirForward,     &CommonOverrides::AirBack,
    &CommonOverrides::AirAfterAttack, &CommonOverrides::WakeUp,
    &CommonOverrides::BackStep,       &CommonOverrides::WalkForward,
    &CommonOverrides::WalkBack,       &CommonOverrides::RoundIntro,
    &CommonOverrides::LandRecover,    &CommonOverrides::KnockdownRecover};

// A null routine or an action outside 0..actLastAction writes nothing, so a faulty table cannot
// write outside ActionHandlers and the slot keeps what it held, such as the default own handler.
void StoreAction(TFighterRecord& r, int32_t action, const Routine& h) {
    if (h.Run == nullptr || action < 0 || action > actLastAction) return;
    r.ActionHandlers[action] = h.Run;
}

// A null routine leaves the slot's earlier contents in place.
void StoreSlot(TActionHandler& target, const Routine& h) {
    if (h.Run != nullptr) target = h.Run;
}

// Copied field by field in FighterConstants declaration order, with no scaling or range check.
void WriteConstants(TFighterRecord& r, const FighterConstants& c) {
    r.AirDrag = c.AirDrag;
    r.GroundFriction = c.GroundFriction;
    r.SpeedPercent = c.SpeedPercent;
    r.DamageDealtPercent = c.DamageDealtPercent;
    r.DamageTakenPercent = c.DamageTakenPercent;
    r.RoundRecoveryBonus = c.RoundRecoveryBonus;
    r.RoundMinimumLife = c.RoundMinimumLife;
    r.SwingRate = c.SwingRate;
    r.SwingAmount = c.SwingAmount;
    r.GuardMaxGainOnCrush = c.GuardMaxGainOnCrush;
    r.StockDamageBonus = c.StockDamageBonus;
    r.GravityStart = c.GravityStart;
    r.GravityGrowth = c.GravityGrowth;
    r.ImpactDamage = c.ImpactDamage;
    r.CpuRange = c.CpuRange;
    r.CpuDashMargin = c.CpuDashMargin;
}

// SetShortString keeps at most the short-string capacity, and CheckFighterDef rejects longer
// names, so a checked table is stored whole.
void WriteNames(TFighterRecord& r, const FighterNames& n) {
    SetShortString(r.PortraitSheetName, n.PortraitSheet);
    SetShortString(r.SpriteSheetName, n.SpriteSheet);
    SetShortString(r.EffectSheetName, n.EffectSheet);
    SetShortString(r.SpriteDataName, n.SpriteData);
    SetShortString(r.EffectDataName, n.EffectData);
    SetShortString(r.CommonCellsName, n.CommonCells);
    for (int32_t i = 0; i < kAssetNameSlots; ++i) SetShortString(r.PaletteNames[i], n.Palettes[i]);
    for (int32_t i = 0; i < kAssetNameSlots; ++i)
        SetShortString(r.EffectPaletteNames[i], n.EffectPalettes[i]);
}

// Quote q's line l sits at cell q * kVictoryQuoteLines + l; this total bounds both the copy and
// the check.
constexpr int32_t kQuoteCells = kVictoryQuotes * kVictoryQuoteLines;

}  // namespace

// A KIT_CODE routine carries its own Name; a Data<> routine has none and is named by its def.
const char* RoutineName(const Routine& r) {
    if (r.Name != nullptr) return r.Name;
    if (r.Def != nullptr && r.Def->Name != nullptr) return r.Def->Name;
    return "?";
}

const char* KindRoutineName(const KindRoutine& r) {
    if (r.Name != nullptr) return r.Name;
    if (r.Def != nullptr && r.Def->Name != nullptr) return r.Def->Name;
    return "?";
}

// Returns -1 outside 0..kOverrideCount-1 so a caller can tell a bad index from an action number.
int32_t OverrideAction(int32_t i) { return i >= 0 && i < kOverrideCount ? kOverrideActions[i] : -1; }

// The loops in this file pass only 0..kOverrideCount-1, so they dereference the result without a
// null test.
const Routine* OverrideAt(const CommonOverrides& o, int32_t i) {
    return i >= 0 && i < kOverrideCount ? &(o.*kOverrideMembers[i]) : nullptr;
}

void ApplyFighterDef(int32_t slot, const FighterDef& def) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // 1-4
    r.CharacterId = def.CharacterId;
    // Both point at fields of this same record.
    r.PushVelocityRef = &r.VelocityX;
    r.PushStrengthRef = &r.PushStrength;
    // The default covers the whole own range before the overrides and own entries run, so any
    // specific entry written later replaces it; a null default leaves the range untouched.
    if (def.DefaultOwn.Run != nullptr) {
        for (int32_t a = actOwnBase; a <= actLastAction; ++a) r.ActionHandlers[a] = def.DefaultOwn.Run;
    }
    if (def.DefaultKind.Run != nullptr) {
        for (int32_t k = 0; k < kObjectKinds; ++k) r.ObjectKindHandlers[k] = def.DefaultKind.Run;
    }
    StoreSlot(r.CpuThink, def.CpuThink);
    StoreSlot(r.GaugeHook, def.GaugeHook);
    // 5-8
    for (int32_t i = 0; i < kOverrideCount; ++i)
        StoreAction(r, kOverrideActions[i], *OverrideAt(def.Overrides, i));
    StoreSlot(r.GroundReader, def.GroundReader);
    StoreSlot(r.CrouchReader, def.CrouchReader);
    StoreSlot(r.AirReader, def.AirReader);
    for (const OwnAction& a : def.OwnActions) {
        // Entries below actOwnBase are dropped here, even though StoreAction would take them, so
        // the own table cannot replace a common override.
        if (a.Action >= actOwnBase) StoreAction(r, a.Action, a.Handler);
    }
    for (const KindEntry& k : def.Kinds) {
        if (k.Handler.Run != nullptr && IsObjectKind(k.Kind)) r.ObjectKindHandlers[k.Kind] = k.Handler.Run;
    }
    // 9
    for (size_t i = 0; i < def.KindLimits.size(); ++i) {
        // Widened to 64 bits so FirstLimitKind + i cannot overflow; FirstLimitKind -1 with three
        // limits skips the first limit and writes kinds 0 and 1 from the other two.
        const int64_t kind = static_cast<int64_t>(def.FirstLimitKind) + static_cast<int64_t>(i);
        if (kind >= 0 && kind < kObjectKinds) r.ObjectKindLimits[kind] = def.KindLimits[i];
    }
    // The pairs run after the contiguous limits, so a pair naming a kind inside that run replaces
    // its value.
    for (const LimitPair& p : def.LimitPairs) {
        if (IsObjectKind(p.Kind)) r.ObjectKindLimits[p.Kind] = p.Limit;
    }
    // 10: a load error leaves the rest unwritten and reaches the caller
    for (const SoundEntry& s : def.Sounds) {
        if (s.Slot >= 0 && s.Slot < kSoundSlots) LoadSoundSlot(slot + 1, s.Slot, s.Path);
    }
    // 11-14
    WriteConstants(r, def.Constants);
    WriteNames(r, def.Names);
    // Clamped rather than rejected: a QuoteCount of 40 stores 32.
    r.VictoryQuoteCount =
        def.QuoteCount <= kVictoryQuotes ? def.QuoteCount : static_cast<uint8_t>(kVictoryQuotes);
    // Copies min(size, kQuoteCells) cells, including any past QuoteCount quotes; later cells keep
    // their old text.
    for (size_t i = 0; i < def.QuoteCells.size() && i < static_cast<size_t>(kQuoteCells); ++i) {
        SetShortString(r.VictoryQuotes[i], def.QuoteCells[i]);
    }
    r.SpriteSheetHeight = def.SpriteSheetHeight;
    r.EffectSheetHeight = def.EffectSheetHeight;
    // Runs last with the slot number, so it can overwrite anything the table stored.
    if (def.Finish.Run != nullptr) def.Finish.Run(slot);
}

// Checks in a fixed order and returns at the first fault, so a table with several faults reports
// only one per call.
std::string CheckFighterDef(const FighterDef& def) {
    const std::string name = def.Name != nullptr ? def.Name : "(unnamed)";
    if (def.DefaultOwn.Run == nullptr) return name + ": no default own handler";
    if (def.DefaultKind.Run == nullptr) return name + ": no default kind handler";
    for (int32_t i = 0; i < kOverrideCount; ++i) {
        if (OverrideAt(def.Overrides, i)->Run == nullptr) {
            return name + ": no handler for common action " + std::to_string(kOverrideActions[i]);
        }
    }
    if (def.GroundReader.Run == nullptr || def.CrouchReader.Run == nullptr || def.AirReader.Run == nullptr ||
        def.CpuThink.Run == nullptr || def.GaugeHook.Run == nullptr) {
        return name + ": a controller slot is empty";
    }
    // Starting one below the range lets the first entry pass; the strict test also rejects
    // duplicate actions.
    int32_t last = actOwnBase - 1;
    for (const OwnAction& a : def.OwnActions) {
        if (a.Action < actOwnBase || a.Action > actLastAction) {
            return name + ": own action " + std::to_string(a.Action) + " outside 1280..2560";
        }
        if (a.Action <= last) return name + ": own actions not ascending at " + std::to_string(a.Action);
        if (a.Handler.Run == nullptr)
            return name + ": own action " + std::to_string(a.Action) + " has no handler";
        last = a.Action;
    }
    // Same pattern as the own actions: strictly ascending, so duplicate kinds fail.
    int32_t lastKind = -1;
    for (const KindEntry& k : def.Kinds) {
        if (!IsObjectKind(k.Kind))
            return name + ": object kind " + std::to_string(k.Kind) + " outside 0..127";
        if (k.Kind <= lastKind) return name + ": object kinds not ascending at " + std::to_string(k.Kind);
        if (k.Handler.Run == nullptr)
            return name + ": object kind " + std::to_string(k.Kind) + " has no handler";
        lastKind = k.Kind;
    }
    // An empty run passes whatever FirstLimitKind holds. Otherwise the last kind written,
    // FirstLimitKind + size - 1, must stay below kObjectKinds, and the sum is taken in 64 bits so
    // it cannot wrap.
    if (!def.KindLimits.empty() &&
        (def.FirstLimitKind < 0 ||
         static_cast<int64_t>(def.FirstLimitKind) + static_cast<int64_t>(def.KindLimits.size()) >
             kObjectKinds)) {
        return name + ": kind limits reach outside 0..127";
    }
    for (const LimitPair& p : def.LimitPairs) {
        if (!IsObjectKind(p.Kind))
            return name + ": kind limit for kind " + std::to_string(p.Kind) + " outside 0..127";
    }
    for (const SoundEntry& s : def.Sounds) {
        if (s.Slot < 0 || s.Slot >= kSoundSlots)
            return name + ": sound slot " + std::to_string(s.Slot) + " outside 0..31";
    }
    if (def.QuoteCount > kVictoryQuotes) return name + ": more than 32 quotes";
    if (def.QuoteCells.size() > static_cast<size_t>(kQuoteCells)) return name + ": more than 96 quote cells";
    // Each counted quote needs all its lines: 5 quotes need 15 cells.
    if (def.QuoteCells.size() < static_cast<size_t>(def.QuoteCount) * kVictoryQuoteLines) {
        return name + ": fewer quote cells than the quote count needs";
    }
    // Compared with the capacity SetShortString keeps, so a string that passes is stored uncut.
    const auto tooLong = [](std::string_view s) {
        return s.size() > static_cast<size_t>(kShortStringCapacity);
    };
    const FighterNames& n = def.Names;
    const std::string_view fixed[] = {n.PortraitSheet, n.SpriteSheet, n.EffectSheet,
                                      n.SpriteData,    n.EffectData,  n.CommonCells};
    for (std::string_view s : fixed) {
        if (tooLong(s)) return name + ": an asset name is longer than 255 bytes";
    }
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        if (tooLong(n.Palettes[i]) || tooLong(n.EffectPalettes[i])) {
            return name + ": a palette name is longer than 255 bytes";
        }
    }
    for (std::string_view q : def.QuoteCells) {
        if (tooLong(q)) return name + ": a quote line is longer than 255 bytes";
    }
    return {};
}

// Keeps the last match, as ApplyFighterDef does when a later duplicate overwrites an earlier one.
const Routine* FindOwnAction(const FighterDef& def, int32_t action) {
    const Routine* found = nullptr;
    for (const OwnAction& a : def.OwnActions) {
        if (a.Action == action && a.Handler.Run != nullptr) found = &a.Handler;
    }
    return found;
}

// Precedence follows the setup: an own entry, then a non-null override for that number, then the
// default own handler inside the own range.
const Routine* RoutineAt(const FighterDef& def, int32_t action) {
    if (action >= actOwnBase && action <= actLastAction) {
        const Routine* own = FindOwnAction(def, action);
        if (own != nullptr) return own;
    }
    const Routine* found = nullptr;
    for (int32_t i = 0; i < kOverrideCount; ++i) {
        const Routine* o = OverrideAt(def.Overrides, i);
        if (kOverrideActions[i] == action && o->Run != nullptr) found = o;
    }
    if (found != nullptr) return found;
    // A common action whose override is null yields nullptr, because the setup stores nothing at
    // such an action.
    if (action >= actOwnBase && action <= actLastAction && def.DefaultOwn.Run != nullptr)
        return &def.DefaultOwn;
    return nullptr;
}

}  // namespace kit
