#include "tools/reach/reach_pictures.h"

#include <cmath>

#include "framework/fighter_placement.h"
#include "tools/reach/picture_masks.h"

namespace reach {
namespace {

constexpr int32_t kFloorRow = 200;
// How far round the attack boxes the striking part's pixels are looked for: a fist drawn a little past
// its box still strikes.
constexpr int32_t kStrikeMargin = 4;
// How far apart two pictures are looked at, pixels.
constexpr int32_t kLook = 12;

int32_t ScreenX(const TShown& s, int32_t centre) { return s.X - centre + kPictureWidth / 2; }
int32_t ScreenY(const TShown& s) { return s.Y - kFloorY / 100 + kFloorRow; }

// The pixels a fighter's picture covers on an empty screen: both layers, drawn as the fight draws them.
bool Mask(int32_t slot, const TShown& s, int32_t centre, TPictureMask& mask) {
    const int32_t x = ScreenX(s, centre);
    const int32_t y = ScreenY(s);
    const TMaskLayer layers[] = {{slot, s.BackSheet, s.BackCell, s.FacingRight, x, y},
                                 {slot, s.Sheet, s.Cell, s.FacingRight, x, y}};
    return DrawMask(layers, mask) == EMaskDrawing::Drawn;
}

bool Empty(const TBox& b) { return b.X1 >= b.X2 || b.Y1 >= b.Y2; }

// Keeps of the attacker's mask only what lies in or near her attack boxes.
void KeepStrikingPart(const TShown& s, int32_t centre, TPictureMask& mask) {
    const TBox boxes[] = {s.Boxes.AttackBox1, s.Boxes.AttackBox2};
    if (Empty(boxes[0]) && Empty(boxes[1])) return;
    const int32_t x = ScreenX(s, centre);
    const int32_t y = ScreenY(s);
    TPictureMask kept;
    for (const TBox& b : boxes) {
        if (Empty(b)) continue;
        for (int32_t row = y + b.Y1 - kStrikeMargin; row < y + b.Y2 + kStrikeMargin; ++row) {
            for (int32_t col = x + b.X1 - kStrikeMargin; col < x + b.X2 + kStrikeMargin; ++col) {
                if (TPictureMask::Inside(col, row))
                    kept.Pixels[TPictureMask::Index(col, row)] = mask.Covered(col, row);
            }
        }
    }
    mask.Pixels.swap(kept.Pixels);
}

}  // namespace

TPictureMeasure MeasurePictures(const TShown& attacker, const TShown& opponent) {
    TPictureMeasure m;
    const int32_t centre = (attacker.X + opponent.X) / 2;
    TPictureMask a;
    TPictureMask b;
    if (!Mask(0, attacker, centre, a) || !Mask(1, opponent, centre, b)) return m;
    m.Drawn = true;
    KeepStrikingPart(attacker, centre, a);
    for (int32_t row = 0; row < kPictureHeight && m.OpponentTop == 0; ++row) {
        for (int32_t col = 0; col < kPictureWidth; ++col) {
            if (b.Covered(col, row)) {
                m.OpponentTop = kFloorRow - row;
                break;
            }
        }
    }
    // The nearest two pixels, then the lowest place where they come within a pixel of that.
    const double gap = MeetMasks(a, b, kLook).Gap;
    if (gap > kLook * 2) return m;
    m.Gap = static_cast<int32_t>(std::lround(gap));
    m.MeetHeight = kFloorRow - 1 - LowestMeetingRow(a, b, kLook, gap);
    return m;
}

}  // namespace reach
