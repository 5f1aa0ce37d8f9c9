/*
 * Owns the global display, palette, surface and sound handles, and builds and tears them down as
 * one set. CreateDirectX makes the display, then the off-screen sheets in table order, then blacks
 * two palettes, creates and attaches the palette object, keys index 0 transparent on the drawable
 * surfaces and opens sound. A display-side failure sets DeviceStatusLine and returns false; a
 * missing sound device does not. InitGameSystem wraps creation with start-up pacing, and
 * ReleaseDirectX undoes it and empties every handle. ResetDevices, registered for reset, zeroes
 * all of this without calling any release function.
 */
#include "render/devices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/pages.h"
#include "platform/reset.h"
#include "platform/sound.h"
#include "render/sheets.h"

TDeviceRef DDraw;
plat::Surface PrimarySurface;
plat::Surface BackBuffer;
plat::Palette DDPalette;
TColorKey TransparentKey;
int32_t ScreenWidth = 0;
int32_t ScreenHeight = 0;
TDeviceRef DirectSound;
TDeviceRef PrimarySoundBuffer;
int32_t LastSoundResult = 0;

plat::Surface FighterSheetP1;
plat::Surface FighterSheetP2;
plat::Surface FighterEffSheetP1;
plat::Surface FighterEffSheetP2;
plat::Surface SystemSheet;
plat::Surface PortraitSheet;
plat::Surface BackgroundSheet;
plat::Surface GoSheet;
plat::Surface ReadySheet;
plat::Surface IconSheet;
plat::Surface CounterSheet;
plat::Surface CharaThumbSheet;
plat::Surface SenzaiSheet;
plat::Surface PauseSnapshot;
plat::Surface ZoomSurface;
plat::Surface AkebonoSheet;
plat::Surface Akebono2Sheet;
plat::Surface Scale2xSurface;

plat::PaletteEntry MasterPalette[kPaletteSize];
plat::PaletteEntry ReferencePalette[kPaletteSize];
plat::PaletteEntry WorkingPalette[kPaletteSize];
plat::PaletteEntry SavedPalette[kPaletteSize];
plat::PaletteEntry SparePalette[kPaletteSize];

uint64_t PaceSecondStart = 0;
char DeviceStatusLine[kDeviceStatusCapacity] = {};

