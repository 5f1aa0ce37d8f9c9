#pragma once
// Runs a drawing test on the headless devices in the 320 x 240 and the 640 x 480 mode, and compares
// pictures with the first differing pixel named.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/shared_state.h"
#include "render/devices.h"
#include "tests/render/canvas.h"

namespace modes {

// Creates the devices in the mode, runs body, releases them again.
template <typename Body>
void InMode(uint8_t use640, Body&& body) {
    SCOPED_TRACE(use640 ? "640 x 480 mode" : "320 x 240 mode");
    Settings.Use640x480 = use640;
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    body();
    ReleaseDirectX();
}

template <typename Body>
void InBothModes(Body&& body) {
    InMode(0, body);
    InMode(1, body);
}

inline std::string FirstDifference(const canvas::TImage& want, const canvas::TImage& got) {
    if (want.Width != got.Width || want.Height != got.Height) {
        return "sizes " + std::to_string(want.Width) + "x" + std::to_string(want.Height) + " and " +
               std::to_string(got.Width) + "x" + std::to_string(got.Height);
    }
    for (int32_t y = 0; y < want.Height; ++y) {
        for (int32_t x = 0; x < want.Width; ++x) {
            if (want.At(x, y) != got.At(x, y)) {
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + "): want " +
                       std::to_string(want.At(x, y)) + ", got " + std::to_string(got.At(x, y));
            }
        }
    }
    return "none";
}

// Pixels of the image (within the 320 x 240 picture) that differ from fill.
inline int32_t CountNot(const canvas::TImage& image, uint8_t fill) {
    int32_t n = 0;
    for (int32_t y = 0; y < 240 && y < image.Height; ++y)
        for (int32_t x = 0; x < 320 && x < image.Width; ++x) n += image.At(x, y) != fill;
    return n;
}

}  // namespace modes

#define EXPECT_SAME_PICTURE(want, got) \
    EXPECT_TRUE((want).Pixels == (got).Pixels) << modes::FirstDifference((want), (got))
