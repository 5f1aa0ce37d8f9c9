#pragma once
// Thessa's super moves, her throw and her round-start pose as frame-band tables.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The orb super and what follows it.
extern const kit::ActionDef kThessaOrbSuper;        // 1330
extern const kit::ActionDef kThessaTeleportStrike;  // 1331
extern const kit::ActionDef kThessaSpinFinish;      // 1332
extern const kit::ActionDef kThessaRushStrike;      // 1333
// Top supers; a hit or guard of the first strike continues in 1289.
extern const kit::ActionDef kThessaTopSuperQuick;  // 1288
extern const kit::ActionDef kThessaTopSuperSlow;   // 1334
// Air supers: four hops, each throwing a diving shot.
extern const kit::ActionDef kThessaAirSuperLight;  // 1319
extern const kit::ActionDef kThessaAirSuperHeavy;  // 1325
// The gauge version of the grab ending.
extern const kit::ActionDef kThessaGrabSuperEnding;  // 1339
// Throw: the grab, the carried leap, the slam on landing.
extern const kit::ActionDef kThessaThrow;       // 1309
extern const kit::ActionDef kThessaThrowCarry;  // 1310
extern const kit::ActionDef kThessaThrowSlam;   // 1311
// The round-start pose (her action 580).
extern const kit::ActionDef kThessaRoundIntro;

// What a stock of gauge costs her supers.
inline constexpr int32_t kThessaStockCost = 10000;
