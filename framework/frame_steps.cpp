/*
 * Three per-frame passes over fighters 0 and 1. ApplyFighterFrameDefaults resets each record's
 * per-frame request fields and the screen shake. DispatchFighterActions calls each fighter's
 * handler for its current action, then clears hit armour where the action changed.
 * ApplyNextActions turns a pending NextAction into the new action at frame 0. ApplyNextActions
 * leaves NextAction at 0, which it would itself read as a request for action 0, so the defaults
 * must run again before the next ApplyNextActions.
 */
#include "framework/frame_steps.h"

#include <algorithm>

#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// The holder has left its throw or grab: the held fighter drops.
void ReleaseHeldFighter(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The hold ends only when the holder is in a common action below actOwnBase; a holder in one
    // of its own actions keeps the held fighter.
    if (r.Action == actHeld && FighterRecords[OpponentSlot(slot)].Action < actOwnBase) {
        r.Action = actKnockdown;
        r.ActionFrame = 0;
    }
}

void ApplyDefaults(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Guard, dash and turn
    r.GuardState = gsNone;
    r.DashPermit = 0;
    r.TurnRequest = 0;
    r.HitTintCycle = 0;
    // Hold
    r.HoldSameFacing = 0;
    r.HoldOffsetX = 0;
    r.HoldOffsetY = 0;
    r.HoldMovesSelf = 0;
    r.HeldPosture = psAir;
    // Attack kind
    r.AutoHit = 0;
    r.RunDuringFreeze = 0;
    r.SpawnRunsInFreeze = 0;
    // Cells
    r.CellSheet = 0;
    r.BackCell = 0;
    r.BackCellSheet = 1;
    // Spawn requests
    r.HitSpawnKind = 0;
    r.GuardSpawnKind = 0;
    r.SpawnKind = 0;
    r.SpawnFlip = 0;
    r.SpawnOffsetX = 0;
    r.SpawnOffsetY = 0;
    // Push: own actions keep the strength they set after their first frame.
    if (r.Action < actOwnBase || r.ActionFrame == 0) r.PushStrength = 1;
    // Flags
    r.NoGravity = 0;
    r.NoClash = 0;
    r.ClashFirst = 0;
    r.ClashStopsAttacks = 0;
    r.NoPushback = 0;
    r.NoDamage = 0;
    r.HitsLying = 0;
    r.HitsKnockedDown = 0;
    r.GrabOpponent = 0;
    r.KeepReaction = 0;
    r.NoShadow = 0;
    r.GuardDamagePercent = 100;
    // Looks
    r.HitTintOn = 0;
    r.HideStage = 0;
    r.GuardedDamageBonus = 0;

    ReleaseHeldFighter(slot);

    // State
    r.Afterimages = 0;
    r.HurtOff = 0;
    r.ComboCost = 0;
    r.PushOff = 0;
    r.HitStopOverride = 0;
    r.SuperFlashLevel = 0;
    r.AttackLevel = 0;
    // Requests
    r.CounterOnStrike = 0;
    r.CounterOnAir = 0;
    r.CounterOnLow = 0;
    r.ActionOnHit = 0;
    r.ActionOnGuard = 0;
    r.NextAction = -1;
    r.LandingAction = actStand;
    // Unguardable
    r.UnguardableStand = 0;
    r.UnguardableCrouch = 0;
    r.UnguardableAir = 0;
    r.MultiHit = 0;
    // Posture
    r.PrevPosture = r.Posture;
}

}  // namespace

void ApplyFighterFrameDefaults() {
    ApplyDefaults(0);
    ApplyDefaults(1);
    ShakeX = 0;
    ShakeY = 0;
}

void DispatchFighterActions() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        const int32_t action = FighterRecords[slot].Action;
        // Negative, out-of-range and held actions run no handler, nor does an action whose entry
        // is empty.
        if (action < 0 || action > actLastAction || action == actHeld) continue;
        const TActionHandler handler = FighterRecords[slot].ActionHandlers[action];
        if (handler != nullptr) handler(slot);
    }
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        // Checked only after both handlers have run.
        if (r.Action != r.PrevAction) r.HitArmor = 0;
    }
}

void ApplyNextActions() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        if (r.NextAction < 0) continue;
        // The normal-group cancels are closed so the new action starts with none open from the old
        // one.
        r.CancelOnNone[cgNormal] = 0;
        r.CancelOnGuard[cgNormal] = 0;
        r.CancelOnHit[cgNormal] = 0;
        // A request past the last action becomes actLastAction instead of an index beyond the
        // handler table.
        r.Action = std::min(r.NextAction, actLastAction);
        r.ActionFrame = 0;
        // Reset to 0, not -1.
        r.NextAction = 0;
    }
}
