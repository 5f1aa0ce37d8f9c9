// Whole matches through the battle harness, in-process: the same fight twice gives the same output
// byte for byte, frame skip never changes it, a scripted side plays, and a missing data folder is a
// clean error.
#include "engine/match_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "platform/capture.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"
#include "tools/testfighter/test_fighter.h"
#include "tools/testfighter/test_fighter_moves.h"

namespace {

void RegisterTestFighter() { RegisterFighterSetup(kTestFighterId, SetupFightingTestFighter); }

// One run from a fresh program state, as a new process would start it.
THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder) {
    return ::RunHarness(options, dataFolder, RegisterTestFighter);
}

TBattleOptions ComputerMatch() {
    TBattleOptions o;
    o.Fighters[0] = kTestFighterId;
    o.Fighters[1] = kTestFighterId;
    o.ComputerSides = 3;
    o.Backend = TBackendChoice::Headless;
    o.FrameCap = 6000;
    return o;
}

class HarnessMatch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_F(HarnessMatch, SameFightTwiceInOneProcessPrintsTheSameBytes) {
    TBattleOptions o = ComputerMatch();
    o.Digest = true;
    o.Screens = true;
    const THarnessOutput a = RunHarness(o, folder_.Path());
    const THarnessOutput b = RunHarness(o, folder_.Path());
    ASSERT_EQ(a.Status, 0) << a.Err;
    ASSERT_EQ(b.Status, 0) << b.Err;
    EXPECT_GT(a.Out.size(), 1000u);
    EXPECT_EQ(a.Out, b.Out);
    EXPECT_NE(a.Out.find("frames versus: "), std::string::npos);
    EXPECT_NE(a.Out.find("frames wipe: 21"), std::string::npos);
    EXPECT_NE(a.Out.find("chained digest: "), std::string::npos);
}

TEST_F(HarnessMatch, FrameSkipNeverChangesTheFight) {
    TBattleOptions o = ComputerMatch();
    o.FrameSkip = 1;
    const THarnessOutput one = RunHarness(o, folder_.Path());
    o.FrameSkip = 2;
    const THarnessOutput two = RunHarness(o, folder_.Path());
    ASSERT_EQ(one.Status, 0) << one.Err;
    EXPECT_EQ(one.Out, two.Out);
}

TEST_F(HarnessMatch, CapEndsTheMatchAsADrawReportedCapped) {
    TBattleOptions o = ComputerMatch();
    o.FrameCap = 300;
    const THarnessOutput r = RunHarness(o, folder_.Path());
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.rfind("result: capped\n", 0), 0u) << r.Out;
    EXPECT_NE(r.Out.find("frames round: 300\n"), std::string::npos) << r.Out;
}

// Player 1 (scripted by `script`, written into the data folder) with 1% of its life against the computer:
// the computer knocks it out in round 1, which ends at round frame 303, and again in round 2 at about
// round frame 336.
TBattleOptions FragilePlayerOne(const std::string& folder, const std::string& script) {
    const std::string path = folder + "/fragile.txt";
    std::FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (f != nullptr) {
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    TBattleOptions o = ComputerMatch();
    o.ComputerSides = 2;
    o.Scripts[0] = path;
    o.Handicap[0] = 1;
    return o;
}

std::string SummaryHead(const std::string& out) {
    const size_t start = out.find("result: ");
    if (start == std::string::npos) return out;
    size_t end = start;
    for (int line = 0; line < 3 && end != std::string::npos; ++line) end = out.find('\n', end + 1);
    return out.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// The cap quits the match, which clears the records' rounds lost; the summary reports the round player 1
// lost before it.
TEST_F(HarnessMatch, CapReportsTheRoundsLostBeforeIt) {
    TBattleOptions o = FragilePlayerOne(folder_.Path(), "0 none\n");
    o.FrameCap = 320;
    const THarnessOutput r = RunHarness(o, folder_.Path());
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(SummaryHead(r.Out), "result: capped\nrounds lost: player 1 1, player 2 0\nrounds played: 2\n");
    EXPECT_NE(r.Out.find("frames round: 320\n"), std::string::npos) << r.Out;
}

// Likewise the pause's quit (start, then down held as button 1 closes it) early in round 2: a draw, with
// the round player 1 lost before it.
TEST_F(HarnessMatch, QuitFromThePauseReportsTheRoundsLostBeforeIt) {
    TBattleOptions o =
        FragilePlayerOne(folder_.Path(), "0 none\n380 start\n382 none\n420 down\n430 down+b1\n");
    const THarnessOutput r = RunHarness(o, folder_.Path());
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(SummaryHead(r.Out), "result: draw\nrounds lost: player 1 1, player 2 0\nrounds played: 2\n");
    EXPECT_NE(r.Out.find("frames pause: "), std::string::npos) << r.Out;
}

TEST_F(HarnessMatch, ScriptedSideWalksWhereItsScriptHoldsRight) {
    const std::string script = folder_.Path() + "/walk.txt";
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# walk in after the banners\n0 none\n200 right\n", f);
    std::fclose(f);
    TBattleOptions o = ComputerMatch();
    o.ComputerSides = 0;
    o.Scripts[0] = script;
    o.FrameCap = 400;
    const THarnessOutput r = RunHarness(o, folder_.Path());
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Player 1 has walked up to player 2, which stands (headless and unscripted) and is pushed back.
    EXPECT_GT(FighterRecords[0].X, 30000);
    EXPECT_GE(FighterRecords[1].X, 38000);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestCpuThinkCalls], 0);
}

