// Obel's shot moves called frame by frame: where each ends, the charged shot's release by the frame the
// punches are let go, the objects and gauge they take, the releases' cancel windows, and the air supers'
// speed decay toward zero; and the charge typed and let go on the pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_special_chain_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Own;
using fighter_test::Payment;

class ObelSpecialsChain : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        Fresh();
    }
};

constexpr int32_t kShotsMoves[] = {oblShotLP, oblShotHP, oblShotEx, 1342,          1343,
                                   1344,      1345,      1346,      oblAirSuperLP, oblAirSuperHP};

TEST_F(ObelSpecialsChain, EachEndsAfterItsLengthAndNeverAttacks) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {oblShotLP, {36, actStand}},
        {oblShotEx, {31, actStand}},
        {1342, {25, actStand}},
        {1343, {23, actStand}},
        {1344, {23, actStand}},
        {1345, {23, actStand}},
        {1346, {23, actStand}},
        {oblAirSuperLP, {38, actAirBack}},
        {oblAirSuperHP, {48, actAirBack}},
        {oblShotHP, {18, oblRelease1}},  // nothing held: let go from the start
    };
    for (const Case& c : cases) EXPECT_EQ(fighter_test::EndOf(ObelDef(), c.Action), c.End) << c.Action;
    for (int32_t a : kShotsMoves)
        EXPECT_EQ(fighter_test::ArmingFrames(ObelDef(), a, 80), std::vector<int32_t>{}) << a;
}

// The release by the frame the punches are let go (either punch keeps it charging); never let go, five
// shots at f46.
TEST_F(ObelSpecialsChain, ChargeReleasesByTheFrameItIsLetGo) {
    struct Case {
        int32_t LetGoAt;
        bool ByLP;
        Ending End;
    };
    const Case cases[] = {
        {0, false, {18, 1342}},  {17, false, {18, 1342}}, {18, false, {18, 1342}}, {23, true, {23, 1342}},
        {24, false, {24, 1343}}, {29, true, {29, 1343}},  {30, false, {30, 1344}}, {36, false, {36, 1345}},
        {41, false, {41, 1345}}, {42, true, {42, 1346}},  {45, false, {45, 1346}}, {99, false, {45, 1346}},
    };
    for (const Case& c : cases) {
        Ending e;
        fighter_test::PlayCalls(
            ObelDef(), oblShotHP, 0, 60,
            [&](int32_t f) {
                const int32_t held = f < c.LetGoAt ? f + 1 : 0;
                Own().HoldLP = c.ByLP ? held : 0;
                Own().HoldHP = c.ByLP ? 0 : held;
            },
            [&](int32_t f) {
                if (Own().NextAction >= 0) e = {f, Own().NextAction};
            });
        EXPECT_EQ(e, c.End) << c.LetGoAt << (c.ByLP ? " LP" : " HP");
    }
}

TEST_F(ObelSpecialsChain, ShotsAskForTheirObjects) {
    fighter_test::ExpectSpawnRequests(
        ObelDef(),
        {
            {oblShotLP, {{12, obkShot, 1200, -400}}},
            {oblShotEx, {{12, 7, 4000, -400}}},
            {1342, {{4, 4, 4800, 0}}},
            {1344, {{4, 4, 4800, 0}, {8, 4, 6400, 0}, {12, 4, 9600, 0}}},
            {1346, {{4, 4, 4800, 0}, {8, 4, 6400, 0}, {12, 4, 9600, 0}, {16, 4, 8000, 0}, {20, 4, 5600, 0}}},
            {oblAirSuperLP, {{9, 17, 3200, 800}, {10, 22, 1600, 400}}},
            {oblAirSuperHP, {{19, 20, 3200, 800}, {20, 22, 1600, 400}}},
        },
        80);
}

TEST_F(ObelSpecialsChain, GaugeMovesPayOnTheirFlashFrame) {
    const struct {
        int32_t Action;
        std::vector<Payment> Paid;
    } cases[] = {
        {oblShotEx, {{7, -8000, 1}}},
        {oblAirSuperLP, {{8, -10000, 2}}},
        {oblAirSuperHP, {{18, -10000, 2}}},
        {oblShotLP, {}},
        {1346, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), c.Action, 80), c.Paid) << c.Action;
}

// The releases' extra window: from f18 for one shot, f16 for two or three, the last four frames for four,
// never for five.
TEST_F(ObelSpecialsChain, ReleasesOpenTheirWindowLate) {
    const struct {
        int32_t Action;
        std::set<int32_t> Open;
    } cases[] = {
        {1342, fighter_test::Span(18, 25)},
        {1343, fighter_test::Span(16, 23)},
        {1344, fighter_test::Span(16, 23)},
        {1345, fighter_test::Span(20, 23)},
        {1346, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            fighter_test::FramesWhere(ObelDef(), c.Action, 40,
                                      [](const TFighterRecord& r) { return r.CancelOnNone[cgEx] != 0; }),
            c.Open)
            << c.Action;
    }
}

// The air supers hang while their speeds shrink toward zero each frame: a half for the light one, six
// tenths (in extended precision, so 5 gives 3) for the heavy one.
TEST_F(ObelSpecialsChain, AirSupersDecayTheirSpeedsTowardZero) {
    struct Case {
        int32_t Action;
        int32_t Speed;
        std::vector<int32_t> Next;
    };
    const Case cases[] = {
        {oblAirSuperLP, 7, {3, 1, 0}}, {oblAirSuperLP, -7, {-3, -1, 0}},       {oblAirSuperLP, 1, {0, 0, 0}},
        {oblAirSuperHP, 5, {3, 1, 0}}, {oblAirSuperHP, -100, {-60, -36, -21}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ys;
        std::vector<int32_t> xs;
        Enter(0, c.Action);
        Own().VelocityY = c.Speed;
        Own().VelocityX = c.Speed;
        for (size_t i = 0; i < c.Next.size(); ++i) {
            fighter_test::CallCurrent(ObelDef());
            EXPECT_EQ(Own().NoGravity, 1);
            ys.push_back(Own().VelocityY);
            xs.push_back(Own().VelocityX);
        }
        EXPECT_EQ(ys, c.Next) << c.Action << " " << c.Speed;
        EXPECT_EQ(xs, c.Next) << c.Action << " " << c.Speed;
    }
}

// Typed on the pad: quarter circle forward + HP, HP held, then let go after about 26 frames gives two
// shots.
TEST_F(ObelSpecialsChain, PadChargeHeldAndLetGo) {
    const uint32_t f = ForwardBit(0);
    for (uint32_t bits : {padkDown, padkDown | f, f, f | padkHP}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
    }
    ASSERT_EQ(Own().Action, oblShotHP);
    SetSandboxPad(0, padkHP);
    while (Own().Action == oblShotHP && Own().ActionFrame < 26) StepSandboxFrame();
    SetSandboxPad(0, 0);
    StepSandboxFrames(2);
    EXPECT_EQ(Own().Action, 1343);
}

}  // namespace

}  // namespace obel_special_chain_test
