#include "engine/match_digest.h"

#include <cinttypes>
#include <cstdarg>

#include "engine/match.h"
#include "engine/state_digest.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "render/present.h"

namespace {

constexpr uint64_t kChainStart = 14695981039346656037ull;
constexpr uint64_t kChainPrime = 1099511628211ull;

struct TDigestLog {
    std::FILE* Lines = nullptr;
    uint64_t Frames = 0;
    uint64_t FramesByTag[kFrameTagCount] = {};
    uint64_t Chain = kChainStart;
    uint64_t Checkpoints[kDigestCheckpoints] = {};
    int32_t CheckpointCount = 0;
    // The rounds each side had lost when the last frame before a quit ended. A quit (RequestMatchQuit:
    // the pause's, or the harness's frame cap) clears both records' RoundsLost and sets MatchAbort in one
    // go, so these are the counts the quit took away. No round is lost unseen: the pause quits after its
    // own frames have ended, the harness's cap after the frame it ends on was logged.
    int32_t RoundsLostBeforeQuit[2] = {};
};

TDigestLog Log;

// FNV-style over the digest's bytes and the loop, so the same state reached in another loop differs.
uint64_t ChainStep(uint64_t chain, uint64_t digest, TFrameTag tag) {
    chain = (chain ^ static_cast<uint8_t>(tag)) * kChainPrime;
    for (int32_t i = 0; i < 8; ++i) chain = (chain ^ ((digest >> (8 * i)) & 0xFF)) * kChainPrime;
    return chain;
}

void AppendLine(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendLine(std::string& out, const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
    out += '\n';
}

void ResetDigestLog() { Log = TDigestLog{}; }

// The rounds a side lost before the end. A match the quit ended has none left in the records.
int32_t RoundsLostBeforeTheEnd(int32_t side) {
    if (MatchAbort != 0) return Log.RoundsLostBeforeQuit[side];
    return FighterRecords[side].RoundsLost;
}

}  // namespace

void StartDigestLog(std::FILE* Lines) {
    ResetDigestLog();
    Log.Lines = Lines;
}

void LogDigestFrame(TFrameTag Tag) {
    const uint64_t digest = StateDigest();
    const uint64_t frame = Log.Frames++;
    ++Log.FramesByTag[static_cast<int32_t>(Tag)];
    Log.Chain = ChainStep(Log.Chain, digest, Tag);
    if (MatchAbort == 0) {
        for (int32_t s = 0; s < 2; ++s) Log.RoundsLostBeforeQuit[s] = FighterRecords[s].RoundsLost;
    }
    if (Log.Frames % kDigestCheckpointEvery == 0 && Log.CheckpointCount < kDigestCheckpoints) {
        Log.Checkpoints[Log.CheckpointCount++] = Log.Chain;
    }
    if (Log.Lines != nullptr) {
        std::fprintf(Log.Lines, "%" PRIu64 " %s %d %d %016" PRIx64 "\n", frame, FrameTagName(Tag),
                     MatchRoundNumber, FrameCounter, digest);
    }
}

uint64_t DigestFramesLogged() { return Log.Frames; }
uint64_t DigestFramesIn(TFrameTag Tag) { return Log.FramesByTag[static_cast<int32_t>(Tag)]; }
uint64_t DigestChain() { return Log.Chain; }

std::string DigestSummary(const std::string& Result) {
    std::string out;
    AppendLine(out, "result: %s", Result.c_str());
    AppendLine(out, "rounds lost: player 1 %d, player 2 %d", RoundsLostBeforeTheEnd(0),
               RoundsLostBeforeTheEnd(1));
    AppendLine(out, "rounds played: %d", MatchRoundNumber);
    AppendLine(out, "frames: %" PRIu64, Log.Frames);
    for (int32_t t = 0; t < kFrameTagCount; ++t) {
        if (Log.FramesByTag[t] == 0) continue;
        AppendLine(out, "frames %s: %" PRIu64, FrameTagName(static_cast<TFrameTag>(t)), Log.FramesByTag[t]);
    }
    for (int32_t i = 0; i < Log.CheckpointCount; ++i) {
        AppendLine(out, "checkpoint %" PRIu64 ": %016" PRIx64, (i + 1) * kDigestCheckpointEvery,
                   Log.Checkpoints[i]);
    }
    AppendLine(out, "chained digest: %016" PRIx64, Log.Chain);
    return out;
}

TORVE_REGISTER_RESET(ResetDigestLog);
