// fighter_dump on caldre: her whole table in store order, under any spelling of her name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(CaldreDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("caldre");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 2", "overrides: 22", "own actions: 80", "object kinds: 36", "sounds: 9",
          "constants: 16", "names: 22", "quotes: 4 in 12 cells",
          "heights: SpriteSheetHeight 4096, EffectSheetHeight 2048",
          "limits: 32 from kind 1: 8 8 8 8 8 8 8 8 8 8 8 8 1 1 1 1 4 1 1 2 2 1 1 4 1 1 1 1 2 1 1 8",
          "  GravityGrowth 0.64", "  CpuRange 6000", "  CpuDashMargin 10000", "  PortraitSheetName NO"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    EXPECT_EQ(RunDump("Caldre").ExitCode, 0);
}

}  // namespace
