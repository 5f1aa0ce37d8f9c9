#pragma once
// Bounds-checked access to a fighter's per-cell tables. Cell numbers come from data files and from code,
// so every use checks them: an out-of-range sheet or cell gives nothing, and callers treat that exactly
// like an all-zero entry (zero rectangle, nothing drawn; zero boxes; foot height 0).
#include <cstdint>

#include "framework/record.h"

// Sheet 0..1, cell 0..511; nullptr otherwise.
const TSpriteRect* SpriteRectAt(const TFighterRecord& r, int32_t sheet, int32_t cell);
TSpriteRect* SpriteRectAt(TFighterRecord& r, int32_t sheet, int32_t cell);

// Sheet 0..1, cell 0..1023; nullptr otherwise.
const TCellBoxes* CellBoxesAt(const TFighterRecord& r, int32_t sheet, int32_t cell);
TCellBoxes* CellBoxesAt(TFighterRecord& r, int32_t sheet, int32_t cell);

// Cell 0..1023 of sheet 0; nullptr otherwise.
const TCellAnchor* CellAnchorAt(const TFighterRecord& r, int32_t cell);
TCellAnchor* CellAnchorAt(TFighterRecord& r, int32_t cell);

// Copies of the entry, or the all-zero entry when out of range.
TSpriteRect SpriteRectOrZero(const TFighterRecord& r, int32_t sheet, int32_t cell);
TCellBoxes CellBoxesOrZero(const TFighterRecord& r, int32_t sheet, int32_t cell);
TCellAnchor CellAnchorOrZero(const TFighterRecord& r, int32_t cell);
