/*
 * Builds the named rectangle lists for each fixed sheet, the two stage layouts with the pictures
 * their layers read, and the cell geometry of fighter main and effect sheets. Each sheet function
 * starts from an empty list and appends through Add in a fixed order, so every call returns the
 * same rectangles in the same order. FontGlyph numbers the 8 x 8 font's glyphs, and FontGlyphLeft
 * and FontGlyphTop turn those numbers into the places SystemSheetRects uses for its F rectangles.
 * StageRects turns a layout's drawn entries into LAYER rectangles. MainCellRows and EffectCellRows
 * take the rows a cell grid occupies from the rectangle of its last cell.
 */
#include "tools/assets/layout.h"

#include <string_view>

namespace assetkit {
namespace {

std::string Num(int32_t n) { return std::to_string(n); }
// Prefix and number appended in one string (gcc 12 at -O3 takes "F" + Num(g), an insert at the front of a
// temporary, for an overlapping copy and warns: -Wrestrict's known false positive).
std::string Named(const char* prefix, int32_t n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// Appends one rectangle. blank defaults to false, and in this file only the blank glyph F79 passes
// true.
void Add(TRectList& list, std::string label, int32_t l, int32_t t, int32_t w, int32_t h, bool blank = false) {
    list.push_back(TNamedRect{std::move(label), l, t, w, h, blank});
}

// A column and row pair that the effect tables below use to pick a cell in a grid of fixed pitch.
struct TCR {
    int32_t C, R;
};

}  // namespace

// Glyphs are numbered A..Z as 0..25, "!?./_" as 26..30, digits as 31..40 and "=&$#@()+-" as
// 41..49, so every mapped character falls in 0..49; for example '7' gives 38 and '(' gives 46.
// Lower-case letters and every other character give kBlankGlyph.
int32_t FontGlyph(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return 31 + (c - '0');
    constexpr std::string_view kSigns1 = "!?./_";
    constexpr std::string_view kSigns2 = "=&$#@()+-";
    if (const auto i = kSigns1.find(c); i != std::string_view::npos) return 26 + static_cast<int32_t>(i);
    if (const auto i = kSigns2.find(c); i != std::string_view::npos) return 41 + static_cast<int32_t>(i);
    return kBlankGlyph;
}

// The small font's order runs 0..25 letters, 26 '.', 27 '-' and 28..37 digits, so 31 gives '3'.
// Anything outside 0..37 reads as a blank.
char SmallFontChar(int32_t g) {
    if (g >= 0 && g < 26) return static_cast<char>('A' + g);
    if (g == 26) return '.';
    if (g == 27) return '-';
    if (g >= 28 && g < 38) return static_cast<char>('0' + g - 28);
    return ' ';
}

TRectList SystemSheetRects() {
    TRectList r;
    // The 8 x 8 font: the glyphs that characters map to, and the blank.
    for (int32_t g = 0; g < 50; ++g) Add(r, Named("F", g), FontGlyphLeft(g), FontGlyphTop(g), 8, 8);
    // Glyph 79 sits in column 79 % 40 = 39 and row 79 / 40 = 1, so its rectangle starts at (312,
    // 32). It is marked MayBeBlank because it is meant to show nothing.
    Add(r, "F79", FontGlyphLeft(kBlankGlyph), FontGlyphTop(kBlankGlyph), 8, 8, true);
    // Small-font glyphs sit 4 pixels apart but are read 5 wide, so neighbouring rectangles overlap
    // by one column; S37 starts at x 148.
    for (int32_t g = 0; g < kSmallFontGlyphs; ++g) Add(r, "S" + Num(g), 4 * g, kSmallFontTop, 5, 7);
    // HUD digits.
    for (int32_t d = 0; d < 10; ++d) {
        Add(r, "BIG" + Num(d), 16 * d, 80, 16, 16);
        Add(r, "CLK" + Num(d), 8 * d, 1848, 8, 16);
        Add(r, "DA" + Num(d), 8 * d, 16, 8, 8);
        Add(r, "DB" + Num(d), 88 + 8 * d, 16, 8, 8);
        Add(r, "DC" + Num(d), 176 + 8 * d, 16, 8, 8);
        Add(r, "CR" + Num(d), 16 * d, 1864, 16, 24);
        Add(r, "CRH" + Num(d), 160 + 16 * d, 1864, 16, 24);
        Add(r, "CF" + Num(d), 16 * d, 1888, 16, 24);
        Add(r, "CFH" + Num(d), 160 + 16 * d, 1888, 16, 24);
        // Three rows of ten digits, DD<s>.<d> at x 152 + 8d and y 240 + 8s, so DD2.9 is at (224,
        // 256).
        for (int32_t s = 0; s < 3; ++s) Add(r, "DD" + Num(s) + "." + Num(d), 152 + 8 * d, 240 + 8 * s, 8, 8);
    }
    Add(r, "DA/", 80, 16, 8, 8);
    Add(r, "DB/", 168, 16, 8, 8);
    Add(r, "PW MARK", 256, 16, 8, 8);
    Add(r, "PW DOT", 272, 16, 8, 8);
    // HUD frames, plates and marks.
    Add(r, "LIFE FRAME", 0, 0, 320, 16);
    Add(r, "CLOCK", 64, 240, 64, 64);
    Add(r, "COMBO", 0, 240, 64, 64);
    Add(r, "NAME1", 256, 136, 40, 8);
    Add(r, "NAME2", 256, 144, 40, 8);
    Add(r, "ROUND", 224, 80, 16, 16);
    Add(r, "ROUND LOST", 240, 80, 16, 16);
    Add(r, "POWER", 0, 432, 66, 8);
    // Only levels 0, 1, 2, 3 and 5 get rows. Each level's row is 8 pixels lower, and its four
    // rectangles sit 72 apart from x 1, so PW5.3 is at (217, 441).
    for (int32_t level : {0, 1, 2, 3, 5}) {
        for (int32_t a = 0; a < 4; ++a)
            Add(r, "PW" + Num(level) + "." + Num(a), 1 + 72 * a, 401 + 8 * level, 64, 6);
    }
    Add(r, "HITS", 256, 80, 48, 8);
    Add(r, "HITS2", 256, 88, 56, 8);
    Add(r, "STM", 128, 240, 24, 8);
    Add(r, "DMG", 128, 248, 24, 8);
    for (int32_t c = 0; c < 9; ++c) Add(r, "SW" + Num(c), 96 + 8 * c, 64, 8, 8);
    Add(r, "GUARD PLATE", 48, 208, 40, 16);
    Add(r, "RAGE PLATE", 88, 208, 40, 16);
    // Six one-row strips, each named by its own sheet row, BAR217 to BAR222.
    for (int32_t k = 0; k < 6; ++k) Add(r, "BAR" + Num(217 + k), 128, 217 + k, 128, 1);
    Add(r, "GAUGE", 0, 1760, 56, 7);
    for (int32_t c = 0; c < 8; ++c) Add(r, "STOCK" + Num(c), 96 + 4 * c, 1664, 4, 8);
    Add(r, "SHADOW", 80, 1848, 40, 16);
    // Effects.
    for (int32_t k = 0; k < 16; ++k) Add(r, "PT" + Num(k), 16 * k, 40, 16, 16);
    for (int32_t m = 0; m < 8; ++m) Add(r, "SP8." + Num(m), 256 + 8 * m, 112, 8, 8);
    for (int32_t k = 0; k < 8; ++k) Add(r, "DOT" + Num(k), 256 + k, 96, 1, 1);
    for (int32_t k = 0; k < 8; ++k) Add(r, "LIGHT" + Num(k), 32 * k, 96, 32, 32);
    // Two sparks to a row, so SPARK5 is at (304, 464).
    for (int32_t k = 0; k < 8; ++k) Add(r, "SPARK" + Num(k), 288 + 16 * (k % 2), 432 + 16 * (k / 2), 16, 16);
    // Each table gives the grid cell (column, row) of frame k in frame order. MED uses 48 x 24
    // cells from row 448, so MED6 at {0, 1} lands at (0, 472).
    constexpr TCR kMedium[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}};
    for (int32_t k = 0; k < 8; ++k)
        Add(r, "MED" + Num(k), 48 * kMedium[k].C, 448 + 24 * kMedium[k].R, 48, 24);
    constexpr TCR kHeavy[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int32_t k = 0; k < 8; ++k)
        Add(r, "HEAVY" + Num(k), 64 * kHeavy[k].C, 496 + 32 * kHeavy[k].R, 64, 32);
    // Frames 0..7 take cells from grid row 2 onward and frames 8..15 take the earlier cells, so
    // SUPER0 is at (64, 592) and SUPER8 at (192, 528).
    constexpr TCR kSuper[] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
                              {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}};
    for (int32_t k = 0; k < 16; ++k)
        Add(r, "SUPER" + Num(k), 64 * kSuper[k].C, 528 + 32 * kSuper[k].R, 64, 32);
    constexpr TCR kSevere[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}};
    for (int32_t k = 0; k < 8; ++k)
        Add(r, "SEVERE" + Num(k), 96 * kSevere[k].C, 656 + 96 * kSevere[k].R, 96, 96);
    for (int32_t k = 0; k < 4; ++k) Add(r, "THROW" + Num(k), 96 + 32 * k, 472, 32, 16);
    for (int32_t k = 0; k < 8; ++k) Add(r, "IMPACT" + Num(k), 80 * (k % 4), 320 + 40 * (k / 4), 80, 40);
    for (int32_t k = 0; k < 8; ++k) Add(r, "GP" + Num(k), 8 * k, 1960, 8, 8);
    for (int32_t k = 0; k < 8; ++k) Add(r, "GUARD" + Num(k), 24 * k, 128, 24, 48);
    for (int32_t k = 0; k < 8; ++k) Add(r, "PUSH" + Num(k), 288, 656 + 16 * k, 16, 16);
    for (int32_t c = 0; c < 5; ++c) Add(r, "PUSHG" + Num(c), 64 * c, 2056, 64, 32);
    for (int32_t k = 0; k < 8; ++k) Add(r, "BREAK" + Num(k), 256 + 8 * k, 128, 8, 8);
    constexpr TCR kClash[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int32_t k = 0; k < 8; ++k)
        Add(r, "CLASH" + Num(k), 64 * kClash[k].C, 2216 + 32 * kClash[k].R, 64, 32);
    for (int32_t k = 0; k < 4; ++k) Add(r, "TRADE" + Num(k), 304, 136 + 16 * k, 16, 16);
    for (int32_t k = 0; k < 12; ++k) Add(r, "DUST" + Num(k), 16 * k, 1776, 16, 16);
    for (int32_t k = 0; k < 10; ++k) Add(r, "LEVEL" + Num(k), 64 * (k % 5), 2088 + 64 * (k / 5), 64, 64);
    // Twelve full-width 56-row strips start at row 944, and the last ends at row 1616, where LOGO
    // begins.
    for (int32_t f = 0; f < 12; ++f) Add(r, "KO" + Num(f), 0, 944 + 56 * f, 320, 56);
    Add(r, "LABEL0", 176, 1800, 40, 16);
    Add(r, "LABEL1", 176, 1816, 48, 8);
    Add(r, "LABEL2", 176, 1824, 48, 8);
    Add(r, "LABEL3", 176, 1832, 40, 8);
    Add(r, "LABEL4", 224, 1800, 32, 16);
    Add(r, "LABEL5", 224, 1816, 32, 8);
    Add(r, "LABEL6", 224, 1824, 40, 16);
    // Normal and strong bars interleave. CB<row> rows start 32 apart from 1672 and each CBS row
    // sits 16 below its CB row, so CB1.0 is at (0, 1704) and CBS1.0 at (0, 1720).
    for (int32_t strong = 0; strong < 2; ++strong) {
        for (int32_t row = 0; row < 2; ++row) {
            for (int32_t c = 0; c < 3; ++c) {
                Add(r, std::string(strong ? "CBS" : "CB") + Num(row) + "." + Num(c), 72 * c,
                    1672 + 32 * row + 16 * strong, 72, 16);
            }
        }
    }
    // Three to a row, so FX13.4 is at (272, 712).
    for (int32_t k = 0; k < 6; ++k) Add(r, "FX13." + Num(k), 256 + 16 * (k % 3), 696 + 16 * (k / 3), 16, 16);
    // Loading and pause screens, quote box.
    Add(r, "LOGO", 0, 1616, 256, 48);
    for (int32_t k = 0; k < 4; ++k) Add(r, "LOAD" + Num(k), 72 * k, 56, 72, 8);
    Add(r, "BAR EMPTY", 288, 56, 1, 8);
    Add(r, "BAR FULL", 289, 56, 1, 8);
    Add(r, "PAUSE", 248, 64, 40, 16);
    Add(r, "CHOICE1", 256, 1640, 32, 24);
    Add(r, "CHOICE2", 256, 1664, 32, 24);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t c = 0; c < 3; ++c)
            Add(r, "BOX" + Num(row) + "." + Num(c), 256 + 16 * c, 176 + 16 * row, 16, 16);
    }
    return r;
}

