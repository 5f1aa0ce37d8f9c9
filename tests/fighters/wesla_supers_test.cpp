// Wesla's supers against thessa: called frame by frame, where each part ends, what it pays with which
// flash, the frames and weights of its strikes, its untouchable frames and the objects it asks for; in
// whole frames through the real hit resolution, the dash that turns into its explosion only on a hit, the
// top super's chain that goes on only while it keeps hitting, and the grab that takes only a grounded
// opponent and darkens the screen through its stop; with the round loop's freezes played, the flash stops
// and the super freezes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_supers_test {

namespace {

using namespace attack_runs;
using fighter_test::Ending;
using fighter_test::Payment;
using fighter_test::SpawnCall;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;

class WeslaSupers : public WeslaVersusThessa {
protected:
    // Far apart, with gauge for anything.
    static void FreshApart() {
        Fresh();
        PlaceOpponent(60000);
        Own().PowerGauge = 40000;
    }
    // Played in whole frames from the action, entered as a reader enters it, every cell armed; before each
    // frame the opponent is put back standing in reach while `inReach` holds for side 0, else far away.
    // The actions she passed through, in order.
    static std::vector<int32_t> Course(int32_t action,
                                       const std::function<bool(const TFighterRecord&)>& inReach,
                                       int32_t frames = 400) {
        FreshApart();
        ArmAllCells();
        SwitchGuardOff();
        Enter(0, action);
        CloseGroups();
        std::vector<int32_t> seen = {action};
        for (int32_t i = 0; i < frames && seen.back() != actStand && seen.back() != actLand; ++i) {
            if (inReach(Own())) {
                PlaceOpponent(kClose);
                Opp().Y = kFloorY;
                Opp().Posture = psStand;
                Opp().VelocityY = 0;
                Enter(1, actStand);
            } else {
                PlaceOpponent(60000);
            }
            StepSandboxFrame();
            if (Own().Action != seen.back()) seen.push_back(Own().Action);
        }
        return seen;
    }
};

TEST_F(WeslaSupers, EachPartEndsAfterItsLength) {
    const struct {
        int32_t Action;
        Ending End;
    } cases[] = {
        {wsSuper, {42, actStand}},
        {wsSuperBlast, {37, actStand}},
        // Called without a landing, the lunge falls back on the flurry's recovery.
        {wsTopSuper, {317, wsFlurryRecovery}},
        {wsTopFlurry, {17, wsTopOpener}},
        {wsTopOpener, {12, wsTopSweep}},
        {wsTopSweep, {15, wsTopFinisher}},
        {wsTopFinisher, {41, actStand}},
        {wsTopDouble, {43, actStand}},
        {wsTopRise, {299, actStand}},
        {wsTopSuperHeavy, {24, actStand}},
        {wsTopGrabFinisher, {39, actAirForward}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::EndOf(WeslaDef(), c.Action), c.End) << c.Action;
    }
}

// The three that start a super pay on frame 0 with their flash level; nothing of the chains pays again.
TEST_F(WeslaSupers, EachPaysOnceOnFrameZero) {
    const struct {
        int32_t Action;
        std::vector<Payment> Paid;
    } cases[] = {
        {wsSuper, {{0, -10000, 2}}},
        {wsSuperBlast, {}},
        {wsTopSuper, {{0, -20000, 3}}},
        {wsTopFlurry, {}},
        {wsTopOpener, {}},
        {wsTopSweep, {}},
        {wsTopFinisher, {}},
        {wsTopDouble, {}},
        {wsTopRise, {}},
        {wsTopSuperHeavy, {{0, -20000, 3}}},
        {wsTopGrabFinisher, {}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::PaymentsOf(WeslaDef(), c.Action, 400), c.Paid) << c.Action;
    }
}

// The frames whose call switched the attack on, with the damage then written.
TEST_F(WeslaSupers, StrikesComeOnTheirFramesWithTheirWeights) {
    using Hits = std::vector<std::pair<int32_t, int32_t>>;
    Hits lunge;
    for (int32_t f = 9; f <= 23; ++f) lunge.emplace_back(f, 1200);
    Hits flurry;
    for (int32_t round = 0; round < 3; ++round) {
        for (auto [f, damage] : Hits{{1, 3000}, {3, 2000}, {5, 3000}})
            flurry.emplace_back(round * 6 + f, damage);
    }
    const struct {
        int32_t Action;
        Hits Expected;
    } cases[] = {
        {wsSuper, {{13, 500}}},
        {wsSuperBlast, {}},
        {wsTopSuper, lunge},
        {wsTopFlurry, flurry},
        {wsTopOpener, {{2, 4000}}},
        {wsTopSweep, {{6, 4500}}},
        {wsTopFinisher, {{8, 6000}}},
        {wsTopDouble, {{13, 2000}, {16, 6000}}},
        // The closing rise writes its first hit without switching it on, as the light rising strike does.
        {wsTopRise, {{4, 10000}}},
        {wsTopSuperHeavy, {{1, 0}}},
        {wsTopGrabFinisher, {{0, 48000}}},
    };
    for (const auto& c : cases) {
        FreshApart();
        Hits hits;
        fighter_test::PlayCalls(
            WeslaDef(), c.Action, 0, 400, [](int32_t) { Own().AttackOff = 1; },
            [&](int32_t f) {
                if (Own().AttackOff == 0) hits.emplace_back(f, Own().Damage);
            });
        EXPECT_EQ(hits, c.Expected) << c.Action;
    }
}

TEST_F(WeslaSupers, UntouchableFrames) {
    using fighter_test::Span;
    const struct {
        int32_t Action;
        std::set<int32_t> Frames;
    } cases[] = {
        {wsSuper, Span(0, 34)}, {wsSuperBlast, Span(0, 37)}, {wsTopSuper, Span(0, 29)}, {wsTopFlurry, {}},
        {wsTopDouble, {}},      {wsTopSuperHeavy, {0, 1}},   {wsTopGrabFinisher, {0}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::FramesWhere(WeslaDef(), c.Action, 400,
                                            [](const TFighterRecord& r) { return r.HurtOff != 0; }),
                  c.Frames)
            << c.Action;
    }
}

TEST_F(WeslaSupers, ObjectsAreAskedForOnTheirFrames) {
    FreshApart();
    fighter_test::ExpectSpawnRequests(WeslaDef(),
                                      {
                                          {wsSuper, {}},
                                          {wsSuperBlast, {{14, wskExplosion, 800, -800}}},
                                          {wsTopSuper, {}},
                                          {wsTopRise, {{4, wskSuperPillar, 1600, 0}}},
                                          {wsTopSuperHeavy, {}},
                                          {wsTopGrabFinisher, {}},
                                      },
                                      400);
}

// The steps each part writes, each on its one frame: the explosion's jump back through the opponent, the
// harder opener's step into its strike, the double strike's step before its first.
TEST_F(WeslaSupers, StepsComeOnTheirOneFrame) {
    using Steps = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        int32_t Action;
        Steps Expected;
    } cases[] = {
        {wsSuperBlast, {{0, -4800}}}, {wsTopOpener, {{2, 1000}}}, {wsTopFinisher, {{8, 800}}},
        {wsTopDouble, {{12, 1200}}},  {wsTopRise, {{0, 1000}}},
    };
    for (const auto& c : cases) {
        FreshApart();
        Steps steps;
        fighter_test::PlayCalls(
            WeslaDef(), c.Action, 0, 400, [](int32_t) { Own().StepX = 0; },
            [&](int32_t f) {
                if (Own().StepX != 0) steps.emplace_back(f, Own().StepX);
            });
        EXPECT_EQ(steps, c.Expected) << c.Action;
    }
}

