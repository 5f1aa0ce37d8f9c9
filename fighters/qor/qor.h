#pragma once
// Fighter qor (character id 7): its setup, its action numbers and its object kinds. Everything it does
// lives in its side's record; the engine reaches it through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kQorId = 7;

// The setup that fighter loading runs for it.
void SetupQor(int32_t slot);
// Its setup table (what SetupQor stores), for the roster and the tools.
const kit::FighterDef& QorDef();

// Its own actions: every number from 1280 to 1370 except those in kQorUnlisted (71 in all). The unlisted
// ones and every number above 1370 play the far standing light punch 1327.
inline constexpr int32_t qrStandLP = 1280;  // near
inline constexpr int32_t qrStandLK = 1281;
inline constexpr int32_t qrFarHK = 1282;
inline constexpr int32_t qrNearHP = 1283;
inline constexpr int32_t qrGroundSpecial = 1284;
inline constexpr int32_t qrGroundSpecialGauge = 1285;
inline constexpr int32_t qrFarHP = 1286;
inline constexpr int32_t qrForwardHP = 1287;
inline constexpr int32_t qrHiddenMove = 1288;
inline constexpr int32_t qrCrouchLP = 1290;
inline constexpr int32_t qrCrouchUnused = 1291;  // nothing enters it
inline constexpr int32_t qrCrouchLK = 1292;
inline constexpr int32_t qrCrouchHP = 1293;
inline constexpr int32_t qrCrouchHK = 1294;
inline constexpr int32_t qrGroundSpecialNeutral = 1295;
inline constexpr int32_t qrLoopingStrike = 1296;  // nothing enters it
inline constexpr int32_t qrAirLP = 1297;
inline constexpr int32_t qrAirHP = 1298;
inline constexpr int32_t qrAirLK = 1299;
inline constexpr int32_t qrAirHK = 1300;
inline constexpr int32_t qrAirUnused = 1301;  // nothing enters it
inline constexpr int32_t qrRun = 1305;
inline constexpr int32_t qrLongLanding = 1306;  // the long landing's handler under its own number
inline constexpr int32_t qrDashHP = 1307;
inline constexpr int32_t qrDashHK = 1308;
inline constexpr int32_t qrThrow = 1309;
inline constexpr int32_t qrThrowHold = 1310;
inline constexpr int32_t qrUnguardableStrike = 1311;  // nothing enters it
inline constexpr int32_t qrDashUnused = 1318;         // nothing enters it
inline constexpr int32_t qrForwardLP = 1320;
inline constexpr int32_t qrBackDash = 1324;  // the back step's handler under its own number
inline constexpr int32_t qrAirSpecialLanding = 1326;
inline constexpr int32_t qrFarLP = 1327;  // also every own number without a move of its own
inline constexpr int32_t qrNearHK = 1328;
inline constexpr int32_t qrCloneSuper = 1334;         // nothing enters it
inline constexpr int32_t qrSecondStrike = 1335;       // after a guarded 1320
inline constexpr int32_t qrSecondStrikeHeavy = 1336;  // after a guarded 1337
inline constexpr int32_t qrDownForwardHP = 1337;
inline constexpr int32_t qrFirstRising = 1338;  // 1338..1343: the rising special and its air follow-ups
inline constexpr int32_t qrLastRising = 1343;
inline constexpr int32_t qrSuper = 1344;
inline constexpr int32_t qrAirSpecialLP = 1345;
inline constexpr int32_t qrAirSpecialHP = 1346;
inline constexpr int32_t qrAirSpecialGauge = 1347;
inline constexpr int32_t qrAirDive = 1348;
inline constexpr int32_t qrDiveLanding = 1349;
inline constexpr int32_t qrKickSpecialFirst = 1350;  // 1350..1352, and 1363 its gauge version
inline constexpr int32_t qrKickSpecialLast = 1352;
inline constexpr int32_t qrAirGrab = 1353;
inline constexpr int32_t qrAirGrabHold = 1354;
inline constexpr int32_t qrAirGrabRelease = 1355;
inline constexpr int32_t qrAirSuper = 1356;
inline constexpr int32_t qrTopSuperStart = 1357;  // 1357..1360: start, leap, hit, landing
inline constexpr int32_t qrTopSuperLanding = 1360;
inline constexpr int32_t qrAirBackSpecialLP = 1361;
inline constexpr int32_t qrAirBackSpecialHP = 1362;
inline constexpr int32_t qrKickSpecialGauge = 1363;
inline constexpr int32_t qrFirstSuperChain = 1364;  // 1364..1367: supers and their follow-ups
inline constexpr int32_t qrFigureSuper = 1367;      // offered only while no kind-33 figure lives
inline constexpr int32_t qrRunStop = 1368;
inline constexpr int32_t qrRisingAirSpecialLP = 1369;
inline constexpr int32_t qrRisingAirSpecialHP = 1370;
inline constexpr int32_t qrFirstOwn = qrStandLP;
inline constexpr int32_t qrLastOwn = qrRisingAirSpecialHP;
// The numbers in its range without an entry of their own.
inline constexpr int32_t kQorUnlisted[] = {1289, 1302, 1303, 1304, 1312, 1313, 1314, 1315, 1316, 1317,
                                           1319, 1321, 1322, 1323, 1325, 1329, 1330, 1331, 1332, 1333};
inline constexpr int32_t kQorOwnActions = 71;

// The life ceiling its failed top super leaves at the bottom, which offers the hidden move.
inline constexpr int32_t kQorHiddenMoveMark = 8393;

// Its item gauge: WorkVars[1], raised by its objects, shown up to 2048.
inline constexpr int32_t kQorItemVar = 1;
inline constexpr int32_t kQorItemMax = 2048;

// Its object kinds 1..36 (0 and 37..127 run kind 1's handler); limits on 1..7, 24..26 and 33..35 only.
inline constexpr int32_t qkFirstKind = 1;
inline constexpr int32_t qkLastKind = 36;
inline constexpr int32_t qkFigure = 33;
