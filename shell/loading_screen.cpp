// The loading screen of GAME > START: the game's name with the launch count, the display mode, the
// curtain picture, one of four small pictures by step and a progress bar stretched from two one-pixel
// columns of the system sheet.
#include "shell/loading_screen.h"

#include <algorithm>
#include <string>

#include "engine/frame_observer.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/text.h"

namespace {

constexpr uint8_t kLoadingBackground = 239;
constexpr int32_t kBarLeft = 84;
constexpr int32_t kBarTop = 224;
constexpr int32_t kBarWidth = 100;
constexpr int32_t kBarHeight = 8;

// Pictures of the system sheet.
constexpr TRect kCurtain{0, 1616, 256, 1664};
constexpr int32_t kStepPictureWidth = 72;
constexpr int32_t kStepPictureTop = 56;
constexpr int32_t kEmptyBarColumn = 288;
constexpr int32_t kFilledBarColumn = 289;

void DrawPicture(int32_t x, int32_t y, const TRect& rect) {
    BlitSprite(BackBuffer, x, y, SystemSheet, rect, 0, 0, bmSprite, 0, 0, 1);
}

void DrawText(int32_t x, int32_t y, const std::string& text) { DrawBitmapText(x, y, 0, 0, text, 0); }

// One column of the sheet stretched over width pixels of the bar, colour-keyed.
void StretchBarColumn(int32_t column, int32_t width) {
    const plat::Rect dest{kBarLeft, kBarTop, kBarLeft + width, kBarTop + kBarHeight};
    const plat::Rect source{column, kStepPictureTop, column + 1, kStepPictureTop + kBarHeight};
    plat::StretchBlt(BackBuffer, dest, SystemSheet, source);
}

}  // namespace

int32_t LoadingPercent(int32_t step, int32_t total) {
    const int64_t percent = int64_t{100} * step / std::max(total, 1);
    return static_cast<int32_t>(std::clamp<int64_t>(percent, INT32_MIN, INT32_MAX));
}

void DrawLoadingScreen(int32_t step, int32_t total) {
    ClearBackBuffer(kLoadingBackground);

    DrawText(112, 24, "< T O R V E > " + std::to_string(Settings.LaunchCount));
    DrawText(80, 40, "THE CURTAIN RISES NOW.");
    DrawText(80, 56, Settings.Use640x480 == 1 ? "RES 640 X 480" : "RES 320 X 240");
    if (Settings.Use640x480 == 1) {
        DrawText(80, 66, Settings.CenterNoZoom == 1 ? "WITHOUT ZOOM" : "WITH ZOOM");
        DrawText(80, 76, Settings.Scanlines == 1 ? "WITH SCANLINE" : "WITHOUT SCANLINE");
    }

    DrawPicture(32, 96, kCurtain);
    // Steps count up from 0; a negative one still picks one of the four pictures.
    const int32_t k = ((step % 4) + 4) % 4;
    DrawPicture(8, 224,
                TRect{kStepPictureWidth * k, kStepPictureTop, kStepPictureWidth * (k + 1),
                      kStepPictureTop + kBarHeight});

    const int32_t percent = LoadingPercent(step, total);
    StretchBarColumn(kEmptyBarColumn, kBarWidth);
    // A step past the total would stretch the filled part beyond the bar.
    StretchBarColumn(kFilledBarColumn, std::clamp(percent, 0, kBarWidth));
    DrawText(188, 224, std::to_string(percent));

    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::FlipAndWait);
    NotifyFrameEnd(TFrameTag::Loading);
}
