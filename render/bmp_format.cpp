/*
 * Reads and writes 8-bit uncompressed Windows bitmaps held in byte buffers. ParseIndexedBmp checks
 * the headers and finds where the bottom-up rows lie, and BmpStoredRow slices one stored row out
 * of that layout. ParseBmpColorTable reads the colour table found at byte 54, and DecodeIndexedBmp
 * runs both parsers to build an image whose top row comes first. EncodeIndexedBmp goes the other
 * way. Each parser writes its output only after every check has passed, and it reports the first
 * failed check through an optional reason string.
 */
#include "render/bmp_format.h"

#include <algorithm>

#include "render/byte_order.h"

namespace asset {

namespace {

// A null reason means the caller wants only the verdict, so the text is dropped.
void SetReason(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
}

bool HasSignature(std::span<const uint8_t> file) {
    return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

}  // namespace

bool ParseIndexedBmp(std::span<const uint8_t> file, TBmpLayout* out, std::string* reason) {
    // Every header field read below ends by byte 34, so this one length test puts all of those
    // reads in range.
    if (file.size() < kBmpHeadersSize) {
        SetReason(reason, "file is " + std::to_string(file.size()) + " bytes, shorter than the " +
                              std::to_string(kBmpHeadersSize) + "-byte bitmap headers");
        return false;
    }
    if (!HasSignature(file)) {
        SetReason(reason, "not a bitmap (no \"BM\" signature)");
        return false;
    }
    // These offsets assume the 14-byte file header followed by the info header; only
    // ParseBmpColorTable checks that the info header is 40 bytes.
    const uint32_t pixelOffset = GetU32(file, 10);
    const int32_t width = GetI32(file, 18);
    const int32_t height = GetI32(file, 22);
    const uint16_t bitCount = GetU16(file, 28);
    const uint32_t compression = GetU32(file, 30);
    if (pixelOffset < kBmpHeadersSize) {
        SetReason(reason, "pixel data offset " + std::to_string(pixelOffset) + " lies inside the headers");
        return false;
    }
    if (bitCount != 8) {
        SetReason(reason, std::to_string(bitCount) + " bits per pixel, expected 8");
        return false;
    }
    if (compression != 0) {
        SetReason(reason, "compressed pixel data (method " + std::to_string(compression) + ")");
        return false;
    }
    if (width <= 0) {
        SetReason(reason, "width " + std::to_string(width) + " is not positive");
        return false;
    }
    if (height <= 0) {
        SetReason(reason,
                  "height " + std::to_string(height) + " is not positive (top-down rows are not read)");
        return false;
    }
    // The end is computed in 64 bits, so a height and a stride both near 2^31 cannot wrap the
    // product. Example: width 10 gives stride 12, and height 5 at pixel offset 1078 ends at byte
    // 1138, so a 1137-byte file is refused.
    const int64_t stride = BmpStride(width);
    const int64_t end = int64_t{pixelOffset} + int64_t{height} * stride;
    if (end > static_cast<int64_t>(file.size())) {
        SetReason(reason, "file is " + std::to_string(file.size()) + " bytes, its " + std::to_string(height) +
                              " rows end at byte " + std::to_string(end));
        return false;
    }
    *out = TBmpLayout{width, height, pixelOffset, static_cast<uint32_t>(stride)};
    return true;
}

// Precondition: layout came from ParseIndexedBmp on this same buffer, and storedRow is in
// 0..Height - 1, because that parse proved all such rows lie inside the file. The span includes
// the row's padding.
std::span<const uint8_t> BmpStoredRow(std::span<const uint8_t> file, const TBmpLayout& layout,
                                      int32_t storedRow) {
    const size_t at = layout.PixelOffset + static_cast<size_t>(storedRow) * layout.Stride;
    return file.subspan(at, layout.Stride);
}

bool ParseBmpColorTable(std::span<const uint8_t> file, TBmpColorTable* out, std::string* reason) {
    if (file.size() < kBmpHeadersSize) {
        SetReason(reason, "file is " + std::to_string(file.size()) + " bytes, shorter than the " +
                              std::to_string(kBmpHeadersSize) + "-byte bitmap headers");
        return false;
    }
    if (!HasSignature(file)) {
        SetReason(reason, "not a bitmap (no \"BM\" signature)");
        return false;
    }
    // Only a 40-byte info header is accepted, because the table is read at the fixed byte 54 that
    // follows one.
    const uint32_t infoSize = GetU32(file, 14);
    if (infoSize != kBmpInfoHeaderSize) {
        SetReason(reason, "info header of " + std::to_string(infoSize) + " bytes, expected 40");
        return false;
    }
    // The colours-used field: 0 or anything above 256 means 256 entries. Example: 16 gives a table
    // ending at 54 + 64 = 118.
    const uint32_t used = GetU32(file, 46);
    const int32_t count = (used == 0 || used > static_cast<uint32_t>(kBmpMaxColors))
                              ? kBmpMaxColors
                              : static_cast<int32_t>(used);
    const size_t end = kBmpHeadersSize + 4 * static_cast<size_t>(count);
    if (end > file.size()) {
        SetReason(reason, "file is " + std::to_string(file.size()) + " bytes, its " + std::to_string(count) +
                              "-colour table ends at byte " + std::to_string(end));
        return false;
    }
    // Entries past count are zeroed so that none survive from an earlier use of out. Each entry is
    // stored as blue, green, red, reserved and is reordered here.
    out->Colors.fill(TBmpColor{});
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = kBmpHeadersSize + 4 * static_cast<size_t>(i);
        out->Colors[i] = TBmpColor{file[at + 2], file[at + 1], file[at]};
    }
    out->Count = count;
    return true;
}

std::vector<uint8_t> EncodeIndexedBmp(int32_t width, int32_t height, const uint8_t* pixels, int32_t pitch,
                                      std::span<const TBmpColor> colors) {
    // Negative sizes count as zero; with height 0 no row is written and pixels is never read.
    width = std::max(width, 0);
    height = std::max(height, 0);
    const size_t colorCount = std::min(colors.size(), static_cast<size_t>(kBmpMaxColors));
    const uint32_t stride = static_cast<uint32_t>(BmpStride(width));
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    const uint32_t pixelOffset = static_cast<uint32_t>(kBmpHeadersSize + 4 * colorCount);

    std::vector<uint8_t> out;
    out.reserve(size_t{pixelOffset} + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, imageSize + pixelOffset);  // file size
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, pixelOffset);
    PutU32(out, kBmpInfoHeaderSize);
    PutI32(out, width);
    PutI32(out, height);
    PutU16(out, 1);  // planes
    PutU16(out, 8);  // bits per pixel
    PutU32(out, 0);  // no compression
    PutU32(out, imageSize);
    PutU32(out, 0);  // resolution x
    PutU32(out, 0);  // resolution y
    PutU32(out, static_cast<uint32_t>(colorCount));
    PutU32(out, 0);  // important colours
    for (size_t i = 0; i < colorCount; ++i) {
        out.push_back(colors[i].Blue);
        out.push_back(colors[i].Green);
        out.push_back(colors[i].Red);
        out.push_back(0);
    }
    // Rows go out from the last row of pixels up to the first, each as width bytes and then stride
    // - width zeros (width 10 gets 2).
    for (int32_t row = height - 1; row >= 0; --row) {
        const uint8_t* src = pixels + static_cast<ptrdiff_t>(row) * pitch;
        out.insert(out.end(), src, src + width);
        out.insert(out.end(), stride - static_cast<uint32_t>(width), uint8_t{0});
    }
    return out;
}

bool DecodeIndexedBmp(std::span<const uint8_t> file, TIndexedImage* out, std::string* reason) {
    TBmpLayout layout;
    TBmpColorTable table;
    // The short-circuit makes reason hold the first failure and leaves out untouched on any
    // failure.
    if (!ParseIndexedBmp(file, &layout, reason) || !ParseBmpColorTable(file, &table, reason)) return false;
    out->Width = layout.Width;
    out->Height = layout.Height;
    out->Pixels.assign(static_cast<size_t>(layout.Width) * static_cast<size_t>(layout.Height), 0);
    for (int32_t stored = 0; stored < layout.Height; ++stored) {
        const auto row = BmpStoredRow(file, layout, stored);
        // Stored row s becomes image row Height - 1 - s (with height 5, stored row 0 fills row 4);
        // the padding is not copied.
        const size_t top = static_cast<size_t>(layout.Height - 1 - stored);
        std::copy_n(row.begin(), layout.Width, out->Pixels.begin() + top * static_cast<size_t>(layout.Width));
    }
    out->Table = table;
    return true;
}

}  // namespace asset
