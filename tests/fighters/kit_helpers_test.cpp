// Reader and computer-player helpers: thin calls that must say exactly what the framework says.
#include <gtest/gtest.h>

#include "fighters/kit/helpers.h"
#include "fighters/kit/stage_edge.h"
#include "framework/attack.h"
#include "framework/record.h"

namespace kit_helpers_test {

namespace {

using namespace kit;

TEST(KitHelpers, GoStartsAtFrameZeroAndGoKeepFrameKeepsTheCounter) {
    TFighterRecord& r = FighterRecords[1];
    r.ActionFrame = 37;
    // GoKeepFrame changes only the action and keeps the frame counter at 37. Go restarts at frame
    // 0, and Next touches only NextAction.
    GoKeepFrame(1, actWalkBack);
    EXPECT_EQ(r.Action, actWalkBack);
    EXPECT_EQ(r.ActionFrame, 37);
    Go(1, 1290);
    EXPECT_EQ(r.Action, 1290);
    EXPECT_EQ(r.ActionFrame, 0);
    Next(1, 1309);
    EXPECT_EQ(r.NextAction, 1309);
    Go(7, 1);  // no such side: nothing
}

TEST(KitHelpers, HeldReadsEachHoldCounter) {
    TFighterRecord& r = FighterRecords[0];
    int32_t* counters[] = {&r.HoldUp, &r.HoldDown, &r.HoldBack, &r.HoldForward,
                           &r.HoldLP, &r.HoldHP,   &r.HoldLK,   &r.HoldHK};
    const Pad pads[] = {Pad::Up, Pad::Down, Pad::Back, Pad::Forward, Pad::LP, Pad::HP, Pad::LK, Pad::HK};
    for (int32_t i = 0; i < 8; ++i) {
        // Exactly one counter is set per pass, so each Pad must read its own counter and no other.
        for (int32_t j = 0; j < 8; ++j) *counters[j] = j == i ? 1 : 0;
        for (int32_t j = 0; j < 8; ++j) EXPECT_EQ(Held(0, pads[j]), i == j) << i << " " << j;
    }
    // A negative counter is not held; only positive counts are.
    r.HoldDown = -3;
    EXPECT_FALSE(Held(0, Pad::Down));
}

TEST(KitHelpers, GaugeTestsAreStrictlyAbove) {
    const struct {
        int32_t gauge, threshold;
        bool open;
    } cases[] = {{7999, kExGauge, false},    {8000, kExGauge, true},         {9999, kSuperGauge, false},
                 {10000, kSuperGauge, true}, {19999, kMaxSuperGauge, false}, {20000, kMaxSuperGauge, true}};
    for (const auto& c : cases) {
        FighterRecords[0].PowerGauge = c.gauge;
        EXPECT_EQ(GaugeAbove(0, c.threshold), c.open) << c.gauge;
    }
}

TEST(KitHelpers, WithinShortTapGroupOpenAndBelowLimitAnswerAsTheFrameworkDoes) {
    TFighterRecord& r = FighterRecords[0];
    r.InputHistory[2] = inpLP;
    // The window counts back through entry 2 inclusive, so an input at index 2 is within 2 but not
    // within 1.
    EXPECT_TRUE(Within(0, inpLP, 2));
    EXPECT_FALSE(Within(0, inpLP, 1));
    r.ShortHistory[0] = inpRightPress;
    r.ShortHistory[1] = inpNeutral;
    r.ShortHistory[2] = inpRightPress;
    // ShortTap must return exactly what MatchShortHistory returns for the same arguments.
    EXPECT_EQ(ShortTap(0, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress}),
              MatchShortHistory(0, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress}));
    EXPECT_TRUE(ShortTap(0, 16, inpLeft, {inpRightPress, inpNeutral, inpRightPress}));

    r.CancelOnGuard[cgSpecial] = 1;
    // Only the guarded mode reads CancelOnGuard. An unknown mode such as 3 answers closed.
    for (int32_t mode : {cmNone, cmGuarded, cmHit, 3}) {
        r.CancelMode = mode;
        EXPECT_EQ(GroupOpen(0, cgSpecial), mode == cmGuarded) << mode;
    }

