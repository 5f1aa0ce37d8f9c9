// fighter_dump on qor: its whole table in store order, under any spelling of its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(QorDump, PrintsItsWholeTable) {
    const RunResult run = RunDump("qor");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted : {"CharacterId 7",
                               "overrides: 22",
                               "own actions: 71",
                               "object kinds: 36",
                               "sounds: 18",
                               "constants: 16",
                               "names: 22",
                               "quotes: 3 in 9 cells",
                               "heights: SpriteSheetHeight 8192, EffectSheetHeight 4096",
                               "  GravityGrowth 0.98",
                               "  CpuRange 7600",
                               "  CpuDashMargin 600",
                               "  PortraitSheetName NO",
                               "CpuThink QorCpuThink",
                               "GroundReader QorGroundReader",
                               "CrouchReader QorGroundReader",
                               "AirReader QorAirReader",
                               "  1 QorStand",
                               "  81 long landing (data)",
                               "  700 QorBackDash",
                               "  1305 QorRun",
                               "  1306 long landing (data)",
                               "  1324 QorBackDash",
                               "  1326 air special landing (data)",
                               "  1335 second strike (data)",
                               "  1336 heavy second strike (data)",
                               "  1368 run stop (data)"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    EXPECT_EQ(RunDump("Qor").ExitCode, 0);
}

}  // namespace
