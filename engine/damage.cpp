/*
 * Computes and applies one frame's contact arithmetic for both fighters, slot i attacking slot 1 -
 * i. ApplyContactDamage runs each stage as a pass over both slots, in this order: figures,
 * clamping and level records, counter and life damage, application, rage, gauges. Each pass
 * finishes for both sides before the next begins, so a later stage can read both sides' earlier
 * results, such as the other side's clamped strength. Working figures live in TWork; everything
 * else is written straight into FighterRecords and the effect slots.
 */
#include "engine/damage.h"

#include <algorithm>

#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

// Level factor by the defender's last level taken minus this attack's level, -3..4.
constexpr int32_t kLevelFactor[] = {94, 96, 98, 100, 102, 104, 106, 108};
constexpr int32_t kLevelFactorLow = -3;
// Starter factor by the combo's opening level minus this attack's level, -4..4.
constexpr int32_t kStarterFactor[] = {92, 94, 96, 98, 100, 102, 104, 106, 108};
constexpr int32_t kStarterFactorLow = -4;

constexpr int32_t kOpeningHitBonus = 3200;
constexpr int32_t kFirstHitGauge = 5000;
constexpr int32_t kCrushHitStop = 12;
constexpr int32_t kRageCost = 160;
constexpr int32_t kRageCap = 10000;
constexpr int32_t kActLying = 440;
constexpr int32_t kActLyingHit = 441;

constexpr int32_t kLabelFirstHit = 0;
constexpr int32_t kLabelBackHit = 3;
constexpr int32_t kLabelStaminaBreak = 4;
constexpr int32_t kLabelGuardCrush = 6;

// a * b div c with the product wrapping as 32 bits; c is never 0 or -1.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) { return WrapMul32(a, b) / c; }

// trunc(v * f) of a real factor.
int32_t Scale(int32_t v, double f) {
    return static_cast<int32_t>(TruncFloat(static_cast<long double>(static_cast<double>(v) * f)));
}

// Clamps diff - low into the table. LastHitLevel 2 against AttackLevel 0 gives diff 2, index 5 and
// factor 104. Diff -5 clamps to index 0 (94), and diff 9 clamps to index 7 (108).
int32_t FactorFrom(const int32_t* table, int32_t count, int32_t low, int32_t diff) {
    return table[std::clamp(diff - low, 0, count - 1)];
}

// When SpawnEffect returns a negative slot, no effect appears and side and variant are not
// written.
void Spawn(const TPoint& at, int32_t kind, int32_t side, int32_t variant) {
    const int32_t slot = SpawnEffect(at.X, at.Y, kind, 0);
    if (slot < 0) return;
    EffectSlots[slot].Side = side;
    EffectSlots[slot].Variant = variant;
}

void SpawnLabel(const TPoint& at, int32_t side, int32_t variant) { Spawn(at, fxLabel, side, variant); }

// Working state of one attacker: the facts it came with and the figures the stages fill in; w[i]
// always belongs to attacker i.
struct TWork {
    TContactFacts Facts;
    TContactFigures Fig;
};

// Repeat penalty of an own action used again in the running combo.
int32_t RepeatPenalty(TFighterRecord& a, TFighterRecord& d) {
    // Only an own action done in hit cancel mode is penalised. A use count of 1 gives 0. A count
    // of 3 at level 2 gives repeats 2 and R = 18 + 6 = 24, and also raises the defender's
    // ComboScaling, which strength later subtracts. The clamp keeps 100 - R at 10 or more.
    if (a.CancelMode != cmHit || a.Action < actOwnBase) return 0;
    // An action past the table has no use count: no repeat.
    if (a.Action > actLastAction) return 0;
    const int32_t repeats = a.OwnActionUses[a.Action - actOwnBase] - 1;
    int32_t r = repeats * 9;
    if (repeats > 0) {
        r += 3 * a.AttackLevel;
        d.ComboScaling = WrapAdd32(d.ComboScaling, 1);
    }
    return std::clamp(r, 0, 90);
}

