#pragma once
// Thessa's data-driven actions: the landings, short recoveries and the wake-up.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kThessaLand;               // 80
extern const kit::ActionDef kThessaLongLanding;        // 81, 1306
extern const kit::ActionDef kThessaDashAttackLanding;  // 1340
extern const kit::ActionDef kThessaAirSpecialLanding;  // 1335
extern const kit::ActionDef kThessaShortLanding;       // 1326
extern const kit::ActionDef kThessaWakeUp;             // 450
