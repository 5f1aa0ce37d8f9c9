#pragma once
// The routines of lintra's that another fighter's setup installs as they are (never copied): her default
// object kind, her stock gauge and her computer player.
#include <cstdint>

#include "fighters/kit/kind_script.h"

// Any kind without a handler of its own: a still, harmless object that is gone after two frames.
extern const kit::KindDef kLintraDefaultKind;

// The stock gauge: her WorkVars[0] as stock dots, 0 when negative.
void LintraGaugeHook(int32_t slot);

// The computer player.
void LintraCpuThink(int32_t slot);