// Builds D as a chain of percentages, each truncated in turn, so moving a step changes results. S
// starts from HitStrength and is adjusted by life, rage, repeats and combo scaling, but it is not
// clamped here.
void DamageAndStrength(int32_t i, TWork& w, int32_t dvx, int32_t dvy) {
    TFighterRecord& a = FighterRecords[i];
    TFighterRecord& d = FighterRecords[1 - i];
    if (a.CancelMode != cmHit) w.Facts.FacingAway = 0;
    const int32_t r = RepeatPenalty(a, d);
    w.Fig.RepeatPenalty = r;
    if (a.Damage < 0) a.Damage = 0;

    int32_t dmg = MulDiv(a.Damage, a.DamageDealtPercent, 100);
    dmg = MulDiv(WrapSub32(d.DamageTakenPercent, d.CenterDistance), dmg, 100);
    dmg = MulDiv(WrapAdd32(WrapMul32(a.PowerGauge / 10000, a.StockDamageBonus), 100), dmg, 100);
    // Only the opening hit of a combo made with a level-0 attack gets the flat bonus.
    if (a.AttackLevel == 0 && a.ComboHits == 1) dmg = WrapAdd32(dmg, kOpeningHitBonus);
    dmg = MulDiv(DamageRatePercent, dmg, 100);
    dmg = MulDiv(100 - r, dmg, 100);
    dmg = MulDiv(WrapAdd32(WrapAdd32(100, dvx), dvy), dmg, 100);
    // The swing phase is the low 10 bits of rate times clock, and the next line subtracts sine ×
    // amount × D / 102400.
    const int32_t sine = FixedSin(static_cast<int16_t>(WrapMul32(d.SwingRate, d.SwingClock) & 1023));
    dmg = WrapAdd32(dmg, WrapSub32(0, WrapMul32(WrapMul32(sine, d.SwingAmount), dmg)) / 102400);
    const int32_t level = FactorFrom(kLevelFactor, 8, kLevelFactorLow, d.LastHitLevel - a.AttackLevel);
    // The starter factor applies only from the second combo hit on; the level factor applies to
    // every hit.
    if (a.ComboHits > 1) {
        const int32_t starter =
            FactorFrom(kStarterFactor, 9, kStarterFactorLow, d.ComboStarterLevel - a.AttackLevel);
        dmg = MulDiv(dmg, starter, 100);
    }
    dmg = MulDiv(dmg, level, 100);

    w.Fig.GuardDamage = 0;
    if (a.CancelMode == cmGuarded) {
        // Guard damage, computed only on a guarded contact. With no stun points, reaction 0 and
        // level 1, G is 960 + 320 + 100 = 1380 before GuardDamagePercent. A result under 128
        // becomes 64 and adds kRageCost to the defender's rage.
        int32_t g = WrapAdd32(WrapAdd32(WrapSub32(960, WrapMul32(48, d.GuardStunPoints)),
                                        WrapMul32(64, WrapAdd32(a.ContactReaction, 5))),
                              100 * a.AttackLevel);
        g = MulDiv(g, a.GuardDamagePercent, 100);
        if (g < 128) {
            g = 64;
            d.Rage = WrapAdd32(d.Rage, kRageCost);
        }
        // Doubled for a defender at psAir or above with fewer than 5 stun points.
        if (d.Posture >= psAir && d.GuardStunPoints < 5) g = Scale(g, 2.0);
        d.GuardGauge = WrapSub32(d.GuardGauge, g);
        w.Fig.GuardDamage = g;
    }

    if (d.CheckedAction == kActLying) dmg = Scale(dmg, 1.2);
    if (d.CheckedAction == kActLyingHit) dmg = Scale(dmg, 0.5);
    if (d.CheckedAction == actLandRecover) dmg = Scale(dmg, 0.6);
    if (d.Posture == psCrouch) dmg = Scale(dmg, 1.05);
    // Combo totals shrink D. Attacker life lowers the factor and defender life raises it: attacker
    // life 50000 gives 110%, and defender life 50000 gives 90%.
    dmg = MulDiv(100 - a.ComboDamage / 2000, dmg, 100);
    dmg = MulDiv(100 - a.ComboStaminaDamage / 2500, dmg, 100);
    dmg = MulDiv(120 - a.Life / 5000, dmg, 100);
    dmg = MulDiv(d.Life / 5000 + 80, dmg, 100);
    dmg = WrapSub32(dmg, WrapMul32(12, WrapSub32(a.ComboHits, 1)));
    if (dmg < 0) dmg = 0;
    dmg = MulDiv(dmg, WrapSub32(a.Life, a.Stamina) / 2000 + 100, 100);

    int32_t s = a.HitStrength;
    // Defender life below 25000 cuts strength: life 10000 gives 40%.
    s = MulDiv(s, std::min(100, WrapMul32(4, d.Life / 1000)), 100);
    s = MulDiv(s, (100 - a.Life / 1000) / 5 + 100, 100);
    s = MulDiv(s, a.Rage / 10 + 10000, 10000);
    s = WrapAdd32(s, a.Rage / 2000);
    if (a.Rage > 9990) s = WrapAdd32(s, 4);
    s = WrapSub32(s, r / 4);
    s = WrapSub32(s, d.ComboScaling);
    if (d.Action >= actOwnBase) s = WrapAdd32(s, 2 * d.AttackLevel);
    // A hit that is not clean cuts D, not S, by a factor that falls with level, posture and rage
    // and rises with power gauge.
    if (w.Facts.CleanHit == 0) {
        const int32_t f = WrapAdd32(92 - a.AttackLevel - a.Posture - a.Rage / 2000, a.PowerGauge / 4000);
        dmg = MulDiv(dmg, f, 100);
    }
    if (a.AttackLevel > 0) s = WrapSub32(s, a.ComboHits / 8);
    w.Fig.Damage = dmg;
    w.Fig.Strength = s;
}

