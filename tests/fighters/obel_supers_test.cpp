// Obel's supers and max-gauge moves called frame by frame: where each ends, the frames its attack goes on,
// what it pays with which flash, the rushes' blasts and invulnerable frames, the gauge strike's late
// window, the flight's steering, the top super's freeze-long run; and against thessa through the real
// hit resolution: how often each strikes an opponent kept in reach.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_supers_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::Payment;
using fighter_test::SpawnCall;

class ObelSupers : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        Fresh();
    }
};

TEST_F(ObelSupers, EachEndsAfterItsLength) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {oblDownDownLP, {35, actStand}},      {oblDownDownHP, {45, actStand}},
        {oblDownDownEx, {25, actStand}},      {oblDoubleQuarterLP, {104, actStand}},
        {oblDoubleQuarterHP, {99, actStand}}, {oblMaxSuper, {38, oblFlight}},
        {oblFlight, {119, actAirBack}},       {oblTopSuper, {61, actStand}},
    };
    for (const Case& c : cases) EXPECT_EQ(fighter_test::EndOf(ObelDef(), c.Action), c.End) << c.Action;
    // The light strike ends still showing cell 39.
    fighter_test::EndOf(ObelDef(), oblDownDownLP);
    EXPECT_EQ(Own().Cell, 39);
}

// One arming for each strike; every hit frame of the rushes re-arms; the flight on every even frame.
TEST_F(ObelSupers, AttacksGoOnWhereTheMovesStrike) {
    const std::vector<int32_t> rushHits = {15, 18, 21, 24, 27, 30, 33, 36, 39};
    std::vector<int32_t> even;
    for (int32_t f = 0; f < 120; f += 2) even.push_back(f);
    struct Case {
        int32_t Action;
        std::vector<int32_t> Live;
    };
    const Case cases[] = {
        {oblDownDownLP, {14}},
        {oblDownDownHP, {18}},
        {oblDownDownEx, {5}},
        {oblDoubleQuarterLP, rushHits},
        {oblDoubleQuarterHP, rushHits},
        {oblMaxSuper, {}},
        {oblFlight, even},
        {oblTopSuper, {34}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::ArmingFrames(ObelDef(), c.Action, 130), c.Live) << c.Action;
}

// The max moves take their cost with the freeze level and no palette flash of their own.
TEST_F(ObelSupers, EachPaysOnceOnItsFrame) {
    const struct {
        int32_t Action;
        std::vector<Payment> Paid;
    } cases[] = {
        {oblDownDownEx, {{2, -8000, 1}}},
        {oblDoubleQuarterLP, {{8, -10000, 2}}},
        {oblDoubleQuarterHP, {{8, -10000, 2}}},
        {oblMaxSuper, {{27, -20000, 3}}},
        {oblTopSuper, {{3, -20000, 3}}},
        {oblDownDownLP, {}},
        {oblDownDownHP, {}},
        {oblFlight, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), c.Action, 130), c.Paid) << c.Action;
    Own().PaletteFlashFrames = 0;
    fighter_test::PlayCalls(
        ObelDef(), oblTopSuper, 0, 5, [](int32_t) {}, [](int32_t) {});
    EXPECT_EQ(Own().PaletteFlashFrames, 0);
}

// A blast with each hit from the second on, at its own offset.
TEST_F(ObelSupers, RushesThrowABlastWithEachLaterHit) {
    auto blasts = [](std::vector<int32_t> xs) {
        std::vector<SpawnCall> s;
        for (size_t i = 0; i < xs.size(); ++i) s.push_back({18 + 3 * static_cast<int32_t>(i), 1, xs[i], 0});
        return s;
    };
    fighter_test::ExpectSpawnRequests(
        ObelDef(),
        {
            {oblDoubleQuarterLP, blasts({0, 2000, -800, 1600, -2400, 3200, 2400, 1000})},
            {oblDoubleQuarterHP, blasts({3200, 2400, -800, 4800, -2400, -4000, 800, -1000})},
            {oblMaxSuper, {{28, 23, 0, 0}}},
            {oblTopSuper, {}},
            {oblDownDownEx, {}},
        },
        130);
}

