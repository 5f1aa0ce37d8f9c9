#pragma once
// Stand-ins at every number her movement, attacks and object kinds will fill: the action closes every
// cancel group, keeps the attack off and asks for the stand; the kind frees its object.
#include <cstdint>

#include "fighters/kit/action_def.h"

extern const kit::ActionDef kWeslaPendingAction;
void WeslaPendingKind(int32_t slot, int32_t index);
