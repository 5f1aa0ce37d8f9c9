#pragma once
// 8-bit Windows bitmaps on byte buffers: the headers and rows of sheet images, the colour tables of palette
// files, and the writer used for screenshots, palette files and the sheets our tools produce. Pure: no
// globals, no files, no platform.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace asset {

struct TBmpColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const TBmpColor&) const = default;
};

inline constexpr size_t kBmpFileHeaderSize = 14;
inline constexpr size_t kBmpInfoHeaderSize = 40;
inline constexpr size_t kBmpHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;  // 54
inline constexpr int32_t kBmpMaxColors = 256;
// Pixel data offset of a file with a full 256-colour table.
inline constexpr uint32_t kBmpFullTablePixelOffset = kBmpHeadersSize + 4 * kBmpMaxColors;  // 1078

// Bytes per stored row of an 8-bit image: the width rounded up to a multiple of four.
inline int64_t BmpStride(int64_t width) { return (width + 3) & ~int64_t{3}; }

// Where the pixel rows of an 8-bit image lie inside its file.
struct TBmpLayout {
    int32_t Width = 0;
    int32_t Height = 0;
    uint32_t PixelOffset = 0;
    uint32_t Stride = 0;
};

// Accepts a "BM" file of 8 bits per pixel, uncompressed, with positive width and height (bottom-up rows)
// whose rows all lie inside the buffer. On failure says why and leaves out alone.
bool ParseIndexedBmp(std::span<const uint8_t> file, TBmpLayout* out, std::string* reason);

// Stored row r of a parsed file (row 0 is the image's bottom row), Stride bytes long.
std::span<const uint8_t> BmpStoredRow(std::span<const uint8_t> file, const TBmpLayout& layout,
                                      int32_t storedRow);

struct TBmpColorTable {
    std::array<TBmpColor, kBmpMaxColors> Colors{};
    int32_t Count = 0;  // entries present: the header's colours-used, or 256 when it says 0
};

// Reads the colour table that follows the 54 header bytes: a "BM" file with a 40-byte info header, and
// min(colours used or 256, 256) entries of blue, green, red, reserved, all inside the buffer.
bool ParseBmpColorTable(std::span<const uint8_t> file, TBmpColorTable* out, std::string* reason);

// Writes an 8-bit bottom-up bitmap field by field: 54 header bytes, colorCount table entries (blue,
// green, red, 0), then the rows bottom first, each padded with zeros to the stride. With 256 colours the
// pixel data starts at byte 1078. pixels holds the top row first, rows pitch bytes apart.
std::vector<uint8_t> EncodeIndexedBmp(int32_t width, int32_t height, const uint8_t* pixels, int32_t pitch,
                                      std::span<const TBmpColor> colors);

// A whole image, top row first, width bytes per row, with its colour table.
struct TIndexedImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;
    TBmpColorTable Table;
};

bool DecodeIndexedBmp(std::span<const uint8_t> file, TIndexedImage* out, std::string* reason);

}  // namespace asset