TRectList ReadySheetRects() {
    TRectList r;
    // Twenty 48-row strips fill rows 0..959 of the sheet.
    for (int32_t k = 0; k < 20; ++k) Add(r, "READY" + Num(k), 0, 48 * k, 320, 48);
    return r;
}

TRectList GoSheetRects() {
    TRectList r;
    // Four 80 x 240 columns to a row, so GO22 is at (160, 1200) and ends at row 1440.
    for (int32_t a = 0; a < 23; ++a) Add(r, "GO" + Num(a), 80 * (a % 4), 240 * (a / 4), 80, 240);
    return r;
}

TRectList IconSheetRects() {
    TRectList r;
    // Ten icons to a row, so ICON10 wraps to (0, 144).
    for (int32_t i = 0; i < 11; ++i) Add(r, "ICON" + Num(i), 32 * (i % 10), 96 + 48 * (i / 10), 32, 48);
    for (int32_t p = 0; p < 2; ++p) {
        for (int32_t k = 0; k < 4; ++k)
            Add(r, "CUR" + Num(p + 1) + "." + Num(k), 32 * k, 240 + 48 * p, 32, 48);
        Add(r, "CUR" + Num(p + 1) + " FRAME", 128, 240 + 48 * p, 32, 48);
    }
    return r;
}

