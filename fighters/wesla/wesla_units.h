/*
 * Declares her routines, each taking a fighter slot, and the constant action tables defined in her
 * unit files. The number after each declaration is the action it serves, as listed in wesla.h, and
 * a declaration carrying several numbers serves every one of them. The follow-ups that only her
 * own moves enter are declared right after the moves that lead into them, so a chain reads in
 * order from top to bottom.
 */
#pragma once
// The routines wesla's units share with her setup: her command readers, computer player and movement.
#include <cstdint>

#include "fighters/kit/action_def.h"

// The ground reader serves standing and crouching.
void WeslaGroundReader(int32_t slot);
// The air reader is separate because the ground reader already covers both standing and crouching.
void WeslaAirReader(int32_t slot);

// Lintra's computer player with wesla's differences.
void WeslaCpuThink(int32_t slot);

// Movement: common-action overrides and her forward dash.
void WeslaStand(int32_t slot);        // 1
void WeslaCrouchDown(int32_t slot);   // 10
void WeslaCrouch(int32_t slot);       // 20
void WeslaStandUp(int32_t slot);      // 30
void WeslaJumpUp(int32_t slot);       // 40
void WeslaJumpForward(int32_t slot);  // 41
void WeslaJumpBack(int32_t slot);     // 42
// A single routine serves all four airborne numbers, so a change here reaches each of them.
void WeslaAirborne(int32_t slot);     // 50, 60, 70, 71
void WeslaWalkForward(int32_t slot);  // 480
void WeslaWalkBack(int32_t slot);     // 490

extern const kit::ActionDef kWeslaLand;         // 80
// Both the common landing number 81 and her own 1306 run this one table.
extern const kit::ActionDef kWeslaLongLanding;  // 81, 1306
extern const kit::ActionDef kWeslaDash;         // 1305

// normals.cpp
extern const kit::ActionDef kWeslaStandLP;       // 1280, also every own number without a move
// This serves wsStandLPChain in wesla.h, the standing light punch's chain number.
extern const kit::ActionDef kWeslaRapidJab;      // 1285
extern const kit::ActionDef kWeslaStandLK;       // 1281
extern const kit::ActionDef kWeslaStandLKChain;  // 1303
extern const kit::ActionDef kWeslaFarHK;         // 1282
extern const kit::ActionDef kWeslaNearHK;        // 1288
extern const kit::ActionDef kWeslaStandHP;       // 1283

// crouch_air_normals.cpp
extern const kit::ActionDef kWeslaCrouchLP;  // 1290
extern const kit::ActionDef kWeslaCrouchLK;  // 1292
extern const kit::ActionDef kWeslaCrouchHP;  // 1293
// This is the crouching heavy kick, wsCrouchHK in wesla.h.
extern const kit::ActionDef kWeslaSweep;     // 1294
extern const kit::ActionDef kWeslaAirLP;     // 1297
extern const kit::ActionDef kWeslaAirHP;     // 1298
extern const kit::ActionDef kWeslaAirLK;     // 1299
// Per wesla.h, 1301 is the neutral-jump number and runs the same handler as 1300.
extern const kit::ActionDef kWeslaAirHK;     // 1300, 1301
// This is wsAirDownHK. When it connects, the action becomes 1354, kWeslaDiveRebound.
extern const kit::ActionDef kWeslaDownDive;  // 1304

// throw.cpp
extern const kit::ActionDef kWeslaGrab;         // 1309, 1312
extern const kit::ActionDef kWeslaThrowHold;    // 1310
extern const kit::ActionDef kWeslaThrowFinish;  // 1311

// supers.cpp
extern const kit::ActionDef kWeslaSuperDash;        // 1334
// Entered when the super dash, 1334, hits.
extern const kit::ActionDef kWeslaSuperBlast;       // 1335
// This is wsTopSuper. On landing it moves to 1341, and the chain runs on through 1342, 1343 and
// 1344. It reaches 1345 only if 1344 hits, and 1346 only if 1345's second strike hits.
extern const kit::ActionDef kWeslaTopLunge;         // 1340
extern const kit::ActionDef kWeslaTopFlurry;        // 1341
extern const kit::ActionDef kWeslaTopOpener;        // 1342
extern const kit::ActionDef kWeslaTopSweep;         // 1343
extern const kit::ActionDef kWeslaTopFinisher;      // 1344
extern const kit::ActionDef kWeslaTopDouble;        // 1345
extern const kit::ActionDef kWeslaTopRise;          // 1346
// When this catches, the action becomes 1353.
extern const kit::ActionDef kWeslaTopGrab;          // 1352
extern const kit::ActionDef kWeslaTopGrabFinisher;  // 1353

// specials.cpp
extern const kit::ActionDef kWeslaLKFlurry;        // 1313
// It is followed by 1317, kWeslaFlurryRecovery.
extern const kit::ActionDef kWeslaHKFlurry;        // 1314
extern const kit::ActionDef kWeslaFlurryRecovery;  // 1317
extern const kit::ActionDef kWeslaLowRush;         // 1320
extern const kit::ActionDef kWeslaHighRush;        // 1321, and the back step 700
// Per wesla.h, it is entered only while no kind-3 or kind-6 object is held back by its limit of
// one.
extern const kit::ActionDef kWeslaShotLP;          // 1326
extern const kit::ActionDef kWeslaShotHP;          // 1327
// This is wsForwardLK, which wesla.h also allows in the air.
extern const kit::ActionDef kWeslaLungeLK;         // 1329
extern const kit::ActionDef kWeslaLungeHK;         // 1330
// This is HP with HK. It leads to 1336 and then to 1337, the two declarations after it.
extern const kit::ActionDef kWeslaHeavyOpener;     // 1338
extern const kit::ActionDef kWeslaHeavySweep;      // 1336
extern const kit::ActionDef kWeslaHeavyFinisher;   // 1337
// This is wsAirBackLK. Guarded after its frame 18, it becomes 1348.
extern const kit::ActionDef kWeslaAirDouble;       // 1347
extern const kit::ActionDef kWeslaAirRebound;      // 1348
// This is wsAirBackHK. It leads to 1350 and then to 1351.
extern const kit::ActionDef kWeslaHoverIn;         // 1349
extern const kit::ActionDef kWeslaAirFlurry;       // 1350
extern const kit::ActionDef kWeslaHoverOut;        // 1351
extern const kit::ActionDef kWeslaDiveRebound;     // 1354

// gauge_specials.cpp
extern const kit::ActionDef kWeslaKicksEx;        // 1315
extern const kit::ActionDef kWeslaKicksExFollow;  // 1316
extern const kit::ActionDef kWeslaRushEx;         // 1322
extern const kit::ActionDef kWeslaRushExLanding;  // 1323
// Letting HP go on its frames 13-35 turns it into 1332, and letting go on frames 36-58 turns it
// into 1333.
extern const kit::ActionDef kWeslaBackEx;         // 1328
extern const kit::ActionDef kWeslaForwardEx;      // 1331
extern const kit::ActionDef kWeslaBackExShort;    // 1332
extern const kit::ActionDef kWeslaBackExMiddle;   // 1333
