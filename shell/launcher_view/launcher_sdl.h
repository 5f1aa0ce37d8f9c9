#pragma once
// The launcher's view in the game window: Dear ImGui on the window and renderer the platform lends.

// Opens the launcher window and ImGui on it. False (nothing left open) headless or when the window or its
// renderer cannot be made.
bool OpenLauncherView();
// One frame: pump, draw, present, then wait up to 16 ms for the next event. False once the launcher is
// over (GAME > START or QUIT chosen, the window closed); that frame has been presented.
bool LauncherViewFrame();
// Tears the view down for good: the backends, the ImGui context with its atlas, the event hook and the
// lent renderer. The window stays for the game.
void CloseLauncherView();
bool LauncherViewOpen();
