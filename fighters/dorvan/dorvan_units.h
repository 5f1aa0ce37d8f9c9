#pragma once
// The routines dorvan's units share with his setup: controller routines and movement handlers.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void DorvanGroundReader(int32_t slot);
void DorvanAirReader(int32_t slot);

// Computer player and the gauge hook (he shows no extra gauge).
void DorvanCpuThink(int32_t slot);
void DorvanGaugeHook(int32_t slot);

// Movement: common-action overrides and his own movement actions.
void DorvanStand(int32_t slot);        // 1
void DorvanCrouch(int32_t slot);       // 20
void DorvanJumpUp(int32_t slot);       // 40
void DorvanJumpForward(int32_t slot);  // 41
void DorvanJumpBack(int32_t slot);     // 42
void DorvanAirborne(int32_t slot);     // 50, 60, 70, 71
void DorvanWalkForward(int32_t slot);  // 480
void DorvanWalkBack(int32_t slot);     // 490
void DorvanRecovery(int32_t slot);     // 590, 600
void DorvanBackDash(int32_t slot);     // 700, 1324
void DorvanDash(int32_t slot);         // 1305
