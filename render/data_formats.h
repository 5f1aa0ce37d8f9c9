#pragma once
// The fighters' and stages' fixed-size record files on byte buffers: sprite rectangles (".SPT"), boxes
// per cell (".CRR"), anchors per cell (".axs"), common-action cells (".DGE") and stage layers (".BGG").
// Every field is a little-endian int32 decoded on its own. A decoder checks the length first and writes
// nothing when the file is too short; longer files are read only as far as the records go.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/data_records.h"
#include "render/stage_layer.h"

namespace asset {

inline constexpr size_t kSptRecordCount = 512;
inline constexpr size_t kSptRecordSize = 28;
inline constexpr size_t kSptFileSize = kSptRecordCount * kSptRecordSize;  // 14,336

inline constexpr size_t kCrrRecordCount = 1024;
inline constexpr size_t kCrrRecordSize = 84;
inline constexpr size_t kCrrFileSize = kCrrRecordCount * kCrrRecordSize;  // 86,016

inline constexpr size_t kAxsRecordCount = 1024;
inline constexpr size_t kAxsRecordSize = 8;
inline constexpr size_t kAxsFileSize = kAxsRecordCount * kAxsRecordSize;  // 8,192

inline constexpr size_t kDgeFileSize = 4 * static_cast<size_t>(kCommonCellCount);  // 344

inline constexpr size_t kBggLayerCount = kStageLayerCapacity;
inline constexpr size_t kBggLayerSize = 36;
inline constexpr size_t kBggCountOffset = kBggLayerCount * kBggLayerSize;  // 2,304
inline constexpr size_t kBggFileSize = kBggCountOffset + 1;                // 2,305

// A sprite rectangle as the file stores it: width and height, not right and bottom.
struct TSptRecord {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t FootHeight = 0;
    bool operator==(const TSptRecord&) const = default;
};

bool DecodeSpt(std::span<const uint8_t> file, std::span<TSptRecord, kSptRecordCount> out,
               std::string* reason);
std::vector<uint8_t> EncodeSpt(std::span<const TSptRecord, kSptRecordCount> records);

bool DecodeCrr(std::span<const uint8_t> file, std::span<TCellBoxes, kCrrRecordCount> out,
               std::string* reason);
std::vector<uint8_t> EncodeCrr(std::span<const TCellBoxes, kCrrRecordCount> records);

bool DecodeAxs(std::span<const uint8_t> file, std::span<TCellAnchor, kAxsRecordCount> out,
               std::string* reason);
std::vector<uint8_t> EncodeAxs(std::span<const TCellAnchor, kAxsRecordCount> records);

bool DecodeDge(std::span<const uint8_t> file, TCommonActionCells* out, std::string* reason);
std::vector<uint8_t> EncodeDge(const TCommonActionCells& cells);

// The 64 layers and the count byte at 2304.
bool DecodeBgg(std::span<const uint8_t> file, std::span<TStageLayer, kBggLayerCount> layers, uint8_t* count,
               std::string* reason);
std::vector<uint8_t> EncodeBgg(std::span<const TStageLayer, kBggLayerCount> layers, uint8_t count);

}  // namespace asset
