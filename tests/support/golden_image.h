#pragma once
// Golden pictures for drawing tests: an 8-bit picture and its palette are hashed together and compared
// with a recorded hash. On a mismatch the picture is written as a BMP so it can be looked at; with
// $TEST_DUMP_DIR set every checked picture is written there (the folder is made when missing). Record a
// new hash only after looking at the written picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace golden {

// 64-bit FNV-1a over the width and height, the indices row by row and the 256 palette entries' red,
// green and blue.
uint64_t PictureHash(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                     const plat::PaletteEntry* palette256);

// Hashes the top-left width x height pixels of surface with the palette and compares with expected.
// Pictures go to $TEST_DUMP_DIR/<name>.bmp when that is set, and on a mismatch without it to
// golden-mismatch/<name>.bmp under the working folder; the failure message names the file and the hash.
::testing::AssertionResult MatchesGolden(std::string_view name, plat::Surface surface, int32_t width,
                                         int32_t height, const plat::PaletteEntry* palette256,
                                         uint64_t expected);

// A palette that tells neighbouring indices apart when looked at: a spread of hues by index, 0 black.
void ViewingPalette(plat::PaletteEntry* palette256);

}  // namespace golden
