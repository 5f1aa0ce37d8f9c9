#pragma once
// The painters of our sheets. Each returns the whole sheet (320 wide, the rows the game loads), its
// values relative to the sheet's palette block.
#include <cstdint>

#include "tools/assets/canvas.h"
#include "tools/assets/fighter_art.h"

namespace assetkit {

inline constexpr int32_t kSheetWidth = 320;

// System block (values 0..63).
TCanvas PaintSystemSheet(int32_t rows);
TCanvas PaintReadySheet(int32_t rows);
TCanvas PaintGoSheet(int32_t rows);
TCanvas PaintIconSheet(int32_t rows);
TCanvas PaintThumbSheet(int32_t rows);
TCanvas PaintCounterSheet(int32_t rows);
TCanvas PaintAkebono2Sheet(int32_t rows);
// Backdrop block (values 0..127).
TCanvas PaintPortraitSheet(int32_t rows);
TCanvas PaintConfigSheet(int32_t rows);
TCanvas PaintTitleSheet(int32_t rows);
TCanvas PaintNazoSheet(int32_t rows);
TCanvas PaintNouseSheet(int32_t rows);
TCanvas PaintSenzaiSheet(int32_t rows);
TCanvas PaintAkebonoSheet(int32_t rows);
// A fighter's block (main 1..15, effect 16..31).
TCanvas PaintFighterMainSheet(const TFighterArt& art, int32_t rows);
TCanvas PaintFighterEffectSheet(const TFighterArt& art, int32_t rows);

// Shared strokes.
// The upper half of a burst whose centre is the middle of the rectangle's bottom edge: drawn again
// turned half a circle below it, it makes the whole burst.
void HalfBurst(TCanvas& canvas, int32_t left, int32_t top, int32_t w, int32_t h, double radius,
               int32_t spikes, double turn, uint8_t outer, uint8_t inner, uint8_t core);
// A value that tiles every 256 pixels both ways, for the tunnel textures: 0..1 bands.
double Wave256(int32_t v, int32_t periods);

}  // namespace assetkit