TEST_F(HarnessMatch, MissingDataFolderNamesTheFileAndFails) {
    const THarnessOutput r = RunHarness(ComputerMatch(), folder_.Path() + "/no-such-dir");
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("SYS.GPC"), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out, "");
}

TEST_F(HarnessMatch, ExpectedSummaryMismatchShowsTheLineAndTheRewriteCommand) {
    const std::string expected = folder_.Path() + "/expected.txt";
    std::FILE* f = std::fopen(expected.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("result: player 1 wins\n", f);
    std::fclose(f);
    TBattleOptions o = ComputerMatch();
    o.FrameCap = 100;
    o.ExpectPath = expected;
    const THarnessOutput r = RunHarness(o, folder_.Path());
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("line 1"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("result: capped"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("battle"), std::string::npos) << r.Err;
}

TEST_F(HarnessMatch, TheDumpIsThePictureTheLastRoundFrameShowed) {
    struct Case {
        int32_t FrameSkip;
        int64_t Frames;
        bool LastFrameDrawn;
        size_t LeastColours;
        bool FightersShown;  // the first frame shows the HUD on the closed curtain
    };
    // With frame skip 3 frame 302 is not drawn: the picture is frame 301's, still on the display.
    for (const Case c :
         {Case{1, 300, true, 32, true}, Case{3, 302, false, 32, true}, Case{2, 1, true, 8, false}}) {
        SCOPED_TRACE("frame skip " + std::to_string(c.FrameSkip) + ", frames " + std::to_string(c.Frames));
        TBattleOptions o = ComputerMatch();
        o.FrameSkip = c.FrameSkip;
        o.FrameCap = c.Frames;
        o.DumpPath = folder_.Path() + "/fight.bmp";
        TShownRoundFrame shown;
        const THarnessOutput r =
            RunHarnessKeepingRoundFrame(o, folder_.Path(), RegisterTestFighter, c.Frames, &shown);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(shown.Presents != shown.PresentsBefore, c.LastFrameDrawn);
        // After the fight the closing wipe covered the screen: what was shown last is one colour.
        EXPECT_EQ(plat::ShownIndex(0, 0), plat::ShownIndex(160, 120));

        TRgbPicture dump;
        std::string why;
        ASSERT_TRUE(ReadBmpPicture(o.DumpPath, &dump, &why)) << why;
        ASSERT_EQ(dump.Width, 320);
        ASSERT_EQ(dump.Height, 240);
        EXPECT_TRUE(dump.Rgb == shown.Picture.Rgb) << "the dump is not the round frame's picture";
        EXPECT_TRUE(dump.Indices == shown.Picture.Indices);
        const std::set<uint32_t> colours(dump.Rgb.begin(), dump.Rgb.end());
        EXPECT_GE(colours.size(), c.LeastColours);
        if (c.FightersShown) {
            EXPECT_GT(FighterPixels(dump, 0), 30);
            EXPECT_GT(FighterPixels(dump, 1), 30);
        }
    }
}

}  // namespace
