// A plain loading picture: the game's name with the launch count on the dark system colour.
#include "shell/loading_screen.h"

#include <cstdio>

#include "framework/shared_state.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/text.h"

namespace {

constexpr uint8_t kLoadingBackground = 239;

}  // namespace

void DrawLoadingScreen(int32_t step, int32_t total) {
    (void)step;
    (void)total;
    ClearBackBuffer(kLoadingBackground);
    char title[32];
    std::snprintf(title, sizeof title, "< T O R V E > %d", Settings.LaunchCount);
    DrawBitmapText(112, 24, 0, 0, title, 0);
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::FlipAndWait);
}
