#pragma once
// Lintra's effect kinds as tables (her default kind is named in lintra_shared.h): the thrown projectiles
// lying on the floor, the debris of struck ones, and the hop strike's flickering sparks.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kLintraFloorLong;        // 7, kind 5 landed
extern const kit::KindDef kLintraFloorSteep;       // 8, kind 6 landed
extern const kit::KindDef kLintraDebrisFar;        // 10, kinds 5 and 7 struck
extern const kit::KindDef kLintraDebrisNear;       // 11, kinds 6, 8 and 12 struck
extern const kit::KindDef kLintraSuperFloorLong;   // 15, kind 13 landed
extern const kit::KindDef kLintraSuperFloorSteep;  // 16, kind 14 landed
extern const kit::KindDef kLintraStrikeSparkEven;  // 18, the hop strike's even frames
extern const kit::KindDef kLintraStrikeSparkOdd;   // 19, its odd frames