// Only the second strike of the double strike may pass on into the closing rise; both open the groups
// from 3 after a contact.
TEST_F(WeslaSupers, TheDoubleStrikePassesOnOnlyFromItsSecondStrike) {
    FreshApart();
    std::set<int32_t> onward;
    fighter_test::PlayCalls(
        WeslaDef(), wsTopDouble, 0, 60, [](int32_t) { Own().ActionOnHit = 0; },
        [&](int32_t f) {
            if (Own().ActionOnHit == wsTopRise) onward.insert(f);
        });
    EXPECT_EQ(onward, fighter_test::Span(16, 18));

    const struct {
        int32_t Frame;
        uint8_t AttackOff;
        Open Expected;
    } cases[] = {
        {2, 1, {k37, 0, 0}},      {14, 0, {0, k37, k37}}, {14, 1, {k37, k37, k37}},
        {17, 1, {k37, k37, k37}}, {20, 1, {0, k37, k37}},
    };
    for (const auto& c : cases) {
        FreshApart();
        Enter(0, wsTopDouble, c.Frame);
        Own().AttackOff = c.AttackOff;
        fighter_test::CallCurrent(WeslaDef());
        EXPECT_EQ(OpenNow(), c.Expected) << c.Frame << " off " << int{c.AttackOff};
    }
}

