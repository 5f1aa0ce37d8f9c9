#pragma once
// The world of the frame-drawing and freeze tests: headless devices, two fighters on bare records whose
// cell is a solid block of their own colour, an observer that notes what each frame of every loop left
// behind, and tiny clips in the sounds and music the freezes play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/frame_observer.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/capture.h"
#include "platform/sound.h"
#include "render/devices.h"
#include "render/present.h"
#include "tests/render/asset_dir.h"
#include "tests/render/canvas.h"

namespace freeze {

inline constexpr uint8_t kFighterColour[2] = {11, 12};
inline constexpr int32_t kCell = 5;  // both fighters show it; cell 0 is empty
inline constexpr int32_t kCellWidth = 8;
inline constexpr int32_t kCellHeight = 16;

// What one frame of a loop left behind when it ended.
struct TFrame {
    TFrameTag Tag;
    int32_t Counter;  // FrameCounter after the frame's own + 1
    int32_t ShakeX;
    uint8_t Drawn;
    int64_t Presents;
    plat::PaletteEntry Master100;  // a stage colour of each palette
    plat::PaletteEntry Reference100;
    canvas::TImage Picture;  // the back buffer, when pictures are kept
};

inline std::vector<TFrame> Frames;
inline bool KeepPictures = false;
// Run at the end of every frame, after the frame is noted (for exit requests and the like).
inline void (*AfterFrame)(int32_t frameIndex) = nullptr;

inline void Observe(TFrameTag tag) {
    TFrame f{tag,
             FrameCounter,
             ShakeX,
             DrawThisFrame,
             plat::PresentCount(),
             MasterPalette[100],
             ReferencePalette[100],
             {}};
    if (KeepPictures) f.Picture = canvas::Read(BackBuffer);
    Frames.push_back(std::move(f));
    if (AfterFrame != nullptr) AfterFrame(static_cast<int32_t>(Frames.size()) - 1);
}

inline int32_t CountTag(TFrameTag tag) {
    int32_t n = 0;
    for (const TFrame& f : Frames) n += f.Tag == tag;
    return n;
}

struct TBounds {
    int32_t Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1, Count = 0;  // right, bottom inclusive
};

inline TBounds BoundsOf(const canvas::TImage& image, uint8_t colour) {
    TBounds b;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            if (image.At(x, y) != colour) continue;
            b.Left = std::min(b.Left, x);
            b.Top = std::min(b.Top, y);
            b.Right = std::max(b.Right, x);
            b.Bottom = std::max(b.Bottom, y);
            ++b.Count;
        }
    return b;
}

inline bool SameColour(const plat::PaletteEntry& a, const plat::PaletteEntry& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace freeze

class FreezeWorld : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        freeze::Frames.clear();
        freeze::KeepPictures = false;
        freeze::AfterFrame = nullptr;
        Settings.Use640x480 = 0;
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        FrameObserver = freeze::Observe;
        DrawThisFrame = 1;
        CameraX = 16000;
        CameraY = 0;
        CameraPixelX = 160;
        CameraPixelY = 0;
        PaintFighterSheets();
        for (int32_t s = 0; s < 2; ++s) {
            TFighterRecord& f = F(s);
            f.X = s == 0 ? 24000 : 40000;
            f.Y = 20400;
            f.FacingRight = s == 0 ? 1 : 0;
            f.Direction = s == 0 ? 1 : -1;
            f.Cell = freeze::kCell;
            f.CellSheet = 0;
            f.BackCell = 0;
            f.BackCellSheet = 1;
            f.NoShadow = 1;  // the tests that look at shadows switch them on
            FighterPixelPos[s] = TPoint{f.X / 100, f.Y / 100};
        }
        plat::ClearSoundLog();
    }
    void TearDown() override {
        FrameObserver = nullptr;
        freeze::AfterFrame = nullptr;
        freeze::Frames.clear();
        ReleaseDirectX();
        AssetDirTest::TearDown();
    }

    static TFighterRecord& F(int32_t slot) { return FighterRecords[slot]; }

    // Cell kCell of each fighter's main sheet: a kCellWidth x kCellHeight block of its colour, anchored
    // at its bottom centre. The same block in colour + 100 as cell kCell of the effect sheet.
    static void PaintFighterSheets() {
        const plat::Surface sheets[2][2] = {{FighterSheetP1, FighterEffSheetP1},
                                            {FighterSheetP2, FighterEffSheetP2}};
        for (int32_t s = 0; s < 2; ++s) {
            for (int32_t sheet = 0; sheet < 2; ++sheet) {
                canvas::TImage image = canvas::Blank(320, 8192);
                const auto colour = static_cast<uint8_t>(freeze::kFighterColour[s] + 100 * sheet);
                for (int32_t y = 0; y < freeze::kCellHeight; ++y)
                    for (int32_t x = 0; x < freeze::kCellWidth; ++x) image.At(x, y) = colour;
                canvas::Write(sheets[s][sheet], image);
                F(s).SpriteRects[sheet][freeze::kCell] = TSpriteRect{0,
                                                                     0,
                                                                     freeze::kCellWidth,
                                                                     freeze::kCellHeight,
                                                                     -freeze::kCellWidth / 2,
                                                                     -freeze::kCellHeight,
                                                                     0};
            }
        }
    }

    // A short clip in a system slot, or in a music channel.
    void LoadClip(int32_t slot) {
        const std::string name = "se" + std::to_string(slot) + ".wav";
        WriteFile(plat::Root::Executable, name, Wav());
        LoadSoundSlot(0, slot, name);
        ASSERT_TRUE(SoundBanks[0][slot]) << name;
    }
    void LoadBgm() {
        WriteFile(plat::Root::Executable, "bgm.wav", Wav());
        LoadMusic(muBgm, "bgm.wav");
        ASSERT_TRUE(MusicBuffers[muBgm]);
    }
    static std::vector<uint8_t> Wav() {
        plat::WaveFormat f;
        f.channels = 1;
        f.samplesPerSec = 8000;
        f.bitsPerSample = 8;
        f.blockAlign = 1;
        f.avgBytesPerSec = 8000;
        const std::vector<uint8_t> samples(200, 128);
        return EncodeWav(f, samples);
    }

    // Sound calls of one buffer since the log was cleared.
    static std::vector<plat::SoundCall> CallsOf(plat::SoundBuffer buffer, plat::SoundOp op) {
        std::vector<plat::SoundCall> calls;
        for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
            const plat::SoundCall& c = plat::SoundLogEntry(i);
            if (c.buffer == buffer && c.op == op) calls.push_back(c);
        }
        return calls;
    }
};
