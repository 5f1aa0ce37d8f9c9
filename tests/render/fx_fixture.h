#pragma once
// The effect tests' world: headless devices, system and thumbnail sheets whose every effect picture is a
// distinct, lopsided mark (so picture choice, mirroring and flipping show), tiny clips in every system
// sound slot, blend tables that tell every mix apart, and the game's sine and cosine tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/effect_slots.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/present.h"
#include "tests/render/asset_dir.h"
#include "tests/render/canvas.h"

namespace fx {

inline constexpr uint8_t kGround = 70;  // what the back buffer holds before an effect draws
inline constexpr uint8_t kStray = 250;  // sheet pixels outside every effect picture

struct TCellMark {
    int32_t Left, Top, Width, Height;
};

// Every rectangle the hit, guard and dust effects take from SystemSheet.
inline std::vector<TCellMark> SystemCells() {
    std::vector<TCellMark> cells;
    for (int32_t k = 0; k < 8; ++k) cells.push_back({32 * k, 96, 32, 32});  // light spark
    for (int32_t k = 0; k < 8; ++k) cells.push_back({256 + k, 96, 1, 1});   // dots
    for (int32_t k = 0; k < 8; ++k) cells.push_back({288 + 16 * (k % 2), 432 + 16 * (k / 2), 16, 16});
    for (int32_t c = 0; c < 6; ++c) cells.push_back({48 * c, 448, 48, 24});  // medium
    for (int32_t c = 0; c < 2; ++c) cells.push_back({48 * c, 472, 48, 24});
    for (int32_t c = 0; c < 5; ++c) cells.push_back({64 * c, 496, 64, 32});  // heavy
    for (int32_t c = 0; c < 3; ++c) cells.push_back({64 * c, 528, 64, 32});
    for (int32_t k = 0; k < 8; ++k) cells.push_back({96 * (k % 3), 656 + 96 * (k / 3), 96, 96});  // severe
    for (int32_t k = 0; k < 4; ++k) cells.push_back({96 + 32 * k, 472, 32, 16});                  // throw
    for (int32_t k = 0; k < 8; ++k) cells.push_back({80 * (k % 4), 320 + 40 * (k / 4), 80, 40});  // impact
    for (int32_t k = 0; k < 8; ++k) cells.push_back({8 * k, 1960, 8, 8});          // guard particles
    for (int32_t k = 0; k < 8; ++k) cells.push_back({24 * k, 128, 24, 48});        // guard
    for (int32_t k = 0; k < 8; ++k) cells.push_back({288, 656 + 16 * k, 16, 16});  // push particles
    for (int32_t c = 0; c < 5; ++c) cells.push_back({64 * c, 2056, 64, 32});       // push guard
    for (int32_t k = 0; k < 8; ++k) cells.push_back({256 + 8 * k, 128, 8, 8});     // guard break
    for (int32_t k = 0; k < 8; ++k) cells.push_back({64 * (k % 5), 2216 + 32 * (k / 5), 64, 32});  // clash
    for (int32_t k = 0; k < 4; ++k) cells.push_back({304, 136 + 16 * k, 16, 16});                  // trade
    for (int32_t k = 0; k < 12; ++k) cells.push_back({16 * k, 1776, 16, 16});  // dust puffs
    return cells;
}

inline std::vector<TCellMark> ThumbCells() {
    std::vector<TCellMark> cells;
    for (int32_t k = 0; k < 12; ++k) cells.push_back({80 * (k % 4), 120 * (k / 4), 79, 119});
    return cells;
}

// Colour of mark n: two neighbouring entries, never 0, the ground or the stray colour.
inline uint8_t MarkColour(int32_t n) { return static_cast<uint8_t>(1 + (n * 2) % 240); }

// A cell: transparent, with a two-colour block in its top-left quarter and a one-pixel edge along its
// top and left sides; a 1 x 1 cell is one pixel. Returns false when it overlaps an earlier mark.
inline bool Mark(canvas::TImage& sheet, std::vector<uint8_t>& used, const TCellMark& c, int32_t n) {
    const uint8_t body = MarkColour(n);
    const uint8_t edge = static_cast<uint8_t>(body + 1);
    for (int32_t y = 0; y < c.Height; ++y) {
        for (int32_t x = 0; x < c.Width; ++x) {
            const size_t at = static_cast<size_t>(c.Top + y) * sheet.Width + c.Left + x;
            if (used[at]) return false;
            used[at] = 1;
            uint8_t p = 0;
            if (x == 0 || y == 0) p = edge;
            if ((x < (c.Width + 1) / 2 && y < (c.Height + 1) / 2 && (x + y) % 3 != 2)) p = body;
            sheet.Pixels[at] = p;
        }
    }
    return true;
}

inline canvas::TImage MarkedSheet(int32_t height, const std::vector<TCellMark>& cells, int32_t firstMark) {
    canvas::TImage sheet = canvas::Blank(320, height, kStray);
    std::vector<uint8_t> used(sheet.Pixels.size(), 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(Mark(sheet, used, cells[i], firstMark + static_cast<int32_t>(i)))
            << "cell at (" << cells[i].Left << ", " << cells[i].Top << ") overlaps another";
    }
    return sheet;
}

// The game's tables: sine and cosine of i / 512 half turns (pi as 3.14159265), scaled by 1024, truncated.
inline void GameTrig() {
    for (int32_t i = 0; i < kMathTableLength; ++i) {
        const long double a = i / 512.0L * 3.14159265L;
        SinTable[i] = static_cast<int16_t>(TruncFloat(std::sin(a) * 1024));
        CosTable[i] = static_cast<int16_t>(TruncFloat(std::cos(a) * 1024));
    }
}

inline void ZeroTrig() {
    for (int32_t i = 0; i < kMathTableLength; ++i) SinTable[i] = CosTable[i] = 0;
}

struct TPlay {
    int32_t Sound;  // bank-0 slot
    int32_t Pan;
    bool operator==(const TPlay&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TPlay& p) {
    return os << "{sound " << p.Sound << ", pan " << p.Pan << "}";
}

// The bank-0 plays since the sound log was last cleared, with the pan each was given.
inline std::vector<TPlay> Plays() {
    std::vector<TPlay> plays;
    int32_t lastPan[kSoundSlots] = {};
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        const plat::SoundCall& call = plat::SoundLogEntry(i);
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            if (!(SoundBanks[0][s] == call.buffer)) continue;
            if (call.op == plat::SoundOp::SetPan) lastPan[s] = static_cast<int32_t>(call.value);
            if (call.op == plat::SoundOp::Play) plays.push_back({s, lastPan[s]});
        }
    }
    return plays;
}

}  // namespace fx

