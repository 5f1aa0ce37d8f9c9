// The bitmap font of the system sheet and outline-font text in the display's nearest colours.
#include "render/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/text.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "tests/render/canvas.h"
#include "tests/render/display_modes.h"

namespace {

using canvas::TImage;

// ---- Bitmap font ----

TEST(Text, GlyphNumbersByExactCharacter) {
    struct TCase {
        char c;
        uint8_t glyph;
    };
    // Capital letters take glyphs 0 to 25, five punctuation marks 26 to 30, digits 31 to 40 and
    // nine more symbols 41 to 49. Every other byte tried here falls to glyph 79, including lower
    // case, space, comma, colon, NUL and high bytes.
    const TCase cases[] = {
        {'A', 0},  {'B', 1},  {'Z', 25},  {'!', 26},    {'?', 27},    {'.', 28}, {'/', 29}, {'_', 30},
        {'0', 31}, {'5', 36}, {'9', 40},  {'=', 41},    {'&', 42},    {'$', 43}, {'#', 44}, {'@', 45},
        {'(', 46}, {')', 47}, {'+', 48},  {'-', 49},    {'a', 79},    {'z', 79}, {' ', 79}, {'%', 79},
        {',', 79}, {':', 79}, {'\0', 79}, {'\x80', 79}, {'\xff', 79}, {'[', 79}, {'`', 79},
    };
    // The byte is printed as an unsigned number, because NUL and high bytes would not show as
    // characters.
    for (const TCase& c : cases)
        EXPECT_EQ(GlyphForChar(c.c), c.glyph) << "byte " << int{static_cast<uint8_t>(c.c)};
}

// Glyph g: colour 100 + g with holes (index 0) on a diagonal pattern, so transparency and the glyph both
// show.
uint8_t GlyphPixel(int32_t g, int32_t i, int32_t j) {
    // A hole sits wherever i + j is a multiple of 4, for example (0,0), (1,3) and (2,2). Every
    // other pixel is 100 + g, so glyph 79 gives 179, which still fits a byte.
    return (i + j) % 4 == 0 ? 0 : static_cast<uint8_t>(100 + g);
}

// The sheet is filled with 3. Glyphs are 8x8 cells laid 40 to a row from sheet row 24, so glyph 45
// lands at x 40, y 32.
void PaintFont() {
    TImage sheet = canvas::Blank(320, 2480, 3);
    for (int32_t g = 0; g < 80; ++g)
        for (int32_t j = 0; j < 8; ++j)
            for (int32_t i = 0; i < 8; ++i)
                sheet.At(g % 40 * 8 + i, 24 + g / 40 * 8 + j) = GlyphPixel(g, i, j);
    canvas::Write(SystemSheet, sheet);
}

// Holes keep the background pixel, and anything outside 320x240 is dropped.
TImage TextReference(const TImage& background, int32_t x, int32_t y, uint8_t spacing,
                     const std::string& text) {
    TImage want = background;
    for (size_t n = 0; n < text.size(); ++n) {
        const int32_t g = GlyphForChar(text[n]);
        // The spacing is also added before the first character. For x 10 and spacing 2, character
        // 2 starts at 10 + 16 + 6 = 32; with spacing 0 it starts at 26.
        const int32_t left = x + 8 * static_cast<int32_t>(n) + spacing * static_cast<int32_t>(n + 1);
        for (int32_t j = 0; j < 8; ++j) {
            for (int32_t i = 0; i < 8; ++i) {
                const uint8_t p = GlyphPixel(g, i, j);
                // This check is what lets the case starting at x -12 and the case at y 236, whose
                // text runs off the right edge, match the reference.
                if (p != 0 && left + i >= 0 && left + i < 320 && y + j >= 0 && y + j < 240)
                    want.At(left + i, y + j) = p;
            }
        }
    }
    return want;
}

TEST(Text, BitmapTextPlacesEachCharacterBySpacing) {
    struct TCase {
        int32_t x, y;
        uint8_t spacing;
        std::string text;
    };
    // "a Z" is drawn as glyphs 79, 79 and 25. The embedded NUL is drawn as the blank glyph and
    // does not end the text.
    const TCase cases[] = {
        {10, 50, 0, "ABC"},
        {10, 50, 2, "ABC"},
        {0, 0, 1, "a Z"},
        {-12, 100, 5, "HELLO-9"},
        {200, 236, 3, "ROUND 1 FIGHT!!!!!!!!!!!!!!!!!!!"},
        {5, 5, 0, std::string("N\0U", 3)},
    };
    modes::InBothModes([&] {
        PaintFont();
        const TImage background = canvas::Busy(ScreenWidth, ScreenHeight, 30);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.text + " spacing " + std::to_string(c.spacing));
            // The background is rewritten before each case so the previous case's text cannot show
            // through.
            canvas::Write(BackBuffer, background);
            DrawBitmapText(c.x, c.y, 3, c.spacing, c.text, 0);
            EXPECT_SAME_PICTURE(TextReference(background, c.x, c.y, c.spacing, c.text),
                                canvas::Read(BackBuffer));
        }
        // The third character's left edge, read off the picture: 26 without spacing, 32 with 2.
        const std::pair<uint8_t, int32_t> thirds[] = {{0, 26}, {2, 32}};
        // Column 0 of glyph row 0 is a hole, so the 'C' (glyph 2, colour 102) is read one column
        // in at left + 1.
        for (auto [spacing, left] : thirds) {
            // After clearing, every nonzero pixel comes from the drawn text.
            ClearBackBuffer(0);
            DrawBitmapText(10, 50, 3, spacing, "  C", 0);
            const TImage got = canvas::Read(BackBuffer);
            EXPECT_EQ(got.At(left + 1, 50), 100 + 2) << int{spacing};
            // The space before the 'C' is glyph 79. Its column 7 is not a hole, so it reads 179.
            // With spacing 2 that space starts at 10 + 8 + 4 = 22, and its last column is 29 = 32
            // - 1 - 2.
            EXPECT_EQ(got.At(left - 1 - spacing, 50), 100 + 79)
                << int{spacing};  // the blank glyph's last column
        }
    });
}

