// Fenwyn's supers: the object requests of the conjured striker, the turrets, the ground blow and the air
// streams with their circling spawn points; the payment at the first frame; the mash that brings the
// striker down early; the spiral's single aim; the back hop's air poses; the dive's way to the ground
// blow and on into the hop under the real round loop; the streams' and the spiral's ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/helpers.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_supers_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

class FenwynSupers : public FenwynVersusThessa {
protected:
    void SetUp() override {
        FenwynVersusThessa::SetUp();
        InitMathTables();
    }
};

void KeepInAir(int32_t height) {
    Own().Posture = psAir;
    Own().Y = kFloorY - height;
}

TEST_F(FenwynSupers, TurretsAndStrikerRequests) {
    const struct {
        int32_t Action;
        int32_t Calls;
        std::vector<SpawnCall> Expected;
    } cases[] = {
        {fwnTurretHP, 1, {{0, 48, 0, 0}}},
        {fwnTurretLP, 1, {{0, 51, 3200, 0}}},
        {fwnTurretHK, 1, {{0, 48, 28000, 0, true}}},
        {fwnTurretLK, 1, {{0, 51, 25600, 0, true}}},
        {fwnDownDownSuper, 126, {{5, 9, 0, -8000}}},
        {fwnAirSuperLanding, 24, {{1, 44, 0, 0, true}, {7, 44, 0, 0}, {13, 44, 0, 0, true}, {19, 44, 0, 0}}},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().PowerGauge = 40000;
        EXPECT_EQ(SpawnRequestsOf(FenwynDef(), c.Action, c.Calls), c.Expected) << c.Action;
    }
}

// One shot a frame from 10 (18 for the streams, 50 for the spiral), at points that turn once every 8
// frames: a quarter turn at 10, a half at 12, a full one at 16.
TEST_F(FenwynSupers, StreamsAndSpiralShootFromTurningPoints) {
    const struct {
        int32_t Action;
        int32_t Kind;
        int32_t Shots;
        SpawnCall At10, At12, At16;
    } cases[] = {
        {fwnAirSuperLP, 60, 18, {10, 60, 1200, -900}, {12, 60, 689, -900}, {16, 60, 1712, -900}},
        {fwnAirSuperHP, 61, 18, {10, 61, 0, 2046}, {12, 61, -2046, 0}, {16, 61, 2048, 0}},
        {fwnAirMaxSuper, 67, 50, {10, 67, 0, 1125}, {12, 67, -1248, 0}, {16, 67, 1495, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 40000;
        KeepInAir(30000);
        const auto shots = SpawnRequestsOf(FenwynDef(), c.Action, 70);
        ASSERT_EQ(static_cast<int32_t>(shots.size()), c.Shots);
        EXPECT_EQ(shots.front().Frame, 10);
        EXPECT_EQ(shots.back().Frame, 9 + c.Shots);
        for (const SpawnCall& s : shots) EXPECT_EQ(s.Kind, c.Kind);
        EXPECT_EQ(shots[0], c.At10);
        EXPECT_EQ(shots[2], c.At12);
        EXPECT_EQ(shots[6], c.At16);
    }
}

// Each top super takes 20000 at its paying frame (a gauge of exactly 20000 empties), the air supers
// 10000, each with its flash level.
TEST_F(FenwynSupers, PaymentAndFlash) {
    const struct {
        int32_t Action;
        int32_t PayFrame;
        int32_t Cost;
        int32_t Level;
    } cases[] = {
        {fwnDownDownSuper, 0, 20000, 3}, {fwnTurretLP, 0, 20000, 3},   {fwnTurretHP, 0, 20000, 3},
        {fwnTurretHK, 0, 20000, 3},      {fwnTurretLK, 0, 20000, 3},   {fwnAirSuperKick, 12, 10000, 2},
        {fwnAirSuperLP, 9, 10000, 2},    {fwnAirSuperHP, 9, 10000, 2}, {fwnAirMaxSuper, 9, 20000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        Own().PowerGauge = c.Cost;
        for (int32_t f = 0; f < c.PayFrame; ++f) {
            KeepInAir(30000);
            fenwyn_test::CallOnce();
        }
        EXPECT_EQ(Own().PowerGauge, c.Cost);
        KeepInAir(30000);
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().PowerGauge, 0);
        EXPECT_EQ(Own().SuperFlashLevel, c.Level);
    }
}

// A turret clears her input history and stands her up after one frame.
TEST_F(FenwynSupers, TurretClearsHistoryAndStands) {
    Own().PowerGauge = 20000;
    kit::Inject(0, {inpDownPress, inpBackOnly, inpLP});
    Enter(0, fwnTurretLP);
    fenwyn_test::CallOnce();
    EXPECT_FALSE(MatchInputHistory(0, 30, {inpLP}));
    EXPECT_EQ(Own().NextAction, actStand);
}

// Four light punches within 30 entries bring the striker down from frame 6; three do not.
TEST_F(FenwynSupers, MashBringsTheStrikerDown) {
    for (const auto& [presses, next] : {std::pair{4, fwnDownDownSuperSecond}, std::pair{3, -1}}) {
        Fresh();
        Own().PowerGauge = 20000;
        Enter(0, fwnDownDownSuper);
        for (int32_t f = 0; f < 6; ++f) fenwyn_test::CallOnce();
        EXPECT_EQ(Own().NextAction, -1);
        if (presses == 4) kit::Inject(0, {inpLP, inpLP, inpLP, inpLP});
        if (presses == 3) kit::Inject(0, {inpLP, inpLP, inpLP});
        Own().NextAction = -1;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().NextAction, next) << presses;
    }
}

// The spiral aims once, at frame 9: the base velocity points at the opponent and stays when she moves.
TEST_F(FenwynSupers, SpiralAimsOnce) {
    Own().PowerGauge = 40000;
    KeepInAir(0);
    Own().Y = kFloorY;
    PlaceOpponent(kFar);
    Opp().Y = Own().Y + 800;  // the aim point level with her: straight ahead
    Enter(0, fwnAirMaxSuper);
    for (int32_t f = 0; f < 10; ++f) fenwyn_test::CallOnce();
    EXPECT_GE(Own().WorkVars[1], 795);
    EXPECT_LE(std::abs(Own().WorkVars[2]), 10);
    const int32_t vx = Own().WorkVars[1];
    const int32_t vy = Own().WorkVars[2];
    PlaceOpponent(-kFar);
    for (int32_t f = 10; f < 20; ++f) fenwyn_test::CallOnce();
    EXPECT_EQ(Own().WorkVars[1], vx);
    EXPECT_EQ(Own().WorkVars[2], vy);
    // A new spiral aims anew: the opponent behind her now.
    Own().PowerGauge = 40000;
    Enter(0, fwnAirMaxSuper);
    for (int32_t f = 0; f < 10; ++f) fenwyn_test::CallOnce();
    EXPECT_LE(Own().WorkVars[1], -795);
}

// The back hop picks her air pose by vertical speed: seven bands, alternating pairs at both ends.
TEST_F(FenwynSupers, BackHopPosesBySpeed) {
    const struct {
        int32_t VelocityY;
        int32_t Frame;
        int32_t Entry;
    } cases[] = {
        {400, 6, 61}, {200, 6, 62}, {0, 6, 63},     {-200, 6, 64},  {-400, 6, 65},
        {500, 6, 59}, {500, 9, 60}, {-500, 12, 66}, {-500, 15, 67},
    };
    for (const auto& c : cases) {
        Fresh();
        Enter(0, fwnAirSuperLandingSecond);
        Own().ActionFrame = c.Frame;
        Own().VelocityY = c.VelocityY;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().Cell, Own().CommonCells.At(c.Entry)) << c.VelocityY << " f" << c.Frame;
    }
}

