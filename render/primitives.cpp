/*
 * Line and circle points go one by one through Clip32 to PlotPixel, between one LockIntoDesc and
 * one UnlockDesc, while the rectangle fill clips itself first and then writes whole rows straight
 * into LockDesc.LockBits.
 */
#include "render/primitives.h"

#include <algorithm>
#include <cstring>

#include "render/blitter.h"
#include "render/line_walk.h"
#include "render/lock_desc.h"

namespace {

constexpr int32_t kPictureWidth = 320;
constexpr int32_t kPictureHeight = 240;

// Positions off the picture (or beyond int32) are clipped by PlotPixel; clamp them to something
// it surely rejects.
int32_t Clip32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1, kPictureWidth)); }

}  // namespace

// Example: {0,0,10,10} and {10,0,20,10} share the edge x = 10, but B.Left < A.Right is 10 < 10, so
// they do not overlap.
bool RectsOverlap(const TRect& A, const TRect& B) {
    return A.Top < B.Bottom && B.Top < A.Bottom && A.Left < B.Right && B.Left < A.Right;
}

void DrawLine(plat::Surface Surface, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Colour) {
    if (!LockIntoDesc(Surface)) return;
    WalkLine(X1, Y1, X2, Y2,
             [&](int64_t x, int64_t y, int64_t) { PlotPixel(Surface, Clip32(x), Clip32(y), Colour); });
    UnlockDesc();
}

void DrawCircle(plat::Surface Surface, int32_t CX, int32_t CY, int32_t Radius, uint8_t Colour) {
    if (!LockIntoDesc(Surface)) return;
    int64_t x = 0;
    int64_t y = Radius;
    // With Radius 0 the centre is plotted eight times; d then falls to -1, so y drops to -1, x
    // rises to 1 and the loop ends.
    int64_t d = Radius;
    const auto plot = [&](int64_t px, int64_t py) { PlotPixel(Surface, Clip32(px), Clip32(py), Colour); };
    while (x <= y) {
        plot(CX + y, CY + x);
        plot(CX + y, CY - x);
        plot(CX - y, CY + x);
        plot(CX - y, CY - x);
        plot(CX + x, CY + y);
        plot(CX + x, CY - y);
        plot(CX - x, CY + y);
        plot(CX - x, CY - y);
        d = d - 2 * x - 1;
        if (d < 0) {
            d = d + 2 * (y - 1);
            y = y - 1;
        }
        x = x + 1;
    }
    UnlockDesc();
}

void FillRectClipped(plat::Surface Surface, const TRect& Rect, uint8_t Colour) {
    int32_t left = Rect.Left;
    int32_t top = Rect.Top;
    int32_t right = Rect.Right;
    int32_t bottom = Rect.Bottom;
    // Rejects a rectangle lying wholly left or right of the picture before any clamping.
    if ((left < 0 && right < 0) || (left > kPictureWidth && right > kPictureWidth)) return;
    if ((top < 0 && bottom < 0) || (top > kPictureHeight && bottom > kPictureHeight)) return;
    if (right < 1 || left > kPictureWidth - 1 || bottom < 1 || top > kPictureHeight - 1) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kPictureWidth);
    bottom = std::min(bottom, kPictureHeight);
    if (right < left || bottom < top || right == left) return;

    if (!LockIntoDesc(Surface)) return;
    if (LockDesc.LockBits != nullptr) {
        // A surface smaller than the picture is filled only as far as it reaches.
        const int32_t lastRow = std::max(bottom, top + 1);
        const int32_t rows = std::min(lastRow, LockDesc.Height) - top;
        const int32_t cols = std::min(right, LockDesc.Width) - left;
        // cols can be zero or negative when the surface is narrower than left; nothing is then
        // written.
        for (int32_t j = 0; j < rows && cols > 0; ++j) {
            std::memset(LockDesc.LockBits + static_cast<int64_t>(top + j) * LockDesc.LockPitch + left, Colour,
                        static_cast<size_t>(cols));
        }
    }
    UnlockDesc();
}
