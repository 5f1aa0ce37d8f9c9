// uqa's special moves against thessa: the rising leaps' late overhead and their landings, the gauge
// leap's fast fall into its dive, the lunges' damage by speed, what each gauge special takes and on
// which frame, the counter stances under the real hit resolution (thessa's jab met by 1302's window),
// the dash attacks' cancels after contact and how every special ends.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/uqa_moves_play.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_specials_test {

namespace {

using attack_probe::k47;
using attack_probe::k57;
using attack_probe::kClose;
using attack_probe::kFar;
using attack_probe::Open;
using attack_probe::OpenNow;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using uqa_play::Call;
using uqa_play::Ending;

class UqaSpecials : public UqaPairSandbox {};

// What a leap shows on a frame, read after the whole frame.
struct LeapFrame {
    int32_t Frame;
    int32_t Damage;
    uint8_t Overhead;
    uint8_t HitsLying;
    uint8_t AttackOff;
};

// Unmet, the light leap is live from 6 to its landing and an overhead that hits lying opponents for 7000
// from 15; the heavy one from 15, and from 28 for 8000. Each lands in its own landing strike.
TEST_F(UqaSpecials, RisingLeapsTurnOverheadLateAndLandInTheirStrikes) {
    struct Case {
        int32_t Action;
        int32_t Live;
        int32_t Late;
        int32_t EarlyDamage;
        int32_t LateDamage;
        int32_t Landing;
    };
    const Case cases[] = {
        {uqaQuarterBackLK, 6, 15, 6000, 7000, uqaDiveStrikeLanding},
        {uqaQuarterBackHK, 15, 28, 7000, 8000, uqaHeavyDiveStrikeLanding},
    };
    for (const Case& c : cases) {
        Fresh();
        attack_probe::PlaceOpponent(60000);
        Enter(0, c.Action);
        std::vector<LeapFrame> seen;
        for (int32_t i = 0; i < 120 && Own().Action == c.Action; ++i) {
            const int32_t f = Own().ActionFrame;
            StepSandboxFrame();
            if (Own().Action != c.Action) break;  // landed: the landing strike takes over
            seen.push_back({f, Own().Damage, Own().UnguardableCrouch, Own().HitsLying, Own().AttackOff});
        }
        ASSERT_GT(seen.size(), static_cast<size_t>(c.Late + 1)) << c.Action;
        EXPECT_EQ(Own().Action, c.Landing) << c.Action;
        EXPECT_EQ(seen[c.Live - 1].AttackOff, 1) << c.Action;
        for (const LeapFrame& s : seen) {
            if (s.Frame < c.Live) continue;
            EXPECT_EQ(s.AttackOff, 0) << c.Action << " " << s.Frame;
            const bool late = s.Frame >= c.Late;
            EXPECT_EQ(s.Damage, late ? c.LateDamage : c.EarlyDamage) << c.Action << " " << s.Frame;
            EXPECT_EQ(s.Overhead, late ? 1 : 0) << c.Action << " " << s.Frame;
            EXPECT_EQ(s.HitsLying, late ? 1 : 0) << c.Action << " " << s.Frame;
        }
    }
}

// The heavy leap's frames 23 and 27 open nothing and keep the cell of the frame before.
TEST_F(UqaSpecials, HeavyLeapFrames23And27OpenNothing) {
    Enter(0, uqaQuarterBackHK, 22);
    const int32_t cells[] = {26, 26, 27, 27, 27, 27, 28};
    for (int32_t f = 22; f <= 28; ++f) {
        Call();
        EXPECT_EQ(Own().Cell, cells[f - 22]) << f;
        const bool shut = f == 23 || f == 27;
        EXPECT_EQ(OpenNow(), (shut ? Open{0, 0, 0} : Open{0, k57, k57})) << f;
    }
}

// The gauge leap: 8000 on frame 0, a fall driven at -600 from 16, the dive from its landing (again at
// -600 from 21) and the dive's landing strike.
TEST_F(UqaSpecials, GaugeLeapFallsFastIntoItsDiveAndTheLandingStrike) {
    for (const auto& [action, from] :
         {std::pair{uqaQuarterBackKickEx, 16}, std::pair{uqaQuarterBackKickExDive, 21}}) {
        Enter(0, action, from - 1);
        Own().VelocityY = 0;
        Call();
        EXPECT_NE(Own().VelocityY, -600) << action;
        for (int32_t f = from; f < from + 3; ++f) {
            Call();
            EXPECT_EQ(Own().VelocityY, -600) << action << " " << f;
        }
    }

    attack_probe::PlaceOpponent(60000);
    Own().PowerGauge = 9000;
    Enter(0, uqaQuarterBackKickEx);
    StepSandboxFrame();
    EXPECT_LT(Own().PowerGauge, 1100);
    EXPECT_EQ(Own().HurtOff, 1);
    EXPECT_EQ(uqa_play::ActionsThrough(uqaKickExLandingStrike, 200),
              (std::vector<int32_t>{uqaQuarterBackKickEx, uqaQuarterBackKickExDive, uqaKickExLandingStrike}));
}

// From their second live frame the lunges add twice the speed they still have, either way.
TEST_F(UqaSpecials, LungesHitHarderTheFasterSheStillMoves) {
    struct Case {
        int32_t Action;
        int32_t First;  // first live frame
        int32_t Frame;
        int32_t Speed;
        int32_t Damage;
        int32_t Strength;
    };
    const Case cases[] = {
        {uqaQuarterBackLP, 11, 11, 500, 9000, 50},
        {uqaQuarterBackLP, 11, 12, 500, 7600, 50},
        {uqaQuarterBackLP, 11, 19, -500, 7600, 50},
        {uqaQuarterBackHP, 17, 17, 900, 9600, 60},
        {uqaQuarterBackHP, 17, 18, -300, 7800, 60},
        {uqaQuarterBackEx, 10, 11, 1000, 13000, 81},
        {uqaQuarterBackEx, 10, 23, 0, 11000, 81},
        {uqaQuarterBackEx, 10, 10, 1000, 15800, 81},
        {uqaQuarterBackLP, 11, 12, INT32_MIN, INT32_MAX, 50},
    };
    for (const Case& c : cases) {
        Enter(0, c.Action, c.First);
        Call();
        EXPECT_EQ(Own().AttackOff, 0) << c.Action;
        Own().ActionFrame = c.Frame;
        Own().VelocityX = c.Speed;
        if (c.Frame != c.First) Call();
        EXPECT_EQ(Own().Damage, c.Damage) << c.Action << " frame " << c.Frame << " speed " << c.Speed;
        EXPECT_EQ(Own().HitStrength, c.Strength) << c.Action << " frame " << c.Frame;
    }
}

// Each gauge special pays once, on its own frame, with its flash there; interrupted before, it is free.
TEST_F(UqaSpecials, GaugeSpecialsPayOnTheirOwnFrame) {
    struct Case {
        int32_t Action;
        int32_t PaysOn;
        int32_t Cost;
        int32_t Level;
        int32_t Turn;
    };
    const Case cases[] = {
        {uqaQuarterBackKickEx, 0, 8000, 1, 0}, {uqaQuarterBackEx, 9, 8000, 1, 1},
        {uqaDownDownEx, 5, 8000, 1, 1},        {uqaCounterEx, 0, 8000, 1, 1},
        {uqaAirDownDownEx, 5, 8000, 1, 1},     {uqaSuperLunge, 9, 10000, 2, 1},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> gauge = uqa_play::GaugeByCall(c.Action, 60);
        ASSERT_GT(gauge.size(), static_cast<size_t>(c.PaysOn + 1)) << c.Action;
        for (size_t f = 0; f < gauge.size(); ++f) {
            EXPECT_EQ(gauge[f], static_cast<int32_t>(f) < c.PaysOn ? 40000 : 40000 - c.Cost)
                << c.Action << " " << f;
        }
        Enter(0, c.Action, c.PaysOn);
        Own().PaletteFlashFrames = 0;
        Call();
        EXPECT_EQ(Own().SuperFlashLevel, c.Level) << c.Action;
        EXPECT_GT(Own().PaletteFlashFrames, 0) << c.Action;
        EXPECT_EQ(Own().TurnRequest, c.Turn) << c.Action;
    }
    // A gauge some other code left near the bottom stays there instead of wrapping.
    uqa_play::GaugeByCall(uqaSuperLunge, 12, INT32_MIN + 5);
    EXPECT_EQ(Own().PowerGauge, INT32_MIN);
}

// The scripted case: thessa's jab comes out on 1302's frame 12, inside the window, and uqa answers with
// her light counter strike from frame 0 instead of reeling.
TEST_F(UqaSpecials, AJabMetOnTheStancesFrame12StartsTheCounterStrike) {
    Enter(0, uqaDownDownLP, 12);
    uqa_play::ThessaStrikes(thsStandLP, 4);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, uqaCounterLP);
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Opp().AttackOff, 1);
    // Her counter strike comes out on its first frame and hits thessa still in reach.
    const int32_t stamina = Opp().Stamina;
    attack_probe::SwitchGuardOff();
    attack_probe::ArmAllCells();
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, uqaCounterLP);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(Own().CancelMode, cmHit);
}

