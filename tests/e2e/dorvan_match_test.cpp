// Dorvan against thessa through the battle harness, in-process: a whole computer match to a result, the same
// bytes on a second run and with frame skip.
#include <gtest/gtest.h>

#include <string>

#include "engine/match_harness.h"
#include "fighters/dorvan/dorvan.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

class DorvanMatch : public ::testing::Test {
protected:
    // Stops the test before any run when the data folder is not usable, and prints its error.
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_F(DorvanMatch, ComputerMatchAgainstThessaEndsInAResultTheSameEveryTime) {
    TBattleOptions o;
    o.Fighters[0] = kDorvanId;
    o.Fighters[1] = kThessaId;
    o.ComputerSides = 3;
    o.Backend = TBackendChoice::Headless;
    // The digest output is what the three runs compare byte for byte. The frame-skip run reuses o,
    // so it keeps digest on too.
    o.Digest = true;
    const THarnessOutput a = RunHarness(o, folder_.Path(), RegisterRoster);
    ASSERT_EQ(a.Status, 0) << a.Err;
    EXPECT_EQ(a.Err, "");
    // Any of the three result lines counts. The newlines on both sides keep a longer line from
    // matching.
    const bool result = a.Out.find("\nresult: player 1 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: player 2 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: draw\n") != std::string::npos;
    EXPECT_TRUE(result) << a.Out.substr(a.Out.rfind("result:"));
    EXPECT_NE(a.Out.find("\nrounds played: "), std::string::npos);

    // A second run must print the same bytes. RunHarness resets program state first, so this run
    // starts from the same state as run a.
    const THarnessOutput b = RunHarness(o, folder_.Path(), RegisterRoster);
    EXPECT_EQ(a.Out, b.Out);

    // The same options with frame skip 2 must print exactly what the unskipped run printed.
    o.FrameSkip = 2;
    const THarnessOutput skipping = RunHarness(o, folder_.Path(), RegisterRoster);
    EXPECT_EQ(a.Out, skipping.Out);
}

}  // namespace
