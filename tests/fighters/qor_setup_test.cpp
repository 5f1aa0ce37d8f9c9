// Qor's setup: its table passes the kit's checks and fills either side as listed; it writes nothing outside
// its fields (limits only on its scattered kinds); its item gauge shows WorkVars[1] and turns it into both
// damage percentages; the roster knows it by name and puts it at 7.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>

#include "fighters/kit/fighter_def.h"
#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "platform/reset.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_setup_test {

namespace {

using fighter_test::Own;

// Fill byte spread over a whole record before the setup runs; any byte that still holds it
// afterwards was not written by the setup.
constexpr unsigned char kPattern = 0xA5;

// Fixture on the Qor sandbox that adds a way to drop objects straight into the own side's slots
// for the limit test.
class QorSetup : public QorSandbox {
protected:
    // Marks the own side's slot at index live, with the given kind and frame 0, so the limit check
    // counts it as a live object of that kind. The slot is returned for further edits.
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        return o;
    }
};

// Thirteen kinds, matching the thirteen LimitPairs the table test expects.
constexpr int32_t kLimitedKinds[] = {1, 2, 3, 4, 5, 6, 7, 24, 25, 26, 33, 34, 35};

// Gives the limit the setup should leave for a kind: 32 for kind 1, 1 for any other listed kind,
// and 0 otherwise. For example, kind 33 gives 1 and kind 8 gives 0; in the write test a 0 means
// the byte must keep kPattern.
uint8_t ExpectedLimit(int32_t kind) {
    if (kind == 1) return 32;
    for (int32_t k : kLimitedKinds) {
        if (k == kind) return 1;
    }
    return 0;
}

TEST_F(QorSetup, ItsTableKeepsToTheKitsRangesWithTheListedCounts) {
    const kit::FighterDef& def = QorDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 71u);
    EXPECT_EQ(def.Kinds.size(), 36u);
    EXPECT_TRUE(def.KindLimits.empty());
    EXPECT_EQ(def.LimitPairs.size(), 13u);
    EXPECT_EQ(def.Sounds.size(), 18u);
    EXPECT_EQ(def.QuoteCells.size(), 9u);
    // Ascending, and every number of 1280..1370 but the twenty without a move of their own.
    const std::set<int32_t> unlisted{1289, 1302, 1303, 1304, 1312, 1313, 1314, 1315, 1316, 1317,
                                     1319, 1321, 1322, 1323, 1325, 1329, 1330, 1331, 1332, 1333};
    // Starts below every listed number so the first action passes. Each later one must be strictly
    // greater, which also rules out duplicates.
    int32_t previous = 0;
    for (const kit::OwnAction& a : def.OwnActions) {
        EXPECT_GT(a.Action, previous);
        previous = a.Action;
        EXPECT_EQ(unlisted.count(a.Action), 0u) << a.Action;
        EXPECT_TRUE(a.Action >= 1280 && a.Action <= 1370) << a.Action;
    }
}

