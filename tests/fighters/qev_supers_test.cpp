// Qev's supers: their requests and payments called frame by frame, the top super emptying the gauge's
// capacity, the air supers hanging him in place, the dive super's untouchable start and late attack,
// their ends, and whole frames through the round loop's own freezes (the top super's 21-frame stop, the
// 16-frame stop of a level-two flash).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/qev_moves_play.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_supers_test {

namespace {

using fighter_test::Enter;
using fighter_test::Own;
using fighter_test::SpawnCall;
using qev_test::Ending;
using qev_test::Payment;

std::vector<TFrameTag> Tags;
void Observe(TFrameTag tag) { Tags.push_back(tag); }
int32_t Count(TFrameTag tag) {
    int32_t n = 0;
    for (const TFrameTag t : Tags) n += t == tag;
    return n;
}

class QevSupers : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
        Own().PowerGauge = 40000;
        Tags.clear();
        FrameObserver = Observe;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        QevSandbox::TearDown();
    }
};

TEST_F(QevSupers, EachRequestsItsObjectsAtItsOffsets) {
    struct Case {
        int32_t Action;
        std::vector<SpawnCall> Requests;
    };
    const Case cases[] = {
        {qevSuperLK, {{9, 24, 0, -30000}}},
        {qevSuperHK, {{9, 28, -32000, -28000}}},
        {qevTopSuper, {{19, 30, -32000, -28000}}},
        {qevMaxSuperLight, {{22, 14, 0, 0}, {23, 9, 3800, -800}}},
        {qevMaxSuperHeavy, {{19, 14, 0, 0}, {20, 12, 3800, -800}}},
        {qevAirSuperSpare, {{12, 9, 3800, -800}}},
        {qevAirSuperLK, {{12, 24, 0, -30000}}},
        {qevAirSuperHK, {{12, 28, -40000, -28000}}},
        {qevAirDiveSuper, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::SpawnRequestsOf(QevDef(), c.Action, 130), c.Requests) << c.Action;
    }
}

TEST_F(QevSupers, EachPaysOnceOnItsFlashFrame) {
    struct Case {
        int32_t Action;
        Payment Paid;
        Ending End;
    };
    const Case cases[] = {
        {qevSuperLK, {9, -10000, 2}, {24, actStand}},
        {qevSuperHK, {9, -10000, 2}, {24, actStand}},
        {qevTopSuper, {19, -32000, 3}, {34, actStand}},
        {qevMaxSuperLight, {22, -20000, 3}, {84, actStand}},
        {qevMaxSuperHeavy, {19, -20000, 3}, {81, actStand}},
        {qevAirSuperSpare, {12, -10000, 2}, {35, actAirNeutral}},
        {qevAirSuperLK, {12, -10000, 2}, {15, actAirNeutral}},
        {qevAirSuperHK, {12, -10000, 2}, {15, actAirNeutral}},
        {qevAirDiveSuper, {4, -10000, 2}, {119, actAirForward}},
        {qevSuperChain, {6, -10000, 2}, {199, 1350}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qev_test::PaymentsOf(c.Action, 130), std::vector<Payment>{c.Paid}) << c.Action;
        EXPECT_EQ(qev_test::EndOf(c.Action), c.End) << c.Action;
    }
}

// The top super empties the gauge's capacity on its flash frame as well.
TEST_F(QevSupers, TopSuperEmptiesTheCapacity) {
    Own().PowerGaugeMax = 40000;
    Enter(0, qevTopSuper, 19);
    qev_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 8000);
    EXPECT_EQ(Own().PowerGaugeMax, 0);
    EXPECT_EQ(Own().AttackLevel, 4);
}

// The air supers hold him still without gravity on every one of their frames.
TEST_F(QevSupers, AirSupersHangHimInPlace) {
    for (const int32_t action : {qevAirSuperLK, qevAirSuperHK, qevAirSuperSpare}) {
        Own().VelocityX = 500;
        Own().VelocityY = 500;
        qev_test::PlayCalls(
            action, 0, 40, [](int32_t) {},
            [&](int32_t f) {
                EXPECT_EQ(Own().VelocityX, 0) << action << " f" << f;
                EXPECT_EQ(Own().VelocityY, 0) << action << " f" << f;
                EXPECT_EQ(Own().NoGravity, 1) << action << " f" << f;
                EXPECT_EQ(Own().LandingAction, actLand) << action << " f" << f;
            });
    }
}

// The dive super is untouchable until its strike at f11 goes live, then dives through the opponent.
TEST_F(QevSupers, DiveSuperIsUntouchableUntilItStrikes) {
    std::vector<int32_t> untouchable;
    std::vector<int32_t> live;
    Own().AttackOff = 1;
    qev_test::PlayCalls(
        qevAirDiveSuper, 0, 20, [](int32_t) {},
        [&](int32_t f) {
            if (Own().HurtOff != 0) untouchable.push_back(f);
            if (Own().AttackOff == 0) live.push_back(f);
            if (f >= 11) {
                EXPECT_EQ(Own().VelocityY, -60) << f;
                EXPECT_EQ(Own().NoClash, 1) << f;
            }
            if (f >= 12) {
                EXPECT_EQ(Own().PushOff, 1) << f;
            }
        });
    EXPECT_EQ(untouchable, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(live, (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Own().Damage, 18000);
}

// Whole frames: the top super's flash stops the world for one opening frame and 20 more.
TEST_F(QevSupers, TopSuperStopsTheWorldFor21Frames) {
    SetSandboxFreezes(true);
    Enter(0, qevTopSuper);
    StepSandboxFrames(19);
    EXPECT_EQ(Count(TFrameTag::SuperFreeze), 0);
    Own().PowerGaugeMax = 40000;
    Own().PowerGauge = 40000;
    StepSandboxFrame();
    EXPECT_EQ(Count(TFrameTag::SuperFreeze), 21);
    EXPECT_EQ(Own().ActionFrame, 20);
    // Paid 32000 of 40000, and what is left goes with the emptied capacity.
    EXPECT_EQ(Own().PowerGaugeMax, 0);
    EXPECT_EQ(Own().PowerGauge, 0);
}

// Whole frames: a level-two flash stops the world for 16 frames of hit-stop, after which the air super
// lets him go into the fall.
TEST_F(QevSupers, AirSuperHangsThroughItsStopThenFalls) {
    SetSandboxFreezes(true);
    Own().Y = -15000;
    Own().Posture = psAir;
    Enter(0, qevAirSuperLK);
    StepSandboxFrames(16);
    EXPECT_EQ(Count(TFrameTag::HitStop), 16);
    EXPECT_EQ(Own().Action, actAirNeutral);
    EXPECT_EQ(Own().Y, -15000);
}

}  // namespace

}  // namespace qev_supers_test
