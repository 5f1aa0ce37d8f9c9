// The flash bursts (sound, darkening, particle ring, sparks), the wipe and the dissolve, and the screen
// loop's step that runs them by their globals.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/flash_bursts.h"
#include "render/lock_desc.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/screen_effects.h"
#include "render/transitions.h"
#include "tests/render/canvas.h"
#include "tests/render/display_modes.h"
#include "tests/render/palette_effect_fixture.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;

constexpr uint8_t kSparkMark = 241;
constexpr uint8_t kParticleMark = 240;

// Particle picture k at (16k, 40): colour 192 + k, a bar of the mark colour at its top left and a
// transparent corner at its bottom right, so placement, choice and mirroring show. Spark m at
// (256 + 8m, 112) likewise in 224 + m.
TImage SystemSheetFixture() {
    TImage sheet = canvas::Blank(320, 2480);
    for (int32_t k = 0; k < 16; ++k) {
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t x = 0; x < 16; ++x) {
                uint8_t c = static_cast<uint8_t>(192 + k);
                if (y < 2 && x < 6) c = kParticleMark;
                if (y >= 12 && x >= 12) c = 0;
                sheet.At(16 * k + x, 40 + y) = c;
            }
        }
    }
    for (int32_t m = 0; m < 8; ++m) {
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                uint8_t c = static_cast<uint8_t>(224 + m);
                if (y == 0 && x < 3) c = kSparkMark;
                if (y >= 6 && x >= 6) c = 0;
                sheet.At(256 + 8 * m + x, 112 + y) = c;
            }
        }
    }
    return sheet;
}

// Background indices 64..191 in diagonal bands over the whole back buffer.
TImage Backdrop(int32_t width, int32_t height) {
    TImage image = canvas::Blank(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.At(x, y) = static_cast<uint8_t>(64 + (x / 5 + y / 7 * 3) % 128);
    return image;
}

void PrepareBackBuffer() { canvas::Write(BackBuffer, Backdrop(ScreenWidth, ScreenHeight)); }

struct TBurstCase {
    const char* Name;
    int32_t Kind;
    void (*Draw)(int32_t Frame);
    int32_t Sound;
    uint8_t R, G, B;
    int32_t DarkeningPerFrame;
    int32_t Frames;
};

const TBurstCase kBursts[] = {
    {"burst 12", fbBurst12, DrawFlashBurst12, seFlashEx, 48, 32, 40, 8, 30},
    {"burst 18", fbBurst18, DrawFlashBurst18, seFlashSp, 80, 40, 32, 6, 45},
    {"burst 24", fbBurst24, DrawFlashBurst24, seFlashFi, 96, 64, 24, 4, 60},
};

std::vector<plat::PaletteEntry> Snapshot(const plat::PaletteEntry* palette) {
    return std::vector<plat::PaletteEntry>(palette, palette + 256);
}

// ---- Flash bursts ----

TEST_F(PaletteEffect, BurstFirstFramePlaysItsSoundAndDarkensFromTheReference) {
    for (const TBurstCase& c : kBursts) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        TintPaletteSubtract(c.R, c.G, c.B, 32, 0);
        const std::vector<plat::PaletteEntry> working = Snapshot(WorkingPalette);
        const std::vector<plat::PaletteEntry> master = Snapshot(MasterPalette);

        FillPalettes();
        for (const TBurstCase& other : kBursts) LoadBankZeroClip(other.Sound);
        plat::ClearSoundLog();
        ScreenEffectNo = peDusk;
        ScreenEffectFrame = 99;
        FlashBurstKind = c.Kind;
        FlashBurstFrame = 0;
        DrawThisFrame = 1;
        RunFlashBurst();

        for (const TBurstCase& other : kBursts)
            EXPECT_EQ(PlaysOf(other.Sound), other.Sound == c.Sound ? 1 : 0);
        EXPECT_EQ(plat::GetPan(SoundBanks[0][c.Sound]), 0);
        EXPECT_EQ(ScreenEffectNo, 0);
        EXPECT_EQ(ScreenEffectFrame, 255);  // the restore's step; the darkening adds 0
        EXPECT_EQ(FlashBurstKind, c.Kind);
        EXPECT_EQ(FlashBurstFrame, 1);
        for (int32_t e = 64; e <= 191; ++e) {
            EXPECT_TRUE(SameColour(WorkingPalette[e], working[e])) << "working " << e;
            EXPECT_TRUE(SameColour(MasterPalette[e], master[e])) << "master " << e;
        }
    }
}

