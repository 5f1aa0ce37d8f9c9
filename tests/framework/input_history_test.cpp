// Command matching against the input histories, and the routines that write them.
#include "framework/input_history.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/record.h"

namespace {

// Sets a history from its newest entry backwards: entries[0] is entry 0.
void SetHistory(int32_t* history, int32_t length, std::vector<int32_t> newestFirst) {
    // Entries past the end of newestFirst are written as 0, so nothing an earlier test left behind
    // survives. For example, a length of 180 with three values sets entries 0-2 and zeroes entries
    // 3-179.
    for (int32_t i = 0; i < length; ++i) {
        history[i] = i < static_cast<int32_t>(newestFirst.size()) ? newestFirst[static_cast<size_t>(i)] : 0;
    }
}

// The frames argument is the oldest entry index the search reaches, inclusive. Frames 0 sees only
// entry 0, and 178 stops one short of entry 179. Any larger value, up to INT32_MAX, still reaches
// entry 179, the last one. Any negative value, including INT32_MIN, matches nothing.
TEST(MatchInputHistory, FramesBoundTheWindow) {
    TFighterRecord& r = FighterRecords[0];
    r.InputHistory[0] = inpLP;
    r.InputHistory[179] = inpHK;
    const struct {
        int32_t frames;
        int32_t code;
        bool matches;
    } cases[] = {
        {0, inpLP, true},     {-1, inpLP, false},       {0, inpHK, false},
        {178, inpHK, false},  {179, inpHK, true},       {500, inpHK, true},
        {-500, inpLP, false}, {INT32_MAX, inpHK, true}, {INT32_MIN, inpLP, false},
    };
    for (const auto& c : cases) {
        // With a one-code command, a match only needs some entry inside the window to hold every
        // bit of the code.
        EXPECT_EQ(MatchInputHistory(0, c.frames, {c.code}), c.matches)
            << "frames " << c.frames << ", code " << c.code;
    }
}

// Codes run oldest to newest and each must be found in its own entry, newer than the previous
// one's. The oldest needed code, down, sits at entry 4, so frames 4 is the shortest window that
// matches and 3 fails. inpDownOnly is set only in entry 4, so two of them cannot match. inpDown is
// set in entries 3 and 4, so two of them can. No entry holds down and forward together, so that
// code fails.
TEST(MatchInputHistory, CodesInOrderEachInItsOwnEntry) {
    TFighterRecord& r = FighterRecords[1];
    // Oldest to newest: down, down-back, back alone, light kick (newest at entry 0).
    SetHistory(r.InputHistory, kInputHistoryLength,
               {inpLK | inpNeutral, 0, inpBack | inpBackOnly, inpDown | inpBack,
                inpDown | inpDownOnly | inpDownPress});
    const struct {
        const char* name;
        int32_t frames;
        std::vector<int32_t> codes;
        bool matches;
    } cases[] = {
        {"quarter circle back", 16, {inpDown, inpDown | inpBack, inpBackOnly, inpLK}, true},
        {"window too short", 3, {inpDown, inpDown | inpBack, inpBackOnly, inpLK}, false},
        {"just long enough", 4, {inpDown, inpDown | inpBack, inpBackOnly, inpLK}, true},
        {"wrong order", 16, {inpLK, inpDown}, false},
        {"gaps skipped", 16, {inpDownPress, inpLK}, true},
        {"all bits needed", 16, {inpDown | inpForward}, false},
        {"two identical codes need two entries", 16, {inpDownOnly, inpDownOnly}, false},
        {"two entries holding it", 16, {inpDown, inpDown}, true},
        {"slot 1 only", 16, {inpHP}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchInputHistory(1, c.frames, c.codes), c.matches) << c.name;
    // The slot argument picks whose record is read, so slot 1's downs are invisible to slot 0.
    EXPECT_FALSE(MatchInputHistory(0, 16, {inpDown}));  // the other side's history is its own
}

// An empty command succeeds without reading any history. The plain search still rejects a negative
// window, so the frame bound is checked first.
TEST(MatchInputHistory, AnEmptyCommandMatchesWithoutLooking) {
    const std::vector<int32_t> none;
    EXPECT_TRUE(MatchInputHistory(0, 10, none));
    EXPECT_TRUE(MatchInputHistoryEx(0, 10, inpLeft, none));
    EXPECT_TRUE(MatchShortHistory(0, 10, inpLeft, none));
    EXPECT_FALSE(MatchInputHistory(0, -1, none));
}

TEST(MatchInputHistory, SlotsOutsideTheRecordsMatchNothing) {
    for (int32_t s = 0; s < kFighterSlots; ++s)
        FighterRecords[s].InputHistory[0] = FighterRecords[s].ShortHistory[0] = -1;
    for (int32_t slot : {-1, kFighterSlots, INT32_MIN}) {
        EXPECT_FALSE(MatchInputHistory(slot, 5, {1}));
        EXPECT_FALSE(MatchInputHistoryEx(slot, 5, 8, {1}));
        EXPECT_FALSE(MatchShortHistory(slot, 5, 8, {1}));
        InjectInputHistory(slot, {5});
        InjectShortHistory(slot, {5});
        ClearInputHistories(slot);
        RefreshHoldCounters(slot);
    }
    for (int32_t s = 0; s < kFighterSlots; ++s) EXPECT_EQ(FighterRecords[s].InputHistory[0], -1);
}

// A rightward double tap: right pressed, a neutral frame, right pressed again.
const std::vector<int32_t> kDashRight = {inpRightPress, inpNeutral, inpRightPress};

// The break mask only counts between the first code found and the last. Left held before the first
// tap is ignored, but held between the taps it breaks the match. Each code needs its own entry, so
// two taps with no neutral frame between them fail. In "too old" the oldest tap is at entry 17,
// outside the window of 16. In "just inside 16" it is at entry 16, which still counts.
TEST(MatchShortHistory, DoubleTapWithTheBreakRule) {
    const int32_t tap = inpRightPress | inpRight | inpRightOnly;
    const struct {
        const char* name;
        std::vector<int32_t> newestFirst;
        bool matches;
    } cases[] = {
        {"clean tap", {tap, inpNeutral, tap, inpNeutral}, true},
        {"clean tap with held frames", {tap, inpNeutral, inpNeutral, inpRight, tap, inpNeutral}, true},
        {"down held at the first tap", {tap, inpNeutral, tap | inpDown}, false},
        {"down held at the last tap", {tap | inpDown, inpNeutral, tap}, false},
        {"left held after the first tap", {tap, inpNeutral, inpLeft, tap}, false},
        {"left held before the first tap", {tap, inpNeutral, tap, inpLeft | inpDown}, true},
        {"no neutral frame", {tap, tap}, false},
        {"too old", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, tap, inpNeutral, tap}, false},
        {"just inside 16",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, tap, inpNeutral, tap, inpNeutral},
         true},
    };
    for (const auto& c : cases) {
        SetHistory(FighterRecords[0].ShortHistory, kShortHistoryLength, c.newestFirst);
        EXPECT_EQ(MatchShortHistory(0, 16, inpLeft, kDashRight), c.matches) << c.name;
    }
}

