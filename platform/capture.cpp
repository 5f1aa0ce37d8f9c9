// The picture the display last showed, kept for tests and --dump. Presents copy the primary's indices
// into a preallocated image; the colours are looked up through the palette attached at the time of
// reading, the way an 8-bit display recolours its picture the moment the palette changes.
#include "platform/capture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/display_state.h"
#include "platform/files.h"
#include "platform/reset.h"

namespace plat {

// Raised by FailNextLock and lowered again by ResetCapture.
bool detail::gFailNextLock = false;

namespace {

// The last presented picture, with its rows packed one after another at its own width rather than
// at the source pitch, plus the counters that the public getters read.
struct Capture {
    std::array<uint8_t, kMaxShownWidth * kMaxShownHeight> image{};
    int32_t width = 0;
    int32_t height = 0;
    int64_t presentCount = 0;
    PresentKind lastKind = PresentKind::None;
    // Colours used while no palette is attached: those of the last present or of the last attachment.
    std::array<PaletteEntry, 256> keptColours{};
};

Capture gCapture;

// Puts every capture field back to its start value, the lock-failure flag included;
// TORVE_REGISTER_RESET hooks it into the platform's reset.
void ResetCapture() {
    gCapture.image.fill(0);
    gCapture.width = 0;
    gCapture.height = 0;
    gCapture.presentCount = 0;
    gCapture.lastKind = PresentKind::None;
    gCapture.keptColours.fill(PaletteEntry{});
    detail::gFailNextLock = false;
}
TORVE_REGISTER_RESET(ResetCapture);

// The palette attached now wins, so a palette change recolours the kept picture without a new
// present. The kept colours serve only while no palette is attached.
const PaletteEntry* ShownColours() {
    const PaletteEntry* attached = detail::AttachedPaletteEntries();
    return attached != nullptr ? attached : gCapture.keptColours.data();
}

bool Inside(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < gCapture.width && y < gCapture.height; }

// Packs an entry as 0xRRGGBB: red 0x12, green 0x34 and blue 0x56 give 0x123456.
uint32_t Rgb(const PaletteEntry& e) {
    return (static_cast<uint32_t>(e.red) << 16) | (static_cast<uint32_t>(e.green) << 8) | e.blue;
}

void PutLe16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

namespace detail {

// Sizes are clamped to 0..640 and 0..480, so a negative size keeps nothing and a wider source
// keeps only its left 640 columns. Source rows are stepped by pitch while the image packs them at
// w. The palette is copied so its colours survive a later detach.
void CapturePresent(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                    const PaletteEntry* palette256, PresentKind kind) {
    const int32_t w = std::clamp(width, 0, kMaxShownWidth);
    const int32_t h = std::clamp(height, 0, kMaxShownHeight);
    for (int32_t y = 0; y < h; ++y) {
        std::memcpy(gCapture.image.data() + static_cast<size_t>(y) * w,
                    pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), static_cast<size_t>(w));
    }
    gCapture.width = w;
    gCapture.height = h;
    std::copy(palette256, palette256 + 256, gCapture.keptColours.begin());
    ++gCapture.presentCount;
    gCapture.lastKind = kind;
}

void CaptureKeepColours(const PaletteEntry* palette256) {
    std::copy(palette256, palette256 + 256, gCapture.keptColours.begin());
}

bool WriteIndexedBmp(const std::string& path, const uint8_t* pixels, int32_t pitch, int32_t width,
                     int32_t height, const PaletteEntry* palette256, std::string* error) {
    if (width <= 0 || height <= 0 || width > kMaxShownWidth || height > kMaxShownHeight) {
        if (error != nullptr) *error = "cannot write file \"" + path + "\": no picture to write";
        return false;
    }
    // A 14-byte file header, a 40-byte info header and 256 four-byte palette entries come to 1078
    // bytes before the pixels.
    constexpr uint32_t kHeaderBytes = 14 + 40 + 256 * 4;
    // BMP rows are padded to a multiple of 4 bytes, so width 321 takes 324; the padding stays zero
    // from the vector's fill.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) + 3u) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);

    // Written once, at exit: the whole file is put together here and handed to the one atomic writer.
    std::vector<uint8_t> file(kHeaderBytes + imageBytes, 0);
    uint8_t* header = file.data();
    header[0] = 'B';
    header[1] = 'M';
    PutLe32(&header[2], kHeaderBytes + imageBytes);
    PutLe32(&header[10], kHeaderBytes);
    PutLe32(&header[14], 40);
    PutLe32(&header[18], static_cast<uint32_t>(width));
    PutLe32(&header[22], static_cast<uint32_t>(height));  // positive: rows stored bottom-up
    PutLe16(&header[26], 1);
    PutLe16(&header[28], 8);
    PutLe32(&header[30], 0);  // uncompressed
    PutLe32(&header[34], imageBytes);
    PutLe32(&header[38], 2835);  // 72 dpi
    PutLe32(&header[42], 2835);
    PutLe32(&header[46], 256);
    PutLe32(&header[50], 256);
    // BMP palette entries are stored as blue, green, red, then a zero byte.
    for (int i = 0; i < 256; ++i) {
        uint8_t* quad = &header[54 + 4 * i];
        quad[0] = palette256[i].blue;
        quad[1] = palette256[i].green;
        quad[2] = palette256[i].red;
        quad[3] = 0;
    }
    // Source row 0 goes to the last stored row, since the positive height in the header makes
    // readers draw the rows bottom-up.
    for (int32_t y = 0; y < height; ++y) {
        const size_t stored = static_cast<size_t>(height - 1 - y);
        std::memcpy(file.data() + kHeaderBytes + stored * rowBytes,
                    pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), static_cast<size_t>(width));
    }
    return WritePathAtomic(path, file, error);
}

}  // namespace detail

