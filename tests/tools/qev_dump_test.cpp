// fighter_dump on qev: his whole table in store order, and his landings band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

// Checks qev's summary lines, the override order and an upper-case spelling of his name.
TEST(QevDump, PrintsHisWholeTable) {
    const RunResult run = RunDump("qev");
    // A failed run stops the test here, so the line checks never read an error message, and the
    // output is printed with the failure.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 3", "overrides: 22", "own actions: 68", "object kinds: 35", "sounds: 12",
          "constants: 16", "names: 22", "quotes: 2 in 6 cells",
          "heights: SpriteSheetHeight 4096, EffectSheetHeight 2048",
          "limits: 30 from kind 0: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The override numbers, as the dump lists them, must equal kOverrideStoreOrder element for
    // element and in the same order.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // The upper-case spelling must also run; only its exit code is checked.
    EXPECT_EQ(RunDump("QEV").ExitCode, 0);
}

TEST(QevDump, PrintsHisLandingsAndBackStepAsBands) {
    const RunResult run = RunDump("qev --action 1306");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "action long landing")) << run.Output;
    // The long landing's first band, on one line: the cell shown and the values it writes.
    EXPECT_TRUE(HasLine(lines, "  0: cell 100; TurnRequest 1, ThrowProtection 2; N{7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 16 goes to 1")) << run.Output;
    const RunResult step = RunDump("qev --action 700");
    ASSERT_EQ(step.ExitCode, 0) << step.Output;
    EXPECT_TRUE(HasLine(Lines(step.Output), "action back step")) << step.Output;
    // The dash is code, not a table.
    EXPECT_EQ(RunDump("qev --action 1305").ExitCode, 2);
}

}  // namespace
