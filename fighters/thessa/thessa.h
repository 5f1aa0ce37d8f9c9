/*
 * Declares thessa's setup entry points and the numbers her move tables and hooks share: action
 * numbers 1280..1340 and object kinds 1..33. Other files write these values into her record rather
 * than calling anything here. For example, the orb super's hook sets NextAction to thsSuperSecond
 * when it finds a live thkSnare among her objects, and row tables name thsThrowCarry or
 * thsTopSuperFinish as the action taken on contact.
 */
#pragma once
// Fighter thessa (character id 0; ids 11..15 load her too): her setup, her action numbers and her object
// kinds. Everything she does lives in her side's record; the engine reaches her through the handlers and
// controller slots the setup stores there.
#include <cstdint>

namespace kit {
// Only forward-declared, so ThessaDef can return a reference without this header pulling in the
// kit's full definitions.
struct FighterDef;
}

inline constexpr int32_t kThessaId = 0;

// The setup that fighter loading runs for her.
void SetupThessa(int32_t slot);
// Her setup table (what SetupThessa stores), for the roster and the tools.
const kit::FighterDef& ThessaDef();

// Her own actions, 1280..1340.
inline constexpr int32_t thsStandLP = 1280;  // the jab; also every own number without a move
inline constexpr int32_t thsStandLK = 1281;
inline constexpr int32_t thsStandHK = 1282;
inline constexpr int32_t thsCloseHP = 1283;
inline constexpr int32_t thsDownDownLP = 1284;
inline constexpr int32_t thsDownDownEx = 1285;
inline constexpr int32_t thsFarHP = 1286;
inline constexpr int32_t thsLungeHP = 1287;
inline constexpr int32_t thsTopSuperLP = 1288;
// The first strike of both top supers (1288 and 1334) names this as ActionOnHit and ActionOnGuard,
// so either a hit or a guard switches into it.
inline constexpr int32_t thsTopSuperFinish = 1289;
inline constexpr int32_t thsCrouchLP = 1290;
inline constexpr int32_t thsCrouchLPForward = 1291;
inline constexpr int32_t thsCrouchLK = 1292;
inline constexpr int32_t thsCrouchHP = 1293;
inline constexpr int32_t thsSweep = 1294;
inline constexpr int32_t thsDownDownHP = 1295;
inline constexpr int32_t thsLungeFollowUp = 1296;
inline constexpr int32_t thsAirLP = 1297;
inline constexpr int32_t thsAirHP = 1298;
inline constexpr int32_t thsAirLK = 1299;
inline constexpr int32_t thsAirHK = 1300;
inline constexpr int32_t thsAirLPSecond = 1301;
inline constexpr int32_t thsQuarterBackLK = 1302;
inline constexpr int32_t thsQuarterBackHK = 1303;
inline constexpr int32_t thsQuarterBackKickEx = 1304;
inline constexpr int32_t thsDash = 1305;
inline constexpr int32_t thsLongLanding = 1306;
inline constexpr int32_t thsDashHP = 1307;
inline constexpr int32_t thsDashHK = 1308;
inline constexpr int32_t thsThrow = 1309;
// The grab's active frames 3..7 name this for both hit and guard; the carry then lists
// thsThrowSlam as its LandingAction.
inline constexpr int32_t thsThrowCarry = 1310;
inline constexpr int32_t thsThrowSlam = 1311;
inline constexpr int32_t thsAirQuarterBackLK = 1312;
inline constexpr int32_t thsAirQuarterBackHK = 1313;
inline constexpr int32_t thsAirQuarterBackEx = 1314;
inline constexpr int32_t thsShotLP = 1315;
inline constexpr int32_t thsShotHP = 1316;
inline constexpr int32_t thsBlastEx = 1317;
inline constexpr int32_t thsDashLP = 1318;
inline constexpr int32_t thsAirSuperLP = 1319;
inline constexpr int32_t thsBackLP = 1320;
inline constexpr int32_t thsHalfCircleLP = 1321;
inline constexpr int32_t thsHalfCircleHP = 1322;
inline constexpr int32_t thsHalfCircleEx = 1323;
inline constexpr int32_t thsBackDash = 1324;
inline constexpr int32_t thsAirSuperHP = 1325;
inline constexpr int32_t thsShortLanding = 1326;
inline constexpr int32_t thsChainFirst = 1327;
inline constexpr int32_t thsChainSecond = 1328;
inline constexpr int32_t thsChainThird = 1329;
inline constexpr int32_t thsSuper = 1330;
// FollowSnare writes this into NextAction on orb-super frames 20 and later, once any live object
// of kind thkSnare is found.
inline constexpr int32_t thsSuperSecond = 1331;
// The teleport strike's frames 16..21 set ActionOnHit to this, so only a hit in that window leads
// into the held finish.
inline constexpr int32_t thsSuperThird = 1332;
inline constexpr int32_t thsSuperHidden = 1333;
inline constexpr int32_t thsTopSuperHP = 1334;
inline constexpr int32_t thsAirSpecialLanding = 1335;
inline constexpr int32_t thsDashAttackGround = 1336;
inline constexpr int32_t thsGrabLunge = 1337;
inline constexpr int32_t thsGrabFollowUp = 1338;
inline constexpr int32_t thsGrabSuper = 1339;
inline constexpr int32_t thsDashAttackLanding = 1340;
// These bounds define the own-action range; an action added past 1340 also needs thsLastOwn moved,
// so that kThessaOwnActions grows with it.
inline constexpr int32_t thsFirstOwn = thsStandLP;
inline constexpr int32_t thsLastOwn = thsDashAttackLanding;
inline constexpr int32_t kThessaOwnActions = thsLastOwn - thsFirstOwn + 1;  // 61

// Her object kinds, 1..33 (0 and 34..127 run kind 1's handler).
inline constexpr int32_t thkHitSpark = 1;
inline constexpr int32_t thkReturningShot = 2;
inline constexpr int32_t thkShotVanishing = 3;
inline constexpr int32_t thkDetonatingShot = 4;
inline constexpr int32_t thkShotExplosion = 5;
inline constexpr int32_t thkGroundBlast = 6;
inline constexpr int32_t thkBlastEmitter = 9;
inline constexpr int32_t thkRoundStartEffect = 11;
inline constexpr int32_t thkLobbedOrb = 14;
// Any live object of this kind counts, including one left by an earlier orb.
inline constexpr int32_t thkSnare = 15;
inline constexpr int32_t thkOrbTrailPuff = 16;
inline constexpr int32_t thkSpinningStrike = 17;
inline constexpr int32_t thkSpiralBurst = 18;
inline constexpr int32_t thkFinishingAura = 19;
inline constexpr int32_t thkSpark = 20;
inline constexpr int32_t thkEmber = 21;
// Requested by kThessaGlitterStream on eight of every twenty frames.
inline constexpr int32_t thkGlitter = 22;
inline constexpr int32_t thkPalettePulse = 23;
inline constexpr int32_t thkStageBlackout = 24;
inline constexpr int32_t thkOrbBlast = 25;
inline constexpr int32_t thkShotFadingSpare = 33;
// Numbers inside this range that have no name here (7, 8, 10, 12, 13 and 26..32) still fall
// between the two bounds.
inline constexpr int32_t thkFirstKind = thkHitSpark;
inline constexpr int32_t thkLastKind = thkShotFadingSpare;
