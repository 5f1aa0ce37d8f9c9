#include "render/transitions.h"

#include <cstring>

#include "framework/wrap_math.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/primitives.h"

namespace {

constexpr int32_t kWipeStrips = 16;
constexpr int32_t kWipeFrames = 100;
constexpr int32_t kDissolveFrames = 128;

// Counts the transition's frame and ends it once it has run its length.
void AdvanceTransition(int32_t length) {
    TransitionFrame = WrapAdd32(TransitionFrame, 1);
    if (TransitionFrame >= length) {
        TransitionFrame = 0;
        TransitionKind = 0;
    }
}

}  // namespace

void WipeIn(uint8_t Frame, uint8_t Colour) {
    if (DrawThisFrame) {
        // Strip i is 4i + 20 - Frame pixels wide; once that is 0 or less nothing is filled.
        for (int32_t i = 0; i < kWipeStrips; ++i) {
            FillRectClipped(BackBuffer, TRect{Frame + 16 * i, 0, 20 * i + 20, kPictureHeight}, Colour);
        }
    }
    AdvanceTransition(kWipeFrames);
}

void DissolveOut(uint8_t Frame, uint8_t Colour) {
    if (DrawThisFrame) {
        // A lock of its own, so it never competes with the shared drawing lock; a failed lock fills
        // nothing. 257 - 2 Frame is odd, so never 0.
        plat::LockedSurface lock{};
        plat::Lock(BackBuffer, &lock);
        if (lock.pixels != nullptr) {
            const int32_t spacing = 257 - 2 * Frame;
            for (int32_t y = 0; y < lock.height; ++y) {
                if (y % spacing == 0) continue;
                std::memset(lock.pixels + static_cast<int64_t>(y) * lock.pitch, Colour,
                            static_cast<size_t>(lock.width));
            }
        }
        plat::Unlock(BackBuffer);
    }
    AdvanceTransition(kDissolveFrames);
}

void RunTransition() {
    const uint8_t frame = static_cast<uint8_t>(TransitionFrame & 0xFF);
    if (TransitionKind == trWipeIn) {
        WipeIn(frame, 255);
    } else if (TransitionKind == trDissolveOut) {
        DissolveOut(frame, 0);
    }
}
