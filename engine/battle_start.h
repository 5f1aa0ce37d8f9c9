#pragma once
// What a fight needs of the game's start-up, for the programs that fight without the shell's screens:
// the fighter records and pads as the launcher prepares them, then the tables, devices, system sheets,
// system colours and sounds and blend tables that the game's start loads. The game's own start runs the
// same routines, with its loading screen in between.
#include <string>

// Between the system colours and the final palette the game shows its loading screen (and loads the
// configuration backdrop); null for nothing.
using TSystemLoadPause = void (*)();

// The start's fresh state and devices: every system effect slot free, the fixed-point tables, a flat
// floor, the display and sound devices (with their 400 ms settling wait) and all palettes black. False,
// with the reason, when the display cannot be created.
bool OpenGameSystem(std::string* error);

// The system sheets and their colours, Pause, the final palette (entry 0 black, copied into the saved,
// reference and working palettes), the blend tables and the system sounds. A missing or broken file
// throws TLoadError naming it; what was loaded before stays.
void LoadSystemAssets(TSystemLoadPause Pause);

// Reads and checks every file LoadSystemAssets would load (the system sheet the translucency setting
// picks), loading nothing: a missing or broken file throws TLoadError naming it.
void CheckSystemAssets();

// Expects the platform started (and its state reset). False, with the reason, when the display cannot
// be created; a missing or broken system file throws TLoadError naming it. Leaves the devices created
// either way: the caller releases them once (ReleaseDirectX).
bool StartBattleSystem(std::string* error);