// Through the real hit resolution: the dash that hits jumps behind and asks for its explosion; the dash
// that is guarded runs to its end and stings through the guard.
TEST_F(WeslaSupers, OnlyAHitOfTheDashLeadsToTheExplosion) {
    for (const bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "guarded" : "hit");
        FreshApart();
        ArmAllCells();
        PlaceOpponent(kClose);
        if (guarded) {
            SetSandboxPad(1, BackBit(1));
        } else {
            SwitchGuardOff();
        }
        Enter(0, wsSuper);
        CloseGroups();
        const int32_t stamina = Opp().Stamina;
        for (int32_t i = 0; i < 20 && Own().CancelMode == cmNone; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, guarded ? cmGuarded : cmHit);
        if (guarded) {
            EXPECT_EQ(Own().Action, wsSuper);
            // The guarded damage carries the dash's bonus: far more than its 500.
            EXPECT_GT(stamina - Opp().Stamina, 2000);
            for (int32_t i = 0; i < 60 && Own().Action == wsSuper; ++i) StepSandboxFrame();
            EXPECT_EQ(Own().Action, actStand);
        } else {
            ASSERT_EQ(Own().Action, wsSuperBlast);
            std::vector<int32_t> kinds;
            for (int32_t i = 0; i < 60 && Own().Action == wsSuperBlast; ++i) {
                StepSandboxFrame();
                if (Own().SpawnKind != 0) kinds.push_back(Own().SpawnKind);
            }
            EXPECT_EQ(kinds, (std::vector<int32_t>{wskExplosion}));
            EXPECT_EQ(Own().Action, actStand);
        }
        SetSandboxPad(1, 0);
    }
}

// The top super lands into the flurry and passes on through the string by itself; the double strike and
// the closing rise come only while it keeps hitting, and a miss ends the chain standing.
TEST_F(WeslaSupers, TheTopSuperChainGoesOnOnlyWhileItHits) {
    const std::vector<int32_t> string = {wsTopSuper, wsTopFlurry, wsTopOpener, wsTopSweep, wsTopFinisher};
    const auto with = [&](std::initializer_list<int32_t> tail) {
        std::vector<int32_t> v = string;
        v.insert(v.end(), tail);
        return v;
    };
    const struct {
        const char* What;
        std::function<bool(const TFighterRecord&)> InReach;
        std::vector<int32_t> Expected;
    } cases[] = {
        {"every strike in reach", [](const TFighterRecord&) { return true; },
         with({wsTopDouble, wsTopRise, actLand})},
        {"nothing in reach", [](const TFighterRecord&) { return false; }, with({actStand})},
        {"the finisher misses", [](const TFighterRecord& r) { return r.Action != wsTopFinisher; },
         with({actStand})},
        {"only the double strike's first strike hits",
         [](const TFighterRecord& r) { return r.Action != wsTopDouble || r.ActionFrame < 15; },
         with({wsTopDouble, actStand})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Course(wsTopSuper, c.InReach), c.Expected);
    }
}

// The grab takes a standing or crouching opponent, never one in the air.
TEST_F(WeslaSupers, TheGrabTakesOnlyAGroundedOpponent) {
    FreshApart();
    PlaceOpponent(kClose);
    ArmAllCells();
    EXPECT_FALSE(GrabsAnAirborneOpponent(wsTopSuperHeavy));

    for (const int32_t posture : {psStand, psCrouch}) {
        SCOPED_TRACE(posture);
        FreshApart();
        ArmAllCells();
        PlaceOpponent(kClose);
        if (posture == psCrouch) SetSandboxPad(1, padkDown);
        StepSandboxFrame();
        Own().PowerGauge = 40000;
        EXPECT_TRUE(GrabTakesHold(wsTopSuperHeavy, wsTopGrabFinisher));
        SetSandboxPad(1, 0);
    }
}

