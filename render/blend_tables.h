#pragma once
// Translucency in 256 colours: lookup tables that give, for a destination and a source palette index, the
// index that best shows their mix. Built from MasterPalette whenever a screen has loaded its colours, so
// drawing costs one lookup per pixel.
#include <cstdint>

// Blend flags and the mix each selects (per channel, destination D, source S).
inline constexpr uint8_t bfAdd = 2;       // D + S scaled 0.95 / 0.8 / 0.9, capped at 255
inline constexpr uint8_t bfAverage = 4;   // (D + S) div 2
inline constexpr uint8_t bfBurn = 8;      // D + S - 255, floor 0
inline constexpr uint8_t bfLight = 0x10;  // A + 2B - 256 clamped, A the smaller index's colour
inline constexpr uint8_t bfAllMixes = 0x1E;

inline constexpr int32_t kBlendTableCount = 5;
inline constexpr int32_t kBlendMinTable = 4;  // the smaller index; needs no colour
// Mixes only ever land on the picture and system colours: fighter colours change with the colour
// variant and entry 255 belongs to the palette effects.
inline constexpr int32_t kBlendFirstCandidate = 64;
inline constexpr int32_t kBlendLastCandidate = 254;

// [table][destination][source]; every table maps [d][0] to d after a build.
extern uint8_t BlendTables[kBlendTableCount][256][256];
// Red, green and blue of each MasterPalette entry as of the last build.
extern uint8_t BlendRgb[256][3];
// 1 when the last build filled at least one of tables 0..3.
extern uint8_t BlendTablesReady;
// 1 while every table maps [d][0] to d (after a build; not after a reset or a fill), so a translucent
// copy may leave the pixels under transparent source alone instead of looking them up.
extern uint8_t BlendKeepsUnderZero;

// Builds the tables the flags select (bfAdd -> 0, bfAverage -> 1, bfBurn -> 2, bfLight -> 3) from the
// current MasterPalette; table 4 is always built. Tables 0..3 are cleared first, so flags 0 leaves them
// empty apart from [k][0] = k and switches translucency off.
void BuildBlendTables(uint8_t Flags);
// The table for a set of blend flags: the highest of 0x10, 8, 4, 2 that is set decides; none gives 4.
uint8_t BlendTableForFlags(uint8_t Flags);
// The MasterPalette entry among 64..254 closest to (R, G, B) by the sum of squared channel differences;
// the lower index wins a tie.
uint8_t NearestPaletteIndex(uint8_t R, uint8_t G, uint8_t B);
// Every entry of all five tables := Index (the launcher does this before the first build).
void FillBlendTables(uint8_t Index);
