// Dorvan's computer player on a freshly loaded pair: how many draws it makes by distance and gate, the
// dash-in by distance, and its answers to an opponent's low kick and back dash. Draws are chosen by
// searching for a generator state whose next numbers are the wanted ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SeedWhere;

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// The newest history entries, entry 0 first: an injected list reads here as it was written.
std::vector<int32_t> Newest(const int32_t* history, int32_t n) { return {history, history + n}; }

class DorvanCpu : public DorvanSandbox {
protected:
    // Side 1 at dx ahead of side 0; no history, no pad, no answer given yet.
    static void Scene(int32_t dx) {
        Fresh();
        Opp().X = Own().X + dx;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
        Own().CpuGuardHandled = 0;
    }
    // The generator state after the draws of `draws` from `seed`.
    static uint32_t After(uint32_t seed, std::initializer_list<int32_t> draws) {
        RandSeed = seed;
        for (int32_t n : draws) RandInt(n);
        return RandSeed;
    }
};

// Gate draw 70 or less: only the dash-in draw (beyond 9800) and the gate are drawn, nothing is pressed.
TEST_F(DorvanCpu, DrawsByDistanceAndStopsAtALowGate) {
    const uint32_t seed = SeedWhere([] { return RandInt(100) <= 80 && RandInt(100) <= 70; });
    const struct {
        int32_t Dx;
        std::initializer_list<int32_t> Draws;
        int32_t HoldForward;
    } cases[] = {
        {7000, {100}, 0},
        {9800, {100}, 5},
        {9801, {100, 100}, 5},
        {-40000, {100, 100}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dx);
        Scene(c.Dx);
        RandSeed = seed;
        DorvanCpuThink(0);
        EXPECT_EQ(RandSeed, After(seed, c.Draws));
        EXPECT_EQ(Own().HoldForward, c.HoldForward);
        EXPECT_EQ(Own().HoldDown, 0);
        EXPECT_EQ(Own().HoldUp, 0);
        EXPECT_EQ(Newest(Own().InputHistory, 4), std::vector<int32_t>(4, 0));
    }
}

// A dash-in draw above 80: a shot motion inside 12000, the double tap toward the opponent up to 32000,
// nothing beyond.
TEST_F(DorvanCpu, DashesInByDistance) {
    const uint32_t seed = SeedWhere([] { return RandInt(100) > 80 && RandInt(100) <= 70; });
    const std::vector<int32_t> none(4, 0);
    const std::vector<int32_t> shot = {inpDownOnly, inpDownForward, inpForward, inpLK};
    const std::vector<int32_t> right = {inpRightPress, inpNeutral, inpRightPress, 0};
    const std::vector<int32_t> left = {inpLeftPress, inpNeutral, inpLeftPress, 0};
    const struct {
        int32_t Dx;
        std::vector<int32_t> History, Short;
    } cases[] = {
        {11999, shot, none},  {12000, none, right}, {32000, none, right},
        {-32000, none, left}, {32001, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dx);
        Scene(c.Dx);
        RandSeed = seed;
        DorvanCpuThink(0);
        EXPECT_EQ(Newest(Own().InputHistory, 4), c.History);
        EXPECT_EQ(Newest(Own().ShortHistory, 4), c.Short);
    }
}

// Past the gate, the answers replace whatever the draws chose.
class DorvanCpuAnswers : public DorvanCpu {
protected:
    void SetUp() override {
        DorvanCpu::SetUp();
        seed_ = SeedWhere([] { return RandInt(100) > 70; });
    }
    // One call against the opponent in the action at the frame, dx apart, own gauge and posture given.
    void Think(int32_t oppAction, int32_t oppFrame, int32_t dx, int32_t gauge, uint8_t posture = psStand) {
        Scene(dx);
        Opp().Action = oppAction;
        Opp().ActionFrame = oppFrame;
        Opp().AttackOff = 1;
        Own().PowerGauge = gauge;
        Own().Posture = posture;
        Own().Y = 15000;
        for (uint8_t& g : Own().CancelOnNone) g = 0;
        Own().CancelOnNone[cgJumpDash] = Own().CancelOnNone[cgSuper] = 1;
        Own().CancelOnNone[cgSpecial] = Own().CancelOnNone[cgMaxSuper] = 1;
        RandSeed = seed_;
        DorvanCpuThink(0);
    }
    uint32_t seed_ = 0;
};

TEST_F(DorvanCpuAnswers, JumpsOverALowKickThatIsNotLiveYet) {
    const std::vector<int32_t> back = {inpDownOnly, inpDownBack, inpBack, inpLK};
    const std::vector<int32_t> forward = {inpDownOnly, inpDownForward, inpForward, inpHK};
    const struct {
        int32_t Gauge;
        std::vector<int32_t> Newest;
    } cases[] = {{7999, forward}, {8000, back}, {11999, back}, {12000, std::vector<int32_t>(4, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Gauge);
        Think(dvnCrouchHK, 6, 9399, c.Gauge);
        EXPECT_EQ(Own().CpuGuardHandled, 1);
        EXPECT_EQ(Own().PressUp, 1);
        EXPECT_EQ(Own().HoldUp, 2);
        EXPECT_EQ(Newest(Own().InputHistory, 4), c.Newest);
    }
    // Not answered: the kick is live, too late, too far, or he cannot jump out of his action.
    Think(dvnCrouchHK, 7, 9000, 0);
    EXPECT_EQ(Own().CpuGuardHandled, 0);
    Think(dvnCrouchHK, 6, 9400, 0);
    EXPECT_EQ(Own().CpuGuardHandled, 0);
    Scene(9000);
    Opp().Action = dvnCrouchHK;
    Opp().AttackOff = 0;
    RandSeed = seed_;
    DorvanCpuThink(0);
    EXPECT_EQ(Own().CpuGuardHandled, 0);
}

TEST_F(DorvanCpuAnswers, AnswersALowKickFromTheAir) {
    Think(dvnCrouchHK, 17, 8999, 7999, psAir);
    EXPECT_EQ(Own().CpuGuardHandled, 1);
    EXPECT_EQ(Newest(Own().InputHistory, 4),
              (std::vector<int32_t>{inpDownPress, inpNeutral, inpDown, inpLK}));
    EXPECT_EQ(Own().PressHK, 1);
    Think(dvnCrouchHK, 17, 8999, 10000, psAir);
    EXPECT_EQ(Newest(Own().InputHistory, 5),
              (std::vector<int32_t>{inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpLP}));
    EXPECT_EQ(Own().PressHK, 0);
}

TEST_F(DorvanCpuAnswers, PunishesABackDashHeavyEarlyLightLate) {
    Think(dvnBackDash, 7, 4999, 0);
    EXPECT_EQ(Own().CpuGuardHandled, 1);
    EXPECT_EQ(Newest(Own().InputHistory, 4),
              (std::vector<int32_t>{inpDownOnly, inpDownForward, inpForward, inpHK}));
    Think(dvnBackDash, 8, 4999, 0);
    EXPECT_EQ(Newest(Own().InputHistory, 4),
              (std::vector<int32_t>{inpDownOnly, inpDownForward, inpForward, inpLK}));
    Think(dvnBackDash, 8, 5000, 0);
    EXPECT_EQ(Own().CpuGuardHandled, 0);
    Think(dvnBackDash, 20, 4000, 0);
    EXPECT_EQ(Own().CpuGuardHandled, 0);
}

}  // namespace

}  // namespace dorvan_cpu_test
