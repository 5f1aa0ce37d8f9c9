#pragma once
// The two timed screens around a match: the versus screen before it (both portraits over the scrolling
// tunnel, with a jingle) and the win screen after it (the winner's portrait band, then a victory quote).
// Each runs a fixed count of paced frames; light punch held speeds it up five times, and only the
// application's exit request ends it early.
#include <cstdint>

inline constexpr int32_t kVersusLength = 280;  // counts of t
inline constexpr int32_t kWinLength = 360;
inline constexpr int32_t kHeldSpeedUp = 4;  // extra counts per frame while light punch is held
inline constexpr int32_t kWinSlideFrames = 40;
inline constexpr int32_t kPortraitBandTop = 1472;
inline constexpr int32_t kPortraitBandHeight = 240;
inline constexpr int32_t kPortraitIds = 13;  // characters with a portrait band

// Stops the MIDI player's song, if any. Does nothing until the shell installs its player.
using TMidiStop = void (*)();
extern TMidiStop MidiPlayerStop;

// The quote the last win screen drew (RandInt of the winner's VictoryQuoteCount), -1 before any.
extern int32_t WinQuoteShown;

// Player 1's and player 2's portraits by CharacterId; expects the portrait colours loaded.
void RunVersusScreen();
// Winner: the winning slot, 0 or 1 (any other value shows nothing). Loads the portrait colours itself.
void RunWinScreen(int32_t Winner);
