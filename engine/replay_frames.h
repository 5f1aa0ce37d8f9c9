#pragma once
// The frame hooks of the replay buffer: the input poll hands each frame's 16 pad flags to the recorder or
// takes them from the player. Replays hold input only, one word per frame (bit i = InputFlags[i]); the
// archive loads, saves and sets the mode. Only words 0..35998 are ever written or read.
#include <cstdint>

inline constexpr int32_t kLastReplayWord = 35998;

// All 16 InputFlags := 0.
void ClearInputFlags();

// Replaces the flags by the next recorded word and advances Position. When nothing recorded is left
// (Position at or past FrameCount, past the last word, or negative) playback ends instead: Mode := rmOff
// and the flags read from the pads stay.
void PlayReplayFrame();

// Appends the flags as the next word (with both sides' character ids, the training and guard switches
// and Present := 1) and advances Position and FrameCount. Past the last word recording ends: Mode := rmOff.
void RecordReplayFrame();
