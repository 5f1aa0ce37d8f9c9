// Loading clips into the sound banks and music channels, and playing them.
#include "framework/sound_banks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/load_error.h"
#include "framework/shared_state.h"
#include "framework/wav.h"
#include "platform/clock.h"
#include "platform/reset.h"
#include "platform/sound.h"
#include "platform/sound_state.h"
#include "temp_data_folder.h"

namespace {

using plat::SoundOp;

// Builds a PCM format with blockAlign = channels * bits / 8 and avgBytesPerSec = rate *
// blockAlign; for example 2 channels of 16 bits give 4, and at 11025 Hz that is 44100 bytes per
// second.
plat::WaveFormat Format(uint16_t channels, uint32_t rate, uint16_t bits) {
    plat::WaveFormat f;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

std::vector<uint8_t> Samples(size_t n, uint8_t seed = 1) {
    std::vector<uint8_t> v(n);
    // Byte i is seed + 13i modulo 256, so clips made with different seeds or lengths hold
    // different bytes.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 13);
    return v;
}

// The bytes a buffer holds.
std::vector<uint8_t> BufferBytes(plat::SoundBuffer b) {
    if (!plat::SoundBufferAlive(b)) return {};
    // A handle's index is one-based into the platform's buffer state table; a dead handle gives an
    // empty vector at the line above.
    const auto& state = plat::detail::SoundBufferStates()[b.index - 1];
    return std::vector<uint8_t>(state.data.get(), state.data.get() + state.size);
}

struct LoggedCall {
    SoundOp op;
    int64_t value;
    // Defaulted equality lets whole call sequences be compared as vectors.
    bool operator==(const LoggedCall&) const = default;
};

// The platform log entries that name this buffer, with their op and value, in logged order.
std::vector<LoggedCall> CallsOn(plat::SoundBuffer b) {
    std::vector<LoggedCall> calls;
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        const plat::SoundCall& c = plat::SoundLogEntry(i);
        if (c.buffer == b) calls.push_back({c.op, c.value});
    }
    return calls;
}

// Non-empty handles across all banks and music channels; tests use it to show a load or release
// touched only the slots expected.
int CountFilled() {
    int n = 0;
    for (auto& bank : SoundBanks) {
        for (plat::SoundBuffer b : bank) n += b ? 1 : 0;
    }
    for (plat::SoundBuffer b : MusicBuffers) n += b ? 1 : 0;
    return n;
}

class SoundBanksTest : public testing::Test {
protected:
    // Every fixture test needs an open device; the no-device test closes it on its own.
    void SetUp() override { ASSERT_TRUE(plat::OpenSoundDevice()); }

    // Writes a canonical clip of n sample bytes under the data folder.
    std::vector<uint8_t> Clip(const std::string& relative, size_t n, plat::WaveFormat f = Format(1, 22050, 8),
                              uint8_t seed = 1) {
        const std::vector<uint8_t> samples = Samples(n, seed);
        folder_.Write(relative, EncodeWav(f, samples));
        return samples;
    }

