// The wider tables: full rows and fixed sets of fields, the held opponent's cell, a kind's own flash
// colours and its line and hit fields, and scattered kind limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fighters/kit/def_print.h"
#include "fighters/kit/kit.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/framework/record_snapshot.h"

namespace kit_tables_test {

namespace {

using namespace kit;

// The action number SetUp puts both records on; the tests run each table directly through
// RunAction, one call at a time, not through an installed handler.
constexpr int32_t kOwnMove = 1350;

// Every fixed entry used: eleven fields, then the first again with another value (the later write stands).
// The row's eight extras come after the fixed ones, so its GuardDamagePercent replaces theirs.
constexpr ActionRow kFullRows[] = {
    {.At = FramesFrom(0),
     .Extras = {{F::NoClash, 1},
                {F::GuardDamagePercent, 260},
                kit::HitStop(16),
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                {F::AutoHit, 1},
                {F::HitsLying, 1}}},
};
// No End is given, yet one call at frame 3 leaves the counter at 4. In the listing the single
// kit::HitStop(16) extra shows as two fields, HitStopOverride 1 and HitStopFrames 16.
constexpr ActionDef kFull{.Name = "full",
                          .Every = {{F::CounterOnStrike, 1364},
                                    {F::CounterOnAir, 1365},
                                    {F::CounterOnLow, 1366},
                                    {F::HoldOffsetX, 1600},
                                    {F::HoldOffsetY, -200},
                                    {F::HeldPosture, 0},
                                    {F::ReceivedPushStrength, 3},
                                    {F::PushStrength, -2},
                                    {F::ComboCost, 12},
                                    {F::GuardDamagePercent, 120},
                                    {F::PushOff, 1},
                                    {F::CounterOnStrike, 1302}},
                          .Rows = kFullRows};

// Both slots start on kOwnMove at frame 0 with no next action queued (-1). Each slot's CommonCells
// is filled with its own numbers, so a value read back shows which slot's table it came from.
class KitTables : public testing::Test {
protected:
    void SetUp() override {
        for (int32_t s = 0; s < 2; ++s) {
            TFighterRecord& r = FighterRecords[s];
            r.Action = kOwnMove;
            r.ActionFrame = 0;
            r.NextAction = -1;
            // Slot 0 holds 1000 + n and slot 1 holds 2000 + n. For example, entry 5 is 1005 in
            // slot 0 and 2005 in slot 1.
            for (int32_t n = 0; n < kCommonCellCount; ++n) r.CommonCells.Entries[n] = 1000 * (s + 1) + n;
        }
    }
    // The frame is set before the call, so the row chosen depends only on `frame`. The slot
    // defaults to 0.
    static void RunAt(const ActionDef& def, int32_t frame, int32_t slot = 0) {
        FighterRecords[slot].ActionFrame = frame;
        RunAction(slot, def);
    }
};

// HeldPosture and PushOff are preset to the opposite of what the table writes, so a skipped write
// would show as a wrong value rather than a coincidental match.
TEST_F(KitTables, TwelveFixedFieldsAndEightRowExtrasAreAllWrittenInOrder) {
    TFighterRecord& r = FighterRecords[0];
    r.HeldPosture = 2;
    r.PushOff = 0;
    RunAt(kFull, 3);
    const struct {
        const char* name;
        int32_t got, want;
    } cases[] = {
        {"CounterOnStrike", r.CounterOnStrike, 1302},  // the twelfth entry, after the first
        {"CounterOnAir", r.CounterOnAir, 1365},
        {"CounterOnLow", r.CounterOnLow, 1366},
        {"HoldOffsetX", r.HoldOffsetX, 1600},
        {"HoldOffsetY", r.HoldOffsetY, -200},
        {"HeldPosture", r.HeldPosture, 0},
        {"ReceivedPushStrength", r.ReceivedPushStrength, 3},
        {"PushStrength", r.PushStrength, -2},
        {"ComboCost", r.ComboCost, 12},
        {"PushOff", r.PushOff, 1},
        {"GuardDamagePercent", r.GuardDamagePercent, 260},  // the row after the fixed set
        {"NoClash", r.NoClash, 1},
        {"HitStopOverride", r.HitStopOverride, 1},
        {"HitStopFrames", r.HitStopFrames, 16},
        {"UnguardableStand", r.UnguardableStand, 1},
        {"UnguardableCrouch", r.UnguardableCrouch, 1},
        {"UnguardableAir", r.UnguardableAir, 1},
        {"AutoHit", r.AutoHit, 1},
        {"HitsLying", r.HitsLying, 1},
    };
    // Each failure message carries the field's name, since all cases share one loop.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
    // One call moves the counter on by one, from 3 to 4.
    EXPECT_EQ(r.ActionFrame, 4);
}

// The fixed line keeps the written order, including the repeated CounterOnStrike, and its 120 is
// still listed even though the row's 260 is what ends up in the record. The row line starts with
// the row's first frame, 0.
TEST_F(KitTables, NewFieldsAreNamedInListings) {
    const std::string text = FormatActionDef(kFull);
    for (const char* part : {"fixed: CounterOnStrike 1364, CounterOnAir 1365, CounterOnLow 1366, HoldOffsetX "
                             "1600, HoldOffsetY -200, "
                             "HeldPosture 0, ReceivedPushStrength 3, PushStrength -2, ComboCost 12, "
                             "GuardDamagePercent 120, PushOff 1, "
                             "CounterOnStrike 1302\n",
                             "  0 on: NoClash 1, GuardDamagePercent 260, HitStopOverride 1, HitStopFrames "
                             "16, UnguardableStand 1, "
                             "UnguardableCrouch 1, UnguardableAir 1, AutoHit 1, HitsLying 1\n"}) {
        // On a miss the whole listing is printed so the differing text can be seen.
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    }
}

// The held opponent shows its own CommonCells entry; an entry outside the table shows cell 0.
constexpr ActionRow kHoldRows[] = {
    {.At = Frames(0, 3), .Cell = 78, .HeldEntry = 5},
    {.At = Frame(4), .Cell = 79, .HeldEntry = 90},
    {.At = Frame(5), .Cell = 80, .HeldEntry = 0},
    {.At = Frame(6), .Cell = 81, .HeldEntry = -7},
    {.At = FramesFrom(7), .Cell = 82},
};
// No End is given, so from frame 7 on the last row stays in force.
constexpr ActionDef kHold{.Name = "hold", .Rows = kHoldRows};

// Slot 0 reads slot 1's table. Frame 0 gives entry 5, which is 2005. Entries 90 and -7 fall
// outside the table and give 0, and entry 0 gives 2000. At frame 7 the row has no HeldEntry, so
// the preset 55 stays. Slot 1 reads slot 0's table and gets 1005 and 1000.
TEST_F(KitTables, HeldEntryReadsTheOpponentsCommonCellsBoundsChecked) {
    const struct {
        int32_t slot, frame, heldCell;
    } cases[] = {
        {0, 0, 2005}, {0, 3, 2005}, {0, 4, 0}, {0, 5, 2000}, {0, 6, 0},
        {0, 7, 55},   {1, 0, 1005}, {1, 4, 0}, {1, 5, 1000},
    };
    for (const auto& c : cases) {
        TFighterRecord& r = FighterRecords[c.slot];
        // Preset before each run so a row that does not write HeldCell leaves 55 behind.
        r.HeldCell = 55;
        RunAt(kHold, c.frame, c.slot);
        EXPECT_EQ(r.HeldCell, c.heldCell) << "slot " << c.slot << " frame " << c.frame;
    }
    // The listing names HeldEntry only on rows that set it.
    EXPECT_EQ(FormatRow(kHoldRows[0]), "cell 78; HeldCell entry 5");
    EXPECT_EQ(FormatRow(kHoldRows[4]), "cell 82");
}

// Kinds: a flash in the kind's own colours, thessa's colours by default, and the object fields a kind
// table can now set.
constexpr KindDef kOwnFlash{
    .Name = "own flash", .Flash = true, .FlashRed = 160, .FlashGreen = 56, .FlashBlue = -8};
// FlashCycle 1 is carried into the object's HitFlashCycle along with the three colours.
constexpr KindDef kRampFlash{
    .Name = "ramp flash", .Flash = true, .FlashRed = 28, .FlashGreen = 8, .FlashBlue = 32, .FlashCycle = 1};
// With Flash on and no colours written, the object gets 128, 64, -16.
constexpr KindDef kDefaultFlash{.Name = "default flash", .Flash = true};
// Colours and a cycle are given but Flash is off, so none of the flash fields are written. They
// keep the -1 and 0 the loop presets.
constexpr KindDef kNoFlash{
    .Name = "no flash", .FlashRed = 1, .FlashGreen = 2, .FlashBlue = 3, .FlashCycle = 1};

TEST_F(KitTables, KindFlashColoursAndCycleComeFromTheDef) {
    const struct {
        const KindDef* def;
        int32_t on, red, green, blue, cycle;
    } cases[] = {
        {&kOwnFlash, 1, 160, 56, -8, 0},
        {&kRampFlash, 1, 28, 8, 32, 1},
        {&kDefaultFlash, 1, 128, 64, -16, 0},
        {&kNoFlash, 0, -1, -1, -1, 0},
    };
    // The same object 9 of slot 0 is reused, so every flash field is reset before each RunKind.
    for (const auto& c : cases) {
        TFighterObject& o = FighterRecords[0].Objects[9];
        o.Live = 1;
        o.Frame = 0;
        o.FlashTargetOnHit = 0;
        o.HitFlashRed = o.HitFlashGreen = o.HitFlashBlue = -1;
        o.HitFlashCycle = 0;
        RunKind(0, 9, *c.def);
        // Each failure message names the kind, since all cases run on one object.
        EXPECT_EQ(o.FlashTargetOnHit, c.on) << c.def->Name;
        EXPECT_EQ(o.HitFlashRed, c.red) << c.def->Name;
        EXPECT_EQ(o.HitFlashGreen, c.green) << c.def->Name;
        EXPECT_EQ(o.HitFlashBlue, c.blue) << c.def->Name;
        EXPECT_EQ(o.HitFlashCycle, c.cycle) << c.def->Name;
    }
}

// Ten object fields set from the kind's Every list, each checked below by value and by its listed
// name.
constexpr KindDef kLineKind{.Name = "line",
                            .Every = {{OF::SpawnKindOnGuard, 93},
                                      {OF::NoClash, 1},
                                      {OF::NoDamage, 1},
                                      {OF::HitsOwner, 1},
                                      {OF::KeepOwnerHitFlag, 1},
                                      {OF::HitsWithoutContact, 1},
                                      {OF::Facing, 0},
                                      {OF::CustomVisual, 1},
                                      {OF::LineStyle, lsLightning2},
                                      {OF::LineCount, 16}}};

TEST_F(KitTables, KindTablesSetGuardSpawnHitRulesFacingAndLines) {
    TFighterObject& o = FighterRecords[1].Objects[40];
    // The object is zeroed so that only the kind's writes stand out. Facing is then set to 1 so
    // that the table's 0 is seen as a write.
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    o.Live = 1;
    o.Facing = 1;
    RunKind(1, 40, kLineKind);
    const struct {
        ObjectField which;
        const char* name;
        int32_t got, want;
    } cases[] = {
        {OF::SpawnKindOnGuard, "SpawnKindOnGuard", o.SpawnKindOnGuard, 93},
        {OF::NoClash, "NoClash", o.NoClash, 1},
        {OF::NoDamage, "NoDamage", o.NoDamage, 1},
        {OF::HitsOwner, "HitsOwner", o.HitsOwner, 1},
        {OF::KeepOwnerHitFlag, "KeepOwnerHitFlag", o.KeepOwnerHitFlag, 1},
        {OF::HitsWithoutContact, "HitsWithoutContact", o.HitsWithoutContact, 1},
        {OF::Facing, "Facing", o.Facing, 0},
        {OF::CustomVisual, "CustomVisual", o.CustomVisual, 1},
        {OF::LineStyle, "LineStyle", o.LineStyle, lsLightning2},
        {OF::LineCount, "LineCount", o.LineCount, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.name;
        // ObjectFieldName must return the same text the case uses as its label.
        EXPECT_STREQ(ObjectFieldName(c.which), c.name);
    }
}

// Scattered limits: thessa's table with her range replaced by pairs and no sounds (nothing to load).
FighterDef WithPairs(std::span<const LimitPair> pairs, std::span<const uint8_t> range = {},
                     int32_t first = 1) {
    // A copy of thessa's table with sounds emptied, so nothing has to be loaded. The limit range
    // is replaced by `range` starting at kind `first`, and `pairs` is added.
    FighterDef def = *FindFighterDef("thessa");
    def.Sounds = {};
    def.KindLimits = range;
    def.FirstLimitKind = first;
    def.LimitPairs = pairs;
    return def;
}

// Every limit is preset to 7. With an empty range, only kinds 1 and 3 change.
TEST_F(KitTables, LimitPairsWriteOnlyTheirKindsAfterTheRangeInListedOrder) {
    TFighterRecord& r = FighterRecords[0];
    constexpr LimitPair kPairs[] = {{1, 32}, {3, 1}};
    for (uint8_t& l : r.ObjectKindLimits) l = 7;
    ApplyFighterDef(0, WithPairs(kPairs));
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        const int32_t want = k == 1 ? 32 : k == 3 ? 1 : 7;
        EXPECT_EQ(r.ObjectKindLimits[k], want) << "kind " << k;
    }

    // The pairs name kind 5 twice and also the edge kinds 0 and 127.
    constexpr LimitPair kTwice[] = {{5, 2}, {127, 4}, {5, 9}, {0, 3}};
    constexpr uint8_t kRange[] = {6, 6, 6};
    for (uint8_t& l : r.ObjectKindLimits) l = 7;
    // The range sets kinds 4-6 to 6, then the pairs are applied in order. Kind 5 becomes 2 and
    // then 9, so the later pair wins. Kinds 3, 7 and 126 keep their 7.
    ApplyFighterDef(0, WithPairs(kTwice, kRange, 4));
    const struct {
        int32_t kind, limit;
    } cases[] = {{0, 3}, {3, 7}, {4, 6}, {5, 9}, {6, 6}, {7, 7}, {126, 7}, {127, 4}};
    for (const auto& c : cases) EXPECT_EQ(r.ObjectKindLimits[c.kind], c.limit) << "kind " << c.kind;

    // The listing gives the pair count, then each pair in written order, including the repeat.
    EXPECT_NE(FormatFighterDef(WithPairs(kTwice)).find("\nlimit pairs: 4: (5, 2) (127, 4) (5, 9) (0, 3)\n"),
              std::string::npos);
}

// CheckFighterDef returns an empty string for a good table, and a message naming the fighter and
// the kind otherwise. The edges 0 and 127 pass.
TEST_F(KitTables, LimitPairOutsideTheKindsIsRefusedAndNeverStored) {
    constexpr LimitPair kGood[] = {{0, 1}, {127, 1}};
    EXPECT_EQ(CheckFighterDef(WithPairs(kGood)), "");
    const struct {
        int32_t kind;
        const char* fault;
    } cases[] = {
        {-1, "thessa: kind limit for kind -1 outside 0..127"},
        {128, "thessa: kind limit for kind 128 outside 0..127"},
        {INT32_MIN, "thessa: kind limit for kind -2147483648 outside 0..127"},
    };
    for (const auto& c : cases) {
        // The bad pair comes after a good one, so a table that stored pairs as it went would
        // already have written kind 3.
        const LimitPair pairs[] = {{3, 2}, {c.kind, 9}};
        EXPECT_EQ(CheckFighterDef(WithPairs(pairs)), c.fault);

        const LimitPair good[] = {{3, 2}};
        // Applying the good table first gives a known state that includes kind 3's limit of 2.
        ApplyFighterDef(0, WithPairs(good));
        RecordSnapshot before;
        before.Take(0);
        ApplyFighterDef(0, WithPairs(pairs));
        // The snapshot is taken after the good apply, so any write at all from the refused table,
        // even to kind 3, would fail this check.
        EXPECT_TRUE(before.Unchanged()) << c.kind;
    }
}

}  // namespace

}  // namespace kit_tables_test
