#pragma once
// The hit pipeline's per-frame globals, shared by hit resolution, the guard and the round loop.
#include <cstdint>

#include "framework/data_records.h"

inline constexpr int32_t kFightingSlots = 2;

// Hit-stop requests of the frame by attacking slot; consumed and cleared by the round loop.
extern int32_t FighterHitPair[kFightingSlots];
extern int32_t FighterHitStop[kFightingSlots];
extern int32_t ObjectHitStop[kFightingSlots];
// Box-test scratch; entries 0 and 1 are cleared every frame.
extern int32_t BoxHitResult[3];
// Set once a match's first clean hit has been rewarded.
extern uint8_t FirstHitAwarded;
// Element s: a live object of s's opponent has its attack on this frame.
extern uint8_t ProjectileThreat[kFightingSlots];
// Each fighter's position in whole pixels (X div 100, Y div 100).
extern TPoint FighterPixelPos[kFightingSlots];
