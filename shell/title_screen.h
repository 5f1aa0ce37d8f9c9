#pragma once
// The title menu GAME > START runs until the player leaves the game: a cursor over seven items (the menu
// texts are in the title picture, the screen draws only the highlight bar), each item opening its
// screen through the call table; then the farewell, the fade to black and the devices released.
#include <cstdint>

// Cursor values of the title items. The cursor runs through -1..5 in a ring; the archive item has no
// bar and is reached up from the arcade item or down from the exit item.
inline constexpr int32_t tmArcade = -1;
inline constexpr int32_t tmVersusCpu = 0;
inline constexpr int32_t tmVersusHuman = 1;
inline constexpr int32_t tmWatch = 2;
inline constexpr int32_t tmConfig = 3;
inline constexpr int32_t tmExit = 4;
inline constexpr int32_t tmArchive = 5;

inline constexpr int32_t kFarewellFrames = 60;
inline constexpr int32_t kFadeFrames = 120;

// The title cursor; tmVersusCpu when the title loop starts, kept across the screens it opens.
extern int32_t TitleCursor;

// Runs the title loop, then the farewell (60 presented frames) and the fade (120 frames through the
// palette alone), then releases the display and sound devices. The application's exit request ends each
// of them before its next frame. A missing or broken title sheet throws TLoadError naming it.
void RunTitleScreen();
// Reads and checks the title's picture and colours files as the title loads them, loading nothing: a
// missing or broken one throws TLoadError naming it.
void CheckTitleFiles();
