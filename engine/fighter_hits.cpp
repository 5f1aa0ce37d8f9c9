/*
 * Resolves one frame of contact between the two fighting slots as a fixed sequence driven by
 * ResolveFighterHits. Preamble measures relative speed, resets the frame's results, strips
 * reactions that cannot apply, pushes the bodies apart and fills FighterHitPair and
 * BoxHitResult[2] from the box tests. Contact then runs for each slot whose pair is positive,
 * choosing the defender's action, spark, hit-stop and combo count, and damage is applied once for
 * both sides before Consequences, the armor check, FirstPicture and Tail. The steps share state
 * through TContactWork and the global fighter records, so their order matters: later steps read
 * the CancelMode, actions and pairs that earlier ones wrote.
 */
#include "engine/fighter_hits.h"

#include <algorithm>
#include <cstdlib>

#include "engine/battle_globals.h"
#include "engine/damage.h"
#include "engine/hit_boxes.h"
#include "engine/motion.h"
#include "engine/reactions.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

// Caps on the speed differences handed to ApplyContactDamage, in units of 256 velocity steps
// because SpeedDiff divides by 256.
constexpr int32_t kMaxDvx = 14;
constexpr int32_t kMaxDvy = 16;
// Extra hit-stop frames Contact adds when the defender's own attack was still active.
constexpr int32_t kCounterHitStop = 8;
// Hit-stop frames Tail gives both sides after a trade; kClashHitStop applies instead when either
// fighter's clash stops attacks.
constexpr int32_t kTradeHitStop = 2;
constexpr int32_t kClashHitStop = 12;
constexpr int32_t kComboFlash = 4;
// Upper bound of the clamp Consequences applies to both fighters' actions.
constexpr int32_t kMaxAction = 2560;
// Action a thrown defender is put into; OneHitArmor and Tail test for it.
constexpr int32_t kActHeld = 360;

// Everything the steps pass on within one resolution.
struct TContactWork {
    int32_t Dvx;
    int32_t Dvy;
    // Indexed by attacker slot: whether it faces away, whether it hit cleanly, where its boxes met
    // the defender's, and whether the hit was a counter.
    TContactFacts Facts[kFightingSlots];
    TPoint ClashPoint;
};

TFighterRecord& Fighter(int32_t s) { return FighterRecords[s]; }

// Done in 64 bits so the difference of two summed 32-bit values cannot overflow. Example: a =
// 1000, b = -500 gives 1500 / 256 = 5, under the cap of 14, so 5.
int32_t SpeedDiff(int64_t a, int64_t b, int32_t cap) {
    return static_cast<int32_t>(std::min<int64_t>(std::llabs(a - b) / 256, cap));
}

bool InKnockdown(int32_t action) { return action == 370 || action == 371 || action == 380; }
bool Lying(int32_t action) { return action == 440 || action == 443; }

// Any posture other than standing or crouching counts as airborne.
bool Unguardable(const TFighterRecord& attacker, uint8_t posture) {
    if (posture == psStand) return attacker.UnguardableStand != 0;
    if (posture == psCrouch) return attacker.UnguardableCrouch != 0;
    return attacker.UnguardableAir != 0;
}

