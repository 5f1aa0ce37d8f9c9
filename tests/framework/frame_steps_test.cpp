/*
 * Tests for the per-frame steps on fighter slots 0 and 1. ApplyFighterFrameDefaults resets the
 * per-frame fields, DispatchFighterActions calls each slot's handler for its current action, and
 * ApplyNextActions starts a requested action. The defaults test fills both records with one byte
 * pattern and snapshots them. After the call it checks every listed field's value through offsetof
 * spans, then compares every remaining byte with the snapshot, so a write to an unlisted field
 * fails the test.
 */
#include "framework/frame_steps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

namespace {

// This is the byte range of one TFighterRecord field, together with its name for failure messages.
struct TFieldSpan {
    const char* name;
    size_t offset;
    size_t size;
};

// The field name is stringized for messages, and offsetof and sizeof give the field's byte range
// inside the record.
#define FIELD(f) \
    TFieldSpan { #f, offsetof(TFighterRecord, f), sizeof(TFighterRecord::f) }

// Every field the per-frame defaults may write, and the value it must hold afterwards (when the action
// is an own action past frame 0, so PushStrength keeps its value).
struct TExpected {
    TFieldSpan field;
    int64_t value;
};

// Fields of 1 byte are read as uint8_t and fields of 4 bytes as int32_t. Any other width yields
// INT64_MIN, so such a field fails unless that is its expected value.
int64_t Read(const TFighterRecord& r, const TFieldSpan& f) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r) + f.offset;
    switch (f.size) {
        case 1: return *reinterpret_cast<const uint8_t*>(p);
        case 4: return *reinterpret_cast<const int32_t*>(p);
        default: return INT64_MIN;
    }
}

// This list is built once. PrevPosture's expected 0x5A equals the fill byte, so it may be written,
// but only with the value the pattern already left there.
const std::vector<TExpected>& ResetFields() {
    static const std::vector<TExpected> fields = {
        {FIELD(GuardState), 0},
        {FIELD(DashPermit), 0},
        {FIELD(TurnRequest), 0},
        {FIELD(HitTintCycle), 0},
        {FIELD(HoldSameFacing), 0},
        {FIELD(HoldOffsetX), 0},
        {FIELD(HoldOffsetY), 0},
        {FIELD(HoldMovesSelf), 0},
        {FIELD(HeldPosture), 2},
        {FIELD(AutoHit), 0},
        {FIELD(RunDuringFreeze), 0},
        {FIELD(SpawnRunsInFreeze), 0},
        {FIELD(CellSheet), 0},
        {FIELD(BackCell), 0},
        {FIELD(BackCellSheet), 1},
        {FIELD(HitSpawnKind), 0},
        {FIELD(GuardSpawnKind), 0},
        {FIELD(SpawnKind), 0},
        {FIELD(SpawnFlip), 0},
        {FIELD(SpawnOffsetX), 0},
        {FIELD(SpawnOffsetY), 0},
        {FIELD(NoGravity), 0},
        {FIELD(NoClash), 0},
        {FIELD(ClashFirst), 0},
        {FIELD(ClashStopsAttacks), 0},
        {FIELD(NoPushback), 0},
        {FIELD(NoDamage), 0},
        {FIELD(HitsLying), 0},
        {FIELD(HitsKnockedDown), 0},
        {FIELD(GrabOpponent), 0},
        {FIELD(KeepReaction), 0},
        {FIELD(NoShadow), 0},
        {FIELD(GuardDamagePercent), 100},
        {FIELD(HitTintOn), 0},
        {FIELD(HideStage), 0},
        {FIELD(GuardedDamageBonus), 0},
        {FIELD(Afterimages), 0},
        {FIELD(HurtOff), 0},
        {FIELD(ComboCost), 0},
        {FIELD(PushOff), 0},
        {FIELD(HitStopOverride), 0},
        {FIELD(SuperFlashLevel), 0},
        {FIELD(AttackLevel), 0},
        {FIELD(CounterOnStrike), 0},
        {FIELD(CounterOnAir), 0},
        {FIELD(CounterOnLow), 0},
        {FIELD(ActionOnHit), 0},
        {FIELD(ActionOnGuard), 0},
        {FIELD(NextAction), -1},
        {FIELD(LandingAction), actStand},
        {FIELD(UnguardableStand), 0},
        {FIELD(UnguardableCrouch), 0},
        {FIELD(UnguardableAir), 0},
        {FIELD(MultiHit), 0},
        {FIELD(PrevPosture), 0x5A},
    };
    return fields;
}

