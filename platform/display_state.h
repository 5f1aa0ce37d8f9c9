#pragma once
// Internal to platform/: what the display and the capture of the shown picture tell each other.
#include <cstdint>
#include <string>

#include "platform/capture.h"
#include "platform/types.h"

namespace plat::detail {

// display.cpp: the 256 colours of the palette attached to the primary now; null when none is.
const PaletteEntry* AttachedPaletteEntries();

// capture.cpp: a present keeps the primary's pixels and the colours it was shown with.
void CapturePresent(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                    const PaletteEntry* palette256, PresentKind kind);
// capture.cpp: the attachment ends (detach, palette or display released); the picture keeps these colours.
void CaptureKeepColours(const PaletteEntry* palette256);
// capture.cpp: set by FailNextLock(), cleared by the next lock. Locks are taken for every blit, so the
// test is read here rather than through a call.
extern bool gFailNextLock;
inline bool TakeFailNextLock() {
    const bool armed = gFailNextLock;
    gFailNextLock = false;
    return armed;
}

// Writes an 8-bit bottom-up BMP with a 256-colour table; rows padded to four bytes. The file is replaced
// in one step (WritePathAtomic): a failed write leaves what was there, and a name that is not a regular
// file is refused.
bool WriteIndexedBmp(const std::string& path, const uint8_t* pixels, int32_t pitch, int32_t width,
                     int32_t height, const PaletteEntry* palette256, std::string* error);

}  // namespace plat::detail
