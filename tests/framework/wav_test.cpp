// Reading and writing PCM WAVE files.
#include "framework/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds a consistent PCM format. blockAlign is the byte size of one frame, and avgBytesPerSec
// follows from it: 2 channels of 16 bits at 22050 Hz give 4 and 88200.
plat::WaveFormat WaveFormatOf(uint16_t channels, uint32_t rate, uint16_t bits) {
    plat::WaveFormat f;
    f.formatTag = plat::kWaveFormatPcm;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

std::vector<uint8_t> Ramp(size_t n) {
    std::vector<uint8_t> v(n);
    // Bytes i * 7 + 3, wrapping at 256, so neighbouring bytes differ and the first byte is 3.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
    return v;
}

// Little-endian readers; U32 joins two U16 halves, low half first.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | uint32_t{U16(b, at + 2)} << 16; }

void Put16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>* out, const std::string& tag) {
    out->insert(out->end(), tag.begin(), tag.end());
}

// A file assembled chunk by chunk, for layouts the canonical writer does not make.
struct ChunkFile {
    // The RIFF header followed by the chunks in call order. The RIFF size field stays 0 until Done
    // fills it.
    std::vector<uint8_t> bytes;
    ChunkFile() {
        PutTag(&bytes, "RIFF");
        Put32(&bytes, 0);  // patched by Done
        PutTag(&bytes, "WAVE");
    }
    // Appends the tag, the 32-bit body size and the body. The size counts only the body. An odd
    // body gets a zero pad byte after it unless pad is false, keeping the next chunk on an even
    // offset.
    ChunkFile& Chunk(const std::string& tag, const std::vector<uint8_t>& body, bool pad = true) {
        PutTag(&bytes, tag);
        Put32(&bytes, static_cast<uint32_t>(body.size()));
        bytes.insert(bytes.end(), body.begin(), body.end());
        if (pad && body.size() % 2 == 1) bytes.push_back(0);
        return *this;
    }
    // Writes the 16-byte PCM format body, then extra zero bytes. extra 2 gives the 18-byte form;
    // extra 3 makes an odd 19-byte chunk that Chunk then pads.
    ChunkFile& Fmt(const plat::WaveFormat& f, size_t extra = 0) {
        std::vector<uint8_t> body;
        Put16(&body, f.formatTag);
        Put16(&body, f.channels);
        Put32(&body, f.samplesPerSec);
        Put32(&body, f.avgBytesPerSec);
        Put16(&body, f.blockAlign);
        Put16(&body, f.bitsPerSample);
        body.resize(body.size() + extra, 0);
        return Chunk("fmt ", body);
    }
    std::vector<uint8_t> Done() {
        // The RIFF size counts everything after the tag and the size field themselves, so 8 is
        // subtracted; it is stored little-endian at offsets 4 to 7.
        const uint32_t size = static_cast<uint32_t>(bytes.size() - 8);
        for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
        return bytes;
    }
};

TEST(Wav, CanonicalFileReadsByTheFixedOffsets) {
    // Rates 100 and 200000 are the edges that are accepted; 99 and 200001 are refused in
    // RefusesWhatIsNotAPlayableClip.
    const plat::WaveFormat formats[] = {WaveFormatOf(1, 22050, 8), WaveFormatOf(1, 44100, 16),
                                        WaveFormatOf(2, 11025, 8), WaveFormatOf(2, 48000, 16),
                                        WaveFormatOf(1, 100, 8),   WaveFormatOf(2, 200000, 16)};
    for (const plat::WaveFormat& f : formats) {
        // 1001 is odd, so the writer must add a pad byte after the samples.
        for (size_t n : {size_t{4}, size_t{1000}, size_t{1001}}) {
            SCOPED_TRACE(testing::Message() << f.channels << " ch " << f.samplesPerSec << " Hz "
                                            << f.bitsPerSample << " bit, " << n << " bytes");
            const std::vector<uint8_t> file = EncodeWav(f, Ramp(n));
            TWavInfo info;
            std::string reason;
            ASSERT_TRUE(ParseWav(file, &info, &reason)) << reason;
            // The writer's fixed layout: a 12-byte RIFF header, the fmt chunk header at 12 with
            // its 16-byte body at 20 to 35, the data tag at 36, the data size at 40 and the
            // samples from 44.
            EXPECT_EQ(info.Format.formatTag, U16(file, 20));
            EXPECT_EQ(info.Format.channels, U16(file, 22));
            EXPECT_EQ(info.Format.samplesPerSec, U32(file, 24));
            EXPECT_EQ(info.Format.avgBytesPerSec, U32(file, 28));
            EXPECT_EQ(info.Format.blockAlign, U16(file, 32));
            EXPECT_EQ(info.Format.bitsPerSample, U16(file, 34));
            EXPECT_EQ(info.DataSize, U32(file, 40));
            EXPECT_EQ(info.DataOffset, 44u);
            EXPECT_EQ(info.DataSize, n);
            EXPECT_EQ(std::vector<uint8_t>(file.begin() + 44, file.begin() + 44 + static_cast<ptrdiff_t>(n)),
                      Ramp(n));
            EXPECT_EQ(file.size() % 2, 0u);  // odd data gets its pad byte
            EXPECT_EQ(U32(file, 4), file.size() - 8);
        }
    }
}

