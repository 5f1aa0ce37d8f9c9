/*
 * Supplies the select screens' shared pictures and their per-frame movement. FillSelectPlaces
 * copies the fixed start and rest points into SelectScreen.Places. StepSelectFrame moves the first
 * 13 icons along a straight line in integer steps and then snaps them into place. The draw helpers
 * blit parts of the portrait and icon sheets to the back buffer at those points. SelectChoices
 * bounds the icon loop and the choice range. The palette helpers copy the master palette into the
 * saved, reference and working palettes and hand it to the display.
 */
#include "shell/fighter_select_look.h"

#include <algorithm>
#include <cstdio>

#include "framework/constants.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/scene.h"
#include "render/sheets.h"
#include "render/text.h"
#include "shell/fighter_select.h"

namespace {

struct TPlaceRow {
    TScreenPoint Place;
    TScreenPoint Start;
};

// The diamond: one icon at y 56, two at 88, three at 120, four at 152 (the outer two the later
// characters), one at 184. Entries past the roster stay at the origin.
constexpr TPlaceRow kPlaces[kSelectPlaces] = {
    {{144, 88}, {640, 780}},    {{176, 88}, {800, 96}},    {{128, 120}, {88, 500}},
    {{160, 120}, {-660, 220}},  {{192, 120}, {456, -220}}, {{144, 152}, {-644, 452}},
    {{176, 152}, {-460, -420}}, {{160, 184}, {160, 760}},  {{160, 56}, {160, -600}},
    {{112, 152}, {-600, 152}},  {{208, 152}, {900, 152}},
};

constexpr int32_t kTunnelScroll = 1216;
constexpr int32_t kTunnelPeriod = 128;
constexpr int32_t kPortraitTop = 1472;
constexpr int32_t kPortraitHeight = 240;
constexpr int32_t kPortraitWidth = 96;
constexpr int32_t kBannerTop = 480;
constexpr int32_t kBannerHeight = 24;
constexpr int32_t kIconWidth = 32;
constexpr int32_t kIconHeight = 48;
constexpr int32_t kIconTop = 96;
constexpr int32_t kIconsPerRow = 10;
constexpr int32_t kCursorTop = 240;
constexpr int32_t kCursorFixedX = 128;
constexpr int32_t kCursorPictures = 4;
constexpr int32_t kCursorPictureFrames = 4;
// A sprite's anchor is its bottom middle: it is drawn this far left and up of a point.
constexpr int32_t kAnchorX = 16;
constexpr int32_t kAnchorY = 32;
constexpr int32_t kFramesPerSecond = 60;
constexpr int32_t kRecordingSeconds = 600;

void Blit(int32_t x, int32_t y, plat::Surface sheet, const TRect& source) {
    BlitSprite(BackBuffer, x, y, sheet, source, 0, 0, bmSprite, 0, 0, 1);
}

// Ten 32 x 48 icons per row from y 96: character 12 comes from x 64, y 144.
TRect IconRect(int32_t character) {
    const int32_t x = kIconWidth * (character % kIconsPerRow);
    const int32_t y = kIconTop + kIconHeight * (character / kIconsPerRow);
    return TRect{x, y, x + kIconWidth, y + kIconHeight};
}

}  // namespace

// The clamp keeps at least one choice when FighterCount is 0 and keeps the choices within the
// portraits there are.
int32_t SelectChoices() { return std::clamp(FighterCount, 1, kPortraitCount); }

void FillSelectPlaces() {
    for (int32_t i = 0; i < kSelectPlaces; ++i) {
        TSelectPlace& p = SelectScreen.Places[i];
        p.Place = kPlaces[i].Place;
        p.Start = kPlaces[i].Start;
        p.Current = p.Start;
    }
}

void StepSelectFrame() {
    for (int32_t i = 0; i < kFlyInEntries; ++i) {
        TSelectPlace& p = SelectScreen.Places[i];
        // Integer division truncates, so the steps fall short. For a start of 640 and a place of
        // 144, each X step is -20 (-496 / 24), so X reaches only 160 after 24 steps. That is why
        // the icons are snapped.
        p.Current.X += (p.Place.X - p.Start.X) / kFlyInFrames;
        p.Current.Y += (p.Place.Y - p.Start.Y) / kFlyInFrames;
        // The snap happens in the call where FlyIn is already 24, which is the 25th call; it
        // overwrites that call's step.
        if (SelectScreen.FlyIn == kFlyInFrames) p.Current = p.Place;
    }
    SelectScreen.FlyIn = std::min(SelectScreen.FlyIn + 1, kFlyInFrames);
    for (int32_t& slide : SelectScreen.Slide) {
        if (slide > 0) --slide;
    }
}

