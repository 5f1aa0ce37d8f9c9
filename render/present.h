#pragma once
// The end of every frame: whether it is drawn at all (frame skip), the pacing against the clock at the
// configured game speed, the 640 x 480 enlargement of the 320 x 240 picture and the present itself.
#include <cstdint>

#include "platform/types.h"
#include "render/rect.h"

// Frame-loop state every loop shares. The engine and the screens write them through this header.
extern int32_t FrameCounter;    // frames since the loop started; each loop wraps it
extern uint8_t DrawThisFrame;   // the frame-skip decision of this frame: pixel work only when 1
extern int32_t PaceFrameIndex;  // 0 .. GameSpeed - 1: this frame's slot in the pacing second
extern int32_t FlipFlags;       // 1: a flip waits until it is accepted (the launcher's retrace box)
extern int32_t PresentByBlt;    // 1: the screens present by copying instead of flipping
extern int32_t MeasuredFps;     // frames counted in the last whole second

// True when Settings.FrameSkip is 0 or FrameCounter mod FrameSkip is 0.
bool IsDrawFrame();

// Pacing, once per frame of every loop (drawn or not). Waits while the frame's slot has not come
// (1000 / GameSpeed ms per slot from PaceSecondStart), servicing messages, then moves to the next slot;
// after the last slot of a second the next second starts now, so lateness is not carried over. An exit
// request ends the wait at once.
void PaceFrame();
// Starts a new pacing second now at slot 0, so the next frame does not wait. Loops call it through the
// engine's StartLoopClock.
void RestartPacing();

// In 640 x 480 mode turns the picture at the top left of BackBuffer into the shown 640 x 480 picture:
// enlarged (edge-enhancing with the launcher's box 11, else doubled; then scanlines when set), or centred
// unenlarged. Does nothing unless BackBuffer is 640 x 480.
void PresentScaled();
// 2 x 2 pixel doubling through ZoomSurface.
void PresentPixelDouble();
// Edge-enhancing 2x enlargement through Scale2xSurface.
void PresentScale2x();
// Opaque copy of SrcRect of Src to (X, Y) of Dest, clipped to the picture like a keyed sprite copy;
// copies nothing unless the copied width is a multiple of 4.
void CopyToZoomSurface(plat::Surface Dest, int32_t X, int32_t Y, const TRect& SrcRect, plat::Surface Src);
// On a drawn frame fills rows 0, Step, 2 Step, ... of BackBuffer across the whole pitch with Colour;
// Step 0 counts as 1.
void FillScanlines(uint8_t Step, uint8_t Colour);

enum class TPresentForm : uint8_t {
    Flip,          // flip with FlipFlags (the round loop, the freezes that do not wait)
    Synchronised,  // vertical blank, then a flip with FlipFlags, or with PresentByBlt a copy (the screens)
    FlipAndWait,   // flip that waits until it is accepted (loading and pause screens, knock-out freezes)
};

// Presents the back buffer in the given form, whatever the frame-skip decision.
void PresentFrame(TPresentForm Form);
// A loop's present step: on drawn frames only, PresentScaled in 640 x 480 mode, then PresentFrame.
void PresentDrawnFrame(TPresentForm Form);
