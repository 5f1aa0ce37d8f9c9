#pragma once
// Wesla's object kinds as tables; her setup stores each at its kind number over lintra's default.
#include <cstdint>

#include "fighters/kit/kind_script.h"

// Effects that never strike.
extern const kit::KindDef kWeslaSpark;     // 1
extern const kit::KindDef kWeslaBlast;     // 5, what her shots end as
extern const kit::KindDef kWeslaBlackout;  // 10, the grab super's darkened screen

// Her shots, pillars, burst and explosion.
extern const kit::KindDef kWeslaGroundBurst;  // 2
extern const kit::KindDef kWeslaRisingShot;   // 3
extern const kit::KindDef kWeslaPillar;       // 4
extern const kit::KindDef kWeslaSinkingShot;  // 6
extern const kit::KindDef kWeslaShortPillar;  // 7
extern const kit::KindDef kWeslaExplosion;    // 8
extern const kit::KindDef kWeslaSuperPillar;  // 9

// The kind her shots turn into when they end or touch anything.
inline constexpr int32_t wskBlast = 5;