// The rushes' invulnerable frames: alike but for f21-23, which only the light one covers; the hit frames
// from f24 on and the recovery are open.
TEST_F(ObelSupers, RushesAreInvulnerableBetweenTheirLaterHits) {
    std::set<int32_t> later = {25, 26, 28, 29, 31, 32, 34, 35, 37, 38, 40, 41, 42, 43};
    std::set<int32_t> light = fighter_test::Span(0, 23);
    std::set<int32_t> heavy = fighter_test::Span(0, 20);
    light.insert(later.begin(), later.end());
    heavy.insert(later.begin(), later.end());
    auto untouchable = [](const TFighterRecord& r) { return r.HurtOff != 0; };
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblDoubleQuarterLP, 130, untouchable), light);
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblDoubleQuarterHP, 130, untouchable), heavy);
}

// Jumps and dashes open on f11-13 of the gauge strike only once its attack is off (it connected).
TEST_F(ObelSupers, GaugeStrikeOpensJumpsAfterContact) {
    for (const int32_t frame : {10, 11, 13, 14}) {
        for (const uint8_t off : {uint8_t{0}, uint8_t{1}}) {
            fighter_test::PlayCalls(
                ObelDef(), oblDownDownEx, frame, 1, [&](int32_t) { Own().AttackOff = off; }, [](int32_t) {});
            const bool open = off == 1 && frame >= 11 && frame <= 13;
            EXPECT_EQ(Own().CancelOnNone[3] != 0, open) << frame << " off " << int{off};
            EXPECT_EQ(Own().CancelOnHit[3] != 0, true) << frame;
        }
    }
}

// The flight's steering: up and down 6 each (together they cancel), forward and back push 38 while the
// speed along his facing is inside 640 (back wins), then a drift of 2 upward; the effect sheet's cell
// behind him cycles with his own.
TEST_F(ObelSupers, FlightSteersByTheDirectionsHeld) {
    struct Case {
        const char* What;
        bool Up, Down, Forward, Back;
        int32_t Direction;
        int32_t VelocityX;
        int32_t DeltaY;
        int32_t Impulse;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, 1, 0, -2, 0},
        {"up", true, false, false, false, 1, 0, -8, 0},
        {"down", false, true, false, false, 1, 0, 4, 0},
        {"up and down", true, true, false, false, 1, 0, -2, 0},
        {"forward under the cap", false, false, true, false, 1, 639, -2, 38},
        {"forward at the cap", false, false, true, false, 1, 640, -2, 0},
        {"forward facing left", false, false, true, false, -1, -639, -2, 38},
        {"back under the cap", false, false, false, true, 1, -639, -2, -38},
        {"back at the cap", false, false, false, true, -1, 640, -2, 0},
        {"forward and back", false, false, true, true, 1, 0, -2, -38},
    };
    for (const Case& c : cases) {
        fighter_test::PlayCalls(
            ObelDef(), oblFlight, 6, 1,
            [&](int32_t) {
                TFighterRecord& r = Own();
                r.HoldUp = c.Up ? 3 : 0;
                r.HoldDown = c.Down ? 3 : 0;
                r.HoldForward = c.Forward ? 3 : 0;
                r.HoldBack = c.Back ? 3 : 0;
                r.Direction = c.Direction;
                r.VelocityX = c.VelocityX;
                r.VelocityY = 100;
                r.ImpulseX = 0;
            },
            [](int32_t) {});
        EXPECT_EQ(Own().VelocityY - 100, c.DeltaY) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.Impulse) << c.What;
        EXPECT_EQ(Own().Cell, 206) << c.What;
        EXPECT_EQ(Own().BackCell, 62) << c.What;
    }
    // Its first frame sets him off rising slowly, whatever was steered.
    fighter_test::PlayCalls(
        ObelDef(), oblFlight, 0, 1,
        [](int32_t) {
            Own().HoldUp = 5;
            Own().VelocityX = 500;
        },
        [](int32_t) {});
    EXPECT_EQ(Own().VelocityY, 60);
    EXPECT_EQ(Own().VelocityX, 0);
    EXPECT_EQ(Own().Posture, psAirLocked);
}

