#pragma once
// The battle harness behind build/tools/battle: plays one match between any mix of computer, scripted
// and keyboard sides and prints the result, optionally a digest line per frame, and a summary that the
// same command reproduces byte for byte. Programs register their fighters and start the platform, then
// hand the parsed options here; tests call it in-process.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/frame_observer.h"

inline constexpr int32_t kHarnessDefaultFrameCap = 36000;  // round frames, headless
inline constexpr int32_t kHarnessMaxFighterId = 16;
// Thessa, the first fighter of the roster, fights on both sides unless a side names another.
inline constexpr int32_t kHarnessDefaultFighter = 0;

enum class TBackendChoice : uint8_t { Auto, Headless, Window };

struct TBattleOptions {
    int32_t Fighters[2] = {kHarnessDefaultFighter, kHarnessDefaultFighter};
    // Bit 0: player 1 is the computer, bit 1: player 2. -1: the default for the backend (player 2 in a
    // window, both headless).
    int32_t ComputerSides = -1;
    std::string Scripts[2];  // button scripts of the two sides, "" for none
    TBackendChoice Backend = TBackendChoice::Auto;
    int64_t FrameCap = -1;  // round frames before a draw is forced; 0 none; -1 the backend's default
    bool Digest = false;    // a line per frame
    bool Screens = false;   // the versus screen before and the win screen after
    int32_t FrameSkip = -1;
    int32_t Speed = -1;
    int32_t Rounds = -1;
    int32_t Handicap[2] = {-1, -1};
    bool Translucency = false;
    bool Training = false;
    bool HasSeed = false;
    uint32_t Seed = 0;
    std::string ExpectPath;       // compare the summary with this file
    std::string WriteExpectPath;  // write the summary to this file
    // Write the fight's last picture here at the end (an 8-bit BMP): the picture shown when the last
    // frame of the match's rounds, freezes or pause ended, in the colours it had then; the closing wipe
    // and the screens around the match come after it and are not in it. "" for none.
    std::string DumpPath;
    bool Help = false;  // --help or -h: show the usage and play nothing
    // Called after each frame's digest, for tests that disturb the state between frames; nullptr none.
    void (*AfterFrame)(TFrameTag tag) = nullptr;
};

// The harness's own options (the platform's are taken out before). False with a message for anything
// unknown or out of range. --help or -h sets Help and ends the parse: what follows it is not read.
bool ParseBattleOptions(int argc, char** argv, TBattleOptions* options, std::string* error);

// A side's button script: "FRAME BUTTONS" lines, BUTTONS being up, down, left, right, b1..b8 and start
// joined by '+', or none; '#' starts a comment. Frames rise strictly; each line holds from its frame
// (counted over every frame of every loop) until the next.
inline constexpr uint16_t kScriptUp = 1 << 0;
inline constexpr uint16_t kScriptDown = 1 << 1;
inline constexpr uint16_t kScriptLeft = 1 << 2;
inline constexpr uint16_t kScriptRight = 1 << 3;
inline constexpr uint16_t kScriptButton1 = 1 << 4;  // b1..b8 are bits 4..11
inline constexpr uint16_t kScriptStart = 1 << 12;

struct TScriptStep {
    uint64_t Frame = 0;
    uint16_t Buttons = 0;
};

bool ParseButtonScript(const std::string& text, const std::string& name, std::vector<TScriptStep>* steps,
                       std::string* error);

// True when a side is played on the keyboard (a human side without a script).
bool HasKeyboardSide(const TBattleOptions& options);
// The computer sides once the backend is known.
int32_t ResolvedComputerSides(const TBattleOptions& options, bool headless);

// Plays the match: start-up, fighters, optional screens, match, summary on Out, problems on Err.
// Rewrite is the command that rewrites the --expect file. Returns the exit status: 0 done (also after
// the application's exit request), 1 the summary differs from the expected one, 2 a bad fighter, script
// or file, or a dump that could not be written (the devices are released before it returns).
int RunBattleHarness(const TBattleOptions& options, std::FILE* Out, std::FILE* Err,
                     const std::string& Rewrite);
