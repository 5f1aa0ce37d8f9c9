#pragma once
// Guard crushes: a blocked hit that empties the guard gauge leaves the side reeling, open, for 32 frames.
// The air crush is a knockdown flight (knockdown_flights.h).
#include <cstdint>

void DoGuardCrushStand(int32_t slot);
void DoGuardCrushCrouch(int32_t slot);
