#pragma once
// Obel's object kinds as tables. His setup stores the default into every kind first, then each def at
// its number.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kObelDefaultKind;  // 0 and 40..127
extern const kit::KindDef kObelRushBlast;    // 1
extern const kit::KindDef kObelGroundShot;   // 2
extern const kit::KindDef kObelShotEnd;      // 3
extern const kit::KindDef kObelChainBlast;   // 4
extern const kit::KindDef kObelBlastFlare;   // 37

// The blend flags his blasts and shots are drawn with.
inline constexpr uint8_t kObelBlendAdd = 2;
