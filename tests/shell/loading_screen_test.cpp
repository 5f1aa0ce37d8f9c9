// The loading screen: the small picture and the bar by step, the percent, the mode lines by display
// mode, and one flip per call.
#include "shell/loading_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/text.h"
#include "tests/render/canvas.h"
#include "tests/render/display_modes.h"

namespace {

// Never 0 (the sheet's colour key) and different in every row and column the screen copies from.
uint8_t SheetPixel(int32_t x, int32_t y) { return static_cast<uint8_t>(1 + (x * 7 + y * 13) % 230); }

void PaintSystemSheet() {
    plat::LockedSurface sheet;
    ASSERT_TRUE(plat::Lock(SystemSheet, &sheet));
    for (int32_t y = 0; y < sheet.height; ++y) {
        for (int32_t x = 0; x < sheet.width; ++x) sheet.pixels[y * sheet.pitch + x] = SheetPixel(x, y);
    }
    plat::Unlock(SystemSheet);
}

// The shown picture at picture coordinates, whatever the mode: in 640 x 480 centred, or doubled with the
// scanlines on the even rows.
uint8_t Shown(int32_t x, int32_t y) {
    if (plat::ShownWidth() == 320) return plat::ShownIndex(x, y);
    if (Settings.CenterNoZoom == 1) return plat::ShownIndex(x + 160, y + 120);
    return plat::ShownIndex(2 * x, 2 * y + 1);
}

// The bitmap text as the font draws it at (x, y) on the loading screen's background.
canvas::TImage TextAlone(int32_t x, int32_t y, const std::string& text) {
    ClearBackBuffer(239);
    DrawBitmapText(x, y, 0, 0, text, 0);
    return canvas::Read(BackBuffer);
}

// Pixels of rows [top, top + 8) and columns [left, right) where the shown picture differs from want.
int32_t TextDifferences(const canvas::TImage& want, int32_t left, int32_t right, int32_t top) {
    int32_t wrong = 0;
    for (int32_t y = top; y < top + 8; ++y) {
        for (int32_t x = left; x < right; ++x) wrong += Shown(x, y) != want.At(x, y);
    }
    return wrong;
}

class LoadingScreen : public ::testing::Test {};

TEST_F(LoadingScreen, StartUpStepsFillTheBarAndCycleTheSmallPictures) {
    modes::InMode(0, [] {
        PaintSystemSheet();
        const struct {
            int32_t step, percent, picture;
        } cases[] = {{4, 17, 0}, {5, 21, 1}, {6, 26, 2}, {7, 30, 3}, {8, 34, 0}, {9, 39, 1}, {14, 60, 2}};
        for (const auto& c : cases) {
            SCOPED_TRACE("step " + std::to_string(c.step));
            const canvas::TImage number = TextAlone(188, 224, std::to_string(c.percent));
            const int64_t presents = plat::PresentCount();
            DrawLoadingScreen(c.step, 23);
            EXPECT_EQ(plat::PresentCount() - presents, 1);
            EXPECT_EQ(LoadingPercent(c.step, 23), c.percent);

            int32_t wrong = 0;
            for (int32_t y = 0; y < 8; ++y) {
                for (int32_t x = 0; x < 72; ++x)
                    wrong += Shown(8 + x, 224 + y) != SheetPixel(72 * c.picture + x, 56 + y);
                // The filled part from column 289, the rest of the 100 pixels from column 288.
                for (int32_t x = 0; x < 100; ++x)
                    wrong += Shown(84 + x, 224 + y) != SheetPixel(x < c.percent ? 289 : 288, 56 + y);
                for (int32_t x = 184; x < 188; ++x) wrong += Shown(x, 224 + y) != 239;
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(TextDifferences(number, 188, 188 + 24, 224), 0);
        }
        // The curtain picture, whatever the step.
        int32_t wrong = 0;
        for (int32_t y = 0; y < 48; ++y) {
            for (int32_t x = 0; x < 256; ++x) wrong += Shown(32 + x, 96 + y) != SheetPixel(x, 1616 + y);
        }
        EXPECT_EQ(wrong, 0);
    });
}

TEST_F(LoadingScreen, TheFilledPartStaysInsideTheBar) {
    modes::InMode(0, [] {
        PaintSystemSheet();
        const struct {
            int32_t step, total, percent, filled;
        } cases[] = {
            {1, 0, 100, 100},   // a total of 0 counts as 1
            {3, -5, 300, 100},  // so does a negative one
            {30, 23, 130, 100}, {0, 23, 0, 0}, {-2, 23, -8, 0}, {2147483647, 1, 2147483647, 100},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("step " + std::to_string(c.step) + " of " + std::to_string(c.total));
            EXPECT_EQ(LoadingPercent(c.step, c.total), c.percent);
            const canvas::TImage number = TextAlone(188, 224, std::to_string(c.percent));
            DrawLoadingScreen(c.step, c.total);
            int32_t filled = 0;
            for (int32_t x = 0; x < 100; ++x) filled += Shown(84 + x, 226) == SheetPixel(289, 58);
            EXPECT_EQ(filled, c.filled);
            EXPECT_EQ(Shown(184, 226), 239) << "nothing past the bar";
            EXPECT_EQ(TextDifferences(number, 188, 320, 224), 0);
        }
    });
}

TEST_F(LoadingScreen, ShowsTheLaunchCountAndOnlyTheLinesOfItsMode) {
    const struct {
        uint8_t use640, noZoom, scanlines;
        const char* res;
        const char* zoom;  // nullptr: the line stays empty
        const char* scan;
    } cases[] = {
        {0, 1, 1, "RES 320 X 240", nullptr, nullptr},
        {1, 0, 0, "RES 640 X 480", "WITH ZOOM", "WITHOUT SCANLINE"},
        {1, 1, 0, "RES 640 X 480", "WITHOUT ZOOM", "WITHOUT SCANLINE"},
        {1, 0, 1, "RES 640 X 480", "WITH ZOOM", "WITH SCANLINE"},
    };
    for (const auto& c : cases) {
        modes::InMode(c.use640, [&] {
            SCOPED_TRACE(std::string(c.res) + " " + (c.zoom ? c.zoom : "-") + " " + (c.scan ? c.scan : "-"));
            PaintSystemSheet();
            Settings.LaunchCount = 4711;
            Settings.CenterNoZoom = c.noZoom;
            Settings.Scanlines = c.scanlines;
            const canvas::TImage title = TextAlone(112, 24, "< T O R V E > 4711");
            const canvas::TImage res = TextAlone(80, 56, c.res);
            const canvas::TImage zoom = TextAlone(80, 66, c.zoom ? c.zoom : "");
            const canvas::TImage scan = TextAlone(80, 76, c.scan ? c.scan : "");
            DrawLoadingScreen(1, 2);
            EXPECT_EQ(TextDifferences(title, 0, 320, 24), 0);
            EXPECT_EQ(TextDifferences(res, 0, 320, 56), 0);
            EXPECT_EQ(TextDifferences(zoom, 0, 320, 66), 0);
            EXPECT_EQ(TextDifferences(scan, 0, 320, 76), 0);
        });
    }
}

}  // namespace
