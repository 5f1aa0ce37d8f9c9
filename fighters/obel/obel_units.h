#pragma once
// The routines obel's units share with his setup. Until his moves and kinds are built, their numbers run
// the stand-ins declared here.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The action stand-in: every cancel group closed, the attack off, back to the stand from frame 1.
extern const kit::ActionDef kObelPendingAction;
// The kind stand-in: frees its object.
void ObelPendingKind(int32_t slot, int32_t index);
// The controller stand-in: does nothing.
void ObelPendingControl(int32_t slot);

// Command readers: the ground one serves standing and crouching.
void ObelGroundReader(int32_t slot);
void ObelAirReader(int32_t slot);

// Computer player.
void ObelCpuThink(int32_t slot);

// The power-up timer's gauge.
void ObelGaugeHook(int32_t slot);
