// A jump's arc and the band of distances a player jumps in from, on arcs made up for the purpose: which
// distances the arc rules out and why, a slowed fall and the side of the screen, and the band's verdict
// that follows from what the air buttons meet, there and farther out.
#include "tools/reach/reach_jumparc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "tools/reach/reach_rules.h"

namespace reach_jumparc_test {
namespace {

using namespace reach;

// A jump of 21 airborne frames, `step` px on each and its feet `height` px up at the top (frame 10), her
// push box from her feet to 35 px above them, beside a standing opponent 57 px tall and 11 px either side
// of her anchor, her push box as tall.
TJumpArc Arc(int32_t step, int32_t height) {
    TJumpArc arc;
    arc.HeadTop = 57;
    arc.Half = 11;
    arc.OpponentPush = TBox{-11, -57, 11, 1};
    arc.Count = 21;
    for (int32_t i = 0; i < arc.Count; ++i) {
        const int32_t off = i - 10;
        const int32_t on = step * (i + 1);
        arc.Points[static_cast<size_t>(i)] =
            TArcPoint{on, on * 100, height * (100 - off * off) / 100, TBox{-14, -35, 13, 1}};
    }
    return arc;
}

// A glide: up 100 px in 5 frames, then down 2 px a frame, 6 px on each frame until the side of the screen
// holds her 240 px on from frame 39 until she lands, at frame 55; beside the same opponent.
TJumpArc Glide() {
    TJumpArc arc = Arc(8, 100);
    arc.Count = 56;
    for (int32_t i = 0; i < arc.Count; ++i) {
        const int32_t on = std::min(6 * (i + 1), 240);
        const int32_t up = i <= 5 ? 20 * i : 100 - 2 * (i - 5);
        arc.Points[static_cast<size_t>(i)] = TArcPoint{on, on * 100, up, TBox{-14, -35, 13, 1}};
    }
    return arc;
}

uint64_t MetFrom(int32_t nearest) {
    uint64_t met = 0;
    for (int32_t i = 0; i < kBandDistances; ++i) {
        if (BandDistance(i) >= nearest) met |= uint64_t{1} << i;
    }
    return met;
}

TEST(ReachJumpArc, AHighJumpPassesOverTheHeadOrIsPushedOverAndAShortOneLandsShortOfTheBody) {
    // 168 px on and 100 px high: over 100 px on she is 96 px up; her feet come down to 57 px only at
    // frame 17, 144 px on, where the bodies meet.
    const TJumpArc high = Arc(8, 100);
    ASSERT_EQ(DownToHeadFrame(high), 17);
    ASSERT_EQ(BodiesMeetFrame(high, 137), 17);
    // A body whose push box is lower than her head: her feet are down to the head's top a frame before
    // the bodies meet (at 36 px up).
    TJumpArc lowPush = high;
    lowPush.OpponentPush.Y1 = -45;
    ASSERT_EQ(BodiesMeetFrame(lowPush, 143), 18);
    // 63 px on and 40 px high: she lands 74 px short of a distance with the opponent's half.
    const TJumpArc low = Arc(3, 40);
    const struct {
        const char* Name;
        const TJumpArc& Jump;
        int32_t Distance;
        TArcWhy Why;
        int32_t Pixels;
    } cases[] = {
        {"over her anchor near the top", high, 100, TArcWhy::PassesOver, 39},
        {"over her anchor 7 px above her head", high, 136, TArcWhy::PassesOver, 7},
        {"feet down onto her body 7 px past her anchor", high, 137, TArcWhy::PushedOver, 700},
        {"feet down onto her body a pixel past her anchor", high, 143, TArcWhy::PushedOver, 100},
        {"feet down onto her body at her anchor: the push keeps her in front", high, 144, TArcWhy::Allows, 0},
        {"feet down onto her body in front of her anchor", high, 150, TArcWhy::Allows, 0},
        {"feet down to her head a frame before the bodies meet", lowPush, 143, TArcWhy::Allows, 0},
        {"landing at her body's front", low, 74, TArcWhy::Allows, 0},
        {"landing a pixel short of her body", low, 75, TArcWhy::LandsShort, 1},
        {"landing well short", low, 150, TArcWhy::LandsShort, 76},
    };
    for (const auto& c : cases) {
        const TArcReason r = ReasonAt(c.Jump, c.Distance);
        EXPECT_EQ(static_cast<int>(r.Why), static_cast<int>(c.Why)) << c.Name;
        EXPECT_EQ(r.Pixels, c.Pixels) << c.Name;
    }
    EXPECT_EQ(ArcLine(high),
              "jump arc: 168 px long, 100 px high (10 frames up), 21 frames; her feet come down "
              "to a standing head's top (57 px) 144 px on (17 frames up)");
    EXPECT_NE(ArcLine(low).find("her feet stay below a standing head's top (57 px)"), std::string::npos);
}

// A fall five times as long as the rise is a slowed one: the arc says so, and that it carries her over the
// head from every distance a player jumps in from; the side of the screen holding her is told too.
TEST(ReachJumpArc, ASlowedFallCarriesHerOverTheHeadFromTheWholeBand) {
    const TJumpArc glide = Glide();
    EXPECT_TRUE(SlowedFall(glide));
    EXPECT_FALSE(SlowedFall(Arc(8, 100)));
    EXPECT_EQ(HeldAtTheSideFrame(glide), 39);
    EXPECT_EQ(HeldAtTheSideFrame(Arc(8, 100)), -1);
    EXPECT_EQ(
        ArcLine(glide, "held jump"),
        "held jump arc: 240 px long, 100 px high (5 frames up), 56 frames; a slowed fall (50 frames "
        "down); her feet come down to a standing head's top (57 px) 168 px on (27 frames up); the side of "
        "the screen holds her 240 px on from 39 frames up until she lands");
    EXPECT_TRUE(PassesOverTheBand(glide));
    EXPECT_FALSE(PassesOverTheBand(Arc(8, 100)));  // from 150 px her feet come down onto the body
    EXPECT_EQ(
        BandWords(glide, 0),
        "none met; from 100-150 px her slowed fall carries her over the head 21-5 px above it, her feet "
        "coming down to its top past her");
    EXPECT_EQ(BandText(MetFrom(137) | 0b111), "100-102,137-150");
}

// The band's verdict: every distance met holds; distances the arc rules out are exempt, with its reason;
// a distance the arc leaves open that no air button meets from fails.
TEST(ReachJumpArc, TheBandHoldsWhereTheAirButtonsMeetOrTheArcRulesOutTheRest) {
    const TJumpArc high = Arc(8, 100);  // passes over from up to 136 px, pushed over from up to 143 px
    const struct {
        const char* Name;
        uint64_t Met;
        TState State;
        const char* Words;
    } cases[] = {
        {"all met", MetFrom(0), TState::Holds, "met from 100-150"},
        {"the rest passed over", MetFrom(137), TState::Exempt,
         "met from 137-150; from 100-136 px she passes over the head 39-7 px above it, her feet coming down "
         "to its top past her"},
        {"the rest passed over or pushed over", MetFrom(144), TState::Exempt,
         "met from 144-150; from 100-136 px she passes over the head 39-7 px above it, her feet coming down "
         "to its top past her; from 137-143 px her feet come down onto her body 7.00-1.00 px past her "
         "anchor, and the push between them carries her over to the far side"},
        {"two the arc leaves open", MetFrom(146), TState::Fails,
         "from 144-145 px none meets, though her feet come down to the head's top before passing her"},
        {"none", 0, TState::Fails, "none met"},
    };
    for (const auto& c : cases) {
        TFighterReach r;
        r.Fighter = kThessaId;
        r.Name = "thessa";
        TJumpIn j;
        j.Name = "j+HK";
        j.BandMet = c.Met;
        TJumpReach hop;
        hop.Arc = high;
        hop.JumpIns = {j};
        r.Jumps = {hop};
        bool seen = false;
        for (const TVerdict& v : CheckRules(r)) {
            if (v.Move != "hop@100-150") continue;
            seen = true;
            EXPECT_EQ(static_cast<int>(v.State), static_cast<int>(c.State)) << c.Name << ": " << v.Detail;
            EXPECT_NE(v.Detail.find(c.Words), std::string::npos) << c.Name << ": " << v.Detail;
        }
        EXPECT_TRUE(seen) << c.Name;
    }
}

// Where the jump carries her over the head from the whole band, the verdict says where she meets farther
// out, or that she meets from nowhere up to where the two can stand.
TEST(ReachJumpArc, TheBandSaysWhereAJumpCarryingHerOverItMeetsFartherOut) {
    const struct {
        const char* Name;
        std::vector<TRange> Farther[2];
        const char* Words;
    } cases[] = {
        {"two buttons, one farther than the other",
         {{TRange{184, 276}}, {TRange{187, 200}, TRange{230, 276}}},
         "none met; from 100-150 px her slowed fall carries her over the head 21-5 px above it, her feet "
         "coming down to its top past her; farther out she meets from 184-276 px (tried up to 276 px, as far "
         "apart as the two can stand)"},
        {"none", {{}, {}}, "; nor from farther out (tried up to 276 px, as far apart as the two can stand)"},
    };
    for (const auto& c : cases) {
        TFighterReach r;
        r.Fighter = kThessaId;
        TJumpReach held;
        held.Kind = TJump::Held;
        held.Arc = Glide();
        held.Apart = 276;
        held.FartherTried = true;
        for (const std::vector<TRange>& farther : c.Farther) {
            TJumpIn j;
            j.Name = "j+LK";
            j.Farther = farther;
            held.JumpIns.push_back(j);
        }
        r.Jumps = {held};
        bool seen = false;
        for (const TVerdict& v : CheckRules(r)) {
            if (v.Move != "held@100-150") continue;
            seen = true;
            EXPECT_EQ(v.State, TState::Exempt) << c.Name << ": " << v.Detail;
            EXPECT_NE(v.Detail.find(c.Words), std::string::npos) << c.Name << ": " << v.Detail;
        }
        EXPECT_TRUE(seen) << c.Name;
    }
}

}  // namespace
}  // namespace reach_jumparc_test