// The dive lands into its ground blow, which hops back into the air.
TEST_F(FenwynSupers, DiveLandsIntoTheBlowAndHopsBack) {
    Own().PowerGauge = 10000;
    PlaceOpponent(kFar);
    KeepInAir(8000);
    Own().VelocityY = 0;
    Enter(0, fwnAirSuperKick);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 160; ++i) {
        StepSandboxFrame();
        if (seen.empty() || seen.back() != Own().Action) seen.push_back(Own().Action);
        if (Own().Action == actAirBack || Own().Action == actLand) break;
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], fwnAirSuperKick);
    EXPECT_EQ(seen[1], fwnAirSuperLanding);
    EXPECT_EQ(seen[2], fwnAirSuperLandingSecond);
}

// The streams end into the airborne state with heavy gravity, the spiral without touching it.
TEST_F(FenwynSupers, AirShotsEndAirborne) {
    for (const auto& [action, end, fall] :
         {std::tuple{fwnAirSuperLP, 28, 24.0}, std::tuple{fwnAirSuperHP, 28, 24.0},
          std::tuple{fwnAirMaxSuper, 60, 3.5}}) {
        Fresh();
        Own().PowerGauge = 40000;
        Enter(0, action);
        Own().FallAccel = 3.5;
        for (int32_t f = 0; f < end; ++f) {
            KeepInAir(30000);
            fenwyn_test::CallOnce();
        }
        EXPECT_EQ(Own().Action, actAirNeutral) << action;
        EXPECT_EQ(Own().ActionFrame, end) << action;
        EXPECT_EQ(Own().FallAccel, fall) << action;
    }
}

}  // namespace

}  // namespace fenwyn_supers_test
