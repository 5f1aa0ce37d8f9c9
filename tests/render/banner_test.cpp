// The round banners and the gauge, super-move, label, counter-hit and effect-test kinds: round start and
// end, the K.O. time drain, palette steps, placement by age, and golden frames of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/fx_round.h"
#include "render/lock_desc.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "tests/render/banner_fixture.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;
using fx::TPlay;

// Tests drive effect slots by hand: Place sets up a slot, Frame runs one logic frame, and then
// Picture, Changed and fx::Plays are read. Frame clears the back buffer and the sound log first,
// so what is read after it describes that single frame only.
class Banner : public BannerWorld {
protected:
    // One logic frame of slot 31 through the front pass, on a fresh picture and sound log.
    static void Frame(uint8_t draw = 1) {
        // Tests pass 0 here to show that an effect's logic (sounds, lock release, ageing, freeing)
        // still runs on frames that are not drawn, while the picture stays untouched.
        DrawThisFrame = draw;
        // Every pixel that differs from fx::kGround afterwards was drawn by this frame, which the
        // pixel checks rely on.
        ClearBackBuffer(fx::kGround);
        // Without this, fx::Plays would also report sounds started on earlier frames.
        plat::ClearSoundLog();
        RunEffectPass(0);
    }
    // Counts the pixels of one palette index. For the curtains (index 239), a full screen gives
    // 320 * 240 = 76800.
    static int32_t Count(const TImage& image, uint8_t colour) {
        int32_t n = 0;
        for (uint8_t p : image.Pixels) n += p == colour;
        return n;
    }
};

// ---- READY and GO ----

TEST_F(Banner, FirstRoundOpensCurtainsShowsReadyAndGoReleasesThePadsAfter160Frames) {
    // The pads stay locked for the whole READY phase; the test checks that the lock drops only
    // when GO first runs.
    RoundIntroLock = 1;
    // Starting at age -120 puts frame f at READY age f - 120. So seReady at f = 120 is age 0, the
    // switch to GO at f = 159 is age 39, and GO's age 0 falls on f = 160.
    Place(kBannerEffectSlot, fxReady, 0, 0, -120);
    const TEffectSlot& e = EffectSlots[kBannerEffectSlot];
    for (int32_t f = 0; f <= 182; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Frame();
        const TImage picture = Picture();
        const std::vector<TPlay> plays = fx::Plays();
        // Only three frames may play anything: READY's age 0, GO's first frame, and none other.
        if (f == 120) {
            EXPECT_EQ(plays, (std::vector<TPlay>{{seReady, 0}}));
        } else if (f == 160) {
            EXPECT_EQ(plays, (std::vector<TPlay>{{seGo, 0}}));
        } else {
            EXPECT_TRUE(plays.empty());
        }
        EXPECT_EQ(RoundIntroLock, f < 160 ? 1 : 0);
        // READY's last frame (age 39) already rewrites the slot to GO before the frame ends, so at
        // f = 159 the kind is GO but seGo has not played yet.
        if (f < 159) {
            EXPECT_EQ(e.Kind, fxReady);
        }
        if (f >= 159) {
            EXPECT_EQ(e.Kind, fxGo);
        }
        // GO runs from f = 160 through f = 182, 23 frames in all (matching the 23 GO frames on its
        // sheet), and is freed on the last one.
        EXPECT_EQ(e.State, f < 182 ? 0 : -1);
        // Curtains: the whole screen, then 16 pixels a side less each frame, gone from age -110.
        if (f == 0) {
            EXPECT_EQ(Count(picture, 239), 320 * 240);
        }
        // Each side covers 160 - 16f columns. At f = 9 that leaves 16 per side, x 0..15 and
        // 304..319, so 2 * 16 * 240 = 7680 pixels. The four corner checks pin both inner edges.
        if (f == 9) {
            EXPECT_EQ(Count(picture, 239), 2 * 16 * 240);
            EXPECT_EQ(picture.At(15, 0), 239);
            EXPECT_EQ(picture.At(16, 239), fx::kGround);
            EXPECT_EQ(picture.At(303, 100), fx::kGround);
            EXPECT_EQ(picture.At(304, 100), 239);
        }
        // From f = 10 (age -110) there are no curtains at all, the boundary also checked in the
        // next test.
        if (f >= 10) {
            EXPECT_EQ(Count(picture, 239), 0);
        }
        // READY's frames: two each from age 0, at screen row 96.
        if (f < 120) {
            // For f below 10 this compares Changed() with itself. So in effect it checks only
            // frames 10 to 119, where nothing at all may be drawn between the curtains ending and
            // READY's age 0.
            EXPECT_EQ(Changed(), f < 10 ? Changed() : 0);
        }
        if (f >= 120 && f < 160) {
            // READY's sheet holds 320 x 48 frames in one column, marked from 40. Each frame is
            // shown for two ages; for example f = 125 is age 5, frame 2, mark 42. Its top row is
            // screen row 96.
            EXPECT_EQ(picture.At(0, 96), fx::MarkColour(40 + (f - 120) / 2));
            EXPECT_EQ(picture.At(0, 95), fx::kGround);
        }
    }
    // Starting a round must never request the round's end.
    EXPECT_EQ(QuitRequest, 0);
}

