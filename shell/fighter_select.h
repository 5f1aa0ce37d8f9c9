#pragma once
// The two fighter select screens. RunArcadeSelect lets the player who chose the arcade item pick a
// fighter and a colour, then plays the arcade ladder; RunVersusSelect lets both sides pick a fighter,
// loads both and hands over to the colour select. Both show the moving tunnel, the portraits and name
// banners under the cursors, and the icon cluster flying in when the screen opens.
#include <cstdint>

inline constexpr int32_t kSelectPlaces = 17;   // entry i belongs to character i
inline constexpr int32_t kFlyInEntries = 13;   // entries 0..12 fly in
inline constexpr int32_t kFlyInFrames = 24;    // frames of travel; placed exactly from the 25th
inline constexpr int32_t kSlideFrames = 16;    // a portrait's crop slides back over these after a move
inline constexpr int32_t kDecidedFrames = 12;  // the next step starts once more frames than this decided
inline constexpr int32_t kColourNumbers = 9;   // colour variants 0..8
inline constexpr int32_t kArcadeClosingFrames = 10;

struct TScreenPoint {
    int32_t X;
    int32_t Y;
};

// One icon of the cluster: where it comes to rest, where it starts, where it is now (screen pixels).
struct TSelectPlace {
    TScreenPoint Place;
    TScreenPoint Start;
    TScreenPoint Current;
};

// The state of the select screen that is open, kept for its lifetime (tests read it between frames).
struct TSelectScreen {
    TSelectPlace Places[kSelectPlaces];
    int32_t Cursor[2];  // character numbers; arcade uses its player's
    uint8_t Decided[2];
    int32_t Slide[2];      // 16 down to 0
    int32_t ColourNumber;  // arcade: 0..8
    uint8_t Ladder;        // arcade: HP was pressed
    int32_t DecisionCounter;
    int32_t FlyIn;  // 0..24
};

extern TSelectScreen SelectScreen;

// Player: the side (0 or 1) whose button chose the arcade item; only its presses are read. The caller
// makes the other side the computer's before the call and takes that back afterwards. Returns once the
// ladder has been played (or the game is leaving).
void RunArcadeSelect(int32_t Player);

// Both sides choose as the caller set their IsComputer: a computer side's cursor is moved by the other
// side's pad once that side has decided. Returns after the colour select, the match and its win screen.
void RunVersusSelect();
