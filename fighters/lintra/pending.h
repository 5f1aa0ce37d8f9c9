#pragma once
// Stand-ins at every object kind still to come: the kind frees its object.
#include <cstdint>

void LintraPendingKind(int32_t slot, int32_t index);