TEST_F(Banner, CurtainsOnlyInAMatchsFirstRoundAndBeforeAge110) {
    struct TCase {
        uint8_t lost1, lost2;
        int32_t age;
        bool curtains;
    };
    // Curtains need both fighters at zero lost rounds and an age of -111 or lower. One lost round
    // on either side, or age -110, draws none.
    const TCase cases[] = {
        {0, 0, -120, true}, {0, 0, -111, true}, {0, 0, -110, false}, {1, 0, -120, false}, {0, 2, -120, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "lost " << int{c.lost1} << "/" << int{c.lost2} << " age " << c.age);
        FighterRecords[0].RoundsLost = c.lost1;
        FighterRecords[1].RoundsLost = c.lost2;
        Place(kBannerEffectSlot, fxReady, 0, 0, c.age);
        Frame();
        EXPECT_EQ(Count(Picture(), 239) > 0, c.curtains);
    }
}

// Both the system sheet and the READY sheet are blanked, so the only ink left at age 39 is the
// hexagon in colour 203, within 8 pixels of the screen centre (160, 120).
TEST_F(Banner, HexagonShrinksOntoTheCentreByAge39) {
    Place(kBannerEffectSlot, fxReady, 0, 0, 39);
    BlankSystem(0, 0, 1, 1);
    canvas::Write(ReadySheet, canvas::Blank(320, 1600, 0));
    Frame();
    const TImage picture = Picture();
    int32_t near = 0;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            if (picture.At(x, y) == fx::kGround) continue;
            EXPECT_EQ(picture.At(x, y), 203) << x << ", " << y;
            EXPECT_LE(std::abs(x - 160), 8) << x << ", " << y;
            EXPECT_LE(std::abs(y - 120), 8) << x << ", " << y;
            ++near;
        }
    // Ensures the hexagon is actually drawn and the loop above did not pass vacuously.
    EXPECT_GT(near, 12);
    // The same frame turns the slot into GO at age 0, the handover seen at f = 159 in the first
    // test.
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].Kind, fxGo);
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].Age, 0);
}

TEST_F(Banner, GoReleasesThePadsAtItsFirstFrameDrawnOrNot) {
    // Releasing the lock and playing seGo happen whether or not the frame is drawn; only the
    // pixels depend on draw.
    for (uint8_t draw : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int{draw});
        RoundIntroLock = 1;
        Place(kBannerEffectSlot, fxGo, 0, 0, 0);
        Frame(draw);
        EXPECT_EQ(RoundIntroLock, 0);
        EXPECT_EQ(fx::Plays(), (std::vector<TPlay>{{seGo, 0}}));
        EXPECT_EQ(Changed() > 0, draw == 1);
        if (draw == 1) {
            // GO frames are 80 x 240 and marked from 70. Centred on x = 160, frame 0 starts at x =
            // 120, row 0.
            EXPECT_EQ(Picture().At(120, 0), fx::MarkColour(70));
        }
    }
}

// After GO has released the pads, replacing the slot with a K.O. must not run GO's ending. The
// kind stays K.O., the slot stays live, and the lock is not touched again.
TEST_F(Banner, AKoReplacesGoWithoutItsEnd) {
    RoundIntroLock = 1;
    Place(kBannerEffectSlot, fxGo, 0, 0, 0);
    Frame();
    Place(kBannerEffectSlot, fxKo, 0, 0, 0);
    RoundIntroLock = 0;
    // The drain only takes time from age 84 on, so 30 frames keep the slot running whatever time
    // is set here.
    RoundTime = 500;
    for (int32_t f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].Kind, fxKo);
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].State, 0);
    EXPECT_EQ(RoundIntroLock, 0);
}

