#pragma once
// uqa's data-driven movement actions: the landings, the getting-up and the stop out of the run.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kUqaLand;         // 80
extern const kit::ActionDef kUqaLongLanding;  // 81, 1306
extern const kit::ActionDef kUqaWakeUp;       // 450
extern const kit::ActionDef kUqaRunStop;      // 1368
