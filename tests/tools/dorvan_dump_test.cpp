// fighter_dump on dorvan: his whole table in store order, his long landing, his heavy punch and his top
// super's hold band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(DorvanDump, PrintsHisWholeTable) {
    const RunResult run = RunDump("dorvan");
    // The dump must exit with 0 before its output is split into lines; on any other code the test
    // stops and prints the whole output.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Each wanted text must match a full output line: his id, the counts of his tables, both sheet
    // heights and the object limits from kind 1.
    for (const char* wanted :
         {"CharacterId 8", "overrides: 22", "own actions: 63", "sounds: 10", "constants: 16", "names: 22",
          "quotes: 10 in 30 cells", "heights: SpriteSheetHeight 4800, EffectSheetHeight 3200",
          "limits: 12 from kind 1: 32 1 1 1 1 1 1 1 1 1 1 1", "object kinds default: default kind"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The override numbers must come out in the shared store order, whatever order his own table
    // lists them in.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // The name is matched whatever its case.
    EXPECT_EQ(RunDump("DORVAN").Output, run.Output);
}

TEST(DorvanDump, PrintsHisLongLandingAsBands) {
    // The --action option prints a single action's rows as frame bands, followed by where it ends.
    const RunResult run = RunDump("dorvan --action 1306");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "action long landing")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "  0: cell 113; TurnRequest 1, ThrowProtection 2; N{7}")) << run.Output;
    // The landing runs to frame 16 and then goes to action 1.
    EXPECT_TRUE(HasLine(lines, "end: at 16 goes to 1")) << run.Output;
    // The dash is code, not a table.
    EXPECT_EQ(RunDump("dorvan --action 1305").ExitCode, 2);
}

TEST(DorvanDump, PrintsTheHeavyPunchWithItsFollowThroughAndContactCancels) {
    const RunResult run = RunDump("dorvan --action 1283");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // The fixed line holds what applies to the whole move: both a hit and a guard lead on to
    // action 1286.
    EXPECT_TRUE(HasLine(lines,
                        "fixed: Posture 0; AttackLevel 0; ActionOnHit 1286, ActionOnGuard 1286, "
                        "GuardDamagePercent 210"))
        << run.Output;
    // Frames 7-9 and 10-13 show different cells but carry the same C{4-7}, so each cell gets its
    // own band.
    EXPECT_TRUE(HasLine(lines, "  7-9: cell 37; C{4-7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "  10-13: cell 38; C{4-7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 32 goes to 1")) << run.Output;
}

// The top super's hold: a hit switched on on every even frame, the held opponent pushed further on every
// odd one.
TEST(DorvanDump, PrintsTheTopHoldFrameByFrame) {
    const RunResult run = RunDump("dorvan --action 1339");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Adjacent literals join, so each entry is one expected line; band 50 has the hit switched on,
    // and band 51 has the push that follows.
    for (const char* wanted : {
             "action top super, hold",
             "spawns: 1 kind 23 at (0, 0), 2 kind 24 at (0, 0)",
             "  0: off; SuperFlashLevel 3; HeldCell entry 35; hook PaySuper",
             "  1: cells 178, 179 by (frame div 2) mod 2; AutoHit 1, HoldOffsetX 1208, HoldOffsetY -2134; "
             "HeldCell entry 35; sound 4",
             "  50: cells 178, 179 by (frame div 2) mod 2; on: class 1, codes 120 120 120 120 120 120, "
             "damage "
             "1200, strength 100; AutoHit 1, HoldOffsetX 1100, HoldOffsetY -2300; HeldCell entry 35",
             "  51: cells 178, 179 by (frame div 2) mod 2; AutoHit 1, HoldOffsetX 1608, HoldOffsetY -1334; "
             "HeldCell entry 35",
             "end: at 67 next 1340",
         }) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
