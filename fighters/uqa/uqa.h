#pragma once
// Fighter uqa (character id 1): her setup, her action numbers and her object kinds. Everything she does
// lives in her side's record; the engine reaches her through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kUqaId = 1;

// The setup that fighter loading runs for her.
void SetupUqa(int32_t slot);
// Her setup table (what SetupUqa stores), for the roster and the tools.
const kit::FighterDef& UqaDef();

// Her own actions, 1280..1376 (1285 and every number past 1376 run 1280's handler).
inline constexpr int32_t uqaStandLP = 1280;
inline constexpr int32_t uqaStandLK = 1281;
inline constexpr int32_t uqaStandHK = 1282;
inline constexpr int32_t uqaStandHP = 1283;
inline constexpr int32_t uqaSecondJump = 1284;
inline constexpr int32_t uqaKickExLandingStrike = 1286;
inline constexpr int32_t uqaForwardHP = 1287;
inline constexpr int32_t uqaCrouchLP = 1290;
inline constexpr int32_t uqaCrouchLPForward = 1291;
inline constexpr int32_t uqaCrouchLK = 1292;
inline constexpr int32_t uqaCrouchHP = 1293;
inline constexpr int32_t uqaSweep = 1294;
inline constexpr int32_t uqaGroundTopShot = 1295;
inline constexpr int32_t uqaAirTopSuper = 1296;
inline constexpr int32_t uqaAirLP = 1297;
inline constexpr int32_t uqaAirHP = 1298;
inline constexpr int32_t uqaAirLK = 1299;
inline constexpr int32_t uqaAirHK = 1300;
inline constexpr int32_t uqaAirHKNeutral = 1301;
inline constexpr int32_t uqaDownDownLP = 1302;
inline constexpr int32_t uqaDownDownHP = 1303;
inline constexpr int32_t uqaDownDownEx = 1304;
inline constexpr int32_t uqaRun = 1305;
inline constexpr int32_t uqaLongLanding = 1306;
inline constexpr int32_t uqaDashHP = 1307;
inline constexpr int32_t uqaDashHK = 1308;
inline constexpr int32_t uqaThrow = 1309;
inline constexpr int32_t uqaThrowBack = 1312;
inline constexpr int32_t uqaAirDownHP = 1313;
inline constexpr int32_t uqaSuperLP = 1314;
inline constexpr int32_t uqaQuarterBackLP = 1315;
inline constexpr int32_t uqaQuarterBackHP = 1316;
inline constexpr int32_t uqaQuarterBackEx = 1317;
inline constexpr int32_t uqaDashLP = 1318;
inline constexpr int32_t uqaDashLK = 1319;
inline constexpr int32_t uqaQuarterBackLK = 1320;
inline constexpr int32_t uqaQuarterBackHK = 1321;
inline constexpr int32_t uqaQuarterBackKickEx = 1322;
inline constexpr int32_t uqaQuarterBackKickExDive = 1323;
inline constexpr int32_t uqaBackDash = 1324;
inline constexpr int32_t uqaVolleyLP = 1325;
inline constexpr int32_t uqaVolleyEx = 1331;
inline constexpr int32_t uqaAirDownDownLP = 1332;
inline constexpr int32_t uqaAirDownDownHP = 1333;
inline constexpr int32_t uqaAirDownDownEx = 1334;
inline constexpr int32_t uqaVolleyHP = 1335;
inline constexpr int32_t uqaSuperHP = 1341;
inline constexpr int32_t uqaRunFollowUp = 1342;
inline constexpr int32_t uqaAirDashForward = 1343;
inline constexpr int32_t uqaAirDashBack = 1344;
inline constexpr int32_t uqaForwardHK = 1345;
inline constexpr int32_t uqaTurnAroundHP = 1346;
inline constexpr int32_t uqaBackSuper = 1350;
inline constexpr int32_t uqaAirVolleyLP = 1355;
inline constexpr int32_t uqaAirVolleyEx = 1361;
inline constexpr int32_t uqaAirThrow = 1363;
inline constexpr int32_t uqaRunStop = 1368;
inline constexpr int32_t uqaMarkLP = 1369;
inline constexpr int32_t uqaMarkHP = 1370;
inline constexpr int32_t uqaMarkEx = 1371;
inline constexpr int32_t uqaMarkLK = 1372;
inline constexpr int32_t uqaMarkHK = 1373;
inline constexpr int32_t uqaMarkKickEx = 1374;
inline constexpr int32_t uqaAirTopSuperHeavy = 1375;
inline constexpr int32_t uqaFirstOwn = uqaStandLP;
inline constexpr int32_t uqaLastOwn = 1376;
inline constexpr int32_t kUqaOwnActions = uqaLastOwn - uqaFirstOwn;  // 96: every number but 1285

// Her object kinds, 1..95 (0 and 96..127 run kind 1's handler).
inline constexpr int32_t uqkSpark = 1;
inline constexpr int32_t uqkVolleyFirst = 2;  // 2..6: the volley's shots
inline constexpr int32_t uqkVolleyLast = 6;
inline constexpr int32_t uqkExVolleyFirst = 7;  // 7..9: the gauge volley's shots
inline constexpr int32_t uqkExVolleyLast = 9;
inline constexpr int32_t uqkHeavyVolleyFirst = 21;  // 21..25: the heavy volley's shots
inline constexpr int32_t uqkHeavyVolleyLast = 25;
inline constexpr int32_t uqkMarker = 76;          // a target marker
inline constexpr int32_t uqkRainOnHer = 52;       // the rain's drops that strike her
inline constexpr int32_t uqkRainOnOpponent = 53;  // ... and those that strike the opponent
inline constexpr int32_t uqkRainLanded = 54;
inline constexpr int32_t uqkScatter = 63;      // a marker cashed in by her marker super
inline constexpr int32_t uqkSlowScatter = 77;  // ... by her kick cash-in
inline constexpr int32_t uqkHomingShot = 64;
inline constexpr int32_t uqkBlast = 65;
inline constexpr int32_t uqkSlowHoming = 80;
inline constexpr int32_t uqkSlowBlast = 81;
inline constexpr int32_t uqkPillar = 83;  // the top super's pillars, flames, flame tops and embers
inline constexpr int32_t uqkFlame = 89;
inline constexpr int32_t uqkFlameTop = 90;
inline constexpr int32_t uqkEmber = 91;
inline constexpr int32_t uqkJoltShot = 92;
inline constexpr int32_t uqkHitSpark = 93;  // the volley shots' spark at a contact
inline constexpr int32_t uqkFirstKind = 1;
inline constexpr int32_t uqkLastKind = 95;
inline constexpr int32_t kUqaMarkerLimit = 16;