// Both fighting records filled with one byte pattern (their handler slots kept callable), so any write
// the defaults make shows up.
void FillRecords(unsigned char pattern) {
    for (int32_t slot : {0, 1}) {
        // The memset also overwrites the handler pointers, so InstallSafeHandlers has to run after
        // it.
        std::memset(static_cast<void*>(&FighterRecords[slot]), pattern, sizeof(TFighterRecord));
        InstallSafeHandlers(slot);
    }
}

TEST(FighterFrameDefaults, WritesExactlyTheRestingValuesAndNothingElse) {
    FillRecords(0x5A);  // Action 0x5A5A5A5A: past frame 0 of an "own" action, not held
    static unsigned char before[2][sizeof(TFighterRecord)];
    for (int32_t slot : {0, 1})
        std::memcpy(before[slot], static_cast<const void*>(&FighterRecords[slot]), sizeof(TFighterRecord));
    // The shake values start nonzero to show that the defaults zero them.
    ShakeX = 3;
    ShakeY = -4;
    ApplyFighterFrameDefaults();
    EXPECT_EQ(ShakeX, 0);
    EXPECT_EQ(ShakeY, 0);
    for (int32_t slot : {0, 1}) {
        const TFighterRecord& r = FighterRecords[slot];
        // Each byte of every listed field is marked. The first unmarked byte that differs from the
        // snapshot fails once for that slot.
        std::vector<bool> listed(sizeof(TFighterRecord), false);
        for (const TExpected& e : ResetFields()) {
            EXPECT_EQ(Read(r, e.field), e.value) << slot << " " << e.field.name;
            for (size_t i = 0; i < e.field.size; ++i) listed[e.field.offset + i] = true;
        }
        const auto* now = reinterpret_cast<const unsigned char*>(&r);
        for (size_t i = 0; i < sizeof(TFighterRecord); ++i) {
            if (!listed[i] && now[i] != before[slot][i]) {
                ADD_FAILURE() << "slot " << slot << ": byte " << i << " changed outside the per-frame fields";
                break;
            }
        }
        // Named as left alone.
        EXPECT_EQ(r.HitArmor, 0x5A);
        EXPECT_EQ(r.CounterHitTaken, 0x5A);
        EXPECT_EQ(r.DrawInFront, 0x5A);
        EXPECT_EQ(r.AttackOff, 0x5A);
        EXPECT_EQ(r.Cell, 0x5A5A5A5A);
        EXPECT_EQ(r.PushStrength, 0x5A5A5A5A);
    }
}

TEST(FighterFrameDefaults, PushStrengthReturnsOnlyOutsideARunningOwnAction) {
    struct Case {
        int32_t action;
        int32_t frame;
        int32_t strength;
    };
    // Own actions start at 1280. At 1280 on frame 0 the strength is reset to 1, and from frame 1
    // on it keeps 4. Every action below 1280 resets it, whatever the frame.
    const Case cases[] = {{1, 5, 1}, {1279, 9, 1}, {180, 0, 1}, {1280, 0, 1}, {1280, 1, 4}, {2560, 30, 4}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        FighterRecords[1].Action = c.action;
        FighterRecords[1].ActionFrame = c.frame;
        FighterRecords[1].PushStrength = 4;
        ApplyFighterFrameDefaults();
        EXPECT_EQ(FighterRecords[1].PushStrength, c.strength) << c.action << "/" << c.frame;
    }
}

// A held fighter drops into a knockdown once its holder has left its own action.
TEST(FighterFrameDefaults, HeldFighterIsReleasedWhenTheHolderLetsGo) {
    struct Case {
        int32_t holderAction;
        int32_t heldAction;
        int32_t frame;
    };
    // A holder in 1300 or 1280 keeps the other record held at frame 9. A holder in 1279 or
    // actStand drops it into actKnockdown at frame 0.
    const Case cases[] = {
        {1300, actHeld, 9}, {1280, actHeld, 9}, {1279, actKnockdown, 0}, {actStand, actKnockdown, 0}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        FighterRecords[0].Action = c.holderAction;
        FighterRecords[1].Action = actHeld;
        FighterRecords[1].ActionFrame = 9;
        FighterRecords[1].PushStrength = 4;
        ApplyFighterFrameDefaults();
        EXPECT_EQ(FighterRecords[1].Action, c.heldAction) << c.holderAction;
        EXPECT_EQ(FighterRecords[1].ActionFrame, c.frame) << c.holderAction;
        EXPECT_EQ(FighterRecords[1].PushStrength, 1) << "the push group ran before the release";
    }
}