// Runs for both sides before any counter check, so CounterBackAndLifeDamage compares clamped
// strengths. The levels are written after both DamageAndStrength calls, so this frame's D used the
// previous hit's level.
void LevelsAndStrength(int32_t i, TWork& w) {
    TFighterRecord& a = FighterRecords[i];
    TFighterRecord& d = FighterRecords[1 - i];
    w.Fig.Strength = std::clamp(w.Fig.Strength, 0, 100);
    if (a.CancelMode != cmNone) {
        d.LastHitLevel = a.AttackLevel;
        if (a.ComboHits == 1) d.ComboStarterLevel = a.AttackLevel;
    }
    a.LastHitStrength = w.Fig.Strength;
}

void CounterBackAndLifeDamage(int32_t i, TWork& w, const TWork& other) {
    TFighterRecord& a = FighterRecords[i];
    TFighterRecord& d = FighterRecords[1 - i];
    int32_t& dmg = w.Fig.Damage;
    const int32_t s = w.Fig.Strength;
    // The defender gets a pointer to the attacker's VelocityX and another to its own copy of the
    // attacker's PushStrength.
    d.PushVelocityRef = &a.VelocityX;
    d.ReceivedPushStrength = a.PushStrength;
    d.PushStrengthRef = &d.ReceivedPushStrength;
    if (a.CancelMode == cmHit) d.ComboScaling = WrapAdd32(d.ComboScaling, a.ComboCost);
    d.CounterHitTaken = 0;
    if (w.Facts.Counter != 0) {
        d.CounterHitTaken = 1;
        // A counter adds a quarter of the defender's own Damage plus posture and level terms, then
        // scales by 1.2 + level/128. A stronger attacker moves the count from CounterHits to
        // StrongCounterHits.
        dmg = WrapAdd32(WrapAdd32(WrapAdd32(dmg, d.Damage / 4), 1000 * d.Posture), 200 * d.AttackLevel);
        dmg = Scale(dmg, a.AttackLevel / 128.0 + 1.2);
        a.CounterHits = WrapAdd32(a.CounterHits, 1);
        // The defender's own strength, computed for its own attack.
        if (other.Fig.Strength < s) {
            dmg = Scale(dmg, 1.1);
            a.CounterHits = WrapSub32(a.CounterHits, 1);
            a.StrongCounterHits = WrapAdd32(a.StrongCounterHits, 1);
        }
    }
    // Same facing or a facing-away hit counts as a back hit: D is scaled by 1.2 and a label
    // appears on the attacker's side.
    if (d.FacingRight == a.FacingRight || w.Facts.FacingAway != 0) {
        dmg = Scale(dmg, 1.2);
        SpawnLabel(w.Facts.ContactPoint, i, kLabelBackHit);
    }
    // LD is S percent of D, reduced by combo stamina damage and then by itself: LD 20000 keeps
    // 98%, giving 19600.
    int32_t ld = MulDiv(s, dmg, 100);
    ld = MulDiv(100 - a.ComboStaminaDamage / 5000, ld, 100);
    ld = MulDiv(WrapSub32(100, ld / 10000), ld, 100);
    if (a.CancelMode == cmHit && a.HitTintOn != 0) {
        d.PaletteFlashCycle = a.HitTintCycle;
        d.PaletteFlashRed = a.HitTintRed;
        d.PaletteFlashGreen = a.HitTintGreen;
        d.PaletteFlashBlue = a.HitTintBlue;
        // Tint colours are always copied; the flash starts only while palette changes are not
        // suppressed.
        if (SuppressPaletteChange == 0) d.PaletteFlashFrames = 12;
    }
    if (a.CancelMode == cmGuarded) {
        const int32_t bonus = a.GuardedDamageBonus;
        // A guarded level-0 attack keeps half of D and a sixth of LD. Higher levels keep 75% of D
        // less 8 per stun point and scale LD by 0.33 + level/32. The bonus is added either way.
        if (a.AttackLevel == 0) {
            dmg = WrapAdd32(dmg / 2, bonus);
            ld = WrapAdd32(ld / 6, bonus);
        } else {
            dmg = WrapAdd32(WrapSub32(Scale(dmg, 0.75), WrapMul32(8, d.GuardStunPoints)), bonus);
            ld = WrapAdd32(Scale(ld, a.AttackLevel / 32.0 + 0.33), bonus);
        }
    }
    w.Fig.LifeDamage = ld;
}

