/*
 * Gives pad-level helpers for the computer player. Each writes the Press and Hold fields of the
 * own record, and some also the input histories, deciding from the opponent's record.
 * CpuReactToDistance runs four rules in a fixed order, so JumpIn, run last, can still press up
 * after NoJumping cleared it. CpuGuard and CpuTurnToOpponent wipe the pad before setting their own
 * hold. The rest update facing, start the palette flash and spawn the dust effect.
 */
#include "framework/cpu_helpers.h"

#include "framework/effect_slots.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Fighter values come from fighter code and files; compare and add in 64 bits so no sum overflows.
using Wide = int64_t;

// Both ends are inclusive.
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Own action or the action latched at the last hit lies in the hit, knockdown and floor states.
bool Reeling(const TFighterRecord& own) {
    // actHitStandLight..actWakeUp spans 180..450, which also takes in the guard crushes, actHeld,
    // the bounces and the floor states.
    return InRange(own.Action, actHitStandLight, actWakeUp) ||
           InRange(own.CheckedAction, actHitStandLight, actWakeUp);
}

void CloseRangeCrouchAttack(TFighterRecord& own, const TFighterRecord& opp, Wide distance, Wide range) {
    // Every condition must hold: distance under range + 2400, both fighters standing or crouching,
    // opponent HurtOff 0, AttackLevel under 2, CpuGuardHandled 0, and the opponent's action under
    // 12 frames. With CpuRange 1000, distance 2000 passes and, being under 500 + 2080 = 2580,
    // takes the light kick.
    if (!(distance < range + 2400 && opp.Posture < psAir && own.Posture < psAir && opp.HurtOff == 0 &&
          opp.AttackLevel < 2 && own.CpuGuardHandled == 0 && opp.ActionFrame < 12)) {
        return;
    }
    // Up, back and the four attack presses are cleared so the kick chosen below is the only
    // attack. PressDown and the forward fields keep what they had.
    own.PressUp = 0;
    own.PressBack = 0;
    own.PressLP = 0;
    own.PressLK = 0;
    own.PressHP = 0;
    own.PressHK = 0;
    own.HoldUp = 0;
    own.HoldDown = 1;
    if (distance < range / 2 + 2080) {
        own.PressLK = 1;
    } else {
        own.PressHK = 1;
    }
    // With range 1000 this needs distance under 1450, and it sets both holds to 2 together.
    if (distance < range / 4 + 1200 && opp.ThrowProtection < 2 && opp.AttackOff != 0 &&
        (opp.ActionFrame < 2 || opp.ActionFrame > 12)) {
        own.HoldLP = 2;
        own.HoldLK = 2;
    }
    // A crouching opponent in its first two frames also draws a light punch on top of the kick.
    if (own.Posture < psAir && distance < range / 4 + 2400 && opp.Posture == psCrouch &&
        opp.ActionFrame < 2) {
        own.PressLP = 1;
    }
}

void Reversal(int32_t slot, TFighterRecord& own, const TFighterRecord& opp, Wide distance) {
    // This fires only against an opponent's own action (1280 and up) in its first five frames,
    // within 6200.
    if (!(opp.AttackOff == 0 && opp.HurtOff == 0 && opp.ActionFrame < 5 && opp.Action >= actOwnBase &&
          distance < 6200)) {
        return;
    }
    // Written as listed: the history is newest-first, so this forms no motion on purpose.
    InjectInputHistory(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    own.PressHP = 1;
}

void NoJumping(TFighterRecord& own, const TFighterRecord& opp, Wide distance, Wide range) {
    // Up stays as pressed while a grounded opponent is nearer than three ranges, or while a
    // crouching opponent is in the first four frames of its own action.
    if (opp.Posture < psAir && distance < 3 * range) return;
    if (opp.Posture == psCrouch && opp.Action >= actOwnBase && opp.ActionFrame < 4) return;
    // Otherwise up is cleared, unless the opponent is in a guard, hit or knockdown state
    // (90..446).
    if (opp.Action < actGuardStandLight || opp.Action > actWallRebound) {
        own.PressUp = 0;
        own.HoldUp = 0;
    }
}

void JumpIn(int32_t slot, TFighterRecord& own, const TFighterRecord& opp, Wide distance, Wide range) {
    // This needs distance strictly between range + 2400 and range + 12000, an opponent above
    // crouch posture, and this fighter grounded. It also needs the jump and dash group open on no
    // contact and the opponent's normal group closed.
    if (!(range + 2400 < distance && distance < range + 12000 && opp.Posture > psCrouch &&
          own.Posture < psAir && opp.HurtOff == 0 && opp.AttackOff != 0 &&
          own.CancelOnNone[cgJumpDash] != 0 && opp.CancelOnNone[cgNormal] == 0 && opp.OwnActionTimer > 4)) {
        return;
    }
    // Clearing also wipes the pad state, so up and forward are the only inputs left.
    ClearInputHistories(slot);
    own.PressUp = 1;
    own.HoldUp = 2;
    own.PressForward = 1;
    own.HoldForward = 2;
}

}  // namespace

void ClearPadState(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.PressUp = 0;
    r.PressDown = 0;
    r.PressBack = 0;
    r.PressForward = 0;
    r.PressLP = 0;
    r.PressHP = 0;
    r.PressLK = 0;
    r.PressHK = 0;
    r.HoldUp = 0;
    r.HoldDown = 0;
    r.HoldBack = 0;
    r.HoldForward = 0;
    r.HoldLP = 0;
    r.HoldHP = 0;
    r.HoldLK = 0;
    r.HoldHK = 0;
}

