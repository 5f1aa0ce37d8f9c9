// Obel's ground specials called frame by frame: where each ends, the frames its attack goes on, the pose's
// armour and history wipe, the rush's held-button follow-up, the lift's rising hold; and against thessa
// through the real hit resolution: the command grab takes a standing opponent only on its live frames and
// lifts him, and the rush's last rapid hit leads into the follow-up rush only with HP held long enough.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "fighters/obel/obel.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_specials_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class ObelSpecials : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        InitMathTables();
        Fresh();
    }
};

TEST_F(ObelSpecials, EachEndsStandingAfterItsLength) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {oblPowerUp, {44, actStand}},        {oblQuarterBackHP, {35, actStand}},
        {oblHalfCircle, {31, actStand}},     {oblHalfCircleLift, {111, actStand}},
        {oblBackStepStrike, {27, actStand}}, {oblQuarterForwardKick, {50, actStand}},
        {oblForwardHP, {48, actStand}},      {oblRush, {78, actStand}},
        {oblShortRush, {30, actStand}},      {oblLongRush, {68, actStand}},
        {oblGaugeRush, {48, actStand}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::EndOf(ObelDef(), c.Action), c.End) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.End.Frame + 1) << c.Action;
    }
}

// The frames each attack is switched on (again) as no contact leaves it: the grab on every frame of its
// window, each rapid hit on its own frame.
TEST_F(ObelSpecials, AttacksGoOnWhereTheMovesStrike) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Live;
    };
    const Case cases[] = {
        {oblQuarterBackHP, {}},
        {oblHalfCircle, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {oblHalfCircleLift, {80}},
        {oblBackStepStrike, {9}},
        {oblQuarterForwardKick, {26}},
        {oblForwardHP, {15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {oblRush, {3, 8, 13, 18, 23, 28, 58}},
        {oblShortRush, {6, 9, 12, 15}},
        {oblLongRush, {14, 17, 20, 23, 26, 29, 32, 35}},
        {oblGaugeRush, {15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {oblPowerUp, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::ArmingFrames(ObelDef(), c.Action, 120), c.Live) << c.Action;
}

// The lift asks for its effect ahead of him on its first frame, the power-up for its timer on its paying
// frame; the other ground specials ask for nothing.
TEST_F(ObelSpecials, TheLiftAndThePowerUpRequestObjects) {
    fighter_test::ExpectSpawnRequests(ObelDef(),
                                      {
                                          {oblHalfCircleLift, {{0, 34, 3200, -4000}}},
                                          {oblPowerUp, {{42, obkPowerUp, 0, 0}}},
                                          {oblHalfCircle, {}},
                                          {oblQuarterBackHP, {}},
                                          {oblBackStepStrike, {}},
                                          {oblQuarterForwardKick, {}},
                                          {oblForwardHP, {}},
                                          {oblRush, {}},
                                      },
                                      120);
}

// The pose is armoured up to frame 25 and safe from throws throughout; the grab is armoured from its
// first frame. None of them pays anything.
TEST_F(ObelSpecials, ThePoseIsArmouredToFrame25) {
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblQuarterBackHP, 40,
                                        [](const TFighterRecord& r) { return r.HitArmor != 0; }),
              fighter_test::Span(0, 25));
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblQuarterBackHP, 40,
                                        [](const TFighterRecord& r) { return r.ThrowProtection == 3; }),
              fighter_test::Span(0, 35));
    EXPECT_TRUE(fighter_test::FramesWhere(ObelDef(), oblHalfCircle, 40, [](const TFighterRecord& r) {
                    return r.HitArmor != 0;
                }).contains(0));
    for (int32_t a : {oblQuarterBackHP, oblHalfCircle, oblForwardHP, oblRush, oblQuarterForwardKick})
        EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), a, 120), std::vector<fighter_test::Payment>{}) << a;
}

