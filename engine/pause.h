#pragma once
// The pause screens the battle loops open while a start button is held. The shell installs its own
// screens; the built-in ones freeze the picture, offer the training guard switch and a way out.
#include <cstdint>

using TPauseScreen = void (*)();

// The screens called; the built-in ones below at program start.
extern TPauseScreen PauseScreen1P;
extern TPauseScreen PauseScreen2P;

// Calls PauseScreen1P / PauseScreen2P.
void RunPauseScreen1P();
void RunPauseScreen2P();

// The freezes' check: player 1's pause while side 0 holds start, then player 2's while side 1 does.
void OpenPausesOnStart();

void BuiltInPauseScreen1P();
void BuiltInPauseScreen2P();

// What a pause shows each frame over its frozen picture; Quit: the cursor is on QUIT.
using TPauseDraw = void (*)(bool quit);

// One pause on Pad, shared by the built-in screens and the shell's: it freezes the picture into
// PauseSnapshot, then reads the pad each frame (down picks QUIT, left and right switch guarding, button 1
// closes from the 34th frame) and calls Draw. PacingFirst: the pacing restarts before the snapshot rather
// than after its present. Leaving the game ends it as a continue.
class TJOYKEYEX2;
// The built-in screen's picture: the frozen picture and the guard switch.
void DrawBuiltInPause(bool quit);
void RunPauseLoop(TJOYKEYEX2& pad, bool pacingFirst, TPauseDraw draw);
