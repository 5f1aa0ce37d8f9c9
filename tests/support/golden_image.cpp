/*
 * Hashes an 8-bit picture together with its palette, compares the hash with a recorded one and
 * writes the picture as an indexed BMP when the hashes differ or a dump folder is set.
 * MatchesGolden locks the surface to read its pixels, pitch and size, feeds them to PictureHash
 * and calls WritePicture so the failure message can name the file. The hash is 64-bit FNV-1a built
 * from Mix and MixWord. ViewingPalette fills a palette in which neighbouring indices look
 * different.
 */
#include "tests/support/golden_image.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/display.h"
#include "render/bmp_format.h"

namespace golden {
namespace {

// The standard 64-bit FNV offset basis and prime.
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// One FNV-1a step: xor the byte in, then multiply by the prime, wrapping modulo 2^64.
void Mix(uint64_t* h, uint8_t byte) {
    *h ^= byte;
    *h *= kFnvPrime;
}

// Mixes the word low byte first, so the hash does not depend on the host's byte order; e.g.
// 0x00000140 mixes 0x40, 0x01, 0x00, 0x00.
void MixWord(uint64_t* h, uint32_t v) {
    for (int32_t i = 0; i < 4; ++i) Mix(h, static_cast<uint8_t>(v >> (8 * i)));
}

std::string HexHash(uint64_t h) {
    // "0x", 16 hex digits and "ull" make 21 characters with the terminator, well within 32.
    char text[32];
    std::snprintf(text, sizeof text, "0x%016" PRIx64 "ull", h);
    return text;
}

// Writes the picture; returns the path written or an explanation.
std::string WritePicture(const std::filesystem::path& folder, std::string_view name, const uint8_t* pixels,
                         int32_t pitch, int32_t width, int32_t height, const plat::PaletteEntry* palette256) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that cannot be made is reported in the returned text in place of a path, and the
    // failure message shows that text.
    if (ec) return "(could not make " + folder.string() + ": " + ec.message() + ")";
    // The BMP always carries all 256 palette colours; the fourth byte of each entry is left out.
    std::vector<asset::TBmpColor> colors(256);
    for (int32_t i = 0; i < 256; ++i)
        colors[i] = {palette256[i].red, palette256[i].green, palette256[i].blue};
    const std::vector<uint8_t> file = asset::EncodeIndexedBmp(width, height, pixels, pitch, colors);
    const std::filesystem::path path = folder / (std::string(name) + ".bmp");
    // trunc replaces an older picture of the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Success rests only on the stream's state after the write; a failed open also ends here as
    // not good.
    return out.good() ? path.string() : "(could not write " + path.string() + ")";
}

}  // namespace

uint64_t PictureHash(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                     const plat::PaletteEntry* palette256) {
    uint64_t h = kFnvOffset;
    // Width and height go in first, so two pictures with the same bytes but a different shape hash
    // differently.
    MixWord(&h, static_cast<uint32_t>(width));
    MixWord(&h, static_cast<uint32_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        // Rows are stepped by pitch, but only the first width bytes of each row are hashed, so
        // padding past the width never changes the hash.
        const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (int32_t x = 0; x < width; ++x) Mix(&h, row[x]);
    }
    // The palette is part of the hash: the same indices under other colours give another hash.
    for (int32_t i = 0; i < 256; ++i) {
        Mix(&h, palette256[i].red);
        Mix(&h, palette256[i].green);
        Mix(&h, palette256[i].blue);
    }
    return h;
}

::testing::AssertionResult MatchesGolden(std::string_view name, plat::Surface surface, int32_t width,
                                         int32_t height, const plat::PaletteEntry* palette256,
                                         uint64_t expected) {
    plat::LockedSurface s;
    if (!plat::Lock(surface, &s) || s.pixels == nullptr) {
        return ::testing::AssertionFailure() << name << ": the surface cannot be locked";
    }
    plat::Unlock(surface);
    // A surface smaller than the asked area fails here instead of being read past its edge.
    if (s.width < width || s.height < height) {
        return ::testing::AssertionFailure() << name << ": the surface is " << s.width << " x " << s.height
                                             << ", smaller than " << width << " x " << height;
    }
    const uint64_t actual = PictureHash(s.pixels, s.pitch, width, height, palette256);
    const char* dumpDir = std::getenv("TEST_DUMP_DIR");
    // An empty TEST_DUMP_DIR counts as unset.
    const bool dump = dumpDir != nullptr && dumpDir[0] != '\0';
    std::string written;
    // With dumping on, every picture is written, even one that matches; otherwise only a mismatch
    // is written, into golden-mismatch under the working folder.
    if (dump || actual != expected) {
        const std::filesystem::path folder = dump ? std::filesystem::path(dumpDir) : "golden-mismatch";
        written = WritePicture(folder, name, s.pixels, s.pitch, width, height, palette256);
    }
    // A matching hash succeeds even when writing the dump failed.
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": picture hash " << HexHash(actual) << ", expected "
                                         << HexHash(expected) << "; picture written to " << written;
}

void ViewingPalette(plat::PaletteEntry* palette256) {
    for (int32_t i = 0; i < 256; ++i) {
        // Three interleaved ramps, so index i and i + 1 differ clearly in hue.
        const auto ramp = static_cast<uint8_t>(40 + (i * 53) % 216);
        // i % 3 rotates which channel carries the ramp, which its inverse and which the index
        // itself across red, green and blue.
        switch (i % 3) {
            case 0:
                palette256[i] = {ramp, static_cast<uint8_t>(255 - ramp), static_cast<uint8_t>(i), 0};
                break;
            case 1:
                palette256[i] = {static_cast<uint8_t>(i), ramp, static_cast<uint8_t>(255 - ramp), 0};
                break;
            default:
                palette256[i] = {static_cast<uint8_t>(255 - ramp), static_cast<uint8_t>(i), ramp, 0};
                break;
        }
    }
    // Index 0 is set to black after the loop, replacing the colour its case gave it.
    palette256[0] = {0, 0, 0, 0};
}

}  // namespace golden
