#pragma once
// Fighter qev (character id 3): his setup, his action numbers and his object kinds. Everything he does
// lives in his side's record; the engine reaches him through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kQevId = 3;

// The setup that fighter loading runs for him.
void SetupQev(int32_t slot);
// His setup table (what SetupQev stores), for the roster and the tools.
const kit::FighterDef& QevDef();

// His own actions with entries of their own (68 numbers in 1280..1356).
inline constexpr int32_t qevStandLP = 1280;  // also every own number without an entry
inline constexpr int32_t qevStandLK = 1281;
inline constexpr int32_t qevFarHK = 1282;
inline constexpr int32_t qevCloseHP = 1283;
inline constexpr int32_t qevFarHP = 1284;
inline constexpr int32_t qevForwardLP = 1285;
inline constexpr int32_t qevMaxSuperLight = 1286;
inline constexpr int32_t qevMaxSuperHeavy = 1287;
inline constexpr int32_t qevSuperLK = 1288;
inline constexpr int32_t qevSuperHK = 1289;
inline constexpr int32_t qevCrouchLP = 1290;
inline constexpr int32_t qevCrouchLK = 1292;
inline constexpr int32_t qevCrouchHP = 1293;
inline constexpr int32_t qevCrouchHK = 1294;
inline constexpr int32_t qevCloseHK = 1295;
inline constexpr int32_t qevAirDiveSuper = 1296;
inline constexpr int32_t qevAirLP = 1297;
inline constexpr int32_t qevAirHP = 1298;
inline constexpr int32_t qevAirLK = 1299;
inline constexpr int32_t qevAirHK = 1300;
inline constexpr int32_t qevSecondJumpUp = 1301;
inline constexpr int32_t qevSecondJumpForward = 1302;
inline constexpr int32_t qevSecondJumpBack = 1303;
inline constexpr int32_t qevDash = 1305;
inline constexpr int32_t qevLongLanding = 1306;  // the handler of 81
inline constexpr int32_t qevDashHP = 1307;
inline constexpr int32_t qevDashHK = 1308;
inline constexpr int32_t qevThrow = 1309;
inline constexpr int32_t qevThrowFirst = 1310;
inline constexpr int32_t qevThrowSecond = 1311;
inline constexpr int32_t qevAirThrow = 1312;
inline constexpr int32_t qevAirThrowFirst = 1313;
inline constexpr int32_t qevAirThrowSecond = 1314;
inline constexpr int32_t qevDashLP = 1318;
inline constexpr int32_t qevDashLK = 1319;
inline constexpr int32_t qevBackStep = 1324;  // the handler of 700
inline constexpr int32_t qevFirstSpecial = 1325;
inline constexpr int32_t qevRollLP = 1325;
inline constexpr int32_t qevRollHP = 1327;
inline constexpr int32_t qevRollEx = 1331;
inline constexpr int32_t qevSpinLP = 1334;
inline constexpr int32_t qevSpinHP = 1335;
inline constexpr int32_t qevSpinEx = 1336;
inline constexpr int32_t qevAirSpecialLPForward = 1337;
inline constexpr int32_t qevAirSpecialHPForward = 1338;
inline constexpr int32_t qevAirSpecialEx = 1339;
inline constexpr int32_t qevShotLP = 1341;
inline constexpr int32_t qevShotHP = 1342;
inline constexpr int32_t qevShotEx = 1343;
inline constexpr int32_t qevCrouchSpecial = 1344;
inline constexpr int32_t qevAirSpecialLKBack = 1345;
inline constexpr int32_t qevAirSpecialHKBack = 1346;
inline constexpr int32_t qevAirSpecialKickEx = 1347;
inline constexpr int32_t qevSuperChain = 1349;
inline constexpr int32_t qevTopSuper = 1353;
inline constexpr int32_t qevAirSuperSpare = 1354;
inline constexpr int32_t qevAirSuperLK = 1355;
inline constexpr int32_t qevAirSuperHK = 1356;
inline constexpr int32_t qevLastOwn = qevAirSuperHK;
inline constexpr int32_t kQevOwnActions = 68;

// His object kinds, 2..36 (0, 1 and 37..127 run the default handler, which frees the object).
inline constexpr int32_t qvkShotLight = 2;       // from 1341
inline constexpr int32_t qvkShotHeavy = 3;       // from 1342
inline constexpr int32_t qvkShotLightBurst = 4;  // kind 2 after contact
inline constexpr int32_t qvkShotHeavyBurst = 5;  // kind 3 after contact
inline constexpr int32_t qvkFirstSuperObject = 24;
inline constexpr int32_t qvkLastSuperObject = 29;
inline constexpr int32_t qvkFirstKind = 2;
inline constexpr int32_t qvkLastKind = 36;
