/*
 * Declares obel's object kind tables, grouped as blasts and shots, shot variants, effects, chains,
 * and line-drawn kinds, with the number or numbers each def is stored at. A single def can fill
 * several numbers.
 */
#pragma once
// Obel's object kinds as tables. His setup stores the default into every kind first, then each def at
// its number.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kObelDefaultKind;  // 0 and 40..127
extern const kit::KindDef kObelRushBlast;    // 1
extern const kit::KindDef kObelGroundShot;   // 2
extern const kit::KindDef kObelShotEnd;      // 3
extern const kit::KindDef kObelChainBlast;   // 4
extern const kit::KindDef kObelBlastFlare;   // 37

// The blend flags his blasts and shots are drawn with.
inline constexpr uint8_t kObelBlendAdd = 2;

extern const kit::KindDef kObelFallingShot;   // 5
extern const kit::KindDef kObelShotFade;      // 6
extern const kit::KindDef kObelStraightShot;  // 7
extern const kit::KindDef kObelSlowedShot;    // 8
extern const kit::KindDef kObelStreamHit10;   // 10
extern const kit::KindDef kObelStreamHit11;   // 11
extern const kit::KindDef kObelStreamHit12;   // 12
extern const kit::KindDef kObelStreamHit13;   // 13
extern const kit::KindDef kObelDivingShot;    // 14
extern const kit::KindDef kObelLandingBlast;  // 15
extern const kit::KindDef kObelShotBurst;     // 32

extern const kit::KindDef kObelHitSpark;    // 9
extern const kit::KindDef kObelParticle;    // 16
extern const kit::KindDef kObelPuff;        // 22
extern const kit::KindDef kObelScreenGlow;  // 23
// One def fills all eight numbers; its hook picks the cell from the kind, 100 + kind - 24, so kind
// 24 shows cell 100 and kind 31 shows cell 107.
extern const kit::KindDef kObelDiveFlash;   // 24..31
extern const kit::KindDef kObelStageBlank;  // 39

// Each down link bounces into its up kind below the floor line (17 into 18, 20 into 21), and any
// link past a stage edge turns into the impact, 19.
extern const kit::KindDef kObelChainDown;       // 17
extern const kit::KindDef kObelChainUp;         // 18
extern const kit::KindDef kObelChainImpact;     // 19
extern const kit::KindDef kObelShortChainDown;  // 20
extern const kit::KindDef kObelShortChainUp;    // 21

extern const kit::KindDef kObelHomingLightning;   // 33
extern const kit::KindDef kObelWireFigure;        // 34 and 35
extern const kit::KindDef kObelSteeredShot;       // 36
extern const kit::KindDef kObelPowerUpLightning;  // 38