// The power-up pays 10000 on frame 42 with the level-2 flash and nothing when cut off before; the gauge
// rush pays 8000 on frame 14 with the level-1 flash.
TEST_F(ObelSpecials, GaugeMovesPayOnTheirFrameOnly) {
    using fighter_test::Payment;
    EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), oblPowerUp, 60), (std::vector<Payment>{{42, -10000, 2}}));
    EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), oblPowerUp, 42), std::vector<Payment>{});
    EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), oblGaugeRush, 60), (std::vector<Payment>{{14, -8000, 1}}));
    // A second power-up while the first one's timer lives pays and asks again.
    Own().PowerGauge = 20000;
    for (int32_t use = 0; use < 2; ++use) {
        fighter_test::PlayCalls(
            ObelDef(), oblPowerUp, 0, 45, [](int32_t) {},
            [](int32_t f) { EXPECT_EQ(Own().SpawnKind, f == 42 ? obkPowerUp : 0) << f; });
    }
    EXPECT_EQ(Own().PowerGauge, 0);
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblPowerUp, 60,
                                        [](const TFighterRecord& r) { return r.HitArmor != 0; }),
              fighter_test::Span(0, 44));
}

// The gauge rush's sparks: on f15-28 a point of the circle of radius 2048 round him, never below him (a
// quarter turn ahead at f16); the hit's own spark, which runs in freezes, up and ahead on every frame.
TEST_F(ObelSpecials, GaugeRushRingsItsHitsWithSparks) {
    const std::vector<fighter_test::SpawnCall> ring =
        fighter_test::SpawnRequestsOf(ObelDef(), oblGaugeRush, 60);
    ASSERT_EQ(ring.size(), 14u);
    for (size_t i = 0; i < ring.size(); ++i) {
        const fighter_test::SpawnCall& c = ring[i];
        EXPECT_EQ(c.Frame, 15 + static_cast<int32_t>(i));
        EXPECT_EQ(c.Kind, 33);
        EXPECT_LE(c.Y, 0) << c.Frame;
        const double radius = std::sqrt(double(c.X) * c.X + double(c.Y) * c.Y);
        EXPECT_NEAR(radius, 2048.0, 16.0) << c.Frame;
    }
    EXPECT_EQ(ring[1].X, 2046);
    EXPECT_EQ(ring[1].Y, 0);
    EXPECT_LT(ring.back().X, ring.front().X);  // the ring turns past the top and back
    fighter_test::PlayCalls(
        ObelDef(), oblGaugeRush, 0, 49, [](int32_t) {},
        [](int32_t f) {
            const TFighterRecord& r = Own();
            EXPECT_EQ(r.HitSpawnKind, 9) << f;
            EXPECT_EQ(r.SpawnRunsInFreeze, 1) << f;
            EXPECT_EQ(r.HurtOff, f <= 13 ? 1 : 0) << f;
            if (r.SpawnKind == 0) {
                EXPECT_EQ(r.SpawnOffsetX, 800) << f;
                EXPECT_EQ(r.SpawnOffsetY, -800) << f;
            }
        });
}

// A button held into the pose is forgotten on its first two frames, not after.
TEST_F(ObelSpecials, ThePoseWipesTheHistoriesOnItsFirstTwoFrames) {
    std::vector<int32_t> wiped;
    fighter_test::PlayCalls(
        ObelDef(), oblQuarterBackHP, 0, 6,
        [](int32_t) {
            Own().HoldHP = 9;
            Own().InputHistory[0] = inpHP;
        },
        [&](int32_t f) {
            if (Own().HoldHP == 0 && Own().InputHistory[0] == 0) wiped.push_back(f);
        });
    EXPECT_EQ(wiped, (std::vector<int32_t>{0, 1}));
}

// The rush's last rapid hit turns into the follow-up rush, hit or guarded, only with HP held past 24.
TEST_F(ObelSpecials, RushFollowsUpOnlyWithHPHeldLongEnough) {
    for (const auto& [hold, next] : {std::pair{25, oblRush}, std::pair{24, 0}, std::pair{0, 0}}) {
        const int32_t held = hold;  // older compilers cannot capture a structured binding
        fighter_test::PlayCalls(
            ObelDef(), oblForwardHP, 22, 1, [&](int32_t) { Own().HoldHP = held; }, [](int32_t) {});
        EXPECT_EQ(Own().ActionOnHit, next) << held;
        EXPECT_EQ(Own().ActionOnGuard, next) << held;
    }
}

