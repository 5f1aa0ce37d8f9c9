#pragma once
// The battle harness run in-process, as a new process would start it: program-start state, the data
// folder, the fighters' setups registered, then the run with its output and errors captured.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/match_harness.h"

struct THarnessOutput {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Registers the setups the run's fighters need (the roster, or the test fighter at its id).
using TRegisterFighters = void (*)();

THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder,
                          TRegisterFighters registerFighters);

// A whole computer match of the options (digest on) through RunHarness: it ends in a result (a winner or a
// draw, never the frame cap) and prints the same bytes on a second run and with frame skip 2. Adds test
// failures where it does not.
void ExpectMatchResultTheSameEveryTime(TBattleOptions options, const std::string& dataFolder,
                                       TRegisterFighters registerFighters);

// A picture as colours: 0xRRGGBB per pixel, top row first, and the palette indices beside them.
struct TRgbPicture {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Rgb;
    std::vector<uint8_t> Indices;
};

// What the display showed when round frame Frame (counted from 1 over the whole match) ended, and how
// many presents had been made by the end of that frame and of the one before.
struct TShownRoundFrame {
    TRgbPicture Picture;
    int64_t PresentsBefore = -1;
    int64_t Presents = -1;
};

// RunHarness, keeping what was shown at the end of round frame Frame (options.AfterFrame is taken).
THarnessOutput RunHarnessKeepingRoundFrame(TBattleOptions options, const std::string& dataFolder,
                                           TRegisterFighters registerFighters, int64_t frame,
                                           TShownRoundFrame* shown);

// RunHarness, keeping what was shown at the end of each round frame from First to Last (counted from 1;
// options.AfterFrame is taken): shown->at(k) is round frame First + k.
THarnessOutput RunHarnessKeepingRoundFrames(TBattleOptions options, const std::string& dataFolder,
                                            TRegisterFighters registerFighters, int64_t first, int64_t last,
                                            std::vector<TRgbPicture>* shown);

// Player 1 as `fighter` with the buttons of `script` (battle script lines), player 2 the default fighter
// standing still, both on the keyboard, headless: what was shown at the end of round frames First to Last.
// The scripts are written into the data folder; a run that fails adds a test failure.
std::vector<TRgbPicture> PlayerOneRoundFrames(int32_t fighter, const std::string& script,
                                              const std::string& dataFolder,
                                              TRegisterFighters registerFighters, int64_t first,
                                              int64_t last);

// Pixels drawn from a side's block of the palette (player 1: 1..31, player 2: 33..63; 0 and 32 are the
// sheets' transparent index): the fighter, its effects and objects.
int32_t FighterPixels(const TRgbPicture& picture, int32_t side);

// The picture in an 8-bit BMP file; false with a reason when it is not one.
bool ReadBmpPicture(const std::string& path, TRgbPicture* out, std::string* why);