TRectList ThumbSheetRects() {
    TRectList r;
    // GUARD thumbnails are read one pixel narrower and shorter than their 80 x 120 pitch. LEVEL
    // thumbnails are 80 x 80 on the same 120-row pitch, starting at row 360.
    for (int32_t k = 0; k < 12; ++k) Add(r, "GUARD" + Num(k), 80 * (k % 4), 120 * (k / 4), 79, 119);
    for (int32_t k = 0; k < 12; ++k) Add(r, "LEVEL" + Num(k), 80 * (k % 4), 360 + 120 * (k / 4), 80, 80);
    return r;
}

TRectList PortraitSheetRects() {
    TRectList r;
    Add(r, "WIN BACK", 0, 0, 320, 240);
    for (int32_t n = 0; n < 11; ++n) Add(r, "NAME" + Num(n), 0, kNameBannerTop + 24 * n, 320, 24);
    // The tunnel picture spans rows 962 to 1471, a height of 510.
    Add(r, "TUNNEL", 0, kTunnelTop, 256, kTunnelBottom - kTunnelTop);
    for (int32_t n = 0; n < 11; ++n) {
        // Each character gets its own 240-row band. The VS crop starts 8 columns left of the
        // portrait crop and is 120 wide, and the SEL crop is the 96 columns from the crop edge, so
        // character 9 (crop 16) gives VS from x 8 and SEL from x 16.
        const int32_t top = kPortraitBandTop + kPortraitBandHeight * n;
        const int32_t x = kPortraitCropX[static_cast<size_t>(n)];
        Add(r, "BAND" + Num(n), 0, top, 320, kPortraitBandHeight);
        Add(r, "VS" + Num(n), x - 8, top, 120, kPortraitBandHeight);
        Add(r, "SEL" + Num(n), x, top, 96, kPortraitBandHeight);
    }
    return r;
}

