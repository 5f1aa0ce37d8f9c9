#pragma once
// Lintra's shots as kind tables: the streak shots of her gun specials, the spray shot of her gun super
// and its sparks, the projectiles she throws from the air, the level ground shot and a rising shot.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kLintraFlatStreak;        // 1
extern const kit::KindDef kLintraLowStreak;         // 2
extern const kit::KindDef kLintraLobbedStreak;      // 3
extern const kit::KindDef kLintraSprayShot;         // 4
extern const kit::KindDef kLintraThrownLong;        // 5
extern const kit::KindDef kLintraThrownSteep;       // 6
extern const kit::KindDef kLintraRisingShot;        // 9, given by nothing of hers
extern const kit::KindDef kLintraGroundShot;        // 12
extern const kit::KindDef kLintraSuperThrownLong;   // 13
extern const kit::KindDef kLintraSuperThrownSteep;  // 14
extern const kit::KindDef kLintraSpraySpark;        // 17
