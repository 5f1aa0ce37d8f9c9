/*
 * Decodes and encodes the fixed-size little-endian tables of the fighter and stage files: sprite
 * rectangles, boxes, anchors, common-action cells and stage layers. Each decoder first checks that
 * the buffer holds at least the full table, then reads every field at its fixed offset. It
 * therefore writes nothing on failure and ignores any bytes past the table. Each encoder writes
 * the same fields in the same order, one int32 at a time.
 */
#include "render/data_formats.h"

#include "render/byte_order.h"

namespace asset {

namespace {

// Longer buffers pass; only a short one fails, with reason giving both sizes.
bool CheckLength(std::span<const uint8_t> file, size_t need, const char* what, std::string* reason) {
    if (file.size() >= need) return true;
    if (reason) {
        *reason =
            "file is " + std::to_string(file.size()) + " bytes, " + what + " needs " + std::to_string(need);
    }
    return false;
}

// Reads count int32 fields starting at byte at.
void GetFields(std::span<const uint8_t> file, size_t at, int32_t* fields, size_t count) {
    // There is no bounds check here, because every caller has already passed CheckLength.
    for (size_t i = 0; i < count; ++i) fields[i] = GetI32(file, at + 4 * i);
}

// The fields come in the order X1, Y1, X2, Y2, the same order PutBox writes.
TBox GetBox(std::span<const uint8_t> file, size_t at) {
    int32_t f[4];
    GetFields(file, at, f, 4);
    return TBox{f[0], f[1], f[2], f[3]};
}

void PutBox(std::vector<uint8_t>& out, const TBox& box) {
    PutI32(out, box.X1);
    PutI32(out, box.Y1);
    PutI32(out, box.X2);
    PutI32(out, box.Y2);
}

}  // namespace

bool DecodeSpt(std::span<const uint8_t> file, std::span<TSptRecord, kSptRecordCount> out,
               std::string* reason) {
    if (!CheckLength(file, kSptFileSize, "a sprite-rectangle table (512 records of 28 bytes)", reason)) {
        return false;
    }
    // Seven int32s, 28 bytes per record, fill TSptRecord in declaration order, which is the order
    // EncodeSpt writes; record 3 starts at byte 84.
    for (size_t i = 0; i < kSptRecordCount; ++i) {
        int32_t f[7];
        GetFields(file, i * kSptRecordSize, f, 7);
        out[i] = TSptRecord{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    }
    return true;
}

std::vector<uint8_t> EncodeSpt(std::span<const TSptRecord, kSptRecordCount> records) {
    std::vector<uint8_t> out;
    out.reserve(kSptFileSize);
    for (const TSptRecord& r : records) {
        PutI32(out, r.Left);
        PutI32(out, r.Top);
        PutI32(out, r.Width);
        PutI32(out, r.Height);
        PutI32(out, r.OffsetX);
        PutI32(out, r.OffsetY);
        PutI32(out, r.FootHeight);
    }
    return out;
}

bool DecodeCrr(std::span<const uint8_t> file, std::span<TCellBoxes, kCrrRecordCount> out,
               std::string* reason) {
    if (!CheckLength(file, kCrrFileSize, "a box table (1024 records of 84 bytes)", reason)) return false;
    for (size_t i = 0; i < kCrrRecordCount; ++i) {
        // A record holds five 16-byte boxes at offsets 0 to 64 and then LandingCell at 80; record
        // 2's PushBox starts at 168 + 64 = 232.
        const size_t at = i * kCrrRecordSize;
        TCellBoxes& b = out[i];
        b.AttackBox1 = GetBox(file, at + 0);
        b.AttackBox2 = GetBox(file, at + 16);
        b.HurtBox1 = GetBox(file, at + 32);
        b.HurtBox2 = GetBox(file, at + 48);
        b.PushBox = GetBox(file, at + 64);
        b.LandingCell = GetI32(file, at + 80);
    }
    return true;
}

std::vector<uint8_t> EncodeCrr(std::span<const TCellBoxes, kCrrRecordCount> records) {
    std::vector<uint8_t> out;
    out.reserve(kCrrFileSize);
    for (const TCellBoxes& b : records) {
        PutBox(out, b.AttackBox1);
        PutBox(out, b.AttackBox2);
        PutBox(out, b.HurtBox1);
        PutBox(out, b.HurtBox2);
        PutBox(out, b.PushBox);
        PutI32(out, b.LandingCell);
    }
    return out;
}

bool DecodeAxs(std::span<const uint8_t> file, std::span<TCellAnchor, kAxsRecordCount> out,
               std::string* reason) {
    if (!CheckLength(file, kAxsFileSize, "an anchor table (1024 records of 8 bytes)", reason)) return false;
    for (size_t i = 0; i < kAxsRecordCount; ++i) {
        // X sits at byte 8i and Y at 8i + 4.
        out[i] = TCellAnchor{GetI32(file, i * kAxsRecordSize), GetI32(file, i * kAxsRecordSize + 4)};
    }
    return true;
}

std::vector<uint8_t> EncodeAxs(std::span<const TCellAnchor, kAxsRecordCount> records) {
    std::vector<uint8_t> out;
    out.reserve(kAxsFileSize);
    for (const TCellAnchor& a : records) {
        PutI32(out, a.X);
        PutI32(out, a.Y);
    }
    return out;
}

bool DecodeDge(std::span<const uint8_t> file, TCommonActionCells* out, std::string* reason) {
    if (!CheckLength(file, kDgeFileSize, "a common-action cell record (86 entries of 4 bytes)", reason)) {
        return false;
    }
    // The entries are consecutive int32s starting at byte 0.
    GetFields(file, 0, out->Entries, kCommonCellCount);
    return true;
}

std::vector<uint8_t> EncodeDge(const TCommonActionCells& cells) {
    std::vector<uint8_t> out;
    out.reserve(kDgeFileSize);
    for (int32_t entry : cells.Entries) PutI32(out, entry);
    return out;
}

bool DecodeBgg(std::span<const uint8_t> file, std::span<TStageLayer, kBggLayerCount> layers, uint8_t* count,
               std::string* reason) {
    if (!CheckLength(file, kBggFileSize, "a stage layout (64 layers of 36 bytes and a count byte)", reason)) {
        return false;
    }
    // Nine int32s fill TStageLayer in declaration order, which EncodeBgg spells out: SrcX, SrcY,
    // Width, Height, X, Y, Layer, BlendMode, Parallax. The count byte is read after the layers.
    for (size_t i = 0; i < kBggLayerCount; ++i) {
        int32_t f[9];
        GetFields(file, i * kBggLayerSize, f, 9);
        layers[i] = TStageLayer{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
    }
    *count = file[kBggCountOffset];
    return true;
}

std::vector<uint8_t> EncodeBgg(std::span<const TStageLayer, kBggLayerCount> layers, uint8_t count) {
    std::vector<uint8_t> out;
    out.reserve(kBggFileSize);
    for (const TStageLayer& l : layers) {
        for (int32_t f : {l.SrcX, l.SrcY, l.Width, l.Height, l.X, l.Y, l.Layer, l.BlendMode, l.Parallax}) {
            PutI32(out, f);
        }
    }
    // The count byte follows the 64 layers of 36 bytes, which puts it at byte 2304.
    out.push_back(count);
    return out;
}

}  // namespace asset
