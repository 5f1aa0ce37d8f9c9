/*
 * Resolves contacts of fighter objects. ResolveObjectClash pits a player 1 object against a player
 * 2 object, and ResolveObjectHits tests one object against a fighter, who may be its own owner.
 * Each clears BoxHitResult, separates push boxes, tests attack against hurt boxes both ways and
 * attack against attack for a clash, and sets HitResult to 2 for a hit, 1 for a guard or clash,
 * and 0 for none. A fighter contact picks the reaction action, adds hit stop to
 * ObjectHitStop[Owner] and counts the combo. ObjectDamage then spends stamina, life, guard and
 * gauges, and the object may change kind or spawn others. HitThisFrame feeds LatchObjectHits,
 * which switches off single-hit attacks.
 */
#include "engine/object_hits.h"

#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/guard.h"
#include "engine/hit_boxes.h"
#include "engine/motion.h"
#include "engine/reactions.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kCounterHitStop = 8;
constexpr int32_t kCrushHitStop = 12;
constexpr int32_t kComboFlash = 4;
// Action the target takes when a throw reaction catches it.
constexpr int32_t kActHeld = 360;
// Rage the target gains on a weak guard and the owner loses on each hit or guard.
constexpr int32_t kRageCost = 160;
constexpr int32_t kRageCap = 10000;
constexpr int32_t kRoundTimePerHit = 40;
constexpr int32_t kLabelStaminaBreak = 4;
constexpr int32_t kLabelGuardCrush = 6;

// Level factor by the target's last level taken minus the object's level, -3..4.
constexpr int32_t kLevelFactor[] = {94, 96, 98, 100, 102, 104, 106, 108};

bool ValidSlot(int32_t s) { return s >= 0 && s < kFightingSlots; }

TPoint PixelOf(int32_t x, int32_t y) { return TPoint{x / 100, y / 100}; }

// a * b div c with the product wrapping as 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) { return WrapMul32(a, b) / c; }

int32_t Real(long double v) { return static_cast<int32_t>(TruncFloat(v)); }
int32_t Scale(int32_t v, double f) { return Real(static_cast<long double>(static_cast<double>(v) * f)); }

// When no effect slot is free, nothing is tagged.
void SpawnAt(TPoint p, int32_t kind, int32_t side, int32_t variant) {
    const int32_t slot = SpawnEffect(p.X, p.Y, kind, 0);
    if (slot < 0) return;
    EffectSlots[slot].Side = side;
    EffectSlots[slot].Variant = variant;
}

void BoxesOff(TFighterObject& o) {
    o.AttackOff = 1;
    o.HurtOff = 1;
    o.PushOff = 1;
}

// The entry of StruckKinds an attack of class picks.
int32_t StruckEntry(uint8_t attackClass) {
    if (attackClass <= acMid) return 0;
    if (attackClass == acLow) return 2;
    return 1;
}

// Both strikes of a clash read HitResult values set before either runs. The first may change the
// second object's Kind, but not its HitResult.
void Strike(int32_t strikerSlot, int32_t strikerIndex, int32_t victimSlot, int32_t victimIndex) {
    TFighterObject& s = *ObjectAt(strikerSlot, strikerIndex);
    TFighterObject& v = *ObjectAt(victimSlot, victimIndex);
    if (s.HitResult <= 0) return;
    const int32_t struck = v.StruckKinds[StruckEntry(s.Attack.AttackClass)];
    // The victim's own result is not consulted: any positive striker result switches it to its
    // StruckKinds entry.
    if (struck > 0) {
        v.Kind = struck;
        v.Frame = 0;
        ResetObjectTrail(victimSlot, victimIndex);
    }
    // Only a clean hit spawns. A clash leaves both objects at 1, so neither spawns.
    if (s.HitResult == 2 && s.SpawnKindOnHit > 0) {
        // Without a free slot the request stays for a later frame.
        if (SpawnHitObject(strikerSlot, s.SpawnKindOnHit, s.X, s.Y, s.Facing, s.ChildRunsInFreeze, false) >=
            0) {
            s.SpawnKindOnHit = 0;
        }
    }
    // KindAfterHit applies on a clash as well as on a hit.
    if (s.KindAfterHit > 0) {
        s.Kind = s.KindAfterHit;
        s.Frame = 0;
        BoxesOff(s);
        ResetObjectTrail(strikerSlot, strikerIndex);
    }
    s.Kind = std::clamp(s.Kind, 0, 127);
    v.Kind = std::clamp(v.Kind, 0, 127);
}

