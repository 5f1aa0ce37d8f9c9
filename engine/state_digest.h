#pragma once
// A 64-bit digest of the game state after a frame, to compare runs frame by frame.
#include <cstdint>

uint64_t StateDigest();
