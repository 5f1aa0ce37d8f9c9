// fighter_dump on uqa: her whole table in store order, her landings and attacks band by band, the marker
// super's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

// The name is given upper-case here, so the lookup is exercised with that spelling.
TEST(UqaDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("UQA");
    // Stops the test on a failed run, since the line checks would only add noise; the output is
    // printed with the failure.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Adjacent string literals are joined, so the trailing spaces inside the split limits text are
    // part of the expected line.
    for (const char* wanted :
         {"CharacterId 1", "overrides: 22", "own actions: 96", "sounds: 20", "constants: 16", "names: 22",
          "quotes: 8 in 24 cells", "heights: SpriteSheetHeight 4096, EffectSheetHeight 2480",
          "limits: 81 from kind 1: 5 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 4 "
          "1 1 "
          "1 1 1 1 1 1 1 1 1 6 6 6 6 6 6 1 1 8 8 4 4 4 4 4 4 4 4 4 1 1 1 1 1 1 1 1 16 1 1 1 1 1"}) {
        // Each wanted line is checked on its own, so a failure names the line it misses.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The same kOverrideStoreOrder is used by the other fighters' dump tests, so her overrides
    // must be printed in that shared order.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // Her quote cells 2, 11 and 14 are empty.
    for (const char* empty : {"  2 \"\"", "  11 \"\"", "  14 \"\""})
        EXPECT_TRUE(HasLine(lines, empty)) << empty;
}

TEST(UqaDump, PrintsHerLandingsAsBandsAndHerMovesAsCode) {
    // The leading spaces of the band lines below are part of the expected text.
    const RunResult run = RunDump("uqa --action 1368");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "action run stop")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "  0: cell 74; TurnRequest 1, ThrowProtection 4; N{5-7}")) << run.Output;
    // Band 0 is the only one checked; the end line shows the action finishes at frame 16 and goes
    // to action 1.
    EXPECT_TRUE(HasLine(lines, "end: at 16 goes to 1")) << run.Output;
    // 1306 shares the long landing of 81.
    const RunResult longLanding = RunDump("uqa --action 1306");
    ASSERT_EQ(longLanding.ExitCode, 0) << longLanding.Output;
    // Only the long-landing title is checked for 1306, not its bands.
    EXPECT_TRUE(HasLine(Lines(longLanding.Output), "action long landing")) << longLanding.Output;
    // The run is code, not a table.
    EXPECT_EQ(RunDump("uqa --action 1305").ExitCode, 2);
}

TEST(UqaDump, PrintsHerAttacksAsBands) {
    // The expected band lines for 8-11 and 12-15 differ: only the first has "off;", and they read
    // LP/2 against LP/4 on down and HP/2 against HP/4. A change to either band's cancels needs its
    // own expected line.
    const RunResult jab = RunDump("uqa --action 1280");
    ASSERT_EQ(jab.ExitCode, 0) << jab.Output;
    const std::vector<std::string> jabLines = Lines(jab.Output);
    for (const char* wanted :
         {"  0-3: cell 12; off; N{2-7}",
          "  4: cell 13; on: class 0, codes 10 10 10 10 10 10, damage 4980, strength 20; sound 29; GH{3-7}",
          "  8-11: cell 14; off; LP/2: restart; LP/2 + down: next 1290; LK/2: next 1281; LK/2 + down: next "
          "1292; "
          "HP/2: next 1283",
          "  12-15: cell 12; LP/2: restart; LP/4 + down: next 1290; LK/2: next 1281; LK/2 + down: next 1292; "
          "HP/4: next 1283",
          "end: at 16 goes to 1"}) {
        EXPECT_TRUE(HasLine(jabLines, wanted)) << wanted << "\n" << jab.Output;
    }
    // Frames 4-7 and 15-32 are not checked. The end line here uses "next 1330" rather than "goes
    // to".
    const RunResult charge = RunDump("uqa --action 1325");
    ASSERT_EQ(charge.ExitCode, 0) << charge.Output;
    const std::vector<std::string> chargeLines = Lines(charge.Output);
    for (const char* wanted :
         {"  0-3: cell 174; off; N{5-7}", "  8-11: cell 176",
          "  12-14: cell 175; sound 9; always if PunchesUp: next 1326",
          "  33-35: cell 179; always if PunchesUp: next 1329",
          "  36-38: cell 180; sound 9; always if PunchesUp: next 1330", "end: at 39 next 1330"}) {
        EXPECT_TRUE(HasLine(chargeLines, wanted)) << wanted << "\n" << charge.Output;
    }
    // Eight spawns on frames 8 to 15 cycle kinds 43, 44, 45. The x value rises by 200 from 5000 to
    // 6000 at frame 13 and then stays at 6000, all at y -1600.
    const RunResult super = RunDump("uqa --action 1314");
    ASSERT_EQ(super.ExitCode, 0) << super.Output;
    EXPECT_TRUE(HasLine(
        Lines(super.Output),
        "spawns: 8 kind 43 at (5000, -1600), 9 kind 44 at (5200, -1600), 10 kind 45 at (5400, -1600), "
        "11 kind 43 at (5600, -1600), 12 kind 43 at (5800, -1600), 13 kind 44 at (6000, -1600), 14 "
        "kind 45 at (6000, -1600), 15 kind 43 at (6000, -1600)"))
        << super.Output;
}

// The marker super: its payment on 6, its freeze request from 6 to 28 and the counter's jump by name;
// the throw's second entry and the round start are tables too.
TEST(UqaDump, PrintsTheMarkerSupersHooksAndHerRoundStart) {
    const RunResult marker = RunDump("uqa --action 1296");
    ASSERT_EQ(marker.ExitCode, 0) << marker.Output;
    const std::vector<std::string> lines = Lines(marker.Output);
    // The freeze is seen in RunDuringFreeze: 1 on the bands up to 28 and 0 from band 29 on.
    for (const char* wanted :
         {"action marker super", "fixed: Posture 2; AttackLevel 4; NoGravity 1, PushOff 1, HurtOff 1",
          "  6: cell 176; SuperFlashLevel 3, RunDuringFreeze 1; hook PayMarkerSuper",
          "  8: cell 176; RunDuringFreeze 1; hook SkipToFrame13", "  25-28: cell 188; RunDuringFreeze 1",
          "  29-32: cell 189; RunDuringFreeze 0", "  37: cell 191; RunDuringFreeze 0; kind 39 at (0, 0)",
          "end: at 93 next 60"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << marker.Output;
    }
    const RunResult throwAgain = RunDump("uqa --action 1312");
    ASSERT_EQ(throwAgain.ExitCode, 0) << throwAgain.Output;
    // The second entry of the throw names action 1309 in its fixed line.
    EXPECT_TRUE(HasLine(Lines(throwAgain.Output), "fixed: Action 1309; Posture 0; AttackLevel 1"))
        << throwAgain.Output;
    const RunResult drop = RunDump("uqa --action 580");
    ASSERT_EQ(drop.ExitCode, 0) << drop.Output;
    // The round-start pose ends on landing, with a fallback to action 60 at frame 10000.
    EXPECT_TRUE(HasLine(Lines(drop.Output), "end: on landing; fallback at 10000 goes to 60")) << drop.Output;
}

}  // namespace