TEST_F(PaletteEffect, BurstRunsItsLengthDarkeningByFrameThenShowsTheReference) {
    for (const TBurstCase& c : kBursts) {
        SCOPED_TRACE(c.Name);
        constexpr int32_t kProbeFrame = 10;
        FillPalettes();
        TintPaletteSubtract(c.R, c.G, c.B, static_cast<int16_t>(c.DarkeningPerFrame * kProbeFrame + 32), 0);
        const std::vector<plat::PaletteEntry> probe = Snapshot(WorkingPalette);

        FillPalettes();
        LoadBankZeroClip(c.Sound);
        plat::ClearSoundLog();
        FlashBurstKind = c.Kind;
        FlashBurstFrame = 0;
        DrawThisFrame = 1;
        int32_t calls = 0;
        while (FlashBurstKind != 0 && calls < 200) {
            const int32_t frame = FlashBurstFrame;
            RunFlashBurst();
            ++calls;
            if (frame == kProbeFrame) {
                for (int32_t e = 64; e <= 191; ++e)
                    EXPECT_TRUE(SameColour(WorkingPalette[e], probe[e])) << "frame 10, entry " << e;
            }
        }
        EXPECT_EQ(calls, c.Frames);
        EXPECT_EQ(FlashBurstFrame, 0);
        EXPECT_EQ(PlaysOf(c.Sound), 1);
        const std::vector<plat::PaletteEntry> shown = Display();
        for (int32_t e = 64; e <= 191; ++e) {
            EXPECT_TRUE(SameColour(WorkingPalette[e], ReferencePalette[e])) << "working " << e;
            EXPECT_TRUE(SameColour(shown[e], ReferencePalette[e])) << "display " << e;
        }
    }
}

// Called directly past its last frame a burst still ends instead of running on.
TEST_F(PaletteEffect, BurstPastItsLastFrameEnds) {
    for (const TBurstCase& c : kBursts) {
        SCOPED_TRACE(c.Name);
        FlashBurstKind = c.Kind;
        FlashBurstFrame = c.Frames + 5;
        RunFlashBurst();
        EXPECT_EQ(FlashBurstKind, 0);
        EXPECT_EQ(FlashBurstFrame, 0);
    }
}

// At frame 0 every particle sits centred on (160, 120); the last one drawn shows, picture
// ((8 i) div 2) mod 16 of the last particle i.
TEST_F(PaletteEffect, BurstParticlesStartAtTheCentre) {
    struct TCase {
        void (*Draw)(int32_t);
        int32_t LastPicture;
    };
    const TCase cases[] = {{DrawFlashBurst12, 12}, {DrawFlashBurst18, 4}};
    const TImage sheet = SystemSheetFixture();
    canvas::Write(SystemSheet, sheet);
    for (const TCase& c : cases) {
        SCOPED_TRACE("picture " + std::to_string(c.LastPicture));
        PrepareBackBuffer();
        DrawThisFrame = 1;
        c.Draw(0);
        const TImage shown = canvas::Read(BackBuffer);
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t x = 0; x < 16; ++x) {
                const uint8_t want = sheet.At(16 * c.LastPicture + x, 40 + y);
                if (want != 0) {
                    EXPECT_EQ(shown.At(152 + x, 112 + y), want) << x << ", " << y;
                }
            }
        }
        // Nothing else of the picture changed.
        const TImage backdrop = Backdrop(320, 240);
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x)
                if (x < 152 || x >= 168 || y < 112 || y >= 128) {
                    ASSERT_EQ(shown.At(x, y), backdrop.At(x, y));
                }
    }
}

