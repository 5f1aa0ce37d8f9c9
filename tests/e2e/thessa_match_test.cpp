// Thessa against thessa through the battle harness, in-process: the harness's default fighter, a whole
// computer match to a result, the same bytes on a second run and with frame skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/match_harness.h"
#include "engine/state_digest.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

// One run from a fresh program state with the roster registered, as the battle tool starts one.
THarnessOutput RunRosterHarness(const TBattleOptions& options, const std::string& dataFolder) {
    return ::RunHarness(options, dataFolder, RegisterRoster);
}

// Nothing but the computer sides and the headless backend: the fighters are the harness's default.
TBattleOptions ThessaComputerMatch() {
    TBattleOptions o;
    o.ComputerSides = 3;
    o.Backend = TBackendChoice::Headless;
    return o;
}

class ThessaMatch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_F(ThessaMatch, DefaultFighterIsThessaOnBothSides) {
    const TBattleOptions o;
    EXPECT_EQ(o.Fighters[0], kThessaId);
    EXPECT_EQ(o.Fighters[1], kThessaId);
}

// A whole match fought to a winner or a draw, never stopped by the frame cap, and the same output on a
// second run and with frame skip.
TEST_F(ThessaMatch, ComputerMatchEndsInAResultTheSameEveryTime) {
    ExpectMatchResultTheSameEveryTime(ThessaComputerMatch(), folder_.Path(), RegisterRoster);
}

// What a free object slot holds is stale. Every free slot of both sides scrambled after every frame, its
// live flag aside: the fighters, the effects, the view and the round state agree frame by frame with an
// undisturbed run, and the match ends the same way after as many frames.
std::vector<TStateDigestParts> SeenParts;
uint32_t ScrambleSeed = 1;

void ScrambleFreeObjects(TFrameTag /*tag*/) {
    for (int32_t side = 0; side < 2; ++side) {
        for (TFighterObject& o : FighterRecords[side].Objects) {
            if (o.Live != 0) continue;
            unsigned char bytes[sizeof(TFighterObject)];
            for (unsigned char& b : bytes) {
                ScrambleSeed = ScrambleSeed * 1664525u + 1013904223u;
                b = static_cast<unsigned char>(ScrambleSeed >> 24);
            }
            std::memcpy(static_cast<void*>(&o), bytes, sizeof(bytes));
            o.Live = 0;
        }
    }
}

void RecordParts(TFrameTag /*tag*/) { SeenParts.push_back(StateDigestParts()); }

void ScrambleAndRecord(TFrameTag tag) {
    RecordParts(tag);
    ScrambleFreeObjects(tag);
}

// The summary without the digest lines: result, rounds and frames per loop.
std::string FightOf(const std::string& summary) {
    std::string kept;
    std::stringstream in(summary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("checkpoint") || line.starts_with("chained digest")) continue;
        kept += line + "\n";
    }
    return kept;
}

TEST_F(ThessaMatch, StaleFieldsOfFreeObjectSlotsNeverChangeTheFight) {
    TBattleOptions o = ThessaComputerMatch();
    o.FrameCap = 6000;
    o.AfterFrame = RecordParts;
    SeenParts.clear();
    const THarnessOutput plain = RunRosterHarness(o, folder_.Path());
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    const std::vector<TStateDigestParts> plainParts = SeenParts;

    o.AfterFrame = ScrambleAndRecord;
    SeenParts.clear();
    const THarnessOutput scrambled = RunRosterHarness(o, folder_.Path());
    ASSERT_EQ(scrambled.Status, 0) << scrambled.Err;
    EXPECT_EQ(FightOf(scrambled.Out), FightOf(plain.Out));
    ASSERT_EQ(SeenParts.size(), plainParts.size());
    for (size_t i = 0; i < SeenParts.size(); ++i) {
        const TStateDigestParts& a = plainParts[i];
        const TStateDigestParts& b = SeenParts[i];
        const bool same = a.Records == b.Records && a.Effects == b.Effects && a.View == b.View &&
                          a.Round == b.Round && a.Palettes == b.Palettes;
        ASSERT_TRUE(same) << "frame " << i << "\n"
                          << DescribeStateDigestParts(a) << "\n"
                          << DescribeStateDigestParts(b);
    }
}

}  // namespace
