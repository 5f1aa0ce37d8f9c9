// Running the effect slots: which slots a pass runs, the frame every kind shares (sound, pixels only on
// drawn frames, lifetime), the sound pans and the drawing helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/fx_hits.h"
#include "render/present.h"
#include "tests/render/canvas.h"
#include "tests/render/fx_fixture.h"

namespace {

using fx::TPlay;

// ---- The passes ----

TEST_F(Fx, PassRunsUsedSlotsOfItsLayerWhoseKindHasARoutine) {
    // Each row sets a slot's State, Behind layer and Kind and says whether a pass over layer 1
    // should run it. Only State 0 in layer 1 with a kind that has a routine (fxHitLight through
    // fxTrade, and fxGo) runs; free, unknown state, the other layer and kinds 0, 26 or negative do
    // not.
    struct TCase {
        const char* what;
        int32_t state, behind, kind;
        bool runs;
    };
    const TCase cases[] = {
        {"a spark in use behind", 0, 1, fxHitLight, true},
        {"the last kind", 0, 1, fxTrade, true},
        {"free", -1, 1, fxHitLight, false},
        {"an unknown state", 1, 1, fxHitLight, false},
        {"the front layer", 0, 0, fxHitLight, false},
        {"an unknown layer", 0, 2, fxHitLight, false},
        {"kind 0", 0, 1, 0, false},
        {"kind 26", 0, 1, 26, false},
        {"a negative kind", 0, 1, -3, false},
        {"the GO banner", 0, 1, fxGo, true},
    };
    // Every row starts from freed slots, a ground-coloured back buffer and an empty sound log, so
    // no age, pixel or sound from the row before can leak in.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeEffectSlots(effGameStart);
        // The kind placed here is overwritten below; only slot 7 at the screen centre matters.
        TEffectSlot& e = Place(7, 0, 160, 120);
        e.State = c.state;
        e.Behind = c.behind;
        e.Kind = c.kind;
        const TEffectSlot before = e;
        ClearBackBuffer(fx::kGround);
        plat::ClearSoundLog();
        // Pass 1 takes only slots whose Behind is 1, so the "front layer" row (Behind 0) must be
        // left alone.
        RunEffectPass(1);
        // A slot that runs ages by one and is expected to play one sound, since it starts at age
        // 0. A slot the pass skips stays at age 0 and stays silent. A run never changes State or
        // Kind on this first frame, which is why `before` keeps the slot as it was placed.
        EXPECT_EQ(e.Age, c.runs ? 1 : 0);
        EXPECT_EQ(e.State, before.State);
        EXPECT_EQ(e.Kind, before.Kind);
        EXPECT_EQ(fx::Plays().size(), c.runs ? 1u : 0u);
        // Pixels are checked only for skipped slots, where nothing may change; a running kind may
        // or may not draw on its first frame.
        if (!c.runs) {
            EXPECT_EQ(Changed(), 0);
        }
    }
}

