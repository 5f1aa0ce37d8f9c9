#pragma once
// Named numbers shared by the engine, the renderer and every fighter: action numbers, postures, guard
// states, cancel modes and groups, attack classes, reaction codes, line styles, effect kinds and replay
// modes. Values are fixed by the data the fighters were written against; never renumber them.
#include <cstdint>

// Common actions (0..1279); a fighter's own action n is actOwnBase + n.
inline constexpr int32_t actStand = 1;
inline constexpr int32_t actCrouchDown = 10;
inline constexpr int32_t actCrouch = 20;
inline constexpr int32_t actStandUp = 30;
inline constexpr int32_t actTurnStand = 31;
inline constexpr int32_t actTurnCrouch = 32;
inline constexpr int32_t actJumpUp = 40;
inline constexpr int32_t actJumpForward = 41;
inline constexpr int32_t actJumpBack = 42;
inline constexpr int32_t actAirForward = 50;
inline constexpr int32_t actAirNeutral = 60;
inline constexpr int32_t actAirBack = 70;
inline constexpr int32_t actAirAfterAttack = 71;
inline constexpr int32_t actLand = 80;
inline constexpr int32_t actLandLong = 81;

// Guard reactions.
inline constexpr int32_t actGuardStandLight = 90;
inline constexpr int32_t actGuardStandLightLow = 91;
inline constexpr int32_t actGuardStandBrief = 92;
inline constexpr int32_t actGuardStandBriefLow = 93;
inline constexpr int32_t actGuardStandMedium = 100;
inline constexpr int32_t actGuardStandMediumLow = 101;
inline constexpr int32_t actGuardStandHeavy = 110;
inline constexpr int32_t actGuardStandHeavyLow = 111;
inline constexpr int32_t actGuardCrouchLight = 120;
inline constexpr int32_t actGuardCrouchBrief = 121;
inline constexpr int32_t actGuardCrouchMedium = 130;
inline constexpr int32_t actGuardCrouchHeavy = 140;
inline constexpr int32_t actGuardAirLight = 150;
inline constexpr int32_t actGuardAirBrief = 151;
inline constexpr int32_t actGuardAirMedium = 160;
inline constexpr int32_t actGuardAirHeavy = 170;
inline constexpr int32_t actGuardPoseStand = 175;
inline constexpr int32_t actGuardPoseCrouch = 176;
inline constexpr int32_t actGuardPoseAir = 178;

// Hit reactions.
inline constexpr int32_t actHitStandLight = 180;
inline constexpr int32_t actHitStandLoop = 181;
inline constexpr int32_t actHitStandMedium = 190;
inline constexpr int32_t actHitStandHeavy = 200;
inline constexpr int32_t actHitStandHeavyLong = 201;
inline constexpr int32_t actHitStandLowLight = 210;
inline constexpr int32_t actHitStandLowLoop = 211;
inline constexpr int32_t actHitStandLowMedium = 220;
inline constexpr int32_t actHitStandLowHeavy = 230;
inline constexpr int32_t actHitStandLowHeavyLong = 231;
inline constexpr int32_t actHitCrouchLight = 240;
inline constexpr int32_t actHitCrouchLoop = 241;
inline constexpr int32_t actHitCrouchMedium = 250;
inline constexpr int32_t actHitCrouchHeavy = 260;
inline constexpr int32_t actHitCrouchHeavyLong = 261;
inline constexpr int32_t actHitAirLight = 270;
inline constexpr int32_t actHitAirLightByAir = 271;
inline constexpr int32_t actHitAirMinor = 272;
inline constexpr int32_t actHitAirMedium = 280;
inline constexpr int32_t actHitAirMediumByAir = 281;
inline constexpr int32_t actHitAirHeavy = 290;
inline constexpr int32_t actHitAirHeavyByAir = 291;

// Guard crushes, the held state, knockdowns, bounces and floor states.
inline constexpr int32_t actGuardCrushStand = 351;
inline constexpr int32_t actGuardCrushCrouch = 352;
inline constexpr int32_t actGuardCrushAir = 353;
inline constexpr int32_t actHeld = 360;  // never dispatched: the holder moves the held fighter
inline constexpr int32_t actKnockdown = 370;
inline constexpr int32_t actKnockdownShort = 371;
inline constexpr int32_t actKnockdownDelayed = 373;
inline constexpr int32_t actStaggerBack = 374;
inline constexpr int32_t actLaunch = 380;
inline constexpr int32_t actGroundBounce = 390;
inline constexpr int32_t actWallBounceFloat = 400;
inline constexpr int32_t actWallBounceSpin = 401;
inline constexpr int32_t actWallStick = 402;
inline constexpr int32_t actSlamDown = 410;
inline constexpr int32_t actBlowAway = 420;
inline constexpr int32_t actLaunchHigh = 421;
inline constexpr int32_t actBlowAwayStick = 422;
inline constexpr int32_t actKnockedDown = 430;
inline constexpr int32_t actKnockedDownHit = 431;
inline constexpr int32_t actBlowAwayFast = 445;
inline constexpr int32_t actWallRebound = 446;
inline constexpr int32_t actWakeUp = 450;

// Movement and round states.
inline constexpr int32_t actWalkForward = 480;
inline constexpr int32_t actWalkBack = 490;
inline constexpr int32_t actRoundIntro = 580;
inline constexpr int32_t actLandRecover = 590;
inline constexpr int32_t actKnockdownRecover = 600;
inline constexpr int32_t actBackStep = 700;

