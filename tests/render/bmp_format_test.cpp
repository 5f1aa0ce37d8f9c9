// 8-bit bitmaps and scrambled sheets on byte buffers.
#include "render/bmp_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/byte_order.h"
#include "render/gpc_format.h"

namespace {

using asset::TBmpColor;

// Builds a 256-entry colour table from the index alone, e.g. entry 53 gets 53, 202 and 26 in its
// three channels; the first two channels differ between any two entries, so a shifted or reordered
// table fails the comparisons.
std::array<TBmpColor, 256> Ramp() {
    std::array<TBmpColor, 256> colors;
    for (int i = 0; i < 256; ++i) {
        colors[i] =
            TBmpColor{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)};
    }
    return colors;
}

// Pixel (x, y) of a w-wide test picture, different in every row and column.
uint8_t PixelAt(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 31 + 1); }

// Fills a tightly packed w*h buffer row by row with PixelAt, so pixel (2, 3) sits at index 3*w + 2
// and holds 2*7 + 3*31 + 1 = 108.
std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = PixelAt(x, y);
    }
    return pixels;
}

// Writes v little-endian at offset at, low byte first: 1078 (0x436) becomes 0x36, 0x04, 0, 0. The
// buffer must already hold at + 4 bytes; nothing is grown.
void SetU32(std::vector<uint8_t>& file, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 320x240 picture needs no row padding because 320 is a multiple of 4. The file is the 14-byte
// file header, the 40-byte info header, 256 four-byte colours and 76800 pixel bytes: 54 + 1024 +
// 76800 = 77878.
TEST(SavedBmp, ScreenSizedFileHasTheFixedHeaderAndLength) {
    const auto colors = Ramp();
    const auto pixels = Picture(320, 240);
    const auto file = asset::EncodeIndexedBmp(320, 240, pixels.data(), 320, colors);
    ASSERT_EQ(file.size(), 77878u);

    struct Field {
        size_t offset;
        int size;
        uint32_t value;
    };
    // Offset, width and expected value of every header field after the signature: file size, two
    // reserved words, pixel offset, info header size, width, height, planes, bits per pixel,
    // compression, image size, two resolutions, colours used and important colours.
    const Field fields[] = {
        {2, 4, 76800 + 1078}, {6, 2, 0},    {8, 2, 0},  {10, 4, 1078}, {14, 4, 40},
        {18, 4, 320},         {22, 4, 240}, {26, 2, 1}, {28, 2, 8},    {30, 4, 0},
        {34, 4, 76800},       {38, 4, 0},   {42, 4, 0}, {46, 4, 256},  {50, 4, 0},
    };
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    for (const Field& f : fields) {
        const uint32_t got = f.size == 2 ? asset::GetU16(file, f.offset) : asset::GetU32(file, f.offset);
        EXPECT_EQ(got, f.value) << "field at offset " << f.offset;
    }
    // Colour table entry 53 is blue, green, red, 0.
    EXPECT_EQ(file[54 + 4 * 53 + 0], colors[53].Blue);
    EXPECT_EQ(file[54 + 4 * 53 + 1], colors[53].Green);
    EXPECT_EQ(file[54 + 4 * 53 + 2], colors[53].Red);
    EXPECT_EQ(file[54 + 4 * 53 + 3], 0);
    // The bottom row is stored first.
    EXPECT_EQ(file[1078], PixelAt(0, 239));
    // Rows are 320 bytes with no padding, so the second stored row starts 320 bytes later and is
    // the one above the bottom.
    EXPECT_EQ(file[1078 + 320], PixelAt(0, 238));
    EXPECT_EQ(file.back(), PixelAt(319, 0));
}

// Width 5 rounds up to an 8-byte stored row, so each of the 3 rows carries zero bytes at positions
// 5 to 7, and the file is 1078 + 24 bytes.
TEST(SavedBmp, OddWidthRowsArePaddedWithZerosAndRoundTrip) {
    const auto colors = Ramp();
    const auto pixels = Picture(5, 3);
    const auto file = asset::EncodeIndexedBmp(5, 3, pixels.data(), 5, colors);
    ASSERT_EQ(file.size(), 1078u + 8 * 3);
    for (int row = 0; row < 3; ++row) {
        for (int pad = 5; pad < 8; ++pad) EXPECT_EQ(file[1078 + row * 8 + pad], 0) << row << "," << pad;
    }
    asset::TIndexedImage image;
    std::string reason;
    // Decoding must drop the padding and put the rows back in top-down order to match the source
    // buffer exactly.
    ASSERT_TRUE(asset::DecodeIndexedBmp(file, &image, &reason)) << reason;
    EXPECT_EQ(image.Width, 5);
    EXPECT_EQ(image.Height, 3);
    EXPECT_EQ(image.Pixels, pixels);
    EXPECT_EQ(image.Table.Count, 256);
    EXPECT_EQ(image.Table.Colors, colors);
}

// Only the first 4 bytes of each 8-byte source row are image; the 0xEE filler beyond them must not
// reach the file. Stored rows are exactly 4 bytes, and the bottom source row (10..13) comes first.
TEST(SavedBmp, PitchWiderThanTheImageTakesOnlyTheWidth) {
    std::vector<uint8_t> source(8 * 2, 0xEE);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) source[y * 8 + x] = static_cast<uint8_t>(10 * y + x);
    }
    const auto file = asset::EncodeIndexedBmp(4, 2, source.data(), 8, Ramp());
    ASSERT_EQ(file.size(), 1078u + 8);
    const std::vector<uint8_t> rows(file.begin() + 1078, file.end());
    EXPECT_EQ(rows, (std::vector<uint8_t>{10, 11, 12, 13, 0, 1, 2, 3}));
}

