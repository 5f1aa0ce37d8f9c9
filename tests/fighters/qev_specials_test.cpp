// Qev's ground specials called frame by frame: the shots' requests and cancels, the one payment of the
// three-shot move, the rolls' re-arming, their codes by his own life, the heavy roll's finishing chains,
// the bounce a guarded roll asks for, the spins' payments and gravity, and the ends of the chain of rolls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/qev_moves_play.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_specials_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using qev_test::Ending;
using qev_test::Payment;

class QevSpecials : public QevSandbox {};

TEST_F(QevSpecials, ShotsRequestTheirObjectsOnTheirFrames) {
    const std::vector<SpawnCall> light = {{13, qvkShotLight, 3200, -2000}};
    const std::vector<SpawnCall> heavy = {{13, qvkShotHeavy, 3200, -2000}};
    const std::vector<SpawnCall> three = {{8, 17, 3200, -2000}, {26, 18, 3200, -2000}, {44, 17, 3200, -2000}};
    EXPECT_EQ(fighter_test::SpawnRequestsOf(QevDef(), qevShotLP, 40), light);
    EXPECT_EQ(fighter_test::SpawnRequestsOf(QevDef(), qevShotHP, 40), heavy);
    EXPECT_EQ(fighter_test::SpawnRequestsOf(QevDef(), qevShotEx, 60), three);
}

// The three shots pay 8000 once, with the small flash, on their eighth frame; stopped before it they
// cost nothing.
TEST_F(QevSpecials, TheThreeShotsPayOnceOnTheirEighthFrame) {
    EXPECT_EQ(qev_test::PaymentsOf(qevShotEx, 60), (std::vector<Payment>{{7, -8000, 1}}));
    EXPECT_TRUE(qev_test::PaymentsOf(qevShotEx, 7).empty());
    EXPECT_EQ(qev_test::EndOf(qevShotEx), (Ending{53, actStand}));
}

// Between the wind-up and the throw the light shot keeps its wind-up cancels; the heavy one falls back to
// its base, which opens nothing without contact.
TEST_F(QevSpecials, ShotCancelsBetweenWindUpAndThrow) {
    struct Case {
        int32_t Action;
        uint8_t NoneEx;
        uint8_t GuardEx;
    };
    for (const Case& c : {Case{qevShotLP, 1, 0}, Case{qevShotHP, 0, 1}}) {
        for (int32_t f = 7; f <= 12; ++f) {
            Enter(0, c.Action, f);
            qev_test::CallOnce();
            EXPECT_EQ(Own().CancelOnNone[cgEx], c.NoneEx) << c.Action << " f" << f;
            EXPECT_EQ(Own().CancelOnGuard[cgEx], c.GuardEx) << c.Action << " f" << f;
        }
    }
}

// A roll hits at most once per period: whatever contact switched off comes back on its period only.
TEST_F(QevSpecials, RollsArmAgainOnTheirPeriod) {
    EXPECT_EQ(qev_test::ArmingFrames(1326, 40), (std::vector<int32_t>{0, 8, 16, 24}));
    EXPECT_EQ(qev_test::ArmingFrames(1328, 40).front(), 0);
    const std::vector<int32_t> ex = qev_test::ArmingFrames(qevRollEx, 60);
    ASSERT_GE(ex.size(), 3u);
    EXPECT_EQ(ex[0], 0);
    EXPECT_EQ(ex[1], 3);
    EXPECT_EQ(ex[2], 6);
}

// Below 20000 life of his own the rolls knock an airborne defender down late; at 20000 they do not.
TEST_F(QevSpecials, RollCodesAgainstAnAirborneDefenderFollowHisLife) {
    struct Case {
        int32_t Action;
        int32_t Life;
        uint8_t Air;
        uint8_t Standing;
    };
    const Case cases[] = {{1326, 19999, hrKnockdownDelayed, hrHeavy},
                          {1326, 20000, hrHeavy, hrHeavy},
                          {1328, 19999, hrKnockdownDelayed, hrHeavy},
                          {1328, 20000, hrKnockdown, hrHeavy}};
    for (const Case& c : cases) {
        Own().Life = c.Life;
        Enter(0, c.Action, 3);
        qev_test::CallOnce();
        EXPECT_EQ(Own().Attack.VsAirborne, c.Air) << c.Action << " life " << c.Life;
        EXPECT_EQ(Own().Attack.CounterVsAirborne, c.Air) << c.Action << " life " << c.Life;
        EXPECT_EQ(Own().Attack.VsStanding, c.Standing) << c.Action << " life " << c.Life;
    }
}

// The heavy roll's finishers: a punch from its sixth frame leaps, a kick from its fourth slides, and a kick
// with a punch in the same window slides.
TEST_F(QevSpecials, HeavyRollChainsToItsFinishers) {
    struct Case {
        int32_t Frame;
        std::vector<int32_t> Codes;  // oldest first
        int32_t Next;
    };
    const Case cases[] = {{5, {inpLP, inpLK}, 1330}, {6, {inpHK}, 1330}, {3, {inpLP}, -1},
                          {4, {inpLP}, -1},          {3, {inpLK}, 1330}, {5, {inpLP}, 1329},
                          {20, {inpHP}, 1329},       {2, {inpLK}, -1},   {40, {inpHK}, 1330}};
    for (const Case& c : cases) {
        ClearInputHistories(0);
        for (int32_t code : c.Codes) InjectInputHistory(0, {code});
        Enter(0, 1328, c.Frame);
        qev_test::CallOnce();
        EXPECT_EQ(Own().NextAction, c.Next) << "frame " << c.Frame;
    }
}