// The short history ends at entry 29. A window of 500 is cut down to 29 and reaches the tap there,
// while 28 misses it. A zero break mask fails because every entry holds all of its zero bits, so
// the first entry after the start already breaks.
TEST(MatchShortHistory, LimitIs29AndAZeroBreakMaskFailsOnceStarted) {
    TFighterRecord& r = FighterRecords[0];
    SetHistory(r.ShortHistory, kShortHistoryLength, {});
    r.ShortHistory[29] = inpRightPress;
    r.ShortHistory[28] = inpNeutral;
    r.ShortHistory[0] = inpRightPress;
    EXPECT_TRUE(MatchShortHistory(0, 500, inpLeft, kDashRight));
    EXPECT_FALSE(MatchShortHistory(0, 28, inpLeft, kDashRight));
    EXPECT_FALSE(MatchShortHistory(0, -1, inpLeft, {0}));
    EXPECT_FALSE(MatchShortHistory(0, 500, 0, kDashRight));
    // The break bits only count once the first code has been found.
    r.ShortHistory[29] = inpLeft;
    r.ShortHistory[28] = inpRightPress;
    r.ShortHistory[27] = inpNeutral;
    // Left at entry 29 is older than the first tap at entry 28, so it comes before the match
    // starts and cannot break it.
    EXPECT_TRUE(MatchShortHistory(0, 29, inpLeft, kDashRight));
    // Breaking needs every bit of the mask.
    r.ShortHistory[1] = inpLeft;
    // Entry 1 holds left alone: a left-and-up mask needs both bits, so it does not break, but a
    // mask of left does.
    EXPECT_TRUE(MatchShortHistory(0, 29, inpLeft | inpUp, kDashRight));
    EXPECT_FALSE(MatchShortHistory(0, 29, inpLeft, kDashRight));
}