// The sparks of the largest burst close in on the centre and meet there at frame 30, drawn after the
// particles: the last spark's picture (30 div 4) mod 8 = 7 is centred on (160, 120).
TEST_F(PaletteEffect, BurstSparksMeetAtTheCentreOnFrameThirty) {
    UseMathTables();
    const TImage sheet = SystemSheetFixture();
    canvas::Write(SystemSheet, sheet);
    PrepareBackBuffer();
    DrawThisFrame = 1;
    DrawFlashBurst24(30);
    const TImage shown = canvas::Read(BackBuffer);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const uint8_t want = sheet.At(256 + 8 * 7 + x, 112 + y);
            if (want != 0) {
                EXPECT_EQ(shown.At(156 + x, 116 + y), want) << x << ", " << y;
            }
        }
    }
}

TEST_F(PaletteEffect, SkippedFramesAdvanceWithoutPixels) {
    struct TCase {
        const char* Name;
        void (*Run)();
        int32_t* Frame;
        int32_t After;
        bool PaletteWork;
    };
    const TCase cases[] = {
        {"burst", [] { DrawFlashBurst18(7); }, &FlashBurstFrame, 1, true},
        {"wipe", [] { WipeIn(0, 255); }, &TransitionFrame, 1, false},
        {"dissolve", [] { DissolveOut(0, 0); }, &TransitionFrame, 1, false},
    };
    UseMathTables();
    canvas::Write(SystemSheet, SystemSheetFixture());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPalettes();
        PrepareBackBuffer();
        FlashBurstFrame = 0;
        TransitionFrame = 0;
        DrawThisFrame = 0;
        c.Run();
        EXPECT_EQ(*c.Frame, c.After);
        EXPECT_SAME_PICTURE(Backdrop(320, 240), canvas::Read(BackBuffer));
        // The burst's palette work happens on the skipped frame as well.
        EXPECT_EQ(!SameColour(WorkingPalette[100], WorkingMark(100, 0)), c.PaletteWork);
    }
}

// Golden frames of the bursts on the banded backdrop, hashed with the frame's WorkingPalette.
TEST_F(PaletteEffect, BurstGoldenFrames) {
    struct TCase {
        const char* Name;
        void (*Draw)(int32_t);
        int32_t Frame;
        uint8_t Translucency;
        uint64_t Hash;
    };
    const TCase cases[] = {
        {"burst12_f00", DrawFlashBurst12, 0, 0, 0x93b1dcd97d817562ull},
        {"burst12_f12", DrawFlashBurst12, 12, 0, 0x8f7f657fa303e829ull},
        {"burst12_f29", DrawFlashBurst12, 29, 0, 0xd82226ee19fba90bull},
        {"burst18_f20", DrawFlashBurst18, 20, 0, 0x2b7701464915dc00ull},
        {"burst18_f44", DrawFlashBurst18, 44, 0, 0x039ccb3345d2cd9dull},
        {"burst24_f10", DrawFlashBurst24, 10, 0, 0x1012291979725b4bull},
        {"burst24_f45", DrawFlashBurst24, 45, 0, 0x2d7b27a8fcf02fddull},
        {"burst24_f20_add", DrawFlashBurst24, 20, 1, 0x7742150b30ffb94cull},
    };
    UseMathTables();
    canvas::Write(SystemSheet, SystemSheetFixture());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        golden::ViewingPalette(ReferencePalette);
        std::copy(ReferencePalette, ReferencePalette + 256, MasterPalette);
        std::copy(ReferencePalette, ReferencePalette + 256, WorkingPalette);
        Settings.Translucency = c.Translucency;
        BuildBlendTables(c.Translucency ? bfAllMixes : 0);
        PrepareBackBuffer();
        DrawThisFrame = 1;
        c.Draw(c.Frame);
        EXPECT_TRUE(golden::MatchesGolden(c.Name, BackBuffer, 320, 240, WorkingPalette, c.Hash));
    }
}

// ---- Transitions ----

