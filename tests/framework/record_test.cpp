/*
 * Checks the fighter record both at compile time and at run time. At compile time it covers that a
 * record cannot be copied or moved, and the array extents, byte sizes and field offsets pinned by
 * static_assert. At run time it covers the state plat::ResetAllState leaves: every handler entry
 * filled with a callable stub, push references aimed at the record's own fields, and play state
 * zeroed. It also covers OpponentSlot, the repair of a single slot by InstallSafeHandlers,
 * length-prefixed short strings, victory quote cell indexing and the bounds of the common cell
 * table.
 */
#include "framework/record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "framework/safe_handlers.h"
#include "platform/reset.h"
#include "record_snapshot.h"

namespace {

// A record is never copied: `auto r = FighterRecords[s]` must not compile.
static_assert(!std::is_copy_constructible_v<TFighterRecord>);
static_assert(!std::is_copy_assignable_v<TFighterRecord>);
static_assert(!std::is_move_constructible_v<TFighterRecord>);
// With copy and move both deleted, a record can only be reached by reference, as every test below
// does.
static_assert(std::is_trivially_destructible_v<TFighterRecord>);

// Layout the data-file readers and the object table rely on.
static_assert(sizeof(TAttackBytes) == 7);
static_assert(sizeof(TSpriteRect) == 28);
static_assert(sizeof(TCellBoxes) == 84);
static_assert(sizeof(TCellAnchor) == 8);
static_assert(sizeof(TCommonActionCells) == 344);
static_assert(offsetof(TAttackBytes, AttackClass) == 0);
static_assert(offsetof(TAttackBytes, CounterVsAirborne) == 6);
static_assert(std::extent_v<decltype(TFighterRecord::ActionHandlers)> == 2561);
static_assert(std::extent_v<decltype(TFighterRecord::OwnActionUses)> == 1281);
static_assert(std::extent_v<decltype(TFighterRecord::InputHistory)> == 180);
static_assert(std::extent_v<decltype(TFighterRecord::ShortHistory)> == 30);
static_assert(std::extent_v<decltype(TFighterRecord::WorkVars)> == 31);
static_assert(std::extent_v<decltype(TFighterRecord::SpriteRects), 1> == 512);
static_assert(std::extent_v<decltype(TFighterRecord::CellBoxes), 1> == 1024);
static_assert(std::extent_v<decltype(TFighterRecord::Objects)> == 64);
static_assert(std::extent_v<decltype(TFighterRecord::VictoryQuotes)> == 96);
static_assert(std::extent_v<decltype(TFighterRecord::Trail)> == 60);
// JumpKind and WorkVars are the 32 consecutive int32 the match reset clears.
static_assert(offsetof(TFighterRecord, WorkVars) == offsetof(TFighterRecord, JumpKind) + 4);
// Field order where later code depends on it.
static_assert(offsetof(TFighterRecord, CancelOnNone) < offsetof(TFighterRecord, CancelOnHit));
static_assert(offsetof(TFighterRecord, CancelOnHit) < offsetof(TFighterRecord, CancelOnGuard));
static_assert(offsetof(TFighterRecord, CharacterId) == 0);
// Pinning these field types makes a change of type fail to compile instead of silently changing
// the arithmetic done on them.
static_assert(std::is_same_v<decltype(TFighterRecord::FrameDataStartup), int16_t>);
static_assert(std::is_same_v<decltype(TFighterRecord::GravityGrowth), double>);
static_assert(std::is_same_v<decltype(TFighterRecord::FallAccel), double>);
static_assert(std::is_same_v<decltype(TFighterObject::Gravity), double>);

// The cases fit |slot - 1|: 0 and 1 swap, 2 maps to 1, 3 to 2 and -1 to 2. The static_assert at
// the end shows the function can be evaluated at compile time.
TEST(OpponentSlot, IsAbsoluteValueOfSlotMinusOne) {
    struct Case {
        int32_t slot;
        int32_t opponent;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{-1, 2}}) {
        EXPECT_EQ(OpponentSlot(c.slot), c.opponent) << c.slot;
    }
    static_assert(OpponentSlot(0) == 1 && OpponentSlot(1) == 0);
}

