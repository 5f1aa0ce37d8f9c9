#pragma once
// The routines caldre's units share with her setup: controller routines and movement handlers.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void CaldreGroundReader(int32_t slot);
void CaldreAirReader(int32_t slot);

// Computer player and the satellite gauge hook.
void CaldreCpuThink(int32_t slot);
void CaldreGaugeHook(int32_t slot);

// Movement: common-action overrides and her own dashes.
void CaldreStand(int32_t slot);         // 1
void CaldreCrouchDown(int32_t slot);    // 10
void CaldreCrouch(int32_t slot);        // 20
void CaldreStandUp(int32_t slot);       // 30
void CaldreTurnStand(int32_t slot);     // 31
void CaldreTurnCrouch(int32_t slot);    // 32
void CaldreJumpUp(int32_t slot);        // 40
void CaldreJumpForward(int32_t slot);   // 41
void CaldreJumpBack(int32_t slot);      // 42
void CaldreAirborne(int32_t slot);      // 50, 60, 70, 71
void CaldreWalkForward(int32_t slot);   // 480
void CaldreWalkBack(int32_t slot);      // 490
void CaldreRecoveryRoll(int32_t slot);  // 590, 600
void CaldreBackDash(int32_t slot);      // 700, 1324
void CaldreDash(int32_t slot);          // 1305
void CaldreDarkDash(int32_t slot);      // 1313
void CaldreCounterDash(int32_t slot);   // 1314
