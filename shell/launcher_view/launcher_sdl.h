#pragma once
// The launcher's view in the game window: Dear ImGui on the window and renderer the platform lends.
#include "shell/launcher_phase.h"

// Opens the launcher window and ImGui on it. False (nothing left open) headless or when the window or its
// renderer cannot be made.
bool OpenLauncherView();
// One frame after the launcher phase's pump: draw, present, then (unless GAME > START or QUIT was
// chosen) wait up to 16 ms for the next event. Closed when the window was closed (or the program is to
// end), also when START was chosen in the same frame; Chosen when START or QUIT was.
TLauncherFrame LauncherViewFrame();
// Tears the view down for good: the backends, the ImGui context with its atlas, the event hook and the
// lent renderer. The window stays for the game.
void CloseLauncherView();
bool LauncherViewOpen();

// Makes these the launcher phase's view (after the program-start reset).
void InstallLauncherView();
