#pragma once
// Fighter obel (character id 4): his setup, his action numbers and his object kinds. Everything he does
// lives in his side's record; the engine reaches him through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kObelId = 4;

// The setup that fighter loading runs for him.
void SetupObel(int32_t slot);
// His setup table (what SetupObel stores), for the roster and the tools.
const kit::FighterDef& ObelDef();

// His own actions, 1280..1356 (1317 and every number past 1356 run the jab's handler).
inline constexpr int32_t oblJab = 1280;
inline constexpr int32_t oblFarLK = 1281;
inline constexpr int32_t oblFarHK = 1282;
inline constexpr int32_t oblNearHP = 1283;
inline constexpr int32_t oblFarHP = 1284;
inline constexpr int32_t oblForwardLP = 1285;
inline constexpr int32_t oblJab2 = 1286;  // the second jab; the two alternate
inline constexpr int32_t oblDownDownLP = 1287;
inline constexpr int32_t oblDownDownHP = 1288;
inline constexpr int32_t oblDownDownEx = 1289;
inline constexpr int32_t oblCrouchLP = 1290;
inline constexpr int32_t oblDoubleQuarterHP = 1291;
inline constexpr int32_t oblCrouchLK = 1292;
inline constexpr int32_t oblCrouchHP = 1293;
inline constexpr int32_t oblCrouchHK = 1294;
inline constexpr int32_t oblNearHK = 1295;
inline constexpr int32_t oblDoubleQuarterLP = 1296;
inline constexpr int32_t oblAirLP = 1297;
inline constexpr int32_t oblAirHP = 1298;
inline constexpr int32_t oblAirLK = 1299;
inline constexpr int32_t oblAirHK = 1300;
inline constexpr int32_t oblShortRush = 1301;  // installed; nothing enters it
inline constexpr int32_t oblLongRush = 1302;   // installed; nothing enters it
inline constexpr int32_t oblGaugeRush = 1303;  // installed; nothing enters it
inline constexpr int32_t oblNearLK = 1304;
inline constexpr int32_t oblHop = 1305;
inline constexpr int32_t oblLongLanding = 1306;
inline constexpr int32_t oblDashHP = 1307;
inline constexpr int32_t oblDashHK = 1308;
inline constexpr int32_t oblThrow = 1309;
inline constexpr int32_t oblThrowSlam = 1310;   // the grab's hold that ends in a slam
inline constexpr int32_t oblGrab2Throw = 1311;  // the second grab's throw
inline constexpr int32_t oblGrab2 = 1312;       // a second grab nothing enters
inline constexpr int32_t oblAirBackHP = 1313;
inline constexpr int32_t oblCrouchForwardLP = 1314;
inline constexpr int32_t oblBackStepStrike = 1315;  // the back step lands into it while HP is held
inline constexpr int32_t oblAirSuperHP = 1316;
inline constexpr int32_t oblDashLP = 1318;
inline constexpr int32_t oblDashLK = 1319;  // a dash attack nothing enters
inline constexpr int32_t oblShotLP = 1320;
inline constexpr int32_t oblShotHP = 1321;
inline constexpr int32_t oblShotEx = 1322;
inline constexpr int32_t oblAirSuperLP = 1323;
inline constexpr int32_t oblBackStep = 1324;
inline constexpr int32_t oblAirForwardLP = 1325;
inline constexpr int32_t oblAirForwardHP = 1326;
inline constexpr int32_t oblAirForwardEx = 1327;
inline constexpr int32_t oblAirSpin = 1328;       // 1348 turns into it
inline constexpr int32_t oblAirHeavySpin = 1329;  // 1349 turns into it
inline constexpr int32_t oblAirBackEx = 1330;
inline constexpr int32_t oblMaxSuper = 1331;
inline constexpr int32_t oblFlight = 1332;  // the max move turns into it
inline constexpr int32_t oblTopSuper = 1333;
inline constexpr int32_t oblAirDiveLK = 1334;
inline constexpr int32_t oblAirDiveHK = 1335;
inline constexpr int32_t oblAirKickEx = 1336;
inline constexpr int32_t oblAirKickExLK = 1337;  // the gauge dive's follow-up with LK held
inline constexpr int32_t oblAirKickExHK = 1338;  // the gauge dive's follow-up with HK held
inline constexpr int32_t oblRebound = 1339;      // the gauge dive's follow-up with a punch held
inline constexpr int32_t oblHalfCircle = 1340;
inline constexpr int32_t oblHalfCircleLift = 1341;  // the command grab's hit turns into it
inline constexpr int32_t oblRelease1 = 1342;        // the charged shot let go: one shot ...
inline constexpr int32_t oblRelease5 = 1346;        // ... to five
inline constexpr int32_t oblPowerUp = 1347;
inline constexpr int32_t oblAirHookLP = 1348;
inline constexpr int32_t oblAirHookHP = 1349;
inline constexpr int32_t oblForwardHP = 1350;
inline constexpr int32_t oblQuarterBackHP = 1351;
inline constexpr int32_t oblRush = 1352;         // the dash heavy punch's hit turns into it
inline constexpr int32_t oblAirDiveTwin = 1353;  // installed; nothing enters it
inline constexpr int32_t oblAirDiveEx2 = 1354;   // installed; nothing enters it
inline constexpr int32_t oblQuarterForwardKick = 1355;
inline constexpr int32_t oblFarHKHeld = 1356;  // the far heavy kick's follow-up while HK stays held
inline constexpr int32_t oblFirstOwn = oblJab;
inline constexpr int32_t oblLastOwn = 1356;
inline constexpr int32_t oblNoMove = 1317;                            // runs the jab's handler
inline constexpr int32_t kObelOwnActions = oblLastOwn - oblFirstOwn;  // 76: every number but 1317

// His object kinds, 1..39 (0 and 40..127 run the default kind).
inline constexpr int32_t obkShot = 2;           // the ground shot; two at a time
inline constexpr int32_t obkPowerUp = 38;       // the power-up's timer, shown by his gauge
inline constexpr int32_t obkPowerUpLife = 280;  // frames it lives
inline constexpr int32_t obkFirstKind = 1;
inline constexpr int32_t obkLastKind = 39;
