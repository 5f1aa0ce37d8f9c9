/*
 * Picks the airborne cell by testing vertical speed against thresholds from the top band down.
 */
#include "framework/air_pose.h"

int32_t AirPoseEntry(int32_t velocityY, int32_t frame) {
    // Frame 8 gives phase 2, so speed 500 shows 59, while frame 9 gives phase 3 and shows 60.
    const int32_t phase = frame % 6;
    const bool firstHalf = phase >= 0 && phase <= 2;
    if (velocityY >= 480) return firstHalf ? 59 : 60;
    if (velocityY >= 320) return 61;
    if (velocityY >= 160) return 62;
    if (velocityY >= -160) return 63;
    if (velocityY >= -320) return 64;
    if (velocityY >= -480) return 65;
    return firstHalf ? 66 : 67;
}
