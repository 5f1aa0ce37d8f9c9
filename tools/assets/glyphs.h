#pragma once
// Our own two bitmap fonts for every word the asset generator paints: a 5 x 7 font for banners, menus and
// the game's 8 x 8 font, and a 3 x 5 font for the HUD's small letters and the numbers on sprite cells.
#include <cstdint>

namespace assetkit {

inline constexpr int32_t kLargeGlyphWidth = 5;
inline constexpr int32_t kLargeGlyphHeight = 7;
inline constexpr int32_t kSmallGlyphWidth = 3;
inline constexpr int32_t kSmallGlyphHeight = 5;

// The rows of a glyph, top first; bit (width - 1 - x) is column x. Null for a character without one
// (the blank draws nothing either way).
const uint8_t* LargeGlyph(char c);
const uint8_t* SmallGlyph(char c);

}  // namespace assetkit
