#pragma once
// What the display last showed. Every present keeps the primary's pixels in a preallocated image; the
// shown colours come from the palette attached now, so a palette change alone changes the picture, as on
// an 8-bit display. Tests and the --dump option read it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace plat {

inline constexpr int32_t kMaxShownWidth = 640;
inline constexpr int32_t kMaxShownHeight = 480;

enum class PresentKind : uint8_t { None, Flip, Blit };

int64_t PresentCount();
PresentKind LastPresentKind();
int32_t ShownWidth();
int32_t ShownHeight();
// Palette index shown at (x, y); 0 outside the picture.
uint8_t ShownIndex(int32_t x, int32_t y);
// Colour shown at (x, y) as 0xRRGGBB; 0 outside the picture.
uint32_t ShownRgb(int32_t x, int32_t y);
// 64-bit FNV-1a hash of the shown picture's RGB bytes (row by row) and its size.
uint64_t ShownHash();
// Writes the shown picture as an 8-bit BMP (its indices and the attached palette). The file is
// replaced in one step; a name that is not a regular file (a FIFO, a device, a folder) is refused.
bool DumpShownBmp(const std::string& path, std::string* error);

// The shown picture with the colours it has now, kept apart so that later presents (a closing wipe)
// do not replace it: a caller keeps the frame it wants and writes that one.
struct ShownPicture {
    std::array<uint8_t, kMaxShownWidth * kMaxShownHeight> image{};
    int32_t width = 0;
    int32_t height = 0;
    std::array<PaletteEntry, 256> colours{};
};
void CopyShownPicture(ShownPicture* out);
// Writes a kept picture as DumpShownBmp writes the shown one.
bool WriteShownPictureBmp(const ShownPicture& picture, const std::string& path, std::string* error);

// Test hook: the next Lock fails and yields no pixels.
void FailNextLock();

}  // namespace plat
