// The line trail step: the newest segment joins the position to the last one, older ones move down the
// arrays, and only the first n pairs are ever written.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/object_slots.h"
#include "record_snapshot.h"

namespace {

TFighterObject& Placed(int32_t slot, int32_t index, int32_t x, int32_t y) {
    TFighterObject& o = FighterRecords[slot].Objects[index];
    std::memset(static_cast<void*>(&o), 0x5A, sizeof(o));
    o.X = x;
    o.Y = y;
    o.Live = 1;
    o.Kind = 64;
    return o;
}

// Every pair i a different point, so a copy from the wrong place shows.
void MarkPairs(TFighterObject& o) {
    for (int32_t i = 0; i < kObjectLinePoints; ++i) {
        o.LineFrom[i] = TPoint{1000 + i, 2000 + i};
        o.LineTo[i] = TPoint{3000 + i, 4000 + i};
    }
}

// Byte copies, padding included, so whole objects can be compared with memcmp.
void CopyBytes(TFighterObject& to, const TFighterObject& from) {
    std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof(to));
}
bool SameBytes(const TFighterObject& a, const TFighterObject& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(a)) == 0;
}

bool Same(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }

// The object byte for byte as before, apart from the first n pairs.
bool OnlyFirstPairsChanged(const TFighterObject& now, const TFighterObject& before, int32_t n) {
    TFighterObject copy;
    CopyBytes(copy, now);
    for (int32_t i = 0; i < n; ++i) {
        copy.LineFrom[i] = before.LineFrom[i];
        copy.LineTo[i] = before.LineTo[i];
    }
    return SameBytes(copy, before);
}

TEST(ObjectTrail, FreshObjectSteppedInPlaceHasZeroLengthSegments) {
    TFighterObject& o = Placed(0, 7, 15000, 12000);
    ResetObjectTrail(0, 7);
    StepObjectTrail(0, 7, 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Same(o.LineFrom[i], TPoint{15000, 12000})) << i;
        EXPECT_TRUE(Same(o.LineTo[i], TPoint{15000, 12000})) << i;
    }
}

TEST(ObjectTrail, SegmentsFollowThePathOfTheLastCalls) {
    TFighterObject& o = Placed(1, 20, 10000, 9000);
    ResetObjectTrail(1, 20);
    for (int32_t call = 0; call < 3; ++call) {
        o.X += 100;
        StepObjectTrail(1, 20, 4);
    }
    // Positions: 10000 at the reset, then 10100, 10200 and 10300 at the three calls.
    const struct {
        int32_t fromX, toX;
    } want[] = {{10300, 10200}, {10300, 10200}, {10200, 10100}, {10100, 10000}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Same(o.LineFrom[i], TPoint{want[i].fromX, 9000})) << i << ": " << o.LineFrom[i].X;
        EXPECT_TRUE(Same(o.LineTo[i], TPoint{want[i].toX, 9000})) << i << ": " << o.LineTo[i].X;
    }
}

TEST(ObjectTrail, WritesOnlyTheFirstNPairs) {
    TFighterObject& o = Placed(0, 3, 500, 600);
    MarkPairs(o);
    TFighterObject before;
    CopyBytes(before, o);
    StepObjectTrail(0, 3, 5);

    EXPECT_TRUE(Same(o.LineFrom[0], TPoint{500, 600}));
    EXPECT_TRUE(Same(o.LineTo[0], before.LineFrom[1]));
    EXPECT_TRUE(Same(o.LineFrom[1], TPoint{500, 600}));
    EXPECT_TRUE(Same(o.LineTo[1], before.LineFrom[1]));
    for (int32_t i = 2; i < 5; ++i) {
        EXPECT_TRUE(Same(o.LineFrom[i], before.LineFrom[i - 1])) << i;
        EXPECT_TRUE(Same(o.LineTo[i], before.LineTo[i - 1])) << i;
    }
    EXPECT_TRUE(OnlyFirstPairsChanged(o, before, 5));
}

// A count outside 1..16 is clamped: 0 steps one pair, 40 all sixteen, and nothing past the arrays moves.
TEST(ObjectTrail, CountIsClampedToTheArrays) {
    const struct {
        int32_t n, like;
    } cases[] = {{0, 1}, {-5, 1}, {INT32_MIN, 1}, {16, 16}, {40, 16}, {INT32_MAX, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        TFighterObject& o = Placed(0, 63, 700, 800);
        MarkPairs(o);
        TFighterObject before;
        CopyBytes(before, o);
        StepObjectTrail(0, 63, c.n);
        TFighterObject got;
        CopyBytes(got, o);

        MarkPairs(o);
        StepObjectTrail(0, 63, c.like);
        EXPECT_TRUE(SameBytes(got, o));
        EXPECT_TRUE(OnlyFirstPairsChanged(got, before, c.like));
    }
}

TEST(ObjectTrail, SlotOrIndexOutOfRangeTouchesNothing) {
    RecordSnapshot slot0;
    slot0.Take(0);
    for (int32_t index : {-1, 64, INT32_MAX}) StepObjectTrail(0, index, 16);
    StepObjectTrail(-1, 0, 16);
    StepObjectTrail(4, 0, 16);
    EXPECT_TRUE(slot0.Unchanged());
}

}  // namespace
