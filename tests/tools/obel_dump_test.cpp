// fighter_dump on obel: his whole table in store order, every kind named by its own table;
// his two-hit near heavy kick and his hold band by band; the gauge dive's follow-up hook and the heavy
// nine-hit rush hit by hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/fighter_tool_runs.h"

namespace {

using tool_test::HasLine;
using tool_test::Lines;
using tool_test::RunDump;
using tool_test::RunResult;

// The run's output is kept whole, since its text is compared at the end with a second run under
// another spelling of the name.
TEST(ObelDump, PrintsHisWholeTable) {
    const RunResult run = RunDump("obel");
    // Stops the test on a nonzero exit, so the line checks below never run against the output of a
    // failed dump.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Each entry is one whole expected line, with its two leading spaces where it sits under a
    // heading; the doubled backslashes are C++ escapes, so the line holds one backslash in each
    // path.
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
                               "  1355 charged dash strike (data)",
                               "  1354 gauge dive, never entered (data)",
                               "  1356 far heavy kick, held follow-up (data)",
                               "  580 round-start pose (data)",
                               "  38 power-up lightning",
                               "  35 wire figure",
                               "  39 stage blank"}) {
        // The message carries the wanted text and the full output, so a missing or reworded line
        // can be found by eye.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // All lines may be present and this still fails: the override numbers must come out in the
    // order the tool_test list gives, not sorted or grouped by kind.
    EXPECT_EQ(tool_test::OverrideNumbers(lines), tool_test::kOverrideStoreOrder) << run.Output;
    // A negative check: no line may list 1317 as his own data action.
    EXPECT_FALSE(HasLine(lines, "  1317 jab (data)"));
    // Searched in the raw output rather than line by line, so the name may not appear even inside
    // a longer line.
    EXPECT_EQ(run.Output.find("ObelPendingKind"), std::string::npos);
    // The name is matched whatever its case.
    EXPECT_EQ(RunDump("Obel").Output, run.Output);
}

// The near heavy kick: both hits, the per-frame hook before the rows, and the second hit's restatement.
TEST(ObelDump, PrintsHisNearHeavyKicksTwoHits) {
    // --action narrows the dump to one action: a fixed line, frame rows keyed by a frame number or
    // a range such as 30-37, and an end line.
    const RunResult run = RunDump("obel --action 1295");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Adjacent string literals join into one expected line at compile time, so the spaces at each
    // split end are part of the text.
    for (const char* wanted : {"fixed: Posture 0; AttackLevel 0; hook NearHKFrame",
                               "  4: cell 270; on: class 0, codes 30 30 40 40 40 60, damage 6000, strength "
                               "50; UnguardableAir 1; StepX "
                               "800; sound 31",
                               "  24: cell 276; on: class 0, codes 30 30 40 40 30 80, damage 14200, strength "
                               "50; UnguardableCrouch 1, "
                               "HitsLying 1; ImpulseX 400; sound 31",
                               "  30-37: cell 279; UnguardableCrouch 1, HitsLying 1; hook NearHKSecondOn",
                               "end: at 50 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

// The hold: its offsets band by band, the held opponent's pose entry, and the slam on 28.
TEST(ObelDump, PrintsHisHoldsOffsetTable) {
    // The fixed line gives HoldOffsetX 1600, yet every band row states its own offsets (2400,
    // 1200, 1100), so each band must print them rather than fall back to the fixed value.
    const RunResult run = RunDump("obel --action 1310");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"fixed: AttackLevel 0; ComboCost 60, PushOff 1, HoldOffsetX 1600, HoldOffsetY -2000",
          "  0-2: cell 33; GrabOpponent 1, HoldOffsetX 2400, HoldOffsetY -800; HeldCell entry 9",
          "  14: cell 37; GrabOpponent 1, HoldOffsetX 1200, HoldOffsetY -1900; HeldCell entry 35",
          "  25-27: cell 67; GrabOpponent 1, HoldOffsetX 1100, HoldOffsetY -200; HeldCell entry 35",
          "  28: cell 68; on: class 1, codes 51 51 51 51 51 51, damage 12800, strength 90; AutoHit 1, "
          "UnguardableStand 1, UnguardableCrouch 1, UnguardableAir 1; HeldCell entry 35; sound 31",
          "end: at 48 goes to 1"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

// The gauge dive: the follow-up rule runs before the rows on every frame, the trail piece by piece.
TEST(ObelDump, PrintsTheGaugeDivesFollowUpHook) {
    // Unlike the other actions here, this one ends by going to action 50 at frame 36, not to 1.
    const RunResult run = RunDump("obel --action 1336");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"action gauge dive",
          "fixed: AttackLevel 2; LandingAction 80; KeepReaction 1, HitTintOn 1, HitTintCycle 0, "
          "HitTintRed 4, HitTintGreen -8, HitTintBlue 240, UnguardableCrouch 1, "
          "GuardDamagePercent 350; hook FollowUpByButtons",
          "  5: cell 264; on: class 0, codes 40 40 80 40 40 80, damage 9000, strength 90; kind 24 "
          "at (0, 0); sound 31",
          "end: at 36 goes to 50"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

// The heavy rush: nine hits with their own damage, a blast with each from the second on.
TEST(ObelDump, PrintsTheHeavyRushHitByHit) {
    const RunResult run = RunDump("obel --action 1291");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    // Counts lines that contain the part anywhere, so a hit row with more fields after its codes
    // still counts once.
    auto count = [&lines](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // Nine hit rows carry these codes, one per hit of the rush.
    EXPECT_EQ(count("on: class 0, codes 60 60 60 60 60 60"), 9) << run.Output;
    // One fewer blast than hits: the first hit's row, frame 15 below, has no kind 1, while the
    // frame 39 row places one at (-1000, 0).
    EXPECT_EQ(count("kind 1 at ("), 8) << run.Output;
    // Frame 15 carries HurtOff and UnguardableAir, which the frame 39 row lacks, and the damage
    // differs (2200 against 5000): each hit row must print its own fields, not a copy of the
    // first.
    for (const char* wanted :
         {"  15: cell 132; on: class 0, codes 60 60 60 60 60 60, damage 2200, strength 100; HurtOff "
          "1, HitStopOverride 1, HitStopFrames 2, UnguardableAir 1, PushStrength -2; sound 31",
          "  39: cell 136; on: class 0, codes 60 60 60 60 60 60, damage 5000, strength 50; "
          "HitStopOverride 1, HitStopFrames 2, PushStrength -2; kind 1 at (-1000, 0)",
          "end: at 100 goes to 1"}) {
        // Same message form as the other tests: wanted line, then the full output.
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
}

}  // namespace
