// The contact arithmetic: the worked contact figure for figure, then one change at a time from it.
#include "engine/damage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/battle_globals.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

namespace {

// Checks ApplyContactDamage figure by figure. SetBaseline resets all program state and writes one
// fixed contact: attacker 0's first special landing cleanly on a standing defender 1.
// WorkedContact pins every figure and record change that this contact produces. Each DamageFigures
// case applies one change to the baseline and checks the damage D, strength S and life damage LD.
// The remaining tests cover guard drain, guard crush, counters, trades, the first hit of the
// match, stamina break, NoDamage and side effects. TContact carries both sides' facts and the
// relative velocity into the call and collects both sides' figures, and Spawned lists the effects
// left behind.
constexpr int32_t kDamageOwnAction = actOwnBase + 10;
// Every contact in these tests uses this point, so Spawned can require each effect to sit exactly
// here.
constexpr TPoint kContactPoint{300, 150};

// Attacker 0 opens a combo with a clean special against a standing defender 1 facing it.
void SetBaseline() {
    plat::ResetAllState();  // each case starts from program-start state
    // Runs after the reset so that FixedSin has its table; WorkedContact checks it at 0 and the
    // swing cases depend on it.
    InitMathTables();
    TFighterRecord& a = FighterRecords[0];
    TFighterRecord& d = FighterRecords[1];
    for (int32_t s = 0; s < 2; ++s) {
        TFighterRecord& r = FighterRecords[s];
        r.Life = 100000;
        r.Stamina = 100000;
        r.Rage = 0;
        r.PowerGauge = 2000;
        r.PowerGaugeMax = 30000;
        r.StockDamageBonus = 10;
        r.DamageDealtPercent = 100;
        r.DamageTakenPercent = 100;
        r.GuardDamagePercent = 100;
        r.CenterDistance = 0;
        r.SwingRate = 3;
        // With the clock at 0 the baseline has no swing; the SwingAt cases move the clock to reach
        // the peak and the trough.
        r.SwingClock = 0;
        r.SwingAmount = 50;
        r.ComboHits = 0;
        r.ComboStaminaDamage = 0;
        r.ComboDamage = 0;
        r.ComboScaling = 0;
        r.ComboCost = 0;
        r.GuardGauge = 9000;
        r.GuardGaugeMax = 10000;
        r.GuardMaxGainOnCrush = 500;
        r.GuardStunPoints = 0;
        r.Posture = psStand;
        r.CancelMode = cmNone;
        r.PushStrength = 4 + s;
        r.VelocityX = 0;
        // Both fighters start with every cancel allowed; WorkedContact shows that the hit clears
        // only the defender's special entry.
        for (uint8_t& c : r.CancelOnHit) c = 1;
    }
    a.Action = kDamageOwnAction;
    // One recorded use of this own action. The SecondUse and ThirdUse cases raise it to 2 and 3,
    // and D falls from 4800 to 4224 and then 3792.
    a.OwnActionUses[kDamageOwnAction - actOwnBase] = 1;
    a.CancelMode = cmHit;
    a.Damage = 4800;
    a.HitStrength = 30;
    a.ContactReaction = hrLight;
    a.AttackLevel = 1;
    a.ComboHits = 1;
    a.FacingRight = 1;
    d.Action = actStand;
    d.CheckedAction = actStand;
    d.LastHitLevel = 1;
    d.ComboStarterLevel = 1;
    d.FacingRight = 0;
    d.Damage = 0;
    d.HitStrength = 0;
    d.AttackLevel = 0;
    DamageRatePercent = 100;
    // The first-hit bonus counts as already paid, so the baseline gauges carry no first-hit
    // reward. FirstHitOfTheMatch clears this flag to measure the bonus.
    FirstHitAwarded = 1;
    RoundTime = 1000;
    // Empties the effect slots so that Spawned sees only the effects of this contact.
    FreeEffectSlots(effGameStart);
}

// A clean hit that is not a counter and not facing away, at the shared point. Several cases change
// single fields: CleanHit, Counter or FacingAway.
TContactFacts CleanFacts() { return TContactFacts{0, 1, 0, kContactPoint}; }

// Index 0 holds fighter 0 hitting fighter 1, and index 1 the reverse. Out starts zeroed, so a side
// with no contact reads 0.
struct TContact {
    TContactFacts Facts[2] = {CleanFacts(), CleanFacts()};
    // Dvx and Dvy give the relative velocity; RelativeSpeed shows that 10 and 5 raise D from 4800
    // to 5520.
    int32_t Dvx = 0;
    int32_t Dvy = 0;
    TContactFigures Out[2] = {};
    // May run again on the same object after a new SetBaseline, reusing the facts and the
    // velocity, as later tests do.
    void Run() { ApplyContactDamage(Facts, Dvx, Dvy, &Out); }
};

// Effects in use, in slot order, as (kind, side, variant).
std::string Spawned() {
    std::string s;
    for (const TEffectSlot& e : EffectSlots) {
        // A State of 0 marks a slot in use, so free slots are skipped and the string lists
        // kind/side/variant in slot order.
        if (e.State != 0) continue;
        s += std::to_string(e.Kind) + "/" + std::to_string(e.Side) + "/" + std::to_string(e.Variant) + " ";
        EXPECT_EQ(e.X, kContactPoint.X);
        EXPECT_EQ(e.Y, kContactPoint.Y);
    }
    return s;
}

TEST(Damage, WorkedContact) {
    SetBaseline();
    // The baseline swing term is zero only if the sine of clock 0 is 0.
    ASSERT_EQ(FixedSin(0), 0);
    TContact c;
    c.Run();
    const TFighterRecord& a = FighterRecords[0];
    const TFighterRecord& d = FighterRecords[1];
    EXPECT_EQ(c.Out[0].Damage, 4800);
    EXPECT_EQ(c.Out[0].Strength, 30);
    // LifeDamage is D times S percent: 4800 * 30 / 100 = 1440. Every unguarded row of kFigureCases
    // follows the same rule.
    EXPECT_EQ(c.Out[0].LifeDamage, 1440);
    EXPECT_EQ(d.Stamina, 100000 - 4800);
    EXPECT_EQ(d.Life, 100000 - 1440);
    EXPECT_EQ(RoundTime, 1000 + 80);
    // The attacker pays a third of its D and a quarter of its LD: 4800 / 3 = 1600 and 1440 / 4 =
    // 360.
    EXPECT_EQ(a.Stamina, 100000 - 1600 - 360);
    // The rage step is 5, plus the defender's remaining life in thousands, plus D / 16: 5 + 98560
    // / 1000 + 4800 / 16.
    EXPECT_EQ(d.Rage, 5 + 98 + 300);
    EXPECT_EQ(a.PowerGauge, 2000 + 483);
    EXPECT_EQ(a.PowerGaugeMax, 30000 + 30 + 3 + 37);
    EXPECT_EQ(d.PowerGauge, 2000 + 85 + 6);
    EXPECT_EQ(d.PowerGaugeMax, 30000 + 10 + 3);
    // What else the contact leaves.
    EXPECT_EQ(a.ComboStaminaDamage, 4800);
    EXPECT_EQ(a.ComboDamage, 1440);
    EXPECT_EQ(a.HitsLanded, 1);
    EXPECT_EQ(a.BestCombo, 1);
    EXPECT_EQ(a.LastDamagePercent, 100);
    EXPECT_EQ(a.LastHitStrength, 30);
    EXPECT_EQ(d.LastHitStrength, 2);  // its own strength: 0, plus 2 for hitting a fighter in an own action
    EXPECT_EQ(d.LastHitLevel, 1);
    EXPECT_EQ(d.ComboStarterLevel, 1);
    EXPECT_EQ(d.CounterHitTaken, 0);
    // The push refers to the attacker's VelocityX, and the defender's ReceivedPushStrength takes
    // slot 0's PushStrength, which is 4 + 0.
    EXPECT_EQ(d.PushVelocityRef, &FighterRecords[0].VelocityX);
    EXPECT_EQ(d.ReceivedPushStrength, 4);
    EXPECT_EQ(d.PushStrengthRef, &FighterRecords[1].ReceivedPushStrength);
    EXPECT_EQ(d.CancelOnHit[cgSpecial], 0);
    EXPECT_EQ(a.CancelOnHit[cgSpecial], 1);
    EXPECT_EQ(d.GuardGauge, 9000);
    EXPECT_EQ(a.Rage, 0);
    // A plain hit leaves hit stop at 0 in this call; only the guard crush below writes it here.
    EXPECT_EQ(FighterHitStop[0], 0);
    EXPECT_EQ(Spawned(), "");
}

struct FigureCase {
    const char* Name;
    void (*Change)(TContact&);
    // D, S and LD are the expected Out[0].Damage, Strength and LifeDamage.
    int32_t D, S, LD;
};

class DamageFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DamageFigures, OneChangeFromTheWorkedContact) {
    SetBaseline();
    TContact c;
    // Change runs before the bars are read, so it may also change the starting values the checks
    // subtract from.
    GetParam().Change(c);
    const int32_t staminaBefore = FighterRecords[1].Stamina;
    const int32_t lifeBefore = FighterRecords[1].Life;
    c.Run();
    EXPECT_EQ(c.Out[0].Damage, GetParam().D);
    EXPECT_EQ(c.Out[0].Strength, GetParam().S);
    EXPECT_EQ(c.Out[0].LifeDamage, GetParam().LD);
    // Stamina is checked only when damage is on and no stamina break happened, and life only on a
    // plain hit. Stamina breaks and guarded hits have their own tests below.
    if (FighterRecords[0].NoDamage == 0 && FighterRecords[1].Stamina >= 1) {
        EXPECT_EQ(FighterRecords[1].Stamina, staminaBefore - GetParam().D);
        if (FighterRecords[0].CancelMode == cmHit) {
            EXPECT_EQ(FighterRecords[1].Life, lifeBefore - GetParam().LD);
        }
    }
}