TEST_F(Fx, PassTakesSlotsInIndexOrder) {
    // Two opaque pictures on one spot: the later slot's covers the earlier one's where both have pixels.
    Settings.Translucency = 0;
    // Blanking the 8 pixels at row 96 from column 256 removes the dot colours, which the dot test
    // below reads from there. Dots would otherwise add pixels that depend on age.
    fx::ZeroTrig();
    BlankSystem(256, 96, 8, 1);  // no dots
    // Draws one kind alone in slot s at the given age and returns the picture. These single
    // pictures are what the combined pass is compared against.
    const auto alone = [&](int32_t s, int32_t kind, int32_t age) {
        FreeEffectSlots(effGameStart);
        ClearBackBuffer(fx::kGround);
        Place(s, kind, 160, 120, age);
        RunKind(s);
        return Picture();
    };
    // The trade sits in slot 8 at age 0 and the spark in slot 9 at age 2; the same slots and ages
    // are reused for the combined run.
    const canvas::TImage trade = alone(8, fxTrade, 0);
    const canvas::TImage spark = alone(9, fxHitLight, 2);
    FreeEffectSlots(effGameStart);
    ClearBackBuffer(fx::kGround);
    // Slot 9 is placed before slot 8, so placement order is the reverse of index order. If the
    // pass followed placement, the trade would end up on top.
    Place(9, fxHitLight, 160, 120, 2);
    Place(8, fxTrade, 160, 120, 0);
    // Pass 0 is expected to run both slots here, as both ages advance below.
    RunEffectPass(0);
    const canvas::TImage both = Picture();
    int32_t contested = 0;
    int32_t wrong = 0;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            const bool inTrade = trade.At(x, y) != fx::kGround;
            const bool inSpark = spark.At(x, y) != fx::kGround;
            // The spark's slot has the higher index, so it is drawn last: wherever it has a pixel
            // that pixel must win, and elsewhere the trade's pixel or the ground shows.
            const uint8_t want = inSpark ? spark.At(x, y) : trade.At(x, y);
            wrong += both.At(x, y) != want;
            // The order only shows where both pictures drew different colours; the count must be
            // above zero or the test proves nothing.
            contested += inTrade && inSpark && trade.At(x, y) != spark.At(x, y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(contested, 0) << "the two pictures must overlap for the order to show";
    // Ages step by one from 0 and 2, so each slot ran exactly once in the pass.
    EXPECT_EQ(EffectSlots[8].Age, 1);
    EXPECT_EQ(EffectSlots[9].Age, 3);
}

// ---- The shared frame ----

TEST_F(Fx, EachKindPlaysItsSoundOnceAtAgeZeroAndLivesItsFrames) {
    // The sounds row `plays` holds (sound, pan) pairs expected on the first frame and never again.
    // `frames` is how many frames the slot stays in State 0. Pans follow the screen pan, e.g. x
    // 240 at camera 0: (240 − 160) × 10000 / 160 = 5000.
    struct TCase {
        const char* what;
        int32_t kind, slot, x, side, variant;
        uint8_t translucency;
        int32_t cameraX;  // 1/100 pixel
        std::vector<TPlay> plays;
        int32_t frames;
    };
    const TCase cases[] = {
        {"light spark at the centre", fxHitLight, 0, 160, 0, 0, 0, 0, {{seHit00, 0}}, 16},
        {"light spark, camera 50 px", fxHitLight, 0, 210, 0, 0, 1, 5000, {{seHit00, 0}}, 16},
        {"medium spark right", fxHitMedium, 3, 240, 0, 0, 0, 0, {{seHit01, 5000}}, 16},
        {"heavy spark a pixel left", fxHitHeavy, 2, 159, 0, 0, 1, 0, {{seHit02, -62}}, 16},
        {"severe spark", fxHitSevere, 5, 161, 0, 0, 0, 0, {{seHit04, 62}}, 18},
        {"throw far right", fxThrow, 1, 1000, 0, 0, 0, 0, {{seGrap, 10000}}, 16},
        {"impact at the left edge", fxImpact, 4, 0, 0, 0, 0, 0, {{seHit04, -10000}}, 24},
        {"opaque guard, variant 3", fxGuard, 6, 160, 1, 3, 0, 0, {{seGuard03, 0}}, 16},
        {"translucent guard, variant 1", fxGuard, 6, 160, 1, 1, 1, 0, {{seGuard01, 0}}, 13},
        {"guard, variant past the bank", fxGuard, 6, 160, 0, 40, 0, 0, {}, 16},
        {"push guard just inside the coarse step", fxPushGuard, 7, 479, 0, 0, 0, 0, {{seAdvGuard, 0}}, 16},
        {"guard break a step right", fxGuardBreak, 8, 480, 1, 0, 0, 0, {{seShieldBreak, 10000}}, 32},
        {"clash a step left, camera 100 px", fxClash, 9, -60, 0, 0, 1, 10000, {{seDiss, -10000}}, 24},
        {"trade", fxTrade, 10, 10, 0, 0, 0, 0, {{seBuzz, 0}}, 8},
        {"landing dust", fxLandingDust, 12, 320, 0, 0, 1, 0, {{seLanding, 10000}}, 49},
        {"dash dust (silent)", fxDust, 13, 160, 1, 0, 0, 0, {}, 49},
    };
    // The "guard, variant past the bank" row and the dust row expect no sound at all but still the
    // usual lifetime.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeEffectSlots(effGameStart);
        Settings.Translucency = c.translucency;
        CameraX = c.cameraX;
        // Both passes run every frame below, so the slot is reached whichever layer it ends up in.
        Place(c.slot, c.kind, c.x, 150, 0, c.side, c.variant, c.slot % 2);
        plat::ClearSoundLog();
        int32_t frames = 0;
        std::vector<TPlay> firstFrame;
        // The loop stops when the slot leaves State 0. The 2000-frame bound turns a slot that
        // never ends into a wrong count instead of a hang.
        while (EffectSlots[c.slot].State == 0 && frames < 2000) {
            // Frames 1, 4, 7 and so on are not drawn; lifetime and sound must come out the same as
            // on drawn frames.
            DrawThisFrame = static_cast<uint8_t>(frames % 3 != 1);  // some frames skipped
            RunEffectPass(1);
            RunEffectPass(0);
            // Comparing the first frame's log with the final log proves no sound was added after
            // frame 1.
            if (++frames == 1) firstFrame = fx::Plays();
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(firstFrame, c.plays);
        EXPECT_EQ(fx::Plays(), c.plays) << "sounds after the first frame";
        // Age equals the frame count: the slot ages on every frame, skipped ones and the freeing
        // frame included.
        EXPECT_EQ(EffectSlots[c.slot].Age, c.frames);
    }
}

TEST_F(Fx, SkippedFrameAgesAndSoundsWithoutPixels) {
    // Age 0 at x 100 with the camera at 0.
    Place(3, fxHitLight, 100, 100);
    DrawThisFrame = 0;
    RunEffectPass(0);
    EXPECT_EQ(Changed(), 0);
    EXPECT_EQ(EffectSlots[3].Age, 1);
    // Pan −3750 = (100 − 160) × 10000 / 160: the sound plays even though nothing is drawn.
    EXPECT_EQ(fx::Plays(), (std::vector<TPlay>{{seHit00, -3750}}));
    DrawThisFrame = 1;
    RunEffectPass(0);
    // The drawn second frame adds pixels but no second sound, since the slot is now at age 1.
    EXPECT_GT(Changed(), 0);
    EXPECT_EQ(fx::Plays().size(), 1u);
}

// A trade lives 8 frames (see the lifetime table), so eight undrawn passes must free it without
// touching a pixel.
TEST_F(Fx, SkippedFramesStillFreeTheSlotOnTime) {
    Place(0, fxTrade, 100, 100);
    DrawThisFrame = 0;
    for (int32_t f = 0; f < 8; ++f) RunEffectPass(0);
    EXPECT_EQ(EffectSlots[0].State, -1);
    EXPECT_EQ(Changed(), 0);
}

// Every slot but the last is filled with sparks at age 5, so none of them sounds in the pass
// below.
TEST_F(Fx, FullSlotArrayDropsTheNewSparkAndItsSound) {
    for (int32_t s = 0; s < kEffectSlots - 1; ++s) Place(s, fxHitLight, 100, 100, 5);
    // With only the banner slot free, an ordinary spark is given that slot.
    EXPECT_EQ(SpawnEffect(160, 120, fxHitLight, 0), kBannerEffectSlot);  // the banner slot while free
    // Moving the banner-slot spark past age 0 keeps it silent too, so any sound in the pass could
    // only come from a new spark.
    EffectSlots[kBannerEffectSlot].Age = 5;
    TEffectSlot before[kEffectSlots];
    for (int32_t s = 0; s < kEffectSlots; ++s) before[s] = EffectSlots[s];
    // With no slot free, the spawn returns −1 and must leave every slot byte for byte as it was.
    EXPECT_EQ(SpawnEffect(160, 120, fxHitHeavy, 0), -1);
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        EXPECT_EQ(std::memcmp(&before[s], &EffectSlots[s], sizeof(TEffectSlot)), 0) << "slot " << s;
    }
    // Nothing is at age 0, so an empty log shows the dropped spark also dropped its sound.
    RunEffectPass(0);
    EXPECT_TRUE(fx::Plays().empty());
}