// Every entry of every table must be safe to call right after reset, before any fighter is loaded.
TEST(FreshRecords, EveryHandlerSlotIsCallable) {
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        // ASSERT stops at the first null entry, so the calls further down never go through a null
        // pointer.
        for (int32_t a = 0; a < actCount; ++a) ASSERT_NE(r.ActionHandlers[a], nullptr) << slot << "/" << a;
        for (int32_t k = 0; k < kObjectKinds; ++k) ASSERT_NE(r.ObjectKindHandlers[k], nullptr) << slot;
        for (TActionHandler h : {r.GroundReader, r.CrouchReader, r.AirReader, r.CpuThink, r.GaugeHook}) {
            ASSERT_NE(h, nullptr) << slot;
        }
        // Call them all; the sanitizer build catches any stray access.
        for (int32_t a = 0; a < actCount; ++a) r.ActionHandlers[a](slot);
        // The index k % kObjectSlots keeps the object index inside the table whatever the kind
        // number is.
        for (int32_t k = 0; k < kObjectKinds; ++k) r.ObjectKindHandlers[k](slot, k % kObjectSlots);
        r.GroundReader(slot);
        r.CrouchReader(slot);
        r.AirReader(slot);
        r.CpuThink(slot);
        r.GaugeHook(slot);
    }
}

// Calling every common action entry below actOwnBase and the five controllers on slot 1 must leave
// all of its record's bytes as they were.
TEST(FreshRecords, CommonEntriesAndControllersDoNothing) {
    RecordSnapshot before;
    before.Take(1);
    TFighterRecord& r = FighterRecords[1];
    for (int32_t a = 0; a < actOwnBase; ++a) r.ActionHandlers[a](1);
    r.GroundReader(1);
    r.CrouchReader(1);
    r.AirReader(1);
    r.CpuThink(1);
    r.GaugeHook(1);
    EXPECT_TRUE(before.Unchanged());
}

// The own-action entries, sampled at both ends and at 2000, must set the caller's NextAction to
// actStand. NextAction is set to -1 first so that a value left from before cannot pass.
TEST(FreshRecords, OwnEntriesReturnToStanding) {
    TFighterRecord& r = FighterRecords[0];
    for (int32_t a : {actOwnBase, actOwnBase + 1, 2000, actLastAction}) {
        r.NextAction = -1;
        r.ActionHandlers[a](0);
        EXPECT_EQ(r.NextAction, actStand) << a;
    }
    // Slot 1 still holds the zero from reset, so the handler wrote only to the slot it was given.
    EXPECT_EQ(FighterRecords[1].NextAction, 0);  // only the caller's record
}

// The free-object stub clears Live only at the given index. Index 64 or -1, slot 7, and an action
// entry called with slot -3 must write nothing, which is checked through object 41 still being
// live.
TEST(FreshRecords, KindHandlersFreeTheirObject) {
    TFighterRecord& r = FighterRecords[1];
    r.Objects[40].Live = 1;
    r.Objects[41].Live = 1;
    r.ObjectKindHandlers[127](1, 40);
    EXPECT_EQ(r.Objects[40].Live, 0);
    EXPECT_EQ(r.Objects[41].Live, 1);
    // A stray index or slot does nothing rather than write outside the table.
    r.ObjectKindHandlers[0](1, 64);
    r.ObjectKindHandlers[0](1, -1);
    r.ObjectKindHandlers[0](7, 0);
    r.ActionHandlers[actOwnBase](-3);
    EXPECT_EQ(r.Objects[41].Live, 1);
}

// PointsIntoFighterRecords is true for the push references and false for a local, for null, and
// for the one-past-the-end address of the record array.
TEST(FreshRecords, PushReferencesPointAtTheRecordsOwnFields) {
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.PushVelocityRef, &r.VelocityX) << slot;
        EXPECT_EQ(r.PushStrengthRef, &r.PushStrength) << slot;
        EXPECT_TRUE(PointsIntoFighterRecords(r.PushVelocityRef));
    }
    int32_t outside = 0;
    EXPECT_FALSE(PointsIntoFighterRecords(&outside));
    EXPECT_FALSE(PointsIntoFighterRecords(nullptr));
    EXPECT_FALSE(PointsIntoFighterRecords(&FighterRecords[kFighterSlots]));
}

