#pragma once
// Caldre's table-driven movement actions: the two landings, the wake-up and the counter burst.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kCaldreLand;          // 80
extern const kit::ActionDef kCaldreLongLanding;   // 81, 1306
extern const kit::ActionDef kCaldreWakeUp;        // 450
extern const kit::ActionDef kCaldreCounterBurst;  // 1315
