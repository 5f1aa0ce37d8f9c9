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

}  // namespace
