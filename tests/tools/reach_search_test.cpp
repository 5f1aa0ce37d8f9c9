// The reach search on made-up tries: every distance of its range is tried once, so a hole of a few pixels
// between two distances that connect is found and reported as surely as the ends of the reach.
#include "tools/reach/reach_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/qor/qor.h"
#include "fighters/thessa/thessa.h"
#include "tools/reach/reach_rules.h"

namespace reach_search_test {
namespace {

using namespace reach;

bool Within(int32_t d, TRange r) { return d >= r.From && d <= r.To; }

// A move that connects from 20 to 60 px but not from 40 to 42, and again from 150 alone; each contact
// made in as many frames as the distance, so the search's pictures show which try they came from.
TOutcome HoledTry(int32_t d) {
    TOutcome o;
    const bool connects = (Within(d, {20, 60}) && !Within(d, {40, 42})) || d == 150;
    if (!connects) return o;
    o.Contact = TContact::Guarded;
    o.Frame = d;
    o.First.Contact = TContact::Guarded;
    o.First.Frame = d;
    return o;
}

TEST(ReachSearch, FindsAThreePixelHoleAndTriesEveryDistanceOnce) {
    std::vector<int32_t> tried;
    TReach r;
    const TMeasure measures[] = {TMeasure{FirstContact, &r}};
    Scan(
        [&](int32_t d) {
            tried.push_back(d);
            return HoledTry(d);
        },
        measures);
    ASSERT_EQ(tried.size(), static_cast<size_t>(kDistancesTried));
    for (size_t i = 0; i < tried.size(); ++i) EXPECT_EQ(tried[i], kNearestTried + static_cast<int32_t>(i));

    ASSERT_TRUE(r.Any);
    EXPECT_EQ(r.Nearest, 20);
    EXPECT_EQ(r.Farthest, 150);
    EXPECT_EQ(r.AtNearest.Frame, 20);
    EXPECT_EQ(r.AtFarthest.Frame, 150);
    EXPECT_EQ(Gaps(r, 20, 60), (std::vector<TRange>{{40, 42}}));
    EXPECT_EQ(Runs(r), (std::vector<TRange>{{20, 39}, {43, 60}, {150, 150}}));
    EXPECT_EQ(RunsText(r, "none"), "20-39,43-60,150");
    EXPECT_TRUE(Covers(r, 20, 39));
    EXPECT_TRUE(Covers(r, 43, 60));
    EXPECT_FALSE(Covers(r, 39, 43));
    EXPECT_FALSE(Covers(r, 5, 30));  // nearer than any distance tried
    EXPECT_EQ(r.MissAt(41), TMissCause::Missed);
    EXPECT_EQ(r.MissAt(30), TMissCause::None);
}

// The hole found by the search reaches the verdict: an overhead used from 20 px on fails there.
TEST(ReachSearch, AHoleItFindsFailsTheRuleWithItsDistances) {
    TFighterReach table;
    table.Fighter = kQorId;
    table.Name = "qor";
    table.Against = kThessaId;
    TMove m;
    m.Name = "1351";
    m.Action = 1351;
    m.Overhead = true;
    const TMeasure measures[] = {TMeasure{FirstContact, &m.Standing[0]},
                                 TMeasure{JudgedContact, &m.OverheadCrouching[0]}};
    Scan([](int32_t d) { return HoledTry(std::min(d, 60)); }, measures);
    table.Moves = {m};
    bool seen = false;
    for (const TVerdict& v : CheckRules(table)) {
        if (v.Rule != TRule::Overhead) continue;
        seen = true;
        EXPECT_EQ(v.State, TState::Fails) << v.Detail;
        EXPECT_NE(v.Detail.find("needs 20-200; misses 40-42"), std::string::npos) << v.Detail;
    }
    EXPECT_TRUE(seen);
}

// One search serves several measures: her first contact, only a catch, only the judged blow with the
// reason it did not land.
TEST(ReachSearch, EachMeasureCountsItsOwnContactsFromTheSameTries) {
    int32_t tries = 0;
    TReach first, caught, judged;
    const TMeasure measures[] = {TMeasure{FirstContact, &first}, TMeasure{FirstCatch, &caught},
                                 TMeasure{JudgedContact, &judged}};
    Scan(
        [&](int32_t d) {
            ++tries;
            TOutcome o;
            if (!Within(d, {20, 60})) {
                o.Miss = TMissCause::Missed;
                return o;
            }
            // A guarded opening blow everywhere; the judged blow lands but from 40 to 42, where the
            // opening blow pushed her out of its reach.
            o.First.Contact = TContact::Guarded;
            if (Within(d, {40, 42})) {
                o.Miss = TMissCause::PushedOut;
            } else {
                o.Contact = TContact::Hit;
            }
            return o;
        },
        measures, 10, 80);
    EXPECT_EQ(tries, 71);
    EXPECT_EQ(RunsText(first, "none"), "20-60");
    EXPECT_EQ(RunsText(caught, "none"), "none");
    EXPECT_EQ(RunsText(judged, "none"), "20-39,43-60");
    EXPECT_EQ(judged.MissAt(41), TMissCause::PushedOut);
    EXPECT_EQ(judged.MissAt(61), TMissCause::Missed);
    EXPECT_EQ(first.MissAt(61), TMissCause::Missed);
    EXPECT_EQ(first.MissAt(81), TMissCause::None);  // not tried
}

}  // namespace
}  // namespace reach_search_test