// Each row makes one change. In the unguarded rows LD stays D * S / 100 rounded down, for example
// 3792 * 24 / 100 = 910.
const FigureCase kFigureCases[] = {
    {"NormalOpeningHitGetsBonus", [](TContact&) { FighterRecords[0].AttackLevel = 0; }, 8160, 30, 2448},
    {"SecondHitOfANormalNoBonus",
     [](TContact&) {
         // AttackLevel 0 makes the attack a normal. As the combo's opening hit it gets 8160, which
         // is 1.7 times 4800, while the next row's second hit gets only 4981.
         FighterRecords[0].AttackLevel = 0;
         FighterRecords[0].ComboHits = 2;
     },
     4981, 30, 1494},
    {"OwnActionThirdUse", [](TContact&) { FighterRecords[0].OwnActionUses[10] = 3; }, 3792, 24, 910},
    {"OwnActionSecondUse", [](TContact&) { FighterRecords[0].OwnActionUses[10] = 2; }, 4224, 26, 1098},
    {"ActionPastTheUseTable", [](TContact&) { FighterRecords[0].Action = actLastAction + 7; }, 4800, 30,
     1440},
    {"DealtPercent", [](TContact&) { FighterRecords[0].DamageDealtPercent = 50; }, 2400, 30, 720},
    {"TakenMinusCentreDistance", [](TContact&) { FighterRecords[1].CenterDistance = 20; }, 3840, 30, 1152},
    {"StockBonus", [](TContact&) { FighterRecords[0].PowerGauge = 20000; }, 5760, 30, 1728},
    {"DamageRate", [](TContact&) { DamageRatePercent = 50; }, 2400, 30, 720},
    {"RelativeSpeed",
     [](TContact& c) {
         // A relative speed of 10 across and 5 down adds 720 to D.
         c.Dvx = 10;
         c.Dvy = 5;
     },
     5520, 30, 1656},
    {"SwingAtPeak",
     [](TContact&) {
         FighterRecords[1].SwingRate = 1;
         FighterRecords[1].SwingClock = 256;  // sine 1023
     },
     2403, 30, 720},
    {"SwingAtTrough",
     [](TContact&) {
         FighterRecords[1].SwingRate = 1;
         // The trough gives 7197, while the peak gave 2403; the two lie 2397 on either side of
         // 4800.
         FighterRecords[1].SwingClock = 768;
     },
     7197, 30, 2159},
    {"SwingAngleWraps",
     [](TContact&) {
         // Rate 2 at clock 640 gives 1280, which wraps past 1024 to 256, the peak. D therefore
         // matches SwingAtPeak at 2403.
         FighterRecords[1].SwingRate = 2;
         FighterRecords[1].SwingClock = 640;
     },
     2403, 30, 720},
    {"LevelFactorHigh", [](TContact&) { FighterRecords[1].LastHitLevel = 9; }, 5184, 30, 1555},
    {"LevelFactorLow", [](TContact&) { FighterRecords[1].LastHitLevel = 0; }, 4704, 30, 1411},
    {"StarterAndLevelFactorsDifferLow",
     [](TContact&) {
         FighterRecords[0].AttackLevel = 4;
         FighterRecords[0].ComboHits = 2;
         FighterRecords[1].ComboStarterLevel = 0;
         FighterRecords[1].LastHitLevel = 0;
     },
     4139, 30, 1241},
    {"DefenderLying", [](TContact&) { FighterRecords[1].CheckedAction = 440; }, 5760, 30, 1728},
    {"DefenderHitWhileLying", [](TContact&) { FighterRecords[1].CheckedAction = 441; }, 2400, 30, 720},
    {"DefenderRolling", [](TContact&) { FighterRecords[1].CheckedAction = actLandRecover; }, 2880, 30, 864},
    {"DefenderCrouching", [](TContact&) { FighterRecords[1].Posture = psCrouch; }, 5040, 30, 1512},
    {"ComboSums",
     [](TContact&) {
         // Earlier combo sums lower D to 3888 and LD to 1107.
         FighterRecords[0].ComboDamage = 20000;
         FighterRecords[0].ComboStaminaDamage = 25000;
     },
     3888, 30, 1107},
    {"WeakerAttackerHitsHarder",
     [](TContact&) {
         // An attacker at half life and half stamina hits harder: D is 5280 and S is 33, so LD is
         // 5280 * 33 / 100 = 1742.
         FighterRecords[0].Life = 50000;
         FighterRecords[0].Stamina = 50000;
     },
     5280, 33, 1742},
    {"AttackerBarGap", [](TContact&) { FighterRecords[0].Stamina = 60000; }, 5760, 30, 1728},
    {"WeakerDefenderTakesLess", [](TContact&) { FighterRecords[1].Life = 20000; }, 4032, 24, 967},
    {"RageRaisesStrength", [](TContact&) { FighterRecords[0].Rage = 9995; }, 4800, 40, 1920},
    {"DefenderComboScaling", [](TContact&) { FighterRecords[1].ComboScaling = 7; }, 4800, 23, 1104},
    {"DefenderInOwnAction",
     [](TContact&) {
         // A defender in its own action with attack level 3 raises S from 30 to 36 but leaves D at
         // 4800.
         FighterRecords[1].Action = actOwnBase;
         FighterRecords[1].AttackLevel = 3;
     },
     4800, 36, 1728},
    {"OffCentre", [](TContact& c) { c.Facts[0].CleanHit = 0; }, 4368, 30, 1310},
    {"LongComboSpecial",
     [](TContact&) {
         // At 17 combo hits both figures fall: D to 4608 and S to 28.
         FighterRecords[0].ComboHits = 17;
         FighterRecords[1].ComboStarterLevel = 1;
     },
     4608, 28, 1290},
    {"BackHit", [](TContact&) { FighterRecords[1].FacingRight = 1; }, 5760, 30, 1728},
    {"FacingAwayHit", [](TContact& c) { c.Facts[0].FacingAway = 1; }, 5760, 30, 1728},
    {"FacingAwayIgnoredWhenGuarded",
     [](TContact& c) {
         // Once the hit is guarded, facing away no longer adds anything. D 3600 and LD 520 are the
         // plain guarded figures also seen in the stamina break test.
         c.Facts[0].FacingAway = 1;
         FighterRecords[0].CancelMode = cmGuarded;
     },
     3600, 30, 520},
    {"GuardedNormal",
     [](TContact&) {
         // A guarded normal gives D 4080, and LD is a tenth of it.
         FighterRecords[0].CancelMode = cmGuarded;
         FighterRecords[0].AttackLevel = 0;
     },
     4080, 30, 408},
    {"GuardedSpecialWithBonus",
     [](TContact&) {
         // GuardedDamageBonus and two stun points together turn the guarded 3600 and 520 into 3684
         // and 620.
         FighterRecords[0].CancelMode = cmGuarded;
         FighterRecords[0].GuardedDamageBonus = 100;
         FighterRecords[1].GuardStunPoints = 2;
     },
     3684, 30, 620},
    {"NoDamageZeroesBoth", [](TContact&) { FighterRecords[0].NoDamage = 1; }, 0, 30, 0},
};