// The lift holds the opponent 3200 ahead, rising 16 a frame from 3200 above, in the opponent's own launch
// pose for 80 frames; he stays untouchable to the end.
TEST_F(ObelSpecials, TheLiftHoldsTheOpponentRisingFor80Frames) {
    std::set<int32_t> holding;
    fighter_test::PlayCalls(
        ObelDef(), oblHalfCircleLift, 0, 112, [](int32_t) {},
        [&](int32_t f) {
            const TFighterRecord& r = Own();
            EXPECT_EQ(r.HurtOff, 1) << f;
            EXPECT_EQ(r.HoldOffsetX, 3200) << f;
            EXPECT_EQ(r.HoldOffsetY, -3200 - 16 * f) << f;
            if (r.GrabOpponent != 0) {
                holding.insert(f);
                EXPECT_EQ(r.HeldPosture, 2) << f;
                EXPECT_EQ(r.HeldCell, Opp().CommonCells.At(35)) << f;
            }
            if (f == 80) {
                EXPECT_EQ(r.AutoHit, 1);
            }
        });
    EXPECT_EQ(holding, fighter_test::Span(0, 79));
}

// Entered with the grab's attack still live (a direct entry, no contact to switch it off), the lift keeps
// it off while it holds: on only for the launch on frame 80.
TEST_F(ObelSpecials, TheLiftKeepsItsAttackOffUntilTheLaunch) {
    Own().AttackOff = 0;
    std::vector<int32_t> live;
    fighter_test::PlayCalls(
        ObelDef(), oblHalfCircleLift, 0, 112, [](int32_t) {},
        [&](int32_t f) {
            if (Own().AttackOff == 0) live.push_back(f);
        });
    EXPECT_EQ(live, std::vector<int32_t>{80});
}

// The long rush's wind-up: frames 0-9 open the specials on no contact; frames 10-13 keep the move's own
// set (guard and hit 5-7), as do its later frames.
TEST_F(ObelSpecials, TheLongRushWindUpFallsBackToItsBaseSet) {
    using attack_probe::k57;
    using attack_probe::Open;
    std::vector<Open> open;
    fighter_test::PlayCalls(
        ObelDef(), oblLongRush, 0, 16, [](int32_t) {},
        [&](int32_t) { open.push_back(attack_probe::OpenNow()); });
    ASSERT_EQ(open.size(), 16u);
    for (int32_t f = 0; f < 16; ++f) {
        const Open want = f <= 9 ? Open{k57, 0, 0} : Open{0, k57, k57};
        EXPECT_EQ(open[static_cast<size_t>(f)], want) << f;
    }
}

// The extra cancel window of the landing strike and the dash strike opens only once the attack is off.
TEST_F(ObelSpecials, StrikesWidenTheirCancelsOnlyAfterContact) {
    for (const auto& [action, frame] :
         {std::pair{oblBackStepStrike, 10}, std::pair{oblQuarterForwardKick, 27}}) {
        for (const uint8_t off : {uint8_t{0}, uint8_t{1}}) {
            fighter_test::PlayCalls(
                ObelDef(), action, frame, 1, [&](int32_t) { Own().AttackOff = off; }, [](int32_t) {});
            EXPECT_EQ(Own().CancelOnNone[5] != 0, off == 1) << action << " off " << int{off};
        }
    }
}

class ObelSpecialsVersus : public ObelVersusThessa {
protected:
    void SetUp() override {
        ObelVersusThessa::SetUp();
        for (int32_t cell = 244; cell <= 251; ++cell)
            Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10};
    }
};

