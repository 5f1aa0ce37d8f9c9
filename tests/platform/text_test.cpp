// Text on 8-bit surfaces: Shift-JIS decoding, the nearest palette colour, font sizes and styles,
// clipping, the run cache and missing fonts. Needs the IPA P Gothic and P Mincho fonts installed.
#include "platform/text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/shift_jis.h"

namespace {

using plat::FontFace;
using plat::Surface;
using plat::TextFont;

// Shift-JIS test strings (the game's own encoding).
const std::string kVictory = "\x8f\x9f\x97\x98";  // 勝利
const std::string kEternal = "\x89\x69";          // 永

struct Pixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> p;
    uint8_t at(int32_t x, int32_t y) const { return p[static_cast<size_t>(y) * width + x]; }
};

Pixels ReadText(Surface s) {
    plat::LockedSurface l;
    Pixels out;
    if (!plat::Lock(s, &l)) return out;
    out.width = l.width;
    out.height = l.height;
    for (int32_t y = 0; y < l.height; ++y)
        out.p.insert(out.p.end(), l.pixels + y * l.pitch, l.pixels + y * l.pitch + l.width);
    plat::Unlock(s);
    return out;
}

// Draws on a fresh width x height surface of background 0 and returns its pixels.
Pixels Drawn(int32_t width, int32_t height, int32_t x, int32_t y, const std::string& text,
             const TextFont& font, uint8_t colour = 1) {
    const Surface s = plat::CreateSurface(width, height);
    plat::DrawText(s, x, y, text, font, colour);
    Pixels out = ReadText(s);
    plat::ReleaseSurface(s);
    return out;
}

int32_t InkCount(const Pixels& px) {
    return static_cast<int32_t>(std::count_if(px.p.begin(), px.p.end(), [](uint8_t v) { return v != 0; }));
}

struct Box {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;  // inclusive
};

Box InkBox(const Pixels& px) {
    Box b;
    for (int32_t y = 0; y < px.height; ++y)
        for (int32_t x = 0; x < px.width; ++x)
            if (px.at(x, y) != 0) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Rows inked without a gap across the whole ink width: what an underline or a strike-out line adds.
std::vector<int32_t> SolidRows(const Pixels& px) {
    const Box b = InkBox(px);
    std::vector<int32_t> rows;
    for (int32_t y = b.top; y <= b.bottom; ++y) {
        bool solid = true;
        for (int32_t x = b.left + 1; x < b.right && solid; ++x) solid = px.at(x, y) != 0;
        if (solid) rows.push_back(y);
    }
    return rows;
}

TEST(ShiftJisText, DecodesAndReplacesBadBytes) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Round 1", "Round 1"},
        {kVictory, "勝利"},
        {"\xb1\xb2", "ｱｲ"},  // half-width katakana are single bytes
        {"\x87\x40", "①"},   // the code page's own extensions
        {"\\", "\\"},        // backslash stays a backslash
        {"A\x82", "A?"},     // lone lead byte at the end
        {"\x82\x20"
         "B",
         "? B"},                           // lead byte without a trail: only the lead is bad
        {"\x85\x40Z", "?Z"},               // a well-formed pair that maps to nothing is one '?'
        {"\x80\xa0\xff", "???"},           // bytes that start nothing
        {std::string("AB\0CD", 5), "AB"},  // a zero byte ends the text
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::ShiftJisToUtf8(c.in), c.out) << c.out;

    // The end of the view is the end: the trail byte just past it is never taken.
    const std::string full = "A\x82\xa0";
    EXPECT_EQ(plat::ShiftJisToUtf8(std::string_view(full).substr(0, 2)), "A?");
    // Longer than the converter's chunk.
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += kVictory;
    std::string expected;
    for (int i = 0; i < 300; ++i) expected += "勝利";
    EXPECT_EQ(plat::ShiftJisToUtf8(longText), expected);
}

