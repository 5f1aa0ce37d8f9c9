#pragma once
// Stand-ins at every number her attacks will fill: the action closes every cancel group, keeps the attack
// off and asks for the stand.
#include <cstdint>

#include "fighters/kit/action_def.h"

extern const kit::ActionDef kWeslaPendingAction;
