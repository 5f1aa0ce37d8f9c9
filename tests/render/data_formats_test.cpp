// Fighter and stage record files on byte buffers.
#include "render/data_formats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/byte_order.h"

namespace {

// Distinct values, some negative, so a swapped or shifted field shows.
int32_t Value(size_t record, size_t field) {
    // Example: record 5, field 2 gives 500 + 14 + 1 = 515, kept positive since 7 % 3 != 0. Record
    // 0, field 0 gives -1.
    const int32_t v = static_cast<int32_t>(record * 100 + field * 7 + 1);
    return (record + field) % 3 == 0 ? -v : v;
}

// Each record is seven 32-bit fields, 28 bytes, so 14336 bytes hold 512 records. Left is the first
// field and Width the third (+8). FootHeight is the seventh (+24).
TEST(SptFile, FieldsAreLittleEndianInFileOrderAndRoundTrip) {
    std::array<asset::TSptRecord, asset::kSptRecordCount> records{};
    for (size_t i = 0; i < records.size(); ++i) {
        records[i] = {Value(i, 0), Value(i, 1), Value(i, 2), Value(i, 3),
                      Value(i, 4), Value(i, 5), Value(i, 6)};
    }
    // Each byte of 0x04030201 differs, so the check below shows the least significant byte is
    // written first, at record 1's offset 28.
    records[1].Left = 0x04030201;
    const auto file = asset::EncodeSpt(records);
    ASSERT_EQ(file.size(), 14336u);
    EXPECT_EQ(file[28], 0x01);
    EXPECT_EQ(file[29], 0x02);
    EXPECT_EQ(file[30], 0x03);
    EXPECT_EQ(file[31], 0x04);
    // Record 5 starts at 5 * 28 = 140, and Width sits 8 bytes into it.
    EXPECT_EQ(asset::GetI32(file, 5 * 28 + 8), records[5].Width);
    EXPECT_EQ(asset::GetI32(file, 5 * 28 + 24), records[5].FootHeight);

    std::array<asset::TSptRecord, asset::kSptRecordCount> back{};
    std::string reason;
    ASSERT_TRUE(asset::DecodeSpt(file, back, &reason)) << reason;
    // The decoded records must match the originals field by field, which catches any swapped field
    // order.
    EXPECT_EQ(back, records);
}

// Each record is five 16-byte boxes (X1, Y1, X2, Y2), AttackBox1 to PushBox in that order, then
// LandingCell at +80. That makes 84 bytes, and 1024 records make 86016.
TEST(CrrFile, BoxesSitAtTheirOffsetsAndRoundTrip) {
    // Allocated on the heap, which keeps the 1024-record array off the stack.
    auto records = std::make_unique<std::array<TCellBoxes, asset::kCrrRecordCount>>();
    for (size_t i = 0; i < records->size(); ++i) {
        TCellBoxes& b = (*records)[i];
        // The boxes take field numbers 0 to 19 in file order and LandingCell takes 20, so every
        // int32 in a record gets its own value.
        TBox* boxes[] = {&b.AttackBox1, &b.AttackBox2, &b.HurtBox1, &b.HurtBox2, &b.PushBox};
        for (size_t k = 0; k < 5; ++k) {
            *boxes[k] = TBox{Value(i, 4 * k), Value(i, 4 * k + 1), Value(i, 4 * k + 2), Value(i, 4 * k + 3)};
        }
        b.LandingCell = Value(i, 20);
    }
    const auto file = asset::EncodeCrr(*records);
    ASSERT_EQ(file.size(), 86016u);
    const TCellBoxes& r3 = (*records)[3];
    // Record 3 starts at 3 * 84 = 252. Each check adds the box's 16-byte slot and the coordinate's
    // 4-byte place within the box.
    const size_t at = 3 * 84;
    EXPECT_EQ(asset::GetI32(file, at + 0), r3.AttackBox1.X1);
    EXPECT_EQ(asset::GetI32(file, at + 16 + 4), r3.AttackBox2.Y1);
    EXPECT_EQ(asset::GetI32(file, at + 32 + 8), r3.HurtBox1.X2);
    EXPECT_EQ(asset::GetI32(file, at + 48 + 12), r3.HurtBox2.Y2);
    EXPECT_EQ(asset::GetI32(file, at + 64), r3.PushBox.X1);
    EXPECT_EQ(asset::GetI32(file, at + 80), r3.LandingCell);

    auto back = std::make_unique<std::array<TCellBoxes, asset::kCrrRecordCount>>();
    std::string reason;
    ASSERT_TRUE(asset::DecodeCrr(file, *back, &reason)) << reason;
    // Re-encoding the decoded records must reproduce the file byte for byte, which checks every
    // field of every record at once.
    EXPECT_EQ(asset::EncodeCrr(*back), file);
    EXPECT_EQ((*back)[1023].PushBox.Y2, (*records)[1023].PushBox.Y2);
}

// Each anchor is X then Y, 8 bytes, so 1024 anchors make 8192 bytes.
TEST(AxsFile, AnchorsRoundTrip) {
    std::array<TCellAnchor, asset::kAxsRecordCount> records{};
    for (size_t i = 0; i < records.size(); ++i) records[i] = {Value(i, 0), Value(i, 1)};
    const auto file = asset::EncodeAxs(records);
    ASSERT_EQ(file.size(), 8192u);
    // Record 9 starts at 72, and Y is its second int32.
    EXPECT_EQ(asset::GetI32(file, 9 * 8 + 4), records[9].Y);
    std::array<TCellAnchor, asset::kAxsRecordCount> back{};
    // A null reason pointer is accepted when only success matters.
    ASSERT_TRUE(asset::DecodeAxs(file, back, nullptr));
    for (size_t i = 0; i < back.size(); ++i) {
        ASSERT_EQ(back[i].X, records[i].X) << i;
        ASSERT_EQ(back[i].Y, records[i].Y) << i;
    }
}

// 344 bytes hold 86 four-byte entries with no header, so entry n starts at byte 4n.
TEST(DgeFile, EntryNIsAtFourN) {
    TCommonActionCells cells{};
    for (int32_t n = 0; n < kCommonCellCount; ++n) cells.Entries[n] = Value(static_cast<size_t>(n), 3);
    const auto file = asset::EncodeDge(cells);
    ASSERT_EQ(file.size(), 344u);
    EXPECT_EQ(asset::GetI32(file, 4 * 47), cells.Entries[47]);
    TCommonActionCells back{};
    ASSERT_TRUE(asset::DecodeDge(file, &back, nullptr));
    for (int32_t n = 0; n < kCommonCellCount; ++n) EXPECT_EQ(back.Entries[n], cells.Entries[n]) << n;
}

// Each layer is nine int32 fields, 36 bytes, with Parallax last at +32. The 64 layers take 2304
// bytes, and the layer count is one byte at offset 2304.
TEST(BggFile, LayersThenTheCountByte) {
    std::array<TStageLayer, asset::kBggLayerCount> layers{};
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i] = {Value(i, 0), Value(i, 1), Value(i, 2), Value(i, 3), Value(i, 4),
                     Value(i, 5), Value(i, 6), Value(i, 7), Value(i, 8)};
    }
    const auto file = asset::EncodeBgg(layers, 2);
    ASSERT_EQ(file.size(), 2305u);
    EXPECT_EQ(file[2304], 2);
    EXPECT_EQ(asset::GetI32(file, 63 * 36 + 32), layers[63].Parallax);
    std::array<TStageLayer, asset::kBggLayerCount> back{};
    uint8_t count = 0;
    ASSERT_TRUE(asset::DecodeBgg(file, back, &count, nullptr));
    EXPECT_EQ(back, layers);
    EXPECT_EQ(count, 2);
}

