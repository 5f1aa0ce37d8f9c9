/*
 * Gives names to the extra action numbers that one fighter's attack tables need beyond those uqa.h
 * already names, and declares every ActionDef table that the per-file sources define, so a table
 * in one file can chain to a number filled in another. The constants are inline constexpr, so
 * every file that includes this header shares one definition of each. Each def is extern const and
 * is defined in the source file its section heading names. The trailing number on each declaration
 * is the action number that table fills, and two tables fill more than one.
 */
#pragma once
// uqa's attacks as frame-band tables: the normals and landing strikes (normals.cpp), the specials, counter
// stances and air bounce strikes (specials.cpp), the throw and grabs (grabs.cpp), the air supers
// (air_supers.cpp), the round-start drop (pose.cpp), the gauge supers and the run follow-up (supers.cpp),
// the charge shots, heavy shots, air throw and ring shots (shooting.cpp).
#include <cstdint>

#include "fighters/kit/action_def.h"

// Her own numbers the attacks below fill beside those uqa.h names.
inline constexpr int32_t uqaDiveStrikeLanding = 1288;       // after 1320
// Pairs with the line above: the light leap 1320 (kUqaLeapLK) ends in 1288, and the heavy leap
// 1321 (kUqaLeapHK) ends in this number, whose table is kUqaHeavyLandingStrike in normals.cpp.
inline constexpr int32_t uqaHeavyDiveStrikeLanding = 1289;  // after 1321
inline constexpr int32_t uqaMirrorShot = 1362;              // nothing enters it
// First of five consecutive numbers, one per shot of the light charge; shot n is this base plus n
// minus 1, so the third shot is 1328.
inline constexpr int32_t uqaVolleyLPSteps = 1326;           // 1326..1330: the light charge's five shots
// Same layout for the heavy charge 1335, so its third shot is 1338.
inline constexpr int32_t uqaVolleyHPSteps = 1336;           // 1336..1340
// Same layout for the air charge 1355: its five shots are 1356 to 1360, filled by kUqaStepAir1 to
// kUqaStepAir5.
inline constexpr int32_t uqaAirVolleySteps = 1356;          // 1356..1360
// How many numbers each of the three ranges above holds; the base plus kUqaChargeLevels minus 1
// gives the last one, as 1326 + 5 - 1 = 1330.
inline constexpr int32_t kUqaChargeLevels = 5;
// 1309 (kUqaThrow) goes on to one of this pair, chosen by whether back is held.
inline constexpr int32_t uqaThrowForward = 1310;   // after 1309, back not held
inline constexpr int32_t uqaThrowBackward = 1311;  // after 1309, back held
// The grab runs as a fixed sequence: the dash 1346 makes contact, then comes this leap, then the
// fall 1348, and on landing the slam 1349.
inline constexpr int32_t uqaGrabLeap = 1347;       // after 1346's contact
inline constexpr int32_t uqaGrabFall = 1348;       // after 1347
inline constexpr int32_t uqaGrabSlam = 1349;       // 1348's landing
// The super grab 1350 branches on its result: a hit goes through hold, jump and the landing slam
// in that order, while a guard goes to the flip 1354 instead.
inline constexpr int32_t uqaSuperGrabHold = 1351;  // after 1350's hit
inline constexpr int32_t uqaSuperGrabJump = 1352;  // after 1351
inline constexpr int32_t uqaSuperGrabSlam = 1353;  // 1352's landing
inline constexpr int32_t uqaSuperGrabFlip = 1354;  // after 1350 was guarded
// Each of the three stances 1302-1304 has its own counter, numbered in the same light, heavy, ex
// order.
inline constexpr int32_t uqaCounterLP = 1364;      // 1302's counter
inline constexpr int32_t uqaCounterHP = 1365;      // 1303's counter
inline constexpr int32_t uqaCounterEx = 1366;      // 1304's counter
inline constexpr int32_t uqaAirGrabDash = 1367;    // nothing enters it
inline constexpr int32_t uqaSuperLunge = 1376;     // nothing enters it

// normals.cpp
extern const kit::ActionDef kUqaJab;                 // 1280, also 1285 and every number past 1376
extern const kit::ActionDef kUqaStandLK;             // 1281
extern const kit::ActionDef kUqaStandHK;             // 1282
extern const kit::ActionDef kUqaStandHP;             // 1283
extern const kit::ActionDef kUqaForwardHP;           // 1287
extern const kit::ActionDef kUqaCrouchLP;            // 1290
extern const kit::ActionDef kUqaCrouchLPFwd;         // 1291
extern const kit::ActionDef kUqaCrouchLK;            // 1292
extern const kit::ActionDef kUqaCrouchHP;            // 1293
extern const kit::ActionDef kUqaSweep;               // 1294
extern const kit::ActionDef kUqaAirLP;               // 1297
extern const kit::ActionDef kUqaAirHP;               // 1298
extern const kit::ActionDef kUqaAirLK;               // 1299
extern const kit::ActionDef kUqaAirHK;               // 1300
extern const kit::ActionDef kUqaAirHKNeutral;        // 1301
extern const kit::ActionDef kUqaAirDive;             // 1313
extern const kit::ActionDef kUqaForwardHK;           // 1345
extern const kit::ActionDef kUqaLandingStrike;       // 1288
extern const kit::ActionDef kUqaHeavyLandingStrike;  // 1289
extern const kit::ActionDef kUqaDiveLandingStrike;   // 1286