    TempDataFolder folder_;
};

// The bank is clamped to 0..2, the slot to 0..31 and the music channel to 0..3; for example (5,
// 40) lands on (2, 31) and (INT_MIN, INT_MAX) on (0, 31). Banks are released before each case so
// exactly one slot is filled.
TEST_F(SoundBanksTest, BankSlotAndChannelAreClampedFromBothSides) {
    Clip("se/a.wav", 100);
    const struct {
        int32_t bank, slot, toBank, toSlot;
    } cases[] = {
        {5, 40, 2, 31}, {-1, -3, 0, 0}, {1, 7, 1, 7}, {2, 31, 2, 31}, {INT_MIN, INT_MAX, 0, 31},
        {3, 32, 2, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << ", slot " << c.slot);
        ReleaseSoundBanks();
        LoadSoundSlot(c.bank, c.slot, "se\\a.wav");
        EXPECT_EQ(plat::SoundBufferSize(SoundBanks[c.toBank][c.toSlot]), 100u);
        EXPECT_EQ(CountFilled(), 1);
    }
    const struct { int32_t channel, to; } channels[] = {{7, 3}, {-2, 0}, {2, 2}, {INT_MIN, 0}};
    for (const auto& c : channels) {
        ReleaseSoundBanks();
        LoadMusic(c.channel, "se/a.wav");
        EXPECT_TRUE(MusicBuffers[c.to]) << "channel " << c.channel;
        EXPECT_EQ(CountFilled(), 1) << "channel " << c.channel;
    }
}

// The name is matched whatever its case and with backslashes. The buffer must hold the file's
// samples, play at the file's rate, and SoundFormat must take the format of the file just loaded.
// The only buffer calls are Create and Write of the sample size, then SetFrequency.
TEST_F(SoundBanksTest, ALoadedClipHoldsTheFileSamplesAtTheFileRate) {
    const plat::WaveFormat f = Format(2, 11025, 16);
    const std::vector<uint8_t> samples = Clip("Voice/One.wav", 400, f);
    plat::ClearSoundLog();
    LoadSoundSlot(1, 4, "VOICE\\one.WAV");  // any case, backslashes as the game writes them
    const plat::SoundBuffer b = SoundBanks[1][4];
    ASSERT_TRUE(b);
    EXPECT_EQ(BufferBytes(b), samples);
    EXPECT_EQ(plat::GetFrequency(b), 11025u);
    EXPECT_EQ(SoundFormat.channels, 2);
    EXPECT_EQ(SoundFormat.samplesPerSec, 11025u);
    EXPECT_EQ(SoundFormat.bitsPerSample, 16);
    EXPECT_EQ(SoundFormat.blockAlign, 4);
    const std::vector<LoggedCall> expected = {
        {SoundOp::Create, 400}, {SoundOp::Write, 400}, {SoundOp::SetFrequency, 11025}};
    EXPECT_EQ(CallsOn(b), expected);
}

TEST_F(SoundBanksTest, SamplesComeFromTheDataChunkWhereverItIs) {
    // A longer format chunk and a LIST chunk move the samples away from byte 44.
    std::vector<uint8_t> file = EncodeWav(Format(1, 8000, 8), Samples(50, 9));
    std::vector<uint8_t> moved(file.begin(), file.begin() + 36);
    moved[16] = 18;  // fmt chunk of 18 bytes
    moved.insert(moved.end(), {0, 0});
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'i', 'n', 'f', 'o', '!', 0};
    moved.insert(moved.end(), list.begin(), list.end());
    moved.insert(moved.end(), file.begin() + 36, file.end());
    folder_.Write("moved.wav", moved);
    LoadSoundSlot(0, 0, "moved.wav");
    EXPECT_EQ(BufferBytes(SoundBanks[0][0]), Samples(50, 9));
}

// With 2 channels of 16 bits a block is 4 bytes. Cutting the file to 301 sample bytes after the
// 44-byte header leaves 75 whole blocks, so the buffer holds 300 bytes and the odd byte is
// dropped.
TEST_F(SoundBanksTest, AClipCutShortKeepsItsWholeBlocks) {
    std::vector<uint8_t> file = EncodeWav(Format(2, 22050, 16), Samples(1000));
    file.resize(44 + 301);
    folder_.Write("cut.wav", file);
    LoadSoundSlot(2, 0, "cut.wav");
    const std::vector<uint8_t> got = BufferBytes(SoundBanks[2][0]);
    EXPECT_EQ(got, std::vector<uint8_t>(file.begin() + 44, file.begin() + 44 + 300));
}

