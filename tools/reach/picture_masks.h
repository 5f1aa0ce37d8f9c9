#pragma once
// Which pixels of a screen-sized view a picture covers, drawn by the game's own sprite drawing on an empty
// surface, and how near two such masks come. Drawing needs the display devices and the fighters loaded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "render/devices.h"

namespace reach {

// One byte a pixel, non-zero where something is drawn.
struct TPictureMask {
    std::vector<uint8_t> Pixels =
        std::vector<uint8_t>(static_cast<size_t>(kPictureWidth * kPictureHeight), 0);

    static bool Inside(int32_t col, int32_t row) {
        return col >= 0 && row >= 0 && col < kPictureWidth && row < kPictureHeight;
    }
    static size_t Index(int32_t col, int32_t row) { return static_cast<size_t>(row * kPictureWidth + col); }
    bool Covered(int32_t col, int32_t row) const { return Inside(col, row) && Pixels[Index(col, row)] != 0; }
};

// One layer of a picture: a cell of a side's sheet with its anchor at a pixel of the view.
struct TMaskLayer {
    int32_t Slot = 0;
    int32_t Sheet = 0;
    int32_t Cell = 0;
    bool FacingRight = true;
    int32_t Col = 0;
    int32_t Row = 0;
};

enum class EMaskDrawing { Drawn, NoSurface, NotLocked };

// Draws the layers in order, as the fight draws them, and marks every pixel they cover. A mask that could
// not be drawn is left as it was.
EMaskDrawing DrawMask(std::span<const TMaskLayer> layers, TPictureMask& mask);

// Calls seen(gap, lowerRow) for every covered pixel of a and covered pixel of b at most `look` pixels apart
// on each axis: gap is the empty pixels between the two, lowerRow the lower of their rows.
template <typename Seen>
void ForEachNearPair(const TPictureMask& a, const TPictureMask& b, int32_t look, Seen&& seen) {
    // Neighbouring pixels touch: the gap is the empty pixels between two, worked out once per offset.
    const int32_t side = 2 * look + 1;
    std::vector<double> gaps(static_cast<size_t>(side * side));
    for (int32_t dy = -look; dy <= look; ++dy) {
        for (int32_t dx = -look; dx <= look; ++dx)
            gaps[static_cast<size_t>((dy + look) * side + dx + look)] =
                std::max(0.0, std::hypot(dx, dy) - 1.0);
    }
    for (int32_t row = 0; row < kPictureHeight; ++row) {
        for (int32_t col = 0; col < kPictureWidth; ++col) {
            if (!a.Covered(col, row)) continue;
            for (int32_t dy = -look; dy <= look; ++dy) {
                for (int32_t dx = -look; dx <= look; ++dx) {
                    if (!b.Covered(col + dx, row + dy)) continue;
                    seen(gaps[static_cast<size_t>((dy + look) * side + dx + look)], std::max(row, row + dy));
                }
            }
        }
    }
}

struct TMaskMeeting {
    bool Overlap = false;  // a pixel both cover
    double Gap = 1e9;      // empty pixels between the nearest two (0: overlapping or side by side)
};

// How two masks of the same view meet; pixels farther apart than `look` on either axis are not seen.
TMaskMeeting MeetMasks(const TPictureMask& a, const TPictureMask& b, int32_t look);

// The lowest row at which a pixel of a and a pixel of b come within a pixel of `gap` (-1: nowhere), pixels
// farther apart than `look` on either axis not seen: how low two pictures meet.
int32_t LowestMeetingRow(const TPictureMask& a, const TPictureMask& b, int32_t look, double gap);

}  // namespace reach
