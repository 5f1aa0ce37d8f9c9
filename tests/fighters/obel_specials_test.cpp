// Obel's ground specials called frame by frame: where each ends, the frames its attack goes on, the pose's
// armour and history wipe, the rush's held-button follow-up, the lift's rising hold; and against thessa
// through the real hit resolution: the command grab takes a standing opponent only on its live frames and
// lifts him, and the rush's last rapid hit leads into the follow-up rush only with HP held long enough.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/obel_sandbox.h"

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class ObelSpecials : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        Fresh();
    }
};

TEST_F(ObelSpecials, EachEndsStandingAfterItsLength) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {oblQuarterBackHP, {35, actStand}},
        {oblHalfCircle, {31, actStand}},
        {oblHalfCircleLift, {111, actStand}},
        {oblBackStepStrike, {27, actStand}},
        {oblQuarterForwardKick, {50, actStand}},
        {oblForwardHP, {48, actStand}},
        {oblRush, {78, actStand}},
        {oblShortRush, {30, actStand}},
        {oblLongRush, {68, actStand}},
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::ArmingFrames(ObelDef(), c.Action, 120), c.Live) << c.Action;
}

// Only the lift asks for an object: its effect ahead of him on its first frame.
TEST_F(ObelSpecials, OnlyTheLiftRequestsAnObject) {
    fighter_test::ExpectSpawnRequests(ObelDef(),
                                      {
                                          {oblHalfCircleLift, {{0, 34, 3200, -4000}}},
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
    for (const auto& [held, next] : {std::pair{25, oblRush}, std::pair{24, 0}, std::pair{0, 0}}) {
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

}  // namespace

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
