// fighter_dump on caldre: her whole table in store order, under any spelling of her name; her jab and her
// dive landing band by band.
#include <gtest/gtest.h>

#include <cstdint>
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

// The jab: cells 8-11, the attack on 4, the contact choice on 5-7 and the chains on 8-16, restart first.
TEST(CaldreDump, PrintsHerJabBandByBand) {
    const RunResult run = RunDump("caldre --action 1280");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"  0-3: cell 8; off; N{2-7}",
          "  4: cell 9; on: class 0, codes 10 10 10 10 10 10, damage 5200, strength 22; sound 29; GH{3-7}",
          "  5-7: cell 9; Contact(GH{3-7}, N{3-7} GH{4-7})",
          "  8-11: cell 10; off; LP/2 + no down: restart; LP/2 + down: next 1290; LK/2 + no down: next 1281; "
          "LK/2 + down: next 1292; HP/2 + no down: next 1283",
          "  12-16: cell 11; LP/2 + no down: restart; LP/2 + down: next 1290; LK/4 + no down: next 1281; "
          "LK/4 + down: next 1292; HP/2 + no down: next 1283",
          "end: at 17 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

// The straight dive's landing: five hits three frames apart, eight sparks on the even frames, then the
// roll.
TEST(CaldreDump, PrintsHerDiveLandingsHitsAndSparks) {
    const RunResult run = RunDump("caldre --action 1288");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    int32_t hits = 0;
    for (const std::string& line : lines) {
        if (line.find("on: class 4, codes 20 20 20 20 20 20, damage 4000, strength 42") != std::string::npos)
            ++hits;
    }
    EXPECT_EQ(hits, 5) << run.Output;
    for (const char* wanted :
         {"spawns: 0 kind 3 at (0, 3600), 2 kind 4 at (0, 3600), 4 kind 5 at (0, 3600), 6 kind 6 at (0, "
          "3600), "
          "8 kind 7 at (0, 3600), 10 kind 8 at (0, 3600), 12 kind 9 at (0, 3600), 14 kind 10 at (0, 3600)",
          "end: at 15 next 590"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
