#pragma once
// Thessa's gauge specials as frame-band tables: the 8000-point versions of her special motions and the
// three-stage rush that only the first stage's end leads into.
#include <cstdint>

#include "fighters/kit/action_def.h"

// What one gauge special costs, paid once on its paying frame.
inline constexpr int32_t kThessaExCost = 8000;

extern const kit::ActionDef kThessaRisingRush;    // 1285
extern const kit::ActionDef kThessaGaugeDive;     // 1304
extern const kit::ActionDef kThessaAirGaugeDive;  // 1314
extern const kit::ActionDef kThessaBlastLine;     // 1317
extern const kit::ActionDef kThessaChargeBlow;    // 1323
extern const kit::ActionDef kThessaRushFirst;     // 1327
extern const kit::ActionDef kThessaRushSecond;    // 1328
extern const kit::ActionDef kThessaRushThird;     // 1329
