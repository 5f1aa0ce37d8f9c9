#include "tools/reach/reach_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/fighter_placement.h"
#include "platform/display.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/scene.h"

namespace reach {
namespace {

constexpr int32_t kFloorRow = 200;
// How far round the attack boxes the striking part's pixels are looked for: a fist drawn a little past
// its box still strikes.
constexpr int32_t kStrikeMargin = 4;
// How far apart two pictures are looked at, pixels.
constexpr int32_t kLook = 12;

using TMask = std::vector<uint8_t>;

bool Inside(int32_t col, int32_t row) {
    return col >= 0 && row >= 0 && col < kPictureWidth && row < kPictureHeight;
}

size_t At(int32_t col, int32_t row) { return static_cast<size_t>(row * kPictureWidth + col); }

int32_t ScreenX(const TShown& s, int32_t centre) { return s.X - centre + kPictureWidth / 2; }
int32_t ScreenY(const TShown& s) { return s.Y - kFloorY / 100 + kFloorRow; }

// The pixels a fighter's picture covers on an empty screen: both layers, drawn as the fight draws them.
bool Mask(plat::Surface scratch, int32_t slot, const TShown& s, int32_t centre, TMask& mask) {
    const plat::Surface screen = BackBuffer;
    BackBuffer = scratch;
    plat::ColorFill(BackBuffer, plat::Rect{0, 0, kPictureWidth, kPictureHeight}, 0);
    const uint8_t mirror = s.FacingRight ? 0 : 1;
    const int32_t x = ScreenX(s, centre);
    const int32_t y = ScreenY(s);
    DrawFighterFrame(x, y, slot, s.BackSheet, s.BackCell, mirror, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(x, y, slot, s.Sheet, s.Cell, mirror, 0, bmSprite, 0, 0, 1);
    BackBuffer = screen;
    plat::LockedSurface locked;
    if (!plat::Lock(scratch, &locked)) return false;
    mask.assign(static_cast<size_t>(kPictureWidth * kPictureHeight), 0);
    for (int32_t row = 0; row < kPictureHeight; ++row) {
        for (int32_t col = 0; col < kPictureWidth; ++col) {
            mask[At(col, row)] = locked.pixels[row * locked.pitch + col] != 0;
        }
    }
    plat::Unlock(scratch);
    return true;
}

bool Empty(const TBox& b) { return b.X1 >= b.X2 || b.Y1 >= b.Y2; }

// Keeps of the attacker's mask only what lies in or near her attack boxes.
void KeepStrikingPart(const TShown& s, int32_t centre, TMask& mask) {
    const TBox boxes[] = {s.Boxes.AttackBox1, s.Boxes.AttackBox2};
    if (Empty(boxes[0]) && Empty(boxes[1])) return;
    const int32_t x = ScreenX(s, centre);
    const int32_t y = ScreenY(s);
    TMask kept(mask.size(), 0);
    for (const TBox& b : boxes) {
        if (Empty(b)) continue;
        for (int32_t row = y + b.Y1 - kStrikeMargin; row < y + b.Y2 + kStrikeMargin; ++row) {
            for (int32_t col = x + b.X1 - kStrikeMargin; col < x + b.X2 + kStrikeMargin; ++col) {
                if (Inside(col, row)) kept[At(col, row)] = mask[At(col, row)];
            }
        }
    }
    mask.swap(kept);
}

}  // namespace

TPictureMeasure MeasurePictures(const TShown& attacker, const TShown& opponent) {
    TPictureMeasure m;
    const plat::Surface scratch = plat::CreateSurface(kPictureWidth, kPictureHeight);
    if (!plat::SurfaceAlive(scratch)) return m;
    const int32_t centre = (attacker.X + opponent.X) / 2;
    TMask a;
    TMask b;
    const bool drawn = Mask(scratch, 0, attacker, centre, a) && Mask(scratch, 1, opponent, centre, b);
    plat::ReleaseSurface(scratch);
    if (!drawn) return m;
    m.Drawn = true;
    KeepStrikingPart(attacker, centre, a);
    for (int32_t row = 0; row < kPictureHeight && m.OpponentTop == 0; ++row) {
        for (int32_t col = 0; col < kPictureWidth; ++col) {
            if (b[At(col, row)] != 0) {
                m.OpponentTop = kFloorRow - row;
                break;
            }
        }
    }
    // The nearest two pixels, then the lowest place where they come within a pixel of that.
    auto scan = [&](auto&& seen) {
        for (int32_t row = 0; row < kPictureHeight; ++row) {
            for (int32_t col = 0; col < kPictureWidth; ++col) {
                if (a[At(col, row)] == 0) continue;
                for (int32_t dy = -kLook; dy <= kLook; ++dy) {
                    for (int32_t dx = -kLook; dx <= kLook; ++dx) {
                        if (!Inside(col + dx, row + dy) || b[At(col + dx, row + dy)] == 0) continue;
                        // Neighbouring pixels touch: their gap is the empty pixels between them.
                        seen(std::max(0.0, std::hypot(dx, dy) - 1.0), std::max(row, row + dy));
                    }
                }
            }
        }
    };
    double gap = 1e9;
    scan([&](double d, int32_t) { gap = std::min(gap, d); });
    if (gap > kLook * 2) return m;
    m.Gap = static_cast<int32_t>(std::lround(gap));
    m.MeetHeight = kFloorRow;
    scan([&](double d, int32_t row) {
        if (d <= gap + 1.0) m.MeetHeight = std::min(m.MeetHeight, kFloorRow - 1 - row);
    });
    return m;
}

}  // namespace reach
