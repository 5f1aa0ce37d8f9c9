// The system block's sheets: the system sheet (fonts, HUD, effect frames), the READY, GO and counter
// banners, the select icons, the translucent guard and gauge pictures and the shockwave texture.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assets/bust.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace assetkit {
namespace {

constexpr double kPi = std::numbers::pi;

uint8_t Fire(int32_t i) { return static_cast<uint8_t>(sys::kFire + std::clamp(i, 0, 5)); }
uint8_t Grey(int32_t i) { return static_cast<uint8_t>(sys::kGrey + std::clamp(i, 0, 9)); }
uint8_t Sky(int32_t i) { return static_cast<uint8_t>(sys::kSky + std::clamp(i, 0, 4)); }

// A character with a shadow, for the 8 x 8 font.
void FontGlyphPicture(TCanvas& c, int32_t g, char ch) {
    const int32_t x = FontGlyphLeft(g);
    const int32_t y = FontGlyphTop(g);
    const std::string s(1, ch);
    c.SetClip(x, y, 8, 8);
    c.Text(x + 2, y + 1, s, sys::kDarkGrey);
    c.Text(x + 1, y, s, sys::kWhite);
    c.ClearClip();
}

char FontChar(int32_t g) {
    if (g < 26) return static_cast<char>('A' + g);
    if (g < 31) return "!?./_"[g - 26];
    if (g < 41) return static_cast<char>('0' + g - 31);
    if (g < 50) return "=&$#@()+-"[g - 41];
    return ' ';
}

// A digit stretched into a w x h box with an outline.
void BoxDigit(TCanvas& c, int32_t x, int32_t y, int32_t w, int32_t h, char d, uint8_t value,
              uint8_t outline) {
    const int32_t sx = std::max(1, (w - 2) / 5);
    const int32_t sy = std::max(1, (h - 2) / 7);
    const int32_t gx = x + (w - 5 * sx) / 2;
    const int32_t gy = y + (h - 7 * sy) / 2;
    const std::string s(1, d);
    c.SetClip(x, y, w, h);
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) c.TextScaled(gx + dx, gy + dy, s, outline, sx, sy);
    }
    c.TextScaled(gx, gy, s, value, sx, sy);
    c.ClearClip();
}

void Plate(TCanvas& c, int32_t x, int32_t y, int32_t w, int32_t h, const char* text, uint8_t fill,
           uint8_t ink) {
    c.Fill(x, y, w, h, fill);
    c.Frame(x, y, w, h, sys::kWhite);
    c.TextInBox(x + 1, y + 1, w - 2, h - 2, text, ink, 1);
}

// A burst centred in the rectangle, growing with t (0..1) and thinning at the end.
void Burst(TCanvas& c, int32_t x, int32_t y, int32_t w, int32_t h, double t, int32_t spikes, double turn,
           int32_t hot) {
    c.SetClip(x, y, w, h);
    const double cx = x + w / 2.0;
    const double cy = y + h / 2.0;
    const double r = std::max(2.0, std::min(w, h) / 2.0 * (0.3 + 0.7 * t));
    if (t > 0.75) {
        c.Ring(cx, cy, r * 0.75, r, Fire(hot - 2));
    } else {
        c.Star(cx, cy, r * 0.35, r, spikes, turn, Fire(hot - 1));
        c.Star(cx, cy, r * 0.2, r * 0.6, spikes, turn + kPi / spikes, Fire(hot));
        c.Disc(cx, cy, r * 0.22, sys::kWhite);
    }
    c.ClearClip();
}

void Sparkle(TCanvas& c, int32_t x, int32_t y, int32_t size, double t, uint8_t outer, uint8_t inner) {
    c.SetClip(x, y, size, size);
    const double cx = x + size / 2.0;
    const double cy = y + size / 2.0;
    const double r = size / 2.0 * (0.4 + 0.6 * std::sin(kPi * std::clamp(t, 0.05, 0.95)));
    c.Star(cx, cy, r * 0.25, r, 4, t * kPi / 2.0, outer);
    c.Disc(cx, cy, std::max(0.8, r * 0.3), inner);
    c.ClearClip();
}

void PaintFonts(TCanvas& c) {
    for (int32_t g = 0; g < 50; ++g) FontGlyphPicture(c, g, FontChar(g));
    // Small font: three columns from 4g + 1, so a 5-wide read never shows the next glyph.
    for (int32_t g = 0; g < kSmallFontGlyphs; ++g) {
        c.SetClip(4 * g + 1, kSmallFontTop, 3, 7);
        c.SmallText(4 * g + 1, kSmallFontTop + 1, std::string(1, SmallFontChar(g)), sys::kWhite);
    }
    c.ClearClip();
}

