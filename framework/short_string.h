#pragma once
// Length-prefixed text cells of the fighter record (asset names, victory-quote lines). The bytes are kept
// exactly as written (CP932 for Japanese text); decoding happens only when text is drawn.
#include <cstdint>
#include <string_view>

inline constexpr int32_t kShortStringCapacity = 255;

struct TShortString {
    uint8_t Length;
    char Bytes[kShortStringCapacity];
};
static_assert(sizeof(TShortString) == 256);

// Stores text, cutting it at 255 bytes; the bytes after the new length are cleared so stale text never
// shows through a later, longer read.
inline void SetShortString(TShortString& cell, std::string_view text) {
    const size_t n =
        text.size() < static_cast<size_t>(kShortStringCapacity) ? text.size() : kShortStringCapacity;
    for (size_t i = 0; i < static_cast<size_t>(kShortStringCapacity); ++i) {
        cell.Bytes[i] = i < n ? text[i] : '\0';
    }
    cell.Length = static_cast<uint8_t>(n);
}

inline std::string_view ShortStringView(const TShortString& cell) {
    return std::string_view(cell.Bytes, cell.Length);
}