// ---- K.O. ----

TEST_F(Banner, KoDrainsTheTimeAndQuitsAtAge135WhateverTheFrameSkip) {
    // The frame skip only decides which frames are drawn (age % skip == 0); the drain and the
    // freeing age must not depend on it.
    for (int32_t skip : {1, 2, 3}) {
        SCOPED_TRACE("frame skip " + std::to_string(skip));
        QuitRequest = 0;
        RoundTime = 3000;
        RoundTimeAtKo = 0;
        Place(kBannerEffectSlot, fxKo, 0, 0, 0);
        const TEffectSlot& e = EffectSlots[kBannerEffectSlot];
        int32_t freedAt = -1;
        for (int32_t age = 0; age < 300 && freedAt < 0; ++age) {
            // Checked before this frame runs: 3000 plus 84 HUD steps, so nothing was drained
            // during ages 0 to 83.
            if (age == 84) {
                EXPECT_EQ(RoundTime, 3084);
            }
            Frame(age % skip == 0 ? 1 : 0);
            if (e.State == -1) freedAt = age;
            if (age == 0) {
                EXPECT_EQ(fx::Plays(), (std::vector<TPlay>{{seKO, 0}}));
            }
            // From age 84 the drain takes 61 per frame and this adds 1, a net 60. Before the frame
            // at age a the time is 3084 - 60 * (a - 84). At age 134 it is 84, leaving 23. At age
            // 135 it is 24, which the 61 step empties, so the slot is freed there.
            RoundTime = std::min(RoundTime + 1, 18000);  // the HUD's step, every logic frame
            // QuitRequest turns to 1 on the very frame that frees the slot, not earlier.
            EXPECT_EQ(QuitRequest, freedAt >= 0 ? 1 : 0);
        }
        // Taken on the K.O.'s first frame, before any HUD step; both gauges are zero, so nothing
        // is added.
        EXPECT_EQ(RoundTimeAtKo, 3000);
        EXPECT_EQ(freedAt, 135);
    }
}

TEST_F(Banner, KoTurnsBothGaugesIntoTimeAndNeverDividesByZero) {
    struct TCase {
        int32_t time, gauge1, gauge2;
        int32_t timeAfter, atKo;
    };
    // Each gauge adds a sixteenth of itself, rounded down: 25000 adds 1562 and 1615 adds 100, so
    // 100 becomes 1762. A gauge of 15 adds 0. RoundTimeAtKo is the resulting time but never below
    // 1, even for 0 or -50, so the bar sizes that divide by it have a non-zero divisor.
    const TCase cases[] = {
        {3000, 0, 0, 3000, 3000},
        {100, 25000, 1615, 100 + 1562 + 100, 1762},
        {0, 0, 0, 0, 1},
        {-50, 15, 0, -50, 1},
    };
    // The conversion happens on the first logic frame, whether drawn or not.
    for (uint8_t draw : {uint8_t{0}, uint8_t{1}}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "time " << c.time << " draw " << int{draw});
            RoundTime = c.time;
            FighterRecords[0].PowerGauge = c.gauge1;
            FighterRecords[1].PowerGauge = c.gauge2;
            Place(kBannerEffectSlot, fxKo, 0, 0, 0);
            Frame(draw);
            EXPECT_EQ(RoundTime, c.timeAfter);
            EXPECT_EQ(RoundTimeAtKo, c.atKo);
            EXPECT_EQ(EffectSlots[kBannerEffectSlot].State, 0);
        }
    }
}

TEST_F(Banner, KoEndsWhenTheDrainedTimeIsGoneOrAfterAge1000) {
    struct TCase {
        int32_t age, time;
        bool ends;
        int32_t timeAfter;
    };
    // Before age 84 nothing is drained, even at time 0. At 84, a time of 61 is emptied and ends
    // the K.O., while 62 leaves 1 and continues. Past age 1000 the K.O. ends however much time
    // remains, still draining 61 that frame.
    const TCase cases[] = {
        {83, 0, false, 0},           {84, 61, true, 0}, {84, 62, false, 1}, {1000, 100000, false, 99939},
        {1001, 100000, true, 99939},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " time " << c.time);
        QuitRequest = 0;
        RoundTime = c.time;
        RoundTimeAtKo = 3000;
        Place(kBannerEffectSlot, fxKo, 0, 0, c.age);
        Frame(0);
        EXPECT_EQ(EffectSlots[kBannerEffectSlot].State, c.ends ? -1 : 0);
        EXPECT_EQ(QuitRequest, c.ends ? 1 : 0);
        EXPECT_EQ(RoundTime, c.timeAfter);
        // The age advances by one on every run, including the ending one.
        EXPECT_EQ(EffectSlots[kBannerEffectSlot].Age, c.age + 1);
    }
}

