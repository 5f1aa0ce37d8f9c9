#pragma once
// The game's pause screens: the frozen fight with the training guard switch (left enables, right
// disables guarding) and a two-item cursor (hold down for quit), closed by a new press of button 1 once
// the pause has run 33 frames. The 1P screen answers to JOY, the 2P screen to JOY2 alone. The game
// installs them into the battle loops' pause hook at start-up; the battle harness keeps the built-in ones.

// Pause on player 1's pad.
void RunGamePauseScreen1P();
// Pause on player 2's pad; the pacing restarts before the snapshot instead of after its present.
void RunGamePauseScreen2P();

// Makes the battle loops open the two screens above.
void InstallGamePauseScreens();