// The life frame (0, 0) 320 x 16: two slanted wells, transparent inside, round the rows the life and
// stamina bars fill (player 1's rows 4..11 from x row + 3 to row + 130, player 2's their mirror image). The
// columns between the wells stay empty: the clock's digits stand there.
void LifeFrame(TCanvas& c) {
    for (int32_t row = 3; row <= 13; ++row) {
        const int32_t left = row + 2;
        const int32_t right = row + 131;
        if (row == 3 || row == 12) {
            c.Fill(left, row, right - left + 1, 1, sys::kWhite);
        } else if (row == 13) {
            c.Fill(left + 1, row, right - left + 1, 1, Grey(3));  // the shadow below
        } else {
            c.Put(left, row, sys::kWhite);
            c.Put(right, row, sys::kWhite);
            c.Put(right + 1, row, Grey(3));
        }
    }
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 160; ++x) c.Put(319 - x, y, c.At(x, y));
    }
}

// The clock's frame (64, 240) 64 x 64, drawn with its centre on the clock's middle digit: an arc above
// and an arc below the digits, nothing beside them where the wells of the life frame come close.
void ClockFrame(TCanvas& c) {
    for (const int32_t top : {240, 282}) {  // screen rows up to 17 and from 38
        c.SetClip(64, top, 64, 22);
        c.Ring(96, 272, 17.5, 20, Sky(2));
        c.Ring(96, 272, 19.5, 21, sys::kWhite);
        c.ClearClip();
    }
    c.SmallText(93, 283, "VS", sys::kYellow);
}

// The rage and guard plates (40 x 16, drawn at the top of the life bars' rows): their top six rows stay
// clear for the life frame and bars they lie across, their bottom two for the extra gauge's label; the
// word sits above the well that the bar fills (rows 11 and 12, columns 4..35).
void BarPlate(TCanvas& c, int32_t x, int32_t y, const char* word, uint8_t ink) {
    c.Fill(x + 1, y + 6, 38, 8, sys::kNavy);
    c.SmallText(x + 3, y + 6, word, ink);
    c.Fill(x + 4, y + 11, 32, 2, sys::kDarkGrey);
    c.Fill(x + 3, y + 13, 34, 1, sys::kWhite);
}

