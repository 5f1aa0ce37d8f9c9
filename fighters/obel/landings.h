#pragma once
// Obel's data-driven movement actions: the landings and the getting-up.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kObelLand;         // 80
extern const kit::ActionDef kObelLongLanding;  // 81, 1306
extern const kit::ActionDef kObelWakeUp;       // 450