// Each case covers a missing file, a non-RIFF file, a file cut off inside the format chunk, and
// 24-bit samples. Both LoadSoundSlot and LoadMusic must throw TLoadError naming the path as given,
// with a reason containing the fragment. The old clip, the music channel, the log and SoundFormat
// (still 44100 Hz, 16-bit from old.wav) must all stay as they were.
TEST_F(SoundBanksTest, AMissingOrBadFileIsAnErrorThatLeavesTheSlotAlone) {
    std::vector<uint8_t> good = EncodeWav(Format(1, 22050, 8), Samples(100));
    const struct {
        const char* name;
        const char* path;
        std::vector<uint8_t> bytes;  // empty: no file at all
        const char* reasonPart;
    } cases[] = {
        {"missing", "COMONSE\\NONE.wav", {}, "not found"},
        {"not RIFF", "bad.wav", std::vector<uint8_t>(200, 'x'), "RIFF"},
        {"cut in header", "cut.wav", std::vector<uint8_t>(good.begin(), good.begin() + 30), "format chunk"},
        {"24-bit", "deep.wav", EncodeWav(Format(1, 22050, 24), Samples(90)), "bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clip("old.wav", 64, Format(1, 44100, 16));
        LoadSoundSlot(1, 3, "old.wav");
        LoadMusic(2, "old.wav");
        const plat::SoundBuffer oldClip = SoundBanks[1][3];
        const plat::SoundBuffer oldMusic = MusicBuffers[2];
        // An empty byte list means no file is written, which gives the missing case.
        if (!c.bytes.empty()) folder_.Write(c.path, c.bytes);
        plat::ClearSoundLog();

        for (int music = 0; music < 2; ++music) {
            try {
                if (music) {
                    LoadMusic(2, c.path);
                } else {
                    LoadSoundSlot(1, 3, c.path);
                }
                ADD_FAILURE() << "no error";
            } catch (const TLoadError& e) {
                EXPECT_EQ(e.Name(), c.path);
                EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
                EXPECT_NE(e.Reason().find(c.reasonPart), std::string::npos) << e.Reason();
            }
        }
        EXPECT_EQ(SoundBanks[1][3], oldClip);
        EXPECT_EQ(MusicBuffers[2], oldMusic);
        EXPECT_TRUE(plat::SoundBufferAlive(oldClip));
        EXPECT_EQ(plat::SoundLogCount(), 0);
        EXPECT_EQ(SoundFormat.samplesPerSec, 44100u);
        EXPECT_EQ(SoundFormat.bitsPerSample, 16);
    }
}

// Loading into an occupied slot releases the previous buffer even while it is playing, leaving a
// single filled slot.
TEST_F(SoundBanksTest, LoadingOverAClipReleasesTheOldOne) {
    Clip("a.wav", 100);
    Clip("b.wav", 200);
    LoadSoundSlot(1, 9, "a.wav");
    const plat::SoundBuffer first = SoundBanks[1][9];
    PlaySoundSlot(1, 9, 0);
    LoadSoundSlot(1, 9, "b.wav");
    EXPECT_FALSE(plat::SoundBufferAlive(first));
    EXPECT_EQ(plat::SoundBufferSize(SoundBanks[1][9]), 200u);
    EXPECT_EQ(CountFilled(), 1);
}

// A play is Stop, rewind to byte 24, the given pan, volume -500, then Play with value 0, meaning
// once.
TEST_F(SoundBanksTest, PlayingStopsRewindsToByte24PansAndPlaysOnce) {
    Clip("hit.wav", 22050);  // a second at 22050 Hz
    LoadSoundSlot(0, seHit00, "hit.wav");
    const plat::SoundBuffer b = SoundBanks[0][seHit00];
    plat::ClearSoundLog();
    PlaySoundSlot(0, seHit00, -1234);
    const std::vector<LoggedCall> expected = {{SoundOp::Stop, 0},
                                              {SoundOp::SetPosition, 24},
                                              {SoundOp::SetPan, -1234},
                                              {SoundOp::SetVolume, -500},
                                              {SoundOp::Play, 0}};
    EXPECT_EQ(CallsOn(b), expected);
    EXPECT_TRUE(plat::IsPlaying(b));

    // Waiting 100 ms lets the position move past 24, so the re-trigger below visibly rewinds it.
    plat::WaitUntil(plat::NowMs() + 100);
    EXPECT_GT(plat::GetCurrentPosition(b), 24u);
    PlaySoundSlot(0, seHit00, 0);  // re-triggered: from the start byte again
    EXPECT_EQ(plat::GetCurrentPosition(b), 24u);
    EXPECT_TRUE(plat::IsPlaying(b));

    // Pans beyond ±10000 are clamped to ±10000.
    for (int32_t pan : {25000, -25000}) {
        PlaySoundSlot(0, seHit00, pan);
        EXPECT_EQ(plat::GetPan(b), pan > 0 ? 10000 : -10000);
    }
}

// Every slot except seDiss holds a clip, so the cases show that out-of-range banks or slots and an
// empty slot make no platform call at all.
TEST_F(SoundBanksTest, NothingPlaysOutsideTheBanksOrFromAnEmptySlot) {
    Clip("x.wav", 100);
    for (int32_t bank = 0; bank < kSoundBanks; ++bank) {
        for (int32_t slot = 0; slot < kSoundSlots; ++slot) {
            if (slot != seDiss) LoadSoundSlot(bank, slot, "x.wav");
        }
    }
    plat::ClearSoundLog();
    const struct {
        int32_t bank, slot;
    } cases[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 32}, {INT_MAX, 0}, {1, INT_MIN}, {0, seDiss}};
    for (const auto& c : cases) PlaySoundSlot(c.bank, c.slot, 0);
    EXPECT_EQ(plat::SoundLogCount(), 0);
}