void Application(int32_t i, TWork& w) {
    TFighterRecord& a = FighterRecords[i];
    const int32_t di = 1 - i;
    TFighterRecord& d = FighterRecords[di];
    int32_t& dmg = w.Fig.Damage;
    int32_t& ld = w.Fig.LifeDamage;
    // Round time grows by twice the remainder of LD by 100: LD 1234 adds 68.
    RoundTime = WrapAdd32(RoundTime, WrapMul32(2, WrapSub32(ld, WrapMul32(ld / 100, 100))));
    a.Rage = std::max(0, WrapSub32(a.Rage, kRageCost));
    // Recorded before NoDamage zeroes the figures; it is 100 when the base Damage is 0, which
    // avoids dividing by it.
    a.LastDamagePercent =
        a.Damage != 0 ? static_cast<int32_t>(TruncFloat(static_cast<double>(dmg) / a.Damage * 100.0)) : 100;
    if (a.NoDamage != 0) {
        dmg = 0;
        ld = 0;
    }
    if (a.ComboHits != 0) {
        a.ComboStaminaDamage = WrapAdd32(a.ComboStaminaDamage, dmg);
        a.ComboDamage = WrapAdd32(a.ComboDamage, ld);
        a.HitsLanded = WrapAdd32(a.HitsLanded, 1);
        a.BestCombo = std::max(a.BestCombo, a.ComboHits);
    }
    // The first-hit gauge bonus and label depend on FirstHitAwarded still being 0; nothing here
    // sets it.
    if (FirstHitAwarded == 0 && a.CancelMode == cmHit) {
        a.PowerGauge = WrapAdd32(a.PowerGauge, kFirstHitGauge);
        SpawnLabel(w.Facts.ContactPoint, i, kLabelFirstHit);
    }
    d.Stamina = WrapSub32(d.Stamina, dmg);
    d.Life = WrapSub32(d.Life, ld);
    if (a.CancelMode == cmGuarded && d.Life < 0) d.Life = 0;
    if (a.CancelMode == cmGuarded && d.GuardGauge < 0) {
        a.GuardCrushesDealt = WrapAdd32(a.GuardCrushesDealt, 1);
        Spawn(w.Facts.ContactPoint, fxGuardBreak, a.FacingRight == 1 ? 1 : 0, 0);
        SpawnLabel(w.Facts.ContactPoint, di, kLabelGuardCrush);
        FighterHitStop[i] = WrapAdd32(FighterHitStop[i], kCrushHitStop);
        // A guard crush raises the maximum and refills the gauge to 80%: a maximum of 10000 with a
        // gain of 500 becomes 10500, and the gauge becomes 8400.
        d.GuardGaugeMax = WrapAdd32(d.GuardGaugeMax, d.GuardMaxGainOnCrush);
        d.GuardGauge = MulDiv(d.GuardGaugeMax, 80, 100);
        d.Action = d.Posture == psStand    ? actGuardCrushStand
                   : d.Posture == psCrouch ? actGuardCrushCrouch
                                           : actGuardCrushAir;
        d.GuardState = gsNone;
    }
    // Stamina break on a hit: with life 40000, S 50 and D 3000, x is 2000 + 2500 + 1000 = 5500,
    // and stamina is reset to the new life.
    if (d.Stamina < 1 && a.CancelMode == cmHit) {
        const int32_t x = WrapAdd32(WrapAdd32(d.Life / 20, MulDiv(w.Fig.Strength, 5000, 100)), dmg / 3);
        d.Life = WrapSub32(d.Life, x);
        d.Stamina = d.Life;
        if (a.ComboHits != 0) a.ComboDamage = WrapAdd32(a.ComboDamage, x);
        SpawnLabel(w.Facts.ContactPoint, di, kLabelStaminaBreak);
    }
}

