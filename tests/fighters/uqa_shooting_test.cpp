// uqa's shooting moves against thessa: which release step a charge ends in by the buttons held, the
// objects every move asks for (kind, offset, frame), what the gauge moves take and when, the air moves'
// braking and hops, and where each move goes at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_shooting_test {

namespace {

using fighter_test::Enter;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

class UqaShooting : public UqaPairSandbox {};

void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = 0;
}

struct Release {
    int32_t Frame;   // the frame whose call chose the step
    int32_t Action;  // the step
};

// Runs the charge in whole frames from frame 0 (entered as the reader enters it) holding `buttons` while the
// counter is below releaseAt, then nothing, until another action follows.
Release RunCharge(int32_t charge, uint32_t buttons, int32_t releaseAt) {
    Enter(0, charge);
    attack_probe::CloseGroups();
    for (int32_t i = 0; i < 80; ++i) {
        const int32_t before = Own().ActionFrame;
        SetSandboxPad(0, before < releaseAt ? buttons : 0);
        StepSandboxFrame();
        if (Own().Action != charge) return {before, Own().Action};
    }
    return {-1, Own().Action};
}

TEST_F(UqaShooting, ChargesFireTheLevelTheyReachedWhenBothPunchesAreUp) {
    struct Case {
        const char* What;
        int32_t Charge;
        bool Air;
        uint32_t Buttons;
        int32_t ReleaseAt;
        Release Expected;
    };
    const Case cases[] = {
        {"released during the wind-up: level 1 on 12", uqaVolleyLP, false, padkLP, 5, {12, 1326}},
        {"released on 12", uqaVolleyLP, false, padkLP, 12, {12, 1326}},
        {"released on 18: level 2", uqaVolleyLP, false, padkLP, 18, {18, 1327}},
        {"released on 29: level 3", uqaVolleyLP, false, padkLP, 29, {29, 1328}},
        {"released on 30: level 4", uqaVolleyLP, false, padkLP, 30, {30, 1329}},
        {"held through: level 5 on 38", uqaVolleyLP, false, padkLP, 100, {38, 1330}},
        {"heavy punch alone keeps a light charge", uqaVolleyLP, false, padkHP, 100, {38, 1330}},
        {"heavy charge released on 24", uqaVolleyHP, false, padkHP, 24, {24, 1338}},
        {"light punch alone keeps a heavy charge", uqaVolleyHP, false, padkLP, 100, {38, 1340}},
        {"air charge released on 19: level 1", uqaAirVolleyLP, true, padkLP, 19, {19, 1356}},
        {"air charge released on 20: level 2", uqaAirVolleyLP, true, padkLP, 20, {20, 1357}},
        {"air charge released on 44: level 5", uqaAirVolleyLP, true, padkLP, 44, {44, 1360}},
        {"air charge held through: level 5 on 47", uqaAirVolleyLP, true, padkLP | padkHP, 100, {47, 1360}},
    };
    for (const Case& c : cases) {
        Fresh();
        if (c.Air) HighInTheAir();
        const Release got = RunCharge(c.Charge, c.Buttons, c.ReleaseAt);
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
        SetSandboxPad(0, 0);
    }
}

TEST_F(UqaShooting, ChargesChimeOnTheFirstFrameOfEachLevel) {
    for (const auto& [charge, frames] :
         {std::pair{uqaVolleyLP, std::vector<int32_t>{12, 18, 24, 30, 36}},
          std::pair{uqaAirVolleyLP, std::vector<int32_t>{12, 20, 28, 36, 44}}}) {
        const kit::ActionDef& def = charge == uqaVolleyLP ? kUqaChargeLP : kUqaAirCharge;
        std::vector<int32_t> chimes;
        for (int32_t f = 0; f < 48; ++f) {
            const kit::ActionRow* row = kit::FindRow(def, f);
            if (row != nullptr && row->Sound == 9 && row->At.First == f) chimes.push_back(f);
        }
        EXPECT_EQ(chimes, frames) << charge;
    }
}

// The air charge keeps 30 % of her vertical speed on every call, toward zero.
TEST_F(UqaShooting, AirChargeBrakesHerFall) {
    for (const auto& [before, after] : {std::pair{-701, -210}, std::pair{701, 210}, std::pair{-3, 0}}) {
        Enter(0, uqaAirVolleyLP, 3);
        Own().VelocityY = before;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().VelocityY, after) << before;
    }
}

