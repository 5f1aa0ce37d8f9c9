// The rising labels of whole computer fights, every fighter against thessa, as the player sees them: on
// every drawn round and hit-stop frame each label's plate shows at its own place (centred on its point,
// risen a pixel every four frames, less the camera) wherever no later slot's plate lies over it. Labels of
// one kind whose plates meet are both drawn; the fights do pile them up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/present.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace label_plates_in_play_test {

namespace {

struct TPicture {
    int32_t Left, Top, Width, Height;  // on SystemSheet
};
constexpr TPicture kPictures[7] = {{176, 1800, 40, 16}, {176, 1816, 48, 8},  {176, 1824, 48, 8},
                                   {176, 1832, 40, 8},  {224, 1800, 32, 16}, {224, 1816, 32, 8},
                                   {224, 1824, 40, 16}};

// A label as the frame drew it: its plate's top-left corner on the screen.
struct TPlate {
    bool Drawn = false;
    int32_t Variant = 0;
    int32_t Left = 0, Top = 0;
};

// The plate's picture at screen (X, Y): -1 off the plate, 0 where the picture is transparent.
int32_t PlatePixel(const plat::LockedSurface& sheet, const TPlate& p, int32_t X, int32_t Y) {
    const TPicture& pic = kPictures[p.Variant];
    if (!p.Drawn || X < p.Left || X >= p.Left + pic.Width || Y < p.Top || Y >= p.Top + pic.Height) return -1;
    return sheet.pixels[static_cast<size_t>(pic.Top + Y - p.Top) * sheet.pitch + pic.Left + X - p.Left];
}

constexpr int32_t kLabelLastAge = 90;

bool Live(const TEffectSlot& e) { return e.State == 0; }
bool LiveLabel(const TEffectSlot& e) {
    return Live(e) && e.Kind == fxLabel && e.Variant >= 0 && e.Variant < 7;
}

struct TTally {
    int32_t Fighter = 0;
    int64_t Checked = 0;       // drawn frames on which some label's pixels were looked at
    int64_t KindsMet = 0;      // frames on which two plates of one kind met
    int64_t EarlierShown = 0;  // ...and the earlier one showed, at its own place, where the later left it
    std::string Fault;         // the first plate not where it belongs, with where
};
TTally Tally;

// The slots as the previous frame left them: a label drawn on this frame was there at that age, or was
// spawned on this frame at age 0.
TEffectSlot Before[kEffectSlots];

void Fail(int64_t frame, int32_t slot, const std::string& what) {
    if (!Tally.Fault.empty()) return;
    Tally.Fault = "fighter " + std::to_string(Tally.Fighter) + ", frame " + std::to_string(frame) +
                  ", slot " + std::to_string(slot) + ": " + what;
}

// Which slots drew a label on this frame, and where. Returns the first slot after every effect of another
// kind that ran this frame (one in a later slot may lie over a label).
int32_t DrawnPlates(TPlate plates[kEffectSlots]) {
    int32_t clear = 0;
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        const TEffectSlot& was = Before[s];
        const TEffectSlot& is = EffectSlots[s];
        TPlate& p = plates[s];
        p = TPlate{};
        int32_t x = 0, y = 0, age = 0;
        if (LiveLabel(was)) {
            p.Variant = was.Variant, x = was.X, y = was.Y, age = was.Age;
        } else if (LiveLabel(is) && is.Age == 1) {
            p.Variant = is.Variant, x = is.X, y = is.Y;
        } else {
            if (Live(was) || Live(is)) clear = s + 1;
            continue;
        }
        const TPicture& pic = kPictures[p.Variant];
        p.Drawn = true;
        p.Left = x - pic.Width / 2 - CameraX / 100;
        p.Top = y - pic.Height / 2 - age / 4 - CameraY / 100;
    }
    return clear;
}

// The HUD is drawn after the effects: only the field it leaves free is looked at, below its bars and
// portraits, above the power gauges and between the two combo counters.
constexpr int32_t kFieldLeft = 112, kFieldTop = 60, kFieldRight = 224, kFieldBottom = 212;

bool InField(int32_t x, int32_t y) {
    return x >= kFieldLeft && x < kFieldRight && y >= kFieldTop && y < kFieldBottom;
}

bool Meet(const TPlate& p, const TPlate& q) {
    const TPicture& a = kPictures[p.Variant];
    const TPicture& b = kPictures[q.Variant];
    return p.Drawn && q.Drawn && p.Left < q.Left + b.Width && q.Left < p.Left + a.Width &&
           p.Top < q.Top + b.Height && q.Top < p.Top + a.Height;
}