INSTANTIATE_TEST_SUITE_P(Damage, DamageFigures, ::testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Guarded normals against a standing or airborne guard, by stun points, percent and reaction.
TEST(Damage, GuardDamageDrainsTheGuardGauge) {
    // g is the expected guard drain, and rageGain is the rage added on top of the rage step.
    const struct {
        const char* name;
        int32_t stunPoints, percent, level, reaction;
        uint8_t posture;
        int32_t g, rageGain;
    } cases[] = {
        {"StandingFourPoints", 4, 100, 0, hrLight, psStand, 1728, 0},
        {"AirFourPointsDoubled", 4, 100, 0, hrLight, psAir, 3456, 0},
        {"LockedAirDoubled", 4, 100, 0, hrLight, psAirLocked, 3456, 0},
        {"AirFivePointsNotDoubled", 5, 100, 0, hrLight, psAir, 1680, 0},
        {"TinyDrainsExactly64", 0, 5, 0, hrLight, psStand, 64, 160},
        {"TinyInTheAirDoubledAfter", 0, 5, 0, hrLight, psAir, 128, 160},
        {"At128NoFloor", 0, 4, 0, hrHeavy, psStand, 128, 0},
        {"Below128Floored", 0, 3, 0, hrHeavy, psStand, 64, 160},
        {"HeavySuperPercent", 0, 150, 2, hrHeavy, psStand, 5100, 0},
    };
    // In these rows an airborne or locked-air posture doubles the drain at four stun points but
    // not at five. A drain under 128 becomes 64 and adds 160 rage, and the air doubling is applied
    // after that floor, turning 64 into 128.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBaseline();
        TFighterRecord& a = FighterRecords[0];
        TFighterRecord& d = FighterRecords[1];
        a.CancelMode = cmGuarded;
        a.AttackLevel = static_cast<uint8_t>(c.level);
        a.GuardDamagePercent = c.percent;
        a.ContactReaction = c.reaction;
        d.GuardStunPoints = c.stunPoints;
        d.Posture = c.posture;
        // Reset on every row so that each drain is read from the same 9000.
        d.GuardGauge = 9000;
        TContact contact;
        contact.Run();
        EXPECT_EQ(contact.Out[0].GuardDamage, c.g);
        EXPECT_EQ(d.GuardGauge, 9000 - c.g);
        // The rest of the defender's rage comes from the rage step.
        const int32_t rageStep = 5 + d.Life / 1000 + contact.Out[0].Damage / 16;
        EXPECT_EQ(d.Rage, c.rageGain + rageStep);
    }
}

