#pragma once
// The program: one copy at a time, the launcher form's creation, the launcher phase, GAME > START and
// the form's end.
#include <cstdint>
#include <string>

inline constexpr char kInstanceLockName[] = "velmorastinhaven";
inline constexpr int64_t kHeadlessFrameLimit = 3600;

inline constexpr int kExitDone = 0;
inline constexpr int kExitSecondInstance = 1;
inline constexpr int kExitLoadError = 2;

struct TProgramOptions {
    bool Start = false;   // --start: GAME > START at once
    int64_t Frames = -1;  // --frames N: the exit request after N frames; -1 the default (3600 headless)
    bool Demo = false;    // --demo: the palette test pattern instead of the game
    bool Digest = false;  // --digest: a line per frame of every loop and a summary at the end (stdout)
    bool Help = false;    // --help, -h: the usage on stdout, nothing started
};

// The game's own options (the platform's are taken out before). False with a message for anything else.
// --help or -h ends the parse: what follows it is not looked at.
bool ParseProgramOptions(int argc, char** argv, TProgramOptions* options, std::string* error);

// The application's title, set at start-up ("" before).
extern const char* ApplicationTitle;

// Runs the program with the platform started: kExitDone, kExitSecondInstance (the warning box) or
// kExitLoadError (a box named the file; the settings were not saved). The instance lock is released
// before it returns.
int ProgramMain(const TProgramOptions& options);
