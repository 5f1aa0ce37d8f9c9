#pragma once
// The digest log of a fight: one line per frame of every loop (frame number, loop, round, FrameCounter,
// StateDigest) when asked, and a closing summary that two runs of the same fight share byte for byte:
// the result, rounds lost (as they stood before a quit cleared them), frames per loop, a checkpoint every
// 1000 frames and the chain of all digests.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/frame_observer.h"

inline constexpr uint64_t kDigestCheckpointEvery = 1000;
inline constexpr int32_t kDigestCheckpoints = 4096;  // kept; later ones only feed the chain
inline constexpr int32_t kFrameTagCount = static_cast<int32_t>(TFrameTag::EffectTest) + 1;

// Starts a new log; Lines receives the per-frame lines, or none when nullptr.
void StartDigestLog(std::FILE* Lines);
// One frame has ended in the loop Tag: counts it, digests the state and prints its line.
void LogDigestFrame(TFrameTag Tag);
// Frames logged since the start (the number the next frame's line will carry).
uint64_t DigestFramesLogged();
// Frames logged in one loop.
uint64_t DigestFramesIn(TFrameTag Tag);
// The chain of every frame's digest so far.
uint64_t DigestChain();
// The summary, each line ending in a newline. Result names the outcome ("player 1 wins", "capped", ...).
// Its "rounds lost:" are the records' RoundsLost; once a quit has cleared them (MatchAbort set: the
// pause's quit, or the harness's frame cap), the counts they held when the last frame before it ended.
std::string DigestSummary(const std::string& Result);
