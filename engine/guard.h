#pragma once
// The automatic guard: a fighter in a free state guards whenever it is threatened, with no button.
#include <cstdint>

// True when s's opponent has its attack boxes on, or either side has a live object attacking
// (a fighter's own active object counts too).
bool GuardThreatened(int32_t slot);
// Sets GuardState and Posture of slot 0 or 1 for this frame's free states; other slots do nothing.
void UpdateGuardState(int32_t slot);
// The guard of a target against objects, evaluated before each object contact. Posture is not written
// and holding forward does not give it up; the object's unblockable flags are applied by the caller.
void UpdateObjectGuardState(int32_t slot);
