// fighter_dump on wyx: her whole table in store order, and her landing band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(WyxDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("wyx");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 6", "overrides: 22", "own actions: 59", "sounds: 9", "constants: 16", "names: 22",
          "quotes: 7 in 21 cells", "heights: SpriteSheetHeight 4800, EffectSheetHeight 2480",
          "limits: 7 from kind 1: 32 1 1 1 1 1 1", "  GravityGrowth 0.08", "  PortraitSheetName NO"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
}

TEST(WyxDump, PrintsHerLandingAsBands) {
    const RunResult run = RunDump("WYX --action 80");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "  2-3: cell 117; N{2,4-7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 5 goes to 1")) << run.Output;
    // The dashes are code, not tables.
    EXPECT_EQ(RunDump("wyx --action 1305").ExitCode, 2);
}

}  // namespace
