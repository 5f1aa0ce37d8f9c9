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

// The heavy kick: two attacks, on 6 and 8, and from 6 on no band opens a group over the closed base.
TEST(WyxDump, PrintsHerHeavyKickBandByBand) {
    const RunResult run = RunDump("wyx --action 1282");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted : {"cancels: closed",
                               "  6: cell 24; on: class 0, codes 30 30 30 30 30 30, damage 8000, strength "
                               "45; GuardedDamageBonus 2000",
                               "  8: cell 25; on: class 0, codes 30 30 40 30 30 41, damage 13000, strength "
                               "50; GuardedDamageBonus 1000, "
                               "NoClash 1; sound 31",
                               "end: at 32 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    bool pastSix = false;
    for (const std::string& line : lines) {
        pastSix = pastSix || line.rfind("  6:", 0) == 0;
        if (pastSix) {
            EXPECT_EQ(line.find("{"), std::string::npos) << line;
        }
    }
    // The throw's carry and the round-start pose are tables too.
    EXPECT_EQ(RunDump("wyx --action 1310").ExitCode, 0);
    EXPECT_EQ(RunDump("wyx --action 580").ExitCode, 0);
}

// The blast: the freeze asked for on 10, let go on 19, the blast object requested on 20.
TEST(WyxDump, PrintsTheBlastsFreezeAndObject) {
    const RunResult run = RunDump("wyx --action 1339");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"  10: cells 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159 by (frame "
          "div 2) "
          "mod 15; SuperFlashLevel 3, HurtOff 1, RunDuringFreeze 1; hook PayBlast",
          "  19: cells 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159 by (frame "
          "div 2) "
          "mod 15; RunDuringFreeze 0, HurtOff 1",
          "  20: cell 0; CellSheet 1; HurtOff 1; kind 7 at (0, 0)", "end: at 100 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
