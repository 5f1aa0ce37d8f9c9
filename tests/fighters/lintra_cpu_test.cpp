// Lintra's computer player on a freshly loaded pair: how far it walks in, when it taps toward the
// opponent, where its gate stops it, how many draws a call makes, what some of its bands inject, the
// close throw at a crouching opponent, the jump over a sweep, and a whole match stretch played by it.
// Draws are chosen by searching for a generator state whose next numbers are the wanted ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/lintra_cpu_script.h"
#include "tests/fighters/lintra_sandbox.h"

namespace lintra_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SeedWhere;
using lintra_cpu::Calm;
using lintra_cpu::Newest;
using lintra_cpu::QuietButtons;

constexpr int32_t kDownForward = inpDown | inpForward;
constexpr int32_t kDownBack = inpDown | inpBack;

class LintraCpu : public LintraSandbox {
protected:
    // Side 1 at dx ahead of side 0, standing and not attacking; empty histories.
    static void Scene(int32_t dx) {
        Fresh();
        Opp().X = Own().X + dx;
        Opp().Action = actStand;
        Opp().ActionFrame = 8;
        Opp().AttackOff = 1;
        Opp().ThrowProtection = 0;
        Opp().PrevPosture = psStand;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
    // The generator state after the draws of `draws` from `seed`.
    static uint32_t After(uint32_t seed, std::initializer_list<int32_t> draws) {
        RandSeed = seed;
        for (int32_t n : draws) RandInt(n);
        return RandSeed;
    }
    static void Think(uint32_t seed) {
        RandSeed = seed;
        LintraCpuThink(0);
    }
};

TEST_F(LintraCpu, WalksInBeyondItsRangeAndTapsTowardAQuietOpponentFarOff) {
    const uint32_t seed = SeedWhere([] { return QuietButtons() && RandInt(100) == 23; });
    const std::vector<int32_t> none(3, 0);
    const std::vector<int32_t> right = {inpRightPress, inpNeutral, inpRightPress};
    const std::vector<int32_t> left = {inpLeftPress, inpNeutral, inpLeftPress};
    const struct {
        const char* What;
        int32_t Dx;
        uint8_t OppAttackOff;
        int32_t HoldForward;
        std::vector<int32_t> Short;
    } cases[] = {
        {"at 6200", 6200, 1, 0, none},    {"at 6201", 6201, 1, 5, none},    {"at -6201", -6201, 1, 5, none},
        {"at 10600", 10600, 1, 5, none},  {"at 10601", 10601, 1, 5, right}, {"at -10601", -10601, 1, 5, left},
        {"attacking", 10601, 0, 5, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Scene(c.Dx);
        Opp().AttackOff = c.OppAttackOff;
        Opp().ActionFrame = 0;  // no settling wait
        Think(seed);
        // A quiet gate ends the call after the button draws and the gate.
        EXPECT_EQ(RandSeed, After(seed, {300, 300, 100}));
        EXPECT_EQ(Own().HoldForward, c.HoldForward);
        EXPECT_EQ(Newest(Own().ShortHistory, 3), c.Short);
        EXPECT_EQ(Newest(Own().InputHistory, 4), std::vector<int32_t>(4, 0));
    }
}

// The gate above 23 goes on; the back-dash landing alone adds a draw, and mostly holds LP.
TEST_F(LintraCpu, DrawsPerCallAndTheBackDashLandingsHeldPunch) {
    // 24, the lowest gate draw that goes on.
    const uint32_t seed = SeedWhere([] {
        return QuietButtons() && RandInt(100) == 24 && RandInt(100) >= 21 && RandInt(150) == 130 &&
               RandInt(150) == 15 && RandInt(300) >= 100 && RandInt(60) >= 17 && RandInt(200) < 196;
    });
    Scene(1000);
    Think(seed);
    EXPECT_EQ(RandSeed, After(seed, {300, 300, 100, 100, 150, 150, 300, 60, 3}));
    EXPECT_EQ(Own().HoldLP, 0);
    Scene(1000);
    Own().Action = lnBackDashLanding;
    Own().HoldForward = 3;
    Think(seed);
    EXPECT_EQ(RandSeed, After(seed, {300, 300, 100, 100, 150, 150, 300, 60, 200, 3}));
    EXPECT_EQ(Own().HoldLP, 5);
}

TEST_F(LintraCpu, BandsInjectTheirListsNewestFirst) {
    const std::vector<int32_t> jabs = {inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP,
                                       inpLP, inpLP, inpLP, inpLP, inpHP, inpHP, inpHP, inpHP, inpHK};
    const struct {
        const char* What;
        int32_t First, Second;
        std::vector<int32_t> Newest;
    } cases[] = {
        {"first band 0", 0, 15, {inpDownPress, kDownForward, inpForwardOnly, inpLP, inpHK}},
        {"first band 6", 6, 15, {inpDown, inpBackOnly, inpLK, 0, inpHK}},
        {"first band 16", 16, 15, {inpForwardPress, inpNeutral, inpForward, 0, inpHK}},
        {"second band 9", 130, 9, {inpDownPress, inpNeutral, inpDown, inpLP, inpHK}},
        {"second band 11", 130, 11, {inpDown, inpBackOnly, inpHK, 0, inpHK}},
        {"second band 45, seventeen codes", 130, 45, jabs},
        {"second band 122", 130, 122, {inpForwardOnly, kDownForward, kDownBack, inpBackOnly, inpHP}},
        // The second band's press overwrites the first band's newest entries.
        {"both bands", 45, 65, {inpHP, 0, 0, 0, inpHK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const uint32_t seed = SeedWhere([&c] { return Calm(c.First, c.Second); });
        Scene(1000);
        const auto n = static_cast<int32_t>(c.Newest.size());
        Own().InputHistory[n - 1] = inpHK;  // beyond the list: left alone
        Think(seed);
        EXPECT_EQ(Newest(Own().InputHistory, n), c.Newest);
    }
}

// Close to a grounded opponent the throw bands inject; a crouching one may draw the throw at the end.
TEST_F(LintraCpu, ThrowsOnlyCloseGroundedOpponents) {
    const std::vector<int32_t> throwCodes = {inpForwardOnly, kDownForward, kDownBack, inpBackOnly, inpHP};
    const std::vector<int32_t> none(5, 0);
    const struct {
        const char* What;
        int32_t First, Second, Dx;
        uint8_t OppPrevPosture;
        int32_t OppThrowProtection;
        std::vector<int32_t> Newest;
    } cases[] = {
        {"first band, 3199", 110, 15, 3199, psStand, 3, throwCodes},
        {"first band, 3200", 110, 15, 3200, psStand, 0, none},
        {"first band, protected", 110, 15, 1000, psStand, 4, none},
        {"first band, airborne", 110, 15, 1000, psAir, 0, none},
        {"second band, 2799", 130, 140, 2799, psCrouch, 0, throwCodes},
        {"second band, 2800", 130, 140, 2800, psStand, 0, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const uint32_t seed = SeedWhere([&c] { return Calm(c.First, c.Second); });
        Scene(c.Dx);
        Opp().PrevPosture = c.OppPrevPosture;
        Opp().ThrowProtection = c.OppThrowProtection;
        Own().HoldUp = 3;
        Think(seed);
        EXPECT_EQ(Newest(Own().InputHistory, 5), c.Newest);
    }
    // The late draw below 17 at a crouching opponent: pad and histories cleared, then the throw.
    const uint32_t late = SeedWhere([] {
        return QuietButtons() && RandInt(100) > 23 && RandInt(100) < 21 && RandInt(150) == 45 &&
               RandInt(150) == 15 && RandInt(300) >= 100 && RandInt(60) < 17;
    });
    const std::vector<int32_t> jab = {inpLP, 0, 0, 0, 0};
    for (const int32_t action : {actCrouch, actStand}) {
        SCOPED_TRACE(action);
        const bool crouching = action == actCrouch;
        Scene(3000);
        Opp().Action = action;
        Own().InputHistory[7] = inpLK;
        Think(late);
        EXPECT_EQ(Newest(Own().InputHistory, 5), crouching ? throwCodes : jab);
        EXPECT_EQ(Own().HoldDown, crouching ? 0 : 5);
        EXPECT_EQ(Own().InputHistory[7], crouching ? 0 : inpLK);
    }
}

// Over the opponent's sweep before it comes out, when the jump and super groups are open without
// contact, whatever the cancel mode; the kick motion only on a low gauge.
TEST_F(LintraCpu, JumpsOverASweepWhenJumpAndSuperAreOpen) {
    const uint32_t seed = SeedWhere([] { return Calm(130, 15); });
    const std::vector<int32_t> kick = {inpDownOnly, kDownBack, inpBack, inpLK};
    const struct {
        const char* What;
        int32_t OppAction, OppFrame;
        uint8_t OppAttackOff;
        int32_t Dx;
        bool Jump, Super;
        int32_t Gauge;
        bool Jumps;
    } cases[] = {
        {"sweep at 6", 1294, 6, 1, 9399, true, true, 15999, true},
        {"high gauge: no kick", 1294, 0, 1, 1000, true, true, 16000, true},
        {"sweep out", 1294, 7, 1, 1000, true, true, 0, false},
        {"attack on", 1294, 2, 0, 1000, true, true, 0, false},
        {"too far", 1294, 2, 1, 9400, true, true, 0, false},
        {"jumps closed", 1294, 2, 1, 1000, false, true, 0, false},
        {"supers closed", 1294, 2, 1, 1000, true, false, 0, false},
        {"another action", 1293, 2, 1, 1000, true, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Scene(c.Dx);
        Opp().Action = c.OppAction;
        Opp().ActionFrame = c.OppFrame;
        Opp().AttackOff = c.OppAttackOff;
        Own().CancelMode = cmHit;
        for (uint8_t& g : Own().CancelOnNone) g = 0;
        Own().CancelOnNone[cgJumpDash] = c.Jump ? 1 : 0;
        Own().CancelOnNone[cgSuper] = c.Super ? 1 : 0;
        Own().PowerGauge = c.Gauge;
        Own().CpuGuardHandled = 0;
        Think(seed);
        EXPECT_EQ(Own().CpuGuardHandled, c.Jumps ? 1 : 0);
        EXPECT_EQ(Own().PressUp, c.Jumps ? 1 : 0);
        if (c.Jumps) {
            EXPECT_EQ(Own().HoldUp, 2);
            EXPECT_EQ(Own().HoldForward, 0);
            EXPECT_EQ(Newest(Own().InputHistory, 4), c.Gauge < 16000 ? kick : std::vector<int32_t>(4, 0));
        }
    }
}

// The same body with another table injects that table's lists and skips the far tap.
TEST_F(LintraCpu, TheBodyPlaysAnotherTable) {
    constexpr int32_t kLow[] = {inpDownPress, kDownBack, inpBackOnly};
    const TLintraCpuTable other{
        .TapsTowardWhenFar = false, .FirstBandLow = kLow, .SecondBandLow = kLow, .CloseThrow = kLow};
    const uint32_t seed = SeedWhere([] { return Calm(5, 15); });
    Scene(20000);
    RandSeed = seed;
    LintraCpuBody(0, other);
    EXPECT_EQ(Newest(Own().InputHistory, 3), (std::vector<int32_t>{inpDownPress, kDownBack, inpBackOnly}));
    EXPECT_EQ(Newest(Own().ShortHistory, 3), std::vector<int32_t>(3, 0));
    EXPECT_EQ(RandSeed, After(seed, {300, 300, 100, 100, 150, 150, 300, 60, 3}));
}

// Through whole frames: the computer side walks in from afar and gets to its moves.
TEST_F(LintraCpu, PlaysAStretchOfAMatch) {
    Opp().X = Own().X + 30000;
    Own().IsComputer = 1;
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 600; ++i) {
        StepSandboxFrame();
        seen.insert(Own().Action);
    }
    EXPECT_TRUE(seen.count(actWalkForward) != 0 || seen.count(lnDash) != 0);
    EXPECT_GE(seen.size(), 4u);
}

}  // namespace

}  // namespace lintra_cpu_test
