// The rising labels of whole computer fights, every fighter against thessa: however many labels a fight's
// moves pile onto one spot (a plate per hit into her back, per hit once her stamina is gone, two at once on
// one contact), the plates placed for drawing never lie over one another, a plate left out lies under a
// younger one of its own kind, a plate moved goes straight up, and a label that meets no other is drawn
// at its own place (unless another plate was put where it stands).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "render/label_plates.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace label_plates_in_play_test {

namespace {

struct TPlateRect {
    int64_t Left, Top, Right, Bottom;  // world pixels, right and bottom exclusive
};

bool Overlap(const TPlateRect& a, const TPlateRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool IsLabel(const TEffectSlot& e) {
    return e.State == 0 && e.Kind == fxLabel && LabelPicture(e.Variant) != nullptr;
}

TPlateRect At(int32_t variant, int64_t left, int64_t top) {
    const TLabelPicture& p = *LabelPicture(variant);
    return {left, top, left + p.Width, top + p.Height};
}

// Where the label would be drawn alone, one row taller at each end: plates a row apart on one frame may
// touch on the next as each rises a pixel every four frames.
TPlateRect OwnReach(const TEffectSlot& e) {
    const TLabelPicture& p = *LabelPicture(e.Variant);
    const TPlateRect own = At(e.Variant, e.X - p.Width / 2, e.Y - p.Height / 2 - e.Age / 4);
    return {own.Left, own.Top - 1, own.Right, own.Bottom + 1};
}

bool Younger(int32_t a, int32_t b) {
    return EffectSlots[a].Age < EffectSlots[b].Age || (EffectSlots[a].Age == EffectSlots[b].Age && a > b);
}

struct TTally {
    int32_t Fighter = 0;
    int64_t Frames = 0;
    int64_t Met = 0;     // frames on which two labels' own places met
    int64_t Hidden = 0;  // labels left out under a younger one of their kind
    int64_t Lifted = 0;  // labels drawn above their own place
    std::string Fault;   // the first broken rule, with where
};
TTally Tally;

void Fail(const std::string& what) {
    if (Tally.Fault.empty()) {
        Tally.Fault = "fighter " + std::to_string(Tally.Fighter) + ", frame " + std::to_string(Tally.Frames) +
                      ": " + what;
    }
}

// The labels as the next drawn frame would place them.
void CheckPlates(TFrameTag) {
    ++Tally.Frames;
    PlaceLabels();
    int32_t live[kEffectSlots];
    bool shown[kEffectSlots] = {};
    TPlateRect drawn[kEffectSlots];
    int32_t n = 0;
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        if (!IsLabel(EffectSlots[s])) continue;
        live[n++] = s;
        int32_t left = 0, top = 0;
        shown[s] = LabelPlace(s, &left, &top);
        if (shown[s]) drawn[s] = At(EffectSlots[s].Variant, left, top);
    }
    bool met = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = live[i];
        const TEffectSlot& e = EffectSlots[s];
        const TPlateRect reach = OwnReach(e);
        bool meetsAny = false;
        bool underYounger = false;
        for (int32_t j = 0; j < n; ++j) {
            const int32_t t = live[j];
            if (t == s) continue;
            if (!Overlap(reach, OwnReach(EffectSlots[t])) && !(shown[t] && Overlap(reach, drawn[t])))
                continue;
            meetsAny = true;
            underYounger = underYounger || (EffectSlots[t].Variant == e.Variant && Younger(t, s));
            if (shown[s] && shown[t] && Overlap(drawn[s], drawn[t])) {
                Fail("slots " + std::to_string(s) + " and " + std::to_string(t) + " drawn over one another");
            }
        }
        met = met || meetsAny;
        const TPlateRect own = At(e.Variant, e.X - LabelPicture(e.Variant)->Width / 2,
                                  e.Y - LabelPicture(e.Variant)->Height / 2 - e.Age / 4);
        if (!shown[s]) {
            ++Tally.Hidden;
            if (!underYounger)
                Fail("slot " + std::to_string(s) + " left out with no younger plate of its kind on it");
            continue;
        }
        if (!meetsAny && (drawn[s].Left != own.Left || drawn[s].Top != own.Top)) {
            Fail("slot " + std::to_string(s) + " alone, yet not at its own place");
        }
        if (drawn[s].Left != own.Left || drawn[s].Top > own.Top) {
            Fail("slot " + std::to_string(s) + " moved sideways or down");
        }
        Tally.Lifted += drawn[s].Top < own.Top;
    }
    Tally.Met += met;
}

TEST(LabelPlatesInPlay, ComputerFightsNeverStackPlates) {
    match_test::DataFolder folder;
    ASSERT_TRUE(folder.Ok()) << folder.Error();
    int64_t met = 0, hidden = 0, lifted = 0;
    for (int32_t fighter = 0; fighter <= 10; ++fighter) {
        SCOPED_TRACE("fighter " + std::to_string(fighter));
        Tally = TTally{};
        Tally.Fighter = fighter;
        TBattleOptions o;
        o.Fighters[0] = fighter;
        o.Fighters[1] = 0;
        o.ComputerSides = 3;
        o.Backend = TBackendChoice::Headless;
        o.AfterFrame = CheckPlates;
        const THarnessOutput run = RunHarness(o, folder.Path(), RegisterRoster);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Tally.Fault, "");
        met += Tally.Met;
        hidden += Tally.Hidden;
        lifted += Tally.Lifted;
    }
    // The fights did pile labels up, of one kind and of several.
    EXPECT_GT(met, 0);
    EXPECT_GT(hidden, 0);
    EXPECT_GT(lifted, 0);
}

}  // namespace

}  // namespace label_plates_in_play_test