// Every step fires one shot on its frame 0; the air steps hop up and back as they fire and end in the
// air, the ground steps stand.
TEST_F(UqaShooting, ReleaseStepsFireOneShotAndRecover) {
    const int32_t airHop[5] = {-160, -200, -240, -280, -320};
    for (int32_t level = 0; level < kUqaChargeLevels; ++level) {
        struct Family {
            int32_t Step;
            int32_t Kind;
            int32_t Y;
            bool Air;
        };
        const Family families[] = {
            {uqaVolleyLPSteps + level, uqkVolleyFirst + level, 0, false},
            {uqaVolleyHPSteps + level, uqkHeavyVolleyFirst + level, -2000, false},
            {uqaAirVolleySteps + level, uqkVolleyFirst + level, 0, true},
        };
        for (const Family& f : families) {
            const std::vector<SpawnCall> shot = {{0, f.Kind, 1600, f.Y}};
            EXPECT_EQ(SpawnRequestsOf(UqaDef(), f.Step, 21), shot) << f.Step;
            Enter(0, f.Step);
            Own().VelocityY = -500;
            Own().ImpulseX = 0;
            fighter_test::CallCurrent(UqaDef());
            EXPECT_EQ(Own().AttackOff, 1) << f.Step;
            EXPECT_EQ(Own().VelocityY, f.Air ? 240 : -500) << f.Step;
            EXPECT_EQ(Own().ImpulseX, f.Air ? airHop[level] : 0) << f.Step;
            EXPECT_EQ(Own().Posture, f.Air ? psAirLocked : psStand) << f.Step;
            for (int32_t frame = 1; frame <= 20; ++frame) {
                fighter_test::CallCurrent(UqaDef());
                EXPECT_EQ(Own().NextAction, frame < 20 ? -1 : (f.Air ? actAirNeutral : actStand)) << f.Step;
            }
            EXPECT_EQ(Own().Cell, 174) << f.Step;
        }
    }
}

// The gauge after each handler call of the action from frame 0, starting at 20000.
std::vector<int32_t> GaugeByCall(int32_t action, int32_t calls) {
    std::vector<int32_t> out;
    Enter(0, action);
    Own().PowerGauge = 20000;
    for (int32_t f = 0; f < calls; ++f) {
        fighter_test::CallCurrent(UqaDef());
        out.push_back(Own().PowerGauge);
    }
    return out;
}

// The frame on which the action took its 8000 (-1: never within the calls), checking it was taken once.
int32_t PayingFrame(int32_t action, int32_t calls) {
    const std::vector<int32_t> gauge = GaugeByCall(action, calls);
    int32_t paid = -1;
    int32_t before = 20000;
    for (int32_t f = 0; f < calls; ++f) {
        if (gauge[f] != before) {
            EXPECT_EQ(paid, -1) << action << " pays twice";
            EXPECT_EQ(before - gauge[f], 8000) << action;
            paid = f;
        }
        before = gauge[f];
    }
    return paid;
}

TEST_F(UqaShooting, GaugeMovesPayOnTheirOwnFrame) {
    EXPECT_EQ(PayingFrame(uqaVolleyEx, 24), 0);
    EXPECT_EQ(PayingFrame(uqaAirVolleyEx, 24), 12);
    EXPECT_EQ(PayingFrame(uqaMirrorShot, 24), 0);
    EXPECT_EQ(PayingFrame(uqaMarkEx, 40), 20);
    EXPECT_EQ(PayingFrame(uqaMarkKickEx, 40), 20);
    // Interrupted before frame 12, the air heavy shot has cost nothing.
    EXPECT_EQ(PayingFrame(uqaAirVolleyEx, 12), -1);
    for (int32_t action : {uqaVolleyLP, uqaMarkLP, uqaMarkHP, uqaMarkLK, uqaMarkHK, uqaAirThrow}) {
        EXPECT_EQ(PayingFrame(action, 40), -1) << action;
    }
    // The flashes: the heavy shots on 0, the gauge ring shots on their shot.
    for (const auto& [action, frame] : {std::pair{uqaVolleyEx, 0}, std::pair{uqaAirVolleyEx, 0},
                                        std::pair{uqaMarkEx, 20}, std::pair{uqaMarkKickEx, 20}}) {
        Enter(0, action, frame);
        Own().PaletteFlashFrames = 0;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().SuperFlashLevel, 1) << action;
        EXPECT_EQ(Own().PaletteFlashFrames, 12) << action;
    }
}

