#pragma once
// The --digest option of the game: the battle harness's per-frame line (number, loop, round,
// FrameCounter, state digest) for every frame of every loop, title and screens included, and its
// summary when the game ends, so two runs of one key script can be compared byte for byte.
#include <cstdio>

// Starts the log and hooks it to the frame observer (before the program adds its own).
void StartGameDigest(std::FILE* Out);
// Unhooks the log and prints the summary, its result naming the program's exit status.
void EndGameDigest(std::FILE* Out, int ExitStatus);
