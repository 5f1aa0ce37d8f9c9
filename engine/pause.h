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
