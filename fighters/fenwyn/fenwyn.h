#pragma once
// Fighter fenwyn (character id 5): her setup, her action numbers and her object kinds. Everything she does
// lives in her side's record; the engine reaches her through the handlers and controller slots the setup
// stores there.
#include <cstdint>

namespace kit {
struct FighterDef;
}

inline constexpr int32_t kFenwynId = 5;

// The setup that fighter loading runs for her.
void SetupFenwyn(int32_t slot);
// Her setup table (what SetupFenwyn stores), for the roster and the tools.
const kit::FighterDef& FenwynDef();

// Her own actions (59 numbers between 1280 and 1344; every other own number runs the far jab).
inline constexpr int32_t fwnFarLP = 1280;  // also every own number without a move of its own
inline constexpr int32_t fwnStandLK = 1281;
inline constexpr int32_t fwnFarHK = 1282;  // one routine with the close kick 1295
inline constexpr int32_t fwnStandHP = 1283;
inline constexpr int32_t fwnChainedHP = 1284;  // the close jab goes on to it; one routine with 1283
inline constexpr int32_t fwnCloseLP = 1285;    // also the jab with back held
inline constexpr int32_t fwnDownDownSuper = 1286;
inline constexpr int32_t fwnDownDownSuperSecond = 1287;
inline constexpr int32_t fwnTurretLP = 1288;
inline constexpr int32_t fwnTurretHP = 1289;
inline constexpr int32_t fwnCrouchLP = 1290;
inline constexpr int32_t fwnForwardCrouchLP = 1291;  // down, forward + LP
inline constexpr int32_t fwnCrouchLK = 1292;
inline constexpr int32_t fwnCrouchHP = 1293;
inline constexpr int32_t fwnCrouchHK = 1294;
inline constexpr int32_t fwnCloseHK = 1295;
inline constexpr int32_t fwnAirSuperKick = 1296;
inline constexpr int32_t fwnAirLP = 1297;
inline constexpr int32_t fwnAirHP = 1298;
inline constexpr int32_t fwnAirLK = 1299;
inline constexpr int32_t fwnAirHK = 1300;
inline constexpr int32_t fwnAirJumpUp = 1301;
inline constexpr int32_t fwnAirJumpForward = 1302;
inline constexpr int32_t fwnAirJumpBack = 1303;
inline constexpr int32_t fwnHop = 1305;
inline constexpr int32_t fwnLongLanding = 1306;  // installed, never entered; one routine with 81
inline constexpr int32_t fwnSpareA = 1307;       // installed, never entered
inline constexpr int32_t fwnSpareB = 1308;       // installed, never entered
inline constexpr int32_t fwnThrow = 1309;
inline constexpr int32_t fwnThrowHit = 1310;
inline constexpr int32_t fwnThrowFinish = 1311;
inline constexpr int32_t fwnAirSuperLanding = 1312;
inline constexpr int32_t fwnAirSuperLandingSecond = 1313;
inline constexpr int32_t fwnForwardCrouchHP = 1314;  // down, forward + HP
inline constexpr int32_t fwnLeap = 1315;             // forward + HP
inline constexpr int32_t fwnLeapLanding = 1316;
inline constexpr int32_t fwnSpareC = 1318;  // installed, never entered
inline constexpr int32_t fwnSpareD = 1319;  // installed, never entered
inline constexpr int32_t fwnAirSuperLP = 1320;
inline constexpr int32_t fwnAirSuperHP = 1321;
inline constexpr int32_t fwnTurretHK = 1322;
inline constexpr int32_t fwnTurretLK = 1323;
inline constexpr int32_t fwnBackStep = 1324;  // one routine with 700
inline constexpr int32_t fwnPowerUp = 1325;
inline constexpr int32_t fwnPowerUpEndLanding = 1326;
inline constexpr int32_t fwnPowerUpEnd = 1327;
inline constexpr int32_t fwnQuarterBackLP = 1328;
inline constexpr int32_t fwnQuarterBackHP = 1329;
inline constexpr int32_t fwnQuarterBackEx = 1330;
inline constexpr int32_t fwnDownDownLP = 1334;
inline constexpr int32_t fwnDownDownHP = 1335;
inline constexpr int32_t fwnDownDownEx = 1336;
inline constexpr int32_t fwnAirQuarterBackLP = 1337;
inline constexpr int32_t fwnAirQuarterBackHP = 1338;
inline constexpr int32_t fwnAirQuarterBackEx = 1339;
inline constexpr int32_t fwnQuarterForwardLP = 1341;
inline constexpr int32_t fwnQuarterForwardHP = 1342;
inline constexpr int32_t fwnQuarterForwardEx = 1343;
inline constexpr int32_t fwnAirMaxSuper = 1344;
inline constexpr int32_t fwnFirstOwn = fwnFarLP;
inline constexpr int32_t fwnLastOwn = fwnAirMaxSuper;
inline constexpr int32_t kFenwynOwnActions = 59;

// Her object kinds with routines of their own (60 kinds; 0, 1, 6, 7, 23, 25, 27, 54 and 68..127 run the
// default kind), ascending.
inline constexpr int32_t kFenwynKinds[] = {
    2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24,
    26, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
    47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,
};
inline constexpr int32_t kFenwynKindCount = 60;
inline constexpr int32_t fwkPowerUp = 13;     // the timed power-up while it lives
inline constexpr int32_t fwkPowerUpEnd = 14;  // its end: fills the gauge and forces the flight
// The conjured object: forming, falling on her, the closing blow on the opponent, hovering.
inline constexpr int32_t fwkConjureForming = 9;
inline constexpr int32_t fwkConjureFalling = 10;
inline constexpr int32_t fwkConjureBlow = 11;
inline constexpr int32_t fwkConjureHovering = 12;
// The turrets (opening, firing, closing), the struck turret, their shots and the ricochet.
inline constexpr int32_t fwkTurretOpening = 48;
inline constexpr int32_t fwkTurretFiring = 49;
inline constexpr int32_t fwkTurretClosing = 50;
inline constexpr int32_t fwkLurcherOpening = 51;
inline constexpr int32_t fwkLurcherFiring = 52;
inline constexpr int32_t fwkLurcherClosing = 53;
inline constexpr int32_t fwkShot = 55;
inline constexpr int32_t fwkTurretStruck = 56;
inline constexpr int32_t fwkShotFast = 57;
inline constexpr int32_t fwkRicochet = 58;
inline constexpr int32_t fwkShotSlow = 59;
// The trail shots: lobbed, aimed, the landing burst, the trail turret, fixed-direction and homing.
inline constexpr int32_t fwkLobbedTrail = 60;
inline constexpr int32_t fwkAimedTrail = 61;
inline constexpr int32_t fwkTrailBurst = 62;
inline constexpr int32_t fwkTrailTurret = 63;
inline constexpr int32_t fwkFixedTrail = 64;
inline constexpr int32_t fwkHomingTrail = 67;