// Suite fixture: every test of the effects starts here.
class Fx : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        Settings.Use640x480 = 0;
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        system_ = fx::MarkedSheet(2480, fx::SystemCells(), 0);
        canvas::Write(SystemSheet, system_);
        thumbs_ = fx::MarkedSheet(8192, fx::ThumbCells(), 100);
        canvas::Write(CharaThumbSheet, thumbs_);
        canvas::PatternBlendTables();
        fx::GameTrig();
        LoadClips();
        DrawThisFrame = 1;
        ClearBackBuffer(fx::kGround);
        plat::ClearSoundLog();
    }
    void TearDown() override {
        ReleaseDirectX();
        AssetDirTest::TearDown();
    }

    // A short clip in every system slot.
    void LoadClips() {
        plat::WaveFormat f;
        f.channels = 1;
        f.samplesPerSec = 8000;
        f.bitsPerSample = 8;
        f.blockAlign = 1;
        f.avgBytesPerSec = 8000;
        for (int32_t s = 0; s <= seBuzz; ++s) {
            const std::vector<uint8_t> samples(200, static_cast<uint8_t>(100 + s));
            const std::string name = "se" + std::to_string(s) + ".wav";
            WriteFile(plat::Root::Executable, name, EncodeWav(f, samples));
            LoadSoundSlot(0, s, name);
            ASSERT_TRUE(SoundBanks[0][s]) << name;
        }
    }

    // Puts an effect of the kind into slot s at the age given, in use, in layer behind.
    static TEffectSlot& Place(int32_t s, int32_t kind, int32_t x, int32_t y, int32_t age = 0,
                              int32_t side = 0, int32_t variant = 0, int32_t behind = 0) {
        TEffectSlot& e = EffectSlots[s];
        e = TEffectSlot{x, y, age, kind, behind, 0, side, variant};
        return e;
    }

    // Runs the kind's routine once on slot s.
    static void RunKind(int32_t s) { EffectKinds[EffectSlots[s].Kind].Routine(s); }

    static canvas::TImage Picture() { return canvas::Read(BackBuffer); }

    // Pixels of the 320 x 240 picture that are not fill.
    static int32_t Changed(uint8_t fill = fx::kGround) {
        const canvas::TImage image = Picture();
        int32_t n = 0;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) n += image.At(x, y) != fill;
        return n;
    }
    // The same outside the rectangle (x, y) w x h.
    static int32_t ChangedOutside(const canvas::TImage& image, uint8_t fill, int32_t left, int32_t top,
                                  int32_t width, int32_t height) {
        int32_t n = 0;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                n += !inside && image.At(x, y) != fill;
            }
        return n;
    }

    // Blanks a rectangle of SystemSheet (pictures that would hide what a test looks at).
    void BlankSystem(int32_t left, int32_t top, int32_t width, int32_t height) {
        for (int32_t y = top; y < top + height; ++y)
            for (int32_t x = left; x < left + width; ++x) system_.At(x, y) = 0;
        canvas::Write(SystemSheet, system_);
    }

    canvas::TImage system_;
    canvas::TImage thumbs_;
};