TEST(Wav, WalksPastExtraChunksAndLongerFormatChunks) {
    const plat::WaveFormat f = WaveFormatOf(1, 22050, 16);
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"18-byte fmt", ChunkFile().Fmt(f, 2).Chunk("data", Ramp(100)).Done()},
        {"LIST before data", ChunkFile().Fmt(f).Chunk("LIST", Ramp(26)).Chunk("data", Ramp(100)).Done()},
        {"odd chunk padded", ChunkFile().Chunk("junk", Ramp(3)).Fmt(f, 3).Chunk("data", Ramp(100)).Done()},
        {"data before fmt", ChunkFile().Chunk("data", Ramp(100)).Fmt(f).Done()},
        {"trailing bytes",
         [&] {
             // Three bytes past the declared RIFF size; they must not stop the parse.
             std::vector<uint8_t> v = EncodeWav(f, Ramp(100));
             v.insert(v.end(), {1, 2, 3});
             return v;
         }()},
    };
    for (const auto& c : cases) {
        TWavInfo info;
        std::string reason;
        ASSERT_TRUE(ParseWav(c.file, &info, &reason)) << c.name << ": " << reason;
        EXPECT_EQ(info.DataSize, 100u) << c.name;
        EXPECT_EQ(info.Format.samplesPerSec, 22050u) << c.name;
        // Each layout puts the samples at a different offset, so DataOffset must land inside the
        // file, on a byte equal to the first ramp byte, 3.
        ASSERT_LE(info.DataOffset + info.DataSize, c.file.size()) << c.name;
        EXPECT_EQ(c.file[info.DataOffset], Ramp(1)[0]) << c.name;
    }
}

TEST(Wav, RefusesWhatIsNotAPlayableClip) {
    // Two 16-bit channels, so the right blockAlign is 4; the block-align cases set 2 and 0 against
    // that.
    const plat::WaveFormat good = WaveFormatOf(2, 22050, 16);
    auto with = [&](auto change) {
        plat::WaveFormat f = good;
        change(f);
        return EncodeWav(f, Ramp(64));
    };
    std::vector<uint8_t> notWave = EncodeWav(good, Ramp(64));
    // Offset 8 is the first letter of WAVE.
    notWave[8] = 'A';
    std::vector<uint8_t> hugeChunk =
        ChunkFile().Fmt(good).Chunk("LIST", Ramp(4)).Chunk("data", Ramp(64)).Done();
    // The 12-byte header and the 24-byte fmt chunk put the LIST tag at 36 and its size at 40.
    hugeChunk[40] = hugeChunk[41] = hugeChunk[42] = hugeChunk[43] = 0xFF;  // LIST claims 4 GB
    std::vector<uint8_t> hugeFmt = EncodeWav(good, Ramp(64));
    // Bytes 16 to 19 are the fmt chunk size; all 0xFF makes the chunk reach past the end of the
    // file.
    hugeFmt[16] = hugeFmt[17] = hugeFmt[18] = hugeFmt[19] = 0xFF;
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        const char* reasonPart;
    } cases[] = {
        {"empty", {}, "too short"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a RIFF"},
        {"not WAVE", notWave, "not WAVE"},
        {"float samples", with([](plat::WaveFormat& f) { f.formatTag = 3; }), "not PCM"},
        {"no channels", with([](plat::WaveFormat& f) { f.channels = 0; }), "channels"},
        {"three channels", with([](plat::WaveFormat& f) { f.channels = 3; }), "channels"},
        {"12 bits", with([](plat::WaveFormat& f) { f.bitsPerSample = 12; }), "bits"},
        {"24 bits", with([](plat::WaveFormat& f) { f.bitsPerSample = 24; }), "bits"},
        {"block align", with([](plat::WaveFormat& f) { f.blockAlign = 2; }), "block align"},
        {"block align 0", with([](plat::WaveFormat& f) { f.blockAlign = 0; }), "block align"},
        {"rate 99", with([](plat::WaveFormat& f) { f.samplesPerSec = 99; }), "rate"},
        {"rate 200001", with([](plat::WaveFormat& f) { f.samplesPerSec = 200001; }), "rate"},
        {"short fmt", ChunkFile().Chunk("fmt ", Ramp(14)).Chunk("data", Ramp(64)).Done(), "fewer than 16"},
        {"no fmt", ChunkFile().Chunk("data", Ramp(64)).Done(), "fmt"},
        {"no data", ChunkFile().Fmt(good).Chunk("LIST", Ramp(64)).Done(), "data"},
        {"empty data", EncodeWav(good, {}), "no sample data"},
        {"chunk past the end", hugeChunk, "data"},
        {"fmt past the end", hugeFmt, "format chunk cut short"},
    };
    for (const auto& c : cases) {
        std::string reason;
        // A null info pointer is accepted here, and each refusal must give a reason containing
        // reasonPart.
        EXPECT_FALSE(ParseWav(c.file, nullptr, &reason)) << c.name;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
    }
}

