// Rising labels that meet: each plate is drawn whole at its own place, centred on its point, risen a
// pixel every four frames and less the camera, and a later slot's plate lies over an earlier one's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/shared_state.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "tests/render/banner_fixture.h"

namespace label_plates_test {

namespace {

constexpr int32_t kFirstHit = 0;
constexpr int32_t kBackHit = 3;
constexpr int32_t kStaminaBreak = 4;
constexpr int32_t kGuardCrush = 6;

struct TCell {
    int32_t Left, Top, Width, Height;
};
constexpr TCell kCells[7] = {{176, 1800, 40, 16}, {176, 1816, 48, 8}, {176, 1824, 48, 8}, {176, 1832, 40, 8},
                             {224, 1800, 32, 16}, {224, 1816, 32, 8}, {224, 1824, 40, 16}};

// Every pixel of a label's plate, opaque and told apart from its neighbours and from other labels.
uint8_t PlatePixel(int32_t variant, int32_t x, int32_t y) {
    return static_cast<uint8_t>(100 + (variant * 37 + x * 5 + y * 11) % 90);
}

struct TLabel {
    int32_t Slot, Variant, X, Y, Age;
};
struct TPlateAt {
    int32_t Variant, Left, Top;  // screen pixels
};

class LabelPlates : public BannerWorld {
protected:
    void SetUp() override {
        BannerWorld::SetUp();
        for (int32_t v = 0; v < 7; ++v) {
            const TCell& c = kCells[v];
            for (int32_t y = 0; y < c.Height; ++y)
                for (int32_t x = 0; x < c.Width; ++x) system_.At(c.Left + x, c.Top + y) = PlatePixel(v, x, y);
        }
        canvas::Write(SystemSheet, system_);
        CameraX = 0;
        CameraY = 0;
    }

    static void Put(const std::vector<TLabel>& labels) {
        FreeEffectSlots(effGameStart);
        for (const TLabel& l : labels) Place(l.Slot, fxLabel, l.X, l.Y, l.Age, 0, l.Variant);
    }
    static void Frame() {
        ClearBackBuffer(fx::kGround);
        RunEffectPass(0);
    }

    // The picture is the ground with these plates laid on it in the order given, the screen cutting them.
    static void ExpectPlates(const std::vector<TPlateAt>& plates) {
        canvas::TImage expected = canvas::Blank(320, 240, fx::kGround);
        for (const TPlateAt& p : plates) {
            const TCell& c = kCells[p.Variant];
            for (int32_t y = 0; y < c.Height; ++y)
                for (int32_t x = 0; x < c.Width; ++x) {
                    const int32_t sx = p.Left + x, sy = p.Top + y;
                    if (sx >= 0 && sx < 320 && sy >= 0 && sy < 240)
                        expected.At(sx, sy) = PlatePixel(p.Variant, x, y);
                }
        }
        const canvas::TImage picture = Picture();
        int32_t wrong = 0;
        std::string first;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) {
                if (picture.At(x, y) == expected.At(x, y)) continue;
                if (wrong++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike the plates at their own places," << first;
    }
};

// The plates the picture shows, in slot order, are given by their own top-left corners.
TEST_F(LabelPlates, EachPlateAtItsOwnPlaceALaterSlotOverAnEarlierOne) {
    struct TCase {
        const char* What;
        std::vector<TLabel> Labels;
        std::vector<TPlateAt> Plates;  // in slot order
        int32_t CameraX = 0, CameraY = 0;
    };
    const TCase cases[] = {
        {"two back hits 5 px apart: both drawn, the later slot over the earlier",
         {{0, kBackHit, 160, 120, 0}, {1, kBackHit, 165, 120, 0}},
         {{kBackHit, 140, 116}, {kBackHit, 145, 116}}},
        {"the older label in the later slot: slot order decides, not age",
         {{3, kBackHit, 165, 121, 0}, {7, kBackHit, 160, 123, 9}},
         {{kBackHit, 145, 117}, {kBackHit, 140, 117}}},
        {"a flurry into her back: five plates on nearly one spot, each at its own place",
         {{0, kBackHit, 160, 120, 12},
          {1, kBackHit, 161, 121, 9},
          {2, kBackHit, 162, 120, 6},
          {3, kBackHit, 161, 122, 3},
          {4, kBackHit, 160, 121, 0}},
         {{kBackHit, 140, 113},
          {kBackHit, 141, 115},
          {kBackHit, 142, 115},
          {kBackHit, 141, 118},
          {kBackHit, 140, 117}}},
        {"a back hit that is the first hit, on one point: the later plate covers the earlier",
         {{4, kBackHit, 160, 120, 0}, {5, kFirstHit, 160, 120, 0}},
         {{kBackHit, 140, 116}, {kFirstHit, 140, 112}}},
        {"a back hit that breaks her stamina: the narrower break leaves the back hit's ends showing",
         {{2, kBackHit, 200, 150, 0}, {3, kStaminaBreak, 200, 150, 0}},
         {{kBackHit, 180, 146}, {kStaminaBreak, 184, 142}}},
        {"a guarded back hit that crushes the guard, the crush in the earlier slot",
         {{5, kGuardCrush, 120, 100, 4}, {6, kBackHit, 120, 100, 0}},
         {{kGuardCrush, 100, 91}, {kBackHit, 100, 96}}},
        {"the unused variants, each its own size",
         {{0, 1, 60, 60, 0}, {1, 2, 70, 62, 8}, {2, 5, 80, 64, 16}},
         {{1, 36, 56}, {2, 46, 56}, {5, 64, 56}}},
        {"less the camera, each coordinate truncated toward zero",
         {{0, kStaminaBreak, 283, 120, 3}, {1, kStaminaBreak, 288, 120, 4}},
         {{kStaminaBreak, 144, 137}, {kStaminaBreak, 149, 136}},
         12399,
         -2599},
        {"half off the screen's left edge, cut there",
         {{0, kBackHit, 10, 30, 0}, {1, kFirstHit, 15, 30, 0}},
         {{kBackHit, -10, 26}, {kFirstHit, -5, 22}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        CameraX = c.CameraX;
        CameraY = c.CameraY;
        Put(c.Labels);
        Frame();
        ExpectPlates(c.Plates);
    }
}

// Two labels of one kind 5 px apart, spawned two frames apart, through their whole lives: every frame both
// at their own places, each rising a pixel every four frames of its own age (so their tops part and meet
// again by a row), the later slot on top; the elder goes after its age 90, the younger two frames later.
TEST_F(LabelPlates, TwoLabelsRiseEachAtItsOwnPlaceFrameByFrame) {
    Put({{0, kBackHit, 160, 130, 2}, {1, kBackHit, 165, 130, 0}});
    const auto top = [](int32_t age) { return 126 - age / 4; };
    for (int32_t f = 0; f <= 88; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Frame();
        ExpectPlates({{kBackHit, 140, top(f + 2)}, {kBackHit, 145, top(f)}});
    }
    EXPECT_EQ(EffectSlots[0].State, -1);
    for (int32_t f = 89; f <= 90; ++f) {
        Frame();
        ExpectPlates({{kBackHit, 145, top(f)}});
    }
    EXPECT_EQ(EffectSlots[1].State, -1);
    Frame();
    EXPECT_EQ(Changed(), 0);
}

}  // namespace

}  // namespace label_plates_test
