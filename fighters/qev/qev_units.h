#pragma once
// The routines qev's units share with his setup: controller routines and movement handlers.
#include <cstdint>

#include "fighters/kit/action_def.h"

// Command readers: the ground one serves standing and crouching.
void QevGroundReader(int32_t slot);
void QevAirReader(int32_t slot);

// Computer player and the extra-gauge hook.
void QevCpuThink(int32_t slot);
void QevGaugeHook(int32_t slot);

// Movement: common-action overrides and his own movement actions.
void QevStand(int32_t slot);              // 1
void QevCrouchDown(int32_t slot);         // 10
void QevCrouch(int32_t slot);             // 20
void QevStandUp(int32_t slot);            // 30
void QevTurnStand(int32_t slot);          // 31
void QevTurnCrouch(int32_t slot);         // 32
void QevJumpUp(int32_t slot);             // 40
void QevJumpForward(int32_t slot);        // 41
void QevJumpBack(int32_t slot);           // 42
void QevAirborne(int32_t slot);           // 50, 60, 70, 71
void QevWalkForward(int32_t slot);        // 480
void QevWalkBack(int32_t slot);           // 490
void QevRecovery(int32_t slot);           // 590, 600
void QevSecondJumpUp(int32_t slot);       // 1301
void QevSecondJumpForward(int32_t slot);  // 1302
void QevSecondJumpBack(int32_t slot);     // 1303
void QevDash(int32_t slot);               // 1305

// Table-driven movement.
extern const kit::ActionDef kQevBackStep;     // 700, 1324
extern const kit::ActionDef kQevLand;         // 80
extern const kit::ActionDef kQevLongLanding;  // 81, 1306
extern const kit::ActionDef kQevWakeUp;       // 450
