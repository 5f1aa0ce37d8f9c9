// Table actions stepped with the round loop's own frame steps (per-frame defaults, dispatch, next
// actions) on the test fighter: a next starts at frame 0, a goes-to keeps the counter running, and a next
// written beside a restart wins.
#include <gtest/gtest.h>

#include "fighters/kit/kit.h"
#include "framework/record.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace kit_stepping_test {

namespace {

using namespace kit;

constexpr int32_t kFirst = 1400;
constexpr int32_t kSecond = 1401;

constexpr ActionRow kFirstRows[] = {{.At = FramesFrom(0), .Cell = 50}};
constexpr ActionDef kFirstDef{.Name = "first", .Rows = kFirstRows, .End = NextAt(3, kSecond)};

constexpr Chain kSecondChains[] = {Press(inpLP, 2).Next(kFirst), Press(inpLP, 2).Restart()};
constexpr ActionRow kSecondRows[] = {{.At = FramesFrom(0), .Cell = 51, .Chains = kSecondChains}};
constexpr ActionDef kSecondDef{.Name = "second", .Rows = kSecondRows, .End = GoesTo(2, actStand)};

class KitSteppingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTestFighter(0));
        ASSERT_TRUE(LoadTestFighter(1));
        TFighterRecord& r = FighterRecords[0];
        r.ActionHandlers[kFirst] = DefHandler<kFirstDef>;
        r.ActionHandlers[kSecond] = DefHandler<kSecondDef>;
        r.Action = kFirst;
        r.ActionFrame = 0;
    }
    ScopedTestFighter fighter_;
    TFighterRecord& r = FighterRecords[0];
};

TEST_F(KitSteppingTest, NextStartsAtFrameZeroAndGoesToRunsTheCounterOn) {
    const struct {
        int32_t action, frame, cell;
    } after[] = {
        {kFirst, 1, 50},
        {kFirst, 2, 50},
        {kSecond, 0, 50},  // next at 3
        {kSecond, 1, 51},
        {actStand, 2, 51},                                 // goes to at 2
        {actStand, 3, TestFighterOverrideCell(actStand)},  // stand continues
    };
    for (const auto& a : after) {
        StepFrame();
        EXPECT_EQ(r.Action, a.action);
        EXPECT_EQ(r.ActionFrame, a.frame);
        EXPECT_EQ(r.Cell, a.cell);
    }
    EXPECT_EQ(r.CancelOnNone[cgNormal], 0);
}

TEST_F(KitSteppingTest, NextWrittenBesideARestartWins) {
    r.Action = kSecond;
    r.InputHistory[0] = inpLP;
    StepFrame();
    EXPECT_EQ(r.Action, kFirst);
    EXPECT_EQ(r.ActionFrame, 0);
}

}  // namespace

}  // namespace kit_stepping_test
