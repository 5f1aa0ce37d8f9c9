// Caldre's special moves against thessa: the bursts' three-step chains and the cleared histories, the
// objects every special asks for, what the gauge moves take and on which frame, the second thrust that
// stays armed, the rushes' run of hits and the gauge rush's flurry and finisher under the real hit
// resolution, and where the air moves land.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace caldre_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;

class CaldreSpecials : public CaldreVersusThessa {
protected:
    static void FarApart() {
        Fresh();
        PlaceOpponent(kFar);
    }
};

void HighInTheAir(int32_t jumpKind = 0) {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = static_cast<uint8_t>(jumpKind);
}

TEST_F(CaldreSpecials, BurstChainsTakeTheKickWhenBothArePressed) {
    ExpectChains(
        {
            {"advancing: nothing, frame 34 ends it", cldAdvancingBurst, 0, 0, -1, {34, actStand}},
            {"advancing: LP on 17", cldAdvancingBurst, 0, padkLP, 17, {17, cldAdvancingBurst2}},
            {"advancing: LK on 28", cldAdvancingBurst, 0, padkLK, 28, {28, cldReturningBurst2}},
            {"advancing: LP and LK on 20, the kick wins",
             cldAdvancingBurst,
             0,
             padkLP | padkLK,
             20,
             {20, cldReturningBurst2}},
            {"advancing: LP on 29 is too late", cldAdvancingBurst, 0, padkLP, 29, {34, actStand}},
            // The histories are cleared on 8-11: an early press never reaches the window.
            {"advancing: LP on 10 is cleared", cldAdvancingBurst, 0, padkLP, 10, {34, actStand}},
            {"advancing: LP on 11 is cleared", cldAdvancingBurst, 0, padkLP, 11, {34, actStand}},
            {"advancing: LP on 12 is seen on 17", cldAdvancingBurst, 0, padkLP, 12, {17, cldAdvancingBurst2}},
            // The returning burst keeps its histories.
            {"returning: LP on 10 is seen on 17", cldReturningBurst, 0, padkLP, 10, {17, cldAdvancingBurst2}},
            {"returning: LK on 22", cldReturningBurst, 0, padkLK, 22, {22, cldReturningBurst2}},
            {"advancing 2: LP on 30", cldAdvancingBurst2, 0, padkLP, 30, {30, cldAdvancingBurst3}},
            {"advancing 2: LK on 17", cldAdvancingBurst2, 0, padkLK, 17, {17, cldShortBurst3}},
            {"advancing 2: nothing, frame 36 ends it", cldAdvancingBurst2, 0, 0, -1, {36, actStand}},
            {"returning 2: LP on 18", cldReturningBurst2, 0, padkLP, 18, {18, cldRearBurst3}},
            {"returning 2: LK on 25", cldReturningBurst2, 0, padkLK, 25, {25, cldReturningBurst3}},
            {"returning 2: LK on 9 is cleared", cldReturningBurst2, 0, padkLK, 9, {36, actStand}},
            {"third step: LP on 20 changes nothing", cldAdvancingBurst3, 0, padkLP, 20, {38, actStand}},
            {"sky strike: LP on 20 changes nothing", cldSkyStrikeBehind, 0, padkLP, 20, {34, actStand}},
            {"triple burst: frame 43 ends it", cldTripleBurst, 0, 0, -1, {43, actStand}},
            {"scatter burst: frame 39 ends it", cldScatterBurst, 0, 0, -1, {39, actStand}},
        },
        FarApart);
}

