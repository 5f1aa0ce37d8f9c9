/*
 * Loads both sides and sets them to a fixed neutral scene for contact tests. NeutralPair loads
 * side 0 then side 1 through the caller's loader, resets the shared battle globals and hit-stop
 * requests, then calls Neutral for each side. Neutral writes the caller's figures plus a fixed set
 * of cleared and full values into that side's record. The figures are written after the loads, so
 * they replace whatever the loader left in the records.
 */
#include "tests/support/neutral_pair.h"

#include "engine/battle_globals.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

void Neutral(int32_t s, const TNeutralFigures& figures) {
    TFighterRecord& r = FighterRecords[s];
    r.X = figures.X[s];
    r.Y = figures.Y;
    // Side 0 faces right and side 1 left, which fits the default figures with side 0 at the
    // smaller X.
    r.FacingRight = s == 0 ? 1 : 0;
    r.Action = figures.Action;
    r.ActionFrame = figures.ActionFrame;
    r.Posture = psStand;
    r.PrevPosture = psStand;
    r.GuardState = gsNone;
    r.Cell = figures.Cell;
    r.CellSheet = 0;
    // AttackOff 1 with HurtOff and PushOff 0: the scene starts with no live attack, while both
    // sides can be hit and pushed.
    r.AttackOff = 1;
    r.HurtOff = 0;
    r.PushOff = 0;
    // The attack bytes are reset even with AttackOff 1, so a test that turns the attack on starts
    // from acHigh with every reaction hrNone.
    r.Attack = TAttackBytes{acHigh, hrNone, hrNone, hrNone, hrNone, hrNone, hrNone};
    r.AttackLevel = 0;
    r.Damage = 0;
    r.HitStrength = 0;
    // Life and Stamina are full at 100000; PowerGaugeMax sets the gauge's range to 30000, while
    // the gauge value itself comes from the figures.
    r.Life = 100000;
    r.Stamina = 100000;
    r.Rage = 0;
    r.PowerGauge = figures.PowerGauge;
    r.PowerGaugeMax = 30000;
    r.DamageDealtPercent = 100;
    r.DamageTakenPercent = 100;
    r.GuardDamagePercent = 100;
    r.CenterDistance = 0;
    r.SwingAmount = 0;
    r.ComboHits = 0;
    r.ComboDamage = 0;
    r.ComboStaminaDamage = 0;
    r.ComboScaling = 0;
    r.ComboCost = 0;
    r.LastHitLevel = 0;
    // The guard gauge starts at 9000 of 10000, below full.
    r.GuardGauge = 9000;
    r.GuardGaugeMax = 10000;
    r.GuardStunPoints = 0;
    r.StepX = 0;
    r.VelocityX = 0;
    r.VelocityY = 0;
    r.HitArmor = 0;
    r.ThrowProtection = 0;
    r.CounterOnStrike = 0;
    r.CounterOnLow = 0;
    r.CounterOnAir = 0;
    r.ActionOnHit = 0;
    r.ActionOnGuard = 0;
    r.HitSpawnKind = 0;
    r.GuardSpawnKind = 0;
    r.MultiHit = 0;
    r.AutoHit = 0;
    r.NoClash = 0;
    r.ClashFirst = 0;
    r.ClashStopsAttacks = 0;
    r.HitsLying = 0;
    r.HitsKnockedDown = 0;
    r.KeepReaction = 0;
    r.HitStopOverride = 0;
    r.Afterimages = 0;
    r.UnguardableStand = 0;
    r.UnguardableCrouch = 0;
    r.UnguardableAir = 0;
    r.PaletteFlashFrames = 0;
    r.CancelMode = cmNone;
    // Every object slot is marked not live, so no object left from an earlier scene takes part in
    // contact.
    for (TFighterObject& o : r.Objects) o.Live = 0;
}

}  // namespace

bool NeutralPair(TSideLoader load, const TNeutralFigures& figures) {
    for (int32_t slot = 0; slot < 2; ++slot) {
        // The first failed load returns at once: when side 0 fails, side 1 is not loaded and
        // nothing below runs.
        if (!load(slot)) return false;
    }
    // The globals are set after both loads, so anything a loader does to them is overwritten.
    InitMathTables();
    FreeEffectSlots(effGameStart);
    DamageRatePercent = 100;
    FirstHitAwarded = 1;
    RealMode = 0;
    TrainingMode = 0;
    SuppressPaletteChange = 0;
    RoundTime = 1000;
    for (int32_t s = 0; s < 2; ++s) {
        // The round loop clears the requests after use.
        FighterHitStop[s] = 0;
        ObjectHitStop[s] = 0;
        Neutral(s, figures);
    }
    return true;
}
