/*
 * Draws the game's text in two ways: 8 x 8 glyphs blitted from SystemSheet onto BackBuffer, and
 * outline-font text drawn by the platform with a one-pixel shadow. A 256-entry table built at
 * compile time maps every byte to a glyph number. DrawBitmapText turns that number into a cell of
 * the sheet. Outline-text colours arrive packed as red, green and blue bytes and are matched to
 * the nearest entry of DDPalette.
 */
#include "render/text.h"

#include <array>
#include <cstdint>

#include "platform/text.h"
#include "render/blitter.h"
#include "render/devices.h"

namespace {

// Characters in glyph order from glyph 0; a table lookup so every byte costs the same.
constexpr char kGlyphChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?./_0123456789=&$#@()+-";

// Every byte starts as the blank glyph, then each listed character gets its position in
// kGlyphChars.
constexpr std::array<uint8_t, 256> MakeGlyphTable() {
    std::array<uint8_t, 256> table{};
    for (uint8_t& g : table) g = kBlankGlyph;
    for (int32_t g = 0; kGlyphChars[g] != '\0'; ++g) {
        table[static_cast<uint8_t>(kGlyphChars[g])] = static_cast<uint8_t>(g);
    }
    return table;
}
constexpr std::array<uint8_t, 256> kGlyphTable = MakeGlyphTable();

struct TRgb {
    uint8_t Red, Green, Blue;
};
// Red is the low byte, then green, then blue, as TextRgb packs them; the top byte is ignored.
TRgb Unpack(int32_t colour) {
    const auto c = static_cast<uint32_t>(colour);
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16)};
}

uint8_t DisplayIndex(int32_t colour) {
    const TRgb c = Unpack(colour);
    return plat::NearestDisplayIndex(DDPalette, c.Red, c.Green, c.Blue);
}

}  // namespace

uint8_t GlyphForChar(char c) { return kGlyphTable[static_cast<uint8_t>(c)]; }

void DrawBitmapText(int32_t X, int32_t Y, int32_t, uint8_t Spacing, std::string_view Text,
                    uint8_t BlendFlags) {
    // 64-bit positions: a long text runs off the picture, never into an overflow.
    int64_t x = int64_t{X} + Spacing;
    for (const char c : Text) {
        // Stops once the pen passes the 32-bit range, since every later character would lie
        // further right.
        if (x > INT32_MAX) break;
        const int32_t g = GlyphForChar(c);
        // Glyph g is cell g % 40 of cell row g / 40, counted from sheet row 24; the blank glyph 79
        // is at x 312, y 32.
        const int32_t left = g % kGlyphsPerRow * kGlyphSize;
        const int32_t top = kGlyphTop + g / kGlyphsPerRow * kGlyphSize;
        BlitSprite(BackBuffer, static_cast<int32_t>(x), Y, SystemSheet,
                   TRect{left, top, left + kGlyphSize, top + kGlyphSize}, 0, 0, bmSprite, BlendFlags, 0, 1);
        // Each glyph advances 8 pixels plus Spacing; the first character already received one
        // Spacing before the loop.
        x += kGlyphSize + Spacing;
    }
}

void DrawTextGdi(plat::Surface Surface, int32_t X, int32_t Y, std::string_view Text, int32_t Colour,
                 int32_t ShadowColour, uint8_t Height, uint8_t Style) {
    plat::TextFont font;
    font.face = plat::FontFaceForName("system");
    font.height = Height;
    // Only the four style bits reach the font, and any other bits of Style are dropped.
    font.style = static_cast<uint8_t>(
        Style & (plat::kTextBold | plat::kTextItalic | plat::kTextUnderline | plat::kTextStrikeOut));
    // The shadow goes one pixel down and right, under the text itself.
    if (X < INT32_MAX && Y < INT32_MAX)
        plat::DrawText(Surface, X + 1, Y + 1, Text, font, DisplayIndex(ShadowColour));
    plat::DrawText(Surface, X, Y, Text, font, DisplayIndex(Colour));
}