// Any posture other than standing or crouching counts as airborne.
bool Unblockable(const TFighterObject& o, uint8_t posture) {
    if (posture == psStand) return o.UnblockableStanding != 0;
    if (posture == psCrouch) return o.UnblockableCrouching != 0;
    return o.UnblockableAirborne != 0;
}

// What one object contact carries from the reaction into the damage and the consequences.
struct TObjectContact {
    int32_t Owner;
    int32_t Target;
    int32_t Index;
    bool Contact;
    bool Counter;
    bool ArmorNoted;
    TPoint Point;
};

// Runs on every ResolveObjectHits call; HitResult and Contact decide which parts act. a is the
// fighter opposite the target and own is the owner, and the two differ when an object strikes its
// owner. dmg is stamina damage and ld is life damage.
void ObjectDamage(const TObjectContact& c) {
    TFighterObject& o = FighterRecords[c.Owner].Objects[c.Index];
    TFighterRecord& t = FighterRecords[c.Target];
    TFighterRecord& a = FighterRecords[1 - c.Target];
    TFighterRecord& own = FighterRecords[c.Owner];

    // A negative Damage is clamped and written back to the object.
    if (o.Damage < 0) o.Damage = 0;
    // Damage 1000 at 100 % dealt, 100 % taken, CenterDistance 0 and DamageRatePercent 100 stays
    // 1000.
    int32_t dmg = MulDiv(o.Damage, own.DamageDealtPercent, 100);
    dmg = MulDiv(WrapSub32(t.DamageTakenPercent, t.CenterDistance), dmg, 100);
    dmg = MulDiv(DamageRatePercent, dmg, 100);
    // The sine index is SwingRate*SwingClock masked to 0..1023.
    const int32_t sine = FixedSin(static_cast<int16_t>(WrapMul32(t.SwingRate, t.SwingClock) & 1023));
    dmg = WrapAdd32(dmg, WrapSub32(0, WrapMul32(WrapMul32(sine, t.SwingAmount), dmg)) / 102400);

    if (o.HitResult == 1) {
        // 64*(ReactionCode+5) + 100*AttackLevel + 960 - 48*GuardStunPoints. Code 1, level 1, no
        // stun points gives 384+100+960=1444 before the GuardDamage percent.
        int32_t g = WrapAdd32(WrapAdd32(WrapMul32(64, WrapAdd32(o.ReactionCode, 5)), 100 * o.AttackLevel),
                              WrapSub32(960, WrapMul32(48, t.GuardStunPoints)));
        g = MulDiv(g, o.GuardDamage, 100);
        // A weak guard still costs 64 and feeds the target 160 rage.
        if (g < 128) {
            g = 64;
            t.Rage = WrapAdd32(t.Rage, kRageCost);
        }
        if (t.Posture >= psAir && t.GuardStunPoints < 5) g = Scale(g, 1.5);
        t.GuardGauge = WrapSub32(t.GuardGauge, g);
    }

    // Last level taken 0 against an object level of 2 gives -2, entry 1, so 96 %.
    const int32_t levelDiff = std::clamp(t.LastHitLevel - o.AttackLevel, -3, 4);
    dmg = MulDiv(dmg, kLevelFactor[levelDiff + 3], 100);
    // Updated only after the factor has used the old level.
    if (o.HitResult != 0) t.LastHitLevel = o.AttackLevel;
    if (o.Facing == t.FacingRight) dmg = Scale(dmg, 1.1);
    // Reads CheckedAction, set by ResolveObjectHits just before this call.
    if (t.CheckedAction == 440) dmg = Scale(dmg, 1.2);
    if (t.CheckedAction == 441) dmg = Scale(dmg, 0.5);
    if (t.CheckedAction == actLandRecover) dmg = Scale(dmg, 0.6);
    if (t.Posture == psCrouch) dmg = Scale(dmg, 1.05);
    // A ComboDamage of 20000 on a leaves 90 %. The following lines scale by a's stamina combo, a's
    // life and the target's life the same way.
    dmg = MulDiv(100 - a.ComboDamage / 2000, dmg, 100);
    dmg = MulDiv(100 - a.ComboStaminaDamage / 2500, dmg, 100);
    dmg = MulDiv(120 - a.Life / 5000, dmg, 100);
    dmg = MulDiv(t.Life / 5000 + 80, dmg, 100);
    // Minus 12 per combo hit beyond the first, floored at 0 before the owner's life-minus-stamina
    // bonus.
    dmg = WrapSub32(dmg, WrapMul32(12, WrapSub32(a.ComboHits, 1)));
    if (dmg < 0) dmg = 0;
    dmg = MulDiv(dmg, WrapSub32(own.Life, own.Stamina) / 2000 + 100, 100);

    // s, 0..100 after clamping, is the share of dmg that becomes life damage. It is cut while the
    // target's life is under 25000 (4 % per 1000) and raised by the owner's low life and rage.
    int32_t s = MulDiv(o.HitStrength, std::min(100, WrapMul32(4, t.Life / 1000)), 100);
    s = MulDiv(s, (100 - own.Life / 1000) / 5 + 100, 100);
    s = MulDiv(s, own.Rage / 10 + 10000, 10000);
    s = WrapAdd32(s, own.Rage / 2000);
    s = WrapSub32(s, t.ComboScaling / 4);
    s = MulDiv(WrapSub32(100, t.ComboScaling), s, 100);
    if (own.AttackLevel > 0) s = WrapSub32(s, own.ComboHits / 8);
    // Cleared on every call and set again only for a counter.
    t.CounterHitTaken = 0;
    s = std::clamp(s, 0, 100);

    // st is the target's own strength, built like s, and compared with s for the counter bonus and
    // banner.
    int32_t st = MulDiv(t.HitStrength, (100 - t.Life / 1000) / 5 + 100, 100);
    st = WrapAdd32(MulDiv(st, t.Rage / 10 + 10000, 10000), t.Rage / 2000);
    st = std::clamp(st, 0, 100);

    if (c.Counter) {
        t.CounterHitTaken = 1;
        // A counter adds Damage/4, 1000 per posture value and 200 per attack level, then
        // multiplies by 1.2, and by 1.1 again when st < s.
        dmg = WrapAdd32(WrapAdd32(WrapAdd32(dmg, t.Damage / 4), 1000 * t.Posture), 200 * t.AttackLevel);
        dmg = Scale(dmg, 1.2);
        if (st < s) dmg = Scale(dmg, 1.1);
    }

    // dmg 1000 with s 50 gives ld 500. The next two lines shrink it by the owner's
    // ComboStaminaDamage/5000 percent and by ld/10000 percent.
    int32_t ld = MulDiv(dmg, s, 100);
    ld = MulDiv(100 - own.ComboStaminaDamage / 5000, ld, 100);
    ld = MulDiv(WrapSub32(100, ld / 10000), ld, 100);

    if (o.HitResult == 2 && o.FlashTargetOnHit != 0) {
        t.PaletteFlashCycle = o.HitFlashCycle;
        t.PaletteFlashRed = o.HitFlashRed;
        t.PaletteFlashGreen = o.HitFlashGreen;
        t.PaletteFlashBlue = o.HitFlashBlue;
        if (SuppressPaletteChange == 0) t.PaletteFlashFrames = 12;
    }

    // A guard cuts both amounts by PrevPosture. At level 0 with PrevPosture 0, dmg 900 becomes 300
    // and ld 500 becomes 100.
    if (o.HitResult == 1) {
        const long double p = t.PrevPosture;
        if (o.AttackLevel == 0) {
            dmg = Real(dmg / (3.0L - p / 3.0L));
            ld = Real(ld / (5.0L - p / 6.0L));
        } else {
            dmg = WrapSub32(Real(dmg * (p / 16.0L + 0.75L)), WrapMul32(8, t.GuardStunPoints));
            ld = Real(ld * (p / 16.0L + 0.33L + o.AttackLevel / 32.0L));
        }
    }

    if (o.HitResult != 0) {
        RoundTime = WrapAdd32(RoundTime, kRoundTimePerHit);
        own.Rage = std::max(0, WrapSub32(own.Rage, kRageCost));
        // Recorded before NoDamage zeroes the amounts, so it still shows the scaled share of
        // Damage.
        a.LastDamagePercent = o.Damage != 0 ? Real(static_cast<long double>(dmg) / o.Damage * 100.0L) : 100;
        if (o.NoDamage != 0) {
            dmg = 0;
            ld = 0;
        }
        if (a.ComboHits != 0) {
            a.ComboStaminaDamage = WrapAdd32(a.ComboStaminaDamage, dmg);
            a.ComboDamage = WrapAdd32(a.ComboDamage, ld);
            a.HitsLanded = WrapAdd32(a.HitsLanded, 1);
            a.BestCombo = std::max(a.BestCombo, a.ComboHits);
        }
        t.ReceivedPushStrength = o.PushStrength;
        t.PushStrengthRef = &t.ReceivedPushStrength;
        t.PushVelocityRef = &own.PushScratch;  // object hits never push their owner
        // Rage gains 16 plus dmg/16, and anything above 9999 becomes 10000.
        t.Rage = WrapAdd32(WrapAdd32(t.Rage, 16), dmg / 16);
        if (t.Rage > 9999) t.Rage = kRageCap;
        t.Stamina = WrapSub32(t.Stamina, dmg);
        t.Life = WrapSub32(t.Life, ld);
    }

    // Guard crush: the maximum rises by GuardMaxGainOnCrush, the gauge refills to 80 % of it, and
    // the action 351, 352 or 353 follows posture.
    if (o.HitResult == 1 && t.GuardGauge < 0) {
        SpawnAt(c.Point, fxGuardBreak, own.FacingRight == 1 ? 1 : 0, 0);
        SpawnAt(c.Point, fxLabel, c.Target, kLabelGuardCrush);
        ObjectHitStop[c.Owner] = WrapAdd32(ObjectHitStop[c.Owner], kCrushHitStop);
        t.GuardGaugeMax = WrapAdd32(t.GuardGaugeMax, t.GuardMaxGainOnCrush);
        t.GuardGauge = MulDiv(t.GuardGaugeMax, 80, 100);
        t.Action = t.Posture == psStand ? 351 : t.Posture == psCrouch ? 352 : 353;
        t.GuardState = gsNone;
    }

    // Stamina break on a clean hit: with Life 40000, s 20 and dmg 300, x = 2000+1000+100 = 3100.
    // Stamina is then set equal to the remaining life.
    if (t.Stamina < 1 && o.HitResult == 2) {
        const int32_t x = WrapAdd32(WrapAdd32(t.Life / 20, MulDiv(s, 5000, 100)), dmg / 3);
        t.Life = WrapSub32(t.Life, x);
        t.Stamina = t.Life;
        if (a.ComboHits != 0) a.ComboDamage = WrapAdd32(a.ComboDamage, x);
        SpawnAt(c.Point, fxLabel, c.Target, kLabelStaminaBreak);
    }

    if (c.Contact) {
        // Gauge gain percent: 100, or 200 on a counter.
        int32_t g = c.Counter ? 200 : 100;
        static constexpr uint8_t kNoCancels[kCancelValueCount] = {};
        SetCancelFlags(c.Target, kNoCancels);
        t.ActionFrame = WrapSub32(t.ActionFrame, 1);
        if (c.Counter && o.HitResult == 2) {
            SpawnAt(c.Point, st < s ? fxCounterBannerStrong : fxCounterBanner, c.Owner, c.Owner);
            SpawnAt(c.Point, fxCounterHit, c.Owner, 0);
        }
        if (o.LowGaugeGain != 0) g = g / 5 - o.AttackLevel;
        // Adds up to 10 each for the owner's low life and stamina: Life 50000 adds 5.
        g = WrapAdd32(g, (10 - own.Life / 10000) + (10 - own.Stamina / 10000));
        // a's gauge gains (dmg/10 minus the owner's combo hits) at g percent.
        a.PowerGauge = WrapAdd32(a.PowerGauge, MulDiv(WrapSub32(dmg / 10, own.ComboHits), g, 100));
        own.PowerGaugeMax = WrapAdd32(own.PowerGaugeMax, WrapAdd32(ld / 48, WrapMul32(3, own.ComboHits)));
        own.PowerGaugeMax = WrapAdd32(own.PowerGaugeMax, dmg / 128);
        t.PowerGauge = WrapAdd32(t.PowerGauge, WrapAdd32(dmg / 56, WrapMul32(6, own.ComboHits)));
        t.PowerGaugeMax = WrapAdd32(t.PowerGaugeMax, WrapAdd32(ld / 144, WrapMul32(3, own.ComboHits)));
    }
}

}  // namespace