    r.ObjectKindLimits[9] = 1;
    EXPECT_TRUE(BelowLimit(0, 9));
    // One live object of kind 9 anywhere in the table, here index 40, reaches the limit of 1.
    r.Objects[40].Kind = 9;
    r.Objects[40].Live = 1;
    EXPECT_FALSE(BelowLimit(0, 9));
    // Kind 128 answers false.
    EXPECT_FALSE(BelowLimit(0, 128));
}

TEST(KitHelpers, DrawIsTheGameGeneratorAndInjectWritesNewestFirst) {
    RandSeed = 25;
    int32_t drawn[4];
    for (int32_t& d : drawn) d = Draw(150);
    // Reseeding replays the sequence, so Draw must consume the same generator as RandInt, one call
    // per draw.
    RandSeed = 25;
    for (int32_t d : drawn) EXPECT_EQ(d, RandInt(150));

    // The first listed input lands at index 0 and the rest follow in order.
    Inject(0, {inpDownPress, inpNeutral, inpDown, inpLP});
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(r.InputHistory[0], inpDownPress);
    EXPECT_EQ(r.InputHistory[3], inpLP);
    ShortInject(1, {inpRightPress, inpNeutral});
    EXPECT_EQ(FighterRecords[1].ShortHistory[0], inpRightPress);
    EXPECT_EQ(FighterRecords[1].ShortHistory[1], inpNeutral);
}

TEST(KitHelpers, OpponentTests) {
    FighterRecords[0].X = 26000;
    FighterRecords[1].X = 38000;
    // An opponent with AttackOff set does not count as attacking.
    FighterRecords[1].AttackOff = 1;
    EXPECT_TRUE(OpponentToRight(0));
    EXPECT_FALSE(OpponentToRight(1));
    EXPECT_EQ(AbsDx(0), 12000);
    EXPECT_EQ(AbsDx(1), 12000);
    EXPECT_FALSE(OpponentAttacks(0));
    FighterRecords[1].AttackOff = 0;
    EXPECT_TRUE(OpponentAttacks(0));
    // The true distance overflows int32, so AbsDx must come out capped at INT32_MAX.
    FighterRecords[0].X = INT32_MIN;
    FighterRecords[1].X = INT32_MAX;
    EXPECT_EQ(AbsDx(0), INT32_MAX);
}

// The fighter's own airborne picture: its CommonCells entry of the band, the other side's table unread.
TEST(KitHelpers, AirPoseCellIsTheSidesOwnCommonCellsEntry) {
    for (int32_t s = 0; s < 2; ++s) {
        // The entries are filled with 100 times the side plus the index, so a returned cell shows
        // both which side's table was read and which entry. Out-of-range slots must return 0.
        for (int32_t n = 0; n < kCommonCellCount; ++n) FighterRecords[s].CommonCells.Entries[n] = 100 * s + n;
    }
    const struct {
        int32_t slot, velocityY, frame, cell;
    } cases[] = {
        {0, 480, 2, 59},   {0, 480, 3, 60},  {1, 480, 2, 159}, {1, 0, 7, 163},
        {1, -481, 5, 167}, {0, -481, 6, 66}, {-1, 480, 2, 0},  {4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AirPoseCell(c.slot, c.velocityY, c.frame), c.cell)
            << c.slot << " " << c.velocityY << " " << c.frame;
    }
}

// Past a stage edge only when flying out of it: facing right beyond 64000, facing left below 0; the edges
// themselves are still on the stage, and a facing other than 0 or 1 is never past either.
TEST(KitHelpers, PastStageEdgeOnlyFlyingOutOfTheStage) {
    const struct {
        int32_t x;
        uint8_t facing;
        bool past;
    } cases[] = {
        {64001, 1, true}, {64000, 1, false},    {-1, 1, false},       {70000, 0, false},     {-1, 0, true},
        {0, 0, false},    {INT32_MIN, 0, true}, {INT32_MAX, 1, true}, {INT32_MAX, 2, false}, {-5, 2, false},
    };
    for (const auto& c : cases) {
        // Value-initialising the object zeroes every field, so only X and Facing vary between
        // cases.
        TFighterObject o{};
        o.X = c.x;
        o.Facing = c.facing;
        // int{} makes the uint8_t facing print as a number rather than a character.
        EXPECT_EQ(PastStageEdge(o), c.past) << c.x << " " << int{c.facing};
    }
}

}  // namespace

}  // namespace kit_helpers_test
