// Rising labels that meet: plates of one kind show as one (the newest), plates of different kinds stack
// one above the other, every plate drawn whole; the choice holds from frame to frame.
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

    // The picture holds exactly these plates, each whole, and nothing else.
    static void ExpectPlates(const std::vector<TPlateAt>& plates) {
        const canvas::TImage picture = Picture();
        int32_t area = 0;
        for (const TPlateAt& p : plates) {
            const TCell& c = kCells[p.Variant];
            area += c.Width * c.Height;
            int32_t wrong = 0;
            for (int32_t y = 0; y < c.Height; ++y)
                for (int32_t x = 0; x < c.Width; ++x)
                    wrong += picture.At(p.Left + x, p.Top + y) != PlatePixel(p.Variant, x, y);
            EXPECT_EQ(wrong, 0) << "label " << p.Variant << " at (" << p.Left << ", " << p.Top << ")";
        }
        EXPECT_EQ(Changed(), area) << "pixels besides the plates, or plates over one another";
    }
};

// Own place of a label: centred on its point, risen a pixel every four frames.
TPlateAt Own(int32_t variant, int32_t x, int32_t y, int32_t age) {
    const TCell& c = kCells[variant];
    return {variant, x - c.Width / 2, y - c.Height / 2 - age / 4};
}

TEST_F(LabelPlates, OneKindShowsTheNewestOtherKindsStackAbove) {
    struct TCase {
        const char* What;
        std::vector<TLabel> Labels;
        std::vector<TPlateAt> Plates;
    };
    const TCase cases[] = {
        {"a flurry into her back: five plates on one spot, the newest shows",
         {{0, kBackHit, 160, 120, 12},
          {1, kBackHit, 161, 121, 9},
          {2, kBackHit, 162, 120, 6},
          {3, kBackHit, 161, 122, 3},
          {4, kBackHit, 160, 121, 0}},
         {Own(kBackHit, 160, 121, 0)}},
        {"the same kind apart: each at its own place",
         {{0, kBackHit, 100, 120, 5}, {1, kBackHit, 220, 120, 0}},
         {Own(kBackHit, 100, 120, 5), Own(kBackHit, 220, 120, 0)}},
        {"a throw from behind that is the match's first hit: both on one point",
         {{0, kBackHit, 160, 120, 0}, {1, kFirstHit, 160, 120, 0}},
         {Own(kBackHit, 160, 120, 0), {kFirstHit, 140, 116 - 17}}},
        {"a back hit that breaks her stamina",
         {{2, kBackHit, 200, 150, 0}, {3, kStaminaBreak, 200, 150, 0}},
         {Own(kBackHit, 200, 150, 0), {kStaminaBreak, 184, 146 - 17}}},
        {"a guarded back hit that crushes the guard",
         {{5, kBackHit, 120, 100, 0}, {6, kGuardCrush, 120, 100, 0}},
         {Own(kBackHit, 120, 100, 0), {kGuardCrush, 100, 96 - 17}}},
        {"an older plate of another kind keeps its place, the younger goes above",
         {{0, kStaminaBreak, 160, 130, 20}, {1, kBackHit, 162, 128, 0}},
         {Own(kStaminaBreak, 160, 130, 20), {kBackHit, 142, 117 - 9}}},
        {"three kinds on one point: a tower",
         {{0, kBackHit, 160, 150, 0}, {1, kFirstHit, 160, 150, 0}, {2, kStaminaBreak, 160, 150, 0}},
         {Own(kBackHit, 160, 150, 0), {kFirstHit, 140, 146 - 17}, {kStaminaBreak, 144, 129 - 17}}},
        {"a flurry that breaks her stamina: the newest back hit above the break",
         {{0, kBackHit, 160, 140, 9},
          {1, kBackHit, 160, 140, 6},
          {2, kBackHit, 160, 140, 3},
          {3, kStaminaBreak, 160, 140, 3},
          {4, kBackHit, 160, 140, 0}},
         {Own(kStaminaBreak, 160, 140, 3), {kBackHit, 140, 132 - 9}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Put(c.Labels);
        Frame();
        ExpectPlates(c.Plates);
    }
}

// A break two frames old with a back hit spawned just under it: drawn alone, the two plates would touch on
// some frames and overlap by a row on others. They are stacked on every frame of their lives instead, the
// break at its own place and the back hit a pixel above it; then both are gone.
TEST_F(LabelPlates, StackedPlatesKeepTheirPlacesFromFrameToFrame) {
    Put({{0, kStaminaBreak, 160, 130, 2}, {1, kBackHit, 160, 141, 0}});
    for (int32_t f = 0; f <= 88; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const TPlateAt own = Own(kStaminaBreak, 160, 130, f + 2);
        Frame();
        ExpectPlates({own, {kBackHit, 140, own.Top - 9}});
    }
    Frame();  // the break's last frame, the back hit back at its own place
    ExpectPlates({Own(kBackHit, 160, 141, 89)});
    Frame();
    Frame();
    EXPECT_EQ(Changed(), 0);
    EXPECT_EQ(EffectSlots[0].State, -1);
    EXPECT_EQ(EffectSlots[1].State, -1);
}

}  // namespace

}  // namespace label_plates_test
