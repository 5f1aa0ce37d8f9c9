/*
 * Reads and writes RIFF/WAVE clips held in memory. ParseWav walks the chunks after the 12-byte
 * RIFF header, takes the first "fmt " and the first "data" chunk, and stops once it has both. It
 * then has CheckFormat vet the format and trims a data chunk that runs past the end of the file to
 * whole sample blocks. EncodeWav puts a fixed 44-byte header in front of the samples. Both share
 * the little-endian Get/Put helpers and Fail, which stores a reason and returns false.
 */
#include "framework/wav.h"

#include <cstring>

namespace {

constexpr uint32_t kMinRate = 100;
constexpr uint32_t kMaxRate = 200000;
// The fields a format chunk must hold. Shorter chunks are refused, and the extra bytes of longer
// ones are skipped by the chunk walk.
constexpr uint32_t kFormatFieldsBytes = 16;

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
void Put16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>* out, const char* tag) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(tag[i]));
}
bool IsTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

bool Fail(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

std::string Num(uint64_t v) { return std::to_string(v); }

// The checks run in order, and the first failure gives the reason. Block align must equal channels
// * bits / 8, so 2 channels of 16 bits need 4; once this passes, blockAlign is at least 1.
bool CheckFormat(const plat::WaveFormat& f, std::string* reason) {
    if (f.formatTag != plat::kWaveFormatPcm)
        return Fail(reason, "format tag " + Num(f.formatTag) + " is not PCM");
    if (f.channels < 1 || f.channels > 2) return Fail(reason, Num(f.channels) + " channels (1 or 2 allowed)");
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) {
        return Fail(reason, Num(f.bitsPerSample) + " bits per sample (8 or 16 allowed)");
    }
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) {
        return Fail(reason, "block align " + Num(f.blockAlign) + " does not fit " + Num(f.channels) +
                                " channels of " + Num(f.bitsPerSample) + " bits");
    }
    if (f.samplesPerSec < kMinRate || f.samplesPerSec > kMaxRate) {
        return Fail(reason, "sample rate " + Num(f.samplesPerSec) + " outside " + Num(kMinRate) + ".." +
                                Num(kMaxRate));
    }
    return true;
}

}  // namespace

bool ParseWav(std::span<const uint8_t> file, TWavInfo* info, std::string* reason) {
    const uint64_t size = file.size();
    const uint8_t* bytes = file.data();
    // Above 4 GB the offsets would not fit TWavInfo's 32-bit fields. At or below it, the later
    // casts of body and chunk sizes keep their values.
    if (size > UINT32_MAX) return Fail(reason, "larger than 4 GB");
    if (size < 12) return Fail(reason, "only " + Num(size) + " bytes, too short for a RIFF header");
    if (!IsTag(bytes, "RIFF")) return Fail(reason, "not a RIFF file");
    if (!IsTag(bytes + 8, "WAVE")) return Fail(reason, "a RIFF file but not WAVE");

    bool haveFormat = false;
    bool haveData = false;
    TWavInfo found;
    // 64-bit positions: chunk sizes come from the file and may be anything.
    uint64_t pos = 12;
    // Ends at the first pair found or when fewer than 8 bytes remain for a chunk header; a
    // trailing fragment shorter than that is ignored.
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        const uint8_t* header = bytes + pos;
        const uint64_t chunkSize = Get32(header + 4);
        const uint64_t body = pos + 8;
        const uint64_t present = size - body;
        // A repeated "fmt " or "data" chunk falls through and is skipped, so the first of each
        // counts.
        if (IsTag(header, "fmt ") && !haveFormat) {
            if (chunkSize < kFormatFieldsBytes) {
                return Fail(reason, "format chunk of " + Num(chunkSize) + " bytes, fewer than 16");
            }
            if (chunkSize > present) return Fail(reason, "format chunk cut short by the end of the file");
            const uint8_t* f = bytes + body;
            found.Format.formatTag = Get16(f);
            found.Format.channels = Get16(f + 2);
            found.Format.samplesPerSec = Get32(f + 4);
            found.Format.avgBytesPerSec = Get32(f + 8);
            found.Format.blockAlign = Get16(f + 12);
            found.Format.bitsPerSample = Get16(f + 14);
            haveFormat = true;
        } else if (IsTag(header, "data") && !haveData) {
            found.DataOffset = static_cast<uint32_t>(body);
            found.DeclaredDataSize = static_cast<uint32_t>(chunkSize);
            haveData = true;
        }
        // An odd chunk size is followed by a pad byte, so a 5-byte chunk whose body starts at 20
        // puts the next header at 26. An oversized chunk pushes pos past size and ends the walk,
        // so an oversized data chunk met before "fmt " leaves the format missing.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) return Fail(reason, "no complete \"fmt \" chunk");
    if (!haveData) return Fail(reason, "no \"data\" chunk");
    if (!CheckFormat(found.Format, reason)) return false;

    const uint64_t present = size - found.DataOffset;
    // A cut data chunk is trimmed: with 1001 bytes after DataOffset and blockAlign 4, DataSize
    // becomes 1000.
    if (found.DeclaredDataSize <= present) {
        found.DataSize = found.DeclaredDataSize;
    } else {
        // Cut short: keep the whole sample blocks that are there.
        found.DataSize = static_cast<uint32_t>(present - present % found.Format.blockAlign);
    }
    // Also reached when less than one whole block is present.
    if (found.DataSize == 0) return Fail(reason, "no sample data");
    if (info) *info = found;
    return true;
}

std::vector<uint8_t> EncodeWav(const plat::WaveFormat& format, std::span<const uint8_t> samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size());
    const uint32_t pad = dataSize & 1;
    std::vector<uint8_t> out;
    out.reserve(kWavHeaderBytes + dataSize + pad);
    PutTag(&out, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: 4 for "WAVE", 24 for the fmt
    // chunk, 8 for the data header, then the samples and the pad.
    Put32(&out, 36 + dataSize + pad);
    PutTag(&out, "WAVE");
    PutTag(&out, "fmt ");
    Put32(&out, kFormatFieldsBytes);
    Put16(&out, format.formatTag);
    Put16(&out, format.channels);
    Put32(&out, format.samplesPerSec);
    Put32(&out, format.avgBytesPerSec);
    Put16(&out, format.blockAlign);
    Put16(&out, format.bitsPerSample);
    PutTag(&out, "data");
    Put32(&out, dataSize);
    // Growing with zeros supplies the pad byte after an odd count; the samples are then copied
    // over the zeros.
    out.resize(kWavHeaderBytes + dataSize + pad, 0);
    if (dataSize > 0) std::memcpy(out.data() + kWavHeaderBytes, samples.data(), dataSize);
    return out;
}