// A guarded roll bounces only from its asking frame on; the bounce ends in the air fall.
TEST_F(QevSpecials, GuardedRollsBounceFromTheirAskingFrame) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t OnGuard;
    };
    const Case cases[] = {{1326, 16, 0}, {1326, 17, 1332}, {1328, 31, 0}, {1328, 32, 1332}};
    for (const Case& c : cases) {
        Enter(0, c.Action, c.Frame);
        qev_test::CallOnce();
        EXPECT_EQ(Own().ActionOnGuard, c.OnGuard) << c.Action << " f" << c.Frame;
    }
    EXPECT_EQ(qev_test::EndOf(1332), (Ending{59, actAirBack}));
    EXPECT_EQ(qev_test::EndOf(1333), (Ending{11, actAirBack}));
}

TEST_F(QevSpecials, EachRollEndsWhereItsChainSays) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {{1325, {199, 1326}},        {1327, {199, 1326}},
                          {1326, {29, 1333}},         {1328, {44, 1333}},
                          {1329, {999, actLandLong}}, {1330, {41, actCrouch}},
                          {qevRollEx, {999, 1333}},   {qevSpinLP, {999, actLandLong}},
                          {qevShotLP, {33, actStand}}};
    for (const Case& c : cases) {
        Own().PowerGauge = 40000;
        EXPECT_EQ(qev_test::EndOf(c.Action), c.End) << c.Action;
    }
    // The rolls and spins land where their tables say.
    Enter(0, 1327);
    qev_test::CallOnce();
    EXPECT_EQ(Own().LandingAction, 1328);
    Enter(0, 1328);
    qev_test::CallOnce();
    EXPECT_EQ(Own().LandingAction, 1326);
}

TEST_F(QevSpecials, GaugeMovesPayOnTheirFrames) {
    EXPECT_EQ(qev_test::PaymentsOf(qevRollEx, 60), (std::vector<Payment>{{0, -8000, 1}}));
    EXPECT_EQ(qev_test::PaymentsOf(qevSpinEx, 60), (std::vector<Payment>{{4, -2000, 0}, {18, -6000, 1}}));
}

// The heavy spin's gravity grows by 0.9 on every call, as plain double arithmetic would give.
TEST_F(QevSpecials, HeavySpinGravityGrowsEveryCall) {
    Own().FallAccel = 24.0;
    double expected = 24.0;
    Enter(0, qevSpinHP);
    for (int32_t i = 0; i < 30; ++i) {
        qev_test::CallOnce();
        expected += 0.9;
        EXPECT_EQ(Own().FallAccel, expected) << "call " << i;
    }
}

// The heavy spin's start cuts the horizontal speed to a sixteenth, toward zero.
TEST_F(QevSpecials, HeavySpinStartCutsTheSpeed) {
    for (const int32_t v : {-33, 33, 100}) {
        Own().VelocityX = v;
        Enter(0, qevSpinHP);
        qev_test::CallOnce();
        EXPECT_EQ(Own().VelocityX, v / 16) << v;
        EXPECT_EQ(Own().VelocityY, 1000);
        EXPECT_EQ(Own().ThrowProtection, 7);
    }
}

// Its last tuck picture shows only while his own life is low.
TEST_F(QevSpecials, HeavySpinShowsItsLowLifeCell) {
    for (const auto& [life, cell] : {std::pair{19999, 309}, std::pair{20000, 308}}) {
        Own().Life = life;
        Enter(0, qevSpinHP, 26);
        qev_test::CallOnce();
        EXPECT_EQ(Own().Cell, cell) << life;
    }
}

// The rolls' cells turn every two frames at the start and every frame along the ground.
TEST_F(QevSpecials, RollCellsTurn) {
    std::vector<int32_t> start;
    std::vector<int32_t> ground;
    qev_test::PlayCalls(
        1325, 4, 8, [](int32_t) {}, [&](int32_t) { start.push_back(Own().Cell); });
    qev_test::PlayCalls(
        1326, 0, 9, [](int32_t) {}, [&](int32_t) { ground.push_back(Own().Cell); });
    EXPECT_EQ(start, (std::vector<int32_t>{161, 161, 162, 162, 163, 163, 164, 164}));
    EXPECT_EQ(ground, (std::vector<int32_t>{159, 160, 161, 162, 163, 164, 165, 166, 159}));
}

// Whole frames against thessa kept in reach with her guard off: the ground roll connects at most once per
// eight frames, and only on the frames it arms.
TEST_F(QevSpecials, GroundRollHitsAtMostOncePerPeriod) {
    for (int32_t cell = 159; cell <= 166; ++cell) Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10};
    TrainingMode = 1;
    GuardDisabled = 1;
    Enter(0, 1326);
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < 40 && Own().Action == 1326; ++i) {
        Opp().X = Own().X + 3000;
        const int32_t frame = Own().ActionFrame;
        const int32_t life = Opp().Life;
        StepSandboxFrame();
        if (Opp().Life < life) hits.push_back(frame);
    }
    ASSERT_FALSE(hits.empty());
    for (const int32_t f : hits) EXPECT_EQ(f % 8, 0) << f;
    EXPECT_LE(hits.size(), 4u);
}

}  // namespace

}  // namespace qev_specials_test