void CheckShownLabels(int64_t frame) {
    if (plat::ShownWidth() != 320 || plat::ShownHeight() != 240) return;
    TPlate plates[kEffectSlots];
    const int32_t clear = DrawnPlates(plates);
    plat::LockedSurface sheet;
    if (!plat::Lock(SystemSheet, &sheet)) {
        Fail(frame, -1, "the system sheet cannot be read");
        return;
    }
    bool looked = false, kindMet = false, earlierShown = false;
    for (int32_t s = clear; s < kEffectSlots; ++s) {
        const TPlate& p = plates[s];
        if (!p.Drawn) continue;
        const TPicture& pic = kPictures[p.Variant];
        int32_t shown = 0;  // pixels of its picture in the field that no later plate's picture lies over
        for (int32_t sy = p.Top; sy < p.Top + pic.Height; ++sy) {
            for (int32_t sx = p.Left; sx < p.Left + pic.Width; ++sx) {
                const int32_t want = PlatePixel(sheet, p, sx, sy);
                // Where the picture is transparent what lies under it shows.
                if (want <= 0 || !InField(sx, sy)) continue;
                bool covered = false;
                for (int32_t t = s + 1; t < kEffectSlots && !covered; ++t)
                    covered = PlatePixel(sheet, plates[t], sx, sy) > 0;
                if (covered) continue;
                ++shown;
                const uint8_t seen = plat::ShownIndex(sx, sy);
                if (seen == want) continue;
                Fail(frame, s,
                     "label " + std::to_string(p.Variant) + " with its top-left at (" +
                         std::to_string(p.Left) + ", " + std::to_string(p.Top) + ") shows " +
                         std::to_string(seen) + " at (" + std::to_string(sx) + ", " + std::to_string(sy) +
                         "), its picture " + std::to_string(want));
                plat::Unlock(SystemSheet);
                return;
            }
        }
        looked = looked || shown > 0;
        for (int32_t t = s + 1; t < kEffectSlots; ++t) {
            if (plates[t].Variant != p.Variant || !Meet(p, plates[t])) continue;
            kindMet = true;
            earlierShown = earlierShown || shown > 0;
        }
    }
    plat::Unlock(SystemSheet);
    Tally.Checked += looked;
    Tally.KindsMet += kindMet;
    Tally.EarlierShown += earlierShown;
}

// Every label the previous frame left went on by one frame (its age one up, or freed after age 90): the
// effect passes ran once since.
bool OnePassSince() {
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        const TEffectSlot& was = Before[s];
        const TEffectSlot& is = EffectSlots[s];
        if (!LiveLabel(was)) continue;
        const bool aged = LiveLabel(is) && is.Age == was.Age + 1;
        const bool ended = !Live(is) && was.Age == kLabelLastAge;
        if (!aged && !ended) return false;
    }
    return true;
}

int64_t Frames = 0;

// Round frames and hit-stop frames draw the effects and then the HUD.
void AfterFrame(TFrameTag tag) {
    ++Frames;
    const bool battle = tag == TFrameTag::Round || tag == TFrameTag::HitStop;
    if (battle && DrawThisFrame == 1 && OnePassSince()) CheckShownLabels(Frames);
    for (int32_t s = 0; s < kEffectSlots; ++s) Before[s] = EffectSlots[s];
}

TEST(LabelPlatesInPlay, ComputerFightsShowEveryPlateAtItsOwnPlace) {
    match_test::DataFolder folder;
    ASSERT_TRUE(folder.Ok()) << folder.Error();
    int64_t checked = 0, kindsMet = 0, earlierShown = 0;
    for (int32_t fighter = 0; fighter <= 10; ++fighter) {
        SCOPED_TRACE("fighter " + std::to_string(fighter));
        Tally = TTally{};
        Tally.Fighter = fighter;
        Frames = 0;
        for (TEffectSlot& e : Before) e.State = -1;
        TBattleOptions o;
        o.Fighters[0] = fighter;
        o.Fighters[1] = 0;
        o.ComputerSides = 3;
        o.Backend = TBackendChoice::Headless;
        o.AfterFrame = AfterFrame;
        const THarnessOutput run = RunHarness(o, folder.Path(), RegisterRoster);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Tally.Fault, "");
        checked += Tally.Checked;
        kindsMet += Tally.KindsMet;
        earlierShown += Tally.EarlierShown;
    }
    // The fights did pile labels of one kind onto one spot, and the earlier of them showed.
    EXPECT_GT(checked, 0);
    EXPECT_GT(kindsMet, 0);
    EXPECT_GT(earlierShown, 0);
}

}  // namespace

}  // namespace label_plates_in_play_test