TEST_F(QorSetup, FillsEitherSideWithItsValues) {
    // Both record slots are checked, so the setup must fill side 0 and side 1 alike.
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 7);
        EXPECT_EQ(r.CpuThink, QorCpuThink);
        EXPECT_EQ(r.GaugeHook, QorGaugeHook);
        EXPECT_EQ(r.GroundReader, QorGroundReader);
        EXPECT_EQ(r.CrouchReader, QorGroundReader);
        EXPECT_EQ(r.AirReader, QorAirReader);
        EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[qrLongLanding]);
        EXPECT_EQ(r.ActionHandlers[actBackStep], r.ActionHandlers[qrBackDash]);
        // The unlisted numbers and everything above 1370 play the far light punch.
        for (int32_t a : {1289, 1302, 1317, 1333, 1371, 2000, actLastAction}) {
            EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[qrFarLP]) << a;
        }
        // Kinds with no handler of their own, such as 0, 37 and 127, must share kind 1's handler.
        for (int32_t k : {0, 37, 127}) EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << k;
        // Every kind is checked, so on a fresh record each kind outside kLimitedKinds must read 0.
        for (int32_t k = 0; k < kObjectKinds; ++k) EXPECT_EQ(r.ObjectKindLimits[k], ExpectedLimit(k)) << k;

        const int32_t constants[] = {r.AirDrag,
                                     r.GroundFriction,
                                     r.SpeedPercent,
                                     r.DamageDealtPercent,
                                     r.DamageTakenPercent,
                                     r.RoundRecoveryBonus,
                                     r.RoundMinimumLife,
                                     r.SwingRate,
                                     r.SwingAmount,
                                     r.GuardMaxGainOnCrush,
                                     r.StockDamageBonus,
                                     r.GravityStart,
                                     r.ImpactDamage,
                                     r.CpuRange,
                                     r.CpuDashMargin};
        // Paired with constants by position; the printed index names the field, e.g. index 9 is
        // GuardMaxGainOnCrush, expected 7500.
        const int32_t expected[] = {104, 120, 99, 100, 100, 2, 46, 4, 2, 7500, 0, 24, 2450, 7600, 600};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        // Exact floating comparison, which holds only if the record stores the same double
        // literal.
        EXPECT_EQ(r.GravityGrowth, 0.98);

        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "QOR\\QOR.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "QOR\\QOR_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "QOR\\QOR");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "QOR\\QOR_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "QOR\\QOR.DGE");
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            // Palette slot 0 takes PA1 and every other slot PA2, while every effect palette slot
            // takes the same file.
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]), i == 0 ? "QOR\\QOR_PA1.BMP" : "QOR\\QOR_PA2.BMP")
                << i;
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "QOR\\QOR_eff.BMP") << i;
        }
        EXPECT_EQ(r.SpriteSheetHeight, 8192);
        EXPECT_EQ(r.EffectSheetHeight, 4096);

        // Three quotes over cells 0-8, lines of the listed lengths, the rest empty.
        EXPECT_EQ(r.VictoryQuoteCount, 3);
        // One expected length per cell 0-8; a 0 means that cell stays empty.
        const size_t lengths[] = {24, 26, 0, 16, 0, 0, 26, 22, 0};
        for (int32_t c = 0; c < 9; ++c)
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]).size(), lengths[c]) << c;
        // Its clips fill its side's bank at slots 0-13 and 28-31 only.
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            // Bank index is slot + 1, so side 0 fills bank 1 and side 1 fills bank 2. Slots 0-13
            // and fsJump onward must hold a clip, and the slots between must be empty.
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 13 || s >= fsJump) << s;
        }
    }
}

// Over a record another fighter filled, the setup writes the limits of its thirteen kinds only (kinds 8-23
// and 27-32 keep the other fighter's), and nothing else outside its fields.
TEST_F(QorSetup, WritesNothingOutsideItsFields) {
    // Fills record 0 with the pattern before SetupQor(0), so any field the setup skips still reads
    // as the pattern afterwards.
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    SetupQor(0);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        const uint8_t limit = ExpectedLimit(k);
        // A limited kind must now hold its limit and an unlimited one the pattern byte. For
        // example, kind 1 becomes 32 and kind 8 stays kPattern.
        EXPECT_EQ(r.ObjectKindLimits[k], limit == 0 ? kPattern : limit) << k;
    }
    // Cells from 9 to the end of the quote table lie beyond Qor's nine and must keep the pattern
    // as their length.
    for (int32_t c = 9; c < kVictoryQuotes * kVictoryQuoteLines; ++c) {
        EXPECT_EQ(r.VictoryQuotes[c].Length, kPattern) << c;
    }
    TActionHandler pattern;
    // Builds a handler of pattern bytes so untouched record handlers can be compared byte for byte
    // with memcmp.
    std::memset(static_cast<void*>(&pattern), kPattern, sizeof(pattern));
    // A sample of action numbers outside Qor's own range; these must keep the pattern.
    for (int32_t a : {actGuardPoseStand, 2, 100, 451, 599, 1279}) {
        EXPECT_EQ(std::memcmp(&r.ActionHandlers[a], &pattern, sizeof(pattern)), 0) << a;
    }
    // Four pattern bytes read as one int32. The setup writes neither the gauge maximum nor the
    // item variable; the gauge hook sets the maximum on its calls.
    EXPECT_EQ(r.ExtraGaugeMax, static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.WorkVars[kQorItemVar], static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.CharacterId, 7);
    // The two push references must point into this same record, not hold pattern bytes.
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
}

