#pragma once
// Wyx's object kinds as tables: the fireballs and blasts her supers release (2 then 3, 4 then 5, 10 then
// 11), the ultimate's blast (7), the effects that ride on her (6, 8, 9) and the self-repeating decoration
// (1), which her setup also stores into every kind without a table of its own.
#include <cstdint>

#include "fighters/kit/kind_script.h"

extern const kit::KindDef kWyxDecoration;      // 1, also 0 and 12..127
extern const kit::KindDef kWyxFireball;        // 2
extern const kit::KindDef kWyxFireballBlast;   // 3
extern const kit::KindDef kWyxStandingBlast;   // 4
extern const kit::KindDef kWyxStandingFinish;  // 5
extern const kit::KindDef kWyxRidingEffect;    // 6
extern const kit::KindDef kWyxUltimateBlast;   // 7
extern const kit::KindDef kWyxHitFlashLong;    // 8
extern const kit::KindDef kWyxHitFlashShort;   // 9
extern const kit::KindDef kWyxAirShot;         // 10
extern const kit::KindDef kWyxAirShotFinish;   // 11

// The orange flash her attacking objects give the opponent they hit.
inline constexpr int32_t kWyxFlashRed = 256;
inline constexpr int32_t kWyxFlashGreen = 160;
inline constexpr int32_t kWyxFlashBlue = 24;
// The blend her glowing objects are drawn through (additive).
inline constexpr int32_t kWyxBlendAdd = 2;
