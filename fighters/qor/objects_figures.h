#pragma once
// Qor's mirrored clone (5), the figures his supers summon (30-35) and the fans (28, 36), as kind tables.
// His setup stores each at its kind number.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kQorMirrorClone;    // 5
extern const kit::KindDef kQorBurstFan;       // 28
extern const kit::KindDef kQorRushAppear;     // 30
extern const kit::KindDef kQorRushFigure;     // 31
extern const kit::KindDef kQorFigureVanish;   // 32
extern const kit::KindDef kQorStandAppear;    // 33
extern const kit::KindDef kQorGlideFigure;    // 34
extern const kit::KindDef kQorStrikerFigure;  // 35
extern const kit::KindDef kQorFanShot;        // 36
