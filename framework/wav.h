#pragma once
// PCM WAVE files: the reader behind the sound loaders and the writer that makes clips for the asset
// generator and the tests. Pure byte work, no files, no globals.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/sound.h"

struct TWavInfo {
    plat::WaveFormat Format;
    uint32_t DataOffset = 0;        // first sample byte in the file
    uint32_t DataSize = 0;          // sample bytes to play
    uint32_t DeclaredDataSize = 0;  // what the data chunk claims; more than DataSize when the file is cut
};

// Reads a RIFF/WAVE file held in memory: walks its chunks (odd sizes padded) to "fmt " and "data" and
// checks the format (PCM, 1 or 2 channels, 8 or 16 bits, block align = channels * bits / 8, rate
// 100..200000). A data chunk that runs past the end of the file keeps the whole blocks present. False
// with a reason when it is not a playable clip; nothing outside the span is read.
bool ParseWav(std::span<const uint8_t> file, TWavInfo* info, std::string* reason);

// The canonical file: "RIFF", "WAVE", a 16-byte "fmt " chunk with the format's fields as given, then the
// "data" chunk (samples from byte 44, a pad byte after an odd count).
std::vector<uint8_t> EncodeWav(const plat::WaveFormat& format, std::span<const uint8_t> samples);

inline constexpr uint32_t kWavHeaderBytes = 44;
