#pragma once
// The routines qor's units share with its setup: its controller routines.
#include <cstdint>

// Command readers: the ground one serves standing and crouching.
void QorGroundReader(int32_t slot);
void QorAirReader(int32_t slot);

// Computer player and the item gauge hook.
void QorCpuThink(int32_t slot);
void QorGaugeHook(int32_t slot);
