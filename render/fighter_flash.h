#pragma once
// Fighter palette flashes: a fighter's 15 colours (entries 32 x slot + 1 .. 32 x slot + 15) tinted for a
// few frames by rewriting WorkingPalette and handing entries 1..255 to the display. A flash is asked for
// through the record's PaletteFlash fields; ReferencePalette is never touched, so the last frame, at
// strength 0, always brings the fighter's own colours back.
#include <cstdint>

// The plain flash: each colour moves from its reference value toward reference + (R, G, B) by
// min(Strength, 12) / 12.
void FlashFighterPalette(int32_t Slot, int32_t R, int32_t G, int32_t B, uint8_t Strength);
// The cycling flash: the colours cross-fade toward a ramp of multiples of (R, G, B) that rotates across
// the fighter's 15 colours one step every two frames.
void CycleFighterPalette(int32_t Slot, int32_t R, int32_t G, int32_t B, uint8_t Strength);

// One frame of both fighters' flashes, slot 0 then 1: a running count falls by one and, unless palette
// changes are suppressed, the flash is drawn at the new count. Suppressed flashes still count down.
void UpdateFighterFlashes();
