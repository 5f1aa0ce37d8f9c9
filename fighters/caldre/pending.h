#pragma once
// Stand-ins at every object kind her moves request until the kinds are built: each frees its object.
#include <cstdint>

void CaldrePendingKind(int32_t slot, int32_t index);
