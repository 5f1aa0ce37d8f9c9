#pragma once
// Qev's object kinds as tables: the thrown shots with their rebounds, bursts, sparks, flashes and rising
// effects, and the objects of his supers. His setup stores them at their kind numbers and the default kind
// (which frees its object on its first call) into every other entry.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kQevDefaultKind;             // 0, 1, 37..127
extern const kit::KindDef kQevObjectShotLight;         // 2
extern const kit::KindDef kQevObjectShotHeavy;         // 3
extern const kit::KindDef kQevObjectBurstLight;        // 4
extern const kit::KindDef kQevObjectBurstHeavy;        // 5
extern const kit::KindDef kQevObjectSparkLight;        // 6
extern const kit::KindDef kQevObjectSparkHeavy;        // 7
extern const kit::KindDef kQevObjectHitFlash;          // 8
extern const kit::KindDef kQevObjectSpiralEmitter;     // 9
extern const kit::KindDef kQevObjectSpiralShot;        // 10
extern const kit::KindDef kQevObjectScatteredShot;     // 11
extern const kit::KindDef kQevObjectDriftEmitter;      // 12
extern const kit::KindDef kQevObjectDriftShot;         // 13
extern const kit::KindDef kQevObjectSuperFlash;        // 14
extern const kit::KindDef kQevObjectReboundLight;      // 15
extern const kit::KindDef kQevObjectReboundHeavy;      // 16
extern const kit::KindDef kQevObjectExShotLight;       // 17
extern const kit::KindDef kQevObjectExShotHeavy;       // 18
extern const kit::KindDef kQevObjectExBurstLight;      // 19
extern const kit::KindDef kQevObjectExBurstHeavy;      // 20
extern const kit::KindDef kQevObjectExHitFlash;        // 21
extern const kit::KindDef kQevObjectExReboundLight;    // 22
extern const kit::KindDef kQevObjectExReboundHeavy;    // 23
extern const kit::KindDef kQevObjectSweep;             // 24
extern const kit::KindDef kQevObjectSweepWaiting;      // 25
extern const kit::KindDef kQevObjectSweepReturn;       // 26
extern const kit::KindDef kQevObjectSweepSpent;        // 27
extern const kit::KindDef kQevObjectFallingStrike;     // 28
extern const kit::KindDef kQevObjectLandedStrike;      // 29
extern const kit::KindDef kQevObjectRush;              // 30
extern const kit::KindDef kQevObjectLandBurstLight;    // 31
extern const kit::KindDef kQevObjectLandBurstHeavy;    // 32
extern const kit::KindDef kQevObjectRising;            // 33
extern const kit::KindDef kQevObjectExLandBurstLight;  // 34
extern const kit::KindDef kQevObjectExLandBurstHeavy;  // 35
extern const kit::KindDef kQevObjectExRising;          // 36
