#pragma once
// Small pieces caldre's movement handlers share beyond the kit's: the slot check and her palette flash.
#include <cstdint>

#include "framework/record.h"

inline bool IsCaldreSlot(int32_t slot) { return slot == 0 || slot == 1; }

// Her palette flash: the colour added to her palette for the frames given, as a plain tint.
inline void CaldreFlash(TFighterRecord& r, int32_t red, int32_t green, int32_t blue, uint8_t frames) {
    r.PaletteFlashRed = red;
    r.PaletteFlashGreen = green;
    r.PaletteFlashBlue = blue;
    r.PaletteFlashCycle = 0;
    r.PaletteFlashFrames = frames;
}