// Which strike, on which frame of which stance, starts a counter; every other one hits her.
TEST_F(UqaSpecials, CounterWindowsTakeTheirClassesOnTheirFrames) {
    struct Case {
        const char* What;
        int32_t Stance;
        int32_t Frame;
        int32_t Strike;
        int32_t StrikeLive;
        bool Airborne;
        int32_t Counter;  // 0: none, she is hit
    };
    const Case cases[] = {
        {"light stance, jab on 10", uqaDownDownLP, 10, thsStandLP, 4, false, uqaCounterLP},
        {"light stance, mid kick on 17", uqaDownDownLP, 17, thsStandLK, 6, false, uqaCounterLP},
        {"light stance, jab on 9", uqaDownDownLP, 9, thsStandLP, 4, false, 0},
        {"light stance, jab on 18", uqaDownDownLP, 18, thsStandLP, 4, false, 0},
        {"light stance, low jab on 12", uqaDownDownLP, 12, thsCrouchLP, 4, false, 0},
        {"light stance, air jab on 12", uqaDownDownLP, 12, thsAirLP, 4, true, 0},
        {"heavy stance, air jab on 12", uqaDownDownHP, 12, thsAirLP, 4, true, uqaCounterHP},
        {"heavy stance, jab on 19", uqaDownDownHP, 19, thsStandLP, 4, false, uqaCounterHP},
        {"heavy stance, low jab on 15", uqaDownDownHP, 15, thsCrouchLP, 4, false, 0},
        {"heavy stance, jab on 20", uqaDownDownHP, 20, thsStandLP, 4, false, 0},
        {"gauge stance, jab on 0", uqaDownDownEx, 0, thsStandLP, 4, false, uqaCounterEx},
        {"gauge stance, air jab on 4", uqaDownDownEx, 4, thsAirLP, 4, true, uqaCounterEx},
        {"gauge stance, jab on 5", uqaDownDownEx, 5, thsStandLP, 4, false, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Own().PowerGauge = 9000;
        Enter(0, c.Stance, c.Frame);
        uqa_play::ThessaStrikes(c.Strike, c.StrikeLive, c.Airborne);
        const int32_t stamina = Own().Stamina;
        StepSandboxFrame();
        ASSERT_EQ(Opp().AttackOff, 1) << c.What << ": the strike never met her";
        if (c.Counter != 0) {
            EXPECT_EQ(Own().Action, c.Counter) << c.What;
            EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        } else {
            EXPECT_NE(Own().Action, c.Stance) << c.What;
            EXPECT_TRUE(Own().Action < actOwnBase) << c.What << ": " << Own().Action;
            EXPECT_LT(Own().Stamina, stamina) << c.What;
        }
    }
}

// Countered in its window, the gauge stance has not paid: its strike takes the 8000 on its own first
// frame, so the move costs 8000 either way.
TEST_F(UqaSpecials, GaugeStanceCounteredPaysInItsStrike) {
    Own().PowerGauge = 9000;
    Enter(0, uqaDownDownEx, 3);
    uqa_play::ThessaStrikes(thsStandLP, 4);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, uqaCounterEx);
    const int32_t before = Own().PowerGauge;
    EXPECT_GE(before, 9000);
    Call();
    EXPECT_EQ(Own().PowerGauge, before - 8000);
    EXPECT_EQ(Own().SuperFlashLevel, 1);
}

