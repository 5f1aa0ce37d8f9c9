#pragma once
// The routines wyx's units share with her setup: controller routines and movement handlers.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void WyxGroundReader(int32_t slot);
void WyxAirReader(int32_t slot);

// Computer player and the extra-gauge hook.
void WyxCpuThink(int32_t slot);
void WyxGaugeHook(int32_t slot);

// Movement: common-action overrides and her own dashes.
void WyxStand(int32_t slot);        // 1
void WyxCrouchDown(int32_t slot);   // 10
void WyxCrouch(int32_t slot);       // 20
void WyxStandUp(int32_t slot);      // 30
void WyxTurnStand(int32_t slot);    // 31
void WyxTurnCrouch(int32_t slot);   // 32
void WyxJumpUp(int32_t slot);       // 40
void WyxJumpForward(int32_t slot);  // 41
void WyxJumpBack(int32_t slot);     // 42
void WyxAirborne(int32_t slot);     // 50, 60, 70, 71
void WyxWalkForward(int32_t slot);  // 480
void WyxWalkBack(int32_t slot);     // 490
void WyxRecovery(int32_t slot);     // 590, 600
void WyxBackDash(int32_t slot);     // 700, 1324
void WyxDash(int32_t slot);         // 1305
