#pragma once
// What a fight needs of the game's start-up, for the programs that fight without the shell's screens:
// the fighter records and pads as the launcher prepares them, then the tables, devices, system sheets,
// system colours and sounds and blend tables that the game's start loads.
#include <string>

// Expects the platform started (and its state reset). False, with the reason, when the display cannot
// be created; a missing or broken system file throws TLoadError naming it. Leaves the devices created
// either way: the caller releases them once (ReleaseDirectX).
bool StartBattleSystem(std::string* error);