void PaintHud(TCanvas& c) {
    LifeFrame(c);
    // Digit sets at row 16 and their separators.
    for (int32_t d = 0; d < 10; ++d) {
        const std::string s(1, static_cast<char>('0' + d));
        c.Text(8 * d + 1, 16, s, sys::kWhite);
        c.Text(88 + 8 * d + 1, 16, s, Sky(4));
        c.Text(176 + 8 * d + 1, 16, s, sys::kYellow);
        BoxDigit(c, 16 * d, 80, 16, 16, static_cast<char>('0' + d), sys::kWhite, sys::kNavy);
        c.SetClip(8 * d, 1848, 8, 16);
        c.TextScaled(8 * d + 1, 1849, s, sys::kPaleYellow, 1, 2);
        c.ClearClip();
        BoxDigit(c, 16 * d, 1864, 16, 24, s[0], sys::kYellow, sys::kRed);
        BoxDigit(c, 160 + 16 * d, 1864, 16, 24, s[0], sys::kWhite, sys::kOrange);
        BoxDigit(c, 16 * d, 1888, 16, 24, s[0], Sky(3), sys::kNavy);
        BoxDigit(c, 160 + 16 * d, 1888, 16, 24, s[0], sys::kCyan, sys::kBlue);
        const uint8_t damage[3] = {sys::kWhite, sys::kYellow, sys::kOrange};
        for (int32_t row = 0; row < 3; ++row) c.Text(152 + 8 * d + 1, 240 + 8 * row, s, damage[row]);
    }
    c.Text(81, 16, "/", sys::kWhite);
    c.Text(169, 16, "/", Sky(4));
    c.Text(257, 16, "P", sys::kYellow);
    c.Text(273, 16, "/", sys::kYellow);
    ClockFrame(c);
    // The combo counter's frame: a box round the count and its caption, its top below the band where the
    // extra gauge's label and number go.
    c.Frame(0, 257, 64, 36, sys::kWhite);
    c.Frame(1, 258, 62, 34, sys::kRed);
    Plate(c, 256, 136, 40, 8, "1P", sys::kRed, sys::kWhite);
    Plate(c, 256, 144, 40, 8, "2P", sys::kBlue, sys::kWhite);
    // Round marks: an empty ring and a won-round star.
    c.Ring(232, 88, 5, 7, sys::kWhite);
    c.Ring(248, 88, 5, 7, sys::kWhite);
    c.Star(248, 88, 2.5, 6.5, 5, -kPi / 2, sys::kRed);
    Plate(c, 256, 80, 48, 8, "HITS!", sys::kNavy, sys::kYellow);
    Plate(c, 256, 88, 56, 8, "COMBO!!", sys::kNavy, sys::kOrange);
    c.Text(129, 240, "STM", sys::kYellow);
    c.Text(129, 248, "DMG", sys::kOrange);
    // Damage-swing icons: the marker travels from the blue end to the red end.
    for (int32_t i = 0; i < 9; ++i) {
        const int32_t x = 96 + 8 * i;
        c.Fill(x, 67, 8, 2, Grey(2));
        const uint8_t colour = i < 4 ? sys::kBlue : (i == 4 ? sys::kWhite : sys::kRed);
        c.Fill(x + std::min(6, (i * 7) / 8), 64, 2, 8, colour);
    }
    BarPlate(c, 48, 208, "GUARD", sys::kWhite);
    BarPlate(c, 88, 208, "RAGE", sys::kWhite);
    // Colour strips of the slanted bars: stamina, life, and the parts a running combo took.
    const uint8_t strips[6] = {sys::kYellow, sys::kGreen, sys::kYellow, sys::kGreen, sys::kRed, sys::kOrange};
    for (int32_t k = 0; k < 6; ++k) {
        for (int32_t x = 128; x < 256; ++x) c.Put(x, 217 + k, (x / 4) % 8 == 0 ? sys::kWhite : strips[k]);
    }
    // Power gauge: its frame, and the bars by level, each in four shimmer frames.
    c.Frame(0, 432, 66, 8, sys::kWhite);
    const uint8_t levels[6] = {Sky(2), sys::kLeaf + 2, sys::kYellow, sys::kOrange, 0, sys::kRed};
    for (int32_t level : {0, 1, 2, 3, 5}) {
        for (int32_t a = 0; a < 4; ++a) {
            const int32_t x0 = 1 + 72 * a;
            const int32_t y0 = 401 + 8 * level;
            c.Fill(x0, y0, 64, 6, levels[level]);
            c.Fill(x0, y0, 64, 1, sys::kWhite);
            for (int32_t x = 0; x < 64; ++x) {
                if ((x + 16 * a) % 64 < 6) c.Fill(x0 + x, y0 + 1, 1, 5, sys::kPaleYellow);
            }
        }
    }
    // Extra gauge: the bar frame, the bar running in its fourth row (columns 3..52) over a dark channel;
    // its three rows above stay clear, as the gauge's label reaches down into them. Then the stock dots.
    c.Fill(0, 1763, 2, 1, sys::kWhite);
    c.Fill(2, 1763, 52, 1, sys::kDarkGrey);
    c.Put(2, 1763, sys::kWhite);
    c.Put(53, 1763, sys::kWhite);
    c.Fill(2, 1764, 52, 1, sys::kWhite);
    const uint8_t stock[8] = {sys::kRed,  sys::kOrange, sys::kYellow, sys::kGreen,
                              sys::kCyan, sys::kBlue,   sys::kPurple, sys::kMagenta};
    for (int32_t k = 0; k < 8; ++k) c.Fill(96 + 4 * k, 1665, 3, 6, stock[k]);
    c.Ellipse(100, 1856, 19, 6, sys::kDarkGrey);
}

void PaintScreens(TCanvas& c) {
    // Loading screen: the logo, four "loading" frames and the bar's two colour columns.
    c.SetClip(0, 1616, 256, 48);
    for (int32_t y = 0; y < 48; ++y) c.Fill(0, 1616 + y, 256, 1, y < 44 ? 0 : Sky(y - 44));
    const int32_t w = TCanvas::TextWidth("TORVE", 5);
    c.TextOutlined((256 - w) / 2, 1620, "TORVE", sys::kYellow, sys::kRed, 5);
    c.ClearClip();
    for (int32_t k = 0; k < 4; ++k) {
        c.SetClip(72 * k, 56, 72, 8);
        const int32_t used = c.Text(72 * k + 2, 56, "LOADING", sys::kWhite);
        for (int32_t d = 0; d <= k; ++d) c.Fill(72 * k + 2 + used + 4 * d, 61, 2, 2, sys::kWhite);
        c.ClearClip();
    }
    c.Fill(288, 56, 1, 8, Grey(2));
    c.Fill(289, 56, 1, 8, sys::kGreen);
    // Pause.
    Plate(c, 248, 64, 40, 16, "PAUSE", sys::kNavy, sys::kWhite);
    for (int32_t choice = 0; choice < 2; ++choice) {
        const int32_t y = 1640 + 24 * choice;
        c.Fill(256, y, 32, 24, sys::kNavy);
        c.Frame(256, y, 32, 24, sys::kWhite);
        c.SmallText(266, y + 5, "BACK", choice == 0 ? sys::kYellow : Grey(5));
        c.SmallText(266, y + 14, "QUIT", choice == 1 ? sys::kYellow : Grey(5));
        const int32_t my = y + (choice == 0 ? 5 : 14);
        for (int32_t i = 0; i < 3; ++i) c.Fill(259 + i, my + i, 1, 5 - 2 * i, sys::kYellow);
    }
    // The quote box: corners, edges and a plain middle.
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t col = 0; col < 3; ++col) {
            const int32_t x = 256 + 16 * col;
            const int32_t y = 176 + 16 * row;
            c.Fill(x, y, 16, 16, sys::kNavy);
            if (row == 0) c.Fill(x, y + 1, 16, 2, sys::kWhite);
            if (row == 2) c.Fill(x, y + 13, 16, 2, sys::kWhite);
            if (col == 0) c.Fill(x + 1, y, 2, 16, sys::kWhite);
            if (col == 2) c.Fill(x + 13, y, 2, 16, sys::kWhite);
        }
    }
}

