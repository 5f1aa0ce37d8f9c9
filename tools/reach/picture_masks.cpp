#include "tools/reach/picture_masks.h"

#include "platform/display.h"
#include "platform/reset.h"
#include "render/blitter.h"
#include "render/scene.h"

namespace reach {
namespace {

// One scratch surface serves every drawing: a new one maps fresh pages, which costs more than the drawing
// itself. A reset of the platform's state drops it with the rest.
plat::Surface gScratch{};

void ForgetScratch() { gScratch = plat::Surface{}; }
TORVE_REGISTER_RESET(ForgetScratch);

plat::Surface Scratch() {
    if (!plat::SurfaceAlive(gScratch)) gScratch = plat::CreateSurface(kPictureWidth, kPictureHeight);
    return gScratch;
}

}  // namespace

EMaskDrawing DrawMask(std::span<const TMaskLayer> layers, TPictureMask& mask) {
    const plat::Surface scratch = Scratch();
    if (!plat::SurfaceAlive(scratch)) return EMaskDrawing::NoSurface;
    // The sprite drawing draws onto the back buffer: the scratch surface stands in for it meanwhile.
    const plat::Surface screen = BackBuffer;
    BackBuffer = scratch;
    plat::ColorFill(BackBuffer, plat::Rect{0, 0, kPictureWidth, kPictureHeight}, 0);
    for (const TMaskLayer& l : layers) {
        DrawFighterFrame(l.Col, l.Row, l.Slot, l.Sheet, l.Cell, l.FacingRight ? 0 : 1, 0, bmSprite, 0, 0, 1);
    }
    BackBuffer = screen;
    plat::LockedSurface locked;
    const bool readable = plat::Lock(scratch, &locked);
    if (readable) {
        mask.Pixels.resize(static_cast<size_t>(kPictureWidth * kPictureHeight));
        for (int32_t row = 0; row < kPictureHeight; ++row) {
            for (int32_t col = 0; col < kPictureWidth; ++col) {
                mask.Pixels[TPictureMask::Index(col, row)] = locked.pixels[row * locked.pitch + col] != 0;
            }
        }
        plat::Unlock(scratch);
    }
    return readable ? EMaskDrawing::Drawn : EMaskDrawing::NotLocked;
}

TMaskMeeting MeetMasks(const TPictureMask& a, const TPictureMask& b, int32_t look) {
    TMaskMeeting m;
    for (size_t i = 0; i < a.Pixels.size(); ++i)
        m.Overlap = m.Overlap || (a.Pixels[i] != 0 && b.Pixels[i] != 0);
    ForEachNearPair(a, b, look, [&](double gap, int32_t) { m.Gap = std::min(m.Gap, gap); });
    return m;
}

int32_t LowestMeetingRow(const TPictureMask& a, const TPictureMask& b, int32_t look, double gap) {
    int32_t lowest = -1;
    ForEachNearPair(a, b, look, [&](double d, int32_t row) {
        if (d <= gap + 1.0) lowest = std::max(lowest, row);
    });
    return lowest;
}

}  // namespace reach
