#pragma once
// Wyx's data-driven movement actions: the two landings and the wake-up.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kWyxLand;         // 80
extern const kit::ActionDef kWyxLongLanding;  // 81, 1306
extern const kit::ActionDef kWyxWakeUp;       // 450