// The top super asks to run through its freeze on f3-32 only, states its blow's hit-stop and the object
// its hit brings, and is untouchable until it strikes.
TEST_F(ObelSupers, TopSuperRunsThroughItsFreeze) {
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblTopSuper, 70,
                                        [](const TFighterRecord& r) { return r.RunDuringFreeze != 0; }),
              fighter_test::Span(3, 32));
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblTopSuper, 70,
                                        [](const TFighterRecord& r) { return r.HurtOff != 0; }),
              fighter_test::Span(0, 33));
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblTopSuper, 70,
                                        [](const TFighterRecord& r) {
                                            return r.HitSpawnKind == 39 && r.SpawnRunsInFreeze == 1 &&
                                                   r.HitStopFrames == 60 && r.GuardDamagePercent == 9999;
                                        }),
              fighter_test::Span(0, 61));
}

// In whole frames with the freezes played: f3 opens the freeze and the handler runs in each of its 20
// frames, so the round frame after it runs f24 and the blow comes ten frames later.
TEST_F(ObelSupers, TopSuperCountsItsFreezeFrames) {
    SetSandboxFreezes(true);
    attack_probe::PlaceOpponent(attack_probe::kFar);
    Own().PowerGauge = 30000;
    Enter(0, oblTopSuper);
    const int32_t oppFrame = Opp().ActionFrame;
    StepSandboxFrames(3);
    const int32_t gauge = Own().PowerGauge;
    StepSandboxFrame();
    EXPECT_EQ(Own().ActionFrame, 24);
    EXPECT_NEAR(Own().PowerGauge, gauge - 20000, 10);  // the round's own small gain aside
    EXPECT_LE(Opp().ActionFrame - oppFrame, 4);
    StepSandboxFrames(10);
    EXPECT_EQ(Own().ActionFrame, 34);
    StepSandboxFrame();
    EXPECT_EQ(Own().AttackOff, 0);
}

// Typed on the pad as a player does, with the gauge to pay: the double quarter circle with HP starts the
// heavy rush, HP held with HK pressed the top super; without the gauge nothing of the kind starts.
TEST_F(ObelSupers, PadCommandsEnterTheSupers) {
    const uint32_t f = ForwardBit(0);
    struct Case {
        const char* What;
        int32_t Gauge;
        std::vector<uint32_t> Steps;
        int32_t Action;
    };
    const Case cases[] = {
        {"double quarter circle + HP", 10000, {padkDown, f, padkDown, f, f | padkHP}, oblDoubleQuarterHP},
        {"double quarter circle + LP", 10000, {padkDown, f, padkDown, f, f | padkLP}, oblDoubleQuarterLP},
        {"HP and HK together", 20000, {padkHP | padkHK}, oblTopSuper},
        {"HP and HK together, short of gauge", 19999, {padkHP | padkHK}, -1},
    };
    for (const Case& c : cases) {
        Fresh();
        for (uint32_t bits : c.Steps) {
            Own().PowerGauge = c.Gauge;
            SetSandboxPad(0, bits);
            StepSandboxFrame();
        }
        // The buttons stay held into the frame that reads the press.
        Own().PowerGauge = c.Gauge;
        StepSandboxFrame();
        SetSandboxPad(0, 0);
        if (c.Action >= 0) {
            EXPECT_EQ(Own().Action, c.Action) << c.What;
        } else {
            EXPECT_NE(Own().Action, oblTopSuper) << c.What;
        }
    }
}

class ObelSupersVersus : public ObelVersusThessa {};

// Against thessa kept in reach, guard off: the strikes and the top super connect once; a rush's later hit
// frames strike again after a contact switched the attack off (the launched opponent drifts out of the
// plain reach box before all nine land).
TEST_F(ObelSupersVersus, HitsLandedOnAnOpponentKeptInReach) {
    const struct {
        int32_t Action;
        int32_t Hits;
    } cases[] = {
        {oblDownDownLP, 1},
        {oblDownDownHP, 1},
        {oblDownDownEx, 1},
        {oblTopSuper, 1},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().PowerGauge = 30000;
        EXPECT_EQ(attack_probe::HitsWhileInReach(c.Action, 0), c.Hits) << c.Action;
    }
    for (const int32_t rush : {oblDoubleQuarterLP, oblDoubleQuarterHP}) {
        Fresh();
        Own().PowerGauge = 30000;
        EXPECT_GT(attack_probe::HitsWhileInReach(rush, 0), 1) << rush;
    }
}

}  // namespace

}  // namespace obel_supers_test
