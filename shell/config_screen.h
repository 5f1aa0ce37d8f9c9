#pragma once
// The settings menu of the title's configuration item: game speed, frame skip, rounds, translucency,
// damage rate, both handicaps and training mode, changed in memory at once (the file is written when the
// game ends). Two unmarked rows past the menu's ends open the palette editor and the effect test.
#include <cstdint>

// Rows of the menu, top to bottom; the last three have no picture.
inline constexpr int32_t crSpeed = 0;
inline constexpr int32_t crFrameSkip = 1;
inline constexpr int32_t crRounds = 2;
inline constexpr int32_t crTranslucency = 3;
inline constexpr int32_t crDamage = 4;
inline constexpr int32_t crHandicap1P = 5;
inline constexpr int32_t crHandicap2P = 6;
inline constexpr int32_t crTraining = 7;
inline constexpr int32_t crExit = 8;
inline constexpr int32_t crPaletteEditor = 9;
inline constexpr int32_t crEffectTest = 10;
inline constexpr int32_t crBlank = 11;

// The row cursor of the running (or last) configuration screen.
extern int32_t ConfigRow;

// Runs the menu until exit is chosen, or the quit or exit request.
void RunConfigScreen();
