#pragma once
// The display and sound devices of a game session: the 8-bit display with its primary surface and back
// buffer, the one palette object, the off-screen sheets every picture is drawn from, the five working
// palettes and the sound device. Created once at GAME > START and released once when the game ends.
#include <cstdint>

#include "platform/types.h"

// A device the platform keeps for us (the display, the sound device and its primary buffer): present
// from creation until its release.
struct TDeviceRef {
    bool Present = false;
    explicit operator bool() const { return Present; }
};

// A source colour-key range, inclusive.
struct TColorKey {
    uint8_t Low = 0;
    uint8_t High = 0;
};

inline constexpr int32_t kPaletteSize = 256;
// Loads hand entries 0..254 to the display; entry 255 changes only through the effects that set 1..255.
inline constexpr int32_t kDisplayPaletteEntries = 255;
inline constexpr uint8_t kPaletteNoCollapse = 4;  // flags of every loaded palette entry
// Every screen composes a picture of this size at the top left of the back buffer.
inline constexpr int32_t kPictureWidth = 320;
inline constexpr int32_t kPictureHeight = 240;

// The sound call's result when no sound device could be opened.
inline constexpr int32_t kSoundDeviceUnavailable = -1;

extern TDeviceRef DDraw;
extern plat::Surface PrimarySurface;
extern plat::Surface BackBuffer;
extern plat::Palette DDPalette;
extern TColorKey TransparentKey;
extern int32_t ScreenWidth;   // 320 or 640
extern int32_t ScreenHeight;  // 240 or 480
extern TDeviceRef DirectSound;
extern TDeviceRef PrimarySoundBuffer;
extern int32_t LastSoundResult;  // 0 when the sound device opened

// Off-screen surfaces (8-bit), created in this order.
extern plat::Surface FighterSheetP1;     // 320 x 8192
extern plat::Surface FighterSheetP2;     // 320 x 8192
extern plat::Surface FighterEffSheetP1;  // 320 x 8192
extern plat::Surface FighterEffSheetP2;  // 320 x 8192
extern plat::Surface SystemSheet;        // 320 x 2480
extern plat::Surface PortraitSheet;      // 320 x 4800
extern plat::Surface BackgroundSheet;    // 320 x 960
extern plat::Surface GoSheet;            // 320 x 1600
extern plat::Surface ReadySheet;         // 320 x 1600
extern plat::Surface IconSheet;          // 320 x 960
extern plat::Surface CounterSheet;       // 320 x 2480
extern plat::Surface CharaThumbSheet;    // 320 x 8192
extern plat::Surface SenzaiSheet;        // 320 x 960
extern plat::Surface PauseSnapshot;      // 320 x 240
extern plat::Surface ZoomSurface;        // 320 x 240
extern plat::Surface AkebonoSheet;       // 320 x 960
extern plat::Surface Akebono2Sheet;      // 320 x 960
extern plat::Surface Scale2xSurface;     // 640 x 480, only in 640 x 480 mode

// Colours as loaded with gamma (feeds the blend tables); the copy palette effects start from; the frames
// of palette effects (and screenshot colours); and two spares.
extern plat::PaletteEntry MasterPalette[kPaletteSize];
extern plat::PaletteEntry ReferencePalette[kPaletteSize];
extern plat::PaletteEntry WorkingPalette[kPaletteSize];
extern plat::PaletteEntry SavedPalette[kPaletteSize];
extern plat::PaletteEntry SparePalette[kPaletteSize];

// Start of the current pacing second on the platform clock (ms).
extern uint64_t PaceSecondStart;

// What went wrong while the devices were created ("" when nothing did): the display failure that ends
// the start-up, or the missing sound device that leaves the game silent.
inline constexpr int32_t kDeviceStatusCapacity = 160;
extern char DeviceStatusLine[kDeviceStatusCapacity];

// Creates every device, surface and palette. False when the display (or one of its surfaces or the
// palette) could not be created: the start-up reports DeviceStatusLine and ends. A sound device that
// cannot be opened only leaves the game silent (DirectSound stays empty).
bool CreateDirectX();
// CreateDirectX, QuitRequest := 0, PaceSecondStart := now, then waits until 400 ms have passed; the
// sheets every fight loads anew and the fighter records are made resident inside that wait.
bool InitGameSystem();
// Releases whatever exists, in reverse dependency order, and empties each reference, so a second call
// releases nothing. The buffer sheet files are read into goes with them.
void ReleaseDirectX();
// All five palettes black with the no-collapse flag.
void ClearPalettes();
// Fills the 320 x 240 picture area of the back buffer (also in 640 x 480 mode).
void ClearBackBuffer(uint8_t Colour);
// Sets display entries 0..254 from palette and attaches the palette object to the primary surface.
void HandPaletteToDisplay(const plat::PaletteEntry* palette);
