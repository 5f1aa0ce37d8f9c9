#include "render/gpc_format.h"

#include <cstring>

#include "render/vector_types.h"

namespace asset {

void ScrambleGpc(std::span<uint8_t> bytes) {
    // 16 bytes at a time in one vector register (a sheet is hundreds of kilobytes), the rest one by one.
    using pixel_vectors::TBytes16;
    const TBytes16 key = TBytes16{} + kGpcKey;
    uint8_t* p = bytes.data();
    const size_t n = bytes.size();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        TBytes16 v;
        std::memcpy(&v, p + i, sizeof v);
        v ^= key;
        std::memcpy(p + i, &v, sizeof v);
    }
    for (; i < n; ++i) p[i] ^= kGpcKey;
}

std::vector<uint8_t> EncodeGpc(int32_t width, int32_t height, const uint8_t* pixels, int32_t pitch,
                               std::span<const TBmpColor> colors) {
    std::vector<uint8_t> file = EncodeIndexedBmp(width, height, pixels, pitch, colors);
    ScrambleGpc(file);
    return file;
}

bool DecodeGpc(std::span<const uint8_t> file, TIndexedImage* out, std::string* reason) {
    std::vector<uint8_t> plain(file.begin(), file.end());
    ScrambleGpc(plain);
    return DecodeIndexedBmp(plain, out, reason);
}

}  // namespace asset
