/*
 * Draws developer overlays onto BackBuffer from the fighter records: outlines of each fighter's
 * current boxes and of each live object's boxes, the fighter's anchor as two circles, and a row of
 * marks per fighter showing which object slots are live. Positions are world pixels (X div 100)
 * minus the camera pixel offset. All sums use wrapping arithmetic so that none overflows. The code
 * only reads game state.
 */
#include "render/debug_overlays.h"

#include "framework/data_records.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"
#include "render/devices.h"
#include "render/primitives.h"

namespace {

constexpr uint8_t kAttackColour = 222;
constexpr uint8_t kHurtColour = 207;
constexpr uint8_t kPushColour = 236;
constexpr uint8_t kAnchorColour = 203;
constexpr uint8_t kLiveSlotColour = 255;
constexpr uint8_t kFreeSlotColour = 0;

void Strip(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, uint8_t Colour) {
    FillRectClipped(BackBuffer, TRect{Left, Top, Right, Bottom}, Colour);
}

// The border of the closed rectangle, corners included: left, top, right, then bottom edge.
void Outline(const TBox& Box, int32_t Px, int32_t Py, uint8_t Colour) {
    // Screen position of the owner: the world pixel minus the camera. The box corners are then
    // offsets from this point.
    const int32_t x = WrapSub32(Px, CameraPixelX);
    const int32_t y = WrapSub32(Py, CameraPixelY);
    const int32_t l = WrapAdd32(x, Box.X1), t = WrapAdd32(y, Box.Y1);
    const int32_t r = WrapAdd32(x, Box.X2), b = WrapAdd32(y, Box.Y2);
    // Each strip is one pixel thick, with exclusive right and bottom, so r + 1 and b + 1 take in
    // the far edge. Example: a box with X1 -10 and X2 10 at x 100 gives a left strip from 90 to 91
    // and a right strip from 110 to 111.
    Strip(l, t, WrapAdd32(l, 1), b, Colour);
    Strip(l, t, r, WrapAdd32(t, 1), Colour);
    Strip(r, t, WrapAdd32(r, 1), b, Colour);
    Strip(l, b, WrapAdd32(r, 1), WrapAdd32(b, 1), Colour);
}

void OutlineBoxes(const TCellBoxes& Boxes, uint8_t AttackOff, uint8_t HurtOff, uint8_t PushOff, int32_t X,
                  int32_t Y) {
    // Converts 1/100 pixel to pixels. Integer division truncates toward zero, so -150 becomes -1,
    // not -2.
    const int32_t px = X / 100, py = Y / 100;
    // A flag of 0 means the group is active and gets drawn; any other value hides it.
    if (AttackOff == 0) {
        Outline(Boxes.AttackBox1, px, py, kAttackColour);
        Outline(Boxes.AttackBox2, px, py, kAttackColour);
    }
    if (HurtOff == 0) {
        Outline(Boxes.HurtBox1, px, py, kHurtColour);
        Outline(Boxes.HurtBox2, px, py, kHurtColour);
    }
    if (PushOff == 0) Outline(Boxes.PushBox, px, py, kPushColour);
}

}  // namespace

void DrawHitBoxDebug(int32_t Slot) {
    // Only slots 0 and 1 are fighters; any other value draws nothing.
    if (Slot < 0 || Slot > 1) return;
    const TFighterRecord& f = FighterRecords[Slot];
    OutlineBoxes(f.CurrentBoxes, f.AttackOff, f.HurtOff, f.PushOff, f.X, f.Y);
    // The anchor offset is added in pixels, after the position has been reduced from 1/100 pixel.
    const int32_t ax = WrapSub32(WrapAdd32(f.X / 100, f.Anchor[0]), CameraPixelX);
    const int32_t ay = WrapSub32(WrapAdd32(f.Y / 100, f.Anchor[1]), CameraPixelY);
    DrawCircle(BackBuffer, ax, ay, 4, kAnchorColour);
    DrawCircle(BackBuffer, ax, ay, 2, kAnchorColour);
    for (const TFighterObject& o : f.Objects) {
        if (o.Live) OutlineBoxes(o.Boxes, o.AttackOff, o.HurtOff, o.PushOff, o.X, o.Y);
    }
}

void DrawObjectSlotDebugBars() {
    for (int32_t f = 0; f < 2; ++f) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const uint8_t colour = FighterRecords[f].Objects[k].Live ? kLiveSlotColour : kFreeSlotColour;
            // Each mark is 3 wide and 2 tall, with a 1-pixel gap between marks. Slot k of fighter
            // f covers x 4k..4k+2 and y 128+3f..129+3f, so fighter 1's row sits just under fighter
            // 0's.
            Strip(4 * k, 128 + 3 * f, 4 * k + 3, 130 + 3 * f, colour);
        }
    }
}

void DrawInputDisplay(int32_t, int32_t, int32_t) {}