TRectList CounterSheetRects() {
    TRectList r;
    // Two 160 x 160 cells to a row, so sixteen cells fill rows 0..1279.
    for (int32_t a = 0; a < 16; ++a) Add(r, "COUNTER" + Num(a), 160 * (a % 2), 160 * (a / 2), 160, 160);
    return r;
}

TRectList ConfigSheetRects() {
    TRectList r;
    Add(r, "BACKDROP", 0, 0, 320, 240);
    struct TRow {
        int32_t Left, Right, Y;
    };
    constexpr TRow kRows[] = {{40, 192, 8},   {40, 168, 32},  {40, 144, 56},  {40, 200, 80}, {40, 216, 104},
                              {40, 128, 128}, {40, 136, 152}, {40, 232, 176}, {48, 136, 200}};
    for (int32_t i = 0; i < 9; ++i) {
        // Rows lie in the sheet's lower half (Y + 240) and span Left to Right, so ROW0 is 152 wide
        // at (40, 248).
        Add(r, "ROW" + Num(i), kRows[i].Left, kRows[i].Y + 240, kRows[i].Right - kRows[i].Left, 16);
    }
    // Six edges bound five options, and option k runs from edge k to edge k + 1. So SPEED54 is at
    // (200, 248) and 16 wide, and SKIP1 is 64 wide from x 168. The speeds are named 54, 57, 60, 63
    // and 66.
    constexpr int32_t kFive[] = {200, 216, 240, 264, 288, 312};
    constexpr int32_t kSkip[] = {168, 232, 248, 272, 296, 320};
    for (int32_t k = 0; k < 5; ++k) {
        Add(r, "SPEED" + Num(54 + 3 * k), kFive[k], 248, kFive[k + 1] - kFive[k], 16);
        Add(r, "SKIP" + Num(k + 1), kSkip[k], 272, kSkip[k + 1] - kSkip[k], 16);
        Add(r, "ROUNDS" + Num(k + 1), kFive[k], 296, kFive[k + 1] - kFive[k], 16);
    }
    Add(r, "TRANS ON", 200, 320, 48, 16);
    Add(r, "TRANS OFF", 248, 320, 64, 16);
    Add(r, "TRAIN ON", 232, 416, 40, 16);
    Add(r, "TRAIN OFF", 272, 416, 48, 16);
    return r;
}