// Strip i covers columns Frame + 16 i to 20 i + 19 over the whole picture height.
TEST_F(PaletteEffect, WipeInUncoversFromTheLeftInBands) {
    struct TCase {
        uint8_t Frame;
        int32_t Column;
        bool Covered;
    };
    const TCase cases[] = {
        {0, 0, true},     {0, 319, true},   {0, 160, true},   {1, 0, false},    {1, 1, true},
        {20, 35, false},  {20, 36, true},   {40, 135, false}, {40, 136, true},  {40, 139, true},
        {40, 140, false}, {40, 151, false}, {40, 152, true},  {40, 319, true},  {79, 318, false},
        {79, 319, true},  {80, 319, false}, {80, 0, false},   {99, 319, false},
    };
    ReleaseDirectX();
    modes::InBothModes([&] {
        for (const TCase& c : cases) {
            SCOPED_TRACE("frame " + std::to_string(c.Frame) + ", column " + std::to_string(c.Column));
            PrepareBackBuffer();
            const TImage before = canvas::Read(BackBuffer);
            DrawThisFrame = 1;
            WipeIn(c.Frame, 255);
            const TImage after = canvas::Read(BackBuffer);
            for (int32_t y = 0; y < 240; ++y) {
                ASSERT_EQ(after.At(c.Column, y), c.Covered ? 255 : before.At(c.Column, y)) << "row " << y;
            }
            // Outside the 320 x 240 picture nothing is touched.
            for (int32_t y = 0; y < after.Height; ++y)
                for (int32_t x = 0; x < after.Width; ++x)
                    if (x >= 320 || y >= 240) {
                        ASSERT_EQ(after.At(x, y), before.At(x, y));
                    }
        }
    });
}

TEST_F(PaletteEffect, WipeInCoversAllAtFrameZeroAndNothingFromEighty) {
    for (const uint8_t frame : {uint8_t{0}, uint8_t{80}, uint8_t{81}, uint8_t{255}}) {
        PrepareBackBuffer();
        DrawThisFrame = 1;
        WipeIn(frame, 255);
        const int32_t notCovered = modes::CountNot(canvas::Read(BackBuffer), 255);
        EXPECT_EQ(notCovered, frame == 0 ? 0 : 320 * 240) << int{frame};
    }
}

// Every third row from row 0 stays at frame 127; at frame 0 only row 0 (and row 257 of a 480-row
// buffer); at frame 128 every row. Whole rows of the whole buffer.
TEST_F(PaletteEffect, DissolveOutLeavesEverySpacingRow) {
    struct TCase {
        uint8_t Frame;
        int32_t Spacing;
    };
    const TCase cases[] = {{127, 3}, {0, 257}, {100, 57}, {128, 1}, {200, -143}};
    ReleaseDirectX();
    modes::InBothModes([&] {
        for (const TCase& c : cases) {
            SCOPED_TRACE("frame " + std::to_string(c.Frame));
            PrepareBackBuffer();
            const TImage before = canvas::Read(BackBuffer);
            DrawThisFrame = 1;
            DissolveOut(c.Frame, 7);
            const TImage after = canvas::Read(BackBuffer);
            ASSERT_EQ(after.Height, ScreenHeight);
            for (int32_t y = 0; y < after.Height; ++y) {
                const bool stays = y % c.Spacing == 0;
                for (int32_t x = 0; x < after.Width; ++x) {
                    ASSERT_EQ(after.At(x, y), stays ? before.At(x, y) : 7) << x << ", " << y;
                }
            }
        }
    });
}

// The dissolve locks the back buffer on its own: a held drawing lock neither stops it nor is refused.
// A lock that fails fills nothing, and the frame still counts.
TEST_F(PaletteEffect, DissolveOutUsesItsOwnLock) {
    PrepareBackBuffer();
    DrawThisFrame = 1;
    ASSERT_TRUE(LockIntoDesc(BackBuffer));
    DissolveOut(127, 9);
    UnlockDesc();
    EXPECT_EQ(LockDescRefusals, 0);
    EXPECT_EQ(canvas::Read(BackBuffer).At(0, 1), 9);

    PrepareBackBuffer();
    TransitionFrame = 5;
    plat::FailNextLock();
    DissolveOut(127, 9);
    EXPECT_SAME_PICTURE(Backdrop(320, 240), canvas::Read(BackBuffer));
    EXPECT_EQ(TransitionFrame, 6);
}

