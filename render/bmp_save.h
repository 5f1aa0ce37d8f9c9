#pragma once
// The two pictures the game saves as 8-bit BMP files under the current folder: a screenshot of the picture
// on show (F10) and the palette editor's table of player 1's colour variants. Each takes the first free
// name Prefix + n + ".bmp" for n = 1..19, or overwrites n = 20 when all are taken.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kSaveNumberLimit = 20;
inline constexpr char kSavedPictureTail[] = ".bmp";

// The picture last presented, as the player sees it (320 x 240, or 640 x 480 when Settings.Use640x480 is
// 1: enlarged, with its scanlines, or centred), in the colours of WorkingPalette. Returns the number
// written, or 0 when nothing was written: the file could not be written, the display is smaller than the
// picture, an exit was requested during the search, or another save is still looking for its name. When
// the picture could not be written, error (when given) names the file and the reason; a dropped or
// ignored save leaves it empty.
int32_t SaveScreenshot(std::string_view Prefix, std::string* error = nullptr);

// The top-left 16 x 16 pixels of the back buffer with player 1's 16 colour variants as the colour table
// (entry 16 v + c is colour c of variant v). Returns the number written, or 0 as above; when the file
// could not be written, error (when given) names it and the reason.
int32_t SaveFighterPaletteBmp(std::string_view Prefix, std::string* error = nullptr);

// The number the next save of Prefix takes (1..20), servicing messages between the tests; 0 when an exit
// was requested meanwhile.
int32_t NextSaveNumber(std::string_view Prefix);
