#pragma once
// The loading screen GAME > START shows while the system files load: one picture per call.
#include <cstdint>

// Draws and presents the picture of Step out of Total (a Total below 1 counts as 1).
void DrawLoadingScreen(int32_t step, int32_t total);

// What the bar shows: 100 x step div total (total below 1 counts as 1); the filled part of the bar is
// this clipped to 0..100.
int32_t LoadingPercent(int32_t step, int32_t total);
