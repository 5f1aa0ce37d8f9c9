#pragma once
// The routines lintra's units share with her setup: her command readers.
#include <cstdint>

// The ground reader serves standing and crouching.
void LintraGroundReader(int32_t slot);
void LintraAirReader(int32_t slot);