// Rows show a guard's sound follows the slot's Variant (0, 3, 5 valid; −14 and 19 give none).
// fxParticles picks its sound by slot in these rows, and slots 32 and −1 give none.
TEST_F(Fx, SoundOfAKindBySlotAndVariant) {
    struct TCase {
        int32_t kind, slot, variant, sound;
    };
    const TCase cases[] = {
        {fxGuard, 0, 0, seGuard00},        {fxGuard, 3, 3, seGuard03},       {fxGuard, 4, 5, seGuard05},
        {fxGuard, 4, -14, kNoEffectSound}, {fxGuard, 4, 19, kNoEffectSound}, {fxHitLight, 0, 3, seHit00},
        {fxParticles, 2, 0, seHit04},      {fxParticles, 3, 0, seCharge},    {fxDust, 1, 0, kNoEffectSound},
        {fxLabel, 0, 0, kNoEffectSound},   {fxReady, 31, 0, seReady},        {0, 0, 0, kNoEffectSound},
        {26, 0, 0, kNoEffectSound},        {fxGuard, 32, 0, kNoEffectSound}, {fxGuard, -1, 0, kNoEffectSound},
    };
    for (const TCase& c : cases) {
        // Variants are written only inside the slot array; the out-of-range rows still expect
        // kNoEffectSound.
        if (c.slot >= 0 && c.slot < kEffectSlots) EffectSlots[c.slot].Variant = c.variant;
        EXPECT_EQ(EffectSound(c.kind, c.slot), c.sound)
            << "kind " << c.kind << ", slot " << c.slot << ", variant " << c.variant;
    }
}

