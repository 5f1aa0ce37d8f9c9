#pragma once
// The two freezes a frame of the round can start: the hit-stop after a hit, a guard or a small super
// flash, and the darker super freeze of a level-3 flash. Both return to the round loop's frame.
#include <cstdint>

// Runs Frames freeze frames; 0 returns at once, a negative length runs the entry and exit only.
void HitStop(int32_t Frames);
// One opening frame, then 20 freeze frames around the screen point of the super fighter.
void SuperFreeze(int32_t ScreenX, int32_t ScreenY);