void Preamble(TContactWork& w) {
    TFighterRecord& p1 = Fighter(0);
    TFighterRecord& p2 = Fighter(1);
    // Horizontal movement is the frame's step plus velocity for each fighter.
    w.Dvx = SpeedDiff(int64_t{p1.StepX} + p1.VelocityX, int64_t{p2.StepX} + p2.VelocityX, kMaxDvx);
    w.Dvy = SpeedDiff(p1.VelocityY, p2.VelocityY, kMaxDvy);
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& r = Fighter(s);
        const TFighterRecord& o = Fighter(1 - s);
        w.Facts[s] = TContactFacts{};
        // Equal X for both fighters never counts as facing away.
        w.Facts[s].FacingAway = (r.FacingRight == 1 && r.X > o.X) || (r.FacingRight == 0 && r.X < o.X);
    }

    // Cleared first so a side whose test is skipped below reports no contact.
    FighterHitPair[0] = 0;
    FighterHitPair[1] = 0;
    BoxHitResult[2] = 0;
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& r = Fighter(s);
        r.CancelMode = cmNone;
        // Snapshot that OneHitArmor restores when armor absorbs a hit after a reaction has
        // overwritten the action.
        r.CheckedAction = r.Action;
        r.CheckedFrame = r.ActionFrame;
    }

    // Throws cannot be guarded.
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        TFighterRecord& a = Fighter(i);
        const TFighterRecord& d = Fighter(1 - i);
        // The third argument is true when the defender's attack is still on, the same counter test
        // Contact uses.
        if (ReactionCodeFor(a.Attack, d.Posture, d.AttackOff == 0) == hrThrow) {
            a.UnguardableStand = 1;
            a.UnguardableCrouch = 1;
            a.UnguardableAir = 1;
        }
    }
    // A protected defender cannot be thrown; an attack with no reaction against this defender never lands.
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        TFighterRecord& a = Fighter(i);
        const TFighterRecord& d = Fighter(1 - i);
        // All six codes are rewritten, so no later lookup in Contact can return a throw against a
        // protected defender.
        if (d.ThrowProtection > 0) {
            uint8_t* codes[] = {&a.Attack.VsStanding,         &a.Attack.VsCrouching,
                                &a.Attack.VsAirborne,         &a.Attack.CounterVsStanding,
                                &a.Attack.CounterVsCrouching, &a.Attack.CounterVsAirborne};
            for (uint8_t* c : codes) {
                if (*c == hrThrow) *c = hrNone;
            }
        }
        // Runs after the rewrite above, so a throw against a protected defender lands here with no
        // reaction and its attack is switched off.
        if (ReactionCodeFor(a.Attack, d.Posture, false) == hrNone ||
            (d.AttackOff == 0 && ReactionCodeFor(a.Attack, d.Posture, true) == hrNone)) {
            a.AttackOff = 1;
        }
    }
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& d = Fighter(s);
        // Throws were made unguardable above, so they always cancel the defender's guard here.
        if (Unguardable(Fighter(1 - s), d.Posture)) d.GuardState = gsNone;
    }

    // Pixel positions are taken before the push, so all box tests below use where the fighters
    // stood before separation.
    const TPoint pix0 = FighterPixelPos[0];
    const TPoint pix1 = FighterPixelPos[1];
    SeparatePush(TPushParty{&p1.X, pix0, &p1.CurrentBoxes.PushBox, p1.PushOff != 0},
                 TPushParty{&p2.X, pix1, &p2.CurrentBoxes.PushBox, p2.PushOff != 0});

    w.Facts[0].CleanHit = CleanHit(pix0, p1.Anchor, p2.CurrentBoxes, pix1, p1.AutoHit != 0);
    w.Facts[1].CleanHit = CleanHit(pix1, p2.Anchor, p1.CurrentBoxes, pix0, p2.AutoHit != 0);

    if (p1.AttackOff == 0 && p2.HurtOff == 0) {
        const TPairResult r =
            TestBoxPairs(p1.CurrentBoxes, pix0, p2.CurrentBoxes, pix1, TPairOrder::AttackFirst);
        FighterHitPair[0] = r.Pair;
        w.Facts[0].ContactPoint = ContactPointOf(r);
    }
    if (p2.AttackOff == 0 && p1.HurtOff == 0) {
        const TPairResult r =
            TestBoxPairs(p2.CurrentBoxes, pix1, p1.CurrentBoxes, pix0, TPairOrder::HurtFirst);
        FighterHitPair[1] = r.Pair;
        w.Facts[1].ContactPoint = ContactPointOf(r);
    }

    const bool clashFirst = p1.ClashFirst != 0 || p2.ClashFirst != 0;
    // The clash test runs when neither attack found a hurt box, or whenever a fighter asks for
    // clashes first; once it runs, both hit pairs are discarded whether or not the boxes clash.
    if ((FighterHitPair[0] == 0 && FighterHitPair[1] == 0) || clashFirst) {
        if (p1.AttackOff == 0 && p2.AttackOff == 0 && p1.NoClash == 0 && p2.NoClash == 0) {
            FighterHitPair[0] = 0;
            FighterHitPair[1] = 0;
            const TPairResult r =
                TestBoxPairs(p1.CurrentBoxes, pix0, p2.CurrentBoxes, pix1, TPairOrder::Clash);
            BoxHitResult[2] = r.Pair;
            w.ClashPoint = ContactPointOf(r);
            if (r.Pair > 0) {
                // When neither side stops attacks, both stay live and the trade is finished in
                // Tail, which still gives both sides hit-stop and a guarded cancel mode.
                if (p1.ClashStopsAttacks != 0 || p2.ClashStopsAttacks != 0) {
                    p1.AttackOff = 1;
                    p2.AttackOff = 1;
                    SpawnEffect(w.ClashPoint.X, w.ClashPoint.Y, fxClash, 0);
                } else {
                    SpawnEffect(w.ClashPoint.X, w.ClashPoint.Y, fxTrade, 0);
                }
            }
        }
    }

    for (int32_t i = 0; i < kFightingSlots; ++i) {
        const TFighterRecord& a = Fighter(i);
        const TFighterRecord& d = Fighter(1 - i);
        // A weak grounded attack passes over a fighter that a weak attack knocked down.
        if (InKnockdown(d.Action) && a.Posture < psAir && a.HitsKnockedDown == 0 && RealMode == 0 &&
            a.AttackLevel < 2 && d.LastHitLevel < 2) {
            FighterHitPair[i] = 0;
        }
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        const TFighterRecord& a = Fighter(i);
        // Runs after the pass-over rule, so an auto-hit overrides it; the lying check below still
        // overrides the auto-hit.
        if (a.AutoHit != 0 && a.AttackOff == 0 && Fighter(1 - i).HurtOff == 0) FighterHitPair[i] = 1;
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (Lying(Fighter(1 - i).Action) && Fighter(i).HitsLying == 0) FighterHitPair[i] = 0;
    }
}

