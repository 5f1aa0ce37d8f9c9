#pragma once
// The stepping every line routine shares: from (X1, Y1) toward (X2, Y2), the error starting at 0, exactly
// max(dx, dy) positions, the end point never reached. Calls at(x, y, k) with the step counter k from 0.
#include <cstdint>
#include <cstdlib>

struct TLineWalk {
    int64_t Dx;
    int64_t Dy;
    bool MostlyAcross() const { return Dx > Dy; }  // x steps every position
};

inline TLineWalk MeasureLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    return {std::llabs(static_cast<int64_t>(X2) - X1), std::llabs(static_cast<int64_t>(Y2) - Y1)};
}

template <typename At>
void WalkLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, At&& at) {
    const TLineWalk w = MeasureLine(X1, Y1, X2, Y2);
    const int64_t sx = X2 < X1 ? -1 : 1;
    const int64_t sy = Y2 < Y1 ? -1 : 1;
    int64_t x = X1;
    int64_t y = Y1;
    int64_t e = 0;
    if (w.MostlyAcross()) {
        for (int64_t k = 0; k < w.Dx; ++k) {
            at(x, y, k);
            e += w.Dy;
            if (e >= w.Dx) {
                e -= w.Dx;
                y += sy;
            }
            x += sx;
        }
    } else {
        for (int64_t k = 0; k < w.Dy; ++k) {
            at(x, y, k);
            e += w.Dx;
            if (e >= w.Dy) {
                e -= w.Dy;
                x += sx;
            }
            y += sy;
        }
    }
}