int32_t CallOrder[2];  // by slot: when its handler ran (1 first), 0 never
int32_t CallCount;
void Record(int32_t slot) { CallOrder[slot] = ++CallCount; }
// Changing the action to 700 inside the handler lets the dispatch see an action change.
void RecordAndChange(int32_t slot) {
    Record(slot);
    FighterRecords[slot].Action = 700;
}

TEST(FighterDispatch, RunsEachSlotsHandlerInOrderAndSkipsWhatIsNeverDispatched) {
    struct Case {
        int32_t action;
        bool dispatched;
    };
    // Slot 1 is dispatched for actions 0 to 2560, except actHeld. The values -1, 2561 and
    // INT32_MIN call nothing.
    const Case cases[] = {{0, true},    {359, true}, {actHeld, false}, {361, true},
                          {2560, true}, {-1, false}, {2561, false},    {INT32_MIN, false}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        CallCount = 0;
        CallOrder[0] = CallOrder[1] = 0;
        for (int32_t slot : {0, 1}) {
            // Every handler entry records the call, so whichever index is dispatched shows up in
            // CallOrder.
            for (int32_t a = 0; a < actCount; ++a) FighterRecords[slot].ActionHandlers[a] = Record;
        }
        FighterRecords[0].Action = 1;
        FighterRecords[1].Action = c.action;
        DispatchFighterActions();
        EXPECT_EQ(CallOrder[0], 1) << c.action;
        EXPECT_EQ(CallOrder[1], c.dispatched ? 2 : 0) << c.action;
    }
}

// HitArmor is cleared only when the action after the handler differs from PrevAction. DoNothing
// leaves slot 0 in 1290, so it keeps 1, while RecordAndChange moves slot 1 to 700, so it is
// cleared.
TEST(FighterDispatch, HitArmorIsClearedOnlyWhenTheActionChanged) {
    for (int32_t slot : {0, 1}) {
        FighterRecords[slot].HitArmor = 1;
        FighterRecords[slot].Action = 1290;
        FighterRecords[slot].PrevAction = 1290;
    }
    FighterRecords[0].ActionHandlers[1290] = DoNothing;
    FighterRecords[1].ActionHandlers[1290] = RecordAndChange;
    DispatchFighterActions();
    EXPECT_EQ(FighterRecords[0].HitArmor, 1);
    EXPECT_EQ(FighterRecords[1].HitArmor, 0);

    // A change made before the frame counts too: the previous action is what the frame started with.
    FighterRecords[0].PrevAction = 5;
    DispatchFighterActions();
    EXPECT_EQ(FighterRecords[0].HitArmor, 0);
}

TEST(FighterNextActions, RequestStartsTheActionAtFrameZeroWithNormalsShut) {
    struct Case {
        int32_t next;
        int32_t action;
        int32_t frame;
        int32_t nextAfter;
        bool applied;
    };
    // Negative requests change nothing, and even -9 stays as it is. Others start at frame 0 and
    // leave NextAction at 0, and 9999 is capped to 2560.
    const Case cases[] = {{-1, 1300, 7, -1, false}, {-9, 1300, 7, -9, false}, {0, 0, 0, 0, true},
                          {144, 144, 0, 0, true},   {2560, 2560, 0, 0, true}, {9999, 2560, 0, 0, true}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[1];
        r.Action = 1300;
        r.ActionFrame = 7;
        r.NextAction = c.next;
        // All groups in all three cancel tables are opened, so the test can show that only
        // cgNormal is shut.
        for (int32_t g = 0; g < cgCount; ++g) {
            r.CancelOnNone[g] = 1;
            r.CancelOnGuard[g] = 1;
            r.CancelOnHit[g] = 1;
        }
        ApplyNextActions();
        EXPECT_EQ(r.Action, c.action) << c.next;
        EXPECT_EQ(r.ActionFrame, c.frame) << c.next;
        EXPECT_EQ(r.NextAction, c.nextAfter) << c.next;
        const uint8_t normals = c.applied ? 0 : 1;
        EXPECT_EQ(r.CancelOnNone[cgNormal], normals) << c.next;
        EXPECT_EQ(r.CancelOnGuard[cgNormal], normals) << c.next;
        EXPECT_EQ(r.CancelOnHit[cgNormal], normals) << c.next;
        EXPECT_EQ(r.CancelOnNone[cgSpecial] & r.CancelOnGuard[cgMove] & r.CancelOnHit[cgSuper], 1) << c.next;
    }
}

}  // namespace
