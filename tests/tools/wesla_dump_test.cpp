// fighter_dump on wesla: her whole table in store order, under any spelling of her name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(WeslaDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("wesla");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 10", "overrides: 22", "own actions: 69", "object kinds: 10", "sounds: 6",
          "constants: 16", "names: 22", "quotes: 2 in 24 cells",
          "heights: SpriteSheetHeight 4800, EffectSheetHeight 5360", "  GravityGrowth 0.6",
          "limit pairs: 3: (1, 5) (3, 1) (6, 1)", "  CpuRange 6200", "  CpuDashMargin 4400",
          "  PortraitSheetName SELECT\\SEL_wesla.GPC",
          // Her controller routines and movement by name; lintra's own where they are shared.
          "CpuThink WeslaCpuThink", "GaugeHook LintraGaugeHook", "GroundReader WeslaGroundReader",
          "AirReader WeslaAirReader", "  1 WeslaStand", "  31 LintraTurnStand", "  1305 dash (data)",
          "  1324 LintraBackDash",
          // Her object kinds, one table each.
          "  1 spark", "  3 rising shot", "  8 explosion", "  10 blackout"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    EXPECT_EQ(RunDump("Wesla").ExitCode, 0);
}

}  // namespace
