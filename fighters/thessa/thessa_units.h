#pragma once
// The routines thessa's units share with her setup: controller routines and movement handlers.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void ThessaGroundReader(int32_t slot);
void ThessaAirReader(int32_t slot);

// Computer player and the extra-gauge hook.
void ThessaCpuThink(int32_t slot);
void ThessaGaugeHook(int32_t slot);

// Movement: common-action overrides and her own movement actions.
void ThessaStand(int32_t slot);        // 1
void ThessaCrouchDown(int32_t slot);   // 10
void ThessaCrouch(int32_t slot);       // 20
void ThessaStandUp(int32_t slot);      // 30
void ThessaTurnStand(int32_t slot);    // 31
void ThessaTurnCrouch(int32_t slot);   // 32
void ThessaJumpUp(int32_t slot);       // 40
void ThessaJumpForward(int32_t slot);  // 41
void ThessaJumpBack(int32_t slot);     // 42
void ThessaAirborne(int32_t slot);     // 50, 60, 70, 71
void ThessaWalkForward(int32_t slot);  // 480
void ThessaWalkBack(int32_t slot);     // 490
void ThessaRecovery(int32_t slot);     // 590, 600
void ThessaBackDash(int32_t slot);     // 700, 1324
void ThessaDash(int32_t slot);         // 1305
void ThessaDashAttack(int32_t slot);   // 1336
