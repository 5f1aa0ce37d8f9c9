#pragma once
// Fighter wyx (character id 6): her setup, her action numbers and her object kinds. Everything she does
// lives in her side's record; the engine reaches her through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kWyxId = 6;

// The setup that fighter loading runs for her.
void SetupWyx(int32_t slot);
// Her setup table (what SetupWyx stores), for the roster and the tools.
const kit::FighterDef& WyxDef();

// Her own actions (59 numbers between 1280 and 1348; every other own number runs the far jab).
inline constexpr int32_t wyxFarLP = 1280;  // also every own number without a move of its own
inline constexpr int32_t wyxStandLK = 1281;
inline constexpr int32_t wyxStandHK = 1282;
inline constexpr int32_t wyxCloseHP = 1283;
inline constexpr int32_t wyxFarHP = 1286;
inline constexpr int32_t wyxCrouchLP = 1290;
inline constexpr int32_t wyxCrouchSpare = 1291;  // installed, never entered
inline constexpr int32_t wyxCrouchLK = 1292;
inline constexpr int32_t wyxCrouchHP = 1293;
inline constexpr int32_t wyxSweep = 1294;
inline constexpr int32_t wyxAirLP = 1297;
inline constexpr int32_t wyxAirHP = 1298;
inline constexpr int32_t wyxAirLKNeutral = 1299;  // from a neutral jump
inline constexpr int32_t wyxAirHK = 1300;
inline constexpr int32_t wyxAirLK = 1301;
inline constexpr int32_t wyxRushLP = 1302;  // down, forward, down, forward + LP
inline constexpr int32_t wyxRushHP = 1303;
inline constexpr int32_t wyxAirRush = 1304;
inline constexpr int32_t wyxDash = 1305;
inline constexpr int32_t wyxLongLanding = 1306;  // installed, never entered
inline constexpr int32_t wyxDashGrab = 1307;
inline constexpr int32_t wyxJumpKick = 1308;  // installed, never entered
inline constexpr int32_t wyxThrow = 1309;
inline constexpr int32_t wyxThrowCarry = 1310;
inline constexpr int32_t wyxThrowSlam = 1311;
inline constexpr int32_t wyxDownDownLP = 1312;
inline constexpr int32_t wyxDownDownHP = 1313;
inline constexpr int32_t wyxDownDownEx = 1314;
inline constexpr int32_t wyxDashFlipForward = 1318;
inline constexpr int32_t wyxDashFlipBack = 1319;
inline constexpr int32_t wyxNearLP = 1320;
inline constexpr int32_t wyxQuarterBackLK = 1321;
inline constexpr int32_t wyxQuarterBackHK = 1322;
inline constexpr int32_t wyxQuarterBackKickEx = 1323;
inline constexpr int32_t wyxBackDash = 1324;
inline constexpr int32_t wyxQuarterBackLP = 1325;
inline constexpr int32_t wyxQuarterBackHP = 1326;
inline constexpr int32_t wyxQuarterBackPunchEx = 1327;
inline constexpr int32_t wyxAirSuperLK = 1328;
inline constexpr int32_t wyxSuper = 1329;
inline constexpr int32_t wyxSuperSecond = 1330;
inline constexpr int32_t wyxSuperThird = 1331;
inline constexpr int32_t wyxSuperFourth = 1332;
inline constexpr int32_t wyxSuperFifth = 1333;
inline constexpr int32_t wyxGuardCancelLK = 1334;
inline constexpr int32_t wyxAirSuperHK = 1335;
inline constexpr int32_t wyxAirSuperFollowUp = 1336;
inline constexpr int32_t wyxDiveKick = 1337;
inline constexpr int32_t wyxTopSuper = 1338;
inline constexpr int32_t wyxTopSuperFollowUp = 1339;
inline constexpr int32_t wyxGuardCancelHK = 1340;
inline constexpr int32_t wyxDownDownKick = 1341;
inline constexpr int32_t wyxAirDownDownKick = 1342;  // also what 1341 goes on to
inline constexpr int32_t wyxAirDownDownFollowUp = 1343;
inline constexpr int32_t wyxDownDownKickEx = 1344;
inline constexpr int32_t wyxKickExSecond = 1345;
inline constexpr int32_t wyxKickExThird = 1346;
inline constexpr int32_t wyxDashGrabHold = 1347;
inline constexpr int32_t wyxDashGrabFinish = 1348;
inline constexpr int32_t wyxFirstOwn = wyxFarLP;
inline constexpr int32_t wyxLastOwn = wyxDashGrabFinish;
inline constexpr int32_t kWyxOwnActions = 59;

// Her object kinds, 1..11 (0 and 12..127 run kind 1's handler).
inline constexpr int32_t wykFirstKind = 1;
inline constexpr int32_t wykLastKind = 11;