inline constexpr int32_t actOwnBase = 1280;
inline constexpr int32_t actLastAction = 2560;
inline constexpr int32_t actCount = actLastAction + 1;         // entries of ActionHandlers
inline constexpr int32_t actOwnCount = actCount - actOwnBase;  // entries of OwnActionUses

// Postures (Posture, PrevPosture, HeldPosture).
inline constexpr uint8_t psStand = 0;
inline constexpr uint8_t psCrouch = 1;
inline constexpr uint8_t psAir = 2;
inline constexpr uint8_t psAirLocked = 3;  // leaving the floor: the next airborne step turns it into psAir

// Guard states.
inline constexpr uint8_t gsNone = 0;
inline constexpr uint8_t gsStand = 1;
inline constexpr uint8_t gsCrouch = 2;
inline constexpr uint8_t gsAir = 3;

// Cancel modes: the contact the own attack made at the latest hit resolution.
inline constexpr int32_t cmNone = 0;
inline constexpr int32_t cmGuarded = 1;  // also after a clash
inline constexpr int32_t cmHit = 2;

// Cancel groups: the index into each cancel row.
inline constexpr int32_t cgMove = 0;
inline constexpr int32_t cgNormal = 1;
inline constexpr int32_t cgCommand = 2;
inline constexpr int32_t cgJumpDash = 3;
inline constexpr int32_t cgSpecial = 4;
inline constexpr int32_t cgEx = 5;
inline constexpr int32_t cgSuper = 6;
inline constexpr int32_t cgMaxSuper = 7;
inline constexpr int32_t cgCount = 8;

// Attack classes (class 3 is unused and behaves as acAir).
inline constexpr uint8_t acHigh = 0;
inline constexpr uint8_t acMid = 1;
inline constexpr uint8_t acLow = 2;
inline constexpr uint8_t acAir = 4;

// Reaction codes: the six reaction bytes of an attack.
inline constexpr uint8_t hrNone = 0;
inline constexpr uint8_t hrRestart = 5;
inline constexpr uint8_t hrLight = 10;
inline constexpr uint8_t hrMedium = 20;
inline constexpr uint8_t hrHeavy = 30;
inline constexpr uint8_t hrHeavyLong = 31;
inline constexpr uint8_t hrKnockdown = 40;
inline constexpr uint8_t hrKnockdownDelayed = 41;
inline constexpr uint8_t hrGuardBreak = 42;
inline constexpr uint8_t hrBlowAway = 50;
inline constexpr uint8_t hrBlowAwayStick = 51;
inline constexpr uint8_t hrBlowAwayFast = 55;
inline constexpr uint8_t hrLaunch = 60;
inline constexpr uint8_t hrLaunchHigh = 70;
inline constexpr uint8_t hrSlam = 80;
inline constexpr uint8_t hrGrab = 90;
inline constexpr uint8_t hrThrow = 100;
inline constexpr uint8_t hrTrip = 110;
inline constexpr uint8_t hrNoFlinch = 120;

// Line styles of an object's custom visual.
inline constexpr uint8_t lsLine = 0;
inline constexpr uint8_t lsLine2 = 1;
inline constexpr uint8_t lsLine3 = 2;
inline constexpr uint8_t lsLightning = 16;
inline constexpr uint8_t lsLightning2 = 17;
inline constexpr uint8_t lsLightning3 = 18;
inline constexpr uint8_t lsDotted = 32;
inline constexpr uint8_t lsDotted2 = 33;

// System effect kinds (EffectSlots[].Kind); 0 and anything above fxLastKind never run.
inline constexpr int32_t fxHitLight = 1;
inline constexpr int32_t fxGuard = 2;
inline constexpr int32_t fxClash = 3;
inline constexpr int32_t fxImpact = 4;
inline constexpr int32_t fxHitMedium = 5;
inline constexpr int32_t fxLandingDust = 6;
inline constexpr int32_t fxGaugeLevel = 7;
inline constexpr int32_t fxHitHeavy = 8;
inline constexpr int32_t fxSuperFlash1 = 9;
inline constexpr int32_t fxGo = 10;
inline constexpr int32_t fxKo = 11;
inline constexpr int32_t fxThrow = 12;
inline constexpr int32_t fxParticles = 13;
inline constexpr int32_t fxHitSevere = 14;
inline constexpr int32_t fxGuardBreak = 15;
inline constexpr int32_t fxReady = 16;
inline constexpr int32_t fxDust = 17;
inline constexpr int32_t fxSuperFlash2 = 18;
inline constexpr int32_t fxLabel = 19;
inline constexpr int32_t fxPushGuard = 20;
inline constexpr int32_t fxCounterHit = 21;
inline constexpr int32_t fxShockwave = 22;
inline constexpr int32_t fxCounterBanner = 23;
inline constexpr int32_t fxCounterBannerStrong = 24;
inline constexpr int32_t fxTrade = 25;
inline constexpr int32_t fxFirstKind = fxHitLight;
inline constexpr int32_t fxLastKind = fxTrade;

// Replay modes (Replay.Mode).
inline constexpr int32_t rmOff = 0;
inline constexpr int32_t rmRecord = 1;
inline constexpr int32_t rmPlay = 2;