void Contact(int32_t i, TContactWork& w) {
    TFighterRecord& a = Fighter(i);
    TFighterRecord& d = Fighter(1 - i);
    // A defender whose own attack is still on is hit on a counter.
    const bool counter = d.AttackOff == 0;
    w.Facts[i].Counter = counter ? 1 : 0;
    a.CancelMode = cmHit;

    const uint8_t code = ReactionCodeFor(a.Attack, d.Posture, counter);
    // A no-flinch reaction leaves the defender's animation where it was.
    if (code != hrNoFlinch) d.ActionFrame = 0;
    if (a.Afterimages == 0) {
        // Integer gain from the reaction code and the attacker's posture value. Example: code 45,
        // posture 1 gives (45 / 20) * 18 = 36.
        a.PowerGauge = WrapAdd32(a.PowerGauge, (code / 20) * (24 - 6 * a.Posture));
    }
    if (code == hrThrow) {
        // A nonzero clash result means the throw's boxes clashed this frame.
        if (BoxHitResult[2] == 0) {
            d.Action = kActHeld;
        } else {
            a.CancelMode = cmNone;  // a throw whose boxes clashed holds nobody
        }
    } else {
        d.Action = ReactionAction(code, d.GuardState, d.Posture, d.Action);
    }
    ApplyReactionSwaps(d, a.Posture, a.Attack.AttackClass, a.KeepReaction != 0, false);

    a.ContactReaction = SeverityCodeFor(a.Attack, d.Posture, counter);
    if (IsGuardAction(d.Action)) a.CancelMode = cmGuarded;

    SpawnContactSpark(w.Facts[i].ContactPoint, a.ContactReaction, a.CancelMode == cmGuarded,
                      a.FacingRight == 1 ? 1 : 0);

    int32_t stop = a.HitStopOverride != 0 ? a.HitStopFrames : ReactionHitStop(a.ContactReaction);
    // Example: a base stop of 10 becomes 18 on a counter.
    if (counter) stop = WrapAdd32(stop, kCounterHitStop);
    FighterHitStop[i] = stop;

    if (d.HitArmor == 0 && a.ContactReaction != hrNone && a.ContactReaction != hrNoFlinch) {
        // Integer halving, toward zero, for any hit that flinches a defender without armor.
        d.VelocityY /= 2;
    }

    // ComboHits of 1 clears the caption flags set just above, so the first hit of a combo never
    // shows the alternate caption.
    if (IsComboAction(d.Action)) {
        a.ComboHits = WrapAdd32(a.ComboHits, 1);
        a.ComboFlashTime = kComboFlash;
        if (UpdateRecoveryWindow(1 - i) != 0) a.ComboCaptionAlt = 1;
        if (a.VictimLanded != 0) a.ComboCaptionAlt = 1;
        if (a.ComboHits == 1) {
            a.ComboCaptionAlt = 0;
            a.VictimLanded = 0;
        }
    }
}

