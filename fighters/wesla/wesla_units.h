#pragma once
// The routines wesla's units share with her setup: her command readers and computer player.
#include <cstdint>

// The ground reader serves standing and crouching.
void WeslaGroundReader(int32_t slot);
void WeslaAirReader(int32_t slot);

// Lintra's computer player with wesla's differences.
void WeslaCpuThink(int32_t slot);
