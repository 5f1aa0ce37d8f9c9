#pragma once
// Dorvan's short stances as frame-band tables: going down and rising, the turns, the landings and the
// wake-up.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kDorvanCrouchDown;   // 10
extern const kit::ActionDef kDorvanStandUp;      // 30
extern const kit::ActionDef kDorvanTurnStand;    // 31
extern const kit::ActionDef kDorvanTurnCrouch;   // 32
extern const kit::ActionDef kDorvanLand;         // 80
extern const kit::ActionDef kDorvanLongLanding;  // 81, 1306
extern const kit::ActionDef kDorvanWakeUp;       // 450
