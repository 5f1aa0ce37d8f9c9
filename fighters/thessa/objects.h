#pragma once
// Thessa's object kinds as tables (one def per handler; 31 and 33 share one). Her setup stores them at
// their kind numbers, kind 1 also into every other entry.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kThessaHitSpark;          // 1
extern const kit::KindDef kThessaReturningShot;     // 2
extern const kit::KindDef kThessaShotVanishing;     // 3
extern const kit::KindDef kThessaDetonatingShot;    // 4
extern const kit::KindDef kThessaShotExplosion;     // 5
extern const kit::KindDef kThessaGroundBlast;       // 6
extern const kit::KindDef kThessaDivingShot7;       // 7
extern const kit::KindDef kThessaDivingShot8;       // 8
extern const kit::KindDef kThessaBlastEmitter;      // 9
extern const kit::KindDef kThessaDivingShot10;      // 10
extern const kit::KindDef kThessaRoundStartEffect;  // 11
extern const kit::KindDef kThessaDivingShot12;      // 12
extern const kit::KindDef kThessaDivingShot13;      // 13
extern const kit::KindDef kThessaLobbedOrb;         // 14
extern const kit::KindDef kThessaSnare;             // 15
extern const kit::KindDef kThessaOrbTrailPuff;      // 16
extern const kit::KindDef kThessaSpinningStrike;    // 17
extern const kit::KindDef kThessaSpiralBurst;       // 18
extern const kit::KindDef kThessaFinishingAura;     // 19
extern const kit::KindDef kThessaSpark;             // 20
extern const kit::KindDef kThessaEmber;             // 21
extern const kit::KindDef kThessaGlitter;           // 22
extern const kit::KindDef kThessaPalettePulse;      // 23
extern const kit::KindDef kThessaStageBlackout;     // 24
extern const kit::KindDef kThessaOrbBlast;          // 25
extern const kit::KindDef kThessaDiveEffect;        // 26
extern const kit::KindDef kThessaFirstHitEffect;    // 27
extern const kit::KindDef kThessaSecondHitEffect;   // 28
extern const kit::KindDef kThessaImpactBurst;       // 29
extern const kit::KindDef kThessaGrabParting;       // 30
extern const kit::KindDef kThessaShotFading;        // 31 and 33
extern const kit::KindDef kThessaGaugeParting;      // 32

// The blend flags her objects use.
inline constexpr uint8_t kThessaBlendAdd = 2;
inline constexpr uint8_t kThessaBlendLight = 16;
// The floor line the diving shots end below.
inline constexpr int32_t kThessaFloorY = 20400;