void PaintHitSparks(TCanvas& c) {
    for (int32_t k = 0; k < 16; ++k) {
        c.SetClip(16 * k, 40, 16, 16);
        c.Star(16 * k + 8, 48, 1.5, 7.5, 4, k * kPi / 16, Fire(3 + (k % 3)));
        c.Disc(16 * k + 8, 48, 1.5, sys::kWhite);
        c.ClearClip();
    }
    for (int32_t m = 0; m < 8; ++m) Sparkle(c, 256 + 8 * m, 112, 8, (m + 0.5) / 8.0, Fire(4), sys::kWhite);
    const uint8_t dots[8] = {sys::kWhite, sys::kPaleYellow, sys::kYellow, Fire(4),
                             Fire(3),     sys::kCyan,       sys::kWhite,  sys::kPaleYellow};
    for (int32_t k = 0; k < 8; ++k) c.Put(256 + k, 96, dots[k]);
    for (int32_t k = 0; k < 8; ++k) Burst(c, 32 * k, 96, 32, 32, k / 7.0, 6, k * 0.3, 4);
    for (int32_t k = 0; k < 8; ++k) {
        Sparkle(c, 288 + 16 * (k % 2), 432 + 16 * (k / 2), 16, (k + 0.5) / 8.0, Fire(4), sys::kWhite);
    }
    const TRectList all = SystemSheetRects();
    for (const TNamedRect& r : all) {
        const std::string& l = r.Label;
        int32_t k = 0;
        if (l.starts_with("MED")) {
            k = std::stoi(l.substr(3));
            HalfBurst(c, r.Left, r.Top, r.Width, r.Height, 8 + 2.2 * k, 7, 0.4 * k, Fire(2), Fire(4),
                      sys::kWhite);
        } else if (l.starts_with("HEAVY")) {
            k = std::stoi(l.substr(5));
            HalfBurst(c, r.Left, r.Top, r.Width, r.Height, 10 + 3 * k, 9, 0.3 * k, Fire(1), Fire(3),
                      sys::kWhite);
        } else if (l.starts_with("SUPER")) {
            k = std::stoi(l.substr(5));
            HalfBurst(c, r.Left, r.Top, r.Width, r.Height, 12 + 1.3 * k, 12, 0.2 * k, sys::kGold,
                      sys::kPaleYellow, sys::kWhite);
        } else if (l.starts_with("THROW")) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, r.Width, r.Height);
            c.Ring(r.Left + 16, r.Top + 16, 4 + 3 * k, 7 + 3 * k, sys::kPurple);
            c.Ring(r.Left + 16, r.Top + 16, 1 + 2 * k, 3 + 2 * k, sys::kMagenta);
            c.ClearClip();
        } else if (l.starts_with("CLASH")) {
            k = std::stoi(l.substr(5));
            HalfBurst(c, r.Left, r.Top, r.Width, r.Height, 14 + 2 * k, 16, 0.5 * k, sys::kSky + 2, sys::kCyan,
                      sys::kWhite);
        } else if (l.starts_with("PUSHG")) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, r.Width, r.Height);
            c.Ring(r.Left + 32, r.Top + 32, 6 + 5 * k, 9 + 5 * k, sys::kCyan);
            c.Ring(r.Left + 32, r.Top + 32, 2 + 4 * k, 4 + 4 * k, sys::kWhite);
            c.ClearClip();
        } else if (l.starts_with("SEVERE")) {
            k = std::stoi(l.substr(6));
            Burst(c, r.Left, r.Top, r.Width, r.Height, (k + 1) / 8.0, 10, 0.25 * k, 5);
            c.SetClip(r.Left, r.Top, r.Width, r.Height);
            c.Ring(r.Left + 48, r.Top + 48, 10 + 4.5 * k, 13 + 4.5 * k, Fire(3));
            c.ClearClip();
        } else if (l.starts_with("IMPACT")) {
            k = std::stoi(l.substr(6));
            c.SetClip(r.Left, r.Top, r.Width, r.Height);
            c.Ellipse(r.Left + 40, r.Top + 40, 10 + 4 * k, 8 + 3 * k, Fire(1 + k / 3));
            c.Ellipse(r.Left + 40, r.Top + 40, 6 + 3 * k, 4 + 2 * k, Fire(3 + k / 4));
            for (int32_t i = 0; i < 5; ++i) {
                const double a = kPi * (0.15 + 0.175 * i);
                c.Capsule(r.Left + 40, r.Top + 39, r.Left + 40 - std::cos(a) * (12 + 3 * k),
                          r.Top + 39 - std::sin(a) * (10 + 3 * k), 1.0, sys::kPaleYellow);
            }
            c.ClearClip();
        } else if (l.starts_with("GUARD") && r.Width == 24) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, r.Width, r.Height);
            const double rx = 4 + k;
            const double ry = 12 + 1.5 * k;
            c.Ellipse(r.Left + 12, r.Top + 24, rx + 2, ry + 2, k < 6 ? sys::kCyan : Sky(3));
            c.Ellipse(r.Left + 12, r.Top + 24, rx, ry, k < 4 ? sys::kWhite : Sky(4));
            c.Ellipse(r.Left + 12 - rx / 2, r.Top + 24, rx / 2, ry * 0.7, 0);
            c.ClearClip();
        } else if (l.starts_with("BREAK")) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, 8, 8);
            const double a = k * kPi / 4;
            c.Capsule(r.Left + 4 - 3 * std::cos(a), r.Top + 4 - 3 * std::sin(a), r.Left + 4 + 3 * std::cos(a),
                      r.Top + 4 + 3 * std::sin(a), 1.2, k % 2 ? sys::kCyan : sys::kWhite);
            c.ClearClip();
        } else if (l.starts_with("GP")) {
            k = std::stoi(l.substr(2));
            Sparkle(c, r.Left, r.Top, 8, 1.0 - (k + 0.5) / 8.0, sys::kCyan, sys::kWhite);
        } else if (l.starts_with("PUSH")) {
            k = std::stoi(l.substr(4));
            c.SetClip(r.Left, r.Top, 16, 16);
            c.Star(r.Left + 8, r.Top + 8, 2, 7.5 - 0.6 * k, 4, kPi / 4, sys::kCyan);
            c.Disc(r.Left + 8, r.Top + 8, 2, sys::kWhite);
            c.ClearClip();
        } else if (l.starts_with("TRADE")) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, 16, 16);
            const double e = 3 + 1.5 * k;
            c.Capsule(r.Left + 8 - e, r.Top + 8 - e, r.Left + 8 + e, r.Top + 8 + e, 1.0, sys::kYellow);
            c.Capsule(r.Left + 8 - e, r.Top + 8 + e, r.Left + 8 + e, r.Top + 8 - e, 1.0, sys::kWhite);
            c.ClearClip();
        } else if (l.starts_with("DUST")) {
            k = std::stoi(l.substr(4));
            c.SetClip(r.Left, r.Top, 16, 16);
            const double rad = 2.5 + 0.45 * k;
            c.Disc(r.Left + 8, r.Top + 10 - k * 0.3, rad, Grey(7 - k / 3));
            c.Disc(r.Left + 6, r.Top + 9 - k * 0.3, rad * 0.6, Grey(9 - k / 3));
            c.ClearClip();
        } else if (l.starts_with("FX13.")) {
            // The effect test's particles share their place with other frames; they only add where those
            // are empty.
            k = std::stoi(l.substr(5));
            for (int32_t y = 0; y < 16; ++y) {
                for (int32_t x = 0; x < 16; ++x) {
                    const int32_t dx = x - 8, dy = y - 8;
                    const int32_t d2 = dx * dx + dy * dy;
                    if (d2 <= 20 && d2 >= 6 && c.At(r.Left + x, r.Top + y) == 0) {
                        c.Put(r.Left + x, r.Top + y, k < 3 ? sys::kPaleYellow : sys::kCyan);
                    }
                }
            }
        } else if (l.starts_with("LEVEL")) {
            k = std::stoi(l.substr(5));
            c.SetClip(r.Left, r.Top, 64, 64);
            c.Ring(r.Left + 32, r.Top + 32, 4 + 2.8 * k, 7 + 2.8 * k, sys::kGold);
            c.Star(r.Left + 32, r.Top + 32, 4, 8 + 2 * k, 8, 0.2 * k, sys::kPaleYellow);
            c.Disc(r.Left + 32, r.Top + 32, 3, sys::kWhite);
            c.ClearClip();
        }
    }
}