// The break rule is the same as on the short history, but run over the 180-entry InputHistory with
// its own window bound.
TEST(MatchInputHistoryEx, BreakRuleOnTheLongHistory) {
    TFighterRecord& r = FighterRecords[1];
    SetHistory(r.InputHistory, kInputHistoryLength, {inpHP, inpForward, inpBack});
    r.InputHistory[179] = inpBack;  // beyond 29 frames, inside 179
    EXPECT_TRUE(MatchInputHistoryEx(1, 2, inpUp, {inpBack, inpForward, inpHP}));
    // Forward at entry 1 lies between back at entry 2 and HP at entry 0, so a forward mask breaks
    // the command.
    EXPECT_FALSE(MatchInputHistoryEx(1, 2, inpForward, {inpBack, inpHP}));
    EXPECT_TRUE(MatchInputHistoryEx(1, 500, inpUp, {inpBack, inpHP}));
    r.InputHistory[100] = inpDown;
    // The history differs from the matching call above only in entry 100, and the plain search
    // below still matches it.
    EXPECT_FALSE(MatchInputHistoryEx(1, 500, inpUp, {inpBack, inpHP}));
    EXPECT_TRUE(MatchInputHistory(1, 500, {inpBack, inpHP}));  // the plain search knows no break
}

// Code i goes to entry i and older entries are not moved, so entry 3 keeps its 9. Read oldest to
// newest, the injected run is c, b, a, which is why {c, b, a} matches and {a, b, c} does not.
TEST(InjectInputHistory, WritesNewestFirstWithoutShifting) {
    TFighterRecord& r = FighterRecords[0];
    SetHistory(r.InputHistory, kInputHistoryLength, {9, 9, 9, 9});
    const int32_t a = inpDown, b = inpDown | inpForward, c = inpForward | inpLP;
    InjectInputHistory(0, {a, b, c});
    EXPECT_EQ(r.InputHistory[0], a);
    EXPECT_EQ(r.InputHistory[1], b);
    EXPECT_EQ(r.InputHistory[2], c);
    EXPECT_EQ(r.InputHistory[3], 9);
    EXPECT_TRUE(MatchInputHistory(0, 2, {c, b, a}));
    EXPECT_FALSE(MatchInputHistory(0, 2, {a, b, c}));
}

// Of 200 codes only the first 180 fit, so entry 179 gets code 180 and the rest are dropped.
// InjectShortHistory keeps only codes 1 to 30.
TEST(InjectInputHistory, CodesPastTheEndAreIgnored) {
    std::vector<int32_t> many(200);
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<int32_t>(i + 1);
    TFighterRecord& r = FighterRecords[0];
    const int32_t shortBefore = r.ShortHistory[0] = 77;
    InjectInputHistory(0, many);
    EXPECT_EQ(r.InputHistory[179], 180);
    EXPECT_EQ(r.ShortHistory[0], shortBefore);  // the record after the history is untouched
    InjectShortHistory(1, many);
    EXPECT_EQ(FighterRecords[1].ShortHistory[0], 1);
    EXPECT_EQ(FighterRecords[1].ShortHistory[29], 30);
    EXPECT_EQ(FighterRecords[1].InputHistory[0], 0);
}

