#pragma once
// The routines fenwyn's units share with her setup. Until her moves, readers, computer player and gauge
// hook are built, every number and slot the setup fills runs one of these stand-ins.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The action stand-in: every cancel group closed, the attack off, back to the stand from frame 1.
extern const kit::ActionDef kFenwynPendingAction;
// The kind stand-in: frees its object.
void FenwynPendingKind(int32_t slot, int32_t index);
// The controller stand-in (readers, computer player, gauge hook): does nothing.
void FenwynPendingControl(int32_t slot);
