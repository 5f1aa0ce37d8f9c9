#pragma once
// Caldre's attacks as frame-band tables: the standing, crouching and air normals (normals.cpp); the dives
// with their landing strikes, the dash attacks, the forward normals and the low-parry strike
// (dash_attacks.cpp); the special moves (specials.cpp), throws and seize chain (throws.cpp) and the
// round-start pose (pose.cpp). The cancel sets and attack shapes they share live here.
#include "fighters/kit/action_def.h"
#include "fighters/kit/cancels.h"

namespace caldre_attacks {

// Open without contact from group n on (the wind-up rows).
inline constexpr kit::Cancels N2 = kit::N(kit::Groups(2, 7));
inline constexpr kit::Cancels N3 = kit::N(kit::Groups(3, 7));
inline constexpr kit::Cancels N4 = kit::N(kit::Groups(4, 7));
// Open on a guarded or landed hit from group n on (the live rows).
inline constexpr kit::Cancels A3 = kit::GH(kit::Groups(3, 7));
inline constexpr kit::Cancels A4 = kit::GH(kit::Groups(4, 7));
inline constexpr kit::Cancels A5 = kit::GH(kit::Groups(5, 7));
// The live rows of the dives and heavier strikes: a guarded hit opens less than a landed one.
inline constexpr kit::Cancels G5H4 = kit::G(kit::Groups(5, 7)) | kit::H(kit::Groups(4, 7));

}  // namespace caldre_attacks

// normals.cpp
extern const kit::ActionDef kCaldreStandLP;          // 1280, also every own number without a move
extern const kit::ActionDef kCaldreStandLK;          // 1281
extern const kit::ActionDef kCaldreFarHK;            // 1282
extern const kit::ActionDef kCaldreNearHP;           // 1283
extern const kit::ActionDef kCaldreFarHP;            // 1284
extern const kit::ActionDef kCaldreCrouchLP;         // 1290
extern const kit::ActionDef kCaldreCrouchForwardLK;  // 1291
extern const kit::ActionDef kCaldreCrouchLK;         // 1292
extern const kit::ActionDef kCaldreCrouchHP;         // 1293
extern const kit::ActionDef kCaldreCrouchHK;         // 1294
extern const kit::ActionDef kCaldreNearHK;           // 1295
extern const kit::ActionDef kCaldreRisingAirLP;      // 1297
extern const kit::ActionDef kCaldreAirHP;            // 1298
extern const kit::ActionDef kCaldreAirLK;            // 1299
extern const kit::ActionDef kCaldreAirHK;            // 1300
extern const kit::ActionDef kCaldreFallingAirLP;     // 1302

// dash_attacks.cpp
extern const kit::ActionDef kCaldreStraightDive;    // 1285
extern const kit::ActionDef kCaldreForwardDive;     // 1286
extern const kit::ActionDef kCaldreTurningDive;     // 1287
extern const kit::ActionDef kCaldreDiveLanding;     // 1288
extern const kit::ActionDef kCaldreDiveLandingFar;  // 1289
extern const kit::ActionDef kCaldreDashHP;          // 1307
extern const kit::ActionDef kCaldreDashHK;          // 1308
extern const kit::ActionDef kCaldreDashLP;          // 1318
extern const kit::ActionDef kCaldreDashLK;          // 1319
extern const kit::ActionDef kCaldreLowParryStrike;  // 1355
extern const kit::ActionDef kCaldreForwardLP;       // 1363
extern const kit::ActionDef kCaldreForwardLK;       // 1364

namespace caldre_attacks {

// The same reaction code against every posture, plain and counter.
using kit::Same;
// The gauge moves' wind-up: ex, super and max super open without contact.
inline constexpr kit::Cancels kGaugeOpen = kit::N(kit::Groups(cgEx, cgMaxSuper));
// Open on a guarded or landed hit: ex, super and max super.
inline constexpr kit::Cancels kGaugeOnContact = kit::GH(kit::Groups(cgEx, cgMaxSuper));

}  // namespace caldre_attacks

// specials.cpp
extern const kit::ActionDef kCaldreLowThrust;        // 1325
extern const kit::ActionDef kCaldreHeavyLowThrust;   // 1326
extern const kit::ActionDef kCaldreDoubleLowThrust;  // 1327
extern const kit::ActionDef kCaldreAdvancingBurst;   // 1328
extern const kit::ActionDef kCaldreReturningBurst;   // 1329
extern const kit::ActionDef kCaldreSkyStrikeBehind;  // 1330
extern const kit::ActionDef kCaldreSkyStrikeAhead;   // 1331
extern const kit::ActionDef kCaldreTripleBurst;      // 1332
extern const kit::ActionDef kCaldreScatterBurst;     // 1333
extern const kit::ActionDef kCaldreAdvancingBurst2;  // 1343
extern const kit::ActionDef kCaldreAdvancingBurst3;  // 1344
extern const kit::ActionDef kCaldreShortBurst3;      // 1345
extern const kit::ActionDef kCaldreReturningBurst2;  // 1360
extern const kit::ActionDef kCaldreReturningBurst3;  // 1361
extern const kit::ActionDef kCaldreRearBurst3;       // 1362
extern const kit::ActionDef kCaldreAirShot;          // 1334
extern const kit::ActionDef kCaldreAirHeavyShot;     // 1335
extern const kit::ActionDef kCaldreAirGaugeShot;     // 1336
extern const kit::ActionDef kCaldreAirBarrage;       // 1342
extern const kit::ActionDef kCaldreAirHeavyBarrage;  // 1347
extern const kit::ActionDef kCaldreAirRush;          // 1337
extern const kit::ActionDef kCaldreAirHeavyRush;     // 1338
extern const kit::ActionDef kCaldreAirGaugeRush;     // 1339
extern const kit::ActionDef kCaldreRushFlurry;       // 1340
extern const kit::ActionDef kCaldreRushFinisher;     // 1341

// throws.cpp
extern const kit::ActionDef kCaldreThrow;          // 1309
extern const kit::ActionDef kCaldreThrowHold;      // 1310
extern const kit::ActionDef kCaldreLungingStrike;  // 1311
extern const kit::ActionDef kCaldreLungingThrow;   // 1312
extern const kit::ActionDef kCaldreSeize;          // 1320
extern const kit::ActionDef kCaldreSeizeHold;      // 1321
extern const kit::ActionDef kCaldreSeizeRelease;   // 1323

// pose.cpp
extern const kit::ActionDef kCaldreRoundIntro;  // the round-start pose

// supers.cpp
extern const kit::ActionDef kCaldreSatellites;   // 1296
extern const kit::ActionDef kCaldreSingleQuake;  // 1303
extern const kit::ActionDef kCaldreRapidQuake;   // 1304
extern const kit::ActionDef kCaldreGaugeCharge;  // 1346
extern const kit::ActionDef kCaldreDragGrab;     // 1350
extern const kit::ActionDef kCaldreDrag;         // 1351
extern const kit::ActionDef kCaldreDragLift;     // 1352
extern const kit::ActionDef kCaldreDragFinish;   // 1353
extern const kit::ActionDef kCaldreRecoilHop;    // 1354 and 1359
extern const kit::ActionDef kCaldreCommandGrab;  // 1356
extern const kit::ActionDef kCaldreCommandLift;  // 1357
extern const kit::ActionDef kCaldreCommandSlam;  // 1358
extern const kit::ActionDef kCaldreBurstQuake;   // 1365
