#pragma once
// The routines caldre's units share with her setup: her controller routines.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void CaldreGroundReader(int32_t slot);
void CaldreAirReader(int32_t slot);

// Computer player and the satellite gauge hook.
void CaldreCpuThink(int32_t slot);
void CaldreGaugeHook(int32_t slot);
