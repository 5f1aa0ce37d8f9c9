// fighter_dump on fenwyn: her whole table in store order, with her stand-ins named where her moves,
// controllers and kinds will go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

// Runs fighter_dump with only her name. Each wanted string must match a whole output line exactly,
// so a line with extra text around it does not count. The limits entry is one string built from
// three adjacent literals.
TEST(FenwynDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("fenwyn");
    // ASSERT stops the test here because every check below reads this output. RunTool gives -1
    // when the tool could not be started or did not exit normally.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted : {"CharacterId 5",
                               "overrides: 22",
                               "own actions: 59",
                               "object kinds: 60",
                               "sounds: 9",
                               "constants: 16",
                               "names: 22",
                               "quotes: 2 in 6 cells",
                               "heights: SpriteSheetHeight 4096, EffectSheetHeight 3200",
                               "limits: 64 from kind 0: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2 1 1 1 1 1 1 1 1 "
                               "1 1 1 1 1 1 1 1 1 1 1 1 1 "
                               "1 4 4 1 1 4 4 4 4 1 1 1 1 1 1 1 1 1 1 1 1 6 6 6 8",
                               "  GroundFriction 472",
                               "  SpeedPercent 102",
                               "  DamageTakenPercent 120",
                               "  GravityGrowth 0.8",
                               "  PortraitSheetName NO",
                               "  EffectDataName fenwyn\\fenwyn_EFF",
                               "  PaletteNames[0] fenwyn\\fenwyn_PA1.BMP",
                               "  PaletteNames[7] fenwyn\\fenwyn_PA2.BMP",
                               "  0 fenwyn\\fenwyn_01.wav",
                               "  31 comonse\\kara03.wav",
                               "GroundReader FenwynGroundReader",
                               "CrouchReader FenwynGroundReader",
                               "AirReader FenwynAirReader",
                               "CpuThink FenwynCpuThink",
                               "GaugeHook FenwynGaugeHook",
                               "  1344 homing spiral (data)",
                               "  1325 timed power-up (data)",
                               "  13 power-up timer",
                               "  67 homing trail shot",
                               "  8 debris",
                               "  21 debris",
                               "object kinds default: free at once"}) {
        // On a miss, the full output is printed after the wanted line, so the message shows what
        // the tool wrote instead.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // OverrideNumbers takes the 22 lines after "overrides: 22" and returns an empty list when
    // fewer follow. A cut listing therefore fails this comparison rather than reading past the
    // end.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // Kinds without a routine of their own are not listed.
    for (const char* absent : {"  54 free at once", "  68 free at once"}) {
        // Only these exact lines must be missing, so a longer line that starts with the same words
        // still passes.
        EXPECT_FALSE(HasLine(lines, absent)) << absent;
    }
}

// The down-forward heavy punch: an attack with every code 0 armed on each of 8-19, the strike at 20.
TEST(FenwynDump, PrintsTheFeintAndTheStrike) {
    // RunTool puts the arguments unquoted after the quoted tool path, so the shell splits
    // "--action" and "1314" into separate arguments.
    const RunResult run = RunDump("fenwyn --action 1314");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Frames 8-19 appear as three runs of four, one per cell, each armed on every frame with all
    // six codes 0. Frame 20 alone carries codes 40, the higher damage and sound 31.
    for (const char* wanted :
         {"cancels: GH{4-7}",
          "  8-11: cell 184; on every frame: class 2, codes 0 0 0 0 0 0, damage 2400, strength 80",
          "  12-15: cell 186; on every frame: class 2, codes 0 0 0 0 0 0, damage 2400, strength 80",
          "  16-19: cell 187; on every frame: class 2, codes 0 0 0 0 0 0, damage 2400, strength 80",
          "  20: cell 188; on: class 2, codes 40 40 40 40 40 40, damage 4000, strength 90; sound 31",
          "end: at 28 goes to 20"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The other attacks, the throw and the pose are tables too.
    for (const char* action : {"1280", "1297", "1310", "1315", "1316", "580"}) {
        // For these actions only the exit code is checked, so any printed table passes as long as
        // the tool exits with 0.
        EXPECT_EQ(RunDump(std::string("fenwyn --action ") + action).ExitCode, 0) << action;
    }
}

// The heavy rising spin's bursts and its restart on an early landing; the spiral's aim hook.
TEST(FenwynDump, PrintsTheSpinBurstsAndTheSpiralAim) {
    const RunResult spin = RunDump("fenwyn --action 1335");
    ASSERT_EQ(spin.ExitCode, 0) << spin.Output;
    const std::vector<std::string> spinLines = Lines(spin.Output);
    for (const char* wanted : {"  0: cell 101; off; LandingAction 1335; N{5-7}",
                               "  35: cell 104; C{5-7}; hook SwitchOffAfterCancels", "end: at 63 next 50"}) {
        EXPECT_TRUE(HasLine(spinLines, wanted)) << wanted << "\n" << spin.Output;
    }
    // Uses find rather than HasLine, so this text may sit anywhere inside a longer line of the
    // spin's output.
    EXPECT_NE(spin.Output.find("33 kind 65 at (0, 0) flipped"), std::string::npos) << spin.Output;
    const RunResult spiral = RunDump("fenwyn --action 1344");
    ASSERT_EQ(spiral.ExitCode, 0) << spiral.Output;
    // The spiral's lines are split inline and searched once, for the aim hook on frame 9 with cell
    // 101.
    EXPECT_TRUE(HasLine(Lines(spiral.Output), "  9: cell 101; hook AimSpiral")) << spiral.Output;
}

}  // namespace
