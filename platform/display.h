#pragma once
// The 8-bit display: a primary surface with its flip chain, off-screen surfaces in system memory, one
// 256-entry palette and the blits the game needs. All pixels stay 8-bit indexed; only the final present
// converts to the window (or, headless, into the capture image).
#include <cstdint>

#include "platform/types.h"

namespace plat {

struct DisplayConfig {
    int32_t width = 320;          // 320 or 640
    int32_t height = 240;         // 240 or 480
    int32_t backBufferCount = 3;  // 2 or 3; kept for the record, presents copy either way
    bool softwareOnly = false;    // kept for the record
};

// Creates the display with its primary and back buffer (both zero-filled). Fails (returns false) for
// any size other than 320x240 or 640x480, or when a display already exists.
bool CreateDisplay(const DisplayConfig& config, Surface* primary, Surface* backBuffer);
// Releases the display, the primary and back buffer. Off-screen surfaces and palettes are released
// by their owners. Restores the desktop in a windowed backend.
void ReleaseDisplay();
bool DisplayExists();
DisplayConfig CurrentDisplayConfig();

// An 8-bit off-screen surface, zero-filled. Returns an empty handle for sizes <= 0 or when out of slots.
Surface CreateSurface(int32_t width, int32_t height);
void ReleaseSurface(Surface surface);
bool SurfaceAlive(Surface surface);
// Makes the surface's memory resident now, its pixels unchanged. A new surface's memory arrives with its
// first writes, a page at a time, at a cost a loading screen can hide and a screen between two others
// cannot. Nothing for a stale handle.
void CommitSurface(Surface surface);

struct LockedSurface {
    uint8_t* pixels = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Lock gives direct access to the pixels; it fails (false, pixels null) for a stale handle or when the
// headless "next lock fails" hook is armed. Unlock is a no-op kept for the callers' symmetry (every surface's
// pixels are the game's own memory, whichever backend shows them).
bool Lock(Surface surface, LockedSurface* out);
inline void Unlock(Surface) {}
// Both surfaces of a copy in one call: true when both locked. An armed "next lock fails" hook fails
// both (the copy draws nothing, as when its first lock fails).
bool LockPair(Surface first, LockedSurface* outFirst, Surface second, LockedSurface* outSecond);

// Fills the rectangle (clipped to the surface) with one palette index; empty rectangles fill nothing.
void ColorFill(Surface surface, const Rect& rect, uint8_t colour);
// Opaque copy of srcRect of src to (x, y) of dst, clipped to both surfaces; safe when src == dst and the
// areas overlap. A blit onto the primary surface presents it.
void BltFast(Surface dst, int32_t x, int32_t y, Surface src, const Rect& srcRect);
// Nearest-neighbour stretch of srcRect onto dstRect, skipping source pixels inside src's colour key.
// A blit onto the primary surface presents it.
void StretchBlt(Surface dst, const Rect& dstRect, Surface src, const Rect& srcRect);
// Source colour-key range (inclusive). Surfaces start with no key.
void SetColorKey(Surface surface, uint8_t low, uint8_t high);
bool GetColorKey(Surface surface, uint8_t* low, uint8_t* high);

// The palette object. Created black (all entries zero) unless initial entries are given.
Palette CreatePalette(const PaletteEntry* initial256 = nullptr);
void ReleasePalette(Palette palette);
// Sets count entries starting at first (clamped to 0..255).
void SetEntries(Palette palette, int32_t first, int32_t count, const PaletteEntry* entries);
void GetEntries(Palette palette, int32_t first, int32_t count, PaletteEntry* out);
// Attaches the palette to the primary surface: the shown picture uses it from now on.
void AttachPalette(Surface primary, Palette palette);

// Presents the back buffer (the picture is copied, so the back buffer keeps its contents).
// wait: the caller asked to wait until the flip is accepted.
void Flip(bool wait);
// Returns at the start of the next vertical blank (headless: at once).
void WaitForVerticalBlank();

}  // namespace plat
