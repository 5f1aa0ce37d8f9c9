// Wyx loaded into both sides of the sandbox and played through whole logic frames: walking, jumping and
// landing from a pad, and two computer players that move and replay the same fight from the same
// generator state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_flows_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

using WyxFlows = WyxSandbox;

TEST_F(WyxFlows, APadWalksJumpsAndLands) {
    SetSandboxPad(0, ForwardBit(0));
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actWalkForward);
    const int32_t x = Own().X;
    StepSandboxFrames(10);
    EXPECT_EQ(Own().X, x + 10 * 180);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    SetSandboxPad(0, padkUp);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actJumpUp);
    SetSandboxPad(0, 0);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, actAirNeutral);
    bool landed = false;
    for (int32_t f = 0; f < 200 && !landed; ++f) {
        StepSandboxFrame();
        landed = Own().Action == actLand;
    }
    EXPECT_TRUE(landed);
    StepSandboxFrames(5);
    EXPECT_EQ(Own().Action, actStand);
}

struct TTrace {
    std::vector<int32_t> Values;
    bool operator==(const TTrace&) const = default;
};

TTrace ComputerFight(uint32_t seed) {
    fighter_test::FreshPair(kWyxId, 30000);
    Own().IsComputer = 1;
    Opp().IsComputer = 1;
    RandSeed = seed;
    TTrace t;
    for (int32_t f = 0; f < 600; ++f) {
        StepSandboxFrame();
        for (const TFighterRecord* r : {&Own(), &Opp()}) {
            t.Values.push_back(r->X);
            t.Values.push_back(r->Action);
        }
    }
    return t;
}

TEST_F(WyxFlows, TwoComputerPlayersMoveAndReplayTheSameFight) {
    const TTrace first = ComputerFight(1234);
    const TTrace again = ComputerFight(1234);
    EXPECT_EQ(first, again);
    // They walked or dashed: some X differs from the start.
    bool moved = false;
    bool dashed = false;
    for (size_t i = 0; i + 1 < first.Values.size(); i += 2) {
        moved = moved || first.Values[i] != first.Values[i % 4];
        dashed = dashed || first.Values[i + 1] == wyxDash;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(dashed);
}

}  // namespace

}  // namespace wyx_flows_test
