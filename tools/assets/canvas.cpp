/*
 * Implements TCanvas, a row-major byte buffer that starts at zero and whose writes all pass
 * through Put or Fill, both of which respect the clip window set by SetClip and ClearClip. The
 * shape rasterizers scan the shape's bounding box, cut down to the clip window, and test each
 * pixel centre (x + 0.5, y + 0.5) against the shape. Text comes from the glyph bitmaps: large
 * glyphs are drawn as scaled Fill blocks and small ones as single Puts. TextInBox picks its scale
 * with the static width helpers. At reads the picture directly and ignores the clip window.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/glyphs.h"

namespace assetkit {

// The clip window starts as the whole picture.
TCanvas::TCanvas(int32_t width, int32_t height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
      clipRight_(width),
      clipBottom_(height) {}

// Outside the picture this returns 0, the same as a pixel holding value 0, and the clip window is
// not consulted.
uint8_t TCanvas::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// The window is intersected with the picture, so Put's index stays in range. A zero or negative w
// or h leaves right <= left or bottom <= top, which makes Inside false everywhere. Example:
// SetClip(-10, 5, 30, 20) on a 64 x 64 canvas gives columns 0..19 and rows 5..24.
void TCanvas::SetClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    clipLeft_ = std::max(0, x);
    clipTop_ = std::max(0, y);
    clipRight_ = std::min(width_, x + w);
    clipBottom_ = std::min(height_, y + h);
}

void TCanvas::ClearClip() {
    clipLeft_ = 0;
    clipTop_ = 0;
    clipRight_ = width_;
    clipBottom_ = height_;
}

bool TCanvas::Inside(int32_t x, int32_t y) const {
    return x >= clipLeft_ && y >= clipTop_ && x < clipRight_ && y < clipBottom_;
}

void TCanvas::Put(int32_t x, int32_t y, uint8_t value) {
    if (!Inside(x, y)) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = value;
}

// The rectangle is cut to the clip window. When the result is empty, the row loop does not run or
// max(right, left) gives an empty range, so a non-positive w or h draws nothing.
void TCanvas::Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value) {
    const int32_t left = std::max(x, clipLeft_);
    const int32_t right = std::min(x + w, clipRight_);
    const int32_t top = std::max(y, clipTop_);
    const int32_t bottom = std::min(y + h, clipBottom_);
    for (int32_t row = top; row < bottom; ++row) {
        uint8_t* line = pixels_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_);
        std::fill(line + std::max(left, 0), line + std::max(right, left), value);
    }
}

// Draws four one-pixel-wide Fills. When w or h is 1 they overlap on the same pixels.
void TCanvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value) {
    if (w <= 0 || h <= 0) return;
    Fill(x, y, w, 1, value);
    Fill(x, y + h - 1, w, 1, value);
    Fill(x, y, 1, h, value);
    Fill(x + w - 1, y, 1, h, value);
}

// Bresenham's algorithm with one combined error term, endpoints included. Each pixel goes through
// Put, so clipping applies per pixel. Example: (0,0) to (4,2) sets (0,0), (1,1), (2,1), (3,2),
// (4,2). Equal endpoints set one pixel.
void TCanvas::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t value) {
    const int32_t dx = std::abs(x1 - x0);
    const int32_t dy = -std::abs(y1 - y0);
    const int32_t sx = x0 < x1 ? 1 : -1;
    const int32_t sy = y0 < y1 ? 1 : -1;
    int32_t err = dx + dy;
    while (true) {
        Put(x0, y0, value);
        if (x0 == x1 && y0 == y1) break;
        const int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Each pixel centre is projected onto the segment, with t clamped to [0, 1], so the ends come out
// round. A zero-length segment makes t 0 and tests the distance to the single point, which is how
// Disc works. The bounding box is inclusive on both sides, which is why the loops stop at clip -
// 1.
void TCanvas::Capsule(double x0, double y0, double x1, double y1, double r, uint8_t value) {
    const int32_t left = static_cast<int32_t>(std::floor(std::min(x0, x1) - r));
    const int32_t right = static_cast<int32_t>(std::ceil(std::max(x0, x1) + r));
    const int32_t top = static_cast<int32_t>(std::floor(std::min(y0, y1) - r));
    const int32_t bottom = static_cast<int32_t>(std::ceil(std::max(y0, y1) + r));
    const double vx = x1 - x0;
    const double vy = y1 - y0;
    const double len2 = vx * vx + vy * vy;
    const double r2 = r * r;
    for (int32_t y = std::max(top, clipTop_); y <= std::min(bottom, clipBottom_ - 1); ++y) {
        for (int32_t x = std::max(left, clipLeft_); x <= std::min(right, clipRight_ - 1); ++x) {
            const double px = x + 0.5 - x0;
            const double py = y + 0.5 - y0;
            double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - t * vx;
            const double ey = py - t * vy;
            if (ex * ex + ey * ey <= r2) Put(x, y, value);
        }
    }
}

void TCanvas::Disc(double cx, double cy, double r, uint8_t value) { Capsule(cx, cy, cx, cy, r, value); }

// Compares squared distances. r0 = 0 fills a whole disc, and r0 > r1 draws nothing.
void TCanvas::Ring(double cx, double cy, double r0, double r1, uint8_t value) {
    const int32_t left = static_cast<int32_t>(std::floor(cx - r1));
    const int32_t right = static_cast<int32_t>(std::ceil(cx + r1));
    const int32_t top = static_cast<int32_t>(std::floor(cy - r1));
    const int32_t bottom = static_cast<int32_t>(std::ceil(cy + r1));
    for (int32_t y = std::max(top, clipTop_); y <= std::min(bottom, clipBottom_ - 1); ++y) {
        for (int32_t x = std::max(left, clipLeft_); x <= std::min(right, clipRight_ - 1); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= r0 * r0 && d2 <= r1 * r1) Put(x, y, value);
        }
    }
}

// An axis-aligned ellipse, tested in coordinates normalised by rx and ry.
void TCanvas::Ellipse(double cx, double cy, double rx, double ry, uint8_t value) {
    if (rx <= 0 || ry <= 0) return;
    const int32_t left = static_cast<int32_t>(std::floor(cx - rx));
    const int32_t right = static_cast<int32_t>(std::ceil(cx + rx));
    const int32_t top = static_cast<int32_t>(std::floor(cy - ry));
    const int32_t bottom = static_cast<int32_t>(std::ceil(cy + ry));
    for (int32_t y = std::max(top, clipTop_); y <= std::min(bottom, clipBottom_ - 1); ++y) {
        for (int32_t x = std::max(left, clipLeft_); x <= std::min(right, clipRight_ - 1); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Put(x, y, value);
        }
    }
}

// Reach equals outer at the angles turn + k·2π/points and falls quadratically to inner midway
// between them, so those angles are the spike tips. Because y grows downward, angles run clockwise
// on screen. Example with 4 points: a pixel at angle turn gets a = 1 and reach outer, and one at
// turn + π/4 gets a = 0 and reach inner. Since atan2 lies in [-π, π], the 4π offset keeps fmod's
// argument positive while turn stays below 3π.
void TCanvas::Star(double cx, double cy, double inner, double outer, int32_t points, double turn,
                   uint8_t value) {
    if (points < 2 || outer <= 0) return;
    const int32_t left = static_cast<int32_t>(std::floor(cx - outer));
    const int32_t right = static_cast<int32_t>(std::ceil(cx + outer));
    const int32_t top = static_cast<int32_t>(std::floor(cy - outer));
    const int32_t bottom = static_cast<int32_t>(std::ceil(cy + outer));
    const double sector = 2.0 * std::numbers::pi / points;
    for (int32_t y = std::max(top, clipTop_); y <= std::min(bottom, clipBottom_ - 1); ++y) {
        for (int32_t x = std::max(left, clipLeft_); x <= std::min(right, clipRight_ - 1); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Distance from the nearest spike's axis, 0 on the spike and 1 halfway between spikes.
            double a = std::fmod(std::atan2(dy, dx) - turn + 4.0 * std::numbers::pi, sector) / sector;
            a = std::abs(a - 0.5) * 2.0;
            const double reach = inner + (outer - inner) * a * a;
            if (d <= reach) Put(x, y, value);
        }
    }
}

int32_t TCanvas::Text(int32_t x, int32_t y, std::string_view text, uint8_t value, int32_t scale) {
    return TextScaled(x, y, text, value, scale, scale);
}

// The most significant of a row's low kLargeGlyphWidth bits is the leftmost column. The pen moves
// on by glyph width + 1 columns times sx even for characters with no glyph. The returned width
// therefore includes the trailing blank column, which is sx more than TextWidth for non-empty
// text.
int32_t TCanvas::TextScaled(int32_t x, int32_t y, std::string_view text, uint8_t value, int32_t sx,
                            int32_t sy) {
    int32_t pen = x;
    for (char c : text) {
        if (const uint8_t* rows = LargeGlyph(c)) {
            for (int32_t gy = 0; gy < kLargeGlyphHeight; ++gy) {
                for (int32_t gx = 0; gx < kLargeGlyphWidth; ++gx) {
                    if (rows[gy] & (1u << (kLargeGlyphWidth - 1 - gx))) {
                        Fill(pen + gx * sx, y + gy * sy, sx, sy, value);
                    }
                }
            }
        }
        pen += (kLargeGlyphWidth + 1) * sx;
    }
    return pen - x;
}

// The eight offset copies in the outline value are drawn first, so the main text drawn last covers
// them.
void TCanvas::TextOutlined(int32_t x, int32_t y, std::string_view text, uint8_t value, uint8_t outline,
                           int32_t scale) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) Text(x + dx * scale, y + dy * scale, text, outline, scale);
        }
    }
    Text(x, y, text, value, scale);
}

// The small font is never scaled. It advances kSmallGlyphWidth + 1 pixels per character, glyph or
// not.
int32_t TCanvas::SmallText(int32_t x, int32_t y, std::string_view text, uint8_t value) {
    int32_t pen = x;
    for (char c : text) {
        if (const uint8_t* rows = SmallGlyph(c)) {
            for (int32_t gy = 0; gy < kSmallGlyphHeight; ++gy) {
                for (int32_t gx = 0; gx < kSmallGlyphWidth; ++gx) {
                    if (rows[gy] & (1u << (kSmallGlyphWidth - 1 - gx))) Put(pen + gx, y + gy, value);
                }
            }
        }
        pen += kSmallGlyphWidth + 1;
    }
    return pen - x;
}

// A maxScale below 1 counts as 1. The scale drops until the text fits. If even scale 1 is too wide
// or tall, the small font is centred instead. A negative centring offset is possible, and the clip
// window then trims the overflow.
void TCanvas::TextInBox(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view text, uint8_t value,
                        int32_t maxScale) {
    int32_t scale = std::max(1, maxScale);
    while (scale > 1 && (TextWidth(text, scale) > w || kLargeGlyphHeight * scale > h)) --scale;
    if (TextWidth(text, 1) > w || kLargeGlyphHeight > h) {
        const int32_t tw = SmallTextWidth(text);
        SmallText(x + (w - tw) / 2, y + (h - kSmallGlyphHeight) / 2, text, value);
        return;
    }
    const int32_t tw = TextWidth(text, scale);
    Text(x + (w - tw) / 2, y + (h - kLargeGlyphHeight * scale) / 2, text, value, scale);
}

// Leaves out the blank column after the last letter, so the sum is n·(W+1)·scale − scale. Empty
// text returns 0 rather than −scale.
int32_t TCanvas::TextWidth(std::string_view text, int32_t scale) {
    if (text.empty()) return 0;
    return static_cast<int32_t>(text.size()) * (kLargeGlyphWidth + 1) * scale - scale;
}

// Like TextWidth, this excludes the trailing blank column. Empty text returns 0 rather than −1.
int32_t TCanvas::SmallTextWidth(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<int32_t>(text.size()) * (kSmallGlyphWidth + 1) - 1;
}

}  // namespace assetkit
