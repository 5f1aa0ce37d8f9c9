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

// The same summary checks as qev's, with qor's own counts and constants, the named think and
// reader functions, and a sample of the action list: code actions carry a function name and table
// actions are marked (data).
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
                               "  1368 run stop (data)",
                               "  580 round-start pose (data)",
                               "  1299 air light kick (data)",
                               "  1308 sliding dash attack (data)",
                               "  1310 throw, hold and trip (data)",
                               "  1348 air dive (data)",
                               "  1349 dive landing strike (data)"}) {
        // A failure names the missing line and prints the whole output.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The override numbers must follow kOverrideStoreOrder exactly, the same order qev's dump is
    // held to.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // A capitalised spelling must also run; only its exit code is checked.
    EXPECT_EQ(RunDump("Qor").ExitCode, 0);
}

// One action in full: the two-strike punch's first strike writes no flash and the engine's hit-stop after
// the every-frame writes of both; the dive brakes through its hook.
TEST(QorDump, PrintsOneActionInFull) {
    // 1287 is the two-strike punch; its fixed line and its band for frames 15-17 are each matched
    // as whole lines.
    const RunResult punch = RunDump("qor --action 1287");
    // A nonzero exit stops the test here, so the line checks never read an error message.
    ASSERT_EQ(punch.ExitCode, 0) << punch.Output;
    const std::vector<std::string> lines = Lines(punch.Output);
    EXPECT_TRUE(
        HasLine(lines,
                "fixed: Posture 0; AttackLevel 0; HitSpawnKind 1, HitStopOverride 1, HitStopFrames 1; "
                "hook TwoStrikeFrame"))
        << punch.Output;
    // The fixed line sets HitSpawnKind and HitStopOverride to 1; this band writes 0 to both.
    EXPECT_TRUE(HasLine(lines, "  15-17: cell 148; HitSpawnKind 0, HitStopOverride 0")) << punch.Output;
    // The dive's check needs only its frames 2-3 band, so its output is split into lines inline.
    const RunResult dive = RunDump("qor --action 1348");
    ASSERT_EQ(dive.ExitCode, 0) << dive.Output;
    EXPECT_TRUE(HasLine(Lines(dive.Output), "  2-3: cell 235; hook Brake")) << dive.Output;
}

}  // namespace
