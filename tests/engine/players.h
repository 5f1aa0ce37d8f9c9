#pragma once
// Player 1's and player 2's records.
#include "framework/record.h"

inline TFighterRecord& P1() { return FighterRecords[0]; }
inline TFighterRecord& P2() { return FighterRecords[1]; }
