#pragma once
// What a knocked-down side does after meeting a wall or the floor: floating off a wall back into the
// knockdown (400), spinning off it (401), sticking to it (402), the floor impact of a slam (390), and the
// bounce on the floor before lying down (430, and 431 for a side hit while bouncing).
#include <cstdint>

// The floor bounce's counter comes round again at this frame, and the side bounces anew.
inline constexpr int32_t kFloorBounceWrap = 640;

void DoWallBounceFloat(int32_t slot);
void DoWallBounceSpin(int32_t slot);
void DoWallStick(int32_t slot);
void DoGroundBounce(int32_t slot);
void DoKnockedDown(int32_t slot);
void DoKnockedDownHit(int32_t slot);