// P1Index names an object of slot 0 and P2Index one of slot 1.
void ResolveObjectClash(int32_t P1Index, int32_t P2Index) {
    TFighterObject* pa = ObjectAt(0, P1Index);
    TFighterObject* pb = ObjectAt(1, P2Index);
    if (pa == nullptr || pb == nullptr) return;
    TFighterObject& a = *pa;
    TFighterObject& b = *pb;
    BoxHitResult[0] = 0;
    BoxHitResult[1] = 0;
    BoxHitResult[2] = 0;
    a.HitResult = 0;
    b.HitResult = 0;

    // Positions in pixels as the frame found them; the push moves X only.
    const TPoint apix = PixelOf(a.X, a.Y);
    const TPoint bpix = PixelOf(b.X, b.Y);
    // The push moves X only, and the box tests below use the pixel positions taken before it.
    SeparatePush(TPushParty{&a.X, apix, &a.Boxes.PushBox, a.PushOff != 0},
                 TPushParty{&b.X, bpix, &b.Boxes.PushBox, b.PushOff != 0});
    if (a.AttackOff == 0 && b.HurtOff == 0) {
        BoxHitResult[0] = TestBoxPairs(a.Boxes, apix, b.Boxes, bpix, TPairOrder::AttackFirst).Pair;
    }
    if (b.AttackOff == 0 && a.HurtOff == 0) {
        BoxHitResult[1] = TestBoxPairs(b.Boxes, bpix, a.Boxes, apix, TPairOrder::HurtFirst).Pair;
    }
    // When both attacks are on and clashing is allowed, the one-way hits are discarded and only
    // the clash is kept.
    if (a.AttackOff == 0 && b.AttackOff == 0 && a.NoClash == 0 && b.NoClash == 0) {
        BoxHitResult[0] = 0;
        BoxHitResult[1] = 0;
        const TPairResult clash = TestBoxPairs(a.Boxes, apix, b.Boxes, bpix, TPairOrder::Clash);
        BoxHitResult[2] = clash.Pair;
        if (clash.Pair > 0) {
            const TPoint at = ContactPointOf(clash);
            SpawnEffect(at.X, at.Y, fxClash, 0);
        }
    }
    // HitsWithoutContact forces a hit without any overlap, even after a clash cleared the one-way
    // results.
    if (a.HitsWithoutContact != 0 && b.HurtOff == 0 && a.AttackOff == 0) BoxHitResult[0] = 1;
    if (b.HitsWithoutContact != 0 && a.HurtOff == 0 && b.AttackOff == 0) BoxHitResult[1] = 1;

    if (BoxHitResult[0] > 0) a.HitResult = 2;
    if (BoxHitResult[1] > 0) b.HitResult = 2;
    // A clash overrides any hit result: both objects end at 1 with their attacks off.
    if (BoxHitResult[2] > 0) {
        a.HitResult = 1;
        b.HitResult = 1;
        a.AttackOff = 1;
        b.AttackOff = 1;
    }
    Strike(0, P1Index, 1, P2Index);
    Strike(1, P2Index, 0, P1Index);
    // Latched for LatchObjectHits; it is not cleared here.
    if (a.HitResult > 0) a.HitThisFrame = 1;
    if (b.HitResult > 0) b.HitThisFrame = 1;
}

