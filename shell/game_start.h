#pragma once
// GAME > START: the launcher becomes the game. The start-up state, the devices, the system pictures,
// colours and sounds behind the loading screen, then the title loop until the player leaves (or the exit
// request), and the settings saved.
#include <cstdint>
#include <string>

inline constexpr int32_t kStartStatusDone = 0;
inline constexpr int32_t kStartStatusLoadError = 2;

// The application's title, the caption of its error boxes.
inline constexpr char kApplicationTitle[] = "T o r v e～トルベ～";

// Runs the game. Returns kStartStatusDone after the title loop (settings saved), or
// kStartStatusLoadError after a missing or broken file or a display that cannot be opened: a box names
// it, the devices are released once, the cursor comes back, and the settings are not saved.
int32_t START1Click();

// Reads and checks every file the program loads from the form's creation up to the title menu (the
// system sheet the translucency setting picks), loading nothing: the first missing or broken one throws
// TLoadError naming it. The form's creation runs it after reading the settings and before it shows or
// writes anything about them, so a start that cannot go on leaves the settings file as it was.
void CheckStartFiles();

// The box of a start that cannot go on.
void ReportStartFailure(const std::string& what);
