#pragma once
// Fighter wesla (character id 10): her setup, her action numbers and her object kinds. She shares lintra's
// turns, wake-up, recovery roll, back dash, default kind and gauge (lintra_shared.h).
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kWeslaId = 10;

// The setup that fighter loading runs for her.
void SetupWesla(int32_t slot);
// Her setup table (what SetupWesla stores), for the roster and the tools.
const kit::FighterDef& WeslaDef();

// Her own actions: every number from 1280 to 1354 except those in kWeslaUnlisted (69 in all). The unlisted
// ones and every number above 1354 run the standing light punch, which turns the action into 1280 on its
// first frame.
inline constexpr int32_t wsStandLP = 1280;
inline constexpr int32_t wsStandLK = 1281;
inline constexpr int32_t wsFarHK = 1282;
inline constexpr int32_t wsStandHP = 1283;
inline constexpr int32_t wsForwardLP = 1284;  // lintra's; nothing of hers enters it
inline constexpr int32_t wsStandLPChain = 1285;
inline constexpr int32_t wsOverhead = 1287;  // lintra's; nothing enters it
inline constexpr int32_t wsNearHK = 1288;
inline constexpr int32_t wsCrouchLP = 1290;
inline constexpr int32_t wsCrouchUnused = 1291;  // lintra's; nothing enters it
inline constexpr int32_t wsCrouchLK = 1292;
inline constexpr int32_t wsCrouchHP = 1293;
inline constexpr int32_t wsCrouchHK = 1294;
inline constexpr int32_t wsAirLP = 1297;
inline constexpr int32_t wsAirHP = 1298;
inline constexpr int32_t wsAirLK = 1299;
inline constexpr int32_t wsAirHK = 1300;
inline constexpr int32_t wsAirHKNeutral = 1301;  // from a neutral jump; the same handler as 1300
inline constexpr int32_t wsStandLKChain = 1303;
inline constexpr int32_t wsAirDownHK = 1304;
inline constexpr int32_t wsDash = 1305;
inline constexpr int32_t wsLongLanding = 1306;  // the long landing's handler under her own number
inline constexpr int32_t wsRush = 1307;         // lintra's dash attacks; nothing enters them
inline constexpr int32_t wsLunge = 1308;
inline constexpr int32_t wsThrow = 1309;
inline constexpr int32_t wsThrowHold = 1310;
inline constexpr int32_t wsThrowFinish = 1311;
inline constexpr int32_t wsThrowSecond = 1312;  // the throw's handler; nothing enters it
inline constexpr int32_t wsLKFlurry = 1313;     // LK four times
inline constexpr int32_t wsHKFlurry = 1314;     // HK four times
inline constexpr int32_t wsKicksEx = 1315;      // both kicks twice
inline constexpr int32_t wsKicksExFollow = 1316;
inline constexpr int32_t wsSlide = 1318;  // lintra's dash attacks; nothing enters them
inline constexpr int32_t wsStepStrike = 1319;
inline constexpr int32_t wsLowRush = 1320;
inline constexpr int32_t wsHighRush = 1321;  // also on the back step, 700
inline constexpr int32_t wsRushEx = 1322;
inline constexpr int32_t wsRushExLanding = 1323;
inline constexpr int32_t wsBackDash = 1324;  // lintra's back dash
inline constexpr int32_t wsBackDashLanding = 1325;
inline constexpr int32_t wsShotLP = 1326;  // while no kind-3 or kind-6 object is held back by its limit
inline constexpr int32_t wsShotHP = 1327;
inline constexpr int32_t wsBackEx = 1328;
inline constexpr int32_t wsBackExShort = 1332;   // 1328 with HP let go on its frames 13-35
inline constexpr int32_t wsBackExMiddle = 1333;  // on 36-58
inline constexpr int32_t wsForwardLK = 1329;     // also in the air
inline constexpr int32_t wsForwardHK = 1330;
inline constexpr int32_t wsForwardEx = 1331;
inline constexpr int32_t wsSuper = 1334;
inline constexpr int32_t wsHeavies = 1338;  // HP with HK
inline constexpr int32_t wsTopSuper = 1340;
inline constexpr int32_t wsAirBackLK = 1347;
inline constexpr int32_t wsAirBackHK = 1349;
inline constexpr int32_t wsTopSuperHeavy = 1352;
// The follow-ups nothing but her own moves and the engine enter.
inline constexpr int32_t wsFlurryRecovery = 1317;  // after 1314
inline constexpr int32_t wsHeavySweep = 1336;      // after 1338
inline constexpr int32_t wsHeavyFinisher = 1337;   // after 1336
inline constexpr int32_t wsAirRebound = 1348;      // 1347 guarded after its frame 18
inline constexpr int32_t wsAirFlurry = 1350;       // after 1349
inline constexpr int32_t wsHoverOut = 1351;        // after 1350
inline constexpr int32_t wsDiveRebound = 1354;     // 1304 connecting
inline constexpr int32_t wsLastOwn = 1354;
inline constexpr int32_t kWeslaUnlisted[] = {1286, 1289, 1295, 1296, 1302, 1339};
inline constexpr int32_t kWeslaOwnActions = 69;
// The supers' follow-ups: the dash's explosion, the top super's chain and the grab's finisher.
inline constexpr int32_t wsSuperBlast = 1335;       // 1334 hitting
inline constexpr int32_t wsTopFlurry = 1341;        // 1340 landing
inline constexpr int32_t wsTopOpener = 1342;        // after 1341
inline constexpr int32_t wsTopSweep = 1343;         // after 1342
inline constexpr int32_t wsTopFinisher = 1344;      // after 1343
inline constexpr int32_t wsTopDouble = 1345;        // 1344 hitting
inline constexpr int32_t wsTopRise = 1346;          // 1345's second strike hitting
inline constexpr int32_t wsTopGrabFinisher = 1353;  // 1352 catching

// Her object kinds 1..10; 0 and 11..127 run lintra's default kind. Limits on kinds 1, 3 and 6 only.
inline constexpr int32_t wskFirstKind = 1;
inline constexpr int32_t wskLastKind = 10;
inline constexpr int32_t wskExplosion = 8;    // the super dash's follow-up
inline constexpr int32_t wskSuperPillar = 9;  // the top super's closing strike
inline constexpr int32_t wskBlackout = 10;    // the grab super's catch
inline constexpr int32_t wskRisingShot = 3;   // limit 1
inline constexpr int32_t wskSinkingShot = 6;  // limit 1
