// Fenwyn's timed power-up: the timer's hold on her attacks and its flashes, its turn into the ending
// object after 560 of its frames under the real round loop, the forced flight with a full gauge that lands
// into the exhaustion, which empties it; the ending object's force in any state and its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/kind_script.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_powerup_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class FenwynPowerUp : public FenwynVersusThessa {};

// A live object of the kind at slot index 0 of side 0, at its frame.
TFighterObject& PlaceObject(int32_t kind, int32_t frame) {
    TFighterObject& o = Own().Objects[0];
    std::memset(&o, 0, sizeof o);
    o.Live = 1;
    o.Kind = kind;
    o.Frame = frame;
    o.NextKind = -1;
    return o;
}

int32_t LiveOfKind(int32_t kind) {
    int32_t n = 0;
    for (const TFighterObject& o : Own().Objects) n += o.Live != 0 && o.Kind == kind ? 1 : 0;
    return n;
}

// While the timer lives her attacks are top level with raised guard damage and a least guarded bonus.
TEST_F(FenwynPowerUp, TimerLiftsHerAttacks) {
    for (const auto& [bonus, expected] : {std::pair{600, 600}, std::pair{0, 200}, std::pair{199, 200}}) {
        Fresh();
        PlaceObject(fwkPowerUp, 7);
        Own().GuardDamagePercent = 280;
        Own().GuardedDamageBonus = bonus;
        Own().AttackLevel = 1;
        kit::KindHandler<kFenwynPowerUpTimer>(0, 0);
        EXPECT_EQ(Own().AttackLevel, 4);
        EXPECT_EQ(Own().Afterimages, 1);
        EXPECT_EQ(Own().GuardDamagePercent, 144);
        EXPECT_EQ(Own().GuardedDamageBonus, expected) << bonus;
        EXPECT_EQ(Own().Objects[0].Frame, 8);
        EXPECT_EQ(Own().Objects[0].HurtOff, 1);
        EXPECT_EQ(Own().Objects[0].AttackOff, 1);
    }
}

// Flashes on frames 0, 30, ... 540: nineteen; at 560 it asks to become the ending object.
TEST_F(FenwynPowerUp, TimerFlashesAndTurns) {
    int32_t flashes = 0;
    for (int32_t f = 0; f < 560; ++f) {
        TFighterObject& o = PlaceObject(fwkPowerUp, f);
        Own().PaletteFlashFrames = 0;
        kit::KindHandler<kFenwynPowerUpTimer>(0, 0);
        if (Own().PaletteFlashFrames == 30) {
            ++flashes;
            EXPECT_EQ(f % 30, 0) << f;
            EXPECT_EQ(Own().PaletteFlashRed, 1024);
            EXPECT_EQ(Own().PaletteFlashGreen, 256);
            EXPECT_EQ(Own().PaletteFlashBlue, 512);
        }
        EXPECT_EQ(o.NextKind, f == 559 ? fwkPowerUpEnd : -1) << f;
    }
    EXPECT_EQ(flashes, 19);
}

// The ending object forces the flight from any state, fills the gauge on each call and ends once she is
// in the flight.
TEST_F(FenwynPowerUp, EndForcesTheFlightFromAnyState) {
    for (const int32_t action : {actStand, actHitStandLight, actAirNeutral, fwnPowerUpEnd}) {
        Fresh();
        PlaceObject(fwkPowerUpEnd, 0);
        Own().Action = action;
        Own().ActionFrame = 9;
        Own().PowerGauge = 0;
        kit::KindHandler<kFenwynPowerUpEnd>(0, 0);
        EXPECT_EQ(Own().Action, fwnPowerUpEnd) << action;
        EXPECT_EQ(Own().PowerGauge, Own().PowerGaugeMax);
        EXPECT_EQ(Own().NoShadow, 1);
        EXPECT_EQ(Own().Objects[0].Live, action == fwnPowerUpEnd ? 0 : 1) << action;
        if (action != fwnPowerUpEnd) {
            EXPECT_EQ(Own().ActionFrame, 0);
            kit::KindHandler<kFenwynPowerUpEnd>(0, 0);
            EXPECT_EQ(Own().Objects[0].Live, 0) << action;
        }
    }
}

// The flight throws her back by the push strength she last took (straight up for 0) in her knockdown
// pictures.
TEST_F(FenwynPowerUp, FlightByPushStrength) {
    for (const int32_t push : {0, 3}) {
        Fresh();
        PlaceOpponent(kFar);
        Own().ReceivedPushStrength = push;  // as after her first hit taken
        Own().PushStrengthRef = &Own().ReceivedPushStrength;
        Enter(0, fwnPowerUpEnd);
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().VelocityX, -(Own().Direction * push * 200)) << push;
        EXPECT_EQ(Own().VelocityY, 448);
        EXPECT_EQ(Own().Cell, Own().CommonCells.At(18));
        EXPECT_EQ(Own().LandingAction, fwnPowerUpEndLanding);
        EXPECT_EQ(Own().HurtOff, 1);
    }
    for (const auto& [frame, entry] :
         {std::pair{1, 19}, std::pair{7, 19}, std::pair{8, 20}, std::pair{16, 21}}) {
        Own().ActionFrame = frame;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().Cell, Own().CommonCells.At(entry)) << frame;
    }
}

// The whole power-up in the round loop: the timer lives 560 of its frames, then she is thrown with a full
// gauge, lands exhausted with it emptied and stands after 160 frames.
TEST_F(FenwynPowerUp, RunsItsCourse) {
    PlaceOpponent(kFar);
    Own().PowerGauge = 20000;
    Enter(0, fwnPowerUp);
    StepSandboxFrame();
    EXPECT_EQ(LiveOfKind(fwkPowerUp), 1);
    for (int32_t i = 0; i < 19; ++i) {
        EXPECT_EQ(Own().HurtOff, 1) << i;
        StepSandboxFrame();
    }
    int32_t steps = 20;
    while (Own().Action != fwnPowerUpEnd && steps < 700) {
        StepSandboxFrame();
        ++steps;
    }
    EXPECT_EQ(Own().Action, fwnPowerUpEnd);
    EXPECT_GE(steps, 560);
    EXPECT_LE(steps, 580);
    EXPECT_EQ(LiveOfKind(fwkPowerUp), 0);
    EXPECT_EQ(Own().PowerGauge, Own().PowerGaugeMax);
    int32_t i = 0;
    for (; i < 200 && Own().Action != fwnPowerUpEndLanding; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, fwnPowerUpEndLanding);
    StepSandboxFrame();  // its first frame empties the gauge; the round's own trickle may add a little after
    EXPECT_LT(Own().PowerGauge, 100);
    EXPECT_EQ(LiveOfKind(fwkPowerUpEnd), 0);
    for (i = 0; i < 170 && Own().Action == fwnPowerUpEndLanding; ++i) StepSandboxFrame();
    EXPECT_GE(i, 158);
    EXPECT_NE(Own().Action, fwnPowerUpEndLanding);
}

}  // namespace

}  // namespace fenwyn_powerup_test
