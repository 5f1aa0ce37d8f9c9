// The 8-bit display: a fixed pool of surfaces and palettes behind index+generation handles, and the
// software blits the game draws with. Pixel memory is taken when a surface is created and given back
// when it is released; presenting, blitting, filling and locking never allocate.
#include "platform/display.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/backend.h"
#include "platform/display_state.h"
#include "platform/pages.h"
#include "platform/reset.h"

namespace plat {
namespace {

// Both pools are fixed: NewSurface and CreatePalette take the first slot that is not alive, and
// they return an empty handle once every slot is in use. A handle stores its slot index plus one,
// so index 0 is left for the empty handle.
constexpr int kMaxSurfaces = 64;
constexpr int kMaxPalettes = 16;
// Bigger than any sheet the game makes; keeps pitch x height far from overflowing.
constexpr int32_t kMaxSurfaceSide = 16384;
// Rows start on 8-byte boundaries, so callers must honour the pitch rather than assume the width.
constexpr int32_t kPitchAlign = 8;
// Pixel memory is mapped for each surface on its own (platform/pages.h): fresh zero pages, so a surface
// costs nothing until it is drawn on, and the large sheets on huge pages, so that loading a fighter into
// a surface never drawn on before does not fault it in 4 KB at a time.
struct UnmapPixels {
    // This is the length that MapZeroedPages returned, kept beside the pointer because unmapping
    // needs it. A unique_ptr never calls its deleter on null, so a slot that was never filled
    // unmaps nothing.
    size_t length = 0;
    void operator()(uint8_t* p) const { UnmapPages(PageBlock{p, length}); }
};

// A handle names this slot only while alive is set and its generation matches. The generation is
// kept through a free, so handles to an earlier occupant of a reused slot stop matching.
// keyLow..keyHigh is an inclusive range and counts only when hasKey is set.
struct SurfaceSlot {
    bool alive = false;
    uint32_t generation = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    std::unique_ptr<uint8_t[], UnmapPixels> pixels;
    bool hasKey = false;
    uint8_t keyLow = 0;
    uint8_t keyHigh = 0;
};

struct PaletteSlot {
    bool alive = false;
    uint32_t generation = 0;
    std::array<PaletteEntry, 256> entries{};
};

// Nothing reads these fields unless exists is set. primary and backBuffer are ordinary slots in
// gSurfaces. attached may name a palette released since, which is why readers check it through
// FindPalette.
struct DisplayState {
    bool exists = false;
    DisplayConfig config;
    Surface primary;
    Surface backBuffer;
    Palette attached;
};

std::array<SurfaceSlot, kMaxSurfaces> gSurfaces;
std::array<PaletteSlot, kMaxPalettes> gPalettes;
DisplayState gDisplay;

// The colours presented while no live palette is attached: 256 zero entries.
constexpr std::array<PaletteEntry, 256> kBlackPalette{};

// Every mapping is given back and each slot is reset to its defaults, so generations count again
// from zero after a reset.
void ResetDisplay() {
    for (SurfaceSlot& s : gSurfaces) {
        s.pixels.reset();
        s = SurfaceSlot{};
    }
    for (PaletteSlot& p : gPalettes) p = PaletteSlot{};
    gDisplay = DisplayState{};
}
TORVE_REGISTER_RESET(ResetDisplay);

// Wrapping example: 0xFFFFFFFF + 1 gives 0, which is turned into 1.
uint32_t NextGeneration(uint32_t generation) {
    ++generation;
    return generation == 0 ? 1 : generation;  // 0 never names a live object
}

// Index 0 is the empty handle, and indices above the pool are rejected before the 1-based lookup.
SurfaceSlot* FindSurface(Surface s) {
    if (s.index == 0 || s.index > static_cast<uint32_t>(kMaxSurfaces)) return nullptr;
    SurfaceSlot& slot = gSurfaces[s.index - 1];
    return slot.alive && slot.generation == s.generation ? &slot : nullptr;
}

PaletteSlot* FindPalette(Palette p) {
    if (p.index == 0 || p.index > static_cast<uint32_t>(kMaxPalettes)) return nullptr;
    PaletteSlot& slot = gPalettes[p.index - 1];
    return slot.alive && slot.generation == p.generation ? &slot : nullptr;
}

// The handle must still be alive as well as equal the recorded primary; a stale copy of the
// primary's handle does not count.
bool IsPrimary(Surface s) { return gDisplay.exists && s == gDisplay.primary && FindSurface(s) != nullptr; }

// Pitch example: width 321 gives (321 + 7) / 8 * 8 = 328, so a 321x240 surface maps 328 * 240
// bytes. If the mapping fails, the slot stays free and an empty handle comes back; no other slot
// is tried.
Surface NewSurface(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return {};
    for (int i = 0; i < kMaxSurfaces; ++i) {
        SurfaceSlot& slot = gSurfaces[i];
        if (slot.alive) continue;
        const int32_t pitch = (width + kPitchAlign - 1) / kPitchAlign * kPitchAlign;
        const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
        const PageBlock memory = MapZeroedPages(bytes);
        if (memory.data == nullptr) return {};
        // The slot now owns the mapping, and resetting pixels unmaps it.
        slot.pixels = std::unique_ptr<uint8_t[], UnmapPixels>(memory.data, UnmapPixels{memory.length});
        slot.alive = true;
        // Bumping the generation makes every earlier handle to this slot stale.
        slot.generation = NextGeneration(slot.generation);
        slot.width = width;
        slot.height = height;
        slot.pitch = pitch;
        slot.hasKey = false;
        slot.keyLow = slot.keyHigh = 0;
        Surface handle;
        handle.index = static_cast<uint32_t>(i + 1);
        handle.generation = slot.generation;
        return handle;
    }
    return {};
}

// Stale and empty handles are ignored, which lets CreateDisplay free a pair where one surface
// failed. The generation is left as it is, so the next NewSurface in this slot bumps it.
void FreeSurface(Surface s) {
    SurfaceSlot* slot = FindSurface(s);
    if (slot == nullptr) return;
    slot->pixels.reset();
    slot->alive = false;
    slot->width = slot->height = slot->pitch = 0;
    slot->hasKey = false;
}

// The attachment ends: the shown picture keeps the colours it had.
void Detach() {
    // The capture learns the outgoing colours before attached is cleared; once it is cleared,
    // presents fall back to black.
    if (const PaletteEntry* colours = detail::AttachedPaletteEntries()) detail::CaptureKeepColours(colours);
    gDisplay.attached = {};
}

// The capture sees each present before the backend does, using the same pixels, pitch and colours.
void PresentPrimary(PresentKind kind) {
    const SurfaceSlot* p = FindSurface(gDisplay.primary);
    if (!gDisplay.exists || p == nullptr) return;
    const PaletteEntry* colours = detail::AttachedPaletteEntries();
    if (colours == nullptr) colours = kBlackPalette.data();
    detail::CapturePresent(p->pixels.get(), p->pitch, p->width, p->height, colours, kind);
    detail::ActiveBackend().present(p->pixels.get(), p->pitch, p->width, p->height, colours, kind);
}

// There is no bounds check here. Callers clip x and y to the surface first, and they index rows
// with pitch, not width.
uint8_t* PixelAt(SurfaceSlot& s, int64_t x, int64_t y) {
    return s.pixels.get() + static_cast<size_t>(y) * static_cast<size_t>(s.pitch) + static_cast<size_t>(x);
}

}  // namespace

namespace detail {

const PaletteEntry* AttachedPaletteEntries() {
    if (!gDisplay.exists) return nullptr;
    const PaletteSlot* p = FindPalette(gDisplay.attached);
    return p != nullptr ? p->entries.data() : nullptr;
}

}  // namespace detail

// The output handles are cleared first, so every failure leaves the caller holding empty handles.
bool CreateDisplay(const DisplayConfig& config, Surface* primary, Surface* backBuffer) {
    if (primary != nullptr) *primary = {};
    if (backBuffer != nullptr) *backBuffer = {};
    if (gDisplay.exists) return false;
    const bool small = config.width == 320 && config.height == 240;
    const bool large = config.width == 640 && config.height == 480;
    if (!small && !large) return false;
    // The backend is opened before the surfaces and closed again if either surface cannot be made.
    if (!detail::ActiveBackend().openDisplay(config)) return false;
    const Surface front = NewSurface(config.width, config.height);
    const Surface back = NewSurface(config.width, config.height);
    if (!front || !back) {
        FreeSurface(front);
        FreeSurface(back);
        detail::ActiveBackend().closeDisplay();
        return false;
    }
    gDisplay.exists = true;
    gDisplay.config = config;
    gDisplay.primary = front;
    gDisplay.backBuffer = back;
    gDisplay.attached = {};
    if (primary != nullptr) *primary = front;
    if (backBuffer != nullptr) *backBuffer = back;
    return true;
}

// Detach comes first so that the captured picture keeps its colours. The backend is closed only
// after the state is cleared.
void ReleaseDisplay() {
    if (!gDisplay.exists) return;
    Detach();
    FreeSurface(gDisplay.backBuffer);
    FreeSurface(gDisplay.primary);
    gDisplay = DisplayState{};
    detail::ActiveBackend().closeDisplay();
}

bool DisplayExists() { return gDisplay.exists; }

DisplayConfig CurrentDisplayConfig() { return gDisplay.config; }

Surface CreateSurface(int32_t width, int32_t height) { return NewSurface(width, height); }

void CommitSurface(Surface surface) {
    if (SurfaceSlot* slot = FindSurface(surface)) {
        // This touches pitch * height bytes: the whole mapping of the rows, padding included.
        TouchPages(slot->pixels.get(), static_cast<size_t>(slot->pitch) * static_cast<size_t>(slot->height));
    }
}

void ReleaseSurface(Surface surface) {
    // The primary and the back buffer belong to the display; ReleaseDisplay gives them back.
    if (gDisplay.exists && (surface == gDisplay.primary || surface == gDisplay.backBuffer)) return;
    // A stale handle falls through to FreeSurface, which ignores it.
    FreeSurface(surface);
}

bool SurfaceAlive(Surface surface) { return FindSurface(surface) != nullptr; }

namespace {

// Fills out from the slot, or with nothing for a stale handle.
bool LockSlot(const SurfaceSlot* s, LockedSurface* out) {
    // Both failure paths clear out, so a caller never sees leftover pixels from an earlier lock.
    if (s == nullptr) {
        *out = {};
        return false;
    }
    *out = {s->pixels.get(), s->pitch, s->width, s->height};
    return true;
}

}  // namespace

bool Lock(Surface surface, LockedSurface* out) {
    // The hook is taken before out is checked, so an armed hook is used up even by a call with a
    // null out.
    const bool failThisOne = detail::TakeFailNextLock();
    if (out == nullptr) return false;
    if (failThisOne) {
        *out = {};
        return false;
    }
    return LockSlot(FindSurface(surface), out);
}

bool LockPair(Surface first, LockedSurface* outFirst, Surface second, LockedSurface* outSecond) {
    if (detail::TakeFailNextLock()) {
        *outFirst = {};
        *outSecond = {};
        return false;
    }
    // Each surface is locked on its own: a stale second handle still fills outFirst, but the pair
    // reports failure. Neither output pointer is checked for null.
    const bool a = LockSlot(FindSurface(first), outFirst);
    const bool b = LockSlot(FindSurface(second), outSecond);
    return a && b;
}

void ColorFill(Surface surface, const Rect& rect, uint8_t colour) {
    SurfaceSlot* s = FindSurface(surface);
    if (s == nullptr) return;
    // Right and bottom are exclusive. Example: rect {-5, 10, 400, 20} on a 320-wide surface
    // becomes columns 0..319 of rows 10..19, which is 320 bytes per row.
    const int64_t left = std::max<int64_t>(rect.left, 0);
    const int64_t top = std::max<int64_t>(rect.top, 0);
    const int64_t right = std::min<int64_t>(rect.right, s->width);
    const int64_t bottom = std::min<int64_t>(rect.bottom, s->height);
    if (left >= right || top >= bottom) return;
    for (int64_t y = top; y < bottom; ++y) {
        std::memset(PixelAt(*s, left, y), colour, static_cast<size_t>(right - left));
    }
}

void BltFast(Surface dst, int32_t x, int32_t y, Surface src, const Rect& srcRect) {
    SurfaceSlot* d = FindSurface(dst);
    SurfaceSlot* s = FindSurface(src);
    if (d == nullptr || s == nullptr) return;
    int64_t sl = srcRect.left, st = srcRect.top, sr = srcRect.right, sb = srcRect.bottom;
    int64_t dx = x, dy = y;
    // Clip to the source, moving the destination with the cut edge, then to the destination.
    if (sl < 0) dx -= sl, sl = 0;
    if (st < 0) dy -= st, st = 0;
    sr = std::min<int64_t>(sr, s->width);
    sb = std::min<int64_t>(sb, s->height);
    if (dx < 0) sl -= dx, dx = 0;
    if (dy < 0) st -= dy, dy = 0;
    // Width and height are limited by what remains of the source after sl/st and by the room left
    // in the destination after dx/dy.
    const int64_t w = std::min<int64_t>(sr - sl, d->width - dx);
    const int64_t h = std::min<int64_t>(sb - st, d->height - dy);
    if (w > 0 && h > 0) {
        // Within one surface a copy downwards must start at the bottom row; memmove covers each row.
        const bool bottomUp = d == s && dy > st;
        for (int64_t i = 0; i < h; ++i) {
            // When bottomUp is set the rows run from h-1 down to 0; otherwise they run top to
            // bottom.
            const int64_t row = bottomUp ? h - 1 - i : i;
            std::memmove(PixelAt(*d, dx, dy + row), PixelAt(*s, sl, st + row), static_cast<size_t>(w));
        }
    }
    // The primary is presented even when clipping left nothing to copy.
    if (IsPrimary(dst)) PresentPrimary(PresentKind::Blit);
}

// Only this blit honours the source colour key; BltFast copies every pixel.
void StretchBlt(Surface dst, const Rect& dstRect, Surface src, const Rect& srcRect) {
    SurfaceSlot* d = FindSurface(dst);
    SurfaceSlot* s = FindSurface(src);
    if (d == nullptr || s == nullptr) return;
    const int64_t dw = static_cast<int64_t>(dstRect.right) - dstRect.left;
    const int64_t dh = static_cast<int64_t>(dstRect.bottom) - dstRect.top;
    const int64_t sw = static_cast<int64_t>(srcRect.right) - srcRect.left;
    const int64_t sh = static_cast<int64_t>(srcRect.bottom) - srcRect.top;
    if (dw > 0 && dh > 0 && sw > 0 && sh > 0) {
        // Clipping the destination keeps the scale: each pixel still samples where the whole
        // rectangle would put it. Samples falling outside the source are skipped.
        const int64_t x0 = std::max<int64_t>(dstRect.left, 0);
        const int64_t x1 = std::min<int64_t>(dstRect.right, d->width);
        const int64_t y0 = std::max<int64_t>(dstRect.top, 0);
        const int64_t y1 = std::min<int64_t>(dstRect.bottom, d->height);
        for (int64_t y = y0; y < y1; ++y) {
            // Offsets are never negative, because y >= y0 >= dstRect.top. Example: dh 100, sh 50,
            // offset 7 samples source row top + 7 * 50 / 100 = top + 3.
            const int64_t sy = srcRect.top + (y - dstRect.top) * sh / dh;
            if (sy < 0 || sy >= s->height) continue;
            // Rows are addressed from column 0 so that x and sx index them directly.
            uint8_t* out = PixelAt(*d, 0, y);
            const uint8_t* in = PixelAt(*s, 0, sy);
            for (int64_t x = x0; x < x1; ++x) {
                const int64_t sx = srcRect.left + (x - dstRect.left) * sw / dw;
                if (sx < 0 || sx >= s->width) continue;
                const uint8_t p = in[sx];
                // With low greater than high, no pixel lies inside the key, so nothing is skipped.
                if (s->hasKey && p >= s->keyLow && p <= s->keyHigh) continue;
                out[x] = p;
            }
        }
    }
    if (IsPrimary(dst)) PresentPrimary(PresentKind::Blit);
}

void SetColorKey(Surface surface, uint8_t low, uint8_t high) {
    SurfaceSlot* s = FindSurface(surface);
    if (s == nullptr) return;
    s->hasKey = true;
    s->keyLow = low;
    s->keyHigh = high;
}

bool GetColorKey(Surface surface, uint8_t* low, uint8_t* high) {
    const SurfaceSlot* s = FindSurface(surface);
    if (s == nullptr || !s->hasKey) return false;
    if (low != nullptr) *low = s->keyLow;
    if (high != nullptr) *high = s->keyHigh;
    return true;
}

// A non-null initial256 must point at 256 entries, all of which are copied.
Palette CreatePalette(const PaletteEntry* initial256) {
    for (int i = 0; i < kMaxPalettes; ++i) {
        PaletteSlot& slot = gPalettes[i];
        if (slot.alive) continue;
        slot.alive = true;
        slot.generation = NextGeneration(slot.generation);
        if (initial256 != nullptr) {
            std::copy(initial256, initial256 + 256, slot.entries.begin());
        } else {
            slot.entries.fill(PaletteEntry{});
        }
        Palette handle;
        handle.index = static_cast<uint32_t>(i + 1);
        handle.generation = slot.generation;
        return handle;
    }
    return {};
}

void ReleasePalette(Palette palette) {
    PaletteSlot* p = FindPalette(palette);
    if (p == nullptr) return;
    // If this palette is attached, the shown picture keeps its colours before the slot is
    // blackened.
    if (gDisplay.exists && palette == gDisplay.attached) Detach();
    p->alive = false;
    p->entries.fill(PaletteEntry{});
}

void SetEntries(Palette palette, int32_t first, int32_t count, const PaletteEntry* entries) {
    PaletteSlot* p = FindPalette(palette);
    if (p == nullptr || entries == nullptr) return;
    const int64_t begin = std::max<int64_t>(first, 0);
    // The sum is taken in 64 bits so it cannot overflow. Example: first -2 and count 5 give
    // indices 0..2, taken from entries[2..4]. A count of zero or less copies nothing.
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(first) + count, 256);
    for (int64_t i = begin; i < end; ++i) p->entries[static_cast<size_t>(i)] = entries[i - first];
}

