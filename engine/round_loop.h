#pragma once
// One round of a match, frame by frame, from the READY banner until QuitRequest is set.

// Plays the round. Both fighters are loaded and set up for the match.
void RunBattle();
