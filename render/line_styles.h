#pragma once
// The decorative line styles objects draw beams, ropes and sparks with (the ls* numbers of
// framework/constants.h pick them). Each takes two colours and blend flags; a style draws blended only
// when translucency is on, the blend tables are built and BlendFlags is not 0, and otherwise falls back
// to its plain companion.
#include <cstdint>

#include "platform/types.h"

// lsLine: one-pixel line in ColourA (ColourB unused); plain companion DrawLine.
void DrawThinLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                  uint8_t ColourB, uint8_t BlendFlags);
// lsLine2: a plus of five pixels at every position; plain all ColourA, blended the arms in ColourB.
void DrawPlusLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                  uint8_t ColourB, uint8_t BlendFlags);
void DrawPlusLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                       uint8_t ColourB);
// lsLine3: a diamond of 13 pixels (|i| + |j| <= 2) at every position; plain all ColourA, blended the
// centre in ColourA and the rest in ColourB, except (x + 1, y - 1) in ColourA on a mostly level line.
void DrawDiamondLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t ColourA,
                     uint8_t ColourB, uint8_t BlendFlags);
void DrawDiamondLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                          uint8_t ColourA, uint8_t ColourB);

// lsLightning, lsLightning2, lsLightning3: two polylines jittered by Phase, Q in ColourB under P in
// ColourA; P drawn thin, with pluses, or with diamonds (and twice the jitter). They always draw into
// BackBuffer, whatever Surface is given, and take no lock of their own.
void DrawLightning(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                   uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags);
void DrawLightning2(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags);
void DrawLightning3(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags);

// lsDotted (Phase 0..6), lsDotted2 (Phase 0..11): a plus (centre ColourA, arms ColourB) at every
// (Phase + 1)-th position, moved diagonally by a jitter that depends on Phase mod 7 and the step. A
// negative Phase draws nothing.
void DrawDottedLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                    uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags);
void DrawDottedLinePlain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                         uint8_t ColourA, uint8_t ColourB);
void DrawDottedLine2(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Phase,
                     uint8_t ColourA, uint8_t ColourB, uint8_t BlendFlags);
void DrawDottedLine2Plain(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                          int32_t Phase, uint8_t ColourA, uint8_t ColourB);