// Sixteen colours take 64 bytes, so pixels start at 54 + 64 = 118, colours used says 16, and the
// single pixel's row pads to 4 bytes.
TEST(SavedBmp, ShortColourTableMovesThePixelsAndSaysHowManyColours) {
    const std::array<TBmpColor, 16> colors{};
    const uint8_t pixel = 9;
    const auto file = asset::EncodeIndexedBmp(1, 1, &pixel, 1, colors);
    EXPECT_EQ(asset::GetU32(file, 10), 54u + 64u);
    EXPECT_EQ(asset::GetU32(file, 46), 16u);
    EXPECT_EQ(file.size(), 54u + 64u + 4u);
    EXPECT_EQ(file[54 + 64], 9);
}

// A valid 6x4 image that the cases below spoil one field at a time.
std::vector<uint8_t> SmallImage() {
    const auto pixels = Picture(6, 4);
    return asset::EncodeIndexedBmp(6, 4, pixels.data(), 6, Ramp());
}

// Each case breaks one field of an otherwise valid file. An offset of 53 lies inside the 54 header
// bytes, and offset = size leaves no pixel bytes. Height 5 asks for 5 * 8 = 40 pixel bytes where
// only 32 exist, and the huge sizes ask for far more rows than the buffer holds.
TEST(IndexedBmpHeader, RejectsEveryBrokenField) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"no signature", [](auto& f) { f[1] = 'X'; }},
        {"offset inside headers", [](auto& f) { SetU32(f, 10, 53); }},
        {"offset past the end", [](auto& f) { SetU32(f, 10, static_cast<uint32_t>(f.size())); }},
        {"offset near 4 GiB", [](auto& f) { SetU32(f, 10, 0xFFFFFFF0u); }},
        {"4 bits per pixel", [](auto& f) { f[28] = 4; }},
        {"24 bits per pixel", [](auto& f) { f[28] = 24; }},
        {"run-length compressed", [](auto& f) { SetU32(f, 30, 1); }},
        {"zero width", [](auto& f) { SetU32(f, 18, 0); }},
        {"negative width", [](auto& f) { SetU32(f, 18, static_cast<uint32_t>(-6)); }},
        {"zero height", [](auto& f) { SetU32(f, 22, 0); }},
        {"top-down rows", [](auto& f) { SetU32(f, 22, static_cast<uint32_t>(-4)); }},
        {"one row too many", [](auto& f) { SetU32(f, 22, 5); }},
        {"huge height", [](auto& f) { SetU32(f, 22, 0x7FFFFFFF); }},
        {"huge width", [](auto& f) { SetU32(f, 18, 0x7FFFFFFF); }},
    };
    for (const Case& c : cases) {
        auto file = SmallImage();
        c.spoil(file);
        // Sentinel values: a failed parse must leave the layout as it was, checked through Width.
        asset::TBmpLayout layout{1, 2, 3, 4};
        std::string reason;
        EXPECT_FALSE(asset::ParseIndexedBmp(file, &layout, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_EQ(layout.Width, 1) << c.what << ": layout written on failure";
    }
}

// Every prefix of a valid file, from empty to one byte short of the last pixel, must fail. The
// whole file passes with a null reason pointer, and width 6 gives an 8-byte stride.
TEST(IndexedBmpHeader, EveryCutShortFileIsRejected) {
    const auto file = SmallImage();
    for (size_t length = 0; length < file.size(); ++length) {
        asset::TBmpLayout layout;
        std::string reason;
        EXPECT_FALSE(asset::ParseIndexedBmp(std::span(file).first(length), &layout, &reason)) << length;
    }
    asset::TBmpLayout layout;
    EXPECT_TRUE(asset::ParseIndexedBmp(file, &layout, nullptr));
    EXPECT_EQ(layout.Width, 6);
    EXPECT_EQ(layout.Height, 4);
    EXPECT_EQ(layout.Stride, 8u);
    EXPECT_EQ(layout.PixelOffset, 1078u);
}

// Stored row 0 of the 6x4 image is picture row 3, and stored row 3 is picture row 0. Each returned
// row spans the whole 8-byte stride, padding included.
TEST(IndexedBmpHeader, StoredRowZeroIsTheBottomRow) {
    const auto file = SmallImage();
    asset::TBmpLayout layout;
    ASSERT_TRUE(asset::ParseIndexedBmp(file, &layout, nullptr));
    const auto bottom = asset::BmpStoredRow(file, layout, 0);
    const auto top = asset::BmpStoredRow(file, layout, 3);
    EXPECT_EQ(bottom.size(), 8u);
    EXPECT_EQ(bottom[2], PixelAt(2, 3));
    EXPECT_EQ(top[5], PixelAt(5, 0));
}

// Colours used of 0 means the full 256, values up to 256 are taken as they are, and 1000 is capped
// at 256. Entries past the count must equal a default TBmpColor.
TEST(BmpColorTable, CountFollowsColoursUsed) {
    struct Case {
        uint32_t used;
        int32_t count;
    };
    const Case cases[] = {{0, 256}, {1, 1}, {16, 16}, {256, 256}, {1000, 256}};
    for (const Case& c : cases) {
        auto file = SmallImage();
        SetU32(file, 46, c.used);
        asset::TBmpColorTable table;
        std::string reason;
        ASSERT_TRUE(asset::ParseBmpColorTable(file, &table, &reason)) << c.used << ": " << reason;
        EXPECT_EQ(table.Count, c.count) << c.used;
        EXPECT_EQ(table.Colors[c.count - 1], Ramp()[c.count - 1]) << c.used;
        if (c.count < 256) {
            EXPECT_EQ(table.Colors[c.count], TBmpColor{}) << c.used;
        }
    }
}

// The small image is 1110 bytes, so a keep of 2000 leaves it whole. Info header sizes 12 and 124
// both fail. A table of n colours needs 54 + 4n bytes, so 54 + 1023 misses the last of 256 colours
// and 54 + 63 the last of 16.
TEST(BmpColorTable, RejectsBadHeadersAndMissingEntries) {
    struct Case {
        const char* what;
        uint32_t used;
        size_t keep;  // bytes kept of the file
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const auto nothing = [](auto&) {};
    const Case cases[] = {
        {"cut inside the headers", 0, 53, nothing},
        {"no signature", 0, 2000, [](auto& f) { f[0] = 'b'; }},
        {"12-byte info header", 0, 2000, [](auto& f) { SetU32(f, 14, 12); }},
        {"124-byte info header", 0, 2000, [](auto& f) { SetU32(f, 14, 124); }},
        {"256 colours, last one cut", 0, 54 + 1023, nothing},
        {"16 colours, last one cut", 16, 54 + 63, nothing},
    };
    for (const Case& c : cases) {
        auto file = SmallImage();
        SetU32(file, 46, c.used);
        c.spoil(file);
        // Only shortens: min keeps the file as it is when keep exceeds its size.
        file.resize(std::min(file.size(), c.keep));
        asset::TBmpColorTable table;
        // Sentinel: a failed parse must not write the count.
        table.Count = -7;
        std::string reason;
        EXPECT_FALSE(asset::ParseBmpColorTable(file, &table, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_EQ(table.Count, -7) << c.what;
    }
    // Sixteen colours need only their own 64 bytes.
    auto file = SmallImage();
    SetU32(file, 46, 16);
    file.resize(54 + 64);
    asset::TBmpColorTable table;
    EXPECT_TRUE(asset::ParseBmpColorTable(file, &table, nullptr));
}

// The sheet is the plain bitmap with each byte, header included, XORed by kGpcKey. Both have equal
// size, and DecodeGpc returns the original pixels.
TEST(GpcSheet, EveryByteIsTheBitmapByteXorTheKey) {
    const auto pixels = Picture(7, 3);
    const auto plain = asset::EncodeIndexedBmp(7, 3, pixels.data(), 7, Ramp());
    const auto sheet = asset::EncodeGpc(7, 3, pixels.data(), 7, Ramp());
    ASSERT_EQ(sheet.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(sheet[i], static_cast<uint8_t>(plain[i] ^ asset::kGpcKey)) << i;
    }
    asset::TIndexedImage image;
    std::string reason;
    ASSERT_TRUE(asset::DecodeGpc(sheet, &image, &reason)) << reason;
    EXPECT_EQ(image.Pixels, pixels);
    // A plain bitmap is not a sheet: unscrambling it loses the signature.
    EXPECT_FALSE(asset::DecodeGpc(plain, &image, &reason));
}

TEST(GpcSheet, AnotherKeyIsRejected) {
    const auto pixels = Picture(4, 4);
    auto sheet = asset::EncodeIndexedBmp(4, 4, pixels.data(), 4, Ramp());
    // XOR with kGpcKey ^ 1, so DecodeGpc's own key leaves every byte off in its lowest bit: 'B'
    // and 'M' come back as 'C' and 'L'. The reason must mention the expected BM signature.
    for (auto& b : sheet) b ^= static_cast<uint8_t>(asset::kGpcKey ^ 0x01);
    asset::TIndexedImage image;
    std::string reason;
    EXPECT_FALSE(asset::DecodeGpc(sheet, &image, &reason));
    EXPECT_NE(reason.find("BM"), std::string::npos) << reason;
}

}  // namespace
