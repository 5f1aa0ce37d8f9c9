#pragma once
// Qor's attacks as frame-band tables: the standing, command and crouching normals (normals.cpp).
#include "fighters/kit/action_def.h"

// normals.cpp
extern const kit::ActionDef kQorFarLP;          // 1327, also every own number without a move
extern const kit::ActionDef kQorNearLP;         // 1280
extern const kit::ActionDef kQorStandLK;        // 1281
extern const kit::ActionDef kQorNearHP;         // 1283
extern const kit::ActionDef kQorFarHP;          // 1286
extern const kit::ActionDef kQorNearHK;         // 1328
extern const kit::ActionDef kQorFarHK;          // 1282
extern const kit::ActionDef kQorForwardLP;      // 1320
extern const kit::ActionDef kQorForwardHP;      // 1287
extern const kit::ActionDef kQorDownForwardHP;  // 1337
extern const kit::ActionDef kQorLoopingStrike;  // 1296
extern const kit::ActionDef kQorCrouchLP;       // 1290
extern const kit::ActionDef kQorCrouchLK;       // 1292
extern const kit::ActionDef kQorCrouchHP;       // 1293
extern const kit::ActionDef kQorCrouchHK;       // 1294
extern const kit::ActionDef kQorCrouchUnused;   // 1291