TEST_F(Banner, DrainBarsShrinkThinAndDarkenWithTheTimeLeft) {
    struct TBar {
        int32_t left, top, right, bottom;
    };
    struct TCase {
        int32_t time;
        uint8_t colour;
        TBar bars[4];
    };
    // 3084 of 3000: full length (clipped), 16 thick, colour 254. 924 of 3000: 73 high, 98 wide, 6 thick.
    const TCase cases[] = {
        {3084, 254, {{16, 0, 32, 240}, {288, 0, 304, 240}, {0, 216, 320, 232}, {0, 8, 320, 24}}},
        {924, 244, {{21, 0, 27, 73}, {293, 167, 299, 240}, {0, 221, 98, 227}, {222, 13, 320, 19}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.time);
        RoundTime = c.time;
        RoundTimeAtKo = 3000;
        Place(kBannerEffectSlot, fxKo, 0, 0, 100);
        Frame();
        const TImage picture = Picture();
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) {
                bool inside = false;
                for (const TBar& b : c.bars)
                    inside |= x >= b.left && x < b.right && y >= b.top && y < b.bottom;
                ASSERT_EQ(picture.At(x, y), inside ? c.colour : fx::kGround) << x << ", " << y;
            }
        // Age 100 is past 84, so this frame also drained its 61.
        EXPECT_EQ(RoundTime, c.time - 61);
    }
}

TEST_F(Banner, KoPictureFramesAndShadowsSpreadingFromAge17) {
    struct TCase {
        int32_t age, frame, spread;
    };
    // The K.O. picture steps through its 12 frames of 320 x 56, holding frame 4 from age 12 to 31
    // and staying on frame 11 from age 50. The two shadows appear from age 19 and move apart with
    // age, 18 pixels by age 52.
    const TCase cases[] = {{0, 0, 0},  {2, 0, 0},  {3, 1, 0},  {11, 3, 0},   {12, 4, 0},  {17, 4, 0},
                           {19, 4, 1}, {31, 4, 7}, {32, 5, 8}, {50, 11, 17}, {52, 11, 18}};
    Settings.Translucency = 0;  // silhouettes in plain 221
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.age);
        Place(kBannerEffectSlot, fxKo, 0, 0, c.age);
        Frame();
        const TImage picture = Picture();
        // Frame k of the K.O. picture sits at system sheet row 944 + 56k; it is drawn with its
        // top-left at screen (0, 92).
        const uint8_t mark = fx::MarkColour(banner::AddedMark(0, 944 + 56 * c.frame));
        EXPECT_EQ(picture.At(0, 92), mark);
        if (c.spread > 0) {
            // The lower shadow's left edge below the picture, the upper one's top edge above it.
            EXPECT_EQ(picture.At(c.spread, 147 + c.spread), 221);
            EXPECT_EQ(picture.At(c.spread - 1, 147 + c.spread), fx::kGround);
            EXPECT_EQ(picture.At(0, 92 - c.spread), 221);
            EXPECT_EQ(picture.At(0, 91 - c.spread), fx::kGround);
        }
    }
    // By age 53 the K.O. draws nothing at all.
    Place(kBannerEffectSlot, fxKo, 0, 0, 53);
    RoundTime = 100;
    Frame();
    EXPECT_EQ(Changed(), 0);
}

// ---- Gauge and super flashes ----

TEST_F(Banner, GaugeLevelWithTranslucencyLaysItsLayerUnderAndStartsItsSoundTwice) {
    for (uint8_t translucent : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int{translucent});
        Settings.Translucency = translucent;
        CameraX = 0;
        CameraPixelX = CameraPixelY = 0;
        // World (160, 120) with every camera offset at zero, so world and screen coincide.
        Place(4, fxGaugeLevel, 160, 120, 0);
        Frame();
        const std::vector<TPlay> charge{{seCharge, 0}};
        // With translucency the gauge starts seCharge twice on its first frame; without it, once.
        EXPECT_EQ(fx::Plays().size(), translucent ? 2u : 1u);
        for (const TPlay& p : fx::Plays()) EXPECT_EQ(p, charge[0]);
        const TImage picture = Picture();
        EXPECT_EQ(picture.At(121, 150) != fx::kGround, translucent == 1);  // the 80 x 80 layer only
        // The gauge picture itself; with translucency it mixes with the layer beneath.
        const uint8_t mark = fx::MarkColour(banner::AddedMark(0, 2088));
        // Exactly the mark colour without translucency; with it the pixel is mixed with the layer,
        // but it is never left as ground.
        EXPECT_EQ(picture.At(131, 73) == mark, translucent == 0);
        EXPECT_NE(picture.At(131, 73), fx::kGround);
        EXPECT_EQ(EffectSlots[4].Age, 1);
    }
}

