// Thessa against thessa through the battle harness, in-process: the harness's default fighter, a whole
// computer match to a result, the same bytes on a second run and with frame skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

// One run from a fresh program state with the roster registered, as the battle tool starts one.
THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder) {
    return ::RunHarness(options, dataFolder, RegisterRoster);
}

// Nothing but the computer sides and the headless backend: the fighters are the harness's default.
TBattleOptions ComputerMatch() {
    TBattleOptions o;
    o.ComputerSides = 3;
    o.Backend = TBackendChoice::Headless;
    return o;
}

class ThessaMatch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_F(ThessaMatch, DefaultFighterIsThessaOnBothSides) {
    const TBattleOptions o;
    EXPECT_EQ(o.Fighters[0], kThessaId);
    EXPECT_EQ(o.Fighters[1], kThessaId);
}

// A whole match fought to a winner or a draw, never stopped by the frame cap, and the same output on a
// second run and with frame skip.
TEST_F(ThessaMatch, ComputerMatchEndsInAResultTheSameEveryTime) {
    TBattleOptions o = ComputerMatch();
    o.Digest = true;
    const THarnessOutput a = RunHarness(o, folder_.Path());
    ASSERT_EQ(a.Status, 0) << a.Err;
    EXPECT_EQ(a.Err, "");
    const bool result = a.Out.find("\nresult: player 1 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: player 2 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: draw\n") != std::string::npos;
    EXPECT_TRUE(result) << a.Out.substr(a.Out.rfind("result:"));
    EXPECT_NE(a.Out.find("\nrounds played: "), std::string::npos);

    const THarnessOutput b = RunHarness(o, folder_.Path());
    EXPECT_EQ(a.Out, b.Out);

    o.FrameSkip = 2;
    const THarnessOutput skipping = RunHarness(o, folder_.Path());
    EXPECT_EQ(a.Out, skipping.Out);
}

}  // namespace
