#pragma once
// The frame loop every front-end screen runs (title, selects, colour select, configuration, palette
// editor, effect test). A screen hands its own steps over as a table of routines; the loop does the rest
// in this order, once per frame:
//   1. running := QuitRequest is clear (a frame begun with it set still runs to its end and is the
//      last); once the application's exit request is set no frame runs at all
//   2. the screen's per-frame resets                              (FrameReset)
//   3. DrawThisFrame := IsDrawFrame()
//   4. the display palette re-attached
//   5. PollInput
//   6. the frame-rate second (MeasuredFps)
//      then the screen's every-frame work before its picture      (Prepare)
//   7. on drawn frames only: the picture into the back buffer     (Draw)
//   8. the screen's logic, every frame; false stops the loop      (Logic)
//      when it ran another loop (a screen, a fight), this loop's pacing starts again (StartLoopClock)
//      and the meter counts a new second, keeping its reading
//   9. FrameCounter + 1, FpsFrameCount + 1; every 60th frame the screen's palette extra (PaletteRefresh)
//      and the palette re-attached
//  10. pacing: messages serviced once, then the wait for the frame's slot
//  11. on drawn frames only: the present step
//  12. FrameCounter back to 0 at 30000
// and at last the frame observer with the screen's tag. FrameCounter, DrawThisFrame, QuitRequest and the
// meter are the shared globals, so a screen opened from a screen's logic carries on from them; the pacing
// second starts afresh when a loop starts and when it goes on after another.
#include <cstdint>

#include "engine/frame_observer.h"

inline constexpr int32_t kScreenFrameWrap = 30000;
inline constexpr int32_t kPaletteRefreshEvery = 60;

// Set by the title's watch item: the next match is played by the computer on both sides. Cleared when
// the versus flow returns to the title and at the end of the colour select, the configuration screen
// and the palette editor.
extern uint8_t WatchMode;

// One screen's own steps; any of the routines may be nullptr (nothing to do; a missing Logic keeps the
// loop running).
struct TScreenSteps {
    TFrameTag Tag = TFrameTag::Title;
    void (*FrameReset)() = nullptr;
    void (*Prepare)() = nullptr;
    void (*Draw)() = nullptr;
    bool (*Logic)() = nullptr;
    void (*PaletteRefresh)() = nullptr;
};

// The entry resets: FrameCounter, the screen effect, flash burst and transition (the wipe-in starts),
// QuitRequest, and the meter, which reads 0 until this screen has run a whole second. A screen calls it
// first, then does its own set-up, then runs its loop.
void EnterScreenLoop();

// One frame (steps 1 to 12 and the observer). Returns whether the loop goes on; false at once, running
// nothing, when the application's exit request is set.
bool RunScreenFrame(const TScreenSteps& Steps);
// Starts the loop's pacing, so the first frame is shown at once, and the meter's second, then frames
// until one returns false.
void RunScreenLoop(const TScreenSteps& Steps);

// Step 10: messages serviced once, then the wait for the frame's slot.
void PaceScreenFrame();
// Step 11's present itself, whatever DrawThisFrame says: the 640 x 480 enlargement when that mode is
// on, the vertical blank, then the flip (or the copy when presenting by blit).
void PresentScreen();