TEST(Text, BitmapTextBlendsOnlyWithTranslucency) {
    modes::InMode(0, [&] {
        PaintFont();
        // The blend tables are patterned so a blended pixel differs from a plain copy.
        canvas::PatternBlendTables();
        const TImage background = canvas::Busy(320, 240, 31);
        for (uint8_t translucency : {0, 1}) {
            Settings.Translucency = translucency;
            canvas::Write(BackBuffer, background);
            DrawBitmapText(40, 40, 3, 0, "OK", bfAverage);
            TImage want = background;
            // With spacing 0, character n starts at 40 + 8n, and only these two 8x8 cells may
            // change.
            for (int32_t n = 0; n < 2; ++n) {
                const int32_t g = GlyphForChar("OK"[n]);
                for (int32_t j = 0; j < 8; ++j) {
                    for (int32_t i = 0; i < 8; ++i) {
                        uint8_t& d = want.At(40 + 8 * n + i, 40 + j);
                        const uint8_t s = GlyphPixel(g, i, j);
                        // With translucency off, bfAverage has no effect: glyph pixels are copied
                        // and holes keep the background. With it on, every cell pixel, holes
                        // included, becomes BlendTables[1][background][glyph].
                        d = translucency ? BlendTables[1][d][s] : (s ? s : d);
                    }
                }
            }
            EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer)) << "translucency " << int{translucency};
        }
    });
}

// ---- Outline-font text ----

constexpr uint8_t kWhite = 40;
constexpr uint8_t kBlack = 90;
constexpr uint8_t kRed = 60;
constexpr uint8_t kBlue = 61;

// Every entry other than these six is the same brown, so the nearest colour to white, black, red
// or blue can only be one of the chosen indexes.
void SetDisplayColours() {
    plat::PaletteEntry palette[256];
    for (plat::PaletteEntry& e : palette) e = {100, 50, 25, 0};
    palette[kWhite] = palette[kWhite + 1] = {255, 255, 255, 0};  // a tie goes to the lower index
    palette[kBlack] = palette[kBlack + 1] = {0, 0, 0, 0};
    palette[kRed] = {255, 0, 0, 0};
    palette[kBlue] = {0, 0, 255, 0};
    // DrawTextGdi's nearest-colour choice depends on this palette.
    HandPaletteToDisplay(palette);
}

// The height of 12 matches the 12 that the tests pass to DrawTextGdi.
plat::TextFont SystemFont(uint8_t style = 0) {
    plat::TextFont font;
    font.face = plat::FontFaceForName("system");
    font.height = 12;
    font.style = style;
    return font;
}

