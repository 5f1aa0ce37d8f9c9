// Wyx's super moves: payments and ends, untouchable frames and object requests, the fireball hang, the
// dive that strikes on every frame, the carry that lifts her and the held opponent, the rush stages that
// follow only on contact of their last strike, the teleports' jump, and the counter stance through the
// real hit resolution into the blast that runs on inside the engine's own super freeze.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_supers_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::Payment;
using fighter_test::SpawnCall;

std::vector<TFrameTag> Tags;
void Observe(TFrameTag tag) { Tags.push_back(tag); }

class WyxSupers : public WyxVersusThessa {
protected:
    void SetUp() override {
        WyxVersusThessa::SetUp();
        Fresh();
        Tags.clear();
        FrameObserver = Observe;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        WyxVersusThessa::TearDown();
    }
};

// The frames after whose call her record read as the test asks.
template <class Pick>
std::set<int32_t> FramesWhere(int32_t action, int32_t calls, Pick pick) {
    return fighter_test::FramesWhere(WyxDef(), action, calls, pick);
}
using fighter_test::Span;

constexpr int32_t kFallback = 10000;

TEST_F(WyxSupers, EachPaysOnItsFrameAndEndsWhereItShould) {
    struct Case {
        int32_t Action;
        std::vector<Payment> Paid;
        Ending End;
    };
    const Case cases[] = {
        {wyxRushLP, {{6, -10000, 2}}, {29, actStand}},
        {wyxRushHP, {{16, -10000, 2}}, {39, actStand}},
        {wyxAirRush, {{5, -10000, 2}}, {47, actStand}},
        {wyxAirSuperLK, {{11, -10000, 2}}, {kFallback - 1, actStand}},
        {wyxAirSuperHK, {{11, -10000, 2}}, {kFallback - 1, actStand}},
        {wyxAirSuperFollowUp, {}, {21, actLandRecover}},
        {wyxSuper, {{24, -10000, 0}}, {48, actStand}},
        {wyxSuperSecond, {}, {59, actStand}},
        {wyxSuperThird, {}, {68, actStand}},
        {wyxSuperFourth, {}, {19, wyxSuperFifth}},
        {wyxSuperFifth, {}, {41, actAirForward}},
        {wyxGuardCancelLK, {{15, -10000, 0}}, {30, actStand}},
        {wyxGuardCancelHK, {{15, -10000, 0}}, {30, actStand}},
        {wyxTopSuper, {{0, -15000, 0}}, {79, actStand}},
        {wyxTopSuperFollowUp, {{10, -5000, 3}}, {99, actStand}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::PaymentsOf(WyxDef(), c.Action, 120), c.Paid) << c.Action;
        EXPECT_EQ(fighter_test::EndOf(WyxDef(), c.Action, kFallback + 1), c.End) << c.Action;
    }
    // Cut short before its flash, a fireball super costs nothing.
    EXPECT_TRUE(fighter_test::PaymentsOf(WyxDef(), wyxRushLP, 6).empty());
    EXPECT_TRUE(fighter_test::PaymentsOf(WyxDef(), wyxRushHP, 16).empty());
}