void PaintKo(TCanvas& c) {
    for (int32_t f = 0; f < 12; ++f) {
        const int32_t top = 944 + 56 * f;
        c.SetClip(0, top, 320, 56);
        const int32_t scale = f < 4 ? 3 + f : 6;
        const int32_t w = TCanvas::TextWidth("K.O.", scale);
        const int32_t x = (320 - w) / 2 + (f >= 5 ? ((f % 2) ? 2 : -2) : 0);
        const int32_t y = top + (56 - 7 * scale) / 2;
        c.TextOutlined(x, y, "K.O.", f == 4 || f % 3 == 0 ? sys::kYellow : sys::kWhite, sys::kRed, scale);
        c.ClearClip();
    }
}

void PaintLabels(TCanvas& c) {
    struct TLabel {
        int32_t X, Y, W, H;
        const char* Line1;
        const char* Line2;
    };
    // Hit resolution shows 0 first hit, 3 back hit, 4 stamina break and 6 guard crush.
    constexpr TLabel kLabels[] = {
        {176, 1800, 40, 16, "FIRST", "HIT"},     {176, 1816, 48, 8, "REVERSAL", nullptr},
        {176, 1824, 48, 8, "PUNISH", nullptr},   {176, 1832, 40, 8, "BACK HIT", nullptr},
        {224, 1800, 32, 16, "STAMINA", "BREAK"}, {224, 1816, 32, 8, "CHAIN", nullptr},
        {224, 1824, 40, 16, "GUARD", "CRUSH"},
    };
    for (const TLabel& l : kLabels) {
        c.Fill(l.X, l.Y, l.W, l.H, sys::kNavy);
        c.SetClip(l.X, l.Y, l.W, l.H);
        if (l.H == 16 && l.Line2) {
            c.TextInBox(l.X, l.Y, l.W, 8, l.Line1, sys::kYellow, 1);
            c.TextInBox(l.X, l.Y + 8, l.W, 8, l.Line2, sys::kYellow, 1);
        } else {
            c.TextInBox(l.X, l.Y, l.W, l.H, l.Line1, sys::kYellow, 1);
        }
        c.ClearClip();
    }
    // Counter banners, rolling open in six steps (the last two the whole banner, plain and lit).
    for (int32_t strong = 0; strong < 2; ++strong) {
        const char* word = strong ? "COUNTER!!" : "COUNTER!";
        for (int32_t row = 0; row < 2; ++row) {
            for (int32_t col = 0; col < 3; ++col) {
                const int32_t x = 72 * col;
                const int32_t y = 1672 + 32 * row + 16 * strong;
                // Steps: row 1 (rolled) 1..3 from the right, row 0 (open) 4..6.
                const int32_t step = row == 1 ? 3 - col : 6 - col;
                const int32_t shown = std::min(16, step * 16 / 5);
                const int32_t top = y + (16 - shown) / 2;
                c.SetClip(x, top, 72, shown);
                c.Fill(x, y, 72, 16, strong ? sys::kRed : sys::kBlue);
                c.Frame(x, y, 72, 16, sys::kWhite);
                c.TextInBox(x + 1, y + 1, 70, 14, word, step == 5 ? sys::kWhite : sys::kYellow, 1);
                c.ClearClip();
            }
        }
    }
}

}  // namespace

