#pragma once
// Fenwyn's object kinds as tables: objects_shots.cpp (the default kind and her thrown projectiles),
// objects_powerup.cpp (the power-up's timer and its end).
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kFenwynObjectDefaultKind;  // 0, 1, 6, 7, 23, 25, 27, 54, 68..127
extern const kit::KindDef kFenwynObjectLongLob;      // 2
extern const kit::KindDef kFenwynObjectHighLob;      // 3
extern const kit::KindDef kFenwynObjectLongBurst;    // 4
extern const kit::KindDef kFenwynObjectHighBurst;    // 5
extern const kit::KindDef kFenwynObjectLongBounce;   // 15
extern const kit::KindDef kFenwynObjectHighBounce;   // 16
extern const kit::KindDef kFenwynObjectGaugeShot;    // 17
extern const kit::KindDef kFenwynObjectBackHop;      // 18
extern const kit::KindDef kFenwynObjectLastHop;      // 19
extern const kit::KindDef kFenwynObjectSpareBurst;   // 20

extern const kit::KindDef kFenwynPowerUpTimer;  // 13
extern const kit::KindDef kFenwynPowerUpEnd;    // 14