TRectList TitleSheetRects() {
    TRectList r;
    Add(r, "TITLE", 0, 0, 320, 240);
    // Six 248 x 16 bars, 24 rows apart, below the 240-row title picture.
    for (int32_t i = 0; i < 6; ++i) Add(r, "BAR" + Num(i), 32, 272 + 24 * i, 248, 16);
    return r;
}

TRectList SenzaiSheetRects() {
    TRectList r;
    // Eleven 160 x 160 cells two to a row; the last, BURST10, is at (0, 800).
    for (int32_t n = 0; n < 11; ++n) Add(r, "BURST" + Num(n), 160 * (n % 2), 160 * (n / 2), 160, 160);
    return r;
}

// Each akebono sheet is one picture covering its whole width and height.
TRectList AkebonoSheetRects() { return TRectList{TNamedRect{"TEXTURE", 0, 0, 256, 768, false}}; }
TRectList Akebono2SheetRects() { return TRectList{TNamedRect{"TEXTURE", 0, 0, 256, 512, false}}; }

namespace {

// SrcX is always 0 here; the arguments fill the remaining fields in the struct's order.
TStageLayer Layer(int32_t srcY, int32_t w, int32_t h, int32_t x, int32_t y, int32_t pass, int32_t blend,
                  int32_t parallax) {
    return TStageLayer{0, srcY, w, h, x, y, pass, blend, parallax};
}

}  // namespace