void HalfBurst(TCanvas& canvas, int32_t left, int32_t top, int32_t w, int32_t h, double radius,
               int32_t spikes, double turn, uint8_t outer, uint8_t inner, uint8_t core) {
    canvas.SetClip(left, top, w, h);
    const double cx = left + w / 2.0;
    const double cy = top + h;
    const double r = std::min(radius, static_cast<double>(h));
    canvas.Star(cx, cy, r * 0.35, r, spikes, turn, outer);
    canvas.Star(cx, cy, r * 0.2, r * 0.65, spikes, turn + kPi / spikes, inner);
    canvas.Disc(cx, cy, r * 0.25, core);
    canvas.ClearClip();
}

double Wave256(int32_t v, int32_t periods) {
    return 0.5 + 0.5 * std::sin(2.0 * kPi * periods * static_cast<double>(v & 255) / 256.0);
}

TCanvas PaintSystemSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    PaintFonts(c);
    PaintHud(c);
    PaintScreens(c);
    PaintHitSparks(c);
    PaintKo(c);
    PaintLabels(c);
    return c;
}

TCanvas PaintReadySheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    for (int32_t k = 0; k < 20; ++k) {
        const int32_t top = 48 * k;
        c.SetClip(0, top, 320, 48);
        const int32_t scale = k < 4 ? 2 + k : 5;
        const int32_t w = TCanvas::TextWidth("READY", scale);
        const int32_t x = (320 - w) / 2;
        const int32_t y = top + (48 - 7 * scale) / 2;
        c.TextOutlined(x, y, "READY", sys::kWhite, sys::kBlue, scale);
        // A shine sweeps across the word.
        const int32_t shine = x - 20 + (k * (w + 40)) / 20;
        for (int32_t sx = shine; sx < shine + 8; ++sx) {
            for (int32_t sy = y; sy < y + 7 * scale; ++sy) {
                if (c.At(sx, sy) == sys::kWhite) c.Put(sx, sy, sys::kPaleYellow);
            }
        }
        c.ClearClip();
    }
    return c;
}