void LatchObjectHits(int32_t Slot) {
    if (!ValidSlot(Slot)) return;
    for (TFighterObject& o : FighterRecords[Slot].Objects) {
        // MultiHit objects keep their attack on after a hit.
        if (o.HitThisFrame != 0 && o.MultiHit == 0) o.AttackOff = 1;
    }
}

void ResolveObjectHits(int32_t Owner, int32_t Target, int32_t Index) {
    if (!ValidSlot(Owner) || !ValidSlot(Target)) return;
    TFighterObject* po = ObjectAt(Owner, Index);
    if (po == nullptr) return;
    TFighterObject& o = *po;
    TFighterRecord& t = FighterRecords[Target];
    TFighterRecord& a = FighterRecords[1 - Target];

    // Armor, action and frame are captured before any reaction changes them, so a clean hit on
    // armor can be undone.
    TObjectContact c{Owner, Target, Index, false, false, t.HitArmor != 0, TPoint{}};
    const int32_t savedAction = t.Action;
    const int32_t savedFrame = t.ActionFrame;

    UpdateObjectGuardState(Target);
    // Guard state is computed first, then an unblockable object cancels it for the target's
    // posture.
    if (Unblockable(o, t.Posture)) t.GuardState = gsNone;

    const TPoint opix = PixelOf(o.X, o.Y);
    const TPoint tpix = PixelOf(t.X, t.Y);
    BoxHitResult[0] = 0;
    BoxHitResult[1] = 0;
    BoxHitResult[2] = 0;
    t.CancelMode = cmNone;
    o.HitResult = 0;
    // Severity is chosen from the target's posture and whether its attack is on; ReactionCodeFor
    // below picks a separate code.
    o.ReactionCode = SeverityCodeFor(o.Attack, t.Posture, t.AttackOff == 0);

    SeparatePush(TPushParty{&o.X, opix, &o.Boxes.PushBox, o.PushOff != 0},
                 TPushParty{&t.X, tpix, &t.CurrentBoxes.PushBox, t.PushOff != 0});

    int32_t objectHit = 0;
    int32_t fighterHit = 0;
    // Only this test sets the contact point, which stays {0,0} when the object's attack is off.
    if (o.AttackOff == 0 && t.HurtOff == 0) {
        const TPairResult r = TestBoxPairs(o.Boxes, opix, t.CurrentBoxes, tpix, TPairOrder::AttackFirst);
        objectHit = r.Pair;
        c.Point = ContactPointOf(r);
    }
    if (t.AttackOff == 0 && o.HurtOff == 0) {
        fighterHit = TestBoxPairs(t.CurrentBoxes, tpix, o.Boxes, opix, TPairOrder::HurtFirst).Pair;
    }
    // An object hitting its own fighter keeps its result: the fighter's strike on it would overwrite it.
    BoxHitResult[Owner] = objectHit;
    if (Target != Owner) BoxHitResult[Target] = fighterHit;
    // A clash is tested only when neither one-way test hit.
    if (objectHit == 0 && fighterHit == 0 && o.AttackOff == 0 && t.AttackOff == 0 && o.NoClash == 0 &&
        t.NoClash == 0) {
        const TPairResult clash = TestBoxPairs(o.Boxes, opix, t.CurrentBoxes, tpix, TPairOrder::Clash);
        BoxHitResult[2] = clash.Pair;
        if (clash.Pair > 0) {
            const TPoint at = ContactPointOf(clash);
            SpawnEffect(at.X, at.Y, fxClash, 0);
        }
    }
    // While in action 370, 371 or 380 the target ignores grounded objects when both levels are
    // below 2, unless KeepOwnerHitFlag or RealMode is set.
    if ((t.Action == 370 || t.Action == 371 || t.Action == 380) && o.Posture < psAir &&
        o.KeepOwnerHitFlag == 0 && RealMode == 0 && o.AttackLevel < 2 && t.LastHitLevel < 2) {
        BoxHitResult[Owner] = 0;
    }
    // Forcing a hit beats the ignore rule above but not the downed-action rule below.
    if (o.HitsWithoutContact != 0 && t.HurtOff == 0 && o.AttackOff == 0) BoxHitResult[Owner] = 1;
    // Recorded for ObjectDamage and UpdateRecoveryWindow.
    t.CheckedAction = t.Action;
    if ((t.Action == 440 || t.Action == 443) && o.HitsDowned == 0) BoxHitResult[Owner] = 0;

    c.Contact = BoxHitResult[Owner] > 0;
    if (c.Contact) {
        const bool flinches = o.ReactionCode != hrNone && o.ReactionCode != hrNoFlinch;
        if (!c.ArmorNoted && flinches) t.FallAccel = 0.0;
        c.Counter = t.AttackOff == 0;
        o.HitResult = 2;
        const uint8_t code = ReactionCodeFor(o.Attack, t.Posture, c.Counter);
        if (code != hrNoFlinch) t.ActionFrame = 0;
        // A throw catches only a target whose ThrowProtection is below 1; landing sets it to 1.
        // During a clash the throw misses, with HitResult 0. A protected target keeps HitResult 2
        // and its action.
        if (code == hrThrow) {
            if (t.ThrowProtection < 1) {
                if (BoxHitResult[2] == 0) {
                    t.Action = kActHeld;
                } else {
                    o.HitResult = 0;
                }
            }
        } else {
            t.Action = ObjectReactionAction(code, t.GuardState, t.Posture, t.Action);
        }
        ApplyReactionSwaps(t, o.Posture, o.Attack.AttackClass, o.ForceReaction != 0, true);
        // A reaction that lands in a guard action turns the result into a guard.
        if (IsGuardAction(t.Action)) o.HitResult = 1;
        SpawnContactSpark(c.Point, o.ReactionCode, o.HitResult == 1, o.Facing);
        // Custom or per-reaction hit stop, plus 8 on a counter, added to what the owner already
        // has this frame.
        int32_t stop = o.CustomHitStop != 0 ? o.HitStopFrames : ObjectReactionHitStop(o.ReactionCode);
        if (c.Counter) stop = WrapAdd32(stop, kCounterHitStop);
        ObjectHitStop[Owner] = WrapAdd32(ObjectHitStop[Owner], stop);
        if (!c.ArmorNoted && flinches) t.VelocityY /= 2;
        if (IsComboAction(t.Action)) {
            TFighterRecord& own = FighterRecords[Owner];
            a.ComboHits = WrapAdd32(a.ComboHits, 1);
            a.ComboFlashTime = kComboFlash;
            // This also refreshes the target's CanAirRecover. An open window or a landed victim
            // marks the alternate caption, and the owner's first combo hit clears both marks.
            if (UpdateRecoveryWindow(Target) != 0) own.ComboCaptionAlt = 1;
            if (own.VictimLanded != 0) own.ComboCaptionAlt = 1;
            if (own.ComboHits == 1) {
                own.ComboCaptionAlt = 0;
                own.VictimLanded = 0;
            }
        }
    }

    ObjectDamage(c);

    if (c.Contact) {
        if (!IsGuardAction(t.Action)) {
            // A counter stance replaces the reaction unless the target guarded.
            const int32_t stance = CounterStanceAction(t, o.Attack.AttackClass);
            if (stance > 0) {
                t.Action = stance;
                t.ActionFrame = 0;
            }
        }
        // Back to 1/100 pixel for spawning.
        const int32_t x = WrapMul32(c.Point.X, 100);
        const int32_t y = WrapMul32(c.Point.Y, 100);
        // Each spawn request is cleared only once a slot is found, so a full array keeps it for a
        // later contact.
        if (!IsGuardAction(t.Action) && o.SpawnKindOnHit > 0) {
            if (SpawnHitObject(Owner, o.SpawnKindOnHit, x, y, o.Facing, o.ChildRunsInFreeze, true) >= 0) {
                o.SpawnKindOnHit = 0;
            }
        }
        if (o.HitResult == 1 && o.SpawnKindOnGuard > 0) {
            // Facing as the hit spawn takes it, never a stale one from the slot's earlier use.
            if (SpawnHitObject(Owner, o.SpawnKindOnGuard, x, y, o.Facing, o.ChildRunsInFreeze, true) >= 0) {
                o.SpawnKindOnGuard = 0;
            }
        }
        if (!IsGuardAction(t.Action) && o.KindAfterHit > 0) {
            o.Kind = o.KindAfterHit;
            o.Frame = 0;
            BoxesOff(o);
            ResetObjectTrail(Owner, Index);
        }
        // The guarded kind is read before InitObjectSlot runs on the slot.
        if (o.HitResult == 1 && o.KindAfterGuarded > 0) {
            const int32_t kind = o.KindAfterGuarded;
            InitObjectSlot(Owner, Index);
            o.Kind = kind;
            o.Frame = 0;
            BoxesOff(o);
            ResetObjectTrail(Owner, Index);
        }
        o.Kind = std::clamp(o.Kind, 0, 127);
        // Armor is spent by any clean hit. At a light level and when not caught, the pre-hit
        // action and frame return, but ObjectDamage has already applied the damage.
        if (o.HitResult == 2 && t.HitArmor != 0) {
            t.HitArmor = 0;
            if (t.LastHitLevel < 2 && t.Action != kActHeld) {
                t.Action = savedAction;
                t.ActionFrame = savedFrame;
                FlashArmor(t);
            }
        }
    }
    // Any result shows the first picture of the target's new action from sheet 0.
    if (o.HitResult != 0) {
        t.CellSheet = 0;
        const int32_t entry = ObjectFirstPictureEntry(t.Action);
        if (entry >= 0) t.Cell = t.CommonCells.At(entry);
    }
    if (o.HitResult > 0) o.HitThisFrame = 1;
}
