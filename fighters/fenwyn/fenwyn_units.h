#pragma once
// The routines fenwyn's units share with her setup.
#include <cstdint>

#include "fighters/kit/action_def.h"

// Command readers: the ground one serves standing and crouching.
void FenwynGroundReader(int32_t slot);
void FenwynAirReader(int32_t slot);

// Computer player, and the hook that shows the power-up's time and sets her damage percentages.
void FenwynCpuThink(int32_t slot);
void FenwynGaugeHook(int32_t slot);

// Movement: common-action overrides and her own movement actions.
void FenwynStand(int32_t slot);           // 1
void FenwynCrouchDown(int32_t slot);      // 10
void FenwynCrouch(int32_t slot);          // 20
void FenwynStandUp(int32_t slot);         // 30
void FenwynTurnStand(int32_t slot);       // 31
void FenwynTurnCrouch(int32_t slot);      // 32
void FenwynJumpUp(int32_t slot);          // 40
void FenwynJumpForward(int32_t slot);     // 41
void FenwynJumpBack(int32_t slot);        // 42
void FenwynAirborne(int32_t slot);        // 50, 60, 70, 71
void FenwynWalkForward(int32_t slot);     // 480
void FenwynWalkBack(int32_t slot);        // 490
void FenwynRecovery(int32_t slot);        // 590, 600
void FenwynBackStep(int32_t slot);        // 700, 1324
void FenwynAirJumpUp(int32_t slot);       // 1301
void FenwynAirJumpForward(int32_t slot);  // 1302
void FenwynAirJumpBack(int32_t slot);     // 1303
void FenwynHop(int32_t slot);             // 1305

// Landings and the wake-up as tables.
extern const kit::ActionDef kFenwynLand;         // 80
extern const kit::ActionDef kFenwynLongLanding;  // 81, 1306
extern const kit::ActionDef kFenwynWakeUp;       // 450