TEST_F(PaletteEffect, TransitionsEndThemselvesAfterTheirLength) {
    struct TCase {
        int32_t Kind;
        int32_t Length;
        uint8_t Colour;
    };
    const TCase cases[] = {{trWipeIn, 100, 255}, {trDissolveOut, 128, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.Kind));
        TransitionKind = c.Kind;
        TransitionFrame = 0;
        DrawThisFrame = 1;
        PrepareBackBuffer();
        RunTransition();
        EXPECT_EQ(canvas::Read(BackBuffer).At(0, 1), c.Colour);  // frame 0 covers row 1 either way
        for (int32_t call = 2; call < c.Length; ++call) RunTransition();
        EXPECT_EQ(TransitionKind, c.Kind);
        EXPECT_EQ(TransitionFrame, c.Length - 1);
        RunTransition();
        EXPECT_EQ(TransitionKind, 0);
        EXPECT_EQ(TransitionFrame, 0);
    }
}

// The wipe is drawn at the low byte of the frame; a frame already past the length ends it at once.
TEST_F(PaletteEffect, TransitionUsesTheLowByteOfItsFrame) {
    PrepareBackBuffer();
    DrawThisFrame = 1;
    WipeIn(40, 255);
    const TImage want = canvas::Read(BackBuffer);

    PrepareBackBuffer();
    TransitionKind = trWipeIn;
    TransitionFrame = 256 + 40;
    RunTransition();
    EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer));
    EXPECT_EQ(TransitionKind, 0);
    EXPECT_EQ(TransitionFrame, 0);
}

// The screen step runs the numbered effect, then the burst, then the transition, each by its global.
TEST_F(PaletteEffect, ScreenStepRunsWhatTheGlobalsSay) {
    canvas::Write(SystemSheet, SystemSheetFixture());
    PrepareBackBuffer();
    DrawThisFrame = 1;
    ScreenEffectNo = peContrast;
    ScreenEffectFrame = 10;
    FlashBurstKind = fbBurst12;
    FlashBurstFrame = 3;
    TransitionKind = trWipeIn;
    TransitionFrame = 0;
    RunScreenEffects();
    EXPECT_EQ(ScreenEffectFrame, 12);
    EXPECT_EQ(FlashBurstFrame, 4);
    EXPECT_EQ(TransitionFrame, 1);
    // The wipe at frame 0 is drawn last, over the burst's particles.
    EXPECT_EQ(modes::CountNot(canvas::Read(BackBuffer), 255), 0);

    // With nothing running the step changes nothing.
    FillPalettes();
    PrepareBackBuffer();
    ScreenEffectNo = 0;
    FlashBurstKind = 0;
    TransitionKind = 0;
    RunScreenEffects();
    EXPECT_SAME_PICTURE(Backdrop(320, 240), canvas::Read(BackBuffer));
    EXPECT_TRUE(SameColour(WorkingPalette[100], WorkingMark(100, 0)));
}

// A numbered effect at factor 0 drops a burst before the step reaches it.
TEST_F(PaletteEffect, ScreenStepAtFactorZeroDropsTheBurst) {
    canvas::Write(SystemSheet, SystemSheetFixture());
    PrepareBackBuffer();
    DrawThisFrame = 1;
    ScreenEffectNo = peInvert;
    ScreenEffectFrame = 0;
    FlashBurstKind = fbBurst18;
    FlashBurstFrame = 3;
    RunScreenEffects();
    EXPECT_EQ(FlashBurstKind, 0);
    EXPECT_EQ(FlashBurstFrame, 0);
    EXPECT_SAME_PICTURE(Backdrop(320, 240), canvas::Read(BackBuffer));
}

}  // namespace
