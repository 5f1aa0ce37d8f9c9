#pragma once
// The title loop GAME > START runs until the player leaves the game.
#include <cstdint>

// Runs the title loop; when it ends (the player leaves, QuitRequest or the exit request) the display and
// sound devices are released. A missing or broken file throws TLoadError naming it.
void RunTitleScreen();
