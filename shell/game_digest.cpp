/*
 * Installs the digest log as the frame observer for a run, then removes it and writes a summary
 * whose result text follows the exit status.
 */
#include "shell/game_digest.h"

#include <string>

#include "engine/frame_observer.h"
#include "engine/match_digest.h"
#include "shell/program_entry.h"

void StartGameDigest(std::FILE* Out) {
    StartDigestLog(Out);
    FrameObserver = LogDigestFrame;
}

void EndGameDigest(std::FILE* Out, int ExitStatus) {
    // An observer installed after the log's stays in place.
    if (FrameObserver == LogDigestFrame) FrameObserver = nullptr;
    // Every other status reads as a load error.
    const char* result = ExitStatus == kExitDone             ? "game over"
                         : ExitStatus == kExitSecondInstance ? "another copy is running"
                                                             : "load error";
    std::fputs(DigestSummary(result).c_str(), Out);
    std::fflush(Out);
}