namespace {

constexpr uint64_t kStartupWaitMs = 400;

// Pairs a global surface with the height it is created at; CreateSurfaces takes the width from
// kPictureWidth.
struct TSurfacePlan {
    plat::Surface* surface;
    int32_t height;  // all are 320 wide
};

// Creation order.
const TSurfacePlan kOffscreenSurfaces[] = {
    {&FighterSheetP1, 8192}, {&FighterSheetP2, 8192}, {&FighterEffSheetP1, 8192}, {&FighterEffSheetP2, 8192},
    {&SystemSheet, 2480},    {&PortraitSheet, 4800},  {&BackgroundSheet, 960},    {&GoSheet, 1600},
    {&ReadySheet, 1600},     {&IconSheet, 960},       {&CounterSheet, 2480},      {&CharaThumbSheet, 8192},
    {&SenzaiSheet, 960},     {&PauseSnapshot, 240},   {&ZoomSurface, 240},        {&AkebonoSheet, 960},
    {&Akebono2Sheet, 960},
};

// The surfaces drawn from with index 0 transparent.
plat::Surface* const kKeyedSurfaces[] = {
    &PrimarySurface,    &BackBuffer,        &FighterSheetP1, &FighterSheetP2,
    &FighterEffSheetP1, &FighterEffSheetP2, &SystemSheet,    &BackgroundSheet,
    &AkebonoSheet,      &Akebono2Sheet,     &SenzaiSheet,    &PortraitSheet,
};

// The sheets every fight loads anew: the fighters', the freeze pictures' and the stage's.
plat::Surface* const kFightSheets[] = {
    &FighterSheetP1, &FighterSheetP2, &FighterEffSheetP1, &FighterEffSheetP2,
    &SenzaiSheet,    &AkebonoSheet,   &Akebono2Sheet,     &BackgroundSheet,
};

// Release order of the off-screen surfaces (the display's own two go with it).
plat::Surface* const kReleaseOrder[] = {
    &FighterSheetP1,  &FighterSheetP2, &FighterEffSheetP1, &FighterEffSheetP2, &BackgroundSheet,
    &GoSheet,         &ReadySheet,     &SenzaiSheet,       &SystemSheet,       &PauseSnapshot,
    &ZoomSurface,     &AkebonoSheet,   &Akebono2Sheet,     &IconSheet,         &CounterSheet,
    &CharaThumbSheet, &PortraitSheet,  &Scale2xSurface,
};

// Copies at most kDeviceStatusCapacity - 1 characters into the status line, null-terminated by
// snprintf, and echoes the full text to stderr.
void SetStatus(const char* text) {
    std::snprintf(DeviceStatusLine, sizeof DeviceStatusLine, "%s", text);
    std::fprintf(stderr, "%s\n", text);
}

// Every entry black, carrying the no-collapse flags.
void FillBlack(plat::PaletteEntry* palette) {
    std::fill_n(palette, kPaletteSize, plat::PaletteEntry{0, 0, 0, kPaletteNoCollapse});
}

// Stops at the first surface that fails. Surfaces already created stay in their globals, where
// ReleaseDirectX still finds and releases them. Scale2xSurface is made only in 640 x 480 mode.
bool CreateSurfaces(bool use640) {
    if (use640) {
        Scale2xSurface = plat::CreateSurface(640, 480);
        if (!Scale2xSurface) return false;
    }
    for (const TSurfacePlan& plan : kOffscreenSurfaces) {
        *plan.surface = plat::CreateSurface(kPictureWidth, plan.height);
        if (!*plan.surface) return false;
    }
    return true;
}

// Failure here is not fatal: DirectSound and PrimarySoundBuffer stay empty, so ReleaseDirectX
// skips closing the device.
void OpenSound() {
    if (!plat::OpenSoundDevice()) {
        LastSoundResult = kSoundDeviceUnavailable;
        SetStatus("No sound device could be opened: the game runs without sound.");
        return;
    }
    DirectSound.Present = true;
    PrimarySoundBuffer.Present = true;
    LastSoundResult = 0;
}

// Empties every handle, palette and the status line by assignment only. Releasing platform
// resources is left to ReleaseDirectX.
void ResetDevices() {
    DDraw = {};
    PrimarySurface = {};
    BackBuffer = {};
    DDPalette = {};
    TransparentKey = {};
    ScreenWidth = 0;
    ScreenHeight = 0;
    DirectSound = {};
    PrimarySoundBuffer = {};
    LastSoundResult = 0;
    for (const TSurfacePlan& plan : kOffscreenSurfaces) *plan.surface = {};
    Scale2xSurface = {};
    for (plat::PaletteEntry* p :
         {MasterPalette, ReferencePalette, WorkingPalette, SavedPalette, SparePalette}) {
        std::fill_n(p, kPaletteSize, plat::PaletteEntry{});
    }
    PaceSecondStart = 0;
    DeviceStatusLine[0] = '\0';
}

TORVE_REGISTER_RESET(ResetDevices);

}  // namespace

void HandPaletteToDisplay(const plat::PaletteEntry* palette) {
    plat::SetEntries(DDPalette, 0, kDisplayPaletteEntries, palette);
    plat::AttachPalette(PrimarySurface, DDPalette);
}