// Slot 2 gets play state set, handlers nulled and a push reference aimed at slot 0. Reset must
// zero the play state, put back DoNothing and DoFreeObject, and aim the reference at slot 2's own
// field again.
TEST(FreshRecords, ResetZeroesPlayStateAndReinstallsHandlers) {
    TFighterRecord& r = FighterRecords[2];
    r.Life = 12345;
    r.FallAccel = 48.0;
    r.Objects[10].Live = 1;
    r.InputHistory[179] = 7;
    r.VictoryQuoteCount = 3;
    r.ActionHandlers[5] = nullptr;
    r.CpuThink = nullptr;
    r.ObjectKindHandlers[9] = nullptr;
    r.PushStrengthRef = &FighterRecords[0].PushStrength;
    plat::ResetAllState();
    EXPECT_EQ(r.Life, 0);
    EXPECT_EQ(r.FallAccel, 0.0);
    EXPECT_EQ(r.Objects[10].Live, 0);
    EXPECT_EQ(r.InputHistory[179], 0);
    EXPECT_EQ(r.VictoryQuoteCount, 0);
    EXPECT_EQ(r.ActionHandlers[5], &DoNothing);
    EXPECT_EQ(r.CpuThink, &DoNothing);
    EXPECT_EQ(r.ObjectKindHandlers[9], &DoFreeObject);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
}

// Only slot 1 is repaired, so slot 0's nulled entry is still null afterwards, and slots 4 and -1
// change nothing.
TEST(InstallSafeHandlers, RepairsOneSlotAndLeavesTheOthers) {
    FighterRecords[0].ActionHandlers[100] = nullptr;
    FighterRecords[1].ActionHandlers[100] = nullptr;
    InstallSafeHandlers(1);
    InstallSafeHandlers(4);   // ignored
    InstallSafeHandlers(-1);  // ignored
    EXPECT_EQ(FighterRecords[0].ActionHandlers[100], nullptr);
    EXPECT_EQ(FighterRecords[1].ActionHandlers[100], &DoNothing);
}

// SetShortString stores the byte length and the bytes without any conversion, cutting input to 255
// bytes; 300 'A' bytes come back as length 255.
TEST(ShortString, KeepsBytesAsWrittenAndCutsAt255) {
    TShortString cell{};
    // CP932 for a Japanese word, stored untouched (no conversion).
    const char sjis[] = "\x83\x65\x83\x58\x83\x67";
    SetShortString(cell, std::string_view(sjis, 6));
    EXPECT_EQ(cell.Length, 6);
    EXPECT_EQ(ShortStringView(cell), std::string_view(sjis, 6));

    const std::string longText(300, 'A');
    SetShortString(cell, longText);
    EXPECT_EQ(cell.Length, 255);
    EXPECT_EQ(ShortStringView(cell), std::string(255, 'A'));

    SetShortString(cell, "NO");
    EXPECT_EQ(ShortStringView(cell), "NO");
    // After "NO" is written over 255 'A' bytes, byte 2 must be zero, so the bytes past the new
    // length are cleared.
    EXPECT_EQ(cell.Bytes[2], '\0');  // no stale tail of the longer text
}

TEST(VictoryQuotes, LineLOfQuoteQIsCell3QPlusL) {
    TFighterRecord& r = FighterRecords[0];
    SetShortString(*VictoryQuoteCell(r, 5, 2), "last line of quote five");
    EXPECT_EQ(ShortStringView(r.VictoryQuotes[17]), "last line of quote five");
    EXPECT_EQ(VictoryQuoteLine(r, 5, 2), "last line of quote five");
    SetShortString(r.VictoryQuotes[95], "end");
    EXPECT_EQ(VictoryQuoteLine(r, 31, 2), "end");
}

TEST(VictoryQuotes, OutOfRangeGivesNothing) {
    TFighterRecord& r = FighterRecords[0];
    struct Case {
        int32_t quote;
        int32_t line;
    };
    for (const Case c : {Case{-1, 0}, Case{32, 0}, Case{0, 3}, Case{0, -1}, Case{10, 5}}) {
        EXPECT_EQ(VictoryQuoteCell(r, c.quote, c.line), nullptr) << c.quote << "/" << c.line;
        EXPECT_TRUE(VictoryQuoteLine(r, c.quote, c.line).empty());
    }
}

// At reads zero for any index outside 0..85 instead of reading past Entries.
TEST(CommonCells, IndexOutsideTheTableReadsZero) {
    TFighterRecord& r = FighterRecords[1];
    r.CommonCells.Entries[0] = 11;
    r.CommonCells.Entries[85] = 99;
    EXPECT_EQ(r.CommonCells.At(0), 11);
    EXPECT_EQ(r.CommonCells.At(85), 99);
    EXPECT_EQ(r.CommonCells.At(86), 0);
    EXPECT_EQ(r.CommonCells.At(-1), 0);
}

}  // namespace
