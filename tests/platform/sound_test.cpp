/*
 * Tests the platform sound layer: PCM buffers live in a fixed pool of slots, and each handle
 * carries an index and a generation, so a handle to a freed slot reaches nothing. Buffers can only
 * be created while the device is open. Closing or resetting the device releases them all. On the
 * default backend, the play position advances with the clock at the buffer's rate, and tests
 * expect exact byte positions after each SleepMs. A second fixture swaps in a mixing backend,
 * where positions are left to the mixer and every change must take and release the backend's audio
 * lock.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/reset.h"
#include "platform/sound_state.h"

namespace {

// Builds a consistent PCM format. blockAlign is channels*bits/8 and avgBytesPerSec is
// rate*blockAlign; for 2 channels at 16 bits and 22050 Hz, that gives 4 and 88200.
plat::WaveFormat Format(uint16_t channels, uint32_t rate, uint16_t bits) {
    plat::WaveFormat f;
    f.formatTag = plat::kWaveFormatPcm;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

class SoundTest : public ::testing::Test {
protected:
    // ASSERT inside SetUp stops the test body from running if the device cannot open.
    void SetUp() override { ASSERT_TRUE(plat::OpenSoundDevice()); }

    // 16-bit mono: two bytes a block.
    plat::SoundBuffer Clip(uint32_t size, uint32_t rate = 22050) {
        // EXPECT rather than ASSERT, so a failed create is reported and the caller still gets the
        // handle back.
        plat::SoundBuffer b = plat::CreateSoundBuffer(Format(1, rate, 16), size);
        EXPECT_TRUE(b);
        return b;
    }
};

TEST_F(SoundTest, CreateRefusesUnplayableFormats) {
    struct Case {
        const char* what;
        plat::WaveFormat format;
        uint32_t size;
        bool accepted;
    };
    // Takes the format by value, applies the change to that copy and returns it, so a case breaks
    // one field of an otherwise valid format.
    auto with = [](plat::WaveFormat f, auto change) {
        change(f);
        return f;
    };
    const plat::WaveFormat mono16 = Format(1, 22050, 16);
    // Taken together, the cases bound what is accepted: rates 100 to 200000 inclusive, 8 or 16
    // bits, one or two channels, blockAlign exactly channels*bits/8, and a nonzero size.
    const Case cases[] = {
        {"16-bit mono", mono16, 100, true},
        {"8-bit stereo at the lowest rate", Format(2, 100, 8), 100, true},
        {"16-bit stereo at the highest rate", Format(2, 200000, 16), 100, true},
        {"one byte", Format(1, 8000, 8), 1, true},
        {"not PCM", with(mono16, [](auto& f) { f.formatTag = 2; }), 100, false},
        {"no channels",
         with(mono16,
              [](auto& f) {
                  // blockAlign is zeroed too, keeping it equal to channels*bits/8, so only the
                  // channel count is wrong.
                  f.channels = 0;
                  f.blockAlign = 0;
              }),
         100, false},
        {"three channels", Format(3, 22050, 16), 120, false},
        {"12 bits", with(mono16, [](auto& f) { f.bitsPerSample = 12; }), 100, false},
        {"24 bits", Format(1, 22050, 24), 120, false},
        {"block align too small", with(Format(2, 22050, 16), [](auto& f) { f.blockAlign = 2; }), 100, false},
        {"block align too large", with(mono16, [](auto& f) { f.blockAlign = 4; }), 100, false},
        {"rate below 100", Format(1, 99, 16), 100, false},
        {"rate above 200000", Format(1, 200001, 16), 100, false},
        {"size 0", mono16, 0, false},
        {"size beyond any clip", mono16, 0xFFFFFFFFu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plat::SoundBuffer b = plat::CreateSoundBuffer(c.format, c.size);
        EXPECT_EQ(static_cast<bool>(b), c.accepted);
        // A refused create yields a handle whose size reads 0, and releasing that handle is
        // expected to do nothing.
        EXPECT_EQ(plat::SoundBufferSize(b), c.accepted ? c.size : 0u);
        plat::ReleaseSoundBuffer(b);
    }
}

// A plain TEST, not the fixture, so no SetUp opens the device; it expects the device closed when
// the test starts.
TEST(SoundDevice, BuffersNeedAnOpenDeviceAndCloseReleasesThem) {
    EXPECT_FALSE(plat::SoundDeviceOpen());
    EXPECT_FALSE(plat::CreateSoundBuffer(Format(1, 22050, 16), 100));

    ASSERT_TRUE(plat::OpenSoundDevice());
    EXPECT_TRUE(plat::OpenSoundDevice());  // a second open keeps the device and its buffers
    const plat::SoundBuffer b = plat::CreateSoundBuffer(Format(1, 22050, 16), 100);
    ASSERT_TRUE(b);
    plat::Play(b, true);

    // The buffer is looping when the device closes, yet the close still kills it and it no longer
    // reads as playing.
    plat::CloseSoundDevice();
    EXPECT_FALSE(plat::SoundDeviceOpen());
    EXPECT_FALSE(plat::SoundBufferAlive(b));
    EXPECT_FALSE(plat::IsPlaying(b));
    EXPECT_FALSE(plat::CreateSoundBuffer(Format(1, 22050, 16), 100));
    plat::CloseSoundDevice();  // a second close does nothing
}

TEST_F(SoundTest, StaleHandleReadsAsEmptyAndDoubleReleaseIsHarmless) {
    const plat::SoundBuffer old = Clip(100);
    // The pan set here must not survive into the slot's next buffer, which GetPan(fresh) checks
    // below.
    plat::SetPan(old, 300);
    plat::ReleaseSoundBuffer(old);
    plat::ReleaseSoundBuffer(old);

    // The freed slot is used again, under a new generation.
    const plat::SoundBuffer fresh = Clip(200);
    // Same index, different generation: the generation is what tells the stale handle from the
    // live one.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh.generation, old.generation);

    // Cleared so that the zero count below shows every stale call was dropped before being logged.
    plat::ClearSoundLog();
    uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_FALSE(plat::SoundBufferAlive(old));
    EXPECT_EQ(plat::SoundBufferSize(old), 0u);
    EXPECT_FALSE(plat::WriteSoundData(old, 0, bytes, 4));
    plat::SetPan(old, 5000);
    plat::SetVolume(old, -2000);
    plat::SetCurrentPosition(old, 40);
    plat::Play(old, true);
    EXPECT_FALSE(plat::IsPlaying(old));
    EXPECT_EQ(plat::GetPan(old), 0);
    EXPECT_EQ(plat::GetCurrentPosition(old), 0u);
    EXPECT_FALSE(plat::Restore(old));
    plat::ReleaseSoundBuffer(old);
    EXPECT_EQ(plat::SoundLogCount(), 0);  // calls through a stale handle reach nothing

    // None of it touched the buffer now in that slot.
    EXPECT_TRUE(plat::SoundBufferAlive(fresh));
    EXPECT_EQ(plat::SoundBufferSize(fresh), 200u);
    EXPECT_FALSE(plat::IsPlaying(fresh));
    EXPECT_EQ(plat::GetPan(fresh), 0);
    EXPECT_EQ(plat::GetVolume(fresh), 0);
    EXPECT_EQ(plat::GetCurrentPosition(fresh), 0u);
    EXPECT_TRUE(plat::Restore(fresh));

    // A default handle and an index far beyond the pool are both reported dead.
    EXPECT_FALSE(plat::SoundBufferAlive(plat::SoundBuffer{}));
    EXPECT_FALSE(plat::SoundBufferAlive(plat::SoundBuffer{{999, 1}}));
}

TEST_F(SoundTest, PoolIsFixedAndAFreedSlotServesAgain) {
    std::vector<plat::SoundBuffer> buffers;
    // Fills every slot, so the next create must fail; this relies on kSoundBufferSlots exceeding
    // 37.
    for (int i = 0; i < plat::detail::kSoundBufferSlots; ++i) buffers.push_back(Clip(4));
    EXPECT_FALSE(plat::CreateSoundBuffer(Format(1, 22050, 16), 4));
    plat::ReleaseSoundBuffer(buffers[37]);
    const plat::SoundBuffer again = Clip(4);
    EXPECT_EQ(again.index, buffers[37].index);
    for (int i = 0; i < plat::detail::kSoundBufferSlots; ++i) {
        if (i != 37) {
            EXPECT_TRUE(plat::SoundBufferAlive(buffers[i])) << i;
        }
    }
}

TEST_F(SoundTest, WriteStaysInsideTheBuffer) {
    const plat::SoundBuffer b = Clip(16);
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        uint32_t offset;
        uint32_t size;
        bool fits;
    };
    // A write fits when offset+size is at most 16, so an empty write at offset 16 is accepted and
    // one at 17 is not.
    const Case cases[] = {
        {0, 8, true},
        {8, 8, true},
        {12, 4, true},
        {16, 0, true},
        {12, 8, false},
        {17, 0, false},
        {10, 0xFFFFFFFAu, false},  // offset + size wraps around
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "+" << c.size);
        EXPECT_EQ(plat::WriteSoundData(b, c.offset, bytes, c.size), c.fits);
    }
    // Handle indices start at 1, hence the minus one. data[0] and data[8] are 1 from the writes at
    // 0 and 8. data[15] is 4 from the write of bytes 1..4 at 12..15.
    const auto& state = plat::detail::SoundBufferStates()[b.index - 1];
    EXPECT_EQ(state.data[0], 1);
    EXPECT_EQ(state.data[8], 1);
    EXPECT_EQ(state.data[15], 4);
}

TEST_F(SoundTest, PositionRoundsToWholeBlocksAndClampsToTheSize) {
    // 16-bit stereo: four bytes a block; 100 bytes.
    const plat::SoundBuffer b = plat::CreateSoundBuffer(Format(2, 22050, 16), 100);
    ASSERT_TRUE(b);
    // Positions round down to the 4-byte block and clamp to the size: 99 becomes 96, while 101 and
    // 0xFFFFFFFF become 100.
    const uint32_t cases[][2] = {
        {0, 0}, {3, 0}, {4, 4}, {7, 4}, {24, 24}, {99, 96}, {100, 100}, {101, 100}, {0xFFFFFFFFu, 100}};
    for (const auto& c : cases) {
        plat::SetCurrentPosition(b, c[0]);
        EXPECT_EQ(plat::GetCurrentPosition(b), c[1]) << c[0];
    }
}

TEST_F(SoundTest, PanAndVolumeAreClamped) {
    const plat::SoundBuffer b = Clip(100);
    // Pan is clamped to [-10000, 10000] and volume to [-10000, 0], including at the int32 limits.
    const int32_t pans[][2] = {{0, 0},         {-5000, -5000},   {10000, 10000},
                               {20000, 10000}, {-10001, -10000}, {INT32_MIN, -10000}};
    for (const auto& c : pans) {
        plat::SetPan(b, c[0]);
        EXPECT_EQ(plat::GetPan(b), c[1]) << c[0];
    }
    const int32_t volumes[][2] = {{-500, -500},     {0, 0},           {1, 0},
                                  {-10000, -10000}, {-20000, -10000}, {INT32_MAX, 0}};
    for (const auto& c : volumes) {
        plat::SetVolume(b, c[0]);
        EXPECT_EQ(plat::GetVolume(b), c[1]) << c[0];
    }
}

TEST_F(SoundTest, StopRewindAndPlayRestartsAPlayingBufferFromByte24) {
    const plat::SoundBuffer b = Clip(44100);  // one second at 22050 Hz
    plat::Play(b, false);
    plat::SleepMs(300);
    // 300 ms at 22050 Hz is 6615 blocks, at 2 bytes a block.
    ASSERT_EQ(plat::GetCurrentPosition(b), 6615u * 2);

    plat::Stop(b);
    // A position set while stopped is where the next play starts. 100 ms later that is 24 plus
    // 2205 blocks, or 24+4410.
    plat::SetCurrentPosition(b, 24);
    plat::Play(b, false);
    EXPECT_TRUE(plat::IsPlaying(b));
    EXPECT_EQ(plat::GetCurrentPosition(b), 24u);
    plat::SleepMs(100);
    EXPECT_EQ(plat::GetCurrentPosition(b), 24u + 2205 * 2);
}

TEST_F(SoundTest, ClipShorterThanItsStartIsSilent) {
    // The 20-byte clip clamps 24 to its end, 20, so a one-shot play ends at once.
    const plat::SoundBuffer b = Clip(20);
    plat::Stop(b);
    plat::SetCurrentPosition(b, 24);
    plat::Play(b, false);
    EXPECT_FALSE(plat::IsPlaying(b));
    EXPECT_EQ(plat::GetCurrentPosition(b), 20u);
}

TEST_F(SoundTest, StoppedBufferKeepsItsPosition) {
    const plat::SoundBuffer b = Clip(44100);
    plat::Play(b, false);
    plat::SleepMs(10);
    plat::Stop(b);
    plat::SleepMs(500);
    EXPECT_FALSE(plat::IsPlaying(b));
    // A second 10 ms adds another 220 whole blocks, giving 880 rather than the 882 that 20 ms (441
    // blocks) would give. The half block held at Stop is not carried into the next Play, and the
    // 500 ms while stopped add nothing.
    EXPECT_EQ(plat::GetCurrentPosition(b), 440u);  // 220.5 blocks
    plat::Play(b, false);                          // carries on from there
    plat::SleepMs(10);
    EXPECT_EQ(plat::GetCurrentPosition(b), 880u);
}

TEST_F(SoundTest, OneShotStopsAtTheEnd) {
    const plat::SoundBuffer b = Clip(44100);
    plat::Play(b, false);
    // 999 ms is 22027.95 blocks. Only whole blocks count, so still playing at 44054; one more ms
    // reaches 22050 blocks, the end, where a one-shot stops and stays.
    plat::SleepMs(999);
    EXPECT_TRUE(plat::IsPlaying(b));
    EXPECT_EQ(plat::GetCurrentPosition(b), 22027u * 2);  // 22027.95 blocks: whole ones only
    plat::SleepMs(1);
    EXPECT_FALSE(plat::IsPlaying(b));
    EXPECT_EQ(plat::GetCurrentPosition(b), 44100u);
    plat::SleepMs(5000);
    EXPECT_EQ(plat::GetCurrentPosition(b), 44100u);
}

TEST_F(SoundTest, PositionDoesNotDriftWhenReadOften) {
    // 11.025 blocks a millisecond: reading every millisecond must not lose the fractions.
    const plat::SoundBuffer b = Clip(44100, 11025);
    plat::Play(b, false);
    for (uint32_t ms = 1; ms <= 1000; ++ms) {
        plat::SleepMs(1);
        // Fractions must carry across reads. At ms=40, 441000/1000 is 441 blocks (882 bytes),
        // whereas truncating each read to 11 blocks would give 440.
        ASSERT_EQ(plat::GetCurrentPosition(b), ms * 11025 / 1000 * 2) << ms;
    }
}

TEST_F(SoundTest, LoopingWrapsToByteZero) {
    // 8-bit mono at 1000 Hz: one byte a millisecond, 1000 bytes.
    const plat::SoundBuffer b = plat::CreateSoundBuffer(Format(1, 1000, 8), 1000);
    ASSERT_TRUE(b);
    plat::SetCurrentPosition(b, 24);
    plat::Play(b, true);
    struct Step {
        uint32_t sleepMs;
        uint32_t position;
    };
    // From 24: 975 ms reaches 999; 1 more reaches 1000 and wraps to 0; 24 ms gives 24. A full 1000
    // ms loop lands on 24 again, and 10500 ms is ten loops plus 500, so 524.
    const Step steps[] = {{975, 999}, {1, 0}, {24, 24}, {1000, 24}, {10500, 524}};
    for (const Step& s : steps) {
        plat::SleepMs(s.sleepMs);
        EXPECT_TRUE(plat::IsPlaying(b));
        EXPECT_EQ(plat::GetCurrentPosition(b), s.position) << "after " << s.sleepMs;
    }

    // A loop that stood at the end starts again from byte 0.
    plat::Stop(b);
    // 1000 is the buffer's end, so the looping play below starts at 0 rather than ending at once.
    plat::SetCurrentPosition(b, 1000);
    plat::Play(b, true);
    EXPECT_TRUE(plat::IsPlaying(b));
    EXPECT_EQ(plat::GetCurrentPosition(b), 0u);
}

TEST_F(SoundTest, FrequencyChangeAppliesFromThatMoment) {
    const plat::SoundBuffer b = plat::CreateSoundBuffer(Format(1, 1000, 8), 1000);
    ASSERT_TRUE(b);
    plat::Play(b, false);
    plat::SleepMs(100);
    plat::SetFrequency(b, 2000);
    EXPECT_EQ(plat::GetFrequency(b), 2000u);
    plat::SleepMs(100);
    // 100 bytes at 1000 Hz then 200 at 2000 Hz give 300; the next 100 ms at the restored 1000 Hz
    // give 400.
    EXPECT_EQ(plat::GetCurrentPosition(b), 300u);
    plat::SetFrequency(b, 0);  // back to the clip's own rate
    EXPECT_EQ(plat::GetFrequency(b), 1000u);
    plat::SleepMs(100);
    EXPECT_EQ(plat::GetCurrentPosition(b), 400u);

    // SetFrequency clamps to the same 100 to 200000 range that create accepts.
    const uint32_t rates[][2] = {{50, 100}, {100, 100}, {44100, 44100}, {300000, 200000}};
    for (const auto& r : rates) {
        plat::SetFrequency(b, r[0]);
        EXPECT_EQ(plat::GetFrequency(b), r[1]) << r[0];
    }
}

TEST_F(SoundTest, CallLogKeepsTheNewestCalls) {
    const plat::SoundBuffer b = Clip(100);
    // The create done by Clip is the log's only entry, with the size as its value.
    ASSERT_EQ(plat::SoundLogCount(), 1);
    EXPECT_EQ(plat::SoundLogEntry(0).op, plat::SoundOp::Create);
    EXPECT_EQ(plat::SoundLogEntry(0).buffer, b);
    EXPECT_EQ(plat::SoundLogEntry(0).value, 100);

    plat::ClearSoundLog();
    plat::Play(b, true);
    // Logged as 20000 even though the pan itself clamps to 10000.
    plat::SetPan(b, 20000);  // the log keeps what was asked for
    plat::SetCurrentPosition(b, 25);
    ASSERT_EQ(plat::SoundLogCount(), 3);
    EXPECT_EQ(plat::SoundLogEntry(0).op, plat::SoundOp::Play);
    EXPECT_EQ(plat::SoundLogEntry(0).value, 1);
    EXPECT_EQ(plat::SoundLogEntry(1).op, plat::SoundOp::SetPan);
    EXPECT_EQ(plat::SoundLogEntry(1).value, 20000);
    EXPECT_EQ(plat::SoundLogEntry(2).op, plat::SoundOp::SetPosition);
    EXPECT_EQ(plat::SoundLogEntry(2).value, 25);

    plat::ClearSoundLog();
    // Values run from 0 to -(capacity+43). Only the newest capacity entries stay, so the oldest
    // kept is -44. An index outside the log, high or negative, reads as an entry with an empty
    // handle.
    for (int i = 0; i < plat::kSoundLogCapacity + 44; ++i) plat::SetVolume(b, -i);
    ASSERT_EQ(plat::SoundLogCount(), plat::kSoundLogCapacity);
    EXPECT_EQ(plat::SoundLogEntry(0).value, -44);
    EXPECT_EQ(plat::SoundLogEntry(plat::kSoundLogCapacity - 1).value, -(plat::kSoundLogCapacity + 43));
    EXPECT_EQ(plat::SoundLogEntry(plat::kSoundLogCapacity).buffer, plat::SoundBuffer{});
    EXPECT_EQ(plat::SoundLogEntry(-1).buffer, plat::SoundBuffer{});
}

TEST_F(SoundTest, ResetClosesTheDeviceAndForgetsEverything) {
    const plat::SoundBuffer b = Clip(100);
    plat::Play(b, true);
    // Besides closing the device, the reset frees every slot's data and empties the log.
    plat::ResetAllState();
    EXPECT_FALSE(plat::SoundDeviceOpen());
    EXPECT_FALSE(plat::SoundBufferAlive(b));
    EXPECT_EQ(plat::SoundLogCount(), 0);
    for (const auto& state : plat::detail::SoundBufferStates()) {
        EXPECT_FALSE(state.alive);
        EXPECT_EQ(state.data, nullptr);
    }
}

// A backend that mixes: positions are its business, and every change happens under its lock.
int gLockDepth = 0;
// gLockCount counts every lock taken, while gLockDepth returning to 0 after each call shows each
// lock was paired with an unlock.
int gLockCount = 0;

class MixingBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLockDepth = 0;
        gLockCount = 0;
        // Copies the headless backend and overrides only what mixing changes. The lambdas capture
        // nothing, so they convert to plain function pointers, which is why the counters are
        // globals.
        backend_ = plat::detail::kHeadlessBackend;
        backend_.name = "mixing";
        backend_.mixesAudio = true;
        backend_.lockAudio = [] {
            ++gLockDepth;
            ++gLockCount;
        };
        backend_.unlockAudio = [] { --gLockDepth; };
        plat::detail::SetActiveBackend(&backend_);
        ASSERT_TRUE(plat::OpenSoundDevice());
    }
    // Closes the device while the mixing backend is still active, then points back at the headless
    // one before backend_ is destroyed.
    void TearDown() override {
        plat::CloseSoundDevice();
        plat::detail::SetActiveBackend(&plat::detail::kHeadlessBackend);
    }
    plat::detail::Backend backend_{};
};

TEST_F(MixingBackendTest, PositionsWaitForTheMixerAndChangesTakeTheLock) {
    const plat::SoundBuffer b = plat::CreateSoundBuffer(Format(1, 1000, 8), 1000);
    ASSERT_TRUE(b);
    using Call = void (*)(plat::SoundBuffer);
    // The release runs last, so the earlier calls act on a live buffer and the final check finds
    // it dead.
    const Call calls[] = {
        [](plat::SoundBuffer s) { plat::Play(s, false); },
        [](plat::SoundBuffer s) { plat::Stop(s); },
        [](plat::SoundBuffer s) { plat::SetCurrentPosition(s, 8); },
        [](plat::SoundBuffer s) { plat::SetPan(s, 100); },
        [](plat::SoundBuffer s) { plat::SetVolume(s, -100); },
        [](plat::SoundBuffer s) { plat::SetFrequency(s, 2000); },
        [](plat::SoundBuffer s) {
            const uint8_t one = 1;
            plat::WriteSoundData(s, 0, &one, 1);
        },
        [](plat::SoundBuffer s) { plat::ReleaseSoundBuffer(s); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        gLockCount = 0;
        calls[i](b);
        EXPECT_GE(gLockCount, 1) << "call " << i;
        EXPECT_EQ(gLockDepth, 0) << "call " << i;
        if (i == 0) {
            // With mixesAudio set, the clock does not advance the position, so it stays at 0 after
            // 500 ms of play.
            plat::SleepMs(500);
            EXPECT_TRUE(plat::IsPlaying(b));
            EXPECT_EQ(plat::GetCurrentPosition(b), 0u);  // nothing mixed it yet
        }
    }
    EXPECT_FALSE(plat::SoundBufferAlive(b));
}

}  // namespace
