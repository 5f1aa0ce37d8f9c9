#pragma once
// The two records of a reaction test. Most tests strike from side 0 at side 1 (Attacker, Defender); the
// guard and common-action tests defend on side 0 against side 1 (Defender0, Attacker1).
#include <cstdint>

#include "framework/record.h"

inline constexpr int32_t kAttacker = 0;
inline constexpr int32_t kDefender = 1;

inline TFighterRecord& Attacker() { return FighterRecords[kAttacker]; }
inline TFighterRecord& Defender() { return FighterRecords[kDefender]; }

inline TFighterRecord& Defender0() { return FighterRecords[0]; }
inline TFighterRecord& Attacker1() { return FighterRecords[1]; }
