/*
 * Draws the decorative line styles. Each public routine asks TableInForce for a blend table or
 * plain writes, puts that with the surface into a TPen, and runs a per-position shape through
 * WalkLine between LockIntoDesc and UnlockDesc. The shapes are one pixel, a plus, a diamond or a
 * jittered plus. When LockDesc is already held, the lock is refused and that line draws nothing.
 * The lightning styles build two four-point polylines, bend them by sine and cosine of angles
 * driven by Phase, and draw them segment by segment through the other styles.
 */
#include "render/line_styles.h"

#include <algorithm>
#include <cstdint>

#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/line_walk.h"
#include "render/lock_desc.h"
#include "render/primitives.h"

namespace {

constexpr int32_t kPlain = -1;

// Blended only with translucency on and tables to blend through: tables last built with flags 0 would
// turn every blended pixel into index 0.
int32_t TableInForce(uint8_t BlendFlags) {
    // Each test must hold exactly: Translucency and BlendTablesReady must equal 1, not merely be
    // non-zero, or the style falls back to plain writes.
    if (BlendFlags == 0 || Settings.Translucency != 1 || BlendTablesReady != 1) return kPlain;
    return BlendTableForFlags(BlendFlags);
}

// Keeps positions far off the picture (or outside int32) rejected by the pixel writers.
int32_t Clip32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1, 320)); }

struct TPen {
    plat::Surface Surface;
    int32_t Table;  // kPlain writes the colour itself

    void Put(int64_t x, int64_t y, uint8_t colour) const {
        if (Table == kPlain) {
            // Coordinates are clamped axis by axis, so (400, 50) arrives as (320, 50), while
            // anything from -1 to 320 passes unchanged.
            PlotPixel(Surface, Clip32(x), Clip32(y), colour);
        } else {
            PlotPixelBlended(Surface, Clip32(x), Clip32(y), colour, static_cast<uint8_t>(Table));
        }
    }
    void Plus(int64_t x, int64_t y, uint8_t centre, uint8_t arms) const {
        Put(x, y, centre);
        Put(x + 1, y, arms);
        Put(x - 1, y, arms);
        Put(x, y + 1, arms);
        Put(x, y - 1, arms);
    }
    // The 13 pixels with |i| + |j| <= 2; upRight is the colour of (x + 1, y - 1).
    void Diamond(int64_t x, int64_t y, uint8_t centre, uint8_t rest, uint8_t upRight) const {
        // Row j spans |i| <= 2 - |j|, which gives rows of 1, 3, 5, 3 and 1 pixels; only the centre
        // and the up-right pixel can take other colours.
        for (int64_t j = -2; j <= 2; ++j) {
            const int64_t reach = 2 - (j < 0 ? -j : j);
            for (int64_t i = -reach; i <= reach; ++i) {
                uint8_t colour = rest;
                if (i == 0 && j == 0) colour = centre;
                if (i == 1 && j == -1) colour = upRight;
                Put(x + i, y + j, colour);
            }
        }
    }
};

// One lock covers the whole line. If LockDesc is already held (this call nested inside another
// drawing routine), nothing is drawn and nothing is unlocked.
void PlusLine(TPen pen, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t centre, uint8_t arms) {
    if (!LockIntoDesc(pen.Surface)) return;
    WalkLine(X1, Y1, X2, Y2, [&](int64_t x, int64_t y, int64_t) { pen.Plus(x, y, centre, arms); });
    UnlockDesc();
}

void DiamondLine(TPen pen, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t centre, uint8_t rest,
                 uint8_t upRight) {
    if (!LockIntoDesc(pen.Surface)) return;
    WalkLine(X1, Y1, X2, Y2,
             [&](int64_t x, int64_t y, int64_t) { pen.Diamond(x, y, centre, rest, upRight); });
    UnlockDesc();
}

