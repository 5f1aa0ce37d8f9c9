// Wesla's computer player is lintra's body with wesla's table: she walks in from afar without ever
// tapping, her low draws inject a back quarter circle without a button, her close throw is her own
// motion, and every call draws what lintra's draws from the same state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra_shared.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/lintra_cpu_script.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SeedWhere;
using lintra_cpu::Calm;
using lintra_cpu::Newest;
using lintra_cpu::QuietButtons;

constexpr int32_t kDownBack = inpDown | inpBack;

class WeslaCpu : public WeslaSandbox {
protected:
    // Side 1 at dx ahead of side 0, standing and not attacking; empty histories.
    static void Scene(int32_t dx) {
        Fresh();
        Opp().X = Own().X + dx;
        Opp().Action = actStand;
        Opp().AttackOff = 1;
        Opp().ThrowProtection = 0;
        Opp().PrevPosture = psStand;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
};

TEST_F(WeslaCpu, WalksInFromAfarAndNeverTaps) {
    const uint32_t seed = SeedWhere([] { return QuietButtons() && RandInt(100) <= 23; });
    for (int32_t dx : {10601, -30000, 60000}) {
        SCOPED_TRACE(dx);
        Scene(dx);
        RandSeed = seed;
        WeslaCpuThink(0);
        EXPECT_EQ(Own().HoldForward, 5);
        EXPECT_EQ(Newest(Own().ShortHistory, 3), std::vector<int32_t>(3, 0));
    }
}

TEST_F(WeslaCpu, HerOwnInjectionsAndLintrasDrawsOtherwise) {
    const std::vector<int32_t> lowBack = {inpDownPress, kDownBack, inpBackOnly, 0, 0};
    const struct {
        const char* What;
        int32_t First, Second, Dx;
        std::vector<int32_t> Newest;
    } cases[] = {
        {"first band 5", 5, 15, 1000, lowBack},
        {"second band 11", 130, 11, 1000, lowBack},
        {"close throw", 130, 126, 2799, {inpDown, inpBack, kDownBack, inpForwardOnly, inpHP}},
        {"the shared rows stay", 40, 15, 1000, {inpLP, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const uint32_t seed = SeedWhere([&c] { return Calm(c.First, c.Second); });
        Scene(c.Dx);
        Own().HoldUp = 2;
        RandSeed = seed;
        WeslaCpuThink(0);
        EXPECT_EQ(Newest(Own().InputHistory, 5), c.Newest);
        const uint32_t weslaAfter = RandSeed;
        Scene(c.Dx);
        RandSeed = seed;
        LintraCpuThink(0);
        EXPECT_EQ(RandSeed, weslaAfter);
    }
    // In the back-dash landing both draw the extra held-punch draw.
    const uint32_t seed = SeedWhere([] { return Calm(130, 15) && RandInt(200) < 196; });
    Scene(1000);
    Own().Action = wsBackDashLanding;
    RandSeed = seed;
    WeslaCpuThink(0);
    EXPECT_EQ(Own().HoldLP, 5);
}

}  // namespace

}  // namespace wesla_cpu_test