// The dash attacks' live frames: after a contact the none row opens as well; a miss keeps the guard and
// hit rows only.
TEST_F(UqaSpecials, DashAttacksOpenTheirGroupsAfterContact) {
    using C = attack_probe::ContactCase;
    attack_probe::ExpectContactCancels(Fresh, {
                                                  C{"heavy punch dash hit",
                                                    uqaDashHP,
                                                    0,
                                                    5,
                                                    9,
                                                    kClose,
                                                    true,
                                                    cmHit,
                                                    {k47, k47, k47},
                                                    {0, k47, k47}},
                                                  C{"heavy punch dash whiff",
                                                    uqaDashHP,
                                                    0,
                                                    5,
                                                    9,
                                                    kFar,
                                                    true,
                                                    cmNone,
                                                    {k47, k47, k47},
                                                    {0, k47, k47}},
                                                  C{"heavy kick dash guarded",
                                                    uqaDashHK,
                                                    0,
                                                    9,
                                                    13,
                                                    kClose,
                                                    false,
                                                    cmGuarded,
                                                    {k57, k57, k57},
                                                    {0, k57, k57}},
                                                  C{"heavy kick dash whiff",
                                                    uqaDashHK,
                                                    0,
                                                    9,
                                                    13,
                                                    kFar,
                                                    true,
                                                    cmNone,
                                                    {k57, k57, k57},
                                                    {0, k57, k57}},
                                              });
}

