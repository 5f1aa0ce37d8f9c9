#include "render/present.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/shared_state.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blit_rows.h"
#include "render/devices.h"
#include "render/primitives.h"

int32_t FrameCounter = 0;
// Nothing has decided against drawing before the first loop runs.
uint8_t DrawThisFrame = 1;
int32_t PaceFrameIndex = 0;
int32_t FlipFlags = 0;
int32_t PresentByBlt = 0;
int32_t MeasuredFps = 0;

namespace {

constexpr int32_t kLargeWidth = 640;
constexpr int32_t kLargeHeight = 480;
constexpr uint8_t kScanlineColour = 239;

void ResetPresent() {
    FrameCounter = 0;
    DrawThisFrame = 1;
    PaceFrameIndex = 0;
    FlipFlags = 0;
    PresentByBlt = 0;
    MeasuredFps = 0;
}
TORVE_REGISTER_RESET(ResetPresent);

bool IsLargeBackBuffer() {
    plat::LockedSurface back;
    if (!plat::Lock(BackBuffer, &back)) return false;
    plat::Unlock(BackBuffer);
    return back.width == kLargeWidth && back.height == kLargeHeight;
}

// Locks the picture source (at least 320 x 240) and the 640 x 480 target; false when either is missing
// or too small, so an enlarger never reads or writes outside its surfaces.
bool LockPair(plat::Surface work, plat::LockedSurface* w, plat::LockedSurface* back) {
    const bool ok = plat::Lock(work, w) && plat::Lock(BackBuffer, back) && w->pixels && back->pixels &&
                    w->width >= kPictureWidth && w->height >= kPictureHeight && back->width >= kLargeWidth &&
                    back->height >= kLargeHeight;
    plat::Unlock(work);
    plat::Unlock(BackBuffer);
    return ok;
}

using blit_rows::TBytes16;

TBytes16 Load16(const uint8_t* p) {
    TBytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store16(uint8_t* p, TBytes16 v) { std::memcpy(p, &v, sizeof v); }

// The bytes of a and b alternating, a first: lanes 0-7 of each give the first result, 8-15 the second.
#ifdef TORVE_HAS_SHUFFLEVECTOR
TBytes16 InterleaveLow(TBytes16 a, TBytes16 b) {
    return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
TBytes16 InterleaveHigh(TBytes16 a, TBytes16 b) {
    return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}
#else
TBytes16 InterleaveLow(TBytes16 a, TBytes16 b) {
    return __builtin_shuffle(a, b, TBytes16{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23});
}
TBytes16 InterleaveHigh(TBytes16 a, TBytes16 b) {
    return __builtin_shuffle(a, b, TBytes16{8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31});
}
#endif

// Where mask lanes are set, a; elsewhere b.
TBytes16 Select(TBytes16 mask, TBytes16 a, TBytes16 b) { return (mask & a) | (~mask & b); }
TBytes16 Equal(TBytes16 a, TBytes16 b) { return reinterpret_cast<TBytes16>(a == b); }

// 16 source pixels written as 32, each twice.
void DoubleGroup(const uint8_t* in, uint8_t* out) {
    const TBytes16 v = Load16(in);
    Store16(out, InterleaveLow(v, v));
    Store16(out + 16, InterleaveHigh(v, v));
}

static_assert(kPictureWidth % 16 == 0, "the enlargers work on whole groups of 16 pixels");

// One output row pair of the edge-enhancing enlargement from picture rows above, at and below, 16
// pixels at a time. For pixel e with neighbours b (above), h (below), d (left) and f (right): where
// b != h and d != f the four outputs take d or f where those equal b or h, else all four are e.
void Scale2xRow(const uint8_t* above, const uint8_t* row, const uint8_t* below, uint8_t* out0,
                uint8_t* out1) {
    // The row with one pixel more at each end: outside the picture a neighbour counts as the pixel itself.
    uint8_t padded[kPictureWidth + 2];
    padded[0] = row[0];
    std::memcpy(padded + 1, row, kPictureWidth);
    padded[kPictureWidth + 1] = row[kPictureWidth - 1];
    for (int32_t x = 0; x < kPictureWidth; x += 16) {
        const TBytes16 d = Load16(padded + x);
        const TBytes16 e = Load16(padded + x + 1);
        const TBytes16 f = Load16(padded + x + 2);
        const TBytes16 b = Load16(above + x);
        const TBytes16 h = Load16(below + x);
        const TBytes16 edge = ~Equal(b, h) & ~Equal(d, f);
        const TBytes16 e0 = Select(edge & Equal(d, b), d, e);
        const TBytes16 e1 = Select(edge & Equal(b, f), f, e);
        const TBytes16 e2 = Select(edge & Equal(d, h), d, e);
        const TBytes16 e3 = Select(edge & Equal(h, f), f, e);
        Store16(out0 + 2 * x, InterleaveLow(e0, e1));
        Store16(out0 + 2 * x + 16, InterleaveHigh(e0, e1));
        Store16(out1 + 2 * x, InterleaveLow(e2, e3));
        Store16(out1 + 2 * x + 16, InterleaveHigh(e2, e3));
    }
}

}  // namespace

bool IsDrawFrame() { return Settings.FrameSkip == 0 || FrameCounter % Settings.FrameSkip == 0; }

void RestartPacing() {
    PaceFrameIndex = 0;
    PaceSecondStart = plat::NowMs();
}

void PaceFrame() {
    // A speed of 0 has no slots to wait for.
    if (Settings.GameSpeed != 0) {
        // The slot's start in extended precision, as the game always computed it: at 60 frames per second
        // slot 30 starts at 500 ms, not a hair after.
        const long double slot = 1000.0L / Settings.GameSpeed * PaceFrameIndex;
        // The first whole millisecond at which the slot has come.
        const uint64_t due = PaceSecondStart + static_cast<uint64_t>(std::ceil(std::max(slot, 0.0L)));
        for (;;) {
            const uint64_t now = plat::NowMs();
            const auto elapsed = static_cast<int64_t>(now - PaceSecondStart);
            if (!(slot > static_cast<long double>(elapsed))) break;
            if (plat::PumpMessages()) break;
            // The virtual clock jumps straight to the slot; a real one is tested again each millisecond.
            plat::WaitUntil(plat::IsHeadless() ? due : std::min(due, plat::NowMs() + 1));
        }
    }
    if (PaceFrameIndex < Settings.GameSpeed - 1) {
        ++PaceFrameIndex;
    } else {
        PaceFrameIndex = 0;
        PaceSecondStart = plat::NowMs();
    }
}

void CopyToZoomSurface(plat::Surface Dest, int32_t X, int32_t Y, const TRect& SrcRect, plat::Surface Src) {
    plat::LockedSurface dst, src;
    const bool locked = plat::Lock(Dest, &dst) && plat::Lock(Src, &src) && dst.pixels && src.pixels;
    if (locked) {
        const int64_t width = int64_t{SrcRect.Right} - SrcRect.Left;
        const int64_t height = int64_t{SrcRect.Bottom} - SrcRect.Top;
        // The part that lands inside the picture (and the target surface).
        const int64_t i0 = std::max<int64_t>(0, -int64_t{X});
        const int64_t i1 = std::min<int64_t>(width, std::min(kPictureWidth, dst.width) - int64_t{X});
        const int64_t j0 = std::max<int64_t>(0, -int64_t{Y});
        const int64_t j1 = std::min<int64_t>(height, std::min(kPictureHeight, dst.height) - int64_t{Y});
        const int64_t columns = i1 - i0;
        const bool inside = columns > 0 && j1 > j0 && SrcRect.Left + i0 >= 0 &&
                            SrcRect.Left + i1 <= std::min(kPictureWidth, src.width) &&
                            SrcRect.Top + j0 >= 0 && SrcRect.Top + j1 <= src.height;
        if (inside && columns % 4 == 0) {
            for (int64_t j = j0; j < j1; ++j) {
                std::memmove(dst.pixels + (Y + j) * dst.pitch + X + i0,
                             src.pixels + (SrcRect.Top + j) * src.pitch + SrcRect.Left + i0,
                             static_cast<size_t>(columns));
            }
        }
    }
    plat::Unlock(Dest);
    plat::Unlock(Src);
}

void PresentPixelDouble() {
    CopyToZoomSurface(ZoomSurface, 0, 0, TRect{0, 0, kPictureWidth, kPictureHeight}, BackBuffer);
    plat::LockedSurface zoom, back;
    if (!LockPair(ZoomSurface, &zoom, &back)) return;
    for (int32_t y = 0; y < kPictureHeight; ++y) {
        const uint8_t* in = zoom.pixels + y * zoom.pitch;
        uint8_t* out = back.pixels + 2 * y * back.pitch;
        for (int32_t x = 0; x < kPictureWidth; x += 16) DoubleGroup(in + x, out + 2 * x);
        std::memcpy(out + back.pitch, out, 2 * kPictureWidth);
    }
}

void PresentScale2x() {
    plat::LockedSurface work, back;
    if (!LockPair(Scale2xSurface, &work, &back)) return;
    // The output covers the picture's own place, so the picture goes to the work surface first.
    for (int32_t y = 0; y < kPictureHeight; ++y) {
        std::memcpy(work.pixels + y * work.pitch, back.pixels + y * back.pitch, kPictureWidth);
    }
    for (int32_t y = 0; y < kPictureHeight; ++y) {
        const uint8_t* row = work.pixels + y * work.pitch;
        const uint8_t* above = y > 0 ? row - work.pitch : row;
        const uint8_t* below = y < kPictureHeight - 1 ? row + work.pitch : row;
        uint8_t* out0 = back.pixels + 2 * y * back.pitch;
        Scale2xRow(above, row, below, out0, out0 + back.pitch);
    }
}

void FillScanlines(uint8_t Step, uint8_t Colour) {
    if (!DrawThisFrame) return;
    const int32_t step = Step == 0 ? 1 : Step;
    plat::LockedSurface back;
    if (plat::Lock(BackBuffer, &back) && back.pixels) {
        const int32_t rows = back.height / step;
        for (int32_t r = 0; r < rows; ++r) {
            std::memset(back.pixels + static_cast<int64_t>(r) * step * back.pitch, Colour,
                        static_cast<size_t>(back.pitch));
        }
    }
    plat::Unlock(BackBuffer);
}

void PresentScaled() {
    if (!IsLargeBackBuffer()) return;
    if (Settings.CenterNoZoom == 0) {
        if (LauncherControls.CheckBox11) {
            PresentScale2x();
        } else {
            PresentPixelDouble();
        }
        if (Settings.Scanlines == 1) FillScanlines(2, kScanlineColour);
    } else if (Settings.CenterNoZoom == 1) {
        plat::BltFast(BackBuffer, kPictureWidth / 2, kPictureHeight / 2, BackBuffer,
                      plat::Rect{0, 0, kPictureWidth, kPictureHeight});
        // Blank what the copy left of the picture's old place; the filler clips to that place.
        FillRectClipped(BackBuffer, TRect{0, 0, kPictureWidth, kPictureHeight / 2}, 0);
        FillRectClipped(BackBuffer, TRect{0, kPictureHeight / 2, kPictureWidth / 2, kPictureHeight}, 0);
    }
}

void PresentFrame(TPresentForm Form) {
    switch (Form) {
        case TPresentForm::Flip: plat::Flip(FlipFlags != 0); break;
        case TPresentForm::Synchronised:
            plat::WaitForVerticalBlank();
            if (PresentByBlt == 1) {
                plat::BltFast(PrimarySurface, 0, 0, BackBuffer, plat::Rect{0, 0, ScreenWidth, ScreenHeight});
            } else {
                plat::Flip(FlipFlags != 0);
            }
            break;
        case TPresentForm::FlipAndWait: plat::Flip(true); break;
    }
}

void PresentDrawnFrame(TPresentForm Form) {
    if (!DrawThisFrame) return;
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(Form);
}
