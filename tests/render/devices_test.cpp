// Creating and releasing the display and sound devices on the headless backend.
#include "render/devices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/sound.h"

namespace {

struct SurfaceSize {
    const char* name;
    plat::Surface* surface;
    int32_t width;
    int32_t height;
    bool keyed;  // index 0 is its source colour key
};

// Every offscreen sheet CreateDirectX makes, with its size and whether it gets a colour key. The
// release tests reuse this table to check every reference is emptied.
const SurfaceSize kSurfaces[] = {
    {"FighterSheetP1", &FighterSheetP1, 320, 8192, true},
    {"FighterSheetP2", &FighterSheetP2, 320, 8192, true},
    {"FighterEffSheetP1", &FighterEffSheetP1, 320, 8192, true},
    {"FighterEffSheetP2", &FighterEffSheetP2, 320, 8192, true},
    {"SystemSheet", &SystemSheet, 320, 2480, true},
    {"PortraitSheet", &PortraitSheet, 320, 4800, true},
    {"BackgroundSheet", &BackgroundSheet, 320, 960, true},
    {"GoSheet", &GoSheet, 320, 1600, false},
    {"ReadySheet", &ReadySheet, 320, 1600, false},
    {"IconSheet", &IconSheet, 320, 960, false},
    {"CounterSheet", &CounterSheet, 320, 2480, false},
    {"CharaThumbSheet", &CharaThumbSheet, 320, 8192, false},
    {"SenzaiSheet", &SenzaiSheet, 320, 960, true},
    {"PauseSnapshot", &PauseSnapshot, 320, 240, false},
    {"ZoomSurface", &ZoomSurface, 320, 240, false},
    {"AkebonoSheet", &AkebonoSheet, 320, 960, true},
    {"Akebono2Sheet", &Akebono2Sheet, 320, 960, true},
};

// Reads the size by locking the surface. A failed lock ends only this helper, so the calling test
// goes on to the next surface.
void ExpectSize(plat::Surface s, int32_t w, int32_t h, const std::string& what) {
    plat::LockedSurface locked;
    ASSERT_TRUE(plat::Lock(s, &locked)) << what;
    EXPECT_EQ(locked.width, w) << what;
    EXPECT_EQ(locked.height, h) << what;
    plat::Unlock(s);
}

// A zero setting gives the 320 x 240 mode, with no Scale2xSurface.
TEST(CreateDirectX, SmallModeMakesEverySurfaceWithItsSizeAndKey) {
    Settings.Use640x480 = 0;
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    EXPECT_TRUE(DDraw);
    EXPECT_EQ(ScreenWidth, 320);
    EXPECT_EQ(ScreenHeight, 240);
    EXPECT_FALSE(Scale2xSurface);
    ExpectSize(PrimarySurface, 320, 240, "primary");
    ExpectSize(BackBuffer, 320, 240, "back buffer");
    for (const SurfaceSize& s : kSurfaces) {
        ExpectSize(*s.surface, s.width, s.height, s.name);
        // Both bounds are seeded with 9, so a keyed sheet must actually report 0 for each bound.
        uint8_t low = 9, high = 9;
        EXPECT_EQ(plat::GetColorKey(*s.surface, &low, &high), s.keyed) << s.name;
        if (s.keyed) {
            EXPECT_EQ(low, 0) << s.name;
            EXPECT_EQ(high, 0) << s.name;
        }
    }
    uint8_t low = 9, high = 9;
    // The primary and back buffer must also carry a colour key. Their bounds are not checked.
    EXPECT_TRUE(plat::GetColorKey(PrimarySurface, &low, &high));
    EXPECT_TRUE(plat::GetColorKey(BackBuffer, &low, &high));
    EXPECT_TRUE(DirectSound);
    EXPECT_TRUE(PrimarySoundBuffer);
    EXPECT_TRUE(plat::SoundDeviceOpen());
    EXPECT_EQ(LastSoundResult, 0);
    EXPECT_STREQ(DeviceStatusLine, "");
}

// Every nonzero value picks 640 x 480, and the devices are released after each value so the next
// creation starts fresh.
TEST(CreateDirectX, LargeModeForAnyNonZeroSetting) {
    for (uint8_t setting : {uint8_t{1}, uint8_t{7}, uint8_t{255}}) {
        Settings.Use640x480 = setting;
        ASSERT_TRUE(CreateDirectX()) << int{setting};
        EXPECT_EQ(ScreenWidth, 640) << int{setting};
        EXPECT_EQ(ScreenHeight, 480) << int{setting};
        EXPECT_EQ(plat::CurrentDisplayConfig().width, 640) << int{setting};
        ExpectSize(Scale2xSurface, 640, 480, "Scale2xSurface");
        ExpectSize(BackBuffer, 640, 480, "back buffer");
        ReleaseDirectX();
    }
}

TEST(CreateDirectX, LauncherBoxesChooseDriverAndBackBuffers) {
    struct Case {
        uint8_t box9;
        uint8_t box12;
        bool softwareOnly;
        int32_t backBuffers;
    };
    // All four combinations: CheckBox9 alone selects the software-only driver, and CheckBox12
    // alone drops the back buffers from 3 to 2.
    const Case cases[] = {{0, 0, false, 3}, {1, 0, true, 3}, {0, 1, false, 2}, {1, 1, true, 2}};
    for (const Case& c : cases) {
        LauncherControls.CheckBox9 = c.box9;
        LauncherControls.CheckBox12 = c.box12;
        ASSERT_TRUE(CreateDirectX());
        EXPECT_EQ(plat::CurrentDisplayConfig().softwareOnly, c.softwareOnly) << int{c.box9};
        EXPECT_EQ(plat::CurrentDisplayConfig().backBufferCount, c.backBuffers) << int{c.box12};
        ReleaseDirectX();
    }
}

TEST(CreateDirectX, PaletteStartsBlackAndEntry255IsNeverHandedOver) {
    ASSERT_TRUE(CreateDirectX());
    plat::PaletteEntry shown[256];
    plat::GetEntries(DDPalette, 0, 256, shown);
    // Only entries 0 to 254 are checked here, since entry 255 is the one the display keeps for
    // itself.
    for (int i = 0; i < 255; ++i) {
        EXPECT_EQ(shown[i].red, 0) << i;
        EXPECT_EQ(MasterPalette[i].flags, kPaletteNoCollapse) << i;
        EXPECT_EQ(SparePalette[i].flags, kPaletteNoCollapse) << i;
    }
    // An effect puts a colour into entry 255; handing a palette over keeps it.
    const plat::PaletteEntry effect{9, 8, 7, 0};
    plat::SetEntries(DDPalette, 255, 1, &effect);
    plat::PaletteEntry red[256];
    for (auto& e : red) e = plat::PaletteEntry{200, 0, 0, kPaletteNoCollapse};
    HandPaletteToDisplay(red);
    plat::GetEntries(DDPalette, 0, 256, shown);
    EXPECT_EQ(shown[254].red, 200);
    // Entry 254 took the handed-over red, while 255 kept the effect's 9.
    EXPECT_EQ(shown[255].red, 9);
}

// One buffer is stored in both a sound bank slot and a music slot. CreateDirectX must empty both
// references and leave the buffer no longer alive.
TEST(CreateDirectX, EmptiesTheSoundBanks) {
    ASSERT_TRUE(plat::OpenSoundDevice());
    const plat::SoundBuffer stale = plat::CreateSoundBuffer(plat::WaveFormat{}, 64);
    ASSERT_TRUE(stale);
    SoundBanks[1][5] = stale;
    MusicBuffers[2] = stale;
    ASSERT_TRUE(CreateDirectX());
    EXPECT_FALSE(SoundBanks[1][5]);
    EXPECT_FALSE(MusicBuffers[2]);
    EXPECT_FALSE(plat::SoundBufferAlive(stale));
}

TEST(CreateDirectX, DisplayThatCannotBeCreatedIsReported) {
    plat::Surface otherPrimary, otherBack;
    // A display already exists that CreateDirectX did not make, so its own creation must fail.
    ASSERT_TRUE(plat::CreateDisplay(plat::DisplayConfig{}, &otherPrimary, &otherBack));
    EXPECT_FALSE(CreateDirectX());
    EXPECT_STRNE(DeviceStatusLine, "");
    EXPECT_FALSE(PrimarySurface);
    // Cleaning up after the failure leaves a display it did not make alone.
    ReleaseDirectX();
    // After the failure, release must not touch the foreign display or its primary surface.
    EXPECT_TRUE(plat::DisplayExists());
    EXPECT_TRUE(plat::SurfaceAlive(otherPrimary));
}

TEST(ReleaseDirectX, ReleasesEverythingAndEmptiesEveryReference) {
    // The large mode is used so that Scale2xSurface exists and its release can be checked.
    Settings.Use640x480 = 1;
    ASSERT_TRUE(CreateDirectX());
    // Handles are copied before release, since release empties the globals that hold them.
    const plat::Surface sheet = FighterSheetP1;
    const plat::Surface scale = Scale2xSurface;
    ASSERT_TRUE(plat::OpenSoundDevice());
    SoundBanks[0][3] = plat::CreateSoundBuffer(plat::WaveFormat{}, 64);
    const plat::SoundBuffer clip = SoundBanks[0][3];

    ReleaseDirectX();
    EXPECT_FALSE(plat::DisplayExists());
    EXPECT_FALSE(plat::SurfaceAlive(sheet));
    EXPECT_FALSE(plat::SurfaceAlive(scale));
    EXPECT_FALSE(plat::SoundBufferAlive(clip));
    EXPECT_FALSE(plat::SoundDeviceOpen());
    EXPECT_FALSE(DDraw);
    EXPECT_FALSE(PrimarySurface);
    EXPECT_FALSE(BackBuffer);
    EXPECT_FALSE(DDPalette);
    EXPECT_FALSE(DirectSound);
    EXPECT_FALSE(PrimarySoundBuffer);
    EXPECT_FALSE(SoundBanks[0][3]);
    EXPECT_FALSE(Scale2xSurface);
    for (const SurfaceSize& s : kSurfaces) EXPECT_FALSE(*s.surface) << s.name;
}

TEST(ReleaseDirectX, SecondCallReleasesNothing) {
    Settings.Use640x480 = 0;
    ASSERT_TRUE(CreateDirectX());
    EXPECT_FALSE(Scale2xSurface);
    ReleaseDirectX();
    // Whatever exists now is not the game's: a second release must leave it alone.
    plat::Surface primary, back;
    // These resources are made straight through the platform layer after the game's references
    // were emptied. The second release must leave all of them working.
    ASSERT_TRUE(plat::CreateDisplay(plat::DisplayConfig{}, &primary, &back));
    const plat::Surface surface = plat::CreateSurface(8, 8);
    const plat::Palette palette = plat::CreatePalette();
    ASSERT_TRUE(plat::OpenSoundDevice());
    ReleaseDirectX();
    EXPECT_TRUE(plat::DisplayExists());
    EXPECT_TRUE(plat::SurfaceAlive(surface));
    EXPECT_TRUE(plat::SoundDeviceOpen());
    plat::PaletteEntry e{1, 2, 3, 0};
    plat::SetEntries(palette, 0, 1, &e);
    plat::PaletteEntry back0;
    plat::GetEntries(palette, 0, 1, &back0);
    EXPECT_EQ(back0.red, 1);
}

TEST(InitGameSystem, ClearsQuitRequestAndWaitsFourHundredMilliseconds) {
    // The clock starts at 1234 ms. InitGameSystem must record that as PaceSecondStart and leave
    // the clock at 1634, 400 ms later.
    plat::WaitUntil(1234);
    QuitRequest = 1;
    ASSERT_TRUE(InitGameSystem());
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(PaceSecondStart, 1234u);
    EXPECT_EQ(plat::NowMs(), 1634u);
    EXPECT_TRUE(DDraw);
}

TEST(ClearPalettes, AllFivePalettesBlackWithTheNoCollapseFlag) {
    for (plat::PaletteEntry* p :
         {MasterPalette, ReferencePalette, WorkingPalette, SavedPalette, SparePalette}) {
        // Every entry is seeded nonzero without the flag, so a palette the clear skipped would
        // fail below.
        for (int i = 0; i < 256; ++i) p[i] = plat::PaletteEntry{1, 2, 3, 0};
    }
    ClearPalettes();
    for (plat::PaletteEntry* p :
         {MasterPalette, ReferencePalette, WorkingPalette, SavedPalette, SparePalette}) {
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(p[i].red + p[i].green + p[i].blue, 0) << i;
            ASSERT_EQ(p[i].flags, kPaletteNoCollapse) << i;
        }
    }
}

TEST(ClearBackBuffer, FillsOnlyThePictureArea) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        Settings.Use640x480 = mode;
        ASSERT_TRUE(CreateDirectX());
        // The whole large area is filled with 5, so pixels outside the picture can show whether
        // the clear reached them.
        plat::ColorFill(BackBuffer, plat::Rect{0, 0, 640, 480}, 5);
        ClearBackBuffer(239);
        plat::LockedSurface b;
        ASSERT_TRUE(plat::Lock(BackBuffer, &b));
        EXPECT_EQ(b.pixels[0], 239) << int{mode};
        // This is pixel (319, 239), the last pixel of the 320 x 240 picture, reached through the
        // pitch.
        EXPECT_EQ(b.pixels[239 * b.pitch + 319], 239) << int{mode};
        if (mode == 1) {
            // In the large mode, (320, 0) and (0, 240) lie just outside the picture and keep their
            // 5.
            EXPECT_EQ(b.pixels[320], 5);
            EXPECT_EQ(b.pixels[240 * b.pitch], 5);
        }
        plat::Unlock(BackBuffer);
        ReleaseDirectX();
    }
}

}  // namespace
