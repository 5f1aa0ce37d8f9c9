#pragma once
// The colour select between the versus fighter select and the match: both sides pick one of nine colour
// variants while their fighters stand in those colours; then the freeze pictures, the stage and the
// blend tables are loaded, the match is played and its winner shown.
#include <cstdint>

struct TColorSelectScreen {
    int32_t Colour[2];  // 0..8
    uint8_t Decided[2];
    int32_t DecisionCounter;
};

extern TColorSelectScreen ColorSelectScreen;

// Expects both fighters loaded. Reads IsComputer of both sides and WatchMode (both sides play the match
// as the computer, and are handed back afterwards); WatchMode is clear when it returns.
void RunColorSelect();
