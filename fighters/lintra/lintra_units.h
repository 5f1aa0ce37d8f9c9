#pragma once
// The routines lintra's units share with her setup: her command readers, her movement and hops.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The ground reader serves standing and crouching.
void LintraGroundReader(int32_t slot);
void LintraAirReader(int32_t slot);

// Movement: common-action overrides and her own movement actions.
void LintraStand(int32_t slot);        // 1
void LintraCrouchDown(int32_t slot);   // 10
void LintraCrouch(int32_t slot);       // 20
void LintraStandUp(int32_t slot);      // 30
void LintraJumpUp(int32_t slot);       // 40
void LintraJumpForward(int32_t slot);  // 41
void LintraJumpBack(int32_t slot);     // 42
void LintraAirborne(int32_t slot);     // 50, 60, 70, 71
void LintraWalkForward(int32_t slot);  // 480
void LintraWalkBack(int32_t slot);     // 490
void LintraDash(int32_t slot);         // 1305

extern const kit::ActionDef kLintraLand;         // 80
extern const kit::ActionDef kLintraLongLanding;  // 81, 1306
extern const kit::ActionDef kLintraDashEnd;      // 1368

// Hops.
void LintraLongHop(int32_t slot);           // 1336
void LintraShortHop(int32_t slot);          // 1339
void LintraHopStrikeTakeOff(int32_t slot);  // 1337
void LintraHopStrike(int32_t slot);         // 1338
