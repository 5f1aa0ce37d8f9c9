/*
 * Defines the hit pipeline's per-frame globals and registers a reset that zeroes every one of
 * them, so a platform state reset leaves no hit-stop, threat, box result, first-hit flag or pixel
 * position behind.
 */
#include "engine/battle_globals.h"

#include <cstring>

#include "platform/reset.h"

int32_t FighterHitPair[kFightingSlots];
int32_t FighterHitStop[kFightingSlots];
int32_t ObjectHitStop[kFightingSlots];
int32_t BoxHitResult[3];
uint8_t FirstHitAwarded;
uint8_t ProjectileThreat[kFightingSlots];
TPoint FighterPixelPos[kFightingSlots];

static void ResetBattleGlobals() {
    std::memset(FighterHitPair, 0, sizeof(FighterHitPair));
    std::memset(FighterHitStop, 0, sizeof(FighterHitStop));
    std::memset(ObjectHitStop, 0, sizeof(ObjectHitStop));
    std::memset(BoxHitResult, 0, sizeof(BoxHitResult));
    FirstHitAwarded = 0;
    std::memset(ProjectileThreat, 0, sizeof(ProjectileThreat));
    std::memset(FighterPixelPos, 0, sizeof(FighterPixelPos));
}
TORVE_REGISTER_RESET(ResetBattleGlobals);
