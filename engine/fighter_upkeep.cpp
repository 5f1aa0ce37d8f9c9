/*
 * Per-frame upkeep of the two fighting records, split into steps the round loop calls separately:
 * afterimage trail, bookkeeping after the action handlers, invulnerability, holds, facing and
 * motion, camera, K.O. and regeneration, gauge caps and stocks, and timers. Positions are kept in
 * hundredths of a pixel; UpdateCamera turns them into FighterPixelPos, which UpdateTrail reads on
 * the next frame. The steps share FighterRecords, CameraX and CameraY, KoRegistered and the effect
 * slots. Several work on both slots at once, while RegisterKnockOutAndRegenerate and
 * GainCapsAndStocks take one slot and return without change for any slot other than 0 or 1.
 */
#include "engine/fighter_upkeep.h"

#include <algorithm>
#include <cstdlib>

#include "engine/battle_globals.h"
#include "engine/ko_freezes.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/knockdown_flights.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"
#include "render/fighter_flash.h"

namespace {

// Frames the victim's ComboShowTime is set to when a combo ends.
constexpr int32_t kComboShowFrames = 150;
// Power gauge per stock; crossing a multiple of it gains a stock and guard gauge.
constexpr int32_t kStockSize = 10000;
constexpr int32_t kTrainingGauge = 32000;
// Record units; CameraY is kept between kViewTop and 0.
constexpr int32_t kViewCentre = 16000;
constexpr int32_t kViewTop = -36000;
constexpr int32_t kLostViewStep = 1500;

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool IsGuardReaction(int32_t action) { return InRange(action, 90, 178); }

uint8_t Opposite(uint8_t facing) { return facing != 0 ? 0 : 1; }

// The opponent's combo ends once the victim has left its reactions or is about to return to idle.
bool ComboEndsOn(const TFighterRecord& victim) {
    const int32_t a = victim.Action;
    const int32_t next = victim.NextAction;
    // Staying in 180..446, in 590, or in the held action counts as still being in reactions; the
    // three listed next actions end the combo even then.
    const bool leftReactions = !InRange(a, 180, 446) && a != 590 && a != actHeld;
    return leftReactions || next == 1 || next == 20 || next == 70;
}

// Example: level 2 gives 56 frames and levels 4..8 give 20; above 8 the current time is kept.
int32_t InvulnerabilityAfterKo(uint8_t level, int32_t current) {
    if (level <= 1) return 60;
    if (level == 2) return 56;
    if (level == 3) return 40;
    if (level <= 8) return 20;
    return current;
}

// Moves v by step toward d's sign; done wide so extreme positions cannot overflow.
int32_t MoveToward(int32_t v, int64_t d, int64_t step) {
    if (d > 0) return static_cast<int32_t>(static_cast<int64_t>(v) + step);
    if (d < 0) return static_cast<int32_t>(static_cast<int64_t>(v) - step);
    return v;
}

}  // namespace

void UpdateTrail() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        // While afterimages or the high jump last, entries shift one place back; otherwise every
        // entry becomes last frame's entry 0, so the trail collapses onto the fighter.
        if (f.Afterimages != 0 || f.JumpKind == 2) {
            std::copy_backward(f.Trail, f.Trail + kTrailLength - 1, f.Trail + kTrailLength);
        } else {
            std::fill(f.Trail + 1, f.Trail + kTrailLength, f.Trail[0]);
        }
        // FighterPixelPos still holds last frame's camera pass at this point.
        f.Trail[0] =
            TTrailEntry{FighterPixelPos[slot].X, FighterPixelPos[slot].Y, f.Cell, f.BackCell, f.FacingRight};
    }
}

