#pragma once
// Small hooks her special moves and supers share.
#include <cstdint>

#include "framework/record.h"

// The move halves the horizontal speed she carries into it, toward zero.
inline void FenwynHalveVelocityX(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }
