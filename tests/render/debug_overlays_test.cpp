// The debug overlays: box outlines of fighters and live objects at the unshaken position, anchor circles,
// the object-slot strip, and the input display that draws nothing.
#include "render/debug_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/devices.h"
#include "render/present.h"
#include "tests/render/fx_fixture.h"

namespace {

using canvas::TImage;

// SetUp puts the camera and both fighters at the origin and turns every box group off (off flag
// 1). It also zeroes the boxes, moves the anchor circles off the picture and kills all objects, so
// each test switches on only what it checks.
class DebugOverlays : public Fx {
protected:
    void SetUp() override {
        Fx::SetUp();
        CameraPixelX = CameraPixelY = 0;
        for (int32_t s = 0; s < 2; ++s) {
            TFighterRecord& f = FighterRecords[s];
            f.X = f.Y = 0;
            f.AttackOff = f.HurtOff = f.PushOff = 1;
            f.CurrentBoxes = TCellBoxes{};
            f.Anchor[0] = f.Anchor[1] = -1000;  // circles off the picture unless a test wants them
            for (TFighterObject& o : f.Objects) o.Live = 0;
        }
    }
    // The pixels of a colour as (x, y) pairs.
    static std::vector<std::pair<int32_t, int32_t>> Pixels(uint8_t colour) {
        // Scanning row by row, then column, returns pixels in (y, x) order. The expected lists
        // must be sorted the same way.
        const TImage picture = Picture();
        std::vector<std::pair<int32_t, int32_t>> at;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x)
                if (picture.At(x, y) == colour) at.push_back({x, y});
        return at;
    }
    // The border of the closed rectangle (l, t)..(r, b).
    static std::vector<std::pair<int32_t, int32_t>> Border(int32_t l, int32_t t, int32_t r, int32_t b) {
        // This walks the rectangle in the same row-major order as Pixels. A one-pixel rectangle
        // gives a single point.
        std::vector<std::pair<int32_t, int32_t>> at;
        for (int32_t y = t; y <= b; ++y)
            for (int32_t x = l; x <= r; ++x)
                if (x == l || x == r || y == t || y == b) at.push_back({x, y});
        return at;
    }
};

// Position 16050 becomes pixel 160 and 12099 becomes 120 (truncated). Minus the camera (100, 50),
// the fighter's origin is at screen (60, 70), and each box is offset from there.
TEST_F(DebugOverlays, BoxOutlinesByGroupSwitchAtTheUnshakenPixelPosition) {
    struct TCase {
        const char* what;
        uint8_t attackOff, hurtOff, pushOff;
        bool attack, hurt, push;
    };
    const TCase cases[] = {
        {"attacking", 0, 0, 0, true, true, true},
        {"hurt boxes off", 0, 1, 0, true, false, true},
        {"only push", 1, 1, 0, false, false, true},
        {"all off", 1, 1, 1, false, false, false},
    };
    TFighterRecord& f = FighterRecords[0];
    f.X = 16050;  // 160 pixels
    f.Y = 12099;  // 120
    CameraPixelX = 100;
    CameraPixelY = 50;
    f.CurrentBoxes.AttackBox1 = {-10, -20, 10, 0};
    f.CurrentBoxes.AttackBox2 = {20, -5, 25, 5};
    f.CurrentBoxes.HurtBox1 = {-30, -60, -15, -40};
    f.CurrentBoxes.HurtBox2 = {-14, -39, -12, -30};
    f.CurrentBoxes.PushBox = {-40, 30, 40, 40};
    // An off flag of 0 draws that group. Attack is colour 222, hurt 207 and push 236.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        f.AttackOff = c.attackOff;
        f.HurtOff = c.hurtOff;
        f.PushOff = c.pushOff;
        // The picture is cleared per case so outlines from the previous case do not remain.
        ClearBackBuffer(fx::kGround);
        DrawHitBoxDebug(0);
        // Columns 50 to 70 for the box -10..10 of a fighter at 160 under a camera at 100.
        std::vector<std::pair<int32_t, int32_t>> attack, hurt, push;
        // AttackBox2 at 20..25 and -5..5 lands at columns 80..85, rows 65..75. Neither this pair
        // nor the two hurt boxes overlap, so no pixel is listed twice.
        if (c.attack) {
            for (auto p : Border(50, 50, 70, 70)) attack.push_back(p);
            for (auto p : Border(80, 65, 85, 75)) attack.push_back(p);
            std::sort(attack.begin(), attack.end(), [](auto a, auto b) {
                return a.second != b.second ? a.second < b.second : a.first < b.first;
            });
        }
        if (c.hurt) {
            for (auto p : Border(30, 10, 45, 30)) hurt.push_back(p);
            for (auto p : Border(46, 31, 48, 40)) hurt.push_back(p);
            std::sort(hurt.begin(), hurt.end(), [](auto a, auto b) {
                return a.second != b.second ? a.second < b.second : a.first < b.first;
            });
        }
        // The push box -40..40, 30..40 maps to columns 20..100, rows 100..110.
        if (c.push) push = Border(20, 100, 100, 110);
        EXPECT_EQ(Pixels(222), attack);
        EXPECT_EQ(Pixels(207), hurt);
        EXPECT_EQ(Pixels(236), push);
    }
}

// Fighter 1 sits at pixel (200, 100), and its anchor (5, -10) puts the circles at (205, 90)
// although all its box switches are off.
TEST_F(DebugOverlays, AnchorCirclesWhateverTheSwitchesAndNoneForObjects) {
    TFighterRecord& f = FighterRecords[1];
    f.X = 20000;
    f.Y = 10000;
    f.Anchor[0] = 5;
    f.Anchor[1] = -10;
    f.Objects[3].Live = 1;
    f.Objects[3].X = 10000;
    f.Objects[3].Y = 10000;
    f.Objects[3].AttackOff = f.Objects[3].HurtOff = f.Objects[3].PushOff = 1;
    DrawHitBoxDebug(1);
    const TImage picture = Picture();
    // Radius 4 and then 2 around (205, 90).
    EXPECT_EQ(picture.At(209, 90), 203);
    EXPECT_EQ(picture.At(205, 86), 203);
    EXPECT_EQ(picture.At(207, 90), 203);
    EXPECT_EQ(picture.At(205, 92), 203);
    EXPECT_EQ(picture.At(205, 90), fx::kGround);
    // Nothing outside the 9 x 9 square 201..209, 86..94 changed, so live object 3 at (100, 100)
    // drew neither a circle nor boxes.
    EXPECT_EQ(ChangedOutside(picture, fx::kGround, 201, 86, 9, 9), 0);
}

// The fighter's own groups stay off from SetUp, so every pixel here comes from object 10, which
// has attack and push on and hurt off.
TEST_F(DebugOverlays, LiveObjectsBoxesWithTheirOwnSwitchesAndZeroBoxesMarkOnePixel) {
    TFighterRecord& f = FighterRecords[0];
    TFighterObject& live = f.Objects[10];
    live.Live = 1;
    live.X = -5050;  // -50: truncated toward zero
    live.Y = 9999;   // 99
    live.AttackOff = 0;
    live.HurtOff = 1;
    live.PushOff = 0;
    live.Boxes = TCellBoxes{};
    live.Boxes.AttackBox1 = {60, 0, 70, 4};
    live.Boxes.HurtBox1 = {60, 10, 70, 14};
    // The dead copy differs only by Live = 0 and a box that would land at columns 50..60, rows
    // 199..209. Its absence shows dead slots are skipped.
    TFighterObject& dead = f.Objects[11];
    dead = live;
    dead.Live = 0;
    dead.Boxes.AttackBox1 = {100, 100, 110, 110};
    DrawHitBoxDebug(0);
    // The attack box 60..70, 0..4 from the object at (-50, 99) covers columns 10..20, rows
    // 99..103.
    std::vector<std::pair<int32_t, int32_t>> attack = Border(10, 99, 20, 103);
    // The all-zero second attack box marks the object's own pixel (-50, 99), off the picture here.
    EXPECT_EQ(Pixels(222), attack);
    EXPECT_TRUE(Pixels(207).empty());
    EXPECT_TRUE(Pixels(236).empty());  // the zero push box lies off the picture too
    // On the picture a zero box is one pixel.
    live.X = 3000;
    live.Boxes = TCellBoxes{};
    live.AttackOff = 1;
    ClearBackBuffer(fx::kGround);
    DrawHitBoxDebug(0);
    EXPECT_EQ(Pixels(236), (std::vector<std::pair<int32_t, int32_t>>{{30, 99}}));
}

// Player p's strip takes rows 128 + 3p and 129 + 3p, and slot s takes columns 4s to 4s + 2. Column
// 4s + 3 is left as ground.
TEST_F(DebugOverlays, ObjectSlotStripLitForLiveSlots) {
    FighterRecords[0].Objects[0].Live = 1;
    FighterRecords[1].Objects[63].Live = 1;
    FighterRecords[1].Objects[5].Live = 1;
    DrawObjectSlotDebugBars();
    const TImage picture = Picture();
    struct TMark {
        int32_t player, slot;
        uint8_t colour;
    };
    // Dead slots are painted 0 rather than left as ground. Live slots are painted 255.
    const TMark marks[] = {{0, 0, 255}, {0, 1, 0}, {0, 63, 0}, {1, 5, 255}, {1, 63, 255}, {1, 62, 0}};
    for (const TMark& m : marks) {
        SCOPED_TRACE(testing::Message() << m.player << "/" << m.slot);
        for (int32_t y = 128 + 3 * m.player; y < 130 + 3 * m.player; ++y)
            for (int32_t x = 4 * m.slot; x < 4 * m.slot + 3; ++x) EXPECT_EQ(picture.At(x, y), m.colour);
        EXPECT_EQ(picture.At(4 * m.slot + 3, 128 + 3 * m.player), fx::kGround);
    }
    // Player 2's slot 63: columns 252..254, rows 131..132.
    EXPECT_EQ(picture.At(254, 132), 255);
    EXPECT_EQ(picture.At(255, 132), fx::kGround);
    EXPECT_EQ(picture.At(254, 133), fx::kGround);
    // The strip area 0..254 by 128..132 is the only part that changed.
    EXPECT_EQ(ChangedOutside(picture, fx::kGround, 0, 128, 255, 5), 0);
}

// Even with a live object and both players' positions, the input display changes no pixel.
TEST_F(DebugOverlays, InputDisplayDrawsNothing) {
    FighterRecords[0].Objects[0].Live = 1;
    DrawInputDisplay(0, 14, 10);
    DrawInputDisplay(1, 256, 10);
    EXPECT_EQ(Changed(), 0);
}

}  // namespace
