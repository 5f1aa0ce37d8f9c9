// uqa's air supers against thessa: the marker super that brakes her, skips four frames and runs inside
// its own super freeze until it stops asking, and the top super that summons its five objects, takes the
// whole gauge and its capacity, which a later contact raises again; both with the sandbox's freezes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/kit/action_def.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/uqa_moves_play.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_air_supers_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;
using uqa_play::Call;

// Every frame end the round loop reports, and the counter each call of her super's handler saw.
std::vector<TFrameTag> Tags;
std::vector<int32_t> Counters;
void Observe(TFrameTag tag) { Tags.push_back(tag); }

template <const kit::ActionDef& Def>
void CountingHandler(int32_t slot) {
    Counters.push_back(FighterRecords[slot].ActionFrame);
    kit::RunAction(slot, Def);
}

class UqaAirSupers : public UqaPairSandbox {
protected:
    void SetUp() override {
        UqaPairSandbox::SetUp();
        Tags.clear();
        Counters.clear();
        FrameObserver = Observe;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        UqaPairSandbox::TearDown();
    }
    // High in the air with a full gauge, her super's handler counting its calls.
    static void InTheAir(int32_t action, TActionHandler counting) {
        Own().Posture = psAir;
        Own().Y = kFloorY - 12000;
        Own().VelocityY = 0;
        Own().PowerGauge = 32000;
        Own().PowerGaugeMax = 32000;
        Own().ActionHandlers[action] = counting;
        Enter(0, action);
    }
};

std::vector<int32_t> Span(int32_t first, int32_t last) {
    std::vector<int32_t> v;
    for (int32_t i = first; i <= last; ++i) v.push_back(i);
    return v;
}
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Without freezes one call a round frame, frames 9-12 skipped.
TEST_F(UqaAirSupers, MarkerSuperSkipsFramesNineToTwelve) {
    InTheAir(uqaAirTopSuper, CountingHandler<kUqaMarkerSuper>);
    StepSandboxFrames(12);
    EXPECT_EQ(Counters, Join(Span(0, 8), Span(13, 15)));
    EXPECT_EQ(Tags, std::vector<TFrameTag>(12, TFrameTag::Round));
}

// With freezes: frame 6 pays and opens the freeze; the handler runs in each freeze frame after the opening
// one until frame 29 writes 0, then waits out the freeze, and goes on from 30.
TEST_F(UqaAirSupers, MarkerSuperRunsInItsOwnFreezeUntilFrame29) {
    SetSandboxFreezes(true);
    InTheAir(uqaAirTopSuper, CountingHandler<kUqaMarkerSuper>);
    std::vector<int32_t> gauge;
    for (int32_t i = 0; i < 8; ++i) {
        StepSandboxFrame();
        gauge.push_back(Own().PowerGauge);
    }
    std::vector<TFrameTag> expected(6, TFrameTag::Round);
    expected.insert(expected.end(), 21, TFrameTag::SuperFreeze);
    expected.insert(expected.end(), 2, TFrameTag::Round);
    EXPECT_EQ(Tags, expected);
    EXPECT_EQ(Counters, Join(Span(0, 8), Span(13, 30)));
    EXPECT_EQ(Own().ActionFrame, 31);
    // 20000 leave on frame 6, the seventh round frame.
    for (int32_t i = 0; i < 6; ++i) EXPECT_GE(gauge[i], 32000 - 100) << i;
    EXPECT_LE(gauge[6], 12000 + 100);
    EXPECT_EQ(Own().Posture, psAir);
}