TCanvas PaintGoSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    for (int32_t a = 0; a < 23; ++a) {
        const int32_t x0 = 80 * (a % 4);
        const int32_t y0 = 240 * (a / 4);
        c.SetClip(x0, y0, 80, 240);
        const int32_t scale = a < 4 ? 3 + a : 7;
        const int32_t w = TCanvas::TextWidth("G", scale);
        const int32_t gap = 6 * scale;
        const int32_t total = 14 * scale + gap;
        const int32_t x = x0 + (80 - w) / 2;
        const int32_t y = y0 + (240 - total) / 2;
        const uint8_t ink = a % 4 < 2 ? sys::kYellow : sys::kWhite;
        c.TextOutlined(x, y, "G", ink, sys::kRed, scale);
        c.TextOutlined(x, y + 7 * scale + gap, "O", ink, sys::kRed, scale);
        if (a > 18) {
            // Fading out: every other pixel goes.
            for (int32_t yy = y0; yy < y0 + 240; ++yy) {
                for (int32_t xx = x0 + ((yy + a) % 2); xx < x0 + 80; xx += 2) c.Put(xx, yy, 0);
            }
        }
        c.ClearClip();
    }
    return c;
}

// The select screen draws each 32 x 48 icon and cursor with its point (16, 32) on a place of the
// cluster, and the places stand 32 pixels apart: rows 32..47 of a picture lie over the top of the next
// row's icons. So those rows stay empty, and face, letter and cursor marks fill the square above them.
constexpr int32_t kIconSquare = 32;

TCanvas PaintIconSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    const auto arts = FighterArts();
    for (int32_t i = 0; i < 11; ++i) {
        const TFighterArt& art = arts[static_cast<size_t>(i)];
        const int32_t x = 32 * (i % 10);
        const int32_t y = 96 + 48 * (i / 10);
        // The portrait in small, in the nearest system colours, over a ground of its second colour.
        TBustInks ink{};
        ink.Outline = sys::kBlack;
        ink.Skin = ink.SkinLight = NearestSystemValue(art.Colors.Skin);
        ink.SkinShadow = sys::kSkin;
        ink.Clothes = ink.ClothesLight = NearestSystemValue(art.Colors.Primary);
        ink.ClothesDark = sys::kDarkGrey;
        ink.Second = NearestSystemValue(art.Colors.Secondary);
        ink.Hair = ink.HairLight = NearestSystemValue(art.Colors.Hair);
        ink.Accent = NearestSystemValue(art.Colors.Accent);
        ink.Trim = sys::kWhite;
        ink.Mouth = sys::kRed;
        c.SetClip(x, y, kIconSquare, kIconSquare);
        c.Fill(x, y, kIconSquare, kIconSquare, sys::kNavy);
        DrawFrontBust(c, x + 16, y - 8, 0.2, art.Accent, ink);
        c.Frame(x, y, kIconSquare, kIconSquare, sys::kWhite);
        // The initial in the bottom-left corner, clear of the cursors' tags at the top.
        const std::string initial(1, art.Title[0]);
        c.TextOutlined(x + 3, y + 22, initial, sys::kWhite, sys::kBlack);
        c.ClearClip();
    }
    for (int32_t p = 0; p < 2; ++p) {
        const int32_t y = 240 + 48 * p;
        const uint8_t ink = p == 0 ? sys::kRed : sys::kBlue;
        const char* tag = p == 0 ? "1P" : "2P";
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t x = 32 * k;
            const int32_t in = k == 3 ? 1 : k;  // brackets breathe in and out
            const int32_t l = 8 - in;
            const int32_t left = x + in;
            const int32_t right = x + kIconSquare - 1 - in;
            const int32_t top = y + in;
            const int32_t bottom = y + kIconSquare - 1 - in;
            // A bracket with its corner at (cx, cy), its arms running dx and dy.
            auto corner = [&](int32_t cx, int32_t cy, int32_t dx, int32_t dy) {
                c.Fill(dx > 0 ? cx : cx - l + 1, dy > 0 ? cy : cy - 1, l, 2, ink);
                c.Fill(dx > 0 ? cx : cx - 1, dy > 0 ? cy : cy - l + 1, 2, l, ink);
            };
            c.SetClip(x, y, kIconSquare, kIconSquare);
            // Player 1 holds the top-left and bottom-right corners and the tag at the top left, player 2
            // the other two and the top right: both cursors show on one icon.
            if (p == 0) {
                corner(left, top, 1, 1);
                corner(right, bottom, -1, -1);
            } else {
                corner(right, top, -1, 1);
                corner(left, bottom, 1, -1);
            }
            const int32_t tagX = p == 0 ? x + 4 : x + kIconSquare - 13;
            c.Fill(tagX, y + 4, 9, 7, ink);
            c.SmallText(tagX + 1, y + 5, tag, sys::kWhite);
            c.ClearClip();
        }
        c.Frame(128, y, kIconSquare, kIconSquare, ink);
        c.Frame(129, y + 1, kIconSquare - 2, kIconSquare - 2, ink);
    }
    return c;
}

