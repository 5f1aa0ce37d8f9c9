// fighter_dump on lintra: her whole table in store order, under any spelling of her name, her throw's
// swinging hold and her gun barrage band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

TEST(LintraDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("lintra");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 9", "overrides: 22", "own actions: 48", "object kinds: 19", "limits: 1 from kind 1: 5",
          "sounds: 10", "constants: 16", "names: 22", "quotes: 1 in 24 cells",
          "heights: SpriteSheetHeight 5600, EffectSheetHeight 2480", "  GravityGrowth 0.72",
          "  CpuRange 6200", "  CpuDashMargin 4400", "  PortraitSheetName SELECT\\SEL_lintra.GPC",
          // Her controller routines and movement by name, the shared ones under her name.
          "CpuThink LintraCpuThink", "GaugeHook LintraGaugeHook", "GroundReader LintraGroundReader",
          "CrouchReader LintraGroundReader", "AirReader LintraAirReader", "  700 LintraBackDash",
          "  1324 LintraBackDash", "  1305 LintraDash", "  1338 LintraHopStrike",
          "  81 long landing (data)"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    EXPECT_EQ(RunDump("LINTRA").ExitCode, 0);
}

// The hold: the swing is a hook, the opponent shows her medium hit until the launch of frame 87, which
// needs no box and no guard stops.
TEST(LintraDump, PrintsTheSwingingHoldAndItsLaunch) {
    const RunResult run = RunDump("lintra --action 1310");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted : {
             "action grab, swinging hold",
             "fixed: AttackLevel 2; ComboCost 22, PushOff 1; hook SwingHeld",
             "cancels: closed",
             "  0-81: cells 257, 258, 259, 260 by (frame div 1) mod 4; GrabOpponent 1; HeldCell entry 5",
             "  86: cell 31; HoldOffsetX 3200, HoldOffsetY -2800, GrabOpponent 1; HeldCell entry 5",
             "  87: cell 32; on: class 1, codes 60 60 60 60 60 60, damage 6000, strength 70; HoldOffsetX "
             "3200, "
             "HoldOffsetY -2800, AutoHit 1, UnguardableStand 1, UnguardableCrouch 1, UnguardableAir 1; "
             "HeldCell "
             "entry 18",
             "end: at 96 goes to 1",
         }) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

// The barrage: a 20-frame cycle of shots on 4, 24, 44 and 64, then three more on 82, 86 and 98; each
// shot sends a spray shot out and spends one of the stock, the frame before it stops the slide.
TEST(LintraDump, PrintsTheBarrageWithItsSevenShots) {
    const RunResult run = RunDump("lintra --action 1329");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    const std::string shot =
        ": cell 187; on: class 0, codes 30 30 41 31 31 80, damage 2000, strength 100; StepX 0, ImpulseX "
        "-160; "
        "kind 4 at (3600, -2400); sound 1; hook LintraSpendStock";
    int shots = 0;
    for (const std::string& line : lines) shots += line.find("hook LintraSpendStock") != std::string::npos;
    EXPECT_EQ(shots, 7) << run.Output;
    for (const char* frame : {"4", "24", "44", "64", "82", "86", "98"}) {
        const std::string wanted = "  " + std::string(frame) + shot;
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    for (const char* wanted :
         {"action gun barrage", "fixed: Posture 0; AttackLevel 3; ComboCost 4, Afterimages 1",
          "cancels: GH{6,7}", "  3: cell 186; VelocityX 0", "  97: cell 186; VelocityX 0",
          "  120-123: cell 171; off", "end: at 124 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
