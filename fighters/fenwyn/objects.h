#pragma once
// Fenwyn's object kinds as tables (objects_powerup.cpp: the power-up's timer and its end).
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kFenwynPowerUpTimer;  // 13
extern const kit::KindDef kFenwynPowerUpEnd;    // 14
