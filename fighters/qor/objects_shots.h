#pragma once
// Qor's air-special shots and the bursts they leave, as kind tables: the steep and flat shots (14, 15),
// the gauge shots (19, 20, 29), weaker while his clone lives, and the floor and bouncing bursts (16-18).
// His setup stores each at its kind number.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kQorSteepShot;      // 14
extern const kit::KindDef kQorFlatShot;       // 15
extern const kit::KindDef kQorFloorBurst;     // 16
extern const kit::KindDef kQorFloorBurstTwo;  // 17
extern const kit::KindDef kQorBounceBurst;    // 18
extern const kit::KindDef kQorGaugeShot;      // 19
extern const kit::KindDef kQorGaugeFlatShot;  // 20
extern const kit::KindDef kQorGaugeLongStop;  // 29
