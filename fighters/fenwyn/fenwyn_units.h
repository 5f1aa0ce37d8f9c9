#pragma once
// The routines fenwyn's units share with her setup. Every number and slot the setup fills that is not
// built yet runs one of the stand-ins.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The action stand-in: every cancel group closed, the attack off, back to the stand from frame 1.
extern const kit::ActionDef kFenwynPendingAction;
// The kind stand-in: frees its object.
void FenwynPendingKind(int32_t slot, int32_t index);

// Command readers: the ground one serves standing and crouching.
void FenwynGroundReader(int32_t slot);
void FenwynAirReader(int32_t slot);

// Computer player, and the hook that shows the power-up's time and sets her damage percentages.
void FenwynCpuThink(int32_t slot);
void FenwynGaugeHook(int32_t slot);
