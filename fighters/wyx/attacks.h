#pragma once
// Wyx's attacks as frame-band tables: the normals (normals.cpp), the dash attacks (dash_attacks.cpp), the
// throw (throw.cpp) and the round-start pose (pose.cpp).
#include "fighters/kit/action_def.h"

// normals.cpp
extern const kit::ActionDef kWyxFarLP;         // 1280, also every own number without a move of its own
extern const kit::ActionDef kWyxNearLP;        // 1320
extern const kit::ActionDef kWyxStandLK;       // 1281
extern const kit::ActionDef kWyxStandHK;       // 1282
extern const kit::ActionDef kWyxCloseHP;       // 1283
extern const kit::ActionDef kWyxFarHP;         // 1286
extern const kit::ActionDef kWyxCrouchLP;      // 1290
extern const kit::ActionDef kWyxCrouchSpare;   // 1291
extern const kit::ActionDef kWyxCrouchLK;      // 1292
extern const kit::ActionDef kWyxCrouchHP;      // 1293
extern const kit::ActionDef kWyxSweep;         // 1294
extern const kit::ActionDef kWyxAirLP;         // 1297
extern const kit::ActionDef kWyxAirHP;         // 1298
extern const kit::ActionDef kWyxAirLKNeutral;  // 1299
extern const kit::ActionDef kWyxAirHK;         // 1300
extern const kit::ActionDef kWyxAirLK;         // 1301
extern const kit::ActionDef kWyxDiveKick;      // 1337

// dash_attacks.cpp
extern const kit::ActionDef kWyxFlipForward;     // 1318
extern const kit::ActionDef kWyxFlipBack;        // 1319
extern const kit::ActionDef kWyxDashGrab;        // 1307
extern const kit::ActionDef kWyxDashGrabHold;    // 1347
extern const kit::ActionDef kWyxDashGrabFinish;  // 1348
extern const kit::ActionDef kWyxJumpKick;        // 1308

// throw.cpp
extern const kit::ActionDef kWyxThrow;       // 1309
extern const kit::ActionDef kWyxThrowCarry;  // 1310
extern const kit::ActionDef kWyxThrowSlam;   // 1311

// pose.cpp
extern const kit::ActionDef kWyxRoundIntro;  // 580