int64_t PresentCount() { return gCapture.presentCount; }
PresentKind LastPresentKind() { return gCapture.lastKind; }
int32_t ShownWidth() { return gCapture.width; }
int32_t ShownHeight() { return gCapture.height; }

uint8_t ShownIndex(int32_t x, int32_t y) {
    // Rows are packed at the current width, so (x, y) sits at y * width + x.
    return Inside(x, y) ? gCapture.image[static_cast<size_t>(y) * gCapture.width + x] : 0;
}

uint32_t ShownRgb(int32_t x, int32_t y) { return Inside(x, y) ? Rgb(ShownColours()[ShownIndex(x, y)]) : 0; }

// This is 64-bit FNV-1a: each byte is XORed in, then the hash is multiplied by the prime. Because
// the colours are hashed rather than the indices, two pictures that look alike hash alike,
// whatever indices they use.
uint64_t ShownHash() {
    constexpr uint64_t kOffset = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = kOffset;
    auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= kPrime;
    };
    const PaletteEntry* colours = ShownColours();
    const size_t count = static_cast<size_t>(gCapture.width) * static_cast<size_t>(gCapture.height);
    for (size_t i = 0; i < count; ++i) {
        const PaletteEntry& e = colours[gCapture.image[i]];
        mix(e.red);
        mix(e.green);
        mix(e.blue);
    }
    // The size too, so pictures of different shapes with the same bytes differ.
    for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(static_cast<uint32_t>(gCapture.width) >> (8 * i)));
    for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(static_cast<uint32_t>(gCapture.height) >> (8 * i)));
    return hash;
}

// The image is packed, so its width doubles as the pitch. Before any present the width is 0 and
// the write fails with "no picture to write".
bool DumpShownBmp(const std::string& path, std::string* error) {
    return detail::WriteIndexedBmp(path, gCapture.image.data(), gCapture.width, gCapture.width,
                                   gCapture.height, ShownColours(), error);
}

// Only width x height bytes of out->image are written; the rest keeps what it held. The colours
// are copied as they are now, so later palette changes do not reach the copy.
void CopyShownPicture(ShownPicture* out) {
    const size_t count = static_cast<size_t>(gCapture.width) * static_cast<size_t>(gCapture.height);
    std::copy(gCapture.image.begin(), gCapture.image.begin() + static_cast<std::ptrdiff_t>(count),
              out->image.begin());
    out->width = gCapture.width;
    out->height = gCapture.height;
    const PaletteEntry* colours = ShownColours();
    std::copy(colours, colours + 256, out->colours.begin());
}

bool WriteShownPictureBmp(const ShownPicture& picture, const std::string& path, std::string* error) {
    return detail::WriteIndexedBmp(path, picture.image.data(), picture.width, picture.width, picture.height,
                                   picture.colours.data(), error);
}

void FailNextLock() { detail::gFailNextLock = true; }

}  // namespace plat