TEST_F(CaldreSpecials, EveryObjectComesOnItsFrame) {
    struct Case {
        int32_t Action;
        std::vector<SpawnCall> Expected;
    };
    const Case cases[] = {
        {cldLowThrust, {{7, 2, 2400, 0, false}}},
        {cldHeavyLowThrust, {{16, 2, 2800, 0, false}}},
        {cldDoubleLowThrust, {{6, 36, 2800, 0, false}, {21, 36, 7200, 0, false}}},
        {cldAdvancingBurst, {{16, 11, 2400, 0, false}}},
        {cldReturningBurst, {{16, 32, 9600, 0, true}}},
        {cldAdvancingBurst2, {{16, 11, 6400, 0, false}}},
        {cldReturningBurst2, {{16, 32, 6400, 0, true}}},
        {cldAdvancingBurst3, {{16, 11, 8000, 0, false}}},
        {cldShortBurst3, {{16, 11, 3200, 0, false}}},
        {cldReturningBurst3, {{16, 32, 3200, 0, true}}},
        {cldRearBurst3, {{16, 11, -3200, 0, false}}},
        {cldSkyStrikeBehind, {{16, 30, -32000, -36000, false}}},
        {cldSkyStrikeAhead, {{16, 30, 42000, -36000, true}}},
        {cldTripleBurst, {{16, 12, 2400, 0, false}, {20, 12, 4800, 0, false}, {23, 12, 7200, 0, false}}},
        {cldScatterBurst, {{17, 12, 8000, 0, false}, {18, 12, 6400, 0, false}, {19, 12, 9600, 0, false}}},
        {cldAirShot, {{4, 13, 2400, -2400, false}}},
        {cldAirHeavyShot, {{4, 18, 2400, -2400, false}}},
        {cldAirGaugeShot, {{4, 19, 2400, -1600, false}}},
        {cldAirBarrage, {{4, 22, 2400, -1600, false}}},
        {cldAirHeavyBarrage, {{4, 25, 2400, -1600, false}}},
    };
    for (const Case& c : cases) {
        FarApart();
        EXPECT_EQ(fighter_test::SpawnRequestsOf(CaldreDef(), c.Action, 60), c.Expected) << c.Action;
    }
}

// Each gauge move pays once, on its frame, with the flash and level it shows; before that frame nothing
// is taken, so a move cut short pays nothing.
TEST_F(CaldreSpecials, GaugeMovesPayOnTheirFrameOnly) {
    struct Case {
        int32_t Action;
        bool Air;
        int32_t PaysOn;
        int32_t Cost;
        int32_t Level;
        bool Flash;
    };
    const Case cases[] = {
        {cldDoubleLowThrust, false, 0, 8000, 1, true}, {cldTripleBurst, false, 4, 8000, 1, true},
        {cldScatterBurst, false, 4, 8000, 1, true},    {cldAirGaugeShot, true, 4, 8000, 1, true},
        {cldAirBarrage, true, 4, 20000, 0, false},     {cldAirHeavyBarrage, true, 4, 20000, 0, false},
        {cldAirGaugeRush, true, 0, 8000, 1, true},
    };
    constexpr int32_t kStart = 30000;
    for (const Case& c : cases) {
        FarApart();
        Enter(0, c.Action);
        Own().PowerGauge = kStart;
        for (int32_t f = 0; f <= c.PaysOn; ++f) {
            if (c.Air) HighInTheAir();
            Own().PaletteFlashFrames = 0;
            caldre_test::CallOnce();
            if (f < c.PaysOn) {
                ASSERT_EQ(Own().PowerGauge, kStart) << c.Action << " frame " << f;
                continue;
            }
            EXPECT_EQ(Own().PowerGauge, kStart - c.Cost) << c.Action;
            EXPECT_EQ(Own().SuperFlashLevel, c.Level) << c.Action;
            EXPECT_EQ(Own().PaletteFlashFrames > 0, c.Flash) << c.Action;
        }
        for (int32_t i = 0; i < 30 && Own().Action == c.Action; ++i) {
            if (c.Air) HighInTheAir();
            caldre_test::CallOnce();
        }
        EXPECT_EQ(Own().PowerGauge, kStart - c.Cost) << c.Action << " pays once";
    }
}

