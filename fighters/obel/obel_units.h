#pragma once
// The routines obel's units share with his setup.
#include <cstdint>

#include "fighters/kit/action_def.h"

// Command readers: the ground one serves standing and crouching.
void ObelGroundReader(int32_t slot);
void ObelAirReader(int32_t slot);

// Computer player.
void ObelCpuThink(int32_t slot);

// The power-up timer's gauge.
void ObelGaugeHook(int32_t slot);

// Movement: common-action overrides and his own movement actions.
void ObelStand(int32_t slot);        // 1
void ObelCrouchDown(int32_t slot);   // 10
void ObelCrouch(int32_t slot);       // 20
void ObelStandUp(int32_t slot);      // 30
void ObelTurnStand(int32_t slot);    // 31
void ObelTurnCrouch(int32_t slot);   // 32
void ObelJumpUp(int32_t slot);       // 40
void ObelJumpForward(int32_t slot);  // 41
void ObelJumpBack(int32_t slot);     // 42
void ObelAirborne(int32_t slot);     // 50, 60, 70, 71
void ObelWalkForward(int32_t slot);  // 480
void ObelWalkBack(int32_t slot);     // 490
void ObelRecovery(int32_t slot);     // 590, 600
void ObelBackStep(int32_t slot);     // 700, 1324
void ObelHop(int32_t slot);          // 1305