void CpuGuard(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // Guarding starts when the opponent's OwnActionTimer is 0..5, its AttackOff is 0, or this
    // fighter is reeling.
    const bool threatened = InRange(opp.OwnActionTimer, 0, 5) || opp.AttackOff == 0 || Reeling(own);
    if (!threatened) return;
    ClearPadState(slot);
    ClearInputHistories(slot);
    own.HoldBack = 4;
    // A crouching opponent, or one with UnguardableStand set, is guarded crouching.
    if (opp.UnguardableStand != 0 || opp.Posture == psCrouch) {
        own.HoldDown = 4;
        own.PressDown = 1;
    }
    // An overhead must be guarded standing, whatever the opponent's posture.
    if (opp.UnguardableCrouch != 0) {
        own.HoldDown = 0;
        own.PressDown = 0;
    }
}

void CpuReactToDistance(int32_t slot, int32_t distance) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const Wide d = distance;
    const Wide range = own.CpuRange;
    CloseRangeCrouchAttack(own, opp, d, range);
    Reversal(slot, own, opp, d);
    NoJumping(own, opp, d, range);
    JumpIn(slot, own, opp, d, range);
}

void CpuRandomAction(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // The distance is always measured between slots 0 and 1, taken as an absolute value in 64
    // bits.
    Wide distance = Wide{FighterRecords[0].X} - FighterRecords[1].X;
    if (distance < 0) distance = -distance;
    ClearInputHistories(slot);  // pad state and both histories

    if (distance < 1600) {
        // k is a random draw, doubled, plus the opponent's posture. A draw of 1 against a
        // crouching opponent gives 3 and a light punch.
        const int32_t k = RandInt(2) * 2 + opp.Posture;
        switch (k) {
            case 0:
            case 4: own.PressLK = 1; break;
            case 1:
            case 2:
            case 3:
            case 5: own.PressLP = 1; break;
            default: break;
        }
        if (RandInt(2) == 0) {
            own.PressDown = 1;
            own.HoldDown = 1;
        }
        if (RandInt(2) == 0) {
            own.PressForward = 1;
            own.HoldForward = 1;
        }
    } else if (distance <= 4000) {
        // Here k 3 or 4 presses up instead of a button. A draw of 0 against a standing opponent
        // gives k 0 and a heavy kick.
        const int32_t k = RandInt(2) * 2 + opp.Posture;
        switch (k) {
            case 0: own.PressHK = 1; break;
            case 1:
            case 2:
            case 5: own.PressHP = 1; break;
            case 3:
            case 4: own.PressUp = 1; break;
            default: break;
        }
        if (RandInt(2) == 0) own.PressDown = 1;
        if (RandInt(2) == 0) own.PressForward = 1;
    } else if (distance <= 30000) {
        if (own.CpuThink != nullptr) own.CpuThink(slot);
    }
}

void CpuRandomButtons(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    for (int32_t draw = 0; draw < 2; ++draw) {
        // There are two independent draws. Values 20..39 press a light button in 10-wide bands and
        // 40..79 a heavy one in 20-wide bands. Any other value presses nothing, and presses are
        // only ever set here.
        const int32_t r = RandInt(300);
        if (InRange(r, 20, 29)) {
            own.PressLP = 1;
        } else if (InRange(r, 30, 39)) {
            own.PressLK = 1;
        } else if (InRange(r, 40, 59)) {
            own.PressHP = 1;
        } else if (InRange(r, 60, 79)) {
            own.PressHK = 1;
        }
    }
}

void CpuTurnToOpponent(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    if (own.Posture >= psAir) return;
    // The opponent counts as behind when it is on the side opposite to FacingRight. Equal X never
    // counts.
    const bool behind = own.FacingRight != 0 ? opp.X < own.X : opp.X > own.X;
    if (!behind) return;
    ClearPadState(slot);
    own.HoldBack = 5;
}

void StartSuperFlash(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.PaletteFlashRed = 32;
    r.PaletteFlashGreen = 144;
    r.PaletteFlashBlue = 640;
    r.PaletteFlashCycle = 0;
    // The colours and cycle are always reset, but the frame count is only set while
    // SuppressPaletteChange is 0.
    if (SuppressPaletteChange == 0) r.PaletteFlashFrames = 12;
}

void SpawnGroundEffect(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    const TFighterRecord& r = FighterRecords[slot];
    const int32_t e = SpawnEffect(r.X / 100, 204, fxDust, 0);
    // A negative index means no effect was spawned, so there is nothing to orient.
    if (e < 0) return;
    EffectSlots[e].Side = r.FacingRight != 0 ? 0 : 1;  // 1: facing left
}

void UpdateFacing(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    const bool left = FighterRecords[OpponentSlot(slot)].X < own.X;
    // Equal X faces right, with Direction 1.
    own.FacingRight = left ? 0 : 1;
    own.Direction = left ? -1 : 1;
}

void UpdateDirection(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& own = FighterRecords[slot];
    // This is the same test as UpdateFacing, but FacingRight is left alone.
    own.Direction = FighterRecords[OpponentSlot(slot)].X < own.X ? -1 : 1;
}
