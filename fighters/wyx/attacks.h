/*
 * Each of Wyx's moves is exposed as one constant action table, with the action number it serves
 * written after it. The declarations are grouped by the source that defines them, not by number,
 * so a table can sit far from its numeric neighbours. For example, 1320 and 1337 sit among the
 * normals, and 1302-1304 among the supers. The far light punch also serves every one of her own
 * numbers that has no table of its own.
 */
#pragma once
// Wyx's attacks as frame-band tables: the normals (normals.cpp), the dash attacks (dash_attacks.cpp), the
// throw (throw.cpp), the round-start pose (pose.cpp), the special moves (specials.cpp) and the super moves
// (supers.cpp).
#include "fighters/kit/action_def.h"

// normals.cpp
extern const kit::ActionDef kWyxFarLP;         // 1280, also every own number without a move of its own
// The near light punch takes 1320, apart from the other normals' low numbers.
extern const kit::ActionDef kWyxNearLP;        // 1320
extern const kit::ActionDef kWyxStandLK;       // 1281
extern const kit::ActionDef kWyxStandHK;       // 1282
extern const kit::ActionDef kWyxCloseHP;       // 1283
// The far HP takes 1286, not the number next to the close HP at 1283.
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
// The dive kick is declared with the normals even though its number is 1337.
extern const kit::ActionDef kWyxDiveKick;      // 1337

// dash_attacks.cpp
extern const kit::ActionDef kWyxFlipForward;     // 1318
extern const kit::ActionDef kWyxFlipBack;        // 1319
// Its hold and finish are 1347 and 1348, declared just after it.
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

// specials.cpp
extern const kit::ActionDef kWyxRisingLight;       // 1312
extern const kit::ActionDef kWyxRisingHeavy;       // 1313
extern const kit::ActionDef kWyxRisingEx;          // 1314
extern const kit::ActionDef kWyxDiveLight;         // 1321
extern const kit::ActionDef kWyxDiveHeavy;         // 1322
extern const kit::ActionDef kWyxDiveEx;            // 1323
extern const kit::ActionDef kWyxLungeLight;        // 1325
extern const kit::ActionDef kWyxLungeHeavy;        // 1326
extern const kit::ActionDef kWyxLungeEx;           // 1327
// The three spins take the consecutive numbers 1341-1343, and the rising spins take 1344-1346.
extern const kit::ActionDef kWyxSpinFirst;         // 1341
extern const kit::ActionDef kWyxSpinSecond;        // 1342
extern const kit::ActionDef kWyxSpinThird;         // 1343
extern const kit::ActionDef kWyxRisingSpinFirst;   // 1344
extern const kit::ActionDef kWyxRisingSpinSecond;  // 1345
extern const kit::ActionDef kWyxRisingSpinThird;   // 1346

// supers.cpp
extern const kit::ActionDef kWyxFireballLight;  // 1302
extern const kit::ActionDef kWyxFireballHeavy;  // 1303
extern const kit::ActionDef kWyxAirFireball;    // 1304
// One table serves both 1328 and 1335, so any change here also changes the grabbing dive.
extern const kit::ActionDef kWyxAirDive;        // 1328 and 1335 (the grabbing one)
extern const kit::ActionDef kWyxCarry;          // 1336
// The rush parts take the consecutive numbers 1329-1333.
extern const kit::ActionDef kWyxRushLunge;      // 1329
extern const kit::ActionDef kWyxRushBlows;      // 1330
extern const kit::ActionDef kWyxRushStrikes;    // 1331
extern const kit::ActionDef kWyxRushUppercut;   // 1332
extern const kit::ActionDef kWyxRushRise;       // 1333
// The short teleport takes 1334, while the long one takes 1340.
extern const kit::ActionDef kWyxTeleportShort;  // 1334
extern const kit::ActionDef kWyxTeleportLong;   // 1340
extern const kit::ActionDef kWyxCounterStance;  // 1338
extern const kit::ActionDef kWyxBlast;          // 1339