void PostHandlerBookkeeping() {
    TFighterRecord* const fs[2] = {&FighterRecords[0], &FighterRecords[1]};
    for (TFighterRecord* f : fs) {
        // Posture 2 never requests a turn here; other postures request one on frame 1 of an own
        // action with no attack level.
        if (f->Posture != 2 && f->ActionFrame == 1 && f->Action >= actOwnBase && f->AttackLevel == 0) {
            f->TurnRequest = 1;
        }
    }
    for (TFighterRecord* f : fs) {
        // Use counts reset on frame 1 of any action while the fighter has no combo going.
        if (f->ComboHits == 0 && f->ActionFrame == 1) std::fill_n(f->OwnActionUses, actOwnBase, uint8_t{0});
    }
    for (TFighterRecord* f : fs) {
        // Only actions the table has an entry for are counted.
        if (InRange(f->Action, actOwnBase, actOwnBase + actOwnCount - 1) && f->ActionFrame == 2) {
            uint8_t& uses = f->OwnActionUses[f->Action - actOwnBase];
            uses = static_cast<uint8_t>(uses + 1);
        }
    }
    for (TFighterRecord* f : fs) {
        if (!IsGuardReaction(f->Action)) {
            f->GuardStunPoints = 0;
            f->GuardResponseCost = 0;
        }
    }
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& victim = FighterRecords[s];
        TFighterRecord& attacker = FighterRecords[OpponentSlot(s)];
        // Ends the attacker's combo: its totals move to the Last fields and reset, and the victim
        // gets the show time and starter level 1.
        if (!ComboEndsOn(victim) || attacker.ComboHits <= 0) continue;
        attacker.LastComboHits = attacker.ComboHits;
        attacker.ComboHits = 0;
        victim.ComboStarterLevel = 1;
        attacker.LastComboStaminaDamage = attacker.ComboStaminaDamage;
        attacker.LastComboDamage = attacker.ComboDamage;
        attacker.ComboStaminaDamage = 0;
        attacker.ComboDamage = 0;
        victim.ComboShowTime = kComboShowFrames;
        victim.ComboScaling = 0;
    }
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& f = FighterRecords[s];
        // Pre-combo figures update only while the opponent has no combo going, so during a combo
        // they keep the values from before its first hit.
        if (FighterRecords[OpponentSlot(s)].ComboHits != 0) continue;
        f.StaminaBeforeCombo = f.Stamina;
        f.LifeBeforeCombo = f.Life;
    }
    for (TFighterRecord* f : fs) {
        // The timer counts down to -1 and stops there; actions below 601 hold it at 7, and frame 1
        // of an action above 1279 sets it to 5.
        if (f->OwnActionTimer >= 0) f->OwnActionTimer = f->OwnActionTimer - 1;
        if (f->Action < 601) f->OwnActionTimer = 7;
        if (f->Action > 1279 && f->ActionFrame == 1) f->OwnActionTimer = 5;
    }
}

void UpdateInvulnerabilityAndFlash() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        if (f.InvulnerableTime > 0) {
            --f.InvulnerableTime;
            // Hurt boxes are forced off on each frame of invulnerability; this step never turns
            // them back on.
            f.HurtOff = 1;
        }
    }
    UpdateFighterFlashes();
}

void PlaceHeldFighters() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& s = FighterRecords[slot];
        if (s.Action != actHeld) continue;
        const int32_t holder = OpponentSlot(slot);
        TFighterRecord& h = FighterRecords[holder];
        s.AttackOff = 1;
        s.InvulnerableTime = 0;
        s.Cell = h.HeldCell;
        s.CellSheet = 0;
        s.BackCell = 0;
        s.BackCellSheet = 1;
        // Only the low byte of the holder's HeldPosture is used.
        s.Posture = static_cast<uint8_t>(h.HeldPosture & 0xFF);
        // The holder is snapped to the ground only when its posture is below 2.
        if (h.Posture < 2) SnapToGround(holder);
        if (h.HoldMovesSelf == 0) {
            // The offset is mirrored by the holder's Direction. Example: holder X 5000, offset
            // 3000, direction -1 places the held fighter at 2000.
            s.X = WrapAdd32(h.X, WrapMul32(h.HoldOffsetX, h.Direction));
            s.Y = WrapAdd32(h.Y, h.HoldOffsetY);
            s.FacingRight = h.HoldSameFacing != 0 ? h.FacingRight : Opposite(h.FacingRight);
        } else {
            // When the holder moves itself, it is placed from the held fighter using the held
            // fighter's Direction.
            h.X = WrapAdd32(s.X, WrapMul32(h.HoldOffsetX, s.Direction));
            h.Y = WrapAdd32(s.Y, h.HoldOffsetY);
            h.FacingRight = h.HoldSameFacing != 0 ? s.FacingRight : Opposite(s.FacingRight);
        }
    }
}