TEST_F(Banner, SuperFlashesStepThePaletteOnEveryCallUnlessSuppressed) {
    plat::PaletteEntry start[256];
    // Every entry starts at the same colour, so any change to a given entry by a flash shows as a
    // red value below 200.
    for (int32_t e = 0; e < 256; ++e) ReferencePalette[e] = start[e] = {200, 150, 100, 0};
    plat::SetEntries(DDPalette, 0, 256, start);
    struct TCase {
        int32_t kind;
        uint8_t suppress;
        int32_t darkFrom, lastDark;
    };
    const TCase cases[] = {{fxSuperFlash1, 0, 0, 14},
                           {fxSuperFlash2, 0, 0, 22},
                           {fxSuperFlash1, 1, -1, -1},
                           {fxSuperFlash2, 1, -1, -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " suppress " << int{c.suppress});
        SuppressPaletteChange = c.suppress;
        TintPaletteSubtract(0, 0, 0, 0, 0);
        Place(3, c.kind, 160, 120, 0);
        int32_t previousRed = 256;
        // Runs until the flash frees its slot, alternating drawn and undrawn frames so that the
        // palette stepping is checked on both.
        for (int32_t age = 0; EffectSlots[3].State == 0; ++age) {
            Frame(age % 2 == 0 ? 1 : 0);  // drawn or not
            plat::PaletteEntry entries[256];
            plat::GetEntries(DDPalette, 0, 256, entries);
            // Flash 1 darkens ages 0 to 14 and flash 2 ages 0 to 22. With SuppressPaletteChange
            // set, no age is dark.
            const bool dark = age >= c.darkFrom && age <= c.lastDark && c.darkFrom >= 0;
            EXPECT_EQ(entries[100].red < 200, dark) << "age " << age;
            // Entries 63 and 192 keep their colour through every flash, while entry 100 is
            // darkened.
            EXPECT_EQ(entries[63].red, 200) << "age " << age;
            EXPECT_EQ(entries[192].red, 200) << "age " << age;
            if (c.kind == fxSuperFlash2 && dark && age <= 8) {
                // Flash 2 gets strictly darker on each of ages 0 to 8.
                EXPECT_LT(entries[100].red, previousRed) << "age " << age;  // deepens for nine frames
                previousRed = entries[100].red;
            }
            // Only the drawn, even frames may change pixels; the palette still steps on the odd
            // ones.
            if (age % 2 == 0) {
                EXPECT_GT(Changed(), 0) << "age " << age;
            }
            if (age % 2 == 1) {
                EXPECT_EQ(Changed(), 0) << "age " << age;
            }
        }
    }
    // Restored, since the flag outlives this test.
    SuppressPaletteChange = 0;
}

// ---- Labels and counter hits ----

