#pragma once
// Small pieces caldre's movement handlers share: the slot check, the counter step, the facing test, the
// idle cancel row, the real-factor scaling and the palette flash.
#include <cstdint>

#include "fighters/kit/cancels.h"
#include "framework/float_convert.h"
#include "framework/record.h"

inline bool IsCaldreSlot(int32_t slot) { return slot == 0 || slot == 1; }

// Wraps instead of overflowing for a counter that runs without end.
inline void AdvanceCaldreFrame(TFighterRecord& r) {
    r.ActionFrame = static_cast<int32_t>(static_cast<uint32_t>(r.ActionFrame) + 1u);
}

// (frame div step) mod count, kept inside 0..count - 1 for a counter driven below 0.
inline int32_t CaldreCycle(int32_t frame, int32_t step, int32_t count) {
    const int32_t i = (frame / step) % count;
    return i < 0 ? i + count : i;
}

// The idles' cancels: the eight no-contact bytes written straight, the guard and hit rows left alone.
inline void CaldreNoneBytes(TFighterRecord& r, kit::GroupMask groups) {
    for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = (groups >> g) & 1u ? 1 : 0;
}

// Facing away from the opponent: facing right with the opponent to the left, or the other way round.
inline bool CaldreFacesAway(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const int32_t oppX = FighterRecords[OpponentSlot(slot)].X;
    return (r.FacingRight != 0 && oppX < r.X) || (r.FacingRight == 0 && oppX > r.X);
}

// v × factor in extended precision, truncated toward zero.
inline int32_t CaldreScaled(int32_t v, long double factor) {
    return static_cast<int32_t>(TruncFloat(static_cast<long double>(v) * factor));
}

// Her palette flash: the colour added to her palette for the frames given, as a plain tint.
inline void CaldreFlash(TFighterRecord& r, int32_t red, int32_t green, int32_t blue, uint8_t frames) {
    r.PaletteFlashRed = red;
    r.PaletteFlashGreen = green;
    r.PaletteFlashBlue = blue;
    r.PaletteFlashCycle = 0;
    r.PaletteFlashFrames = frames;
}