TEST_F(UqaShooting, EveryMoveAsksForItsObjects) {
    struct Case {
        int32_t Action;
        std::vector<SpawnCall> Spawns;
        int32_t Calls;
    };
    const Case cases[] = {
        {uqaVolleyEx, {{12, 7, 1600, 0}}, 24},
        {uqaAirVolleyEx, {{12, 7, 1600, 0}}, 24},
        {uqaMirrorShot, {{12, 56, 1600, 0}}, 24},
        // The far objects from 8.3 and 8 pixels behind her.
        {uqaAirThrow,
         {{8, 59, -830, 1600}, {9, 60, 2400, -1600}, {10, 59, -800, 1600}, {11, 60, 2400, -1600}},
         60},
        {uqaMarkLP, {{16, 70, 1600, 0}}, 36},
        {uqaMarkHP, {{16, 72, 1600, 0}}, 36},
        {uqaMarkLK, {{16, 78, 1600, 0}}, 36},
        {uqaMarkHK, {}, 36},
        {uqaMarkEx, {{20, 74, 1600, 0}}, 40},
        {uqaMarkKickEx,
         {{20, uqkMarker, 6400, 0}, {21, uqkMarker, -6400, 0}, {22, uqkMarker, 4800, -1600}},
         40},
    };
    for (const Case& c : cases) EXPECT_EQ(SpawnRequestsOf(UqaDef(), c.Action, c.Calls), c.Spawns) << c.Action;
}

// Where each air or ground move goes when its last frame is played, and the frame that asks for it.
TEST_F(UqaShooting, MovesEndWhereTheyShould) {
    struct Case {
        int32_t Action;
        int32_t LastFrame;
        int32_t Next;
    };
    const Case cases[] = {
        {uqaVolleyEx, 23, actStand},    {uqaAirVolleyEx, 23, actAirNeutral}, {uqaMirrorShot, 23, actStand},
        {uqaAirThrow, 59, actAirBack},  {uqaMarkLP, 35, actAirForward},      {uqaMarkHK, 35, actAirForward},
        {uqaMarkEx, 39, actAirForward}, {uqaMarkKickEx, 39, actAirForward},
    };
    for (const Case& c : cases) {
        Enter(0, c.Action, c.LastFrame - 1);
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().NextAction, -1) << c.Action;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().NextAction, c.Next) << c.Action;
    }
}

// The air moves: the heavy shot hangs her until it fires and hops her back; the gauge ring shots stop her
// dead on every call; the plain ones brake like the charge.
TEST_F(UqaShooting, AirMovesHangStopOrBrake) {
    Fresh();
    HighInTheAir();
    Own().PowerGauge = 10000;
    Own().VelocityY = 300;
    Enter(0, uqaAirVolleyEx);
    StepSandboxFrame();
    // Held by NoGravity she drifts at the small speed the take-off left, without falling faster.
    int32_t y = Own().Y;
    StepSandboxFrame();
    const int32_t drift = Own().Y - y;
    EXPECT_LE(drift, 10);
    for (int32_t f = 2; f <= 11; ++f) {
        y = Own().Y;
        StepSandboxFrame();
        EXPECT_EQ(Own().Y - y, drift) << f;
    }
    EXPECT_EQ(Own().Action, uqaAirVolleyEx);
    y = Own().Y;
    StepSandboxFrame();  // 12: the hop up and back
    EXPECT_LT(Own().Y, y);

    for (int32_t action : {uqaMarkEx, uqaMarkKickEx}) {
        Enter(0, action, 5);
        Own().VelocityX = 300;
        Own().VelocityY = -400;
        Own().StepX = 50;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().VelocityX, 0) << action;
        EXPECT_EQ(Own().VelocityY, 0) << action;
        EXPECT_EQ(Own().StepX, 0) << action;
        EXPECT_EQ(Own().NoGravity, 1) << action;
        EXPECT_EQ(Own().AttackLevel, 2) << action;
    }
    for (int32_t action : {uqaMarkLP, uqaMarkHP, uqaMarkLK, uqaMarkHK}) {
        Enter(0, action, 5);
        Own().VelocityY = -400;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().VelocityY, -120) << action;
        EXPECT_EQ(Own().AttackLevel, 1) << action;
    }
}

// Where the ring shots cannot be hit: the heavy ring shot and the cash-in on 0-19, the others never.
TEST_F(UqaShooting, SomeRingShotsCannotBeHitUntilTheirShot) {
    for (const auto& [action, hurtOff] : {std::pair{uqaMarkLP, false}, std::pair{uqaMarkHP, true},
                                          std::pair{uqaMarkLK, false}, std::pair{uqaMarkHK, true}}) {
        Enter(0, action);
        for (int32_t f = 0; f < 36; ++f) {
            fighter_test::CallCurrent(UqaDef());
            EXPECT_EQ(Own().HurtOff, hurtOff && f <= 19 ? 1 : 0) << action << " " << f;
        }
    }
}

}  // namespace

}  // namespace uqa_shooting_test