// ---- Pans ----

TEST_F(Fx, ScreenPanIsTruncatedAndClampedFromTheCurrentCamera) {
    struct TCase {
        int32_t x, cameraX, pan;
    };
    // The camera is in 1/100 pixel and truncated: 5099 gives 50 px, so x 210 lands on the centre
    // 160 and x 50 on the left edge. For x 400 with camera 32000: 400 − 320 = 80, and (80 − 160) ×
    // 62.5 = −5000. x 161 gives 62.5, truncated to 62. The extreme x values clamp to ±10000.
    const TCase cases[] = {
        {160, 0, 0},           {0, 0, -10000},         {320, 0, 10000},
        {161, 0, 62},          {159, 0, -62},          {170, 0, 625},
        {-500, 0, -10000},     {900, 0, 10000},        {210, 5000, 0},
        {210, 5099, 0},        {50, 5099, -10000},     {400, 32000, -5000},
        {INT32_MAX, 0, 10000}, {INT32_MIN, 0, -10000}, {INT32_MIN, 32000, -10000},
    };
    for (const TCase& c : cases) {
        CameraX = c.cameraX;
        EXPECT_EQ(EffectScreenPan(c.x), c.pan) << "x " << c.x << ", camera " << c.cameraX;
        // EffectPan with panScreen must equal EffectScreenPan, and panCentred is 0 for every x.
        EXPECT_EQ(EffectPan(panScreen, c.x), c.pan);
        EXPECT_EQ(EffectPan(panCentred, c.x), 0);
    }
}

TEST_F(Fx, CoarsePanIsCentredWithin320PixelsOfTheCentre) {
    struct TCase {
        int32_t x, cameraX, pan;
    };
    // The pan has only three values. It is 0 while x is within 319 px of the centre (160 plus the
    // camera in pixels) and ±10000 beyond. With the camera at 100 px the centre is 260: x 579 is
    // 319 away and gives 0, x 580 gives 10000.
    const TCase cases[] = {
        {160, 0, 0},
        {479, 0, 0},
        {480, 0, 10000},
        {799, 0, 10000},
        {2000, 0, 10000},
        {-159, 0, 0},
        {-160, 0, -10000},
        {-5000, 0, -10000},
        {0, 0, 0},
        {320, 0, 0},
        {580, 10000, 10000},
        {579, 10000, 0},
        {INT32_MAX, 0, 10000},
        {INT32_MIN, 0, -10000},
    };
    for (const TCase& c : cases) {
        CameraX = c.cameraX;
        EXPECT_EQ(EffectCoarsePan(c.x), c.pan) << "x " << c.x << ", camera " << c.cameraX;
        EXPECT_EQ(EffectPan(panCoarse, c.x), c.pan);
    }
}

