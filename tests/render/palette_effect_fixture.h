#pragma once
// The headless devices with palettes in which every entry and every palette differ: ReferencePalette,
// MasterPalette, WorkingPalette and the display palette each hold their own colours and flags, so an
// entry computed from the wrong source, written to the wrong palette or left out shows. Shared by the
// palette effect, flash burst and transition tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "render/devices.h"
#include "tests/render/asset_dir.h"

inline constexpr uint8_t kReferenceFlags = 0x04;
inline constexpr uint8_t kMasterFlags = 0x41;
inline constexpr uint8_t kWorkingFlags = 0x23;

inline bool SameColour(const plat::PaletteEntry& a, const plat::PaletteEntry& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

inline ::testing::AssertionResult ColourIs(const plat::PaletteEntry& got, int32_t r, int32_t g, int32_t b) {
    if (got.red == r && got.green == g && got.blue == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int{got.red} << ", " << int{got.green} << ", " << int{got.blue} << "), want (" << r
           << ", " << g << ", " << b << ")";
}

class PaletteEffect : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        Settings.Use640x480 = 0;
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        FillPalettes();
    }
    void TearDown() override {
        ReleaseDirectX();
        AssetDirTest::TearDown();
    }

    // Reference colours spread over the whole range; the other palettes apart from them and each other.
    static void FillPalettes() {
        for (int32_t e = 0; e < 256; ++e) {
            ReferencePalette[e] = {static_cast<uint8_t>(e), static_cast<uint8_t>(255 - e),
                                   static_cast<uint8_t>(e * 37 + 11), kReferenceFlags};
            MasterPalette[e] = {static_cast<uint8_t>(e * 5 + 1), static_cast<uint8_t>(e * 11 + 3),
                                static_cast<uint8_t>(e * 13 + 7), kMasterFlags};
        }
        MarkWorking(0);
        MarkDisplay();
    }
    // Two different markings, both unlike every computed colour's neighbours.
    static plat::PaletteEntry WorkingMark(int32_t e, int32_t variant) {
        return {static_cast<uint8_t>(e * 3 + 40 + variant * 101),
                static_cast<uint8_t>(e * 7 + 90 + variant * 53), static_cast<uint8_t>(200 - e + variant * 29),
                kWorkingFlags};
    }
    static void MarkWorking(int32_t variant) {
        for (int32_t e = 0; e < 256; ++e) WorkingPalette[e] = WorkingMark(e, variant);
    }
    static plat::PaletteEntry DisplayMark(int32_t e) {
        return {static_cast<uint8_t>(e ^ 0x5A), static_cast<uint8_t>(e * 9 + 17),
                static_cast<uint8_t>(e + 99), 0};
    }
    static void MarkDisplay() {
        plat::PaletteEntry marks[256];
        for (int32_t e = 0; e < 256; ++e) marks[e] = DisplayMark(e);
        plat::SetEntries(DDPalette, 0, 256, marks);
    }
    static std::vector<plat::PaletteEntry> Display() {
        std::vector<plat::PaletteEntry> entries(256);
        plat::GetEntries(DDPalette, 0, 256, entries.data());
        return entries;
    }

    // The game's sine and cosine tables (the bursts place their particles by them).
    static void UseMathTables() { InitMathTables(); }

    // A short clip in bank 0, loaded the way the game loads its system sounds.
    void LoadBankZeroClip(int32_t slot) {
        plat::WaveFormat format;
        format.channels = 1;
        format.samplesPerSec = 22050;
        format.bitsPerSample = 8;
        format.blockAlign = 1;
        format.avgBytesPerSec = 22050;
        const std::vector<uint8_t> samples(400, 0x80);
        WriteFile(plat::Root::Executable, "se/clip.wav", EncodeWav(format, samples));
        LoadSoundSlot(0, slot, "se/clip.wav");
        ASSERT_TRUE(SoundBanks[0][slot]);
    }
    // Play calls that reached a bank-0 slot since the log was cleared, and the pan of the last.
    static int32_t PlaysOf(int32_t slot) {
        int32_t n = 0;
        for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
            const plat::SoundCall& c = plat::SoundLogEntry(i);
            n += c.op == plat::SoundOp::Play && c.buffer == SoundBanks[0][slot];
        }
        return n;
    }
};