// The second thrust of the double thrust stays armed from frame 21 to the end when it meets nothing; the
// heavy thrust carries one hit of armour from frame 4 until its strike.
TEST_F(CaldreSpecials, ThrustsArmourAndLiveFrames) {
    FarApart();
    Enter(0, cldDoubleLowThrust);
    std::vector<int32_t> live;
    for (int32_t f = 0; f < 43; ++f) {
        caldre_test::CallOnce();
        if (Own().AttackOff == 0) live.push_back(f);
    }
    std::vector<int32_t> expected{6, 7, 8};
    for (int32_t f = 21; f <= 42; ++f) expected.push_back(f);
    EXPECT_EQ(live, expected);
    EXPECT_EQ(Own().NextAction, actStandUp);

    FarApart();
    Enter(0, cldHeavyLowThrust);
    std::vector<int32_t> armoured;
    for (int32_t f = 0; f < 20; ++f) {
        caldre_test::CallOnce();
        if (Own().HitArmor != 0) armoured.push_back(f);
    }
    EXPECT_EQ(armoured.front(), 4);
    EXPECT_EQ(armoured.back(), 15);
    EXPECT_EQ(armoured.size(), 12u);
}

// The rushes start a new hit every third frame; a connecting hit switches the attack off until the next.
TEST_F(CaldreSpecials, RushesStartAHitEveryThirdFrame) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Starts;
        int32_t FirstKnockdown;  // the first start carrying the knock-down code; -1: none
    };
    const Case cases[] = {
        {cldAirRush, {4, 7, 10, 13, 16, 19}, -1},
        {cldAirHeavyRush, {12, 15, 18, 21, 24, 27}, 27},
        {cldAirGaugeRush, {8, 11, 14, 17, 20, 23}, 20},
    };
    for (const Case& c : cases) {
        FarApart();
        Enter(0, c.Action);
        std::vector<int32_t> starts;
        int32_t firstKnockdown = -1;
        for (int32_t f = 0; f < 40; ++f) {
            HighInTheAir();
            Own().AttackOff = 1;  // every hit connected
            caldre_test::CallOnce();
            if (Own().AttackOff != 0) continue;
            starts.push_back(f);
            if (firstKnockdown < 0 && Own().Attack.VsStanding == hrKnockdown) firstKnockdown = f;
        }
        EXPECT_EQ(starts, c.Starts) << c.Action;
        EXPECT_EQ(firstKnockdown, c.FirstKnockdown) << c.Action;
        EXPECT_EQ(Own().LandingAction, actLandLong) << c.Action;
    }
}

// In whole frames against thessa: the gauge rush's first hit takes her into the flurry, which hovers for
// 16 frames and hands over to the finisher.
TEST_F(CaldreSpecials, TheGaugeRushsHitRunsTheFlurryThenTheFinisher) {
    FarApart();
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, cldAirGaugeRush);
    Own().PowerGauge = 10000;
    std::vector<int32_t> actions;
    for (int32_t i = 0; i < 40 && Own().Action != cldRushFinisher; ++i) {
        HighInTheAir();
        Own().Y = kFloorY - 4000;
        PlaceOpponent(kClose);
        StepSandboxFrame();
        if (actions.empty() || actions.back() != Own().Action) actions.push_back(Own().Action);
    }
    EXPECT_EQ(actions, (std::vector<int32_t>{cldAirGaugeRush, cldRushFlurry, cldRushFinisher}));
    EXPECT_LT(Opp().Life, 100000);
}

// Landings: the light shots short after a plain jump and long after a hop, the gauge shot and the
// barrages leave the round loop's stand in place.
TEST_F(CaldreSpecials, AirShotsLandByJumpKind) {
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Landing;
    };
    for (const Case c :
         {Case{cldAirShot, 0, actLand}, Case{cldAirShot, 2, actLandLong}, Case{cldAirHeavyShot, 0, actLand},
          Case{cldAirHeavyShot, 1, actLandLong}, Case{cldAirGaugeShot, 1, actStand},
          Case{cldAirBarrage, 1, actStand}, Case{cldAirHeavyBarrage, 0, actStand}}) {
        FarApart();
        Enter(0, c.Action);
        Own().PowerGauge = 30000;
        HighInTheAir(c.JumpKind);
        Own().Y = kFloorY - 100;
        Own().VelocityY = -400;
        StepSandboxFrame();
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, c.Landing) << c.Action << " jump " << c.JumpKind;
    }
}

}  // namespace

}  // namespace caldre_specials_test
