#pragma once
// Text on 8-bit surfaces: Shift-JIS strings drawn in one palette index with a Japanese outline font,
// without antialiasing, so the result stays a clean 8-bit picture. Works with or without a window.
// Rendered runs are kept, so a line drawn every frame is rendered once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace plat {

// Style bits, as the game passes them.
constexpr uint8_t kTextBold = 1;
constexpr uint8_t kTextItalic = 2;
constexpr uint8_t kTextUnderline = 4;
constexpr uint8_t kTextStrikeOut = 8;

enum class FontFace : uint8_t { Gothic, Mincho };

// "system" and the launcher's gothic face ("ＭＳ Ｐゴシック") give the proportional gothic, its mincho face
// ("ＭＳ Ｐ明朝") the proportional mincho; any other name falls back to the gothic.
FontFace FontFaceForName(std::string_view name);

struct TextFont {
    FontFace face = FontFace::Gothic;
    int32_t height = 12;  // line height in pixels (1..255; the largest font whose line fits is used)
    uint8_t style = 0;    // kText* bits
};

// Draws Shift-JIS text with the top-left of its line box at (x, y), clipped to the surface, every
// glyph pixel in colour. Undecodable bytes show as '?'; the text ends at its length or at a zero byte.
// Without the font files nothing is drawn (one warning on stderr per missing face).
void DrawText(Surface surface, int32_t x, int32_t y, std::string_view shiftJis, const TextFont& font,
              uint8_t colour);

// The palette index whose colour is nearest (squared RGB distance) to the given one; ties go to the
// lowest index. The second form searches a palette object's 256 entries.
uint8_t NearestDisplayIndex(std::span<const PaletteEntry, 256> palette, uint8_t red, uint8_t green,
                            uint8_t blue);
uint8_t NearestDisplayIndex(Palette palette, uint8_t red, uint8_t green, uint8_t blue);

// Frees the cache of rendered texts (the fonts stay open), so nothing the game drew is still held when
// the program's leak count is taken.
void ForgetTextRuns();

// Looks for the font files in this folder only; empty restores the system font folders.
void SetFontFolder(const std::string& folder);
// The path of a font file (such as "ipamp.ttf") where DrawText would look for it; empty when missing.
std::string FindFontFile(const char* fileName);

// The point size DrawText uses for a line height (0 when no size fits or the font is missing), and the
// line height of a point size.
int32_t FontSizeForHeight(FontFace face, int32_t height);
int32_t FontLineHeight(FontFace face, int32_t pointSize);

// Runs rendered since start-up (cache misses), for tests.
uint32_t TextRenderCount();

}  // namespace plat