TEST_F(Banner, LabelsRiseFromTheirPlaceUnderTheCurrentCamera) {
    struct TCase {
        int32_t variant;
        int32_t left, top, width, height;
    };
    // Variants 0 to 6 each draw one system sheet picture of the given size; 7 and -1 draw nothing
    // and start no sound.
    const TCase cases[] = {{0, 176, 1800, 40, 16}, {1, 176, 1816, 48, 8},  {2, 176, 1824, 48, 8},
                           {3, 176, 1832, 40, 8},  {4, 224, 1800, 32, 16}, {5, 224, 1816, 32, 8},
                           {6, 224, 1824, 40, 16}, {7, 0, 0, 0, 0},        {-1, 0, 0, 0, 0}};
    CameraX = 12399;   // 123 pixels
    CameraY = -2599;   // -25: truncated toward zero
    CameraPixelX = 7;  // not used by labels
    CameraPixelY = 3;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.variant);
        Place(6, fxLabel, 200, 100, 9, 0, c.variant);
        Frame();
        EXPECT_TRUE(fx::Plays().empty());
        if (c.width == 0) {
            EXPECT_EQ(Changed(), 0);
            continue;
        }
        // Centred on the label's world point, minus the camera pixels. Variant 0 at (200, 100): x
        // = 200 - 20 - 123 = 57, and y = 100 - 8 - 2 + 25 = 115, where the 2 is the rise by age 9.
        const int32_t x = 200 - c.width / 2 - 123;
        const int32_t y = 100 - c.height / 2 - 2 + 25;
        const TImage picture = Picture();
        EXPECT_EQ(picture.At(x, y), fx::MarkColour(banner::AddedMark(c.left, c.top)));
        EXPECT_EQ(ChangedOutside(picture, fx::kGround, x, y, c.width, c.height), 0);
    }
    // A label placed at age 90 is freed within that frame.
    Place(6, fxLabel, 200, 100, 90);
    Frame();
    EXPECT_EQ(EffectSlots[6].State, -1);
}

TEST_F(Banner, CounterBannersSlideInUnrollHoldAndRollUp) {
    struct TCase {
        int32_t kind, variant, age;
        int32_t x;
        int32_t left, top;
    };
    // Variant 0 slides left 32 pixels per age from x = 252 and stops at x = 12 from age 8 (age 7
    // gives 252 - 224 = 28). It unrolls through the row-1672 pictures from column 144 to 0, holds,
    // and rolls back up. It shows row 1704 again at 62 and is freed at age 66. Variants 1 and 5
    // sit at 236, 12 pixels from the right edge. The strong kind uses rows 1720 and 1688.
    const TCase cases[] = {
        {fxCounterBanner, 0, 0, 252, 144, 1704},       {fxCounterBanner, 0, 3, 156, 72, 1704},
        {fxCounterBanner, 0, 7, 28, 144, 1672},        {fxCounterBanner, 0, 8, 12, 72, 1672},
        {fxCounterBanner, 0, 12, 12, 72, 1672},        {fxCounterBanner, 0, 14, 12, 0, 1672},
        {fxCounterBanner, 0, 27, 12, 0, 1672},         {fxCounterBanner, 0, 40, 12, 0, 1672},
        {fxCounterBanner, 0, 58, 12, 72, 1672},        {fxCounterBanner, 0, 61, 12, 144, 1672},
        {fxCounterBanner, 0, 62, 12, 0, 1704},         {fxCounterBanner, 0, 66, 12, 144, 1704},
        {fxCounterBanner, 1, 8, 236, 72, 1672},        {fxCounterBanner, 5, 9, 236, 72, 1672},
        {fxCounterBannerStrong, 0, 0, 252, 144, 1720}, {fxCounterBannerStrong, 1, 20, 236, 72, 1688},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " variant " << c.variant << " age " << c.age);
        Place(9, c.kind, 0, 0, c.age, 0, c.variant);
        Frame();
        const TImage picture = Picture();
        // Every banner picture is a 72 x 16 strip drawn at screen row 112.
        EXPECT_EQ(picture.At(c.x, 112), fx::MarkColour(banner::AddedMark(c.left, c.top)));
        EXPECT_EQ(ChangedOutside(picture, fx::kGround, c.x, 112, 72, 16), 0);
        EXPECT_EQ(EffectSlots[9].State, c.age == 66 ? -1 : 0);
    }
    // Player 2's banner starts half off the left edge.
    Place(9, fxCounterBanner, 0, 0, 0, 0, 1);
    Frame();
    EXPECT_EQ(ChangedOutside(Picture(), fx::kGround, 0, 112, 68, 16), 0);
    EXPECT_GT(Changed(), 0);
}

// ---- Effect test kinds ----

TEST_F(Banner, ShockwaveLivesWhileEitherFighterHoldsIt) {
    struct TCase {
        int32_t hold1, hold2;
        uint8_t draw;
        bool freed;
    };
    // The slot is freed whenever both holds are zero, whether drawn or not. Any non-zero hold on
    // either fighter keeps it alive.
    const TCase cases[] = {{0, 0, 1, true}, {0, 0, 0, true}, {1, 0, 1, false}, {0, 3, 0, false}};
    // Gives the shockwave sheet content, so that a drawn frame registers in Changed.
    canvas::Write(Akebono2Sheet, canvas::Busy(320, 960, 5));
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hold1 << "/" << c.hold2 << " draw " << int{c.draw});
        FighterRecords[0].ShockwaveHold = c.hold1;
        FighterRecords[1].ShockwaveHold = c.hold2;
        Place(2, fxShockwave, 0, 0, 5);
        Frame(c.draw);
        EXPECT_EQ(EffectSlots[2].State, c.freed ? -1 : 0);
        EXPECT_EQ(EffectSlots[2].Age, 6);
        EXPECT_TRUE(fx::Plays().empty());
        EXPECT_EQ(Changed() > 0, c.draw == 1);
    }
}