// nazo: a far sky that never moves (parallax 0 is drawn at X + 160), a near layer that follows the
// camera, tiled twice so it covers camera x 0..320, 600 rows tall so the view may rise 360 pixels, with
// the floor line at screen row 204, and a translucent strip in front of the fighters.
TStageLayout NazoLayout() {
    TStageLayout s;
    // The sky is read from rows 600..839, below the near layer's 600 rows.
    s.Layers[0] = Layer(600, 320, 240, -160, -120, 0, 0, 0);
    s.Layers[1] = Layer(0, 320, 600, -320, -480, 1, 0, 1000);
    s.Layers[2] = Layer(0, 320, 600, 0, -480, 1, 0, 1000);
    // The strip is read from rows 840..895 and, like the near layer, is tiled at x -320 and x 0.
    // Its blend of 1 differs from the other layers' 0.
    s.Layers[3] = Layer(840, 320, 56, -320, 80, 3, 1, 1000);
    s.Layers[4] = Layer(840, 320, 56, 0, 80, 3, 1, 1000);
    // Count holds the number of entries minus two, because drawing walks entries 0..Count + 1, so
    // 3 gives the five layers above.
    s.Count = 5 - 2;
    return s;
}

// nouse: the debug grid, the floor at screen row 204.
TStageLayout NouseLayout() {
    TStageLayout s;
    // The fixed grid and the tiled near layers all read from row 0 of the sheet.
    s.Layers[0] = Layer(0, 320, 240, -160, -120, 0, 0, 0);
    s.Layers[1] = Layer(0, 320, 480, -320, -240, 1, 0, 1000);
    s.Layers[2] = Layer(0, 320, 480, 0, -240, 1, 0, 1000);
    // Three drawn entries, stored as 1.
    s.Count = 3 - 2;
    return s;
}

TRectList StageRects(const TStageLayout& layout) {
    TRectList r;
    // Walks the same entries drawing does, 0..Count + 1, capped at the array's 64 slots, since a
    // uint8_t Count could otherwise reach 257. A Count of 3 gives LAYER0..LAYER4.
    for (int32_t i = 0; i < layout.Count + 2 && i < 64; ++i) {
        const TStageLayer& l = layout.Layers[static_cast<size_t>(i)];
        Add(r, "LAYER" + Num(i), l.SrcX, l.SrcY, l.Width, l.Height);
    }
    return r;
}

TCellRect MainCellRect(int32_t cell) {
    // Common cells are numbered from kFigureCells, so cell 431 is n = 5, in column 1 and row 1, at
    // (80, 2400).
    const int32_t n = cell - kFigureCells;
    return TCellRect{kPoseSize * (n % kCommonCellsPerRow),
                     kCommonCellTop + kPoseSize * (n / kCommonCellsPerRow), kPoseSize, kPoseSize};
}

asset::TSptRecord MainPictureSpt(const TCellRect& r, int32_t anchorX) {
    // The fifth and sixth values are the negated anchor position inside the picture: the anchor
    // column, and kFloorGap rows above the bottom. An 80 x 80 picture anchored at 40 gives -40 and
    // -78.
    return asset::TSptRecord{r.Left, r.Top, r.Width, r.Height, -anchorX, -(r.Height - kFloorGap), 0};
}

TCellRect EffectCellRect(int32_t cell) {
    // Ten cells to a row, so cell 23 is at (96, 64).
    const int32_t perRow = kEffectSheetWidth / kEffectSize;
    return TCellRect{kEffectSize * (cell % perRow), kEffectSize * (cell / perRow), kEffectSize, kEffectSize};
}

int32_t MainCellRows() {
    // The grid's height is the last cell's bottom edge. Cell 511 is common cell 85, in row 21, so
    // 2320 + 1680 + 80 = 4080.
    const TCellRect last = MainCellRect(kSpriteCells - 1);
    return last.Top + last.Height;
}

int32_t EffectCellRows() {
    // Cell 511 lies in row 51, so the cells need 1632 + 32 = 1664 rows.
    const TCellRect last = EffectCellRect(kSpriteCells - 1);
    return last.Top + last.Height;
}

}  // namespace assetkit
