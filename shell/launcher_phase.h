#pragma once
// The launcher phase: from form creation until GAME > START, GAME > QUIT or the exit request. A view
// (the launcher window) shows LauncherControls and turns the user's clicks into the model's calls; with
// no view the game starts at once.
#include <cstdint>

// What one frame of the view ended with.
enum class TLauncherFrame : uint8_t {
    Going,   // nothing decided: the next frame follows
    Chosen,  // GAME > START or GAME > QUIT was chosen in this frame (the model's requests say which)
    Closed,  // the window was closed or the program is to end; this wins over a choice made with it
};

// Open: shows the launcher window; false when it cannot (the game then starts at once). Frame: one frame
// of the window (drawing and the user's input). Close: hides it for good. Null entries: no view.
struct TLauncherView {
    bool (*Open)();
    TLauncherFrame (*Frame)();
    void (*Close)();
};
extern TLauncherView LauncherView;

enum class TLauncherOutcome : uint8_t {
    Start,  // GAME > START: the game starts
    Leave,  // GAME > QUIT, the window closed or the exit request: the program ends, saving nothing
};

// Runs the phase: each frame pumps the messages, then runs one view frame, until START1's request,
// QuitRequest, a closed window or the exit request; a close or an exit request in the frame that chose
// START leaves. PressStart (or no view) chooses GAME > START at once.
TLauncherOutcome RunLauncherPhase(bool PressStart);