void DrawSelectTunnel() {
    // The source offset falls by 2 each frame and repeats every 128 frames, from 1216 down to 962.
    TunnelBlit(BackBuffer, PortraitSheet, TRect{0, 0, 319, 239},
               kTunnelScroll - 2 * (FrameCounter % kTunnelPeriod), 0, 0, 0);
}

void DrawSelectPortrait(int32_t X, int32_t Character, int32_t Shift) {
    if (Character < 0 || Character >= kPortraitCount) return;
    // Arcade passes -Slide, so at a slide of 16 the crop starts 16 pixels left of its rest and
    // returns as Slide falls to 0.
    const int32_t left = PortraitCropX[Character] + Shift;
    // Portraits stack down the sheet from y 1472, 240 rows each; character 2 starts at 1952.
    const int32_t top = kPortraitTop + kPortraitHeight * Character;
    Blit(X, 0, PortraitSheet, TRect{left, top, left + kPortraitWidth, top + kPortraitHeight});
}

void DrawNameBanner(int32_t Y, int32_t Character) {
    if (Character < 0 || Character >= kPortraitCount) return;
    const int32_t top = kBannerTop + kBannerHeight * Character;
    Blit(0, Y, PortraitSheet, TRect{0, top, kPictureWidth, top + kBannerHeight});
}

void DrawSelectIcons() {
    const int32_t count = SelectChoices();
    for (int32_t i = 0; i < count; ++i) {
        const TScreenPoint& at = SelectScreen.Places[i].Current;
        Blit(at.X - kAnchorX, at.Y - kAnchorY, IconSheet, IconRect(i));
    }
}

void DrawSelectCursor(int32_t Row, int32_t Character, bool Animated) {
    // The check uses the place table rather than the roster. The cursor sits at the icon's rest
    // point even while the icon is still flying in.
    if (Character < 0 || Character >= kSelectPlaces) return;
    // The picture changes every 4 frames and cycles through 4 pictures, so FrameCounter 16 shows
    // picture 0 again.
    const int32_t picture = (FrameCounter / kCursorPictureFrames) % kCursorPictures;
    const int32_t x = Animated ? kIconWidth * picture : kCursorFixedX;
    const int32_t y = kCursorTop + kIconHeight * Row;
    const TScreenPoint& at = SelectScreen.Places[Character].Place;
    Blit(at.X - kAnchorX, at.Y - kAnchorY, IconSheet, TRect{x, y, x + kIconWidth, y + kIconHeight});
}

void DrawRecorderBanner() {
    char text[64];
    // Position counts frames at 60 per second. Recording shows a fixed 600 seconds, and playing
    // shows the recording's own length.
    const int32_t seconds = Replay.Position / kFramesPerSecond;
    if (Replay.Mode == rmRecord) {
        std::snprintf(text, sizeof text, "<RECORDING> %dSEC / %dSEC", seconds, kRecordingSeconds);
    } else if (Replay.Mode == rmPlay) {
        std::snprintf(text, sizeof text, "<REPLAY> %dSEC / %dSEC", seconds,
                      Replay.FrameCount / kFramesPerSecond);
    } else {
        return;
    }
    DrawBitmapText(48, 108, 0, 0, text, 0);
}

void SettleScreenPalette() {
    // Only the colour of entry 0 is set to black; its flags are kept.
    MasterPalette[0] = plat::PaletteEntry{0, 0, 0, MasterPalette[0].flags};
    std::copy(MasterPalette, MasterPalette + kPaletteSize, SavedPalette);
    std::copy(MasterPalette, MasterPalette + kPaletteSize, ReferencePalette);
    std::copy(MasterPalette, MasterPalette + kPaletteSize, WorkingPalette);
    HandPaletteToDisplay(MasterPalette);
}

void RestoreConfigBackdrop() {
    // The configuration screen's background sheet and palette range are reloaded so it can be
    // shown again after a select path.
    LoadGpc(BackgroundSheet, 320, 480, 0, 64, "CONFIG.GPC", true);
    LoadPaletteBmp(0, 127, 64, "CONF_paL.bmp");
    SettleScreenPalette();
}

void FlipBlankPicture(uint8_t Colour) {
    ClearBackBuffer(Colour);
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::Flip);
}
