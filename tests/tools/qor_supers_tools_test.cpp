// fighter_dump on qor's supers: the top super's failed landing lowers the life ceiling on its first frame,
// with the wave live until 19.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

TEST(QorSupersTools, TheDumpShowsTheFailedLanding) {
    const tool_test::RunResult run = tool_test::RunDump("qor --action 1360");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = tool_test::Lines(run.Output);
    for (const char* wanted :
         {"  0: cell 240; on: class 4, codes 80 80 80 80 80 80, damage 3000, strength 90; HitsLying 1; hook "
          "LandingLowersLifeMax",
          "  16-19: cell 242; HitsLying 1", "  20-23: cell 243; off", "end: at 24 goes to 20"}) {
        EXPECT_TRUE(tool_test::HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
