/*
 * Checks the setters that fill a fighter record's attack bytes, per-object attack bytes, cancel
 * flags and frame data, and CancelGroupOpen, which reads one cancel row back according to the
 * record's CancelMode. Concepts checked at compile time pin the exact list lengths the setters
 * accept. Runtime cases trace where each argument lands in storage and show that each call
 * rewrites every byte it owns. RecordSnapshot copies show that a rejected slot or object index, or
 * a write to another slot, leaves the watched record as it was.
 */
#include <gtest/gtest.h>

#include <concepts>

#include "framework/attack.h"
#include "record_snapshot.h"

namespace {

// Compile-time length of the value lists: only exactly 7 attack bytes and 24 cancel bytes are accepted.
template <size_t N>
concept CancelListAccepted = requires(const uint8_t (&values)[N]) {
    // A requires expression is never evaluated, so these checks only ask whether the call compiles
    // for an array of N bytes; nothing is written to slot 0.
    SetCancelFlags(0, values);
};
template <size_t N>
concept AttackListAccepted = requires(const uint8_t (&values)[N]) {
    SetAttackBytes(0, values);
};
template <size_t N>
concept ObjectAttackListAccepted = requires(const uint8_t (&values)[N]) {
    SetObjectAttackBytes(0, 0, values);
};

// 24 bytes are three rows of eight groups, as the tests below trace: bytes 0-7 are the none row,
// 8-15 the guard row and 16-23 the hit row.
static_assert(CancelListAccepted<24>);
static_assert(!CancelListAccepted<23>);
static_assert(!CancelListAccepted<25>);
// Seven bytes are the six reaction fields plus the class.
static_assert(AttackListAccepted<7>);
static_assert(!AttackListAccepted<6>);
static_assert(!AttackListAccepted<8>);
static_assert(ObjectAttackListAccepted<7>);
static_assert(!ObjectAttackListAccepted<6>);

TEST(AttackBytes, ClassComesLastInTheArgumentsButFirstInStorage) {
    // The seventh argument, 1, is the only one that lands in AttackClass; the other six fill the
    // reaction fields in order.
    SetAttackBytes(0, {10, 20, 30, 40, 50, 60, 1});
    const TAttackBytes& a = FighterRecords[0].Attack;
    EXPECT_EQ(a.AttackClass, 1);
    EXPECT_EQ(a.VsStanding, 10);
    EXPECT_EQ(a.VsCrouching, 20);
    EXPECT_EQ(a.VsAirborne, 30);
    EXPECT_EQ(a.CounterVsStanding, 40);
    EXPECT_EQ(a.CounterVsCrouching, 50);
    EXPECT_EQ(a.CounterVsAirborne, 60);
}

TEST(AttackBytes, ObjectVariantWritesOnlyThatObject) {
    // Object 63 is the highest index accepted, since 64 is rejected below.
    SetObjectAttackBytes(1, 63, {hrLight, hrMedium, hrHeavy, hrKnockdown, hrLaunch, hrSlam, acLow});
    const TFighterObject& o = FighterRecords[1].Objects[63];
    EXPECT_EQ(o.Attack.AttackClass, acLow);
    EXPECT_EQ(o.Attack.VsStanding, hrLight);
    EXPECT_EQ(o.Attack.CounterVsAirborne, hrSlam);
    // Neither the neighbouring object 62 nor the record's own attack bytes change from 0.
    EXPECT_EQ(FighterRecords[1].Objects[62].Attack.AttackClass, 0);
    EXPECT_EQ(FighterRecords[1].Attack.VsStanding, 0);
}

TEST(AttackBytes, ObjectIndexOutsideTheSlotsWritesNothing) {
    // -1 and 64 sit just outside the 64 object slots; the extremes show that no wrapped index
    // slips through the bounds check.
    for (int32_t index : {-1, 64, 1000, INT32_MIN, INT32_MAX}) {
        RecordSnapshot before;
        before.Take(0);
        SetObjectAttackBytes(0, index, {1, 2, 3, 4, 5, 6, 7});
        EXPECT_TRUE(before.Unchanged()) << "object index " << index;
    }
}

TEST(AttackBytes, SlotOutsideTheRecordsWritesNothing) {
    // Slot 3 is the last valid slot and the nearest neighbour of slot 4, the first one rejected.
    RecordSnapshot slot3;
    slot3.Take(3);
    SetAttackBytes(4, {1, 2, 3, 4, 5, 6, 7});
    SetAttackBytes(-1, {1, 2, 3, 4, 5, 6, 7});
    SetCancelFlags(4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    SetFrameData(-5, 1, 2);
    EXPECT_TRUE(slot3.Unchanged());
    // Reading a rejected slot also reports the group as closed.
    EXPECT_FALSE(CancelGroupOpen(4, 0));
}

TEST(CancelFlags, BlocksAreNoneGuardHitWhateverTheRecordOrder) {
    uint8_t values[kCancelValueCount] = {};
    // Byte i holds i + 1, so each stored value names the position it came from.
    for (size_t i = 0; i < kCancelValueCount; ++i) values[i] = static_cast<uint8_t>(i + 1);
    SetCancelFlags(0, values);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t g = 0; g < cgCount; ++g) {
        EXPECT_EQ(r.CancelOnNone[g], g + 1) << g;
        EXPECT_EQ(r.CancelOnGuard[g], g + 9) << g;
        EXPECT_EQ(r.CancelOnHit[g], g + 17) << g;
    }
}

TEST(CancelFlags, EveryCallWritesAllTwentyFourBytes) {
    SetCancelFlags(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Only byte 23, group 7 of the hit row, is set, so any group still at 1 would mean the second
    // call merged with the first instead of overwriting it.
    SetCancelFlags(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    const TFighterRecord& r = FighterRecords[1];
    for (int32_t g = 0; g < cgCount; ++g) {
        EXPECT_EQ(r.CancelOnNone[g], 0) << g;
        EXPECT_EQ(r.CancelOnGuard[g], 0) << g;
        EXPECT_EQ(r.CancelOnHit[g], g == cgMaxSuper ? 1 : 0) << g;
    }
}

// Only byte 9 set: group 1 of the guarded row. Readers see it only while the attack was guarded.
TEST(CancelGroupOpen, GuardedRowOpensOnlyInGuardedMode) {
    SetCancelFlags(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case {
        int32_t mode;
        int32_t group;
        bool open;
    };
    const Case cases[] = {
        {cmNone, cgNormal, false},  {cmGuarded, cgNormal, true},   {cmHit, cgNormal, false},
        {cmGuarded, cgMove, false}, {cmGuarded, cgCommand, false}, {3, cgNormal, false},
        {-1, cgNormal, false},      {cmGuarded, -1, false},        {cmGuarded, cgCount, false},
    };
    for (const Case& c : cases) {
        // CancelMode is written directly; modes 3 and -1 lie outside the three modes and read as
        // closed.
        FighterRecords[0].CancelMode = c.mode;
        EXPECT_EQ(CancelGroupOpen(0, c.group), c.open) << "mode " << c.mode << " group " << c.group;
    }
}

TEST(CancelGroupOpen, EachModeReadsItsOwnRow) {
    // none {0}, guard {3}, hit {7}
    SetCancelFlags(1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    struct Case {
        int32_t mode;
        int32_t openGroup;
    };
    // Each mode must report only its own row's set group as open, whatever the other rows hold.
    for (const Case c : {Case{cmNone, cgMove}, Case{cmGuarded, cgJumpDash}, Case{cmHit, cgMaxSuper}}) {
        FighterRecords[1].CancelMode = c.mode;
        for (int32_t g = 0; g < cgCount; ++g) {
            EXPECT_EQ(CancelGroupOpen(1, g), g == c.openGroup) << "mode " << c.mode << " group " << g;
        }
    }
}

TEST(FrameData, StoresStartupAndTotalAndIgnoresReserved) {
    // 77 and 88 go to the reserved parameters and appear in neither field.
    SetFrameData(1, 5, 14, 77, 88);
    EXPECT_EQ(FighterRecords[1].FrameDataStartup, 5);
    EXPECT_EQ(FighterRecords[1].FrameDataTotal, 14);
    // The 16-bit signed extremes come back intact.
    SetFrameData(1, -32768, 32767);
    EXPECT_EQ(FighterRecords[1].FrameDataStartup, -32768);
    EXPECT_EQ(FighterRecords[1].FrameDataTotal, 32767);
}

TEST(Setters, WritingSlotOneLeavesSlotZeroUntouched) {
    RecordSnapshot slot0;
    slot0.Take(0);
    SetAttackBytes(1, {1, 2, 3, 4, 5, 6, 7});
    SetObjectAttackBytes(1, 0, {1, 2, 3, 4, 5, 6, 7});
    SetCancelFlags(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    SetFrameData(1, 3, 9);
    EXPECT_TRUE(slot0.Unchanged());
    // AttackClass 7 confirms that the slot 1 writes did take place.
    EXPECT_EQ(FighterRecords[1].Attack.AttackClass, 7);
}

}  // namespace