TEST_F(WyxSupers, UntouchableFramesAndObjectRequests) {
    const struct {
        int32_t Action;
        std::set<int32_t> Untouchable;
        std::vector<SpawnCall> Requests;
    } cases[] = {
        {wyxRushLP, Span(0, 2), {{9, 2, 5400, -2000}}},
        {wyxRushHP, Span(3, 19), {{19, 4, 5400, -2000}}},
        {wyxAirRush, Span(0, 2), {{6, 10, 4400, -1600}}},
        {wyxSuper, Span(0, 27), {}},
        {wyxSuperSecond, Span(0, 8), {}},
        {wyxGuardCancelLK, Span(0, 30), {}},
        {wyxTopSuper, {0}, {}},
        {wyxTopSuperFollowUp, {10, 19, 20}, {{20, 7, 0, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramesWhere(c.Action, 120, [](const TFighterRecord& r) { return r.HurtOff != 0; }),
                  c.Untouchable)
            << c.Action;
        EXPECT_EQ(fighter_test::SpawnRequestsOf(WyxDef(), c.Action, 120), c.Requests) << c.Action;
    }
}

// The air fireball hangs still without gravity until it fires, then recoils up and back.
TEST_F(WyxSupers, AirFireballHangsThenRecoils) {
    Own().VelocityX = 500;
    Own().VelocityY = 500;
    Enter(0, wyxAirRush);
    for (int32_t f = 0; f <= 5; ++f) {
        wyx_test::CallOnce();
        EXPECT_EQ(Own().NoGravity, 1) << f;
        EXPECT_EQ(Own().VelocityX, 0) << f;
        EXPECT_EQ(Own().VelocityY, 0) << f;
    }
    wyx_test::CallOnce();
    EXPECT_EQ(Own().NoGravity, 0);
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().VelocityY, 400);
    EXPECT_EQ(Own().ImpulseX, -320);
    EXPECT_EQ(Own().Cell, 227);
}

// The dive strikes anew on every frame from 12; only the grabbing one names the carry and the recovery.
TEST_F(WyxSupers, DiveStrikesEveryFrameAndOnlyTheGrabbingOneCarries) {
    std::vector<int32_t> live;
    for (int32_t f = 12; f < 40; ++f) live.push_back(f);
    for (const int32_t action : {wyxAirSuperLK, wyxAirSuperHK}) {
        EXPECT_EQ(fighter_test::ArmingFrames(WyxDef(), action, 40), live) << action;
        const bool grabs = action == wyxAirSuperHK;
        fighter_test::PlayCalls(
            WyxDef(), action, 0, 20, [](int32_t) {},
            [&](int32_t f) {
                EXPECT_EQ(Own().ActionOnHit, grabs ? wyxAirSuperFollowUp : 0) << action << " f" << f;
                EXPECT_EQ(Own().ActionOnGuard, grabs ? actLandRecover : 0) << action << " f" << f;
                EXPECT_EQ(Own().HitStopFrames, 4) << f;
                if (f >= 12) {
                    EXPECT_EQ(Own().BackCell, 45 + f % 8) << f;
                    EXPECT_EQ(Own().BackCellSheet, 1) << f;
                }
            });
    }
    // The hop keeps half the drift, truncated toward zero.
    Enter(0, wyxAirSuperLK);
    Own().VelocityX = -333;
    wyx_test::CallOnce();
    EXPECT_EQ(Own().VelocityX, -166);
    EXPECT_EQ(Own().VelocityY, 320);
}

// Whole frames: the carry lifts her 240 a frame for all its frames, holds the opponent while it grabs
// (0-3), and stops drifting as it hands over to the landing recovery.
TEST_F(WyxSupers, CarryLiftsHerAndHoldsTheOpponentWhileItGrabs) {
    attack_probe::SwitchGuardOff();
    Enter(0, wyxAirSuperFollowUp);
    Own().Posture = psAir;
    Own().Y = kFloorY - 6000;
    Opp().X = Own().X + 3000;
    std::vector<int32_t> rise;
    for (int32_t i = 0; i < 22 && Own().Action == wyxAirSuperFollowUp; ++i) {
        const int32_t y = Own().Y;
        StepSandboxFrame();
        rise.push_back(y - Own().Y);
        if (i < 4) {
            EXPECT_EQ(Opp().Action, actHeld) << i;
        }
    }
    EXPECT_EQ(rise, std::vector<int32_t>(22, 240));
    EXPECT_EQ(Own().Action, actLandRecover);
    EXPECT_EQ(Own().VelocityX, 0);
}

// Whole frames against thessa in reach, every cell armed: the frames whose step hurt her. A lift above 0
// starts the move that high in the air.
std::vector<int32_t> HitFramesInReach(int32_t action, int32_t from, int32_t steps, int32_t lift = 0) {
    attack_probe::ArmAllCells();
    attack_probe::SwitchGuardOff();
    Enter(0, action, from);
    if (lift > 0) {
        Own().Posture = psAir;
        Own().Y = kFloorY - lift;
        Own().VelocityY = 0;
    }
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < steps && Own().Action == action; ++i) {
        attack_probe::PlaceOpponent(attack_probe::kClose);
        const int32_t frame = Own().ActionFrame;
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) hits.push_back(frame);
    }
    return hits;
}

// The plain dive strikes on every frame from 12 (once low enough to reach) until it lands, each hit with
// its own 4-frame stop.
TEST_F(WyxSupers, DiveHitsOnEveryFrameUntilItLands) {
    SetSandboxFreezes(true);
    const std::vector<int32_t> hits = HitFramesInReach(wyxAirSuperLK, 0, 60, 8000);
    ASSERT_GE(hits.size(), 3u);
    EXPECT_GE(hits[0], 12);
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i], hits[0] + static_cast<int32_t>(i));
    EXPECT_EQ(Own().Action, actLand);
    int32_t stops = 0;
    for (const TFrameTag t : Tags) stops += t == TFrameTag::HitStop;
    // The flash of frame 11 stops the fight for 16 frames, then 4 for each hit.
    EXPECT_EQ(stops, 16 + 4 * static_cast<int32_t>(hits.size()));
}

