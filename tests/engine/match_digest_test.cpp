// The match's globals in the state digest, and the digest log: its per-frame lines, loop counts,
// checkpoints and chain.
#include "engine/match_digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/frame_observer.h"
#include "engine/match.h"
#include "engine/match_screens.h"
#include "engine/state_digest.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/present.h"

namespace {

struct TMatchGlobalCase {
    const char* Name;
    std::function<void()> Change;
};

TEST(StateDigest, MatchGlobalsMoveTheRoundPartOnly) {
    const TMatchGlobalCase cases[] = {
        {"MatchRoundNumber", [] { MatchRoundNumber += 1; }},
        {"WinQuoteShown", [] { WinQuoteShown = 3; }},
    };
    for (const TMatchGlobalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TStateDigestParts before = StateDigestParts();
        c.Change();
        const TStateDigestParts after = StateDigestParts();
        EXPECT_NE(after.Round, before.Round);
        EXPECT_EQ(after.Records, before.Records);
        EXPECT_EQ(after.Palettes, before.Palettes);
    }
}

std::string ReadBack(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

TEST(MatchDigestLog, PrintsALinePerFrameAndCountsLoops) {
    std::FILE* lines = std::tmpfile();
    StartDigestLog(lines);
    MatchRoundNumber = 2;
    FrameCounter = 77;
    LogDigestFrame(TFrameTag::Round);
    LogDigestFrame(TFrameTag::HitStop);
    LogDigestFrame(TFrameTag::Round);
    const std::string text = ReadBack(lines);
    const uint64_t digest = StateDigest();
    char expected[128];
    std::snprintf(expected, sizeof expected, "1 hitstop 2 77 %016llx\n",
                  static_cast<unsigned long long>(digest));
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(text.rfind("0 round 2 77 ", 0), 0u) << text;
    EXPECT_EQ(DigestFramesLogged(), 3u);
    EXPECT_EQ(DigestFramesIn(TFrameTag::Round), 2u);
    EXPECT_EQ(DigestFramesIn(TFrameTag::HitStop), 1u);

    const std::string summary = DigestSummary("draw");
    EXPECT_EQ(summary.rfind("result: draw\n", 0), 0u) << summary;
    EXPECT_NE(summary.find("frames round: 2\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("frames hitstop: 1\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("frames pause"), std::string::npos) << summary;  // loops never entered
    EXPECT_EQ(summary.find("checkpoint"), std::string::npos) << summary;
}

TEST(MatchDigestLog, ChainDependsOnTheLoopAndCheckpointsEveryThousandFrames) {
    StartDigestLog(nullptr);
    for (int i = 0; i < 2500; ++i) LogDigestFrame(TFrameTag::Round);
    const uint64_t roundChain = DigestChain();
    const std::string summary = DigestSummary("capped");
    EXPECT_NE(summary.find("checkpoint 1000: "), std::string::npos);
    EXPECT_NE(summary.find("checkpoint 2000: "), std::string::npos);
    EXPECT_EQ(summary.find("checkpoint 3000: "), std::string::npos);

    // The same states seen in another loop chain differently.
    StartDigestLog(nullptr);
    for (int i = 0; i < 2499; ++i) LogDigestFrame(TFrameTag::Round);
    LogDigestFrame(TFrameTag::Wipe);
    EXPECT_NE(DigestChain(), roundChain);
}

std::string RoundsLostLine(const std::string& summary) {
    const size_t start = summary.find("rounds lost: ");
    if (start == std::string::npos) return "(none)";
    return summary.substr(start, summary.find('\n', start) - start);
}

// A quit (the pause's, or the harness's frame cap) clears both records' RoundsLost; the summary still
// reports the rounds each side lost before it, also one lost in the very frame the cap ended on.
TEST(MatchDigestLog, RoundsLostAreTheOnesLostBeforeAQuit) {
    StartDigestLog(nullptr);
    FighterRecords[0].RoundsLost = 1;
    FighterRecords[1].RoundsLost = 0;
    LogDigestFrame(TFrameTag::Round);
    FighterRecords[1].RoundsLost = 1;  // lost in the frame the quit follows
    LogDigestFrame(TFrameTag::Round);
    RequestMatchQuit();
    ASSERT_EQ(FighterRecords[0].RoundsLost, 0);
    ASSERT_EQ(FighterRecords[1].RoundsLost, 0);
    LogDigestFrame(TFrameTag::Wipe);
    EXPECT_EQ(RoundsLostLine(DigestSummary("capped")), "rounds lost: player 1 1, player 2 1");
    EXPECT_EQ(FighterRecords[0].RoundsLost, 0);  // the records stay as the quit left them
}

// Without a quit the summary reads the records as they are at the end, as a finished match leaves them.
TEST(MatchDigestLog, RoundsLostOfAMatchWithoutAQuitAreTheRecords) {
    StartDigestLog(nullptr);
    LogDigestFrame(TFrameTag::Round);
    FighterRecords[0].RoundsLost = 2;
    FighterRecords[1].RoundsLost = 1;
    EXPECT_EQ(MatchAbort, 0);
    EXPECT_EQ(RoundsLostLine(DigestSummary("player 2 wins")), "rounds lost: player 1 2, player 2 1");
}

}  // namespace
