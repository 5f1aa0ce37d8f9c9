#pragma once
// The routines uqa's units share with her setup: controller routines and movement handlers.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void UqaGroundReader(int32_t slot);
void UqaAirReader(int32_t slot);

// Computer player and the target-marker count.
void UqaCpuThink(int32_t slot);
void UqaGaugeHook(int32_t slot);

// Movement: common-action overrides and her own movement actions.
void UqaStand(int32_t slot);         // 1
void UqaCrouchDown(int32_t slot);    // 10
void UqaCrouch(int32_t slot);        // 20
void UqaStandUp(int32_t slot);       // 30
void UqaTurnStand(int32_t slot);     // 31
void UqaTurnCrouch(int32_t slot);    // 32
void UqaJumpUp(int32_t slot);        // 40
void UqaJumpForward(int32_t slot);   // 41
void UqaJumpBack(int32_t slot);      // 42
void UqaAirborne(int32_t slot);      // 50, 60, 70, 71
void UqaWalkForward(int32_t slot);   // 480
void UqaWalkBack(int32_t slot);      // 490
void UqaRecoveryRoll(int32_t slot);  // 590, 600
void UqaBackDash(int32_t slot);      // 700, 1324
void UqaSecondJump(int32_t slot);    // 1284
void UqaRun(int32_t slot);           // 1305
void UqaAirDash(int32_t slot);       // 1343, 1344