// Each decoder with a file one byte short (fails, writes nothing), exactly long enough and longer
// (both read the leading records only).
TEST(RecordFiles, ShortFilesFailWithoutWritingAndLongFilesReadTheirRecords) {
    // Each case pairs a decoder with its exact file size. Its lambda decodes into a zeroed target
    // and reports a change when fields at the start or end of the target are nonzero.
    struct Case {
        const char* what;
        size_t size;
        // Decodes a file of 0x11 bytes; returns whether it worked and whether the target changed.
        std::function<bool(std::span<const uint8_t>, bool* changed)> decode;
    };
    const Case cases[] = {
        {"spt", asset::kSptFileSize,
         [](std::span<const uint8_t> f, bool* changed) {
             std::array<asset::TSptRecord, asset::kSptRecordCount> out{};
             // Every byte of the test file is 0x11, so any field the decoder fills reads as a
             // nonzero 0x11111111. A target still all zero therefore means nothing was written.
             const bool ok = asset::DecodeSpt(f, out, nullptr);
             *changed = out[511].FootHeight != 0;
             return ok;
         }},
        {"crr", asset::kCrrFileSize,
         [](std::span<const uint8_t> f, bool* changed) {
             auto out = std::make_unique<std::array<TCellBoxes, asset::kCrrRecordCount>>();
             const bool ok = asset::DecodeCrr(f, *out, nullptr);
             *changed = (*out)[0].AttackBox1.X1 != 0 || (*out)[1023].LandingCell != 0;
             return ok;
         }},
        {"axs", asset::kAxsFileSize,
         [](std::span<const uint8_t> f, bool* changed) {
             std::array<TCellAnchor, asset::kAxsRecordCount> out{};
             const bool ok = asset::DecodeAxs(f, out, nullptr);
             *changed = out[0].X != 0 || out[1023].Y != 0;
             return ok;
         }},
        {"dge", asset::kDgeFileSize,
         [](std::span<const uint8_t> f, bool* changed) {
             TCommonActionCells out{};
             const bool ok = asset::DecodeDge(f, &out, nullptr);
             *changed = out.Entries[0] != 0 || out.Entries[85] != 0;
             return ok;
         }},
        {"bgg", asset::kBggFileSize,
         [](std::span<const uint8_t> f, bool* changed) {
             std::array<TStageLayer, asset::kBggLayerCount> out{};
             uint8_t count = 0;
             const bool ok = asset::DecodeBgg(f, out, &count, nullptr);
             *changed = count != 0 || out[63].Parallax != 0;
             return ok;
         }},
    };
    for (const Case& c : cases) {
        // The sizes are empty, one int32, one byte short, exact, one byte over, and a page over.
        // For dge that is 0, 4, 343, 344, 345 and 4440 bytes.
        for (size_t size : {size_t{0}, size_t{4}, c.size - 1, c.size, c.size + 1, c.size + 4096}) {
            const std::vector<uint8_t> file(size, 0x11);
            bool changed = false;
            const bool ok = c.decode(file, &changed);
            // Decoding succeeds exactly when the file is at least the record size, so trailing
            // bytes are ignored.
            EXPECT_EQ(ok, size >= c.size) << c.what << " of " << size << " bytes";
            // A failed decode must leave the target untouched, and a successful one must have
            // filled it.
            EXPECT_EQ(changed, ok) << c.what << " of " << size << " bytes";
        }
    }
}

TEST(RecordFiles, ShortFileReasonGivesBothSizes) {
    std::array<asset::TSptRecord, asset::kSptRecordCount> out{};
    // One byte under the 14336-byte file size. The reason text must name both the actual size and
    // the needed size.
    const std::vector<uint8_t> file(14335, 0);
    std::string reason;
    ASSERT_FALSE(asset::DecodeSpt(file, out, &reason));
    EXPECT_NE(reason.find("14335"), std::string::npos) << reason;
    EXPECT_NE(reason.find("14336"), std::string::npos) << reason;
}

}  // namespace
