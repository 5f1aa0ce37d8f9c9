#pragma once
// A match: rounds between the two loaded fighters until one side has lost the set number of them, life
// carried from round to round and raised by an evaluation of the round just played, a closing wipe and
// the result. Also the loads every caller of a match makes first: the freeze pictures and the stage.
#include <cstdint>

enum TMatchResult : uint8_t {
    mrPlayer1Wins = 0,
    mrPlayer2Wins = 1,
    mrDraw = 2,
    mrAborted = 3,
};

// Where the match puts the fighters and how much life a full handicap gives.
inline constexpr int32_t kMatchStartX[2] = {26000, 38000};
inline constexpr int32_t kMatchStartY = 20400;
inline constexpr int32_t kMatchCameraX = 16000;
inline constexpr int32_t kFullLife = 100000;
inline constexpr int32_t kLifeMaxBetweenRounds = 144000;
inline constexpr int32_t kWipeFrames = 20;
inline constexpr int32_t kWipeBarStep = 6;  // pixels a bar grows per wipe frame

// The round the current match is in: 0 before the first, then 1, 2, ... as each starts.
extern int32_t MatchRoundNumber;

// One round; RunBattle at program start. Tests put a stand-in here to script what a round leaves.
using TRoundRunner = void (*)();
extern TRoundRunner RoundRunner;

// Both sides and the camera in the match-start state: positions, facing, life by handicap, gauges, the
// round-start pose with a fade-in, objects free, work areas and statistics cleared.
void ResetMatchState();

// Between two rounds: LifeMax capped, each side's Life raised to what its play earned (never lowered),
// at least its fighter's minimum, and Stamina := Life.
void EvaluateRoundLife();

// The result of a match that ended with these lost-round counts.
TMatchResult MatchResultFor(int32_t player1Lost, int32_t player2Lost, int32_t roundsToWin);

// The closing wipe: bars grow from the top and bottom for 20 frames, then the screen is blank.
void RunClosingWipe();

// Plays a match of rounds and returns who won. Expects both fighters loaded with their colours, the
// freeze pictures and the stage (LoadFreezePictures, LoadMatchStage). Settings.RoundsToWin := RoundsToWin,
// since the round loop reads it there.
TMatchResult RunMatch(int32_t RoundsToWin);

// The super and finishing freezes' pictures with their colour saves, then the portrait colours the
// versus screen shows. A missing sheet throws TLoadError.
void LoadFreezePictures();
// The stage (the debug stage in debug mode) with its layout and colours, StagePaletteSave, and the
// translucency tables when translucency is on. A missing sheet or layout throws TLoadError.
void LoadMatchStage();