bool CreateDirectX() {
    DeviceStatusLine[0] = '\0';
    // Any value other than 0 is the 640 x 480 mode, for the display and the screen size alike.
    const bool use640 = Settings.Use640x480 != 0;
    plat::DisplayConfig config;
    config.width = use640 ? 640 : 320;
    config.height = use640 ? 480 : 240;
    // CheckBox12 set means 2 back buffers, otherwise 3. CheckBox9 set asks for a software-only
    // display.
    config.backBufferCount = LauncherControls.CheckBox12 ? 2 : 3;
    config.softwareOnly = LauncherControls.CheckBox9 != 0;

    // ScreenWidth and ScreenHeight are set before creation is tried, so they hold the requested
    // mode even when creation fails.
    DDraw.Present = true;
    ScreenWidth = config.width;
    ScreenHeight = config.height;
    // On failure both handles are cleared, so ReleaseDirectX does not call ReleaseDisplay for a
    // display that never came up.
    if (!plat::CreateDisplay(config, &PrimarySurface, &BackBuffer)) {
        PrimarySurface = {};
        BackBuffer = {};
        SetStatus(use640 ? "The 640 x 480 x 8 display could not be created."
                         : "The 320 x 240 x 8 display could not be created.");
        return false;
    }
    // Failing here leaves the display and any surfaces already made in place, for ReleaseDirectX
    // to release.
    if (!CreateSurfaces(use640)) {
        SetStatus("The display's off-screen surfaces could not be created.");
        return false;
    }

    // The palette object is created from an all-black MasterPalette, so the display starts black.
    FillBlack(SparePalette);
    FillBlack(MasterPalette);
    DDPalette = plat::CreatePalette(MasterPalette);
    if (!DDPalette) {
        SetStatus("The display palette could not be created.");
        return false;
    }
    HandPaletteToDisplay(MasterPalette);

    // The key range is 0..0, making index 0 transparent on each surface in kKeyedSurfaces, the
    // primary and the back buffer included.
    TransparentKey = TColorKey{0, 0};
    for (plat::Surface* s : kKeyedSurfaces) plat::SetColorKey(*s, TransparentKey.Low, TransparentKey.High);

    OpenSound();
    ReleaseSoundBanks();
    return true;
}

bool InitGameSystem() {
    const bool created = CreateDirectX();
    // QuitRequest and the pacing clock are reset even when creation failed; the caller learns of
    // the failure only through the return value.
    QuitRequest = 0;
    PaceSecondStart = plat::NowMs();
    // The player waits here anyway: the memory of the sheets and records every fight loads anew is made
    // resident now, so that no load between two screens holds the picture still while its first writes
    // bring that memory in.
    if (created) {
        // Surfaces are committed only when they exist. The fighter records are global memory and
        // are touched in either case.
        for (plat::Surface* sheet : kFightSheets) plat::CommitSurface(*sheet);
    }
    plat::TouchPages(reinterpret_cast<uint8_t*>(FighterRecords), sizeof FighterRecords);
    // Waits until 400 ms after PaceSecondStart, so the commit and touch work counts against the
    // wait instead of adding to it. Example: if committing took 150 ms, the remaining wait is
    // about 250 ms.
    plat::WaitUntil(PaceSecondStart + kStartupWaitMs);
    return created;
}

void ReleaseDirectX() {
    for (plat::Surface* s : kReleaseOrder) {
        if (*s) plat::ReleaseSurface(*s);
        *s = {};
    }
    // The primary and its back buffer belong to the display; releasing it also restores the desktop.
    if (PrimarySurface || BackBuffer) plat::ReleaseDisplay();
    // Cleared after ReleaseDisplay because the display owned them; they are not released one by
    // one.
    BackBuffer = {};
    PrimarySurface = {};
    if (DDPalette) plat::ReleasePalette(DDPalette);
    DDPalette = {};
    DDraw = {};

    // Sound banks are released before the sound device is closed.
    ReleaseSheetBuffer();
    ReleaseSoundBanks();
    PrimarySoundBuffer = {};
    // Closed only when OpenSound succeeded and set DirectSound.
    if (DirectSound) plat::CloseSoundDevice();
    DirectSound = {};
}

// The same black fill as at creation, but across all five palettes, including the Reference,
// Working and Saved palettes, which creation leaves untouched.
void ClearPalettes() {
    for (plat::PaletteEntry* p :
         {MasterPalette, SparePalette, SavedPalette, ReferencePalette, WorkingPalette}) {
        FillBlack(p);
    }
}

void ClearBackBuffer(uint8_t Colour) {
    // Fills only the 320 x 240 area at the top left. In 640 x 480 mode the rest of the back buffer
    // keeps its contents.
    plat::ColorFill(BackBuffer, plat::Rect{0, 0, kPictureWidth, kPictureHeight}, Colour);
}
