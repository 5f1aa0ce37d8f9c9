#pragma once
// Fighter dorvan (character id 8): his setup, his action numbers and his object kinds. Everything he does
// lives in his side's record; the engine reaches him through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kDorvanId = 8;

// The setup that fighter loading runs for him.
void SetupDorvan(int32_t slot);
// His setup table (what SetupDorvan stores), for the roster and the tools.
const kit::FighterDef& DorvanDef();

// His own actions (63 numbers between 1280 and 1352; the gaps play the jab).
inline constexpr int32_t dvnStandLP = 1280;  // the jab; also every own number without a move
inline constexpr int32_t dvnNearLK = 1281;
inline constexpr int32_t dvnFarHK = 1282;
inline constexpr int32_t dvnStandHP = 1283;
inline constexpr int32_t dvnNearHK = 1284;
inline constexpr int32_t dvnFarLK = 1285;
inline constexpr int32_t dvnStandHPFollowUp = 1286;
inline constexpr int32_t dvnCrouchLP = 1290;
inline constexpr int32_t dvnCrouchSpare = 1291;
inline constexpr int32_t dvnCrouchLK = 1292;
inline constexpr int32_t dvnCrouchHP = 1293;
inline constexpr int32_t dvnCrouchHK = 1294;
inline constexpr int32_t dvnAirLP = 1297;
inline constexpr int32_t dvnAirHP = 1298;
inline constexpr int32_t dvnAirHK = 1300;
inline constexpr int32_t dvnAirLK = 1301;
inline constexpr int32_t dvnForwardShotLK = 1302;
inline constexpr int32_t dvnForwardShotHK = 1303;
inline constexpr int32_t dvnForwardShotEx = 1304;
inline constexpr int32_t dvnDash = 1305;
inline constexpr int32_t dvnLongLanding = 1306;
inline constexpr int32_t dvnRunningGrab = 1307;
inline constexpr int32_t dvnLeapingStrike = 1308;
inline constexpr int32_t dvnThrow = 1309;
inline constexpr int32_t dvnThrowDone = 1310;
inline constexpr int32_t dvnDownDownLP = 1312;
inline constexpr int32_t dvnDownDownHP = 1313;
inline constexpr int32_t dvnDownDownEx = 1314;
inline constexpr int32_t dvnForwardFlip = 1318;
inline constexpr int32_t dvnBackFlip = 1319;
inline constexpr int32_t dvnForwardLP = 1320;
inline constexpr int32_t dvnAirShotLK = 1321;
inline constexpr int32_t dvnAirShotHK = 1322;
inline constexpr int32_t dvnAirShotEx = 1323;
inline constexpr int32_t dvnBackDash = 1324;
inline constexpr int32_t dvnBackMotionLK = 1325;
inline constexpr int32_t dvnBackMotionHK = 1326;
inline constexpr int32_t dvnBackMotionEx = 1327;
inline constexpr int32_t dvnSuperLP = 1328;
inline constexpr int32_t dvnAirSuper = 1331;
inline constexpr int32_t dvnSuperHP = 1334;
inline constexpr int32_t dvnTopSuperLP = 1336;
inline constexpr int32_t dvnTopSuperHP = 1342;
inline constexpr int32_t dvnAirDownDownLK = 1344;
inline constexpr int32_t dvnAirDownDownHK = 1345;
inline constexpr int32_t dvnForwardHP = 1348;
inline constexpr int32_t dvnChargeSuper = 1349;
inline constexpr int32_t dvnLastOwn = 1352;
inline constexpr int32_t kDorvanOwnActions = 63;

// His object kinds, 1..26 (0 and 27..127 run the one-frame default).
inline constexpr int32_t dvkFirstKind = 1;
inline constexpr int32_t dvkLastKind = 26;