TEST_F(Banner, ParticlesSoundByParityAndFlyBySide) {
    struct TCase {
        int32_t slot, side, sound;
    };
    // Slot parity picks the sound (even gives seHit04, odd gives seCharge), and side 1 flies left
    // while side 0 flies right.
    const TCase cases[] = {{4, 0, seHit04}, {5, 1, seCharge}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.slot);
        FreeEffectSlots(effGameStart);
        CameraX = 0;
        Place(c.slot, fxParticles, 160, 120, 0, c.side);
        Frame();
        EXPECT_EQ(fx::Plays(), (std::vector<TPlay>{{c.sound, 0}}));
        Place(c.slot, fxParticles, 160, 120, 10, c.side);
        Frame();
        // At age 10 the six pictures lie between 20 and 60 pixels to the side they fly to.
        const int32_t left = c.side == 1 ? 160 - 16 - 60 : 160 - 16 + 20;
        EXPECT_EQ(ChangedOutside(Picture(), fx::kGround, left, 0, 56, 240), 0);
        EXPECT_GT(Changed(), 0);
    }
}

// ---- Drawings attached to fighters ----

TEST_F(Banner, DotRingWhirlsAroundTheFighterUnderOneLock) {
    struct TCase {
        int32_t phase;
        int32_t dotX, dotY;  // the last dot, which no later arm covers, relative to the fighter
    };
    // With phase 0 the last dot lands at (171, 113). Each dot is a 203 centre with 204 above,
    // below and to either side.
    const TCase cases[] = {{0, 11, -7}, {100, -44, -30}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.phase);
        ClearBackBuffer(fx::kGround);
        // The ring must draw under a single lock that is granted and then released: no refusals
        // are added, and LockBits is null afterwards.
        const int32_t refusals = LockDescRefusals;
        DrawDotRing(160, 120, c.phase);
        EXPECT_EQ(LockDescRefusals, refusals);
        EXPECT_EQ(LockDesc.LockBits, nullptr);
        const TImage picture = Picture();
        const int32_t x = 160 + c.dotX, y = 120 + c.dotY;
        EXPECT_EQ(picture.At(x, y), 203);
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
            EXPECT_EQ(picture.At(x + dx, y + dy), 204) << dx << ", " << dy;
        EXPECT_GE(Count(picture, 203), 6);
        for (uint8_t p : picture.Pixels) EXPECT_TRUE(p == fx::kGround || p == 203 || p == 204);
    }
    ClearBackBuffer(fx::kGround);
    // Calls that are mostly or wholly off the picture must still leave the surface unlocked.
    DrawDotRing(0, 0, 0);  // mostly off the picture
    DrawDotRing(-5000, 9000, 7);
    EXPECT_EQ(LockDesc.LockBits, nullptr);
}

TEST_F(Banner, LineBurstRunsFromAboveTheFighterDownItsSide) {
    Settings.Translucency = 0;
    DrawLineBurst(160, 120, 0);
    const TImage picture = Picture();
    EXPECT_NE(picture.At(160, 120 - 68), fx::kGround);  // point 0
    int32_t minX = 320, maxX = -1, minY = 240, maxY = -1;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            if (picture.At(x, y) == fx::kGround) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    // With phase 0 the burst stays within x 107 to 161 and y 51 to 160, on the fighter's left and
    // from 68 rows above it down to 40 below.
    EXPECT_GE(minX, 160 - 53);
    EXPECT_LE(maxX, 161);
    EXPECT_GE(minY, 120 - 69);
    EXPECT_LE(maxY, 120 + 40);
}

// ---- Golden frames ----

struct TGolden {
    const char* name;
    int32_t kind, slot, variant;
    // Each age is drawn as a single frame from a freshly placed slot; hashes[i] belongs to
    // ages[i].
    int32_t ages[4];
    uint64_t hashes[4];
};