void ApplyFacingAndMotion() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        const int32_t opponentX = FighterRecords[OpponentSlot(slot)].X;
        if (f.TurnRequest == 1) {
            // Equal X leaves the facing unchanged.
            if (f.X > opponentX) f.FacingRight = 0;
            if (f.X < opponentX) f.FacingRight = 1;
        }
        if (f.TurnRequest == 2) f.FacingRight = Opposite(f.FacingRight);
        f.Direction = f.FacingRight != 0 ? 1 : -1;
    }
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        // Step and impulse are given relative to facing and turned into world values here; the
        // impulse accumulates into velocity while the step moves the fighter for this frame only,
        // and both are zeroed.
        f.StepX = WrapMul32(f.StepX, f.Direction);
        f.ImpulseX = WrapMul32(f.ImpulseX, f.Direction);
        f.VelocityX = WrapAdd32(f.VelocityX, f.ImpulseX);
        f.X = WrapAdd32(WrapAdd32(f.X, f.StepX), f.VelocityX);
        f.ImpulseX = 0;
        f.StepX = 0;
    }
    ClampFightersToScreen();
}

void UpdateCamera() {
    const TFighterRecord& a = FighterRecords[0];
    const TFighterRecord& b = FighterRecords[1];

    // Offset of the fighters' midpoint from the view centre. Example: fighters 10000 and 30000
    // past CameraX give 20000 - 16000 = 4000, a step of 500.
    int64_t d = ((int64_t{a.X} - CameraX) + (int64_t{b.X} - CameraX)) / 2 - kViewCentre;
    int64_t step = std::llabs(d) / 8;
    // Steps under 120 are dropped, so the view holds still while |d| is below 960.
    if (step < 120) step = 0;
    CameraX = MoveToward(CameraX, d, step);

    d = ((int64_t{a.Y} - CameraY) + (int64_t{b.Y} - CameraY)) / 2 - kViewCentre;
    step = std::llabs(d) / 8;
    // Once either fighter has lost enough rounds, the view heads for the top at 1500 per frame
    // regardless of where the fighters are.
    if (a.RoundsLost >= Settings.RoundsToWin || b.RoundsLost >= Settings.RoundsToWin) {
        d = kViewTop;
        step = kLostViewStep;
    }
    if (step < 60) step = 0;
    CameraY = std::clamp(MoveToward(CameraY, d, step), kViewTop, 0);

    // The fighters are clamped again against the moved view before pixel positions are taken.
    ClampFightersToScreen();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        FighterPixelPos[slot] = TPoint{FighterRecords[slot].X / 100, FighterRecords[slot].Y / 100};
    }
}