// Jitter of the dotted styles by Phase mod 7: (k mod Modulus) - Offset.
struct TJitter {
    int64_t Modulus;
    int64_t Offset;
};
// The table is indexed by Phase mod 7. A modulus of 1 makes the jitter a constant -Offset: Phase 0
// draws on the line itself, and entry 6 of the second table moves every plus by (+1, +1).
constexpr TJitter kDottedJitter[7] = {{1, 0}, {3, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 5}, {13, 6}};
// The jitter rises and falls back with Phase: Phases 2 and 4 share {7, 3}, and Phases 1 and 5
// share {3, 1}. Dotted2's Phases 7..11 reuse entries 0..4 with wider spacing.
constexpr TJitter kDotted2Jitter[7] = {{1, 0}, {3, 1}, {7, 3}, {11, 5}, {7, 3}, {3, 1}, {1, -1}};

void DottedLine(TPen pen, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase, uint8_t ColourA,
                uint8_t ColourB, const TJitter (&jitters)[7]) {
    if (Phase < 0) return;  // no dot spacing below 1
    const int64_t spacing = static_cast<int64_t>(Phase) + 1;
    const TJitter jitter = jitters[Phase % 7];
    if (!LockIntoDesc(pen.Surface)) return;
    WalkLine(X1, Y1, X2, Y2, [&](int64_t x, int64_t y, int64_t k) {
        // Only steps whose counter is a multiple of Phase + 1 get a plus. The counter starts at 0,
        // so the first position of any line at least one position long gets one.
        if (k % spacing != 0) return;
        // Example, DrawDottedLine at Phase 2: spacing is 3 and the jitter is {5, 2}, so k = 0, 3
        // and 6 give j = -2, 1 and -1. Each plus moves by the same j on both axes.
        const int64_t j = k % jitter.Modulus - jitter.Offset;
        pen.Plus(x + j, y + j, ColourA, ColourB);
    });
    UnlockDesc();
}

struct TPoint {
    int32_t X;
    int32_t Y;
};

// Only points far off the picture can leave the int32 range; they stay far off.
int32_t Saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

using TLineStyle = void (*)(plat::Surface, int32_t, int32_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t);

// Angles wrap in 16 bits; only their low 10 bits reach the tables anyway.
int16_t Angle16(uint32_t base, uint32_t perPhase, int32_t Phase) {
    return static_cast<int16_t>(static_cast<uint16_t>(base + perPhase * static_cast<uint32_t>(Phase)));
}

// Shared by the three lightning styles: drawP draws the P polyline, and divisor scales the bends
// of both polylines, so 128 bends twice as far as 256.
void Lightning(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase, uint8_t ColourA,
               uint8_t ColourB, uint8_t BlendFlags, TLineStyle drawP, int32_t divisor) {
    TPoint p[4];
    TPoint q[4];
    p[0] = q[0] = {X1, Y1};
    p[3] = q[3] = {X2, Y2};
    for (uint32_t t = 1; t <= 2; ++t) {
        // The inner points sit on the straight line at a quarter and at half of the way (t / 4,
        // not t / 3), so the last segment spans half the line. Example: from (0, 0) to (100, 40),
        // the bases are (25, 10) and (50, 20).
        const int64_t bx = X1 + (static_cast<int64_t>(X2) - X1) * t / 4;
        const int64_t by = Y1 + (static_cast<int64_t>(Y2) - Y1) * t / 4;
        // P and Q start from different bases and turn at different rates per Phase (8 and 12), so
        // the two polylines move apart. At Phase 3 with t = 1, ap is 184 and aq is 292.
        const int16_t ap = Angle16(160 * t, 8, Phase);
        const int16_t aq = Angle16(256 * t, 12, Phase);
        p[t] = {Saturated(bx + FixedSin(ap) / divisor), Saturated(by + FixedCos(ap) / divisor)};
        q[t] = {Saturated(bx + FixedSin(aq) / divisor), Saturated(by + FixedCos(aq) / divisor)};
    }
    for (int32_t s = 0; s < 3; ++s) {
        DrawThinLine(BackBuffer, q[s].X, q[s].Y, q[s + 1].X, q[s + 1].Y, ColourB, ColourB, BlendFlags);
        drawP(BackBuffer, p[s].X, p[s].Y, p[s + 1].X, p[s + 1].Y, ColourA, ColourB, BlendFlags);
    }
}

}  // namespace

void DrawThinLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                  uint8_t, uint8_t BlendFlags) {
    const int32_t table = TableInForce(BlendFlags);
    if (table == kPlain) {
        DrawLine(Surface, X1, Y1, X2, Y2, ColourA);
        return;
    }
    if (!LockIntoDesc(Surface)) return;
    const TPen pen{Surface, table};
    WalkLine(X1, Y1, X2, Y2, [&](int64_t x, int64_t y, int64_t) { pen.Put(x, y, ColourA); });
    UnlockDesc();
}

void DrawPlusLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                  uint8_t ColourB, uint8_t BlendFlags) {
    const int32_t table = TableInForce(BlendFlags);
    if (table == kPlain) {
        DrawPlusLinePlain(Surface, X1, Y1, X2, Y2, ColourA, ColourB);
    } else {
        PlusLine({Surface, table}, X1, Y1, X2, Y2, ColourA, ColourB);
    }
}

void DrawPlusLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                       uint8_t) {
    PlusLine({Surface, kPlain}, X1, Y1, X2, Y2, ColourA, ColourA);
}

void DrawDiamondLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                     uint8_t ColourB, uint8_t BlendFlags) {
    const int32_t table = TableInForce(BlendFlags);
    if (table == kPlain) {
        DrawDiamondLinePlain(Surface, X1, Y1, X2, Y2, ColourA, ColourB);
        return;
    }
    // The choice is made once, from the slope of the whole line. With dx 10 and dy 3 the up-right
    // pixel takes ColourA; when dx equals dy it takes ColourB, because MostlyAcross needs dx
    // strictly greater.
    const uint8_t upRight = MeasureLine(X1, Y1, X2, Y2).MostlyAcross() ? ColourA : ColourB;
    DiamondLine({Surface, table}, X1, Y1, X2, Y2, ColourA, ColourB, upRight);
}

void DrawDiamondLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                          uint8_t ColourA, uint8_t) {
    DiamondLine({Surface, kPlain}, X1, Y1, X2, Y2, ColourA, ColourA, ColourA);
}

void DrawLightning(plat::Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                   uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags) {
    Lightning(X1, Y1, X2, Y2, Phase, ColourA, ColourB, BlendFlags, DrawThinLine, 256);
}

void DrawLightning2(plat::Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags) {
    Lightning(X1, Y1, X2, Y2, Phase, ColourA, ColourB, BlendFlags, DrawPlusLine, 256);
}

void DrawLightning3(plat::Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags) {
    Lightning(X1, Y1, X2, Y2, Phase, ColourA, ColourB, BlendFlags, DrawDiamondLine, 128);
}

void DrawDottedLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags) {
    // The table goes straight into the pen, so with no table in force this draws exactly as
    // DrawDottedLinePlain does.
    DottedLine({Surface, TableInForce(BlendFlags)}, X1, Y1, X2, Y2, Phase, ColourA, ColourB, kDottedJitter);
}

void DrawDottedLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                         uint8_t ColourA, uint8_t ColourB) {
    DottedLine({Surface, kPlain}, X1, Y1, X2, Y2, Phase, ColourA, ColourB, kDottedJitter);
}

void DrawDottedLine2(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                     uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags) {
    DottedLine({Surface, TableInForce(BlendFlags)}, X1, Y1, X2, Y2, Phase, ColourA, ColourB, kDotted2Jitter);
}

void DrawDottedLine2Plain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                          int32_t Phase, uint8_t ColourA, uint8_t ColourB) {
    DottedLine({Surface, kPlain}, X1, Y1, X2, Y2, Phase, ColourA, ColourB, kDotted2Jitter);
}
