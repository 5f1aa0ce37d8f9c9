/*
 * Declarations only: each def is a constant defined in the named source file, and the trailing
 * number is the action number it plays, as in the section headings of air_normals.cpp, where 1297
 * is the air light punch. Because these are extern const objects, a change to a def's rows needs
 * no change here unless its name or type changes. A def may carry two numbers and so run for
 * either action.
 */
#pragma once
// Fenwyn's attacks as frame-band tables: the ground normals (normals.cpp), the air normals with the
// leaping four-hit and its gauge charge (air_normals.cpp), the throw and the round-start pose (throw.cpp),
// the special moves (specials.cpp), the supers (supers.cpp).
#include "fighters/kit/action_def.h"

// normals.cpp
extern const kit::ActionDef kFenwynFarLP;            // 1280, also every own number without a move of its own
extern const kit::ActionDef kFenwynCloseLP;          // 1285
extern const kit::ActionDef kFenwynStandLK;          // 1281
// One def plays both 1282 and 1295, so a change to its rows alters both actions.
extern const kit::ActionDef kFenwynStandHK;          // 1282 and 1295
extern const kit::ActionDef kFenwynStandHP;          // 1283 and 1284
extern const kit::ActionDef kFenwynCrouchLP;         // 1290
extern const kit::ActionDef kFenwynCrouchLK;         // 1292
extern const kit::ActionDef kFenwynCrouchHP;         // 1293
extern const kit::ActionDef kFenwynSweep;            // 1294
extern const kit::ActionDef kFenwynForwardCrouchLP;  // 1291
extern const kit::ActionDef kFenwynForwardCrouchHP;  // 1314

// air_normals.cpp
extern const kit::ActionDef kFenwynAirLP;        // 1297
// Its first hit is armed again on each of frames 7 to 11 with HitStop(2); the second hit comes on
// frame 12.
extern const kit::ActionDef kFenwynAirHP;        // 1298
// A heavy kick press leads into 1300 on its first live frame, after a contact, or in its last
// frames.
extern const kit::ActionDef kFenwynAirLK;        // 1299
// Both hits reach a crouching opponent unguarded, and GuardDamagePercent is set to 280 on every
// frame.
extern const kit::ActionDef kFenwynAirHK;        // 1300
// Landing from it enters 1316, the def below, through its LandingAction.
extern const kit::ActionDef kFenwynLeap;         // 1315
// Adds 64 to PowerGauge on each frame it runs and goes to standing at frame 16.
extern const kit::ActionDef kFenwynLeapLanding;  // 1316

// throw.cpp
extern const kit::ActionDef kFenwynThrow;        // 1309
extern const kit::ActionDef kFenwynThrowHold;    // 1310
extern const kit::ActionDef kFenwynThrowFinish;  // 1311
extern const kit::ActionDef kFenwynRoundIntro;   // 580

// specials.cpp
extern const kit::ActionDef kFenwynLightThrow;  // 1341
extern const kit::ActionDef kFenwynHeavyThrow;  // 1342
extern const kit::ActionDef kFenwynExThrow;     // 1343
extern const kit::ActionDef kFenwynLightRush;   // 1328
extern const kit::ActionDef kFenwynHeavyRush;   // 1329
extern const kit::ActionDef kFenwynExRush;      // 1330
extern const kit::ActionDef kFenwynLightSpin;   // 1334
extern const kit::ActionDef kFenwynHeavySpin;   // 1335
extern const kit::ActionDef kFenwynExSpin;      // 1336
extern const kit::ActionDef kFenwynLightHover;  // 1337
extern const kit::ActionDef kFenwynHeavyHover;  // 1338
extern const kit::ActionDef kFenwynExHover;     // 1339
extern const kit::ActionDef kFenwynSpareA;      // 1307, never entered
extern const kit::ActionDef kFenwynSpareB;      // 1308, never entered
extern const kit::ActionDef kFenwynSpareC;      // 1318, never entered
extern const kit::ActionDef kFenwynSpareD;      // 1319, never entered

// supers.cpp
extern const kit::ActionDef kFenwynConjure;         // 1286
extern const kit::ActionDef kFenwynConjureRelease;  // 1287
extern const kit::ActionDef kFenwynTurretNear;      // 1289
extern const kit::ActionDef kFenwynTurretAhead;     // 1288
extern const kit::ActionDef kFenwynTurretFar;       // 1322
extern const kit::ActionDef kFenwynTurretFarAhead;  // 1323
extern const kit::ActionDef kFenwynAirDive;         // 1296
extern const kit::ActionDef kFenwynGroundBlow;      // 1312
extern const kit::ActionDef kFenwynBackHop;         // 1313
extern const kit::ActionDef kFenwynStreamAhead;     // 1320
extern const kit::ActionDef kFenwynStreamAround;    // 1321
extern const kit::ActionDef kFenwynSpiral;          // 1344
extern const kit::ActionDef kFenwynPowerUp;         // 1325
extern const kit::ActionDef kFenwynForcedFlight;    // 1327
extern const kit::ActionDef kFenwynExhausted;       // 1326
