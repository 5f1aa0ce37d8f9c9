// fighter_dump on obel: his whole table in store order, with his stand-ins named where his moves and
// kinds will go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(ObelDump, PrintsHisWholeTable) {
    const RunResult run = RunDump("obel");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted : {"CharacterId 4",
                               "overrides: 22",
                               "own actions: 76",
                               "object kinds: 39",
                               "sounds: 7",
                               "constants: 16",
                               "names: 22",
                               "quotes: 3 in 9 cells",
                               "heights: SpriteSheetHeight 4800, EffectSheetHeight 5600",
                               "limits: 24 from kind 0: 1 4 2 1 1 1 1 1 1 4 1 1 1 1 1 1 4 4 4 4 4 4 4 1",
                               "  GravityGrowth 0.98",
                               "  CpuDashMargin 6200",
                               "  PortraitSheetName NO",
                               "  PaletteNames[7] obel\\obel_PA1.BMP",
                               "  2 obel\\obel_03.wav",
                               "  28 comonse\\jump_normal.wav",
                               "GroundReader ObelGroundReader",
                               "CrouchReader ObelGroundReader",
                               "CpuThink ObelCpuThink",
                               "GaugeHook ObelGaugeHook",
                               "  1305 ObelHop",
                               "  1306 long landing (data)",
                               "  700 ObelBackStep",
                               "  1356 pending (data)",
                               "  39 ObelPendingKind"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    EXPECT_FALSE(HasLine(lines, "  1317 pending (data)"));
    EXPECT_FALSE(HasLine(lines, "  40 ObelPendingKind"));
    // The name is matched whatever its case.
    EXPECT_EQ(RunDump("Obel").Output, run.Output);
}

}  // namespace