void RegisterKnockOutAndRegenerate(int32_t slot) {
    if (slot < 0 || slot >= kFightingSlots) return;
    TFighterRecord& f = FighterRecords[slot];

    // Registers once per slot while life is strictly negative, and never in training.
    if (f.Life < 0 && KoRegistered[slot] == 0 && TrainingMode == 0) {
        TEffectSlot& banner = EffectSlots[kBannerEffectSlot];
        banner.X = 0;
        banner.Y = 0;
        banner.Age = 0;
        banner.Kind = fxKo;
        banner.Behind = 0;
        banner.State = 0;
        KoRegistered[slot] = 1;
        f.RoundsLost = static_cast<uint8_t>(f.RoundsLost + 1);
        // A fighter in these reaction or guard ranges is forced into the knockdown.
        if (InRange(f.Action, 180, 290) || IsGuardReaction(f.Action)) {
            f.Action = actKnockdown;
            f.ActionFrame = 0;
            DoKnockdown(slot);
        }
        f.InvulnerableTime = InvulnerabilityAfterKo(f.LastHitLevel, f.InvulnerableTime);
        const int32_t freeze = KoFreezeForLevel(f.LastHitLevel);
        // A negative index means this hit level has no freeze.
        if (freeze >= 0) KoFreezes[freeze](0);
    }

    // Floors come after the K.O. check, so a negative life registers first and is then shown as 0.
    if (f.Stamina < 0) f.Stamina = 0;
    if (f.Life < 0) f.Life = 0;

    if (f.Action < 81) f.Stamina = WrapAdd32(f.Stamina, 64);
    if (f.Action > 1279) f.Stamina = WrapAdd32(f.Stamina, 24);

    f.GuardGauge = WrapAdd32(f.GuardGauge, 10);
    // Guard gauge regains 10 each frame, 4 more outside guard reactions.
    if (!IsGuardReaction(f.Action)) f.GuardGauge = WrapAdd32(f.GuardGauge, 4);

    if (f.Action == actStand) {
        // Standing regeneration grows with the frame count. Example: frame 5 adds 22 stamina and
        // 32 guard gauge.
        const int32_t twice = WrapMul32(2, f.ActionFrame);
        f.Stamina = WrapAdd32(f.Stamina, WrapAdd32(twice, 12));
        f.GuardGauge = WrapAdd32(f.GuardGauge, WrapAdd32(twice, 22));
    }

    if (TrainingMode != 0) {
        f.StocksGained = 0;
        // Training refills only while both fighters stand.
        if (FighterRecords[0].Action == actStand && FighterRecords[1].Action == actStand) {
            f.Stamina = f.LifeMax;
            f.Life = f.LifeMax;
            f.PowerGauge = kTrainingGauge;
            f.PowerGaugeMax = kTrainingGauge;
        }
    }

    // This writes slot 0 whichever slot was passed.
    if (LauncherControls.CheckBox4 != 0) {
        TFighterRecord& p1 = FighterRecords[0];
        p1.Rage = 10000;
        p1.Life = 0;
        p1.StocksGained = 99;
    }

    // Example: posture 2 gains 1 per frame, posture 0 gains 3.
    f.PowerGauge = WrapAdd32(f.PowerGauge, 3 - int32_t{f.Posture});
}

void GainCapsAndStocks(int32_t slot) {
    if (slot < 0 || slot >= kFightingSlots) return;
    TFighterRecord& f = FighterRecords[slot];
    // Gain while the attack is on is its damage in thousands plus 24.
    if (f.AttackOff == 0) f.PowerGauge = WrapAdd32(f.PowerGauge, WrapAdd32(f.Damage / 1000, 24));

    // Each maximum is capped after the value it limits, so a value above a lowered maximum is
    // trimmed only on the next call.
    f.Stamina = std::min(f.Stamina, f.Life);
    f.Life = std::min(f.Life, f.LifeMax);
    f.PowerGauge = std::min(f.PowerGauge, f.PowerGaugeMax);
    f.PowerGaugeMax = std::min(f.PowerGaugeMax, f.PowerGaugeLimit);
    f.GuardGauge = std::min(f.GuardGauge, f.GuardGaugeMax);
    f.GuardGaugeMax = std::min(f.GuardGaugeMax, f.GuardGaugeLimit);

    // Compares against PrevPowerGauge, which this step does not update. Example: 9990 to 10020
    // crosses the line once; crossing two lines at once still gains one stock.
    if (f.PowerGauge / kStockSize > f.PrevPowerGauge / kStockSize) {
        SpawnEffect(f.X / 100, f.Y / 100, fxGaugeLevel, 0);  // no free slot drops only the effect
        f.GuardGauge = std::min(WrapAdd32(f.GuardGauge, kStockSize), f.GuardGaugeMax);
        f.StocksGained = WrapAdd32(f.StocksGained, 1);
    }
}

void TickFighterTimers() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        if (f.ThrowProtection > 0) --f.ThrowProtection;
        // Rage decays by 2 toward 0 only while below 10000; at 10000 or more it holds.
        if (f.Rage < 10000) f.Rage = f.Rage > 2 ? f.Rage - 2 : 0;
        f.SwingClock = WrapAdd32(f.SwingClock, 1);
    }
}