// Typed on the pad as a player does (down, let go, down again with both heavy buttons), close to thessa:
// the grab catches her and blows her away.
TEST_F(WeslaSupers, TheGrabTypedOnThePadCatches) {
    FreshApart();
    ArmAllCells();
    PlaceOpponent(kClose);
    SwitchGuardOff();
    const int32_t stamina = Opp().Stamina;
    wesla_test::Play({padkDown, 0, padkDown | padkHP | padkHK});
    ASSERT_EQ(Own().Action, wsTopSuperHeavy);
    SetSandboxPad(0, 0);
    std::vector<int32_t> seen = {Own().Action};
    for (int32_t i = 0; i < 80 && Own().Action != actAirForward; ++i) {
        StepSandboxFrame();
        if (Own().Action != seen.back()) seen.push_back(Own().Action);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{wsTopSuperHeavy, wsTopGrabFinisher, actAirForward}));
    EXPECT_LT(Opp().Stamina, stamina);
}

// A catch asks for the blackout, which runs through the freezes; the finisher throws the opponent up with
// its unseen blow from 44 pixels above the floor line.
TEST_F(WeslaSupers, ACatchDarkensTheScreenAndTheBlowLaunches) {
    FreshApart();
    ArmAllCells();
    PlaceOpponent(kClose);
    ASSERT_TRUE(GrabTakesHold(wsTopSuperHeavy, wsTopGrabFinisher));
    int32_t blackouts = 0;
    for (const TFighterObject& o : Own().Objects) {
        if (o.Live != 0 && o.Kind == wskBlackout) {
            ++blackouts;
            EXPECT_EQ(o.RunsInFreeze, 1);
        }
    }
    EXPECT_EQ(blackouts, 1);

    const int32_t stamina = Opp().Stamina;
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, wsTopGrabFinisher);
    EXPECT_EQ(Own().CellSheet, 1);
    EXPECT_EQ(Own().Cell, 0);
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_LT(Own().Y, kFloorY);
    for (int32_t i = 0; i < 60 && Own().Action == wsTopGrabFinisher; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actAirForward);
}

// With the round loop's freezes played: the dash's level-two flash stops the fight 16 frames; the top
// super and the grab freeze it one opening frame and 20 more; the grab's catch stops it 20 frames more,
// through which the blackout runs on.
TEST_F(WeslaSupers, TheFlashStopsAndTheSuperFreezes) {
    const struct {
        int32_t Action;
        int32_t Stopped;
        int32_t Frozen;
    } cases[] = {
        {wsSuper, 16, 0},
        {wsTopSuper, 0, 21},
        {wsTopSuperHeavy, 0, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        FreshApart();
        SetSandboxFreezes(true);
        fighter_test::FrameTags tags;
        Enter(0, c.Action);
        CloseGroups();
        StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), c.Stopped);
        EXPECT_EQ(tags.Count(TFrameTag::SuperFreeze), c.Frozen);
        EXPECT_EQ(Own().Action, c.Action);
        EXPECT_EQ(Own().ActionFrame, 1);
        SetSandboxFreezes(false);
    }

    FreshApart();
    ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, wsTopSuperHeavy);
    CloseGroups();
    StepSandboxFrame();  // the payment's freeze, dropped
    SetSandboxFreezes(true);
    fighter_test::FrameTags tags;
    StepSandboxFrame();  // the catch
    ASSERT_EQ(Own().Action, wsTopGrabFinisher);
    EXPECT_EQ(tags.Count(TFrameTag::HitStop), 20);
    int32_t darkFrames = -1;
    for (const TFighterObject& o : Own().Objects) {
        if (o.Kind == wskBlackout) darkFrames = o.Frame;
    }
    EXPECT_GE(darkFrames, 12);  // it ran on through the stop
    SetSandboxFreezes(false);
}

}  // namespace

}  // namespace wesla_supers_test