void GetEntries(Palette palette, int32_t first, int32_t count, PaletteEntry* out) {
    if (out == nullptr) return;
    const PaletteSlot* p = FindPalette(palette);
    const int64_t begin = std::max<int64_t>(first, 0);
    // out is indexed from first, and only positions inside 0..255 are written; the rest of out is
    // left untouched.
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(first) + count, 256);
    // A stale palette reads as empty: black entries.
    for (int64_t i = begin; i < end; ++i) {
        out[i - first] = p != nullptr ? p->entries[static_cast<size_t>(i)] : PaletteEntry{};
    }
}

void AttachPalette(Surface primary, Palette palette) {
    // Only the live primary's handle can take a palette. Attaching does not present; the next
    // present uses the new palette.
    if (!IsPrimary(primary)) return;
    if (FindPalette(palette) == nullptr) {
        Detach();
        return;
    }
    gDisplay.attached = palette;
}

// The wait flag is ignored. The copy relies on the primary and the back buffer having the same
// size, which CreateDisplay gives them.
void Flip(bool) {
    SurfaceSlot* front = FindSurface(gDisplay.primary);
    SurfaceSlot* back = FindSurface(gDisplay.backBuffer);
    if (!gDisplay.exists || front == nullptr || back == nullptr) return;
    // A copy, not a swap: the back buffer keeps the picture it holds.
    for (int32_t y = 0; y < front->height; ++y) {
        // Only width bytes of each row are copied; the padding up to pitch is not.
        std::memcpy(PixelAt(*front, 0, y), PixelAt(*back, 0, y), static_cast<size_t>(front->width));
    }
    PresentPrimary(PresentKind::Flip);
}

// The call is passed straight to the active backend, whether or not a display exists.
void WaitForVerticalBlank() { detail::ActiveBackend().waitForVerticalBlank(); }

}  // namespace plat