// The clear is per slot: slot 0's marker of 5 must survive while slot 1's histories, press flags
// and hold counters all go to 0.
TEST(ClearInputHistories, ZeroesHistoriesPressFlagsAndHoldCounters) {
    TFighterRecord& r = FighterRecords[1];
    // SetHistory fills these in full here because the vectors are as long as the histories, so no
    // zero padding hides a missed clear.
    SetHistory(r.InputHistory, kInputHistoryLength, std::vector<int32_t>(180, 5));
    SetHistory(r.ShortHistory, kShortHistoryLength, std::vector<int32_t>(30, 5));
    for (uint8_t* p : {&r.PressUp, &r.PressDown, &r.PressBack, &r.PressForward, &r.PressLP, &r.PressHP,
                       &r.PressLK, &r.PressHK}) {
        *p = 1;
    }
    for (int32_t* h :
         {&r.HoldUp, &r.HoldDown, &r.HoldBack, &r.HoldForward, &r.HoldLP, &r.HoldHP, &r.HoldLK, &r.HoldHK}) {
        *h = 40;
    }
    FighterRecords[0].InputHistory[0] = 5;
    ClearInputHistories(1);
    for (int32_t v : r.InputHistory) ASSERT_EQ(v, 0);
    for (int32_t v : r.ShortHistory) ASSERT_EQ(v, 0);
    for (uint8_t v :
         {r.PressUp, r.PressDown, r.PressBack, r.PressForward, r.PressLP, r.PressHP, r.PressLK, r.PressHK}) {
        EXPECT_EQ(v, 0);
    }
    for (int32_t v :
         {r.HoldUp, r.HoldDown, r.HoldBack, r.HoldForward, r.HoldLP, r.HoldHP, r.HoldLK, r.HoldHK}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(FighterRecords[0].InputHistory[0], 5);
}

// For each flag in turn, all eight counters are set to 9 and only that one flag is raised. The
// refresh must set the matching counter to 2 and leave the other seven at 9, so a counter whose
// flag is clear is not written. The set pair is found by comparing pointers-to-member.
TEST(RefreshHoldCounters, EachSetPressFlagMakesItsOwnCounterTwo) {
    struct Pair {
        const char* name;
        uint8_t TFighterRecord::*press;
        int32_t TFighterRecord::*hold;
    };
    const Pair pairs[] = {
        {"up", &TFighterRecord::PressUp, &TFighterRecord::HoldUp},
        {"down", &TFighterRecord::PressDown, &TFighterRecord::HoldDown},
        {"back", &TFighterRecord::PressBack, &TFighterRecord::HoldBack},
        {"forward", &TFighterRecord::PressForward, &TFighterRecord::HoldForward},
        {"LP", &TFighterRecord::PressLP, &TFighterRecord::HoldLP},
        {"HP", &TFighterRecord::PressHP, &TFighterRecord::HoldHP},
        {"LK", &TFighterRecord::PressLK, &TFighterRecord::HoldLK},
        {"HK", &TFighterRecord::PressHK, &TFighterRecord::HoldHK},
    };
    TFighterRecord& r = FighterRecords[0];
    for (const Pair& set : pairs) {
        for (const Pair& p : pairs) {
            r.*p.press = 0;
            r.*p.hold = 9;
        }
        r.*set.press = 1;
        RefreshHoldCounters(0);
        for (const Pair& p : pairs)
            EXPECT_EQ(r.*p.hold, p.press == set.press ? 2 : 9) << set.name << " -> " << p.name;
    }
}

}  // namespace
