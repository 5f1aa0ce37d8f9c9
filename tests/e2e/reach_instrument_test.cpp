// The reach table's instrument on the build's data, thessa against thessa: the distances it reports are
// where the fight itself changes, to the pixel: the ends of a blow's reach, the split of her reader, the
// edge of her computer player's distance band.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fighters/thessa/thessa.h"
#include "platform/files.h"
#include "tests/engine/match_fixture.h"
#include "tools/reach/reach_cpu.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_readers.h"
#include "tools/reach/reach_search.h"

namespace reach_instrument_test {
namespace {

using namespace reach;

class ReachInstrument : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(OpenArena(&error)) << error;
        ASSERT_TRUE(LoadPair(kThessaId, kThessaId, &error)) << error;
    }

    match_test::DataFolder folder_;
};

bool Connects(TTry t, int32_t distance) {
    t.Distance = distance;
    return Try(t).Contact != TContact::None;
}

// A blow's reach is where the round loop finds a contact: from its farthest distance it connects and a
// pixel farther it does not; from its nearest it connects, and in between the search says which
// distances connect as a try from each of them finds.
TEST_F(ReachInstrument, AReachEndsWhereTheContactsEnd) {
    const struct {
        const char* Name;
        uint16_t Hold, Button;
        bool FacingRight;
        TStance Opponent;
    } cases[] = {
        {"LP", 0, reach::kLP, true, TStance::Standing},
        {"HK facing left", 0, reach::kHK, false, TStance::Standing},
        {"HP against a crouch", 0, reach::kHP, true, TStance::Crouching},
        {"d+HK", padDown, reach::kHK, false, TStance::Standing},
    };
    for (const auto& c : cases) {
        TTry t;
        t.Entry.Hold = c.Hold;
        t.Entry.Button = c.Button;
        t.FacingRight = c.FacingRight;
        t.Opponent = c.Opponent;
        const TReach r = FindReach(t);
        ASSERT_TRUE(r.Any) << c.Name;
        EXPECT_LT(r.Nearest, r.Farthest) << c.Name;
        EXPECT_TRUE(Connects(t, r.Farthest)) << c.Name << " from " << r.Farthest;
        EXPECT_FALSE(Connects(t, r.Farthest + 1)) << c.Name << " from " << r.Farthest + 1;
        EXPECT_TRUE(Connects(t, r.Nearest)) << c.Name << " from " << r.Nearest;
        for (int32_t d = r.Nearest; d <= r.Farthest; ++d) {
            EXPECT_EQ(Connects(t, d), r.ConnectsAt(d)) << c.Name << " from " << d;
        }
        if (r.Nearest > kNearestTried) {
            EXPECT_FALSE(Connects(t, r.Nearest - 1)) << c.Name;
        }
        EXPECT_NE(r.AtFarthest.Contact, TContact::None) << c.Name;
    }
}

// A try for lows plays her other blows through: her standing heavy punch lands from 30 px and the try
// goes on without a judged contact (the punch noted as her first), while her crouching light kick, low all
// through, reaches as far as ever.
TEST_F(ReachInstrument, ATryForLowsEndsOnlyAtALow) {
    TTry high;
    high.Entry.Button = reach::kHP;
    ASSERT_TRUE(Connects(high, 30));
    high.Judged = TJudged::Low;
    high.Distance = 30;
    const TOutcome o = Try(high);
    EXPECT_EQ(o.Contact, TContact::None);
    EXPECT_NE(o.First.Contact, TContact::None);

    TTry low;
    low.Entry.Hold = padDown;
    low.Entry.Button = reach::kLK;
    const TReach plain = FindReach(low);
    low.Judged = TJudged::Low;
    const TReach lows = FindReach(low, JudgedContact);
    ASSERT_TRUE(plain.Any);
    ASSERT_TRUE(lows.Any);
    EXPECT_EQ(lows.Nearest, plain.Nearest);
    EXPECT_EQ(lows.Farthest, plain.Farthest);
}

// Her reader gives the close heavy punch (1283) below 56 px and the far one (1286) from there on.
TEST_F(ReachInstrument, AReadersSplitIsWhereItsChoiceChanges) {
    const std::vector<TButtonMap> maps = MapButtons();
    const auto hp = std::find_if(maps.begin(), maps.end(),
                                 [](const TButtonMap& m) { return std::string(m.Input.Name) == "HP"; });
    ASSERT_NE(hp, maps.end());
    ASSERT_EQ(hp->Splits.size(), 1u);
    EXPECT_EQ(hp->Splits[0].Distance, 56);
    EXPECT_EQ(hp->Splits[0].Near, 1283);
    EXPECT_EQ(hp->Splits[0].Far, 1286);
    EXPECT_EQ(hp->Actions, (std::vector<int32_t>{1283, 1286}));
    // Back held keeps the close punch wherever she stands; down gives the crouching one.
    for (const TButtonMap& m : maps) {
        const std::string name = m.Input.Name;
        if (name == "b+HP") {
            EXPECT_EQ(m.Actions, std::vector<int32_t>{1283});
        }
        if (name == "d+HP") {
            EXPECT_EQ(m.Actions, std::vector<int32_t>{1293});
        }
    }
}

// The computer player's fallback presses a crouching heavy button only up to 40 px apart (its middle
// band reaches 4000): the band's far end is found there, not at a coarse step.
TEST_F(ReachInstrument, AComputerPlayersBandEndsWhereHerDrawsStopStartingTheMove) {
    const std::vector<TComputerPick> picks = ComputerPicks(ComputerRange());
    for (const int32_t action : {1293, 1294}) {
        const auto pick = std::find_if(picks.begin(), picks.end(),
                                       [&](const TComputerPick& p) { return p.Action == action; });
        ASSERT_NE(pick, picks.end()) << action;
        EXPECT_EQ(pick->To, 40) << action;
    }
    // Her plain light punch she presses anywhere: no band.
    EXPECT_TRUE(
        std::none_of(picks.begin(), picks.end(), [](const TComputerPick& p) { return p.Action == 1280; }));
}

}  // namespace
}  // namespace reach_instrument_test