// Playback starts at byte 24, so a clip of 24 bytes or fewer does not play; 26 bytes does. The
// same holds for music.
TEST_F(SoundBanksTest, AClipNoLongerThanItsStartBytePlaysNothing) {
    const struct {
        size_t bytes;
        bool plays;
    } cases[] = {{2, false}, {10, false}, {24, false}, {26, true}};
    for (const auto& c : cases) {
        Clip("short.wav", c.bytes);
        LoadSoundSlot(1, 1, "short.wav");
        PlaySoundSlot(1, 1, 0);
        EXPECT_EQ(plat::IsPlaying(SoundBanks[1][1]), c.plays) << c.bytes << " bytes";
        LoadMusic(muBgm, "short.wav");
        PlayMusic(muBgm, 0, 1);
        EXPECT_EQ(plat::IsPlaying(MusicBuffers[muBgm]), c.plays) << c.bytes << " bytes of music";
    }
}

// The cases fit pan = (x - camera - 16000) * 5000 / 16000, truncated toward zero and clamped to
// ±10000. For example x - camera = 32000 gives 5000, 16032 gives 10, and 64000 gives 15000, which
// is clamped to 10000. The INT extremes show the difference is worked out without overflow.
TEST(SoundPan, FollowsTheScreenPositionAndIsLimited) {
    const struct {
        int32_t camera, x, pan;
    } cases[] = {
        {0, 16000, 0},
        {0, 64000, 10000},  // 15000 before the limit
        {0, 0, -5000},
        {0, 32000, 5000},
        {12345, 12345 + 16000, 0},
        {32000, 32000, -5000},
        {0, 16003, 0},  // 0.9375 and -0.9375 truncate toward zero
        {0, 15997, 0},
        {0, 16032, 10},
        {0, 15968, -10},
        {0, INT_MAX, 10000},  // far off the stage: no overflow on the way
        {0, INT_MIN, -10000},
        {INT_MIN, INT_MAX, 10000},
        {INT_MAX, INT_MIN, -10000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundPanAt(c.x, c.camera), c.pan) << "camera " << c.camera << ", x " << c.x;
    }
}

// Fighter f plays from bank f + 1, panned by CameraX: fighter 1 at camera + 64000 plays bank 2 at
// pan 10000, and fighter 0 at the camera plays bank 1 at -5000. Fighter 2 would need a fourth
// bank, so nothing is logged.
TEST_F(SoundBanksTest, PlaySoundAtPlaysTheFightersBankPanned) {
    Clip("voice.wav", 5000);
    LoadSoundSlot(2, 5, "voice.wav");
    LoadSoundSlot(1, 5, "voice.wav");
    CameraX = 10000;
    PlaySoundAt(1, 5, 10000 + 64000);
    EXPECT_TRUE(plat::IsPlaying(SoundBanks[2][5]));
    EXPECT_FALSE(plat::IsPlaying(SoundBanks[1][5]));
    EXPECT_EQ(plat::GetPan(SoundBanks[2][5]), 10000);
    PlaySoundAt(0, 5, 10000);
    EXPECT_TRUE(plat::IsPlaying(SoundBanks[1][5]));
    EXPECT_EQ(plat::GetPan(SoundBanks[1][5]), -5000);
    plat::ClearSoundLog();
    PlaySoundAt(2, 5, 0);  // no fourth bank
    EXPECT_EQ(plat::SoundLogCount(), 0);
}

