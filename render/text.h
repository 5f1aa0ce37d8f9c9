#pragma once
// The game's two kinds of text: the 8 x 8 bitmap font of the system sheet (menus, HUD) and outline-font
// text in the display's colours (victory quotes, captions).
#include <cstdint>
#include <string_view>

#include "platform/types.h"

inline constexpr int32_t kGlyphSize = 8;
inline constexpr int32_t kGlyphsPerRow = 40;
inline constexpr int32_t kGlyphTop = 24;    // sheet row of the first glyph row
inline constexpr uint8_t kBlankGlyph = 79;  // the blank and every character without a glyph

// Glyph number of a character: "A".."Z" 0..25, "!?./_" 26..30, "0".."9" 31..40, "=&$#@()+-" 41..49, anything
// else (lower case too) the blank glyph.
uint8_t GlyphForChar(char c);

// Text onto BackBuffer, character i (from 1) at (X + 8 (i - 1) + Spacing i, Y), each glyph from the
// system sheet through BlitSprite with BlendFlags. Unused is kept for the callers' argument lists.
void DrawBitmapText(int32_t X, int32_t Y, int32_t Unused, uint8_t Spacing, std::string_view Text,
                    uint8_t BlendFlags);

// A colour as the callers give it: red in the low byte, then green, then blue.
constexpr int32_t TextRgb(uint8_t Red, uint8_t Green, uint8_t Blue) {
    return static_cast<int32_t>(uint32_t{Red} | uint32_t{Green} << 8 | uint32_t{Blue} << 16);
}

// Shift-JIS Text on Surface in the "system" gothic of the given line height and style bits (bold 1,
// italic 2, underline 4, strike-out 8): first at (X + 1, Y + 1) in ShadowColour, then at (X, Y) in
// Colour, each the nearest entry of the display palette. Bytes that decode to nothing show as "?".
void DrawTextGdi(plat::Surface Surface, int32_t X, int32_t Y, std::string_view Text, int32_t Colour,
                 int32_t ShadowColour, uint8_t Height, uint8_t Style);