// The grabbing dive: its first hit gives the carry, a guarded one the landing recovery.
TEST_F(WyxSupers, GrabbingDiveCarriesOnAHitAndRecoversOnAGuard) {
    for (const bool guardOff : {true, false}) {
        Fresh();
        attack_probe::ArmAllCells();
        if (guardOff) attack_probe::SwitchGuardOff();
        attack_probe::PlaceOpponent(attack_probe::kClose);
        Enter(0, wyxAirSuperHK, 12);
        Own().Posture = psAir;
        Own().Y = kFloorY - 1000;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, guardOff ? wyxAirSuperFollowUp : actLandRecover) << guardOff;
        EXPECT_EQ(Own().ActionFrame, 0) << guardOff;
    }
}

// In reach the lunge goes on to the blows, whose first three strikes connect without going on and whose
// fourth leads to the strikes.
TEST_F(WyxSupers, RushGoesOnOnlyByContactOfItsChainingStrikes) {
    EXPECT_EQ(HitFramesInReach(wyxSuper, 0, 60), std::vector<int32_t>{24});
    EXPECT_EQ(Own().Action, wyxSuperSecond);
    EXPECT_EQ(HitFramesInReach(wyxSuperSecond, 0, 70), (std::vector<int32_t>{4, 13, 26, 39}));
    EXPECT_EQ(Own().Action, wyxSuperThird);
    EXPECT_EQ(HitFramesInReach(wyxSuperThird, 0, 80), (std::vector<int32_t>{22, 45}));
    EXPECT_EQ(Own().Action, wyxSuperFourth);
}

// Each rush stage goes on only on contact of its chaining strike.
TEST_F(WyxSupers, RushStagesFollowOnlyTheirChainingStrike) {
    const struct {
        int32_t Action;
        int32_t Next;
        std::set<int32_t> Frames;
    } cases[] = {
        {wyxSuper, wyxSuperSecond, Span(0, 48)},
        {wyxSuperSecond, wyxSuperThird, Span(39, 43)},
        {wyxSuperThird, wyxSuperFourth, Span(45, 49)},
        {wyxSuperFourth, wyxSuperFifth, Span(0, 19)},
    };
    for (const auto& c : cases) {
        const auto chains = [&](const TFighterRecord& r) {
            return r.ActionOnHit == c.Next && r.ActionOnGuard == c.Next;
        };
        EXPECT_EQ(FramesWhere(c.Action, 120, chains), c.Frames) << c.Action;
    }
    EXPECT_EQ(fighter_test::ArmingFrames(WyxDef(), wyxSuperSecond, 60),
              (std::vector<int32_t>{4, 13, 26, 39}));
    EXPECT_EQ(fighter_test::ArmingFrames(WyxDef(), wyxSuperFifth, 60),
              (std::vector<int32_t>{4, 6, 8, 10, 12}));
    const auto posture = [](const TFighterRecord& r) { return r.Posture == psAirLocked; };
    Own().Posture = psStand;
    EXPECT_EQ(FramesWhere(wyxSuperFifth, 60, posture), Span(4, 41));
}

// Whole frames: the teleport jumps 80 or 144 pixels forward on 15 and faces the opponent again on 16.
TEST_F(WyxSupers, TeleportsJumpForwardAndTurn) {
    const struct {
        int32_t Action;
        int32_t Step;
    } cases[] = {{wyxGuardCancelLK, 8000}, {wyxGuardCancelHK, 14400}};
    for (const auto& c : cases) {
        Fresh();
        Opp().X = Own().X + 12000;
        Enter(0, c.Action, 14);
        StepSandboxFrame();
        const int32_t x = Own().X;
        StepSandboxFrame();
        EXPECT_EQ(Own().X, x + c.Step) << c.Action;
        EXPECT_EQ(Own().Cell, 140);
        EXPECT_EQ(Own().CellSheet, 1);
        wyx_test::CallOnce();
        EXPECT_EQ(Own().TurnRequest, 1);
        EXPECT_EQ(Own().Cell, 160);
        EXPECT_EQ(Own().PushOff, 1);
    }
}

// The stance answers a strike on 1-24 only, every class alike.
TEST_F(WyxSupers, StanceCountersOnlyOnItsWindow) {
    const auto counters = [](const TFighterRecord& r) {
        return r.CounterOnStrike == wyxTopSuperFollowUp && r.CounterOnAir == wyxTopSuperFollowUp &&
               r.CounterOnLow == wyxTopSuperFollowUp;
    };
    EXPECT_EQ(FramesWhere(wyxTopSuper, 90, counters), Span(1, 24));
    Own().PowerGauge = 20000;
    Enter(0, wyxTopSuper);
    wyx_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 5000);
}

