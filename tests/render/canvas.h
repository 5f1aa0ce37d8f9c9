#pragma once
// Small helpers for pixel-exact drawing tests: surfaces filled with known bytes, read back whole.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "render/blend_tables.h"

namespace canvas {

struct TImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;  // row by row, Width per row
    uint8_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint8_t& At(int32_t x, int32_t y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

inline void ReadInto(plat::Surface s, TImage* image) {
    plat::LockedSurface l;
    if (!plat::Lock(s, &l)) {
        *image = TImage{};
        return;
    }
    image->Width = l.width;
    image->Height = l.height;
    image->Pixels.resize(static_cast<size_t>(l.width) * l.height);
    for (int32_t y = 0; y < l.height; ++y) {
        std::memcpy(&image->At(0, y), l.pixels + static_cast<size_t>(y) * l.pitch,
                    static_cast<size_t>(l.width));
    }
    plat::Unlock(s);
}

inline TImage Read(plat::Surface s) {
    TImage image;
    ReadInto(s, &image);
    return image;
}

// Copies the part of Image that the surface holds (an image of another size writes only the overlap).
inline void Write(plat::Surface s, const TImage& image) {
    plat::LockedSurface l;
    if (!plat::Lock(s, &l)) return;
    const int32_t width = std::min(l.width, image.Width);
    for (int32_t y = 0; y < std::min(l.height, image.Height); ++y) {
        std::memcpy(l.pixels + static_cast<size_t>(y) * l.pitch,
                    image.Pixels.data() + static_cast<size_t>(y) * image.Width, static_cast<size_t>(width));
    }
    plat::Unlock(s);
}

inline TImage Blank(int32_t width, int32_t height, uint8_t fill = 0) {
    TImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

// Every byte different from its neighbours and never 0, so a misplaced write shows.
inline TImage Busy(int32_t width, int32_t height, uint32_t seed) {
    TImage image = Blank(width, height);
    uint32_t r = seed;
    for (uint8_t& p : image.Pixels) {
        r = r * 1664525u + 1013904223u;
        p = static_cast<uint8_t>(1 + (r >> 24) % 255);
    }
    return image;
}

// Like Busy, with about a third of the pixels transparent (0).
inline TImage Sprite(int32_t width, int32_t height, uint32_t seed) {
    TImage image = Busy(width, height, seed);
    uint32_t r = seed ^ 0x5bd1e995u;
    for (uint8_t& p : image.Pixels) {
        r = r * 1664525u + 1013904223u;
        if ((r >> 28) % 3 == 0) p = 0;
    }
    return image;
}

inline plat::Surface Make(const TImage& image) {
    const plat::Surface s = plat::CreateSurface(image.Width, image.Height);
    Write(s, image);
    return s;
}

// Tables whose entries tell every (table, destination, source) apart, keeping [d][0] = d, and marked
// ready: a lookup with swapped indices or the wrong table shows.
inline void PatternBlendTables() {
    for (int32_t t = 0; t < kBlendTableCount; ++t) {
        for (int32_t d = 0; d < 256; ++d) {
            for (int32_t s = 0; s < 256; ++s) {
                BlendTables[t][d][s] = static_cast<uint8_t>(s == 0 ? d : (d * 7 + s * 13 + t * 61 + 1) % 256);
            }
        }
    }
    BlendTablesReady = 1;
    BlendKeepsUnderZero = 1;
}

}  // namespace canvas
