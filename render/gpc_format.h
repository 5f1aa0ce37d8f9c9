#pragma once
// Sprite sheet files (".GPC"): an 8-bit bitmap with every byte exclusive-or'ed with one key byte. The
// same key scrambles and unscrambles; the game and our asset tools share this constant.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "render/bmp_format.h"

namespace asset {

inline constexpr uint8_t kGpcKey = 0x5C;

// Scrambles or unscrambles in place (the operation is its own inverse).
void ScrambleGpc(std::span<uint8_t> bytes);

// A sheet file of the image: pixels top row first, rows pitch bytes apart.
std::vector<uint8_t> EncodeGpc(int32_t width, int32_t height, const uint8_t* pixels, int32_t pitch,
                               std::span<const TBmpColor> colors);

// Unscrambles a copy of the file and decodes the image with its colour table.
bool DecodeGpc(std::span<const uint8_t> file, TIndexedImage* out, std::string* reason);

}  // namespace asset