// The light punch dash slides and brakes: its push falls by 4 a frame from 62 on its first live frame.
TEST_F(UqaSpecials, LightPunchDashBrakesAsItSlides) {
    Enter(0, uqaDashLP);
    Own().VelocityX = 900;
    Call();
    EXPECT_EQ(Own().VelocityX, 0);
    EXPECT_EQ(Own().ImpulseX, 400);
    Enter(0, uqaDashLP, 7);
    for (int32_t f = 7; f <= 28; ++f) {
        Call();
        EXPECT_EQ(Own().ImpulseX, 90 - 4 * f) << f;
    }
}

// How each special ends when nothing meets it: the stances and their strikes and the gauge lunges in
// the landing, the air bounce strikes in the air, the rest standing.
TEST_F(UqaSpecials, EverySpecialEndsWhereItShould) {
    attack_probe::PlaceOpponent(60000);
    struct Case {
        int32_t Action;
        Ending Expected;
    };
    const Case cases[] = {
        {uqaDashHP, {43, actStand, false}},
        {uqaDashHK, {33, actStand, false}},
        {uqaDashLP, {34, actStand, false}},
        {uqaDashLK, {27, actStand, false}},
        {uqaQuarterBackLP, {38, actStand, true}},
        {uqaQuarterBackHP, {42, actStand, true}},
        {uqaQuarterBackEx, {40, actLand, true}},
        {uqaSuperLunge, {40, actLand, true}},
        {uqaDownDownLP, {46, actLand, true}},
        {uqaDownDownHP, {60, actLand, true}},
        {uqaDownDownEx, {53, actLand, true}},
        {uqaCounterLP, {28, actLand, true}},
        {uqaCounterHP, {40, actLand, true}},
        {uqaCounterEx, {47, actLand, true}},
        {uqaAirDownDownLP, {24, actAirBack, true}},
        {uqaAirDownDownHP, {46, actAirBack, true}},
        {uqaAirDownDownEx, {34, actAirBack, true}},
        {uqaQuarterBackLK, {10000, actStand, false}},
        {uqaQuarterBackKickExDive, {10000, actStand, false}},
    };
    for (const Case& c : cases) {
        Own().PowerGauge = 40000;
        EXPECT_EQ(uqa_play::RunToEnd(c.Action, 10001), c.Expected) << c.Action;
    }
}

// The stances, their strikes and the bounce strikes tint whoever they hit; the super lunge's hit-stop
// starts at 32 and halves on every later call.
TEST_F(UqaSpecials, TintsAndTheSuperLungesShrinkingHitStop) {
    for (int32_t a : {uqaDownDownLP, uqaDownDownHP, uqaDownDownEx, uqaCounterLP, uqaCounterHP, uqaCounterEx,
                      uqaAirDownDownLP, uqaAirDownDownHP, uqaAirDownDownEx}) {
        Enter(0, a, 3);
        Call();
        EXPECT_EQ(Own().HitTintOn, 1) << a;
        EXPECT_EQ(Own().HitTintRed, 128) << a;
        EXPECT_EQ(Own().HitTintGreen, 48) << a;
        EXPECT_EQ(Own().HitTintBlue, 64) << a;
    }
    Enter(0, uqaSuperLunge, 10);
    std::vector<int32_t> stops;
    for (int32_t f = 10; f <= 17; ++f) {
        Call();
        EXPECT_EQ(Own().HitStopOverride, 1) << f;
        stops.push_back(Own().HitStopFrames);
    }
    EXPECT_EQ(stops, (std::vector<int32_t>{32, 16, 8, 4, 2, 1, 0, 0}));
}

}  // namespace

}  // namespace uqa_specials_test
