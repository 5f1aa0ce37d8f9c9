#include "engine/freezes.h"

// Placeholder bodies until the freeze frames are built.
void HitStop(int32_t /*Frames*/) {}
void SuperFreeze(int32_t /*ScreenX*/, int32_t /*ScreenY*/) {}