// Each kind at four ages in slot s, at world (160, 120) under a camera at pixel (20, -10) and at
// (10, 0) by CameraX/Y, translucent, on ground colour 70; the K.O. drains half of 3000.
const TGolden kGoldens[] = {
    {"ready",
     fxReady,
     31,
     0,
     {-120, -112, 0, 38},
     {0xde80c83819d75c45ull, 0x97207040fb816c45ull, 0xf6675b33f4b65b39ull, 0x825ab37b5249da51ull}},
    {"go",
     fxGo,
     31,
     0,
     {0, 7, 14, 22},
     {0x1db262420a1a089cull, 0x6d3ab6608bfb49fcull, 0x54c060de739f1f95ull, 0x7fa62206d9e56d61ull}},
    {"ko",
     fxKo,
     31,
     0,
     {0, 20, 40, 100},
     {0x45efcdd24b8e24deull, 0x9ee723b0c6970ccbull, 0xa636a2ae4b25f2fdull, 0x4667c3bec67f32c5ull}},
    {"gauge_level",
     fxGaugeLevel,
     3,
     0,
     {0, 12, 24, 39},
     {0x207c3abafffda173ull, 0xcf1778fa50be4519ull, 0x28a3912e250da097ull, 0x4e9f055c83a932cdull}},
    {"super_flash1",
     fxSuperFlash1,
     4,
     0,
     {0, 5, 10, 15},
     {0x31dabbb4a9eb1981ull, 0x221a5f0aff054ccfull, 0x8465c07124e7ebb5ull, 0x9133a60e34745dddull}},
    {"super_flash2",
     fxSuperFlash2,
     5,
     0,
     {0, 8, 16, 24},
     {0x22e0c23dd93ac44bull, 0xf6c74beef22d1493ull, 0x12c23ede6fda4321ull, 0xb93e4ed407d3ce86ull}},
    {"label",
     fxLabel,
     6,
     3,
     {0, 30, 60, 90},
     {0x6b2b35a712c64ca5ull, 0x2371419e28d6aca5ull, 0xe930d3b9e8fbaca5ull, 0x84d0b027032c0ca5ull}},
    {"counter_hit",
     fxCounterHit,
     7,
     0,
     {0, 5, 10, 15},
     {0x95fc9803ef059ff7ull, 0xa3287bc078292eebull, 0xdea085f22de21a2cull, 0xbb525315adab48bbull}},
    {"counter_banner",
     fxCounterBanner,
     8,
     0,
     {0, 4, 30, 66},
     {0x5e2f1d1ba1aefd9dull, 0x3832113d762a4935ull, 0x30eb5b4958c9f3e5ull, 0xa872118d53c3bfe5ull}},
    {"counter_banner_strong",
     fxCounterBannerStrong,
     9,
     1,
     {0, 4, 30, 66},
     {0xf5d1a314d5ab6763ull, 0xf10f0da2fb15394dull, 0x0256418d8c4217edull, 0x38a618d472c3e4edull}},
    {"particles",
     fxParticles,
     10,
     0,
     {0, 5, 10, 16},
     {0x03df018e11233767ull, 0x4654b61bce61c73bull, 0x14b7b936544e0623ull, 0x7d02fe5b192f4f93ull}},
};

TEST_F(Banner, GoldenFramesOfEveryKind) {
    plat::PaletteEntry palette[256];
    golden::ViewingPalette(palette);
    Settings.Translucency = 1;
    // Keeps the flash kinds from changing the shared palette while goldens are made.
    SuppressPaletteChange = 1;
    CameraPixelX = 20;
    CameraPixelY = -10;
    // At 100 per pixel this puts the camera at (10, 0), next to the pixel offset of (20, -10).
    CameraX = 1000;
    CameraY = 0;
    for (const TGolden& g : kGoldens) {
        for (int32_t i = 0; i < 4; ++i) {
            // Only the slot under test is live for each golden.
            FreeEffectSlots(effGameStart);
            RoundTime = 1500;
            RoundTimeAtKo = 3000;
            Place(g.slot, g.kind, 160, 120, g.ages[i], 0, g.variant);
            Frame();
            // For example, banner_ko_age100; the name and the hash identify the golden frame.
            const std::string name = std::string("banner_") + g.name + "_age" + std::to_string(g.ages[i]);
            EXPECT_TRUE(golden::MatchesGolden(name, BackBuffer, 320, 240, palette, g.hashes[i]));
        }
    }
    SuppressPaletteChange = 0;
}

}  // namespace
