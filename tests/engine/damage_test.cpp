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

namespace {

constexpr int32_t kOwnAction = actOwnBase + 10;
constexpr TPoint kContactPoint{300, 150};

// Attacker 0 opens a combo with a clean special against a standing defender 1 facing it.
void SetBaseline() {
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
        for (uint8_t& c : r.CancelOnHit) c = 1;
    }
    a.Action = kOwnAction;
    a.OwnActionUses[kOwnAction - actOwnBase] = 1;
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
    FirstHitAwarded = 1;
    RoundTime = 1000;
    FreeEffectSlots(effGameStart);
}

TContactFacts CleanFacts() { return TContactFacts{0, 1, 0, kContactPoint}; }

struct TContact {
    TContactFacts Facts[2] = {CleanFacts(), CleanFacts()};
    int32_t Dvx = 0;
    int32_t Dvy = 0;
    TContactFigures Out[2] = {};
    void Run() { ApplyContactDamage(Facts, Dvx, Dvy, &Out); }
};

// Effects in use, in slot order, as (kind, side, variant).
std::string Spawned() {
    std::string s;
    for (const TEffectSlot& e : EffectSlots) {
        if (e.State != 0) continue;
        s += std::to_string(e.Kind) + "/" + std::to_string(e.Side) + "/" + std::to_string(e.Variant) + " ";
        EXPECT_EQ(e.X, kContactPoint.X);
        EXPECT_EQ(e.Y, kContactPoint.Y);
    }
    return s;
}

TEST(Damage, WorkedContact) {
    SetBaseline();
    ASSERT_EQ(FixedSin(0), 0);
    TContact c;
    c.Run();
    const TFighterRecord& a = FighterRecords[0];
    const TFighterRecord& d = FighterRecords[1];
    EXPECT_EQ(c.Out[0].Damage, 4800);
    EXPECT_EQ(c.Out[0].Strength, 30);
    EXPECT_EQ(c.Out[0].LifeDamage, 1440);
    EXPECT_EQ(d.Stamina, 100000 - 4800);
    EXPECT_EQ(d.Life, 100000 - 1440);
    EXPECT_EQ(RoundTime, 1000 + 80);
    EXPECT_EQ(a.Stamina, 100000 - 1600 - 360);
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
    EXPECT_EQ(d.PushVelocityRef, &FighterRecords[0].VelocityX);
    EXPECT_EQ(d.ReceivedPushStrength, 4);
    EXPECT_EQ(d.PushStrengthRef, &FighterRecords[1].ReceivedPushStrength);
    EXPECT_EQ(d.CancelOnHit[cgSpecial], 0);
    EXPECT_EQ(a.CancelOnHit[cgSpecial], 1);
    EXPECT_EQ(d.GuardGauge, 9000);
    EXPECT_EQ(a.Rage, 0);
    EXPECT_EQ(FighterHitStop[0], 0);
    EXPECT_EQ(Spawned(), "");
}

struct FigureCase {
    const char* Name;
    void (*Change)(TContact&);
    int32_t D, S, LD;
};

class DamageFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DamageFigures, OneChangeFromTheWorkedContact) {
    SetBaseline();
    TContact c;
    GetParam().Change(c);
    const int32_t staminaBefore = FighterRecords[1].Stamina;
    const int32_t lifeBefore = FighterRecords[1].Life;
    c.Run();
    EXPECT_EQ(c.Out[0].Damage, GetParam().D);
    EXPECT_EQ(c.Out[0].Strength, GetParam().S);
    EXPECT_EQ(c.Out[0].LifeDamage, GetParam().LD);
    if (FighterRecords[0].NoDamage == 0 && FighterRecords[1].Stamina >= 1) {
        EXPECT_EQ(FighterRecords[1].Stamina, staminaBefore - GetParam().D);
        if (FighterRecords[0].CancelMode == cmHit) {
            EXPECT_EQ(FighterRecords[1].Life, lifeBefore - GetParam().LD);
        }
    }
}

const FigureCase kFigureCases[] = {
    {"NormalOpeningHitGetsBonus", [](TContact&) { FighterRecords[0].AttackLevel = 0; }, 8160, 30, 2448},
    {"SecondHitOfANormalNoBonus",
     [](TContact&) {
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
         FighterRecords[1].SwingClock = 768;
     },
     7197, 30, 2159},
    {"SwingAngleWraps",
     [](TContact&) {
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
         FighterRecords[0].ComboDamage = 20000;
         FighterRecords[0].ComboStaminaDamage = 25000;
     },
     3888, 30, 1107},
    {"WeakerAttackerHitsHarder",
     [](TContact&) {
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
         FighterRecords[1].Action = actOwnBase;
         FighterRecords[1].AttackLevel = 3;
     },
     4800, 36, 1728},
    {"OffCentre", [](TContact& c) { c.Facts[0].CleanHit = 0; }, 4368, 30, 1310},
    {"LongComboSpecial",
     [](TContact&) {
         FighterRecords[0].ComboHits = 17;
         FighterRecords[1].ComboStarterLevel = 1;
     },
     4608, 28, 1290},
    {"BackHit", [](TContact&) { FighterRecords[1].FacingRight = 1; }, 5760, 30, 1728},
    {"FacingAwayHit", [](TContact& c) { c.Facts[0].FacingAway = 1; }, 5760, 30, 1728},
    {"FacingAwayIgnoredWhenGuarded",
     [](TContact& c) {
         c.Facts[0].FacingAway = 1;
         FighterRecords[0].CancelMode = cmGuarded;
     },
     3600, 30, 520},
    {"GuardedNormal",
     [](TContact&) {
         FighterRecords[0].CancelMode = cmGuarded;
         FighterRecords[0].AttackLevel = 0;
     },
     4080, 30, 408},
    {"GuardedSpecialWithBonus",
     [](TContact&) {
         FighterRecords[0].CancelMode = cmGuarded;
         FighterRecords[0].GuardedDamageBonus = 100;
         FighterRecords[1].GuardStunPoints = 2;
     },
     3684, 30, 620},
    {"NoDamageZeroesBoth", [](TContact&) { FighterRecords[0].NoDamage = 1; }, 0, 30, 0},
};

INSTANTIATE_TEST_SUITE_P(Damage, DamageFigures, ::testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
