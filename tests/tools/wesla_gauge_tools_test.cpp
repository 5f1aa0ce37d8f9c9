// fighter_dump on wesla's charged pillars: HP let go on 13-35 or 36-58 passes to the short or the middle
// release, and held on the full form raises two short pillars and the tall one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

TEST(WeslaGaugeTools, TheDumpShowsThePillarsReleaseWindowsAndTheFullForm) {
    const tool_test::RunResult run = tool_test::RunDump("wesla --action 1328");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = tool_test::Lines(run.Output);
    for (const char* wanted : {"  12: cell 44; SuperFlashLevel 1; hook PayAndFlash<kCost>",
                               "  13-35: cell 44; always if HPReleased: next 1332",
                               "  36-58: cell 44; always if HPReleased: next 1333",
                               "  60: cell 48; kind 7 at (3200, 0)", "  64: cell 49; kind 7 at (9600, 0)",
                               "  68: cell 50; kind 4 at (16000, 0)", "end: at 85 goes to 1"}) {
        EXPECT_TRUE(tool_test::HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
