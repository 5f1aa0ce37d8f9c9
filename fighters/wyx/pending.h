#pragma once
// Stand-ins for her special and super moves and her object kinds while they are still to come: the action
// closes every cancel group, keeps the attack off and asks for the stand; the kind frees its object.
#include "fighters/kit/action_def.h"
#include "fighters/kit/fighter_def.h"

extern const kit::ActionDef kWyxPendingAction;
void WyxPendingKind(int32_t slot, int32_t index);
