#pragma once
// Fighter lintra (character id 9): her setup, her action numbers and her object kinds. Everything she does
// lives in her side's record; the engine reaches her through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kLintraId = 9;

// The setup that fighter loading runs for her.
void SetupLintra(int32_t slot);
// Her setup table (what SetupLintra stores), for the roster and the tools.
const kit::FighterDef& LintraDef();

// Her own actions (48 entries); every other own number runs the standing light punch, which turns the
// action into 1280 on its first frame.
inline constexpr int32_t lnStandLP = 1280;
inline constexpr int32_t lnStandLK = 1281;
inline constexpr int32_t lnStandHK = 1282;
inline constexpr int32_t lnStandHP = 1283;
inline constexpr int32_t lnForwardLP = 1284;
inline constexpr int32_t lnOverhead = 1287;  // nothing enters it
inline constexpr int32_t lnCrouchLP = 1290;
inline constexpr int32_t lnCrouchUnused = 1291;  // nothing enters it
inline constexpr int32_t lnCrouchLK = 1292;
inline constexpr int32_t lnCrouchHP = 1293;
inline constexpr int32_t lnCrouchHK = 1294;
inline constexpr int32_t lnAirLP = 1297;
inline constexpr int32_t lnAirHPRising = 1298;
inline constexpr int32_t lnAirLK = 1299;
inline constexpr int32_t lnAirHK = 1300;
inline constexpr int32_t lnAirHKNeutral = 1301;  // from a neutral jump; the same handler as 1300
inline constexpr int32_t lnAirHPFalling = 1302;
inline constexpr int32_t lnDash = 1305;         // a low hop forward
inline constexpr int32_t lnLongLanding = 1306;  // the long landing's handler under her own number
inline constexpr int32_t lnDashLP = 1307;       // dash attacks: nothing of hers enters them
inline constexpr int32_t lnDashHP = 1308;
inline constexpr int32_t lnGrab = 1309;
inline constexpr int32_t lnGrabHold = 1310;
inline constexpr int32_t lnThrowSecond = 1311;  // nothing enters it
inline constexpr int32_t lnGrabSecond = 1312;   // the grab's handler; nothing enters it
inline constexpr int32_t lnDashLK = 1318;
inline constexpr int32_t lnDashHK = 1319;
inline constexpr int32_t lnBackSpecialLP = 1320;
inline constexpr int32_t lnBackSpecialHP = 1321;
inline constexpr int32_t lnStockShotLP = 1322;  // each spends a stock
inline constexpr int32_t lnStockShotHP = 1323;
inline constexpr int32_t lnBackDash = 1324;  // the back step's handler under her own number
inline constexpr int32_t lnBackDashLanding = 1325;
inline constexpr int32_t lnSuper = 1326;
inline constexpr int32_t lnStockShotFollow = 1327;
inline constexpr int32_t lnFullStockSuper = 1328;  // needs all six stocks
inline constexpr int32_t lnFullStockFollow = 1329;
inline constexpr int32_t lnAirSpecialLP = 1330;
inline constexpr int32_t lnAirSpecialHP = 1331;
inline constexpr int32_t lnAirSpecialFollowLP = 1332;
inline constexpr int32_t lnAirSpecialFollowHP = 1333;
inline constexpr int32_t lnReload = 1334;  // stock back to six
inline constexpr int32_t lnAirSuper = 1335;
inline constexpr int32_t lnLongHop = 1336;
inline constexpr int32_t lnHopStrikeTakeOff = 1337;
inline constexpr int32_t lnHopStrike = 1338;
inline constexpr int32_t lnShortHop = 1339;
inline constexpr int32_t lnDashEnd = 1368;  // nothing enters it
inline constexpr int32_t kLintraOwnActions = 48;

// Her stock of shots, shown by her gauge: WorkVars[0], six when full.
inline constexpr int32_t kLintraStockVar = 0;
inline constexpr int32_t kLintraFullStock = 6;

// Her object kinds 1..19; 0 and 20..127 run the default kind. Only kind 1 has a limit.
inline constexpr int32_t lnkFirstKind = 1;
inline constexpr int32_t lnkLastKind = 19;
inline constexpr int32_t lnkLimitedKind = 1;
inline constexpr int32_t kLintraKind1Limit = 5;
inline constexpr int32_t lnkStrikeSpark = 18;  // and 19: the hop strike's sparks, by turns