// Frame by frame: the brake keeps four tenths of her speed toward zero, hurt boxes from 6, the object on
// 37, the end on 92 into the airborne state.
TEST_F(UqaAirSupers, MarkerSuperBrakesHangsAndCallsItsStrike) {
    for (const auto& [speed, kept] :
         {std::pair{1001, 400}, std::pair{-1001, -400}, std::pair{999, 399}, std::pair{-4, -1}}) {
        Enter(0, uqaAirTopSuper);
        Own().VelocityX = speed;
        Own().VelocityY = 500;
        Call();
        EXPECT_EQ(Own().VelocityX, kept) << speed;
        EXPECT_EQ(Own().VelocityY, 0) << speed;
    }
    Enter(0, uqaAirTopSuper);
    Own().PowerGauge = 20000;
    for (int32_t i = 0; i < 40; ++i) {
        const int32_t f = Own().ActionFrame;
        Call();
        EXPECT_EQ(Own().NoGravity, 1) << f;
        EXPECT_EQ(Own().PushOff, 1) << f;
        EXPECT_EQ(Own().HurtOff, f >= 6 ? 1 : 0) << f;
        EXPECT_EQ(Own().AttackLevel, 4) << f;
        EXPECT_EQ(Own().RunDuringFreeze, f >= 6 && f <= 28 ? 1 : 0) << f;
        EXPECT_EQ(Own().PowerGauge, f >= 6 ? 0 : 20000) << f;
        EXPECT_NE(f, 9);
    }
    EXPECT_EQ(SpawnRequestsOf(UqaDef(), uqaAirTopSuper, 120), (std::vector<SpawnCall>{{37, 39, 0, 0}}));
    EXPECT_EQ(uqa_play::RunToEnd(uqaAirTopSuper), (uqa_play::Ending{89, actAirNeutral, true}));
    EXPECT_EQ(Own().ActionFrame, 93);
}

// The top super asks for its five objects on frames 0-4, runs in a freeze only on 3-9, and on 14 takes
// 32000 and the gauge's capacity with the super freeze, without a palette flash; it ends on 28.
TEST_F(UqaAirSupers, TopSuperSummonsFiveObjectsAndTakesTheCapacity) {
    EXPECT_EQ(
        SpawnRequestsOf(UqaDef(), uqaAirTopSuperHeavy, 40),
        (std::vector<SpawnCall>{{0, 84, 0, 0}, {1, 85, 0, 0}, {2, 86, 0, 0}, {3, 87, 0, 0}, {4, 88, 0, 0}}));
    Enter(0, uqaAirTopSuperHeavy);
    Own().PowerGauge = 32000;
    Own().PowerGaugeMax = 32000;
    Own().PaletteFlashFrames = 0;
    for (int32_t f = 0; f < 29; ++f) {
        Call();
        EXPECT_EQ(Own().RunDuringFreeze, f >= 3 && f <= 9 ? 1 : 0) << f;
        EXPECT_EQ(Own().SuperFlashLevel, f == 14 ? 3 : 0) << f;
        EXPECT_EQ(Own().PowerGauge, f >= 14 ? 0 : 32000) << f;
        EXPECT_EQ(Own().PowerGaugeMax, f >= 14 ? 0 : 32000) << f;
        EXPECT_EQ(Own().HurtOff, 1) << f;
    }
    EXPECT_EQ(Own().PaletteFlashFrames, 0);
    EXPECT_EQ(Own().NextAction, actAirNeutral);
}

// In whole frames with freezes on, the freeze of frame 14 plays without her handler; after the super the
// gauge stays empty until a contact raises its capacity again.
TEST_F(UqaAirSupers, TopSuperFreezeThenAContactRaisesTheCapacity) {
    SetSandboxFreezes(true);
    InTheAir(uqaAirTopSuperHeavy, CountingHandler<kUqaTopSuper>);
    StepSandboxFrames(16);
    EXPECT_EQ(Counters, Span(0, 15));
    std::vector<TFrameTag> expected(14, TFrameTag::Round);
    expected.insert(expected.end(), 21, TFrameTag::SuperFreeze);  // inside the 15th round frame
    expected.insert(expected.end(), 2, TFrameTag::Round);
    EXPECT_EQ(Tags, expected);
    EXPECT_EQ(Own().PowerGaugeMax, 0);
    EXPECT_EQ(Own().PowerGauge, 0);

    // Back on the floor, her jab hits thessa: the capacity grows again, and the gauge may fill.
    SetSandboxFreezes(false);
    StandStill(0);
    attack_probe::ArmAllCells();
    attack_probe::SwitchGuardOff();
    attack_probe::PlaceOpponent(attack_probe::kClose);
    Enter(0, uqaStandLP);
    StepSandboxFrames(6);
    EXPECT_GT(Own().PowerGaugeMax, 0);
    EXPECT_LT(Opp().Stamina, Opp().LifeMax);
}

}  // namespace

}  // namespace uqa_air_supers_test