TEST(Wav, EveryCutGivesAnErrorOrAShorterClipOfWholeBlocks) {
    const plat::WaveFormat formats[] = {WaveFormatOf(1, 8000, 8), WaveFormatOf(2, 22050, 16)};
    for (const plat::WaveFormat& f : formats) {
        // Layout: a 12-byte header, a 26-byte fmt chunk (18-byte body), a LIST of 9 bytes plus a
        // pad (18 in all) and an 8-byte data header. So the 40 samples start at 64 and the file is
        // 104 bytes.
        const std::vector<uint8_t> whole =
            ChunkFile().Fmt(f, 2).Chunk("LIST", Ramp(9)).Chunk("data", Ramp(40)).Done();
        TWavInfo full;
        // A null reason pointer is accepted.
        ASSERT_TRUE(ParseWav(whole, &full, nullptr));
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << f.blockAlign << "-byte blocks, cut at " << cut);
            // Exactly the bytes present, so a read past the end shows under the address sanitizer.
            const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(cut));
            TWavInfo info;
            std::string reason;
            if (!ParseWav(part, &info, &reason)) {
                EXPECT_FALSE(reason.empty());
                continue;
            }
            // A cut inside the samples keeps only whole blocks. With 4-byte blocks, a cut at 70
            // leaves 6 bytes and gives DataSize 4. A cut at 66 leaves less than one block and must
            // be an error, since an empty clip is refused.
            EXPECT_LT(info.DataSize, full.DataSize);
            EXPECT_GT(info.DataSize, 0u);
            EXPECT_EQ(info.DataSize % f.blockAlign, 0u);
            EXPECT_EQ(info.DataOffset, full.DataOffset);
            EXPECT_LE(info.DataOffset + info.DataSize, cut);
            // DeclaredDataSize keeps the header's 40 even when fewer bytes are present.
            EXPECT_EQ(info.DeclaredDataSize, full.DataSize);
        }
    }
}

TEST(Wav, ADataChunkLongerThanTheFileKeepsItsWholeBlocks) {
    std::vector<uint8_t> file = EncodeWav(WaveFormatOf(2, 22050, 16), Ramp(10));  // 2 blocks of 4 and 2 bytes
    // Bytes 40 to 43 are the data size. 0x1000 = 4096 far exceeds the 10 bytes present, and
    // dropping the 2-byte partial block leaves 8.
    file[40] = 0x00;
    file[41] = 0x10;  // claims 4096 bytes
    TWavInfo info;
    ASSERT_TRUE(ParseWav(file, &info, nullptr));
    EXPECT_EQ(info.DataSize, 8u);
    EXPECT_EQ(info.DeclaredDataSize, 4096u);
}

}  // namespace