// Runs only for attackers whose CancelMode Contact left set, after damage; slot 0's changes to
// actions are visible when slot 1 runs.
void Consequences(int32_t i, const TContactWork& w) {
    TFighterRecord& a = Fighter(i);
    TFighterRecord& d = Fighter(1 - i);
    const TPoint at = w.Facts[i].ContactPoint;
    if (!IsGuardAction(d.Action)) {
        const int32_t stance = CounterStanceAction(d, a.Attack.AttackClass);
        if (stance > 0) {
            d.Action = stance;
            d.ActionFrame = 0;
        }
    }
    if (!IsGuardAction(d.Action) && a.HitSpawnKind > 0) {
        // Contact points are in pixels; multiplying by 100 returns to record units, where
        // UpdateCamera takes pixels as X / 100.
        SpawnHitObject(i, a.HitSpawnKind, WrapMul32(at.X, 100), WrapMul32(at.Y, 100), a.FacingRight,
                       a.SpawnRunsInFreeze, false);
        // Cleared so each attack spawns its hit object once.
        a.HitSpawnKind = 0;
    }
    if (a.CancelMode == cmGuarded && a.GuardSpawnKind > 0) {
        // Facing as the hit spawn takes it, never a stale one from the slot's earlier use.
        SpawnHitObject(i, a.GuardSpawnKind, WrapMul32(at.X, 100), WrapMul32(at.Y, 100), a.FacingRight,
                       a.SpawnRunsInFreeze, false);
        a.GuardSpawnKind = 0;
    }
    // The attacker does not switch to its on-hit action when the defender also landed an attack
    // this frame.
    if (!IsGuardAction(d.Action) && a.ActionOnHit > 0 && d.CancelMode == cmNone) {
        a.Action = a.ActionOnHit;
        a.ActionFrame = 0;
    }
    if (a.CancelMode == cmGuarded && a.ActionOnGuard > 0) {
        a.Action = a.ActionOnGuard;
        a.ActionFrame = 0;
    }
    // Clamps both fighters, not just this attacker, on each call.
    for (int32_t s = 0; s < kFightingSlots; ++s)
        Fighter(s).Action = std::clamp(Fighter(s).Action, 0, kMaxAction);
}

void OneHitArmor() {
    for (int32_t f = 0; f < kFightingSlots; ++f) {
        TFighterRecord& r = Fighter(f);
        // Armor applies to a fighter the opponent's attack reached this frame, and is used up even
        // when the hit is too strong to absorb.
        if (FighterHitPair[1 - f] <= 0 || r.HitArmor == 0) continue;
        r.HitArmor = 0;
        // An absorbed hit puts back the action and frame from Preamble's snapshot, undoing
        // whatever Contact or Consequences set; a throw is never absorbed.
        if (r.LastHitLevel < 2 && r.Action != kActHeld) {
            r.Action = r.CheckedAction;
            r.ActionFrame = r.CheckedFrame;
            FlashArmor(r);
        }
    }
}

void FirstPicture(int32_t i) {
    TFighterRecord& d = Fighter(1 - i);
    d.CellSheet = 0;
    const int32_t entry = FirstPictureEntry(d.Action);
    // A negative entry leaves the current cell, while the sheet is reset to 0 either way.
    if (entry >= 0) d.Cell = d.CommonCells.At(entry);
}

void Tail() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        // An attack without multi-hit lands once and is then switched off.
        if (FighterHitPair[s] > 0 && Fighter(s).MultiHit == 0) Fighter(s).AttackOff = 1;
    }
    // Both fighters holding each other means both throws landed; each drops into an action chosen
    // by its own posture.
    if (Fighter(0).Action == kActHeld && Fighter(1).Action == kActHeld) {
        // Each holds the other: neither throw stands.
        for (int32_t s = 0; s < kFightingSlots; ++s) {
            TFighterRecord& r = Fighter(s);
            r.ActionFrame = 0;
            r.Action = r.Posture == psStand ? 180 : r.Posture == psCrouch ? 240 : 270;
        }
    }
    // A clash or trade overrides the hit-stops and cancel modes Contact set, and marks both pairs
    // as landed for the round loop.
    if (BoxHitResult[2] > 0) {
        const bool stops = Fighter(0).ClashStopsAttacks != 0 || Fighter(1).ClashStopsAttacks != 0;
        for (int32_t s = 0; s < kFightingSlots; ++s) {
            Fighter(s).CancelMode = cmGuarded;
            FighterHitStop[s] = stops ? kClashHitStop : kTradeHitStop;
            FighterHitPair[s] = 1;
        }
    }
}

}  // namespace

void ResolveFighterHits() {
    TContactWork w{};
    Preamble(w);
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (FighterHitPair[i] > 0) Contact(i, w);
    }
    // Damage for both sides is applied in one call, after both Contacts, from the facts Preamble
    // and Contact filled.
    ApplyContactDamage(w.Facts, w.Dvx, w.Dvy);
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        // Contact leaves CancelMode at none only for a throw whose boxes clashed, so that attacker
        // gets no consequences.
        if (Fighter(i).CancelMode != cmNone) Consequences(i, w);
    }
    OneHitArmor();
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (Fighter(i).CancelMode != cmNone) FirstPicture(i);
    }
    Tail();
}
