#pragma once
// Stand-in for her object kinds while they are still to come: the kind frees its object.
#include <cstdint>

void WyxPendingKind(int32_t slot, int32_t index);