// What the text must look like: the shadow one pixel down and right, then the text.
TImage TextGdiReference(const TImage& background, int32_t x, int32_t y, const std::string& text,
                        uint8_t colour, uint8_t shadow, uint8_t style) {
    canvas::Write(BackBuffer, background);
    // The shadow is drawn first so the text overwrites it wherever the two overlap.
    plat::DrawText(BackBuffer, x + 1, y + 1, text, SystemFont(style), shadow);
    plat::DrawText(BackBuffer, x, y, text, SystemFont(style), colour);
    return canvas::Read(BackBuffer);
}

TEST(Text, GdiTextIsTextOverItsShadowInNearestColours) {
    struct TCase {
        std::string text;
        int32_t colour, shadow;
        uint8_t wantColour, wantShadow;
    };
    // A shadow of 0 must come out black. Near-white 250 must come out as index 40, not the equal
    // entry 41.
    const TCase cases[] = {
        {"VICTORY", TextRgb(255, 255, 255), 0, kWhite, kBlack},
        {"\x8f\x9f\x97\x98", TextRgb(250, 250, 250), TextRgb(3, 3, 3), kWhite, kBlack},  // Shift-JIS
        {"Red on blue", TextRgb(250, 5, 5), TextRgb(5, 5, 250), kRed, kBlue},  // red in the low byte
        {"Blue", TextRgb(0, 0, 200), TextRgb(200, 0, 0), kBlue, kRed},
    };
    modes::InBothModes([&] {
        SetDisplayColours();
        const TImage background = canvas::Blank(ScreenWidth, ScreenHeight, 7);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.text);
            const TImage want = TextGdiReference(background, 16, 180, c.text, c.wantColour, c.wantShadow, 0);
            canvas::Write(BackBuffer, background);
            // The 12 and 0 here are the same height and style the reference is drawn with.
            DrawTextGdi(BackBuffer, 16, 180, c.text, c.colour, c.shadow, 12, 0);
            const TImage got = canvas::Read(BackBuffer);
            EXPECT_SAME_PICTURE(want, got);
            // If nothing were drawn, want and got would both be the background and still match.
            // These counts also require only the two chosen indexes and the background 7 to
            // appear.
            int32_t text = 0, shadow = 0, other = 0;
            for (uint8_t p : got.Pixels) {
                text += p == c.wantColour;
                shadow += p == c.wantShadow;
                other += p != c.wantColour && p != c.wantShadow && p != 7;
            }
            EXPECT_GT(text, 10);
            EXPECT_GT(shadow, 0);
            EXPECT_EQ(other, 0);
        }
    });
}

TEST(Text, GdiTextStylesAndUndecodableBytes) {
    struct TCase {
        const char* name;
        std::string text;
        uint8_t style;
        std::string sameAs;  // drawn the platform's way with
        uint8_t sameStyle;
    };
    // 0xF4 must draw like 4, so style bits above 8 have no effect. An undecodable byte and a lead
    // byte with nothing after it each draw as '?'.
    const TCase cases[] = {
        {"underline", "Quote", 4, "Quote", 4},
        {"bold italic", "Quote", 3, "Quote", 3},
        {"strike-out", "Quote", 8, "Quote", 8},
        {"unknown style bits", "Quote", 0xF4, "Quote", 4},
        {"bad byte",
         "A\xff"
         "B",
         0, "A?B", 0},
        {"lead byte at the end", "AB\x82", 0, "AB?", 0},
    };
    modes::InMode(0, [&] {
        SetDisplayColours();
        const TImage background = canvas::Blank(320, 240, 7);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The text colour 255,255,255 and shadow 0 map to kWhite and kBlack in this palette.
            const TImage want = TextGdiReference(background, 24, 196, c.sameAs, kWhite, kBlack, c.sameStyle);
            canvas::Write(BackBuffer, background);
            DrawTextGdi(BackBuffer, 24, 196, c.text, TextRgb(255, 255, 255), 0, 12, c.style);
            EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer));
        }
        // A style does change the picture, so the cases above compare something.
        EXPECT_NE(TextGdiReference(background, 24, 196, "Quote", kWhite, kBlack, 4).Pixels,
                  TextGdiReference(background, 24, 196, "Quote", kWhite, kBlack, 0).Pixels);
    });
}

}  // namespace
