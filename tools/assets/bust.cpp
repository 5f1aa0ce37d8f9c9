/*
 * Draws a front-facing bust onto a TCanvas. DrawFrontBust wraps the canvas, centre line, top and
 * scale in a TBustPen, so every shape below is given in full-size bust coordinates. It paints in
 * order: the accent's back parts, then neck, chest, head, hair, eyes and mouth, then the accent's
 * front parts, so each later shape covers what it overlaps. Outlined parts are drawn as an outline
 * shape followed by a fill about 2 units smaller in each radius, which leaves a rim of outline
 * around the fill.
 */
#include "tools/assets/bust.h"

namespace assetkit {
namespace {

// Shapes in the coordinates of the full-size bust, scaled about (cx, top) as they are drawn.
struct TBustPen {
    // Held by reference; the pen only draws into a canvas owned by the caller.
    TCanvas& Canvas;
    // Cx is the pixel x of the bust's centre line and Top the pixel y of its top; Scale multiplies
    // every offset and radius.
    double Cx, Top, Scale;

    // With Cx 100 and Scale 0.5, the hair lock at x -22 lands at 100 - 11 = 89.
    double X(double v) const { return Cx + v * Scale; }
    double Y(double v) const { return Top + v * Scale; }
    // Radii and stroke widths are scaled but not offset.
    double S(double v) const { return v * Scale; }
    void Ellipse(double x, double y, double rx, double ry, uint8_t value) const {
        Canvas.Ellipse(X(x), Y(y), S(rx), S(ry), value);
    }
    // Both sides, x mirrored about the centre line.
    void Ellipses(double x, double y, double rx, double ry, uint8_t value) const {
        // The mirrored copy at -x is drawn first, so where the two overlap the +x shape is on top.
        Ellipse(-x, y, rx, ry, value);
        Ellipse(x, y, rx, ry, value);
    }
    void Disc(double x, double y, double r, uint8_t value) const { Canvas.Disc(X(x), Y(y), S(r), value); }
    void Stroke(double x0, double y0, double x1, double y1, double r, uint8_t value) const {
        Canvas.Capsule(X(x0), Y(y0), X(x1), Y(y1), S(r), value);
    }
    void Strokes(double x0, double y0, double x1, double y1, double r, uint8_t value) const {
        Stroke(-x0, y0, -x1, y1, r, value);
        Stroke(x0, y0, x1, y1, r, value);
    }
};

// Parts the chest and head will cover. Accents with no case here draw nothing behind.
void AccentBehind(const TBustPen& p, TAccent accent, const TBustInks& ink) {
    switch (accent) {
        case TAccent::Ponytail:
            p.Ellipse(32, 112, 14, 38, ink.Outline);
            p.Ellipse(32, 112, 12, 36, ink.Hair);
            break;
        case TAccent::LongHair:
            p.Ellipses(30, 150, 20, 78, ink.Outline);
            p.Ellipses(30, 150, 18, 76, ink.Hair);
            break;
        case TAccent::Headband:
            p.Stroke(28, 76, 56, 112, 4, ink.Accent);
            p.Stroke(28, 76, 48, 126, 4, ink.Accent);
            break;
        case TAccent::Hood: p.Ellipse(0, 100, 50, 60, ink.ClothesDark); break;
        case TAccent::Spikes:
            // TBustPen has no star method, so the centre and both radii go through X, Y and S by
            // hand. The outline star is drawn at 30/56 and the hair star at 28/53, which leaves a
            // rim.
            p.Canvas.Star(p.X(-2), p.Y(72), p.S(30), p.S(56), 9, 0.2, ink.Outline);
            p.Canvas.Star(p.X(-2), p.Y(72), p.S(28), p.S(53), 9, 0.2, ink.Hair);
            break;
        case TAccent::Scarf: p.Stroke(24, 160, 40, 222, 9, ink.Accent); break;
        default: break;
    }
}

// Drawn after the face, so these parts cover hair, head and chest.
void AccentOver(const TBustPen& p, TAccent accent, const TBustInks& ink) {
    switch (accent) {
        case TAccent::Ponytail: p.Disc(30, 80, 6, ink.Accent); break;
        case TAccent::Headband: p.Stroke(-32, 74, 32, 74, 4, ink.Accent); break;
        case TAccent::ShoulderPads:
            p.Ellipses(58, 182, 27, 19, ink.Outline);
            p.Ellipses(58, 182, 25, 17, ink.Accent);
            // The trim studs sit at y 180, 2 units above the pads' centre at 182.
            p.Disc(-58, 180, 4, ink.Trim);
            p.Disc(58, 180, 4, ink.Trim);
            break;
        case TAccent::Hood:
            p.Stroke(0, 50, 12, 20, 9, ink.Clothes);
            p.Ellipse(0, 62, 40, 22, ink.Clothes);
            p.Ellipses(36, 104, 9, 42, ink.Clothes);
            break;
        case TAccent::Mohawk:
            p.Ellipse(0, 52, 11, 36, ink.Outline);
            p.Ellipse(0, 52, 9, 34, ink.Hair);
            p.Ellipse(0, 48, 4, 26, ink.HairLight);
            break;
        case TAccent::Scarf:
            p.Ellipse(0, 158, 38, 13, ink.Outline);
            p.Ellipse(0, 158, 36, 11, ink.Accent);
            break;
        case TAccent::Horns:
            p.Strokes(22, 66, 36, 40, 7, ink.Outline);
            p.Strokes(36, 40, 30, 20, 5, ink.Outline);
            p.Strokes(22, 66, 36, 40, 5, ink.Trim);
            p.Strokes(36, 40, 30, 20, 3.5, ink.Trim);
            break;
        case TAccent::WideHat:
            p.Ellipse(0, 64, 64, 12, ink.Outline);
            p.Ellipse(0, 64, 62, 10, ink.Second);
            p.Ellipse(0, 46, 32, 22, ink.Second);
            p.Stroke(-30, 58, 30, 58, 3, ink.Accent);
            break;
        case TAccent::TwinBuns:
            p.Disc(-30, 56, 17, ink.Outline);
            p.Disc(30, 56, 17, ink.Outline);
            p.Disc(-30, 56, 15, ink.Hair);
            p.Disc(30, 56, 15, ink.Hair);
            break;
        default: break;
    }
}

}  // namespace

void DrawFrontBust(TCanvas& canvas, double cx, double top, double scale, TAccent accent,
                   const TBustInks& ink) {
    const TBustPen p{canvas, cx, top, scale};
    AccentBehind(p, accent, ink);
    // The neck spans y 128 to 160. The head's outline ends at 98 + 41 = 139 and the chest's starts
    // at 246 - 92 = 154, so only 139 to 154 stays visible.
    p.Stroke(0, 128, 0, 160, 14, ink.SkinShadow);
    // Shoulders and chest, lit from the left, a sash in the second colour.
    p.Ellipse(0, 246, 70, 92, ink.Outline);
    p.Ellipse(0, 246, 67, 89, ink.Clothes);
    p.Ellipse(-16, 236, 30, 60, ink.ClothesLight);
    p.Stroke(-52, 176, 44, 250, 8, ink.Second);
    p.Ellipse(0, 156, 16, 7, ink.SkinShadow);
    // Head.
    p.Ellipse(0, 98, 33, 41, ink.Outline);
    p.Ellipse(0, 98, 31, 39, ink.Skin);
    p.Ellipse(8, 104, 16, 24, ink.SkinLight);
    // Mohawk draws its own hair strip in AccentOver and Hood covers the head, so neither gets the
    // base hair.
    if (accent != TAccent::Mohawk && accent != TAccent::Hood) {
        p.Ellipse(-4, 66, 34, 20, ink.Hair);
        p.Ellipse(-22, 84, 12, 26, ink.Hair);
        p.Ellipse(-10, 62, 14, 6, ink.HairLight);
    }
    // The eyes sit at x -11 and 13, and each highlight is offset 1 right and 1 up from its eye.
    p.Disc(-11, 100, 4, ink.Outline);
    p.Disc(13, 100, 4, ink.Outline);
    p.Disc(-10, 99, 1.5, ink.Trim);
    p.Disc(14, 99, 1.5, ink.Trim);
    p.Stroke(-6, 122, 8, 121, 1.2, ink.Mouth);
    AccentOver(p, accent, ink);
}

}  // namespace assetkit
