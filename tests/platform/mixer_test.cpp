// The sound mixer: gains, resampling, start offsets, ends and loops, saturation, and mixing the live
// sound buffers.
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_state.h"

namespace {

using plat::mix::Clip;
using plat::mix::Voice;

// 16-bit little-endian bytes of interleaved samples.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
    // Each sample is cast to uint16_t so a negative one keeps its two's-complement bits, then
    // stored low byte first; for example -601 is 0xFDA7 and becomes the bytes 0xA7, 0xFD.
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        const auto u = static_cast<uint16_t>(s);
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
    return bytes;
}

// Mixes one voice alone into frames stereo frames and returns the 16-bit result.
std::vector<int16_t> MixAlone(const Clip& clip, Voice* voice, int32_t frames, uint32_t deviceRate) {
    // Two float sums per frame, left then right, start at zero because MixVoice adds into them;
    // FinishMix then turns every sum into one 16-bit sample.
    std::vector<float> sums(2 * static_cast<size_t>(frames), 0.0f);
    plat::mix::MixVoice(clip, voice, sums.data(), frames, deviceRate);
    std::vector<int16_t> out(sums.size());
    plat::mix::FinishMix(sums.data(), out.data(), static_cast<int32_t>(out.size()));
    return out;
}

// Interleaved stereo puts the left sample at each even index, so this keeps indices 0, 2, 4 and so
// on.
std::vector<int16_t> Lefts(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

// Volume and pan are in hundredths of a decibel, as the table bears out: volume -500 gives
// 10^(-500/2000) = 0.56234 on both sides, and pan 2000 lowers only the left side, by 20 dB to 0.1.
struct GainCase {
    int32_t volume;
    int32_t pan;
    float left;
    float right;
};

TEST(MixerGains, VolumeAndPanLawPerSide) {
    const GainCase cases[] = {
        {0, 0, 1.0f, 1.0f},
        {-500, 0, 0.56234f, 0.56234f},    // the game's sound-effect volume
        {0, 10000, 0.0f, 1.0f},           // hard right: left silent
        {0, -10000, 1.0f, 0.0f},          // hard left: right silent
        {0, -5000, 1.0f, 0.0031623f},     // right side 50 dB down
        {0, 2000, 0.1f, 1.0f},            // left side 20 dB down
        {-500, 600, 0.28184f, 0.56234f},  // volume and pan add up on the lowered side
        {-10000, 0, 0.0f, 0.0f},          // silence
        {-6000, -5000, 0.001f, 0.0f},     // past -100 dB in total is silence
        {0, 20000, 0.0f, 1.0f},           // out-of-range pan is taken as the extreme
    };
    // A negative pan lowers only the right side and a positive one only the left; volume adds to
    // the lowered side, so -500 with pan 600 gives 10^(-1100/2000) = 0.28184 on the left, and a
    // side at or below -10000 in total gives exactly 0.
    for (const GainCase& c : cases) {
        const plat::mix::Gains g = plat::mix::GainsFor(c.volume, c.pan);
        EXPECT_NEAR(g.left, c.left, 1e-5f) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_NEAR(g.right, c.right, 1e-5f) << "volume " << c.volume << " pan " << c.pan;
    }
}

// A stereo 16-bit frame is four bytes, so byte 24 is frame 6; frames 6 to 9 fill four of the six
// device frames and the last two stay silent.
TEST(MixerVoice, StereoClipStartedAtByte24BeginsAtFrameSix) {
    // Frame f holds left 100 f + 1, right -(100 f + 1): a wrong start or a swapped side shows.
    std::vector<int16_t> samples;
    for (int f = 0; f < 10; ++f) {
        samples.push_back(static_cast<int16_t>(100 * f + 1));
        samples.push_back(static_cast<int16_t>(-(100 * f + 1)));
    }
    const std::vector<uint8_t> bytes = Pcm16(samples);
    const Clip clip{bytes.data(), static_cast<uint32_t>(bytes.size()), 2, 16};
    // The tests fill Voice in this order: byte position, resampling phase, clip rate, volume, pan,
    // playing, looping.
    Voice voice{24, 0, 44100, 0, 0, true, false};

    const std::vector<int16_t> out = MixAlone(clip, &voice, 6, 44100);

    const std::vector<int16_t> expected = {601, -601, 701, -701, 801, -801, 901, -901, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);
    // Running off the end of a clip that does not loop stops the voice and leaves its position at
    // the clip's byte count, 40 here.
    EXPECT_FALSE(voice.playing);
    EXPECT_EQ(voice.position, bytes.size());
}

// At 22050 against a 44100 device each clip frame covers two device frames, and the frame in
// between is the midpoint of its neighbours: 0 and 100 give 50.
TEST(MixerVoice, HalfRateClipFillsTwiceItsFramesWithLinearSteps) {
    const std::vector<uint8_t> bytes = Pcm16({0, 100, 200, 300});
    const Clip clip{bytes.data(), static_cast<uint32_t>(bytes.size()), 1, 16};
    Voice voice{0, 0, 22050, 0, 0, true, false};

    const std::vector<int16_t> out = MixAlone(clip, &voice, 10, 44100);

    // Eight frames of sound (the last frame is held), then silence.
    const std::vector<int16_t> expected = {0, 50, 100, 150, 200, 250, 300, 300, 0, 0};
    EXPECT_EQ(Lefts(out), expected);
    EXPECT_FALSE(voice.playing);
}

// At 11025 against 44100 the voice moves a quarter frame per device frame, so a cut after device
// frame 5 falls inside a clip frame; the phase kept in Voice has to carry that remainder into the
// next call for the two parts to match the single mix.
TEST(MixerVoice, SplittingTheMixKeepsTheResamplingPhase) {
    const std::vector<uint8_t> bytes = Pcm16({0, 300, 600, 900, 1200, 1500, 1800, 2100});
    const Clip clip{bytes.data(), static_cast<uint32_t>(bytes.size()), 1, 16};
    Voice whole{0, 0, 11025, 0, 0, true, true};
    Voice split = whole;

    const std::vector<int16_t> once = MixAlone(clip, &whole, 12, 44100);
    std::vector<int16_t> parts = MixAlone(clip, &split, 5, 44100);
    const std::vector<int16_t> rest = MixAlone(clip, &split, 7, 44100);
    parts.insert(parts.end(), rest.begin(), rest.end());

    EXPECT_EQ(parts, once);
    EXPECT_EQ(split.position, whole.position);
    EXPECT_EQ(split.phase, whole.phase);
}

// The bytes are 0x40 rather than zero so any sample read would show in the output; start 20 sits
// exactly at the end and 24 lies past it.
TEST(MixerVoice, ClipShorterThanItsStartOffsetIsSilentAndStops) {
    const std::vector<uint8_t> bytes(20, 0x40);
    const Clip clip{bytes.data(), 20, 1, 16};
    for (uint32_t start : {20u, 24u}) {
        Voice voice{start, 0, 44100, 0, 0, true, false};
        const std::vector<int16_t> out = MixAlone(clip, &voice, 4, 44100);
        EXPECT_EQ(out, std::vector<int16_t>(8, 0)) << "start " << start;
        EXPECT_FALSE(voice.playing) << "start " << start;
    }
}

// Byte 24 is frame 12 of sixteen mono frames: frames 12 to 15 play, then the loop goes on at frame
// 0, and after frames 0 to 3 the position is byte 8.
TEST(MixerVoice, LoopWrapsToByteZeroNotToItsStartOffset) {
    std::vector<int16_t> samples;
    for (int f = 0; f < 16; ++f) samples.push_back(static_cast<int16_t>(1000 + f));
    const std::vector<uint8_t> bytes = Pcm16(samples);
    const Clip clip{bytes.data(), static_cast<uint32_t>(bytes.size()), 1, 16};
    Voice voice{24, 0, 44100, 0, 0, true, true};

    const std::vector<int16_t> out = MixAlone(clip, &voice, 8, 44100);

    const std::vector<int16_t> expected = {1012, 1013, 1014, 1015, 1000, 1001, 1002, 1003};
    EXPECT_EQ(Lefts(out), expected);
    EXPECT_TRUE(voice.playing);
    EXPECT_EQ(voice.position, 8u);
}

TEST(MixerVoice, LoopShorterThanOneDeviceStepStillWraps) {
    // A two-frame loop played four times faster than the device: every step crosses the end.
    const std::vector<uint8_t> bytes = Pcm16({10, 20});
    // Four bytes make two frames; at 32000 against 8000 each device frame moves four clip frames,
    // two whole loops, so every device frame lands on frame 0 again and reads 10.
    const Clip clip{bytes.data(), 4, 1, 16};
    Voice voice{0, 0, 4 * 8000, 0, 0, true, true};
    const std::vector<int16_t> out = MixAlone(clip, &voice, 3, 8000);
    EXPECT_EQ(Lefts(out), (std::vector<int16_t>{10, 10, 10}));
    EXPECT_TRUE(voice.playing);
    EXPECT_EQ(voice.position, 0u);
}

// Eight-bit samples are unsigned: the results match (byte - 128) * 256, so 0x80 gives 0, 0xFF
// gives 32512, 0x00 gives -32768 and 0x81 gives 256.
TEST(MixerVoice, EightBitSamplesAreUnsignedAroundMidpoint) {
    const std::vector<uint8_t> bytes = {0x80, 0xFF, 0x00, 0x81};
    const Clip clip{bytes.data(), 4, 1, 8};
    Voice voice{0, 0, 8000, 0, 0, true, false};
    const std::vector<int16_t> out = MixAlone(clip, &voice, 4, 8000);
    // Mono goes to both sides.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 32512, 32512, -32768, -32768, 256, 256}));
}

// Volume -500 with hard-right pan gives 0 on the left and 10000 * 0.56234 = 5623 on the right; pan
// -2000 lowers the right side by 20 dB, to 1000.
TEST(MixerVoice, PanAndVolumeScaleEachSide) {
    const std::vector<uint8_t> bytes = Pcm16({10000, 10000});
    const Clip clip{bytes.data(), 4, 1, 16};
    Voice right{0, 0, 8000, -500, 10000, true, false};
    EXPECT_EQ(MixAlone(clip, &right, 1, 8000), (std::vector<int16_t>{0, 5623}));
    Voice left{0, 0, 8000, 0, -2000, true, false};
    EXPECT_EQ(MixAlone(clip, &left, 1, 8000), (std::vector<int16_t>{10000, 1000}));
}

// The float sums can leave the 16-bit range: two voices of the same stereo frame give 60000 and
// -60000, which FinishMix clamps to 32767 and -32768.
TEST(MixerVoice, SumSaturatesAtSixteenBits) {
    const std::vector<uint8_t> loud = Pcm16({30000, -30000});
    const Clip clip{loud.data(), 4, 2, 16};
    std::vector<float> sums(2, 0.0f);
    for (int v = 0; v < 2; ++v) {
        Voice voice{0, 0, 8000, 0, 0, true, false};
        plat::mix::MixVoice(clip, &voice, sums.data(), 1, 8000);
    }
    std::array<int16_t, 2> out{};
    plat::mix::FinishMix(sums.data(), out.data(), 2);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST(MixerVoice, StoppedVoiceAddsNothingAndStaysPut) {
    const std::vector<uint8_t> bytes = Pcm16({5000, 5000});
    const Clip clip{bytes.data(), 4, 1, 16};
    // A voice with playing false adds nothing to the sums, and its position stays at byte 2.
    Voice voice{2, 0, 8000, 0, 0, false, false};
    EXPECT_EQ(MixAlone(clip, &voice, 2, 8000), std::vector<int16_t>(4, 0));
    EXPECT_EQ(voice.position, 2u);
}

// Mixing the live sound buffers the way the audio device does.
class MixerBuffers : public ::testing::Test {
protected:
    // Every test here needs the device open; ASSERT ends the test at once if opening fails.
    void SetUp() override { ASSERT_TRUE(plat::OpenSoundDevice()); }

    // Builds 16-bit PCM: blockAlign is two bytes per channel, so a mono 22050 buffer has
    // blockAlign 2 and 44100 bytes per second; the buffer holds exactly the sample bytes, written
    // from offset 0.
    plat::SoundBuffer Make(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
        plat::WaveFormat f;
        f.channels = channels;
        f.samplesPerSec = rate;
        f.bitsPerSample = 16;
        f.blockAlign = static_cast<uint16_t>(2 * channels);
        f.avgBytesPerSec = rate * f.blockAlign;
        const std::vector<uint8_t> bytes = Pcm16(samples);
        const plat::SoundBuffer b = plat::CreateSoundBuffer(f, static_cast<uint32_t>(bytes.size()));
        EXPECT_TRUE(plat::WriteSoundData(b, 0, bytes.data(), static_cast<uint32_t>(bytes.size())));
        return b;
    }

    // The game's way to start a sound effect: stop, byte 24, pan, volume, play once.
    static void Trigger(plat::SoundBuffer b, int32_t pan) {
        plat::Stop(b);
        plat::SetCurrentPosition(b, 24);
        plat::SetPan(b, pan);
        plat::SetVolume(b, 0);
        plat::Play(b, false);
    }

    std::vector<int16_t> Mix(int32_t frames, uint32_t rate) {
        // Filled with -1 so a frame MixSoundBuffers left unwritten would show; the tests expect 0
        // in silent frames, so every frame must be written.
        std::vector<int16_t> out(2 * static_cast<size_t>(frames), -1);
        // tracks_ lives in the fixture, so the tracking for each slot carries from one Mix call to
        // the next, as the retrigger test needs.
        plat::mix::MixSoundBuffers(plat::detail::SoundBufferStates(), tracks_, out.data(), frames, rate);
        return out;
    }

    static plat::detail::SoundBufferState& State(plat::SoundBuffer b) {
        // SoundBuffer indices start at 1, hence the minus one into the state array.
        return plat::detail::SoundBufferStates()[b.index - 1];
    }

    std::array<plat::mix::SlotTrack, plat::detail::kSoundBufferSlots> tracks_{};
};

// Buffer a plays on the right only and b on the left only, so each side shows one buffer; idle is
// made but never played and has to stay stopped.
TEST_F(MixerBuffers, PlayingBuffersAreSummedAndAdvanced) {
    std::vector<int16_t> ramp;
    for (int f = 0; f < 16; ++f) ramp.push_back(static_cast<int16_t>(100 * f));
    const plat::SoundBuffer a = Make(1, 22050, ramp);
    const plat::SoundBuffer b = Make(1, 22050, std::vector<int16_t>(16, 7));
    const plat::SoundBuffer idle = Make(1, 22050, std::vector<int16_t>(16, 3000));
    Trigger(a, 10000);   // right only
    Trigger(b, -10000);  // left only

    // Byte 24 of a mono 16-bit clip is frame 12; at half rate each frame lasts two device frames.
    const std::vector<int16_t> out = Mix(10, 44100);
    // The right side runs from 1200 to 1500 in steps of 50 and holds 1500, eight frames in all, as
    // b's 7 does on the left; frames 9 and 10 are silent, and a ends at byte 32, its full size.
    const std::vector<int16_t> expected = {7, 1200, 7, 1250, 7, 1300, 7, 1350, 7, 1400,
                                           7, 1450, 7, 1500, 7, 1500, 0, 0,    0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_FALSE(State(a).playing);
    EXPECT_FALSE(State(b).playing);
    EXPECT_EQ(State(a).position, 32u);
    EXPECT_FALSE(State(idle).playing);
}

TEST_F(MixerBuffers, RetriggerRestartsFromByte24WithoutStalePhase) {
    std::vector<int16_t> ramp;
    for (int f = 0; f < 64; ++f) ramp.push_back(static_cast<int16_t>(10 * f));
    const plat::SoundBuffer a = Make(1, 22050, ramp);
    Trigger(a, 0);
    // Five device frames at half rate from frame 12 leave the voice half-way between frames 14 and
    // 15; the retrigger must clear that half, so the next frames read 120 and 125, frame 12 and
    // the midpoint towards 13.
    Mix(5, 44100);  // leaves the voice half-way between two frames
    Trigger(a, 0);
    const std::vector<int16_t> out = Mix(2, 44100);
    EXPECT_EQ(out, (std::vector<int16_t>{120, 120, 125, 125}));
}

// The buffer is set playing in a loop just before its release, yet the mix stays all zeros.
TEST_F(MixerBuffers, ReleasedBufferIsNotMixed) {
    const plat::SoundBuffer a = Make(1, 44100, std::vector<int16_t>(64, 900));
    plat::Play(a, true);
    plat::ReleaseSoundBuffer(a);
    EXPECT_EQ(Mix(4, 44100), std::vector<int16_t>(8, 0));
}

}  // namespace