// Thessa's jab, armed on every cell, reaches wyx standing in the stance at frame n.
int32_t ReactionToAStrikeOn(int32_t frame) {
    attack_probe::SwitchGuardOff();
    Own().PowerGauge = 5000;
    Opp().X = Own().X + 3000;
    fighter_test::ArmAllCells(1, TBox{0, -70, 40, -10});
    Enter(0, wyxTopSuper, frame);
    Enter(1, thsStandLP);
    for (int32_t i = 0; i < 8 && Own().Action == wyxTopSuper; ++i) StepSandboxFrame();
    return Own().Action;
}

TEST_F(WyxSupers, AStrikeOnTheStanceTurnsIntoTheBlast) {
    EXPECT_EQ(ReactionToAStrikeOn(2), wyxTopSuperFollowUp);
    EXPECT_EQ(Own().ActionFrame, 0);  // taken in place of the reaction, not yet called
    Fresh();
    EXPECT_NE(ReactionToAStrikeOn(30), wyxTopSuperFollowUp);
    EXPECT_GE(Own().Action, actHitStandLight);
}

// The whole ultimate in whole frames: the countered strike, the blast's freeze with her still acting in
// it, and the blast object at her position on the first frame after the freeze.
TEST_F(WyxSupers, ACounteredStrikeLeadsThroughTheFreezeToTheBlast) {
    ASSERT_EQ(ReactionToAStrikeOn(3), wyxTopSuperFollowUp);
    SetSandboxFreezes(true);
    Tags.clear();
    StepSandboxFrames(11);
    int32_t freeze = 0;
    for (const TFrameTag t : Tags) freeze += t == TFrameTag::SuperFreeze;
    EXPECT_EQ(freeze, 21);
    EXPECT_EQ(Own().Action, wyxTopSuperFollowUp);
    EXPECT_EQ(Own().ActionFrame, 20);
    const auto blastAtHer = [] {
        bool found = false;
        for (const TFighterObject& o : Own().Objects) found = found || (o.Kind == 7 && o.X == Own().X);
        return found;
    };
    EXPECT_FALSE(blastAtHer());
    StepSandboxFrame();
    EXPECT_TRUE(blastAtHer());
}

// Frames 11-19 of the blast run inside the engine's own super freeze; the blast comes on the first
// frame after it, at her position.
TEST_F(WyxSupers, BlastRunsThroughTheSuperFreezeAndFiresAfterIt) {
    SetSandboxFreezes(true);
    Own().PowerGauge = 5000;
    Enter(0, wyxTopSuperFollowUp, 10);
    StepSandboxFrame();
    int32_t freeze = 0;
    for (const TFrameTag t : Tags) freeze += t == TFrameTag::SuperFreeze;
    EXPECT_EQ(freeze, 21);
    EXPECT_EQ(Own().RunDuringFreeze, 0);
    EXPECT_EQ(Own().ActionFrame, 20);
    EXPECT_EQ(Own().Action, wyxTopSuperFollowUp);
    wyx_test::CallOnce();
    EXPECT_EQ(Own().SpawnKind, 7);
    EXPECT_EQ(Own().SpawnOffsetX, 0);
    EXPECT_EQ(Own().SpawnOffsetY, 0);
    EXPECT_EQ(Own().Cell, 0);
    EXPECT_EQ(Own().CellSheet, 1);
}

// Whole frames from a pad: guarding thessa's jab, the teleport's command in the first frames of the guard
// reaction starts it whatever the groups say; it pays and jumps 80 pixels forward on 15 and faces her on 16.
TEST_F(WyxSupers, APadGuardCancelsIntoTheTeleport) {
    Own().PowerGauge = 20000;
    attack_probe::PlaceOpponent(attack_probe::kClose);
    fighter_test::ArmAllCells(1, TBox{0, -70, 40, -10});
    Enter(1, thsStandLP);
    for (int32_t i = 0; i < 10 && !(Own().Action >= 90 && Own().Action <= 140); ++i) StepSandboxFrame();
    ASSERT_TRUE(Own().Action >= 90 && Own().Action <= 140) << Own().Action;
    const uint32_t fwd = ForwardBit(0);
    for (const uint32_t pad : {0u, padkDown, padkDown | fwd, fwd, fwd | padkLK}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, wyxGuardCancelLK);
    while (Own().ActionFrame < 15) StepSandboxFrame();
    const int32_t x = Own().X;
    const int32_t direction = Own().Direction;
    const int32_t gauge = Own().PowerGauge;
    EXPECT_GT(gauge, 19999);  // nothing paid on entry
    StepSandboxFrame();
    EXPECT_EQ(Own().X, x + 8000 * direction);
    EXPECT_NEAR(Own().PowerGauge, gauge - 10000, 10);  // a frame's passive gain is a few points
}

}  // namespace

}  // namespace wyx_supers_test
