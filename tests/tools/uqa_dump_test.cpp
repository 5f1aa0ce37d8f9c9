// fighter_dump on uqa: her whole table in store order, her landings band by band and the stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(UqaDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("UQA");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 1", "overrides: 22", "own actions: 96", "sounds: 20", "constants: 16", "names: 22",
          "quotes: 8 in 24 cells", "heights: SpriteSheetHeight 4096, EffectSheetHeight 2480",
          "limits: 81 from kind 1: 5 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 4 "
          "1 1 "
          "1 1 1 1 1 1 1 1 1 6 6 6 6 6 6 1 1 8 8 4 4 4 4 4 4 4 4 4 1 1 1 1 1 1 1 1 16 1 1 1 1 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // Her quote cells 2, 11 and 14 are empty.
    for (const char* empty : {"  2 \"\"", "  11 \"\"", "  14 \"\""})
        EXPECT_TRUE(HasLine(lines, empty)) << empty;
}

TEST(UqaDump, PrintsHerLandingsAsBandsAndHerMovesAsCode) {
    const RunResult run = RunDump("uqa --action 1368");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "action run stop")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "  0: cell 74; TurnRequest 1, ThrowProtection 4; N{5-7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 16 goes to 1")) << run.Output;
    // 1306 shares the long landing of 81.
    const RunResult longLanding = RunDump("uqa --action 1306");
    ASSERT_EQ(longLanding.ExitCode, 0) << longLanding.Output;
    EXPECT_TRUE(HasLine(Lines(longLanding.Output), "action long landing")) << longLanding.Output;
    // The run is code, not a table.
    EXPECT_EQ(RunDump("uqa --action 1305").ExitCode, 2);
    // A number still to be built runs the stand-in, which stands her back up.
    const RunResult pending = RunDump("uqa --action 1302");
    ASSERT_EQ(pending.ExitCode, 0) << pending.Output;
    EXPECT_TRUE(HasLine(Lines(pending.Output), "end: at 0 next 1")) << pending.Output;
}

}  // namespace