// ---- Helpers ----

TEST_F(Fx, PictureInHalvesLowerCopyIsTheUpperTurnedHalfACircle) {
    Settings.Translucency = 0;
    const canvas::TImage cell = canvas::Sprite(20, 10, 77);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x) system_.At(200 + x, 2400 + y) = cell.At(x, y);
    canvas::Write(SystemSheet, system_);
    CameraPixelX = 30;
    CameraPixelY = -7;
    for (uint8_t m : {0, 1}) {
        SCOPED_TRACE(m ? "mirrored" : "as stored");
        // The background is 0 and translucency is off, so the drawn pixels are expected to equal
        // the cell's exactly.
        ClearBackBuffer(0);
        DrawEffectHalves(200, 2400, 20, 10, 130, 60, m, bfAdd);
        const canvas::TImage got = Picture();
        // Anchor on screen: (100, 67); the upper copy spans x 90..109, y 57..66, the lower y 67..76.
        int32_t wrong = 0;
        for (int32_t y = 0; y < 10; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                // For the mirrored pass, the upper copy holds the cell flipped left to right. The
                // lower copy must then be the upper one turned 180°: upper pixel (x, y) lands at
                // (19 − x, 9 − y) below the anchor.
                const uint8_t src = cell.At(m ? 19 - x : x, y);
                wrong += got.At(90 + x, 57 + y) != src;
                wrong += got.At(90 + 19 - x, 67 + 9 - y) != src;
            }
        }
        EXPECT_EQ(wrong, 0);
        // The 20 × 20 box from (90, 57) covers both copies, so any other changed pixel is a stray.
        EXPECT_EQ(ChangedOutside(got, 0, 90, 57, 20, 20), 0) << "pixels outside the two copies";
    }
}

TEST_F(Fx, DotsCycleTheirColourEveryTwoFramesAndSparksAreCentred) {
    Settings.Translucency = 0;
    // The camera offset moves the dot's world position (110, 120) to screen (100, 100).
    CameraPixelX = 10;
    CameraPixelY = 20;
    for (int32_t age : {0, 1, 2, 7, 15, 16, 17, -1, -3}) {
        ClearBackBuffer(0);
        DrawEffectDot(age, 110, 120);
        // Age 7 takes column 256 + 3 and age 17 takes 256 + 0. Ages 16 and 17 share a colour, so
        // it changes every two frames.
        const int32_t column = 256 + age / 2 % 8;  // truncating: age -3 takes column 255
        EXPECT_EQ(Picture().At(100, 100), system_.At(column, 96)) << "age " << age;
        // Changed(0) counts pixels that are not 0, so exactly one pixel changes unless the dot
        // colour is itself 0.
        EXPECT_EQ(Changed(0), Picture().At(100, 100) != 0 ? 1 : 0);
    }
    // Spark picture k is the 16 × 16 cell at (288 + 16 × (k % 2), 432 + 16 × (k / 2)), two columns
    // by four rows. It is drawn with its top-left 8 px up and left of the screen point (100, 100);
    // for k 5 that is the cell at (304, 464).
    for (int32_t k = 0; k < 8; ++k) {
        ClearBackBuffer(0);
        DrawSparkPicture(k, 110, 120);
        const canvas::TImage got = Picture();
        int32_t wrong = 0;
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x)
                wrong += got.At(92 + x, 92 + y) != system_.At(288 + 16 * (k % 2) + x, 432 + 16 * (k / 2) + y);
        EXPECT_EQ(wrong, 0) << "frame " << k;
    }
}

}  // namespace
