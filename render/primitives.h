#pragma once
// Lines, circles, filled rectangles and the rectangle test of hit resolution. Each drawing routine locks
// its surface into LockDesc once and plots pixel by pixel, clipped to the 320 x 240 picture.
#include <cstdint>

#include "platform/types.h"
#include "render/rect.h"

// Strict: rectangles that only touch do not overlap.
bool RectsOverlap(const TRect& A, const TRect& B);
// One-pixel line from (X1, Y1) toward (X2, Y2); the end point is not drawn, equal points draw nothing.
void DrawLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Colour);
// Circle outline; radius 0 is the centre alone.
void DrawCircle(plat::Surface Surface, int32_t CX, int32_t CY, int32_t Radius, uint8_t Colour);
// Fills Rect clipped to the picture. Bottom = Top fills the one row Top (the gauge bars rely on it);
// Right = Left fills nothing.
void FillRectClipped(plat::Surface Surface, const TRect& Rect, uint8_t Colour);
