// fighter_dump on thessa: her whole table in store order, and her landings band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

// Runs fighter_dump on thessa and splits its output into lines, so each expected summary must
// match a whole line.
TEST(ThessaDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("thessa");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 0", "overrides: 22", "own actions: 61", "sounds: 10", "constants: 16", "names: 22",
          "quotes: 4 in 12 cells", "heights: SpriteSheetHeight 4800, EffectSheetHeight 4000",
          "limits: 24 from kind 1: 32 1 1 1 1 8 3 3 1 3 1 3 3 1 1 4 8 6 1 1 4 4 1 1"}) {
        // On a miss the whole output is printed, so the line that changed can be found.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The override numbers must appear in exactly the shared store order, not merely all be
    // present.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
}

TEST(ThessaDump, PrintsHerLandingsAsBands) {
    // With --action the dump prints that one action, frame by frame, and its end.
    const RunResult run = RunDump("thessa --action 1306");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "action long landing")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "  0: cell 199; TurnRequest 1, ThrowProtection 2; N{7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 18 goes to 1")) << run.Output;
    // The dash is code, not a table.
    EXPECT_EQ(RunDump("thessa --action 1305").ExitCode, 2);
}

}  // namespace

// A stream frame that a row replaces carries "(row: ...)" with the row's frame and kind. Frame 2
// of action 1284 has no such note, so searching for "(row" after it must fail.
TEST(ThessaDump, MarksTheStreamFramesHerRowsReplace) {
    const RunResult run = RunDump("thessa --action 1284");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("4 kind 22 at (2800, -2000) (row: 4 kind 27)"), std::string::npos)
        << run.Output;
    EXPECT_NE(run.Output.find("8 kind 22 at (0, -2800) (row: 8 kind 28)"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("2 kind 22 at (3000, -1400) (row"), std::string::npos) << run.Output;
}