// specials.cpp
extern const kit::ActionDef kUqaLeapLK;      // 1320
extern const kit::ActionDef kUqaLeapHK;      // 1321
extern const kit::ActionDef kUqaLeapEx;      // 1322
extern const kit::ActionDef kUqaLeapExDive;  // 1323
extern const kit::ActionDef kUqaDashHP;      // 1307
extern const kit::ActionDef kUqaDashHK;      // 1308
extern const kit::ActionDef kUqaDashLP;      // 1318
extern const kit::ActionDef kUqaDashLK;      // 1319
extern const kit::ActionDef kUqaLungeLP;     // 1315
extern const kit::ActionDef kUqaLungeHP;     // 1316
extern const kit::ActionDef kUqaLungeEx;     // 1317
extern const kit::ActionDef kUqaSuperLunge;  // 1376
extern const kit::ActionDef kUqaStanceLP;    // 1302
extern const kit::ActionDef kUqaStanceHP;    // 1303
extern const kit::ActionDef kUqaStanceEx;    // 1304
extern const kit::ActionDef kUqaCounterLP;   // 1364
extern const kit::ActionDef kUqaCounterHP;   // 1365
extern const kit::ActionDef kUqaCounterEx;   // 1366
extern const kit::ActionDef kUqaBounceLP;    // 1332
extern const kit::ActionDef kUqaBounceHP;    // 1333
extern const kit::ActionDef kUqaBounceEx;    // 1334

// grabs.cpp
extern const kit::ActionDef kUqaThrow;          // 1309, also 1312
extern const kit::ActionDef kUqaThrowForward;   // 1310
extern const kit::ActionDef kUqaThrowBackward;  // 1311
extern const kit::ActionDef kUqaGrabDash;       // 1346
extern const kit::ActionDef kUqaGrabLeap;       // 1347
extern const kit::ActionDef kUqaGrabFall;       // 1348
extern const kit::ActionDef kUqaGrabSlam;       // 1349
extern const kit::ActionDef kUqaAirGrabDash;    // 1367
extern const kit::ActionDef kUqaSuperGrab;      // 1350
extern const kit::ActionDef kUqaSuperGrabHold;  // 1351
extern const kit::ActionDef kUqaSuperGrabJump;  // 1352
extern const kit::ActionDef kUqaSuperGrabSlam;  // 1353
extern const kit::ActionDef kUqaSuperGrabFlip;  // 1354

// air_supers.cpp
extern const kit::ActionDef kUqaMarkerSuper;  // 1296
extern const kit::ActionDef kUqaTopSuper;     // 1375

// pose.cpp
extern const kit::ActionDef kUqaRoundDrop;  // 580

// supers.cpp
extern const kit::ActionDef kUqaSuperLP;      // 1314
extern const kit::ActionDef kUqaSuperHP;      // 1341
extern const kit::ActionDef kUqaRunFollowUp;  // 1342
extern const kit::ActionDef kUqaTopShot;      // 1295

// shooting.cpp
extern const kit::ActionDef kUqaChargeLP;                                                     // 1325
extern const kit::ActionDef kUqaChargeHP;                                                     // 1335
extern const kit::ActionDef kUqaAirCharge;                                                    // 1355
// Five separate defs, one per number of the range that uqaVolleyLPSteps starts, declared in shot
// order; the lines below follow the same pattern for the heavy and air ranges.
extern const kit::ActionDef kUqaStepLP1, kUqaStepLP2, kUqaStepLP3, kUqaStepLP4, kUqaStepLP5;  // 1326-1330
extern const kit::ActionDef kUqaStepHP1, kUqaStepHP2, kUqaStepHP3, kUqaStepHP4, kUqaStepHP5;  // 1336-1340
extern const kit::ActionDef kUqaStepAir1, kUqaStepAir2, kUqaStepAir3, kUqaStepAir4,
    kUqaStepAir5;                              // 1356-1360
extern const kit::ActionDef kUqaHeavyShot;     // 1331
extern const kit::ActionDef kUqaAirHeavyShot;  // 1361
extern const kit::ActionDef kUqaMirrorShot;    // 1362
extern const kit::ActionDef kUqaAirThrow;      // 1363
extern const kit::ActionDef kUqaRingLP;        // 1369
extern const kit::ActionDef kUqaRingHP;        // 1370
extern const kit::ActionDef kUqaRingEx;        // 1371
extern const kit::ActionDef kUqaRingLK;        // 1372
extern const kit::ActionDef kUqaCashIn;        // 1373
extern const kit::ActionDef kUqaPlanting;      // 1374