// The command grab takes a standing thessa in its frames 5-15 and lifts her; a step into reach later
// finds the grab over.
TEST_F(ObelSpecialsVersus, CommandGrabTakesHoldOnItsLiveFramesAndLifts) {
    struct Case {
        int32_t ReachFrom;
        int32_t Then;
    };
    for (const Case& c : {Case{0, oblHalfCircleLift}, Case{15, oblHalfCircleLift}, Case{16, actStand}}) {
        Fresh();
        for (int32_t cell = 244; cell <= 251; ++cell)
            Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10};
        Opp().X = Own().X + 20000;
        Enter(0, oblHalfCircle);
        for (int32_t i = 0; i < 40 && Own().Action == oblHalfCircle; ++i) {
            if (Own().ActionFrame >= c.ReachFrom) Opp().X = Own().X + attack_probe::kClose;
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().Action, c.Then) << c.ReachFrom;
        EXPECT_EQ(Opp().Action == actHeld, c.Then == oblHalfCircleLift) << c.ReachFrom;
    }
}

// The rush played against thessa standing in reach: with HP held from before it started, the last rapid
// hit's contact starts the follow-up rush; let go, the rush runs to its blow-away and stands.
TEST_F(ObelSpecialsVersus, RushLeadsIntoTheFollowUpOnlyWithHPHeld) {
    for (const bool held : {true, false}) {
        Fresh();
        for (int32_t cell : {126, 127, 128, 129}) Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10};
        attack_probe::PlaceOpponent(attack_probe::kClose);
        SetSandboxPad(0, held ? padkHP : 0);
        StepSandboxFrames(4);
        const int32_t life = Opp().Life;
        Enter(0, oblForwardHP);
        std::vector<int32_t> path = {oblForwardHP};
        for (int32_t i = 0; i < 120 && Own().Action != actStand; ++i) {
            attack_probe::PlaceOpponent(attack_probe::kClose);
            StepSandboxFrame();
            if (Own().Action != path.back()) path.push_back(Own().Action);
        }
        EXPECT_EQ(path, held ? (std::vector<int32_t>{oblForwardHP, oblRush, actStand})
                             : (std::vector<int32_t>{oblForwardHP, actStand}))
            << held;
        EXPECT_LT(Opp().Life, life) << held;
    }
}

// Typed on the pad as a player does: each command enters its special from standing.
TEST_F(ObelSpecials, PadCommandsEnterTheSpecials) {
    const uint32_t f = ForwardBit(0);
    const uint32_t b = BackBit(0);
    struct Case {
        const char* What;
        std::vector<uint32_t> Steps;
        int32_t Action;
    };
    const Case cases[] = {
        {"quarter circle back + HP", {padkDown, padkDown | b, b, b | padkHP}, oblQuarterBackHP},
        {"quarter circle forward + LK", {padkDown, padkDown | f, f, f | padkLK}, oblQuarterForwardKick},
        {"quarter circle forward + HK", {padkDown, padkDown | f, f, f | padkHK}, oblQuarterForwardKick},
        {"forward, down-forward, back + LP", {f, padkDown | f, b, b | padkLP}, oblHalfCircle},
        {"forward held + HP", {f, f | padkHP}, oblForwardHP},
    };
    for (const Case& c : cases) {
        Fresh();
        for (uint32_t bits : c.Steps) {
            SetSandboxPad(0, bits);
            StepSandboxFrame();
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
    }
}

// A jab landing on the power-up leaves it running on its frame: the damage applies, he flashes and the
// armour is used up, so the next jab knocks him out of it.
TEST_F(ObelSpecialsVersus, PowerUpArmourTakesOneJab) {
    attack_probe::SwitchGuardOff();
    fighter_test::ArmAllCells(1, TBox{0, -70, 40, -10});
    attack_probe::PlaceOpponent(attack_probe::kClose);
    Enter(0, oblPowerUp, 5);
    Enter(1, thsStandLP);
    const int32_t life = Own().Life;
    int32_t frameAtHit = -1;
    for (int32_t i = 0; i < 6 && frameAtHit < 0; ++i) {
        StepSandboxFrame();
        if (Opp().CancelMode != cmNone) frameAtHit = Own().ActionFrame;
    }
    ASSERT_GE(frameAtHit, 6);
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().Action, oblPowerUp);
    EXPECT_LT(Own().Life, life);
    EXPECT_GT(Own().PaletteFlashFrames, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, oblPowerUp);
    EXPECT_EQ(Own().ActionFrame, frameAtHit + 1);
}

}  // namespace

}  // namespace obel_specials_test
