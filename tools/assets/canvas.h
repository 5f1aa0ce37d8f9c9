#pragma once
// An 8-bit picture under construction: palette values, top row first, with the few shapes our
// placeholder art is made of. Everything is clipped to the picture and to an optional clip window, so a
// cell's drawing never spills into its neighbours.
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetkit {

class TCanvas {
public:
    TCanvas(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint8_t At(int32_t x, int32_t y) const;

    // Drawing outside (x, y, w, h) is dropped until ClearClip.
    void SetClip(int32_t x, int32_t y, int32_t w, int32_t h);
    void ClearClip();

    void Put(int32_t x, int32_t y, uint8_t value);
    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value);
    void Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value);
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t value);
    // Every pixel whose centre lies within r of the segment.
    void Capsule(double x0, double y0, double x1, double y1, double r, uint8_t value);
    void Disc(double cx, double cy, double r, uint8_t value);
    // Pixels whose centre lies between r0 and r1 from the centre.
    void Ring(double cx, double cy, double r0, double r1, uint8_t value);
    void Ellipse(double cx, double cy, double rx, double ry, uint8_t value);
    // A star of `points` spikes between radii inner and outer, turned by `turn` (radians).
    void Star(double cx, double cy, double inner, double outer, int32_t points, double turn, uint8_t value);

    // The 5 x 7 font, each pixel a scale x scale block, one blank column between letters. Characters
    // without a glyph leave a gap. Returns the width used.
    int32_t Text(int32_t x, int32_t y, std::string_view text, uint8_t value, int32_t scale = 1);
    // The same with separate horizontal and vertical scales.
    int32_t TextScaled(int32_t x, int32_t y, std::string_view text, uint8_t value, int32_t sx, int32_t sy);
    // Text with a one-pixel (times scale) outline all round in another value.
    void TextOutlined(int32_t x, int32_t y, std::string_view text, uint8_t value, uint8_t outline,
                      int32_t scale = 1);
    // The 3 x 5 font, 4 pixels per character.
    int32_t SmallText(int32_t x, int32_t y, std::string_view text, uint8_t value);
    // Text centred in the box at the largest scale (up to maxScale) that fits its width and height.
    void TextInBox(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view text, uint8_t value,
                   int32_t maxScale);

    static int32_t TextWidth(std::string_view text, int32_t scale = 1);
    static int32_t SmallTextWidth(std::string_view text);

private:
    bool Inside(int32_t x, int32_t y) const;

    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> pixels_;
    int32_t clipLeft_ = 0;
    int32_t clipTop_ = 0;
    int32_t clipRight_;
    int32_t clipBottom_;
};

}  // namespace assetkit
