#include "render/gpc_format.h"

namespace asset {

void ScrambleGpc(std::span<uint8_t> bytes) {
    for (uint8_t& b : bytes) b ^= kGpcKey;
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