TEST(NearestDisplayIndex, NearestColourWithTiesToTheLowerIndex) {
    std::array<plat::PaletteEntry, 256> pal{};  // all black
    pal[5] = {80, 0, 0, 0};
    pal[9] = {100, 0, 0, 0};
    pal[12] = {100, 0, 0, 0};
    pal[200] = {255, 255, 255, 0};
    pal[255] = {0, 0, 250, 0};
    struct Case {
        uint8_t r, g, b;
        uint8_t index;
    };
    const Case cases[] = {
        {0, 0, 0, 0},                            // every black entry ties: the first
        {100, 0, 0, 9},                          // exact twice: the lower
        {90, 0, 0, 5},                           // halfway between 80 and 100: the lower
        {95, 0, 0, 9},    {250, 250, 250, 200},  // all channels count
        {0, 0, 255, 255},                        // the search covers the last entry too
        {30, 30, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::NearestDisplayIndex(pal, c.r, c.g, c.b), c.index)
            << int(c.r) << "," << int(c.g) << "," << int(c.b);

    const plat::Palette object = plat::CreatePalette(pal.data());
    EXPECT_EQ(plat::NearestDisplayIndex(object, 0, 0, 255), 255);
    EXPECT_EQ(plat::NearestDisplayIndex(object, 90, 0, 0), 5);
}

TEST(SurfaceText, FontNamesPickTheFace) {
    EXPECT_EQ(plat::FontFaceForName("system"), FontFace::Gothic);
    EXPECT_EQ(plat::FontFaceForName("ＭＳ Ｐゴシック"), FontFace::Gothic);
    EXPECT_EQ(plat::FontFaceForName("ＭＳ Ｐ明朝"), FontFace::Mincho);
    EXPECT_EQ(plat::FontFaceForName("Unknown"), FontFace::Gothic);
}

TEST(SurfaceText, SolidPixelsOfOneIndexInsideTheLineBox) {
    // An odd width, so the pitch is wider than a row.
    const Surface s = plat::CreateSurface(63, 20);
    plat::ColorFill(s, plat::Rect{0, 0, 63, 20}, 3);
    // No descenders: every glyph pixel falls inside the box (a 'y' may dip below it, as in any font).
    plat::DrawText(s, 4, 2, "AHk" + kVictory, TextFont{FontFace::Gothic, 12, 0}, 200);
    const Pixels px = ReadText(s);
    int32_t ink = 0;
    for (int32_t y = 0; y < px.height; ++y)
        for (int32_t x = 0; x < px.width; ++x) {
            const uint8_t v = px.at(x, y);
            ASSERT_TRUE(v == 3 || v == 200) << "smoothed pixel " << int(v) << " at " << x << "," << y;
            if (v == 200) {
                ++ink;
                EXPECT_GE(x, 4);
                EXPECT_GE(y, 2);
                EXPECT_LT(y, 14);  // the 12-pixel line box
            }
        }
    EXPECT_GT(ink, 40);
}

TEST(SurfaceText, LargestSizeWhoseLineFits) {
    for (FontFace face : {FontFace::Gothic, FontFace::Mincho}) {
        for (int32_t height = 6; height <= 48; ++height) {
            const int32_t size = plat::FontSizeForHeight(face, height);
            ASSERT_GT(size, 0) << height;
            EXPECT_LE(plat::FontLineHeight(face, size), height) << height;
            EXPECT_GT(plat::FontLineHeight(face, size + 1), height) << height;
        }
    }
    // A taller line draws taller glyphs, and both stay inside their boxes.
    const Box small = InkBox(Drawn(200, 60, 0, 0, "H" + kEternal, TextFont{FontFace::Gothic, 12, 0}));
    const Box large = InkBox(Drawn(200, 60, 0, 0, "H" + kEternal, TextFont{FontFace::Gothic, 24, 0}));
    EXPECT_LT(small.bottom, 12);
    EXPECT_LT(large.bottom, 24);
    EXPECT_GT(large.bottom - large.top, 3 * (small.bottom - small.top) / 2);
}

TEST(SurfaceText, StyleBitsEachChangeTheRun) {
    const TextFont plainFont{FontFace::Gothic, 16, 0};
    const Pixels plain = Drawn(120, 20, 0, 0, "Hello", plainFont);
    ASSERT_GT(InkCount(plain), 0);
    EXPECT_TRUE(SolidRows(plain).empty());

    const Pixels bold = Drawn(120, 20, 0, 0, "Hello", TextFont{FontFace::Gothic, 16, plat::kTextBold});
    EXPECT_GT(InkCount(bold), InkCount(plain) * 5 / 4);

    const Pixels italic = Drawn(120, 20, 0, 0, "Hello", TextFont{FontFace::Gothic, 16, plat::kTextItalic});
    EXPECT_NE(italic.p, plain.p);
    EXPECT_NE(italic.p, bold.p);

    // Underline: a full row in the lowest quarter; strike-out: one in the middle half.
    const Pixels under = Drawn(120, 20, 0, 0, "Hello", TextFont{FontFace::Gothic, 16, plat::kTextUnderline});
    const std::vector<int32_t> underRows = SolidRows(under);
    ASSERT_FALSE(underRows.empty());
    EXPECT_GE(underRows.front(), 12);
    const Pixels strike = Drawn(120, 20, 0, 0, "Hello", TextFont{FontFace::Gothic, 16, plat::kTextStrikeOut});
    const std::vector<int32_t> strikeRows = SolidRows(strike);
    ASSERT_FALSE(strikeRows.empty());
    EXPECT_GE(strikeRows.front(), 4);
    EXPECT_LT(strikeRows.back(), 12);
    // The bits combine.
    const Pixels both = Drawn(120, 20, 0, 0, "Hello",
                              TextFont{FontFace::Gothic, 16, plat::kTextUnderline | plat::kTextStrikeOut});
    EXPECT_EQ(SolidRows(both).size(), underRows.size() + strikeRows.size());
}

TEST(SurfaceText, FacesDiffer) {
    const Pixels gothic = Drawn(40, 30, 0, 0, kEternal, TextFont{FontFace::Gothic, 24, 0});
    const Pixels mincho = Drawn(40, 30, 0, 0, kEternal, TextFont{FontFace::Mincho, 24, 0});
    EXPECT_GT(InkCount(gothic), 0);
    EXPECT_GT(InkCount(mincho), 0);
    EXPECT_NE(gothic.p, mincho.p);
}

TEST(SurfaceText, ClippedAtEveryEdgeLikeTheUnclippedRun) {
    const std::string text = "W" + kVictory + "W";
    const TextFont font{FontFace::Gothic, 12, plat::kTextUnderline};
    constexpr int32_t kMargin = 60;
    struct Case {
        int32_t x, y;
    };
    const Case cases[] = {{-5, 0}, {0, 235}, {-5, 235}, {290, 100}, {100, -7}, {319, 239}, {-40, -11}};
    for (const Case& c : cases) {
        const Pixels clipped = Drawn(320, 240, c.x, c.y, text, font);
        // The same run drawn whole on a larger surface, shifted by the margin.
        const Pixels whole =
            Drawn(320 + 2 * kMargin, 240 + 2 * kMargin, c.x + kMargin, c.y + kMargin, text, font);
        int32_t differing = 0;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x)
                differing += clipped.at(x, y) != whole.at(x + kMargin, y + kMargin);
        EXPECT_EQ(differing, 0) << c.x << "," << c.y;
        EXPECT_GT(InkCount(whole), InkCount(clipped)) << c.x << "," << c.y;
    }
    // Far outside, nothing is drawn and nothing overflows.
    const Case outside[] = {{-1000, 0}, {0, 240}, {320, 0}, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    for (const Case& c : outside)
        EXPECT_EQ(InkCount(Drawn(320, 240, c.x, c.y, text, font)), 0) << c.x << "," << c.y;
}

TEST(SurfaceText, LoneTrailingLeadByteDrawsAsQuestionMark) {
    const TextFont font{FontFace::Gothic, 12, 0};
    const Pixels cut = Drawn(60, 14, 0, 0, "A\x82", font);
    EXPECT_EQ(cut.p, Drawn(60, 14, 0, 0, "A?", font).p);
    EXPECT_GT(InkCount(cut), 0);
}

TEST(SurfaceText, NothingToDraw) {
    EXPECT_EQ(InkCount(Drawn(60, 14, 0, 0, "", TextFont{FontFace::Gothic, 12, 0})), 0);
    EXPECT_EQ(InkCount(Drawn(60, 14, 0, 0, "A", TextFont{FontFace::Gothic, 0, 0})), 0);
    const Surface gone = plat::CreateSurface(8, 8);
    plat::ReleaseSurface(gone);
    plat::DrawText(gone, 0, 0, "A", TextFont{}, 1);  // a stale handle draws nowhere
}

TEST(SurfaceText, RunDrawnEveryFrameRendersOnce) {
    const Surface s = plat::CreateSurface(320, 240);
    const std::string quote = "\x82\xdc\x82\xbe\x82\xdc\x82\xbe\x82\xbe\x82\xc8";  // a victory quote line
    const TextFont font{FontFace::Gothic, 12, 0};
    const uint32_t before = plat::TextRenderCount();
    for (int frame = 0; frame < 120; ++frame) {
        plat::DrawText(s, 17, 181, quote, font, 0);  // shadow
        plat::DrawText(s, 16, 180, quote, font, 255);
    }
    EXPECT_EQ(plat::TextRenderCount(), before + 1);
    // Each key part makes a run of its own; the colour and place do not.
    plat::DrawText(s, 0, 0, quote, TextFont{FontFace::Gothic, 12, plat::kTextBold}, 1);
    plat::DrawText(s, 0, 0, quote, TextFont{FontFace::Gothic, 14, 0}, 1);
    plat::DrawText(s, 0, 0, quote, TextFont{FontFace::Mincho, 12, 0}, 1);
    plat::DrawText(s, 0, 0, quote + "!", font, 1);
    EXPECT_EQ(plat::TextRenderCount(), before + 5);
    plat::DrawText(s, 5, 5, quote, font, 9);
    EXPECT_EQ(plat::TextRenderCount(), before + 5);
}

TEST(SurfaceText, MissingFontsDrawNothingAndWarnOnce) {
    const std::filesystem::path empty =
        std::filesystem::path("/tmp") / ("torve_nofonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    plat::SetFontFolder(empty.string());
    ::testing::internal::CaptureStderr();
    const Pixels first = Drawn(60, 14, 0, 0, "Abc", TextFont{FontFace::Gothic, 12, 0});
    const Pixels second = Drawn(60, 14, 0, 0, "Abc", TextFont{FontFace::Gothic, 12, 0});
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(empty);
    EXPECT_EQ(InkCount(first) + InkCount(second), 0);
    EXPECT_EQ(plat::FontSizeForHeight(FontFace::Gothic, 12), 0);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("ipagp.ttf"), std::string::npos) << warnings;

    plat::SetFontFolder("");
    EXPECT_GT(InkCount(Drawn(60, 14, 0, 0, "Abc", TextFont{FontFace::Gothic, 12, 0})), 0);
}

}  // namespace
