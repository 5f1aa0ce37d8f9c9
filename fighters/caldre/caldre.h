#pragma once
// Fighter caldre (character id 2): her setup, her action numbers and her object kinds. Everything she does
// lives in her side's record; the engine reaches her through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kCaldreId = 2;

// The setup that fighter loading runs for her.
void SetupCaldre(int32_t slot);
// Her setup table (what SetupCaldre stores), for the roster and the tools.
const kit::FighterDef& CaldreDef();

// Her own actions: every number from 1280 to 1365 except the six below has an entry (80 in all); those
// six and every number above 1365 run the standing light punch under their own number.
inline constexpr int32_t cldStandLP = 1280;  // also every own number without a move of its own
inline constexpr int32_t cldStandLK = 1281;
inline constexpr int32_t cldFarHK = 1282;
inline constexpr int32_t cldNearHP = 1283;
inline constexpr int32_t cldFarHP = 1284;
inline constexpr int32_t cldFirstDive = 1285;  // 1285..1289: her dives
inline constexpr int32_t cldStraightDive = 1285;
inline constexpr int32_t cldForwardDive = 1286;
inline constexpr int32_t cldTurningDive = 1287;
inline constexpr int32_t cldDiveLanding = 1288;     // after the straight dive
inline constexpr int32_t cldDiveLandingFar = 1289;  // after the other two
inline constexpr int32_t cldLastDive = 1289;
inline constexpr int32_t cldCrouchLP = 1290;
inline constexpr int32_t cldCrouchForwardLK = 1291;
inline constexpr int32_t cldCrouchLK = 1292;
inline constexpr int32_t cldCrouchHP = 1293;
inline constexpr int32_t cldCrouchHK = 1294;
inline constexpr int32_t cldNearHK = 1295;
inline constexpr int32_t cldSatellites = 1296;  // refused while two kind-21 satellites live
inline constexpr int32_t cldRisingAirLP = 1297;
inline constexpr int32_t cldAirHP = 1298;
inline constexpr int32_t cldAirLK = 1299;
inline constexpr int32_t cldAirHK = 1300;
inline constexpr int32_t cldFallingAirLP = 1302;
inline constexpr int32_t cldQuakeFirst = 1303;
inline constexpr int32_t cldQuakeSecond = 1304;
inline constexpr int32_t cldDash = 1305;
inline constexpr int32_t cldLongLanding = 1306;  // the long landing's handler under her own number
inline constexpr int32_t cldDashHP = 1307;
inline constexpr int32_t cldDashHK = 1308;
inline constexpr int32_t cldThrow = 1309;
inline constexpr int32_t cldThrowHold = 1310;
inline constexpr int32_t cldThrowSecond = 1311;
inline constexpr int32_t cldThrowSecondStart = 1312;
inline constexpr int32_t cldDarkDash = 1313;
inline constexpr int32_t cldCounterDash = 1314;
inline constexpr int32_t cldCounterBurst = 1315;
inline constexpr int32_t cldDashLP = 1318;
inline constexpr int32_t cldDashLK = 1319;
inline constexpr int32_t cldSeize = 1320;
inline constexpr int32_t cldSeizeHold = 1321;
inline constexpr int32_t cldSeizeFinish = 1323;
inline constexpr int32_t cldBackDash = 1324;  // the back step's handler under her own number
inline constexpr int32_t cldLowThrust = 1325;
inline constexpr int32_t cldHeavyLowThrust = 1326;
inline constexpr int32_t cldDoubleLowThrust = 1327;
inline constexpr int32_t cldAdvancingBurst = 1328;
inline constexpr int32_t cldReturningBurst = 1329;
inline constexpr int32_t cldSkyStrikeBehind = 1330;
inline constexpr int32_t cldSkyStrikeAhead = 1331;
inline constexpr int32_t cldTripleBurst = 1332;
inline constexpr int32_t cldScatterBurst = 1333;
inline constexpr int32_t cldAirShot = 1334;
inline constexpr int32_t cldAirHeavyShot = 1335;
inline constexpr int32_t cldAirGaugeShot = 1336;
inline constexpr int32_t cldAirRush = 1337;
inline constexpr int32_t cldAirHeavyRush = 1338;
inline constexpr int32_t cldAirGaugeRush = 1339;
inline constexpr int32_t cldRushFlurry = 1340;
inline constexpr int32_t cldRushFinisher = 1341;
inline constexpr int32_t cldAirBarrage = 1342;
inline constexpr int32_t cldAdvancingBurst2 = 1343;
inline constexpr int32_t cldAdvancingBurst3 = 1344;
inline constexpr int32_t cldShortBurst3 = 1345;
inline constexpr int32_t cldGaugeCharge = 1346;
inline constexpr int32_t cldAirHeavyBarrage = 1347;
inline constexpr int32_t cldFirstGrabSuper = 1350;  // 1350..1354: the dragging grab super
inline constexpr int32_t cldDrag = 1351;
inline constexpr int32_t cldDragLift = 1352;
inline constexpr int32_t cldDragFinish = 1353;
inline constexpr int32_t cldRecoilHop = 1354;  // after a guarded dragging grab
inline constexpr int32_t cldLastGrabSuper = 1354;
inline constexpr int32_t cldLowParryStrike = 1355;
inline constexpr int32_t cldFirstRecoil =
    1356;  // 1356..1359: the command grab, its lift, slam and recoil hop
inline constexpr int32_t cldCommandGrab = 1356;
inline constexpr int32_t cldCommandLift = 1357;
inline constexpr int32_t cldCommandSlam = 1358;
inline constexpr int32_t cldCommandRecoil = 1359;  // after a guarded command grab
inline constexpr int32_t cldLastRecoil = 1359;
inline constexpr int32_t cldReturningBurst2 = 1360;
inline constexpr int32_t cldReturningBurst3 = 1361;
inline constexpr int32_t cldRearBurst3 = 1362;
inline constexpr int32_t cldForwardLP = 1363;
inline constexpr int32_t cldForwardLK = 1364;
inline constexpr int32_t cldQuakeThird = 1365;
inline constexpr int32_t cldFirstOwn = cldStandLP;
inline constexpr int32_t cldLastOwn = cldQuakeThird;
// The numbers in her range without an entry of their own.
inline constexpr int32_t kCaldreUnlisted[] = {1301, 1316, 1317, 1322, 1348, 1349};
inline constexpr int32_t kCaldreOwnActions = 80;

// Her object kinds, 1..36 (0 and 37..127 run kind 1's handler); 1..32 have a limit, 33..36 never
// get one, so they are never admitted.
inline constexpr int32_t cdkFirstKind = 1;
inline constexpr int32_t cdkLastLimitKind = 32;
inline constexpr int32_t cdkLastKind = 36;
inline constexpr int32_t cdkSatelliteFirst = 20;  // the satellites her gauge shows
inline constexpr int32_t cdkSatelliteSecond = 21;
inline constexpr int32_t cdkCounterBurst = 28;  // requested by the counter burst
