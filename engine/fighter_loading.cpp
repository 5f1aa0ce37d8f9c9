/*
 * Builds the fighter slots. LoadFighter turns side 0 or 1 into a character by installing default
 * actions, running the character's setup when one exists, and then loading the sheets, common
 * cells, palettes, rectangles, boxes and anchors whose names the record holds, so the setup
 * decides which files load. ResetFighterSlots puts every record into start values through
 * ResetSlot, and frees the objects of the first two slots. Each side's colours occupy its own
 * palette block, 32 entries per slot.
 */
#include "engine/fighter_loading.h"

#include "engine/gauge_sizes.h"
#include "framework/common_actions.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/sheets.h"

namespace {

constexpr int32_t kSheetWidth = 320;
constexpr int32_t kLastColorVariant = 8;
// Slot 0's colours start at entry 0 and slot 1's at 32; the effect palette sits 16 entries into
// each block.
constexpr int32_t kPaletteBlock = 32;
constexpr int32_t kEffectColours = 16;
constexpr uint8_t kFirstColour = 0;
constexpr uint8_t kLastColour = 15;

// Ids 11..15 stand for fighter 0.
constexpr int32_t kFirstAliasId = kRosterSize;
// Ids from kRosterSize through 15 run setup entry 0.
constexpr int32_t kLastAliasId = 15;

bool HasSetup(int32_t character) {
    if (character >= kFirstAliasId && character <= kLastAliasId) character = 0;
    return FighterSetupAt(character) != nullptr;
}

// A new fighter must not inherit the previous one's clips or object limits.
void ForgetPreviousFighter(int32_t slot) {
    // Sound banks are numbered from 1, one per slot.
    ClearSoundBank(slot + 1);
    for (uint8_t& limit : FighterRecords[slot].ObjectKindLimits) limit = 0;
}

void ResetSlot(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Handlers are installed before the fields, so the slot has working actions before any state
    // is set.
    InstallSafeHandlers(slot);
    InstallCommonActionDefaults(slot);

    r.X = 0;
    r.Y = 0;
    r.GuardGaugeLimit = kGuardGaugeLimit;
    r.GuardGaugeMax = kFullGauge;
    r.GuardGauge = kFullGauge;
    r.LifeMax = kFullGauge;
    r.Life = kFullGauge;
    r.Stamina = r.LifeMax;
    r.PowerGaugeLimit = kPowerGaugeLimit;
    r.PowerGaugeMax = kPowerGaugeMax;
    r.PowerGauge = 0;
    r.StocksGained = r.CounterHits = r.StrongCounterHits = r.GuardCrushesDealt = r.BestCombo = r.HitsLanded =
        0;
    r.Rage = r.GuardStunPoints = r.GuardResponseCost = 0;
    r.RoundsLost = 0;
    r.Posture = 0;
    r.ComboHits = r.ComboShowTime = r.ComboFlashTime = r.LastComboHits = 0;
    r.AttackLevel = r.LastHitLevel = r.ComboStarterLevel = 0;
    r.Cell = 0;
    r.ThrowProtection = 0;
    r.CheckedFrame = r.CheckedAction = r.PrevAction = r.ActionFrame = r.Action = 0;
    r.NoGravity = r.AttackOff = r.HurtOff = r.PushOff = 0;
    // Even slots face right, odd slots face left.
    r.FacingRight = slot % 2 == 0 ? 1 : 0;
    r.UnguardableStand = r.UnguardableCrouch = r.UnguardableAir = r.TurnRequest = r.HitTintCycle = 0;
    r.CounterOnStrike = r.CounterOnAir = r.CounterOnLow = r.ActionOnHit = r.ActionOnGuard = 0;
    // NextAction is -1 while every other action field is reset to 0.
    r.NextAction = -1;
    r.HitStopFrames = 0;
    r.Attack.VsStanding = 0;
    r.Attack.VsAirborne = 0;
    r.Damage = r.HitStrength = 0;
    r.StepX = r.VelocityY = 0;
    r.FallAccel = 0.0;
    for (auto& sheet : r.SpriteRects) {
        for (TSpriteRect& rect : sheet) rect = TSpriteRect{};
    }
}

void FreeObjects(int32_t slot) {
    for (TFighterObject& o : FighterRecords[slot].Objects) {
        o.Live = 0;
        o.AttackOff = 1;
        o.HurtOff = 1;
        o.PushOff = 1;
        o.HitsWithoutContact = 0;
    }
}

}  // namespace

bool LoadFighter(int32_t Slot, int32_t Character) {
    // Rejected before any change, so a bad slot leaves every record as it was.
    if (Slot != 0 && Slot != 1) return false;
    TFighterRecord& r = FighterRecords[Slot];
    InstallDefaultActions(Slot);
    // With no setup, the record keeps the file names an earlier load gave it, and those files load
    // again below.
    if (HasSetup(Character)) {
        ForgetPreviousFighter(Slot);
        RunFighterSetup(Slot, Character);
    }
    // Variants above 8 are clamped rather than rejected.
    if (r.ColorVariant > kLastColorVariant) r.ColorVariant = kLastColorVariant;

    // Example: slot 1 gives base 32, its effect palette 48.
    const auto base = static_cast<uint8_t>(kPaletteBlock * Slot);
    LoadGpc(Slot == 0 ? FighterSheetP1 : FighterSheetP2, kSheetWidth, r.SpriteSheetHeight, 0, base,
            ShortStringView(r.SpriteSheetName), true);
    LoadGpc(Slot == 0 ? FighterEffSheetP1 : FighterEffSheetP2, kSheetWidth, r.EffectSheetHeight, 0, base,
            ShortStringView(r.EffectSheetName), true);
    LoadFighterDge(Slot, ShortStringView(r.CommonCellsName));
    // Palette bitmaps are loaded only when NormalDay is nonzero; otherwise the side keeps whatever
    // palettes it already had.
    if (NormalDay != 0) {
        LoadPaletteBmp(kFirstColour, kLastColour, base, ShortStringView(r.PaletteNames[0]));
        LoadPaletteBmp(kFirstColour, kLastColour, static_cast<uint8_t>(base + kEffectColours),
                       ShortStringView(r.EffectPaletteNames[0]));
        LoadFighterPalettes(static_cast<uint8_t>(Slot), ShortStringView(r.PaletteNames[0]));
    }
    // Sheet index 0 is the sprite sheet and 1 the effect sheet.
    LoadSpriteRectsAndBoxes(static_cast<uint8_t>(Slot), 0, ShortStringView(r.SpriteDataName));
    LoadSpriteRectsAndBoxes(static_cast<uint8_t>(Slot), 1, ShortStringView(r.EffectDataName));
    LoadFighterAxs(static_cast<uint8_t>(Slot), ShortStringView(r.SpriteDataName));
    HandPaletteToDisplay(ReferencePalette);
    return true;
}

void ResetFighterSlots() {
    RoundTime = 0;
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        ResetSlot(slot);
        // Only the first two slots have objects freed; the rest are reset without touching
        // objects.
        if (slot < 2) FreeObjects(slot);
    }
}