// Mode 0 plays once and mode 1 loops; any other mode rewinds and pans but leaves the clip stopped.
// Music never logs SetVolume. Each case first starts a loop and waits 50 ms so the Stop and the
// rewind to 24 can be seen.
TEST_F(SoundBanksTest, MusicPlaysOnceLoopsOrStaysStoppedAndNeverChangesVolume) {
    Clip("bgm/theme.wav", 44100);
    LoadMusic(muBgm, "BGM\\theme.wav");
    const plat::SoundBuffer b = MusicBuffers[muBgm];
    const struct {
        uint8_t mode;
        bool playing;
        std::vector<LoggedCall> calls;
    } cases[] = {
        {0,
         true,
         {{SoundOp::Stop, 0}, {SoundOp::SetPosition, 24}, {SoundOp::SetPan, 300}, {SoundOp::Play, 0}}},
        {1,
         true,
         {{SoundOp::Stop, 0}, {SoundOp::SetPosition, 24}, {SoundOp::SetPan, 300}, {SoundOp::Play, 1}}},
        {2, false, {{SoundOp::Stop, 0}, {SoundOp::SetPosition, 24}, {SoundOp::SetPan, 300}}},
        {255, false, {{SoundOp::Stop, 0}, {SoundOp::SetPosition, 24}, {SoundOp::SetPan, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
        PlayMusic(muBgm, 0, 1);
        plat::WaitUntil(plat::NowMs() + 50);
        plat::ClearSoundLog();
        PlayMusic(muBgm, 300, c.mode);
        EXPECT_EQ(CallsOn(b), c.calls);
        EXPECT_EQ(plat::IsPlaying(b), c.playing);
        EXPECT_EQ(plat::GetCurrentPosition(b), 24u);
    }
    StopMusic(muBgm);
    PlayMusic(muBgm, 0, 1);
    StopMusic(muBgm);
    EXPECT_FALSE(plat::IsPlaying(b));

    plat::ClearSoundLog();
    // Channels -1 and 4 are out of range, and muJingle and 3 were never loaded in this test, so
    // none of these calls may reach the platform.
    for (int32_t channel : {-1, 4, muJingle, 3}) {  // out of range, or holding no clip
        PlayMusic(channel, 0, 0);
        StopMusic(channel);
    }
    EXPECT_EQ(plat::SoundLogCount(), 0);
}

struct SystemFile {
    int32_t slot;
    const char* onDisk;  // spelled differently from the game's names on purpose
};

// The bank-0 slot each system clip must land in, with its file spelled as it is on disk.
const SystemFile kSystemFiles[] = {
    {seChoice, "comonse/choice.wav"},
    {seDecide, "comonse/Decide.WAV"},
    {seFlashEx, "comonse/flash_ex.wav"},
    {seFlashSp, "comonse/flash_sp.wav"},
    {seFlashFi, "comonse/flash_fi.wav"},
    {seCounterHit, "comonse/COUNTERHIT.wav"},
    {seHit00, "comonse/hit00.wav"},
    {seHit01, "comonse/hit01.wav"},
    {seHit02, "comonse/hit02.wav"},
    {seHit03, "comonse/hit03.wav"},
    {seHit04, "comonse/hit04.wav"},
    {seCharge, "comonse/charge.wav"},
    {seGuard00, "comonse/grd00.wav"},
    {seGuard01, "comonse/grd01.wav"},
    {seGuard02, "comonse/grd02.wav"},
    {seGuard03, "comonse/grd03.wav"},
    {seDiss, "comonse/diss.wav"},
    {seLanding, "comonse/landing.wav"},
    {seAdvGuard, "comonse/ADVGUARD.wav"},
    {seSpFinish, "comonse/spfinish.wav"},
    {seShieldBreak, "comonse/shieldbreak.wav"},
    {seGrap, "comonse/grap.wav"},
    {seKO, "comonse/ko.wav"},
    {seReady, "comonse/ready.wav"},
    {seGo, "comonse/go.wav"},
    {seLandingSweep, "comonse/landing_sweep.wav"},
    {seStabiliser, "comonse/stabiliser.wav"},
    {seBuzz, "comonse/BUZZ.wav"},
};

TEST_F(SoundBanksTest, SystemSoundsFillBankZeroInSlotOrder) {
    // A size of 100 + 2 * slot lets each buffer's size name the file it came from.
    for (const SystemFile& f : kSystemFiles) Clip(f.onDisk, 100 + 2 * static_cast<size_t>(f.slot));
    plat::ClearSoundLog();
    LoadSystemSounds();

    std::vector<int64_t> createdSizes;
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        if (plat::SoundLogEntry(i).op == SoundOp::Create)
            createdSizes.push_back(plat::SoundLogEntry(i).value);
    }
    std::vector<int64_t> expectedSizes;
    for (int32_t slot = 0; slot < kSoundSlots; ++slot) {
        const plat::SoundBuffer b = SoundBanks[0][slot];
        // Slots 6 and 31 get no system clip.
        if (slot == 6 || slot == 31) {
            EXPECT_FALSE(b) << "slot " << slot;
            continue;
        }
        // Slots 17 and 18 hold the clip of slot 16 again.
        const int32_t source = slot == seGuard04 || slot == seGuard05 ? seGuard03 : slot;
        EXPECT_EQ(plat::SoundBufferSize(b), 100u + 2 * static_cast<uint32_t>(source)) << "slot " << slot;
        expectedSizes.push_back(100 + 2 * source);
    }
    // Buffers are created in ascending slot order; 30 filled is 32 slots less the two empty ones.
    EXPECT_EQ(createdSizes, expectedSizes);
    EXPECT_EQ(CountFilled(), 30);
}

TEST_F(SoundBanksTest, AMissingSystemSoundIsNamed) {
    for (const SystemFile& f : kSystemFiles) {
        if (f.slot != seGo) Clip(f.onDisk, 100);
    }
    try {
        LoadSystemSounds();
        FAIL() << "no error";
    } catch (const TLoadError& e) {
        // The error names the file in the game's own spelling, not the spelling on disk.
        EXPECT_EQ(e.Name(), "COMONSE\\GO.wav");
    }
}

// Slots 0, 13 and 31 are loaded in each of the three banks, plus all four music channels. Clearing
// bank 1 frees its buffers even while one is playing, banks -1 and 3 are ignored, and 3 + 3 + 4
// handles remain. ReleaseSoundBanks then frees everything, music included.
TEST_F(SoundBanksTest, ClearingABankReleasesOnlyThatBank) {
    Clip("c.wav", 100);
    for (int32_t bank = 0; bank < kSoundBanks; ++bank) {
        for (int32_t slot : {0, 13, 31}) LoadSoundSlot(bank, slot, "c.wav");
    }
    for (int32_t channel = 0; channel < kMusicChannels; ++channel) LoadMusic(channel, "c.wav");
    const plat::SoundBuffer bank1Clip = SoundBanks[1][13];
    PlaySoundSlot(1, 13, 0);

    ClearSoundBank(1);
    ClearSoundBank(-1);
    ClearSoundBank(3);
    EXPECT_FALSE(plat::SoundBufferAlive(bank1Clip));
    for (plat::SoundBuffer b : SoundBanks[1]) EXPECT_FALSE(b);
    EXPECT_EQ(CountFilled(), 3 + 3 + 4);

    const plat::SoundBuffer musicClip = MusicBuffers[3];
    ReleaseSoundBanks();
    EXPECT_EQ(CountFilled(), 0);
    EXPECT_FALSE(plat::SoundBufferAlive(musicClip));
}

// With no device, a load still parses and validates the file but creates no buffer, a bad file
// still throws, and playing the empty slot is a no-op.
TEST_F(SoundBanksTest, WithoutASoundDeviceClipsAreCheckedButSilent) {
    plat::CloseSoundDevice();
    Clip("ok.wav", 100);
    folder_.Write("bad.wav", std::vector<uint8_t>(100, 0));
    EXPECT_NO_THROW(LoadSoundSlot(1, 2, "ok.wav"));
    EXPECT_FALSE(SoundBanks[1][2]);
    EXPECT_THROW(LoadSoundSlot(1, 2, "bad.wav"), TLoadError);
    EXPECT_NO_THROW(PlaySoundSlot(1, 2, 0));
}

// Reset releases every buffer, music included, and zeroes SoundFormat.
TEST_F(SoundBanksTest, ResetEmptiesEveryBankAndTheFormat) {
    Clip("r.wav", 100, Format(2, 8000, 16));
    LoadSoundSlot(2, 2, "r.wav");
    LoadMusic(muJingle, "r.wav");
    const plat::SoundBuffer clip = SoundBanks[2][2];
    plat::ResetAllState();
    EXPECT_EQ(CountFilled(), 0);
    EXPECT_FALSE(plat::SoundBufferAlive(clip));
    EXPECT_EQ(SoundFormat.channels, 0);
    EXPECT_EQ(SoundFormat.samplesPerSec, 0u);
    EXPECT_EQ(SoundFormat.formatTag, 0);
}

}  // namespace