TEST(Damage, GuardCrushByPosture) {
    const struct {
        uint8_t posture, attackerFacingRight;
        int32_t action;
        const char* effects;
    } cases[] = {
        {psAir, 1, actGuardCrushAir, "15/1/0 19/1/6 "},
        {psAirLocked, 1, actGuardCrushAir, "15/1/0 19/1/6 "},
        {psStand, 1, actGuardCrushStand, "15/1/0 19/1/6 "},
        {psCrouch, 0, actGuardCrushCrouch, "15/0/0 19/1/6 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        SetBaseline();
        TFighterRecord& a = FighterRecords[0];
        TFighterRecord& d = FighterRecords[1];
        a.CancelMode = cmGuarded;
        a.FacingRight = c.attackerFacingRight;
        d.FacingRight = c.attackerFacingRight == 1 ? 0 : 1;
        d.Posture = c.posture;
        // The defender starts with an air guard, which shows that the crush clears any guard
        // state.
        d.GuardState = gsAir;
        // A gauge of 1000 cannot cover the baseline guarded drain of 2020, so every row crushes.
        // The maximum then rises by GuardMaxGainOnCrush to 10500.
        d.GuardGauge = 1000;
        d.GuardGaugeMax = 10000;
        d.GuardMaxGainOnCrush = 500;
        // Hit stop starts at 3; the crush raises the attacker's to 15 and leaves the defender's at
        // 0.
        FighterHitStop[0] = 3;
        TContact contact;
        contact.Run();
        EXPECT_EQ(a.GuardCrushesDealt, 1);
        EXPECT_EQ(d.GuardGaugeMax, 10500);
        EXPECT_EQ(d.GuardGauge, 8400);  // 80 % of the raised maximum
        EXPECT_EQ(d.Action, c.action);
        EXPECT_EQ(d.GuardState, gsNone);
        EXPECT_EQ(FighterHitStop[0], 15);
        EXPECT_EQ(FighterHitStop[1], 0);
        EXPECT_EQ(Spawned(), c.effects);
    }
    // A gauge left at 0 is no crush.
    SetBaseline();
    FighterRecords[0].CancelMode = cmGuarded;
    // 2020 is exactly the baseline guarded drain (NoDamageKeepsTheEarlierFigures drains 9000 to
    // 6980), so the gauge ends at 0 without a crush.
    FighterRecords[1].GuardGauge = 2020;
    TContact contact;
    contact.Run();
    EXPECT_EQ(FighterRecords[1].GuardGauge, 0);
    EXPECT_EQ(FighterRecords[1].Action, actStand);
    EXPECT_EQ(FighterRecords[0].GuardCrushesDealt, 0);
}

TEST(Damage, GuardedHitNeverTakesLifeBelowZero) {
    for (int32_t mode : {cmGuarded, cmHit}) {
        SCOPED_TRACE(mode);
        SetBaseline();
        FighterRecords[0].CancelMode = mode;
        FighterRecords[0].GuardedDamageBonus = 5000;  // only guarded hits add it
        FighterRecords[1].Life = 1000;
        FighterRecords[1].Stamina = 100;
        TContact contact;
        contact.Run();
        if (mode == cmGuarded) {
            EXPECT_EQ(FighterRecords[1].Life, 0);
        } else {
            // The unguarded hit breaks the stamina and goes below 0: the round loop registers the K.O.
            EXPECT_EQ(contact.Out[0].Damage, 3840);
            EXPECT_EQ(contact.Out[0].LifeDamage, 38);
            // The 38 life damage leaves 962, and the stamina break takes 962 / 20 + S * 5000 / 100
            // + D / 3 more. S is 1 here, since 38 = 3840 * 1 / 100.
            EXPECT_EQ(FighterRecords[1].Life, 962 - (962 / 20 + 50 + 1280));
            EXPECT_EQ(FighterRecords[1].Stamina, FighterRecords[1].Life);
        }
    }
}

TEST(Damage, CounterHits) {
    // counters and strong are the attacker's plain and strong counter counts; gauge and percent
    // are its PowerGauge and LastDamagePercent afterwards.
    const struct {
        const char* name;
        int32_t defenderStrength, defenderDamage, defenderLevel;
        uint8_t defenderPosture;
        int32_t d, counters, strong, gauge, percent;
        const char* effects;
    } cases[] = {
        // Defender's own S (2) below the attacker's 30: x (1/128 + 1.2) then x 1.1.
        {"Strong", 0, 0, 0, psStand, 6376, 0, 1, 2000 + 636 * 201 / 100, 132, "24/0/0 21/0/0 "},
        {"Plain", 100, 0, 0, psStand, 5797, 1, 0, 2000 + 578 * 201 / 100, 120, "23/0/0 21/0/0 "},
        {"CaughtCrouchingInASuper", 0, 800, 2, psCrouch, 8820, 0, 1, 2000 + 881 * 201 / 100, 183,
         "24/0/0 21/0/0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBaseline();
        TFighterRecord& a = FighterRecords[0];
        TFighterRecord& d = FighterRecords[1];
        d.HitStrength = c.defenderStrength;
        d.Damage = c.defenderDamage;
        d.AttackLevel = static_cast<uint8_t>(c.defenderLevel);
        d.Posture = c.defenderPosture;
        TContact contact;
        // Only fighter 0's contact is a counter, and fighter 1 has no contact of its own.
        contact.Facts[0].Counter = 1;
        contact.Run();
        EXPECT_EQ(contact.Out[0].Damage, c.d);
        EXPECT_EQ(d.CounterHitTaken, 1);
        EXPECT_EQ(a.CounterHits, c.counters);
        EXPECT_EQ(a.StrongCounterHits, c.strong);
        EXPECT_EQ(a.PowerGauge, c.gauge);
        EXPECT_EQ(a.LastDamagePercent, c.percent);
        EXPECT_EQ(Spawned(), c.effects);
    }
}

TEST(Damage, TradeSeesTheBarsBeforeEitherHit) {
    SetBaseline();
    TFighterRecord& f0 = FighterRecords[0];
    TFighterRecord& f1 = FighterRecords[1];
    f1.Action = kDamageOwnAction;
    f1.OwnActionUses[kDamageOwnAction - actOwnBase] = 1;
    f1.CancelMode = cmHit;
    f1.Damage = 4800;
    f1.HitStrength = 20;
    f1.ContactReaction = hrLight;
    f1.AttackLevel = 1;
    f1.ComboHits = 1;
    f0.LastHitLevel = 1;
    f0.ComboStarterLevel = 1;
    f0.CheckedAction = actStand;
    TContact contact;
    contact.Facts[0].Counter = 1;
    // Both contacts are counters. Each side's figures are taken from the bars as they stood before
    // either hit, so neither fighter's damage reflects the hit it takes.
    contact.Facts[1].Counter = 1;
    contact.Run();
    // Both strengths gain 2 for hitting a fighter in an own action; only 0's beats the other's.
    EXPECT_EQ(contact.Out[0].Strength, 32);
    EXPECT_EQ(contact.Out[1].Strength, 22);
    EXPECT_EQ(contact.Out[0].Damage, 8236);
    EXPECT_EQ(contact.Out[1].Damage, 7488);
    EXPECT_EQ(f0.StrongCounterHits, 1);
    EXPECT_EQ(f0.CounterHits, 0);
    EXPECT_EQ(f1.StrongCounterHits, 0);
    EXPECT_EQ(f1.CounterHits, 1);
    // Each side loses its hitter's D * S / 100: 8236 * 32 / 100 = 2635 for f1 and 7488 * 22 / 100
    // = 1647 for f0.
    EXPECT_EQ(f1.Life, 100000 - 2635);
    EXPECT_EQ(f0.Life, 100000 - 1647);
    // Each fighter loses the other's D and also pays a third of its own D plus a quarter of its
    // own LD.
    EXPECT_EQ(f1.Stamina, 100000 - 8236 - (7488 / 3 + 1647 / 4));
    EXPECT_EQ(f0.Stamina, 100000 - 7488 - (8236 / 3 + 2635 / 4));
    EXPECT_EQ(Spawned(), "24/0/0 21/0/0 23/0/1 21/0/0 ");
}

TEST(Damage, FirstHitOfTheMatch) {
    const struct {
        int32_t mode0, mode1;
        int32_t bonus0, bonus1;
        const char* effects;
    } cases[] = {
        {cmHit, cmNone, 5000, 0, "19/0/0 "},
        {cmGuarded, cmNone, 0, 0, ""},
        {cmHit, cmHit, 5000, 5000, "19/0/0 19/1/0 "},  // a trade rewards both
        {cmGuarded, cmHit, 0, 5000, "19/1/0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode0 << " " << c.mode1);
        // gauge[awarded][side]. The expected bonus is the gauge when the award is still open minus
        // the gauge when it is already paid.
        int32_t gauge[2][2] = {};
        for (uint8_t awarded : {1, 0}) {
            SetBaseline();
            FirstHitAwarded = awarded;
            FighterRecords[0].CancelMode = c.mode0;
            FighterRecords[1].CancelMode = c.mode1;
            // Fighter 1 gets the baseline attacker's figures, so its hits in the cmHit rows match
            // fighter 0's.
            FighterRecords[1].Damage = 4800;
            FighterRecords[1].HitStrength = 30;
            FighterRecords[1].ComboHits = 1;
            FighterRecords[1].AttackLevel = 1;
            TContact contact;
            contact.Run();
            for (int32_t s = 0; s < 2; ++s) gauge[awarded][s] = FighterRecords[s].PowerGauge;
            if (awarded == 0) {
                // Effects are compared only on the run where the award is still open.
                EXPECT_EQ(Spawned(), c.effects);
            }
            EXPECT_EQ(FirstHitAwarded, awarded);  // the round loop sets it afterwards
        }
        EXPECT_EQ(gauge[0][0] - gauge[1][0], c.bonus0);
        EXPECT_EQ(gauge[0][1] - gauge[1][1], c.bonus1);
    }
}

TEST(Damage, StaminaBreakTakesAnExtraPieceOfLife) {
    SetBaseline();
    FighterRecords[1].Stamina = 3000;
    TContact contact;
    contact.Run();
    // The extra piece is life after the hit / 20, plus S * 5000 / 100, plus D / 3: 4928 + 1500 +
    // 1600. Stamina is then set to the life that remains.
    const int32_t extra = 98560 / 20 + 30 * 5000 / 100 + 4800 / 3;
    EXPECT_EQ(FighterRecords[1].Life, 98560 - extra);
    EXPECT_EQ(FighterRecords[1].Stamina, 98560 - extra);
    // The extra piece also counts toward the attacker's ComboDamage.
    EXPECT_EQ(FighterRecords[0].ComboDamage, 1440 + extra);
    EXPECT_EQ(FighterRecords[1].Rage, 5 + (98560 - extra) / 1000 + 300);
    EXPECT_EQ(Spawned(), "19/1/4 ");

    // A guarded hit never breaks the stamina.
    SetBaseline();
    FighterRecords[0].CancelMode = cmGuarded;
    FighterRecords[1].Stamina = 1000;
    contact.Run();
    // Stamina goes down to -2600, and life loses only the guarded LD of 520.
    EXPECT_EQ(FighterRecords[1].Stamina, 1000 - 3600);
    EXPECT_EQ(FighterRecords[1].Life, 100000 - 520);
    EXPECT_EQ(Spawned(), "");
}

TEST(Damage, NoDamageKeepsTheEarlierFigures) {
    SetBaseline();
    FighterRecords[0].NoDamage = 1;
    TContact contact;
    contact.Run();
    const TFighterRecord& a = FighterRecords[0];
    const TFighterRecord& d = FighterRecords[1];
    EXPECT_EQ(d.Stamina, 100000);
    EXPECT_EQ(d.Life, 100000);
    EXPECT_EQ(a.ComboStaminaDamage, 0);
    EXPECT_EQ(a.ComboDamage, 0);
    // The combo sums stay 0, yet HitsLanded still counts the hit.
    EXPECT_EQ(a.HitsLanded, 1);
    EXPECT_EQ(a.Stamina, 100000);
    // This is the rage step with D zeroed: 5 + 100000 / 1000 + 0.
    EXPECT_EQ(d.Rage, 5 + 100);
    EXPECT_EQ(a.PowerGauge, 2000 - 1);
    EXPECT_EQ(a.PowerGaugeMax, 30000 + 3);
    EXPECT_EQ(d.PowerGauge, 2000 + 6);
    EXPECT_EQ(d.PowerGaugeMax, 30000 + 3);
    // Computed before the zeroing.
    EXPECT_EQ(RoundTime, 1000 + 80);
    EXPECT_EQ(a.LastDamagePercent, 100);

    SetBaseline();
    FighterRecords[0].NoDamage = 1;
    FighterRecords[0].CancelMode = cmGuarded;
    contact.Run();
    // The guard drain of 2020 still applies under NoDamage, although stamina is untouched.
    EXPECT_EQ(FighterRecords[1].GuardGauge, 9000 - 2020);
    EXPECT_EQ(FighterRecords[1].Stamina, 100000);
}

TEST(Damage, SideEffectsOfTheContact) {
    // Tint of the hit.
    SetBaseline();
    TFighterRecord& a = FighterRecords[0];
    TFighterRecord& d = FighterRecords[1];
    a.HitTintOn = 1;
    a.HitTintCycle = 3;
    a.HitTintRed = 10;
    a.HitTintGreen = 20;
    a.HitTintBlue = 30;
    // The attacker's ComboCost of 5 is passed on to the defender's ComboScaling.
    a.ComboCost = 5;
    a.Rage = 500;
    a.Afterimages = 1;
    d.Rage = 9700;
    TContact contact;
    contact.Run();
    EXPECT_EQ(d.PaletteFlashCycle, 3);
    EXPECT_EQ(d.PaletteFlashRed, 10);
    EXPECT_EQ(d.PaletteFlashGreen, 20);
    EXPECT_EQ(d.PaletteFlashBlue, 30);
    EXPECT_EQ(d.PaletteFlashFrames, 12);
    EXPECT_EQ(d.ComboScaling, 5);
    EXPECT_EQ(contact.Out[0].Strength, 30);  // the combo cost counts from the next hit
    EXPECT_EQ(a.Rage, 340);
    // It ends at 10000, below 9700 plus the rage step.
    EXPECT_EQ(d.Rage, 10000);
    EXPECT_EQ(a.PowerGauge, 2000 + 479 * 20 / 100);  // afterimages: g = 100 div 5 - level, then + 1

    // Suppressed palette change keeps the flash length; guarded hits never tint.
    SetBaseline();
    a.HitTintOn = 1;
    a.HitTintRed = 10;
    d.PaletteFlashFrames = 0;
    SuppressPaletteChange = 1;
    contact.Run();
    EXPECT_EQ(d.PaletteFlashRed, 10);
    EXPECT_EQ(d.PaletteFlashFrames, 0);
    SuppressPaletteChange = 0;
    SetBaseline();
    a.HitTintOn = 1;
    a.CancelMode = cmGuarded;
    d.PaletteFlashFrames = 0;
    contact.Run();
    EXPECT_EQ(d.PaletteFlashFrames, 0);
    EXPECT_EQ(a.Rage, 0);  // never below 0
}

TEST(Damage, LevelsOfTheHitAndAttackersWithoutContact) {
    const struct {
        int32_t mode, comboHits;
        uint8_t lastLevel, starterLevel;
    } cases[] = {{cmHit, 1, 3, 3}, {cmHit, 2, 3, 1}, {cmGuarded, 1, 3, 3}, {cmNone, 1, 1, 1}};
    for (const auto& c : cases) {
        SetBaseline();
        FighterRecords[0].CancelMode = c.mode;
        FighterRecords[0].AttackLevel = 3;
        FighterRecords[0].ComboHits = c.comboHits;
        TContact contact;
        contact.Run();
        EXPECT_EQ(FighterRecords[1].LastHitLevel, c.lastLevel);
        EXPECT_EQ(FighterRecords[1].ComboStarterLevel, c.starterLevel);
        if (c.mode == cmNone) {
            // Only the figures and LastHitStrength: nothing applied.
            EXPECT_EQ(FighterRecords[1].Stamina, 100000);
            EXPECT_EQ(FighterRecords[1].CancelOnHit[cgSpecial], 1);
            EXPECT_EQ(RoundTime, 1000);
            EXPECT_GT(FighterRecords[0].LastHitStrength, 0);
        }
    }
    // A negative damage is cleared in the record.
    SetBaseline();
    // The negative damage is cleared to 0 in the attacker's record, and LastDamagePercent is still
    // written as 100.
    FighterRecords[0].Damage = -50;
    TContact contact;
    contact.Run();
    EXPECT_EQ(FighterRecords[0].Damage, 0);
    EXPECT_EQ(FighterRecords[0].LastDamagePercent, 100);
}

}  // namespace