// One figure of kind 33 at most, 32 of kind 1.
TEST_F(QorSetup, ItsLimitsAdmitOneFigure) {
    EXPECT_TRUE(ObjectKindBelowLimit(0, qkFigure));
    Put(0, qkFigure);
    EXPECT_FALSE(ObjectKindBelowLimit(0, qkFigure));
    // Side 1 has no figure in its own slots, so it is still below the limit.
    EXPECT_TRUE(ObjectKindBelowLimit(1, qkFigure));  // the other side counts its own
    // Slots 1-31 hold 31 kind-1 objects, one below the limit of 32. Slot 32 makes 32, which
    // reaches it.
    for (int32_t i = 1; i < 32; ++i) Put(i, 1);
    EXPECT_TRUE(ObjectKindBelowLimit(0, 1));
    Put(32, 1);
    EXPECT_FALSE(ObjectKindBelowLimit(0, 1));
    // Kind 8 gets limit 0, so the check fails even with no kind-8 object alive.
    EXPECT_FALSE(ObjectKindBelowLimit(0, 8));  // no limit of its own after a load
}

TEST_F(QorSetup, TheRosterFindsItByName) {
    // Lookup ignores case, and a prefix such as "qo" finds nothing.
    EXPECT_EQ(FindFighterDef("qor"), &QorDef());
    EXPECT_EQ(FindFighterDef("QOR"), &QorDef());
    EXPECT_EQ(FindFighterDef("qo"), nullptr);
}

}  // namespace

// The item gauge: WorkVars[1] shown up to 2048 (0 when below 1), and value div 100 + 100 as both damage
// percentages, on every call.
TEST(QorGauge, ShowsTheItemGaugeAndScalesDamageBothWays) {
    // Each case gives the item count, the gauge value shown and the percentage for both sides.
    // Traced: 2500 is capped to 2048, and 2048 div 100 + 100 = 120; 199 gives 1 + 100 = 101; -40
    // shows 0, giving 100.
    const struct {
        int32_t Items;
        int32_t Value;
        int32_t Percent;
    } cases[] = {{2500, 2048, 120}, {2048, 2048, 120}, {2047, 2047, 120}, {199, 199, 101},
                 {99, 99, 100},     {1, 1, 100},       {0, 0, 100},       {-40, 0, 100}};
    for (const auto& c : cases) {
        // Reset before each case so nothing carries over from the previous one; the reset after
        // the loop leaves the globals reset for later tests.
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[0];
        r.WorkVars[kQorItemVar] = c.Items;
        // Stale values the hook must overwrite on every call, not only raise.
        r.DamageDealtPercent = 77;
        r.DamageTakenPercent = 66;
        // Label cells are filled with 40 + i so writes show. The hook must put values 0-25 in
        // cells 0-9 and -1 in cell 10, and leave cell 11 onward alone.
        for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) r.ExtraGaugeLabel[i] = 40 + i;
        QorGaugeHook(0);
        EXPECT_EQ(r.ExtraGaugeValue, c.Value) << c.Items;
        EXPECT_EQ(r.ExtraGaugeVisible, 1) << c.Items;
        EXPECT_EQ(r.ExtraGaugeMax, 2048) << c.Items;
        EXPECT_EQ(r.ExtraGaugeColour, 231) << c.Items;
        EXPECT_EQ(r.ExtraGaugeStyle, 0) << c.Items;
        EXPECT_EQ(r.DamageDealtPercent, c.Percent) << c.Items;
        EXPECT_EQ(r.DamageTakenPercent, c.Percent) << c.Items;
        EXPECT_EQ(r.WorkVars[kQorItemVar], c.Items) << "the gauge itself is only read";
        for (int32_t k = 0; k < 10; ++k)
            EXPECT_TRUE(r.ExtraGaugeLabel[k] >= 0 && r.ExtraGaugeLabel[k] < 26) << k;
        EXPECT_EQ(r.ExtraGaugeLabel[10], -1);
        for (int32_t k = 11; k < kExtraGaugeLabelLength; ++k) EXPECT_EQ(r.ExtraGaugeLabel[k], 40 + k) << k;
        EXPECT_EQ(FighterRecords[1].ExtraGaugeVisible, 0) << "the other side is left alone";
    }
    plat::ResetAllState();
}

TEST(QorRoster, RegisteringTheRosterPutsItAtSeven) {
    // Empties kQorId's entry while keeping what it held. RegisterRoster must then put SetupQor
    // there, and the old entry is put back afterwards so later tests see the registry unchanged.
    const TFighterSetup before = RegisterFighterSetup(kQorId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kQorId), SetupQor);
    RegisterFighterSetup(kQorId, before);
}

}  // namespace qor_setup_test
