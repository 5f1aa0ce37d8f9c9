#pragma once
// Making a side a fighter, and the one-time reset of all four fighter records.
#include <cstdint>

// Makes the side in Slot (0 or 1) the fighter Character: the common actions, the side's sound bank and
// object-kind limits cleared, the fighter's setup from the setup table (ids 11..15 run entry 0; an id
// without a setup runs none and the record keeps what an earlier load named), ColorVariant capped at 8,
// then the sheets, common cells, palettes (only on a normal day), rectangles, boxes and anchors the
// record names, and the display palette refreshed. It does not choose a colour variant.
// Returns false, touching nothing, for a slot other than 0 or 1. A missing or broken sheet or data file
// throws TLoadError naming it, and the caller ends what it was doing; a missing palette bitmap is skipped.
bool LoadFighter(int32_t Slot, int32_t Character);

// All four records into a known play state: RoundTime 0; every handler slot safe (common actions play the
// light standing hit, own actions return to standing, controller slots do nothing, every object kind
// frees its object); life and gauges full, statistics, cells and actions 0, NextAction -1, slots 0 and 2
// facing right; the sprite rectangles cleared; and the objects of slots 0 and 1 free with their boxes off.
void ResetFighterSlots();