// Runs after both Application passes, so the defender's rage gain reads life that has already been
// reduced; rage above 9999 is capped at 10000.
void RageStep(int32_t i, const TWork& w) {
    TFighterRecord& a = FighterRecords[i];
    TFighterRecord& d = FighterRecords[1 - i];
    a.Stamina = WrapSub32(a.Stamina, WrapAdd32(w.Fig.Damage / 3, w.Fig.LifeDamage / 4));
    const int32_t rage = WrapAdd32(WrapAdd32(WrapAdd32(d.Rage, 5), d.Life / 1000), w.Fig.Damage / 16);
    d.Rage = rage > 9999 ? kRageCap : rage;
}

void Gauges(int32_t i, const TWork& w, const TWork& other) {
    TFighterRecord& a = FighterRecords[i];
    const int32_t di = 1 - i;
    TFighterRecord& d = FighterRecords[di];
    const int32_t dmg = w.Fig.Damage;
    const int32_t ld = w.Fig.LifeDamage;
    int32_t g = w.Facts.Counter != 0 ? 200 : 100;
    static constexpr uint8_t kNoCancels[kCancelValueCount] = {};
    // Every contact clears all of the defender's cancel flags.
    SetCancelFlags(di, kNoCancels);
    if (w.Facts.Counter != 0 && a.CancelMode == cmHit) {
        const int32_t banner = other.Fig.Strength < w.Fig.Strength ? fxCounterBannerStrong : fxCounterBanner;
        Spawn(w.Facts.ContactPoint, banner, 0, i);
        Spawn(w.Facts.ContactPoint, fxCounterHit, 0, 0);
    }
    if (a.Afterimages != 0) g = g / 5 - a.AttackLevel;
    g = WrapAdd32(g, WrapAdd32(10 - a.Life / 10000, 10 - a.Stamina / 10000));
    // With D 3000, 2 combo hits, and life and stamina both 50000, g = 100 + 5 + 5 = 110, and the
    // gain is 298 × 110 / 100 = 327.
    a.PowerGauge = WrapAdd32(a.PowerGauge, MulDiv(WrapSub32(dmg / 10, a.ComboHits), g, 100));
    a.PowerGaugeMax = WrapAdd32(a.PowerGaugeMax, WrapAdd32(ld / 48, WrapMul32(3, a.ComboHits)));
    a.PowerGaugeMax = WrapAdd32(a.PowerGaugeMax, dmg / 128);
    d.PowerGauge = WrapAdd32(d.PowerGauge, WrapAdd32(dmg / 56, WrapMul32(6, a.ComboHits)));
    d.PowerGaugeMax = WrapAdd32(d.PowerGaugeMax, WrapAdd32(ld / 144, WrapMul32(3, a.ComboHits)));
}

bool InContact(int32_t i) { return FighterRecords[i].CancelMode != cmNone; }

}  // namespace

// A side whose CancelMode is cmNone runs only the first two stages, yet its clamped strength is
// still what the other side's counter check compares against.
void ApplyContactDamage(const TContactFacts (&facts)[kFightingSlots], int32_t dvx, int32_t dvy,
                        TContactFigures (*out)[kFightingSlots]) {
    TWork w[kFightingSlots] = {};
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        w[i].Facts = facts[i];
        DamageAndStrength(i, w[i], dvx, dvy);
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) LevelsAndStrength(i, w[i]);
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (InContact(i)) CounterBackAndLifeDamage(i, w[i], w[1 - i]);
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (InContact(i)) Application(i, w[i]);
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (InContact(i)) RageStep(i, w[i]);
    }
    for (int32_t i = 0; i < kFightingSlots; ++i) {
        if (InContact(i)) Gauges(i, w[i], w[1 - i]);
    }
    if (out != nullptr) {
        for (int32_t i = 0; i < kFightingSlots; ++i) (*out)[i] = w[i].Fig;
    }
}