TCanvas PaintThumbSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    for (int32_t k = 0; k < 12; ++k) {
        const int32_t x = 80 * (k % 4);
        const int32_t y = 120 * (k / 4);
        c.SetClip(x, y, 79, 119);
        const double rx = 12 + 2.2 * k;
        const double ry = 30 + 2.5 * k;
        c.Ellipse(x + 40, y + 60, rx, ry, k < 8 ? Sky(3) : Sky(1));
        c.Ellipse(x + 40, y + 60, rx - 4, ry - 5, k < 6 ? sys::kCyan : Sky(2));
        c.Ellipse(x + 40, y + 60, rx - 9, ry - 12, 0);
        c.ClearClip();
        const int32_t ly = 360 + 120 * (k / 4);
        c.SetClip(x, ly, 80, 80);
        c.Ring(x + 40, ly + 40, 6 + 2.6 * k, 10 + 2.6 * k, sys::kGold);
        c.Star(x + 40, ly + 40, 5, 12 + 2 * k, 6, 0.3 * k, sys::kPaleYellow);
        c.ClearClip();
    }
    return c;
}

// The counter-hit burst: the effect mirrors it with the hitter's side, so it carries no lettering (the
// "COUNTER!" banner says the word) and is painted symmetric, reading the same either way. Two wedges
// drive in from both sides onto the burst: a blow met by a blow.
TCanvas PaintCounterSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    constexpr int32_t kSize = 160;
    for (int32_t a = 0; a < 16; ++a) {
        const int32_t x = kSize * (a % 2);
        const int32_t y = kSize * (a / 2);
        const double t = std::min(1.0, (a + 2) / 14.0);
        // Twelve spikes turned by whole half-steps keep a spike pair on the vertical axis either way.
        Burst(c, x, y, kSize, kSize, t, 12, (a % 2) * kPi / 12, 5);
        c.SetClip(x, y, kSize, kSize);
        const double cx = x + kSize / 2.0;
        const double cy = y + kSize / 2.0;
        const double tip = 14 + 56 * (1.0 - t);  // the wedges close in as the burst grows
        for (int32_t side : {-1, 1}) {
            const double nose = cx + side * tip;
            const double tail = cx + side * (tip + 22);
            c.Capsule(tail, cy - 12, nose, cy, 2.5, Fire(5));
            c.Capsule(tail, cy + 12, nose, cy, 2.5, Fire(5));
            c.Capsule(tail, cy - 12, nose, cy, 1.2, sys::kWhite);
            c.Capsule(tail, cy + 12, nose, cy, 1.2, sys::kWhite);
        }
        c.ClearClip();
        // Exactly symmetric: the right half is the left half mirrored.
        for (int32_t row = y; row < y + kSize; ++row) {
            for (int32_t col = 0; col < kSize / 2; ++col) c.Put(x + kSize - 1 - col, row, c.At(x + col, row));
        }
    }
    return c;
}

TCanvas PaintAkebono2Sheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // The shockwave texture: rings across v, spokes across u, tiling every 256 pixels both ways.
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x) {
            const double ring = Wave256(y, 8);
            const double spoke = Wave256(x, 6);
            const int32_t level = static_cast<int32_t>(ring * 4.0 + spoke * 2.0);
            c.Put(x, y, level >= 5 ? sys::kWhite : Fire(level));
        }
    }
    return c;
}

}  // namespace assetkit
