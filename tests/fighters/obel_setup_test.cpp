// Obel's setup: his table keeps to the kit's ranges, loads into either side with the values he is tuned
// with, shares its routines where he does, and his kind limits and quotes are as planned.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_setup_test {

namespace {

using fighter_test::Own;

using ObelSetup = ObelSandbox;

TEST_F(ObelSetup, HisTableKeepsToTheKitsRangesAndTheRosterNamesHim) {
    const kit::FighterDef& def = ObelDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 76u);
    EXPECT_EQ(def.Kinds.size(), 39u);
    EXPECT_EQ(def.FirstLimitKind, 0);
    EXPECT_EQ(def.KindLimits.size(), 24u);
    EXPECT_EQ(def.Sounds.size(), 7u);
    EXPECT_EQ(def.QuoteCount, 3);
    EXPECT_EQ(def.QuoteCells.size(), 9u);
    EXPECT_EQ(kit::FindOwnAction(def, oblNoMove), nullptr);
    EXPECT_EQ(FindFighterDef("obel"), &def);
    EXPECT_EQ(FindFighterDef("OBEL"), &def);
    EXPECT_EQ(FindFighterDef("obe"), nullptr);
}

TEST_F(ObelSetup, StoresHisValuesIntoEitherSide) {
    for (int32_t slot = 0; slot < 2; ++slot) LoadFighter(slot, kObelId);
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 4);
        EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
        EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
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
        const int32_t expected[] = {97, 104, 97, 100, 108, 4, 60, 18, 6, 9000, 3, 24, 3400, 4100, 6200};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        EXPECT_EQ(r.GravityGrowth, 0.98);
        EXPECT_EQ(r.SpriteSheetHeight, 4800);
        EXPECT_EQ(r.EffectSheetHeight, 5600);

        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "obel\\obel.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "obel\\obel_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "obel\\obel");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "obel\\obel_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "obel\\obel.DGE");
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "obel\\obel_PA1.BMP") << i;
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "obel\\obel_eff.BMP") << i;
        }

        // Limits of kinds 0..23 as he is tuned; 24..127 stay 0, so no object of theirs is ever admitted.
        for (int32_t k = 0; k < kObjectKinds; ++k) {
            const uint8_t want = k == 1 || k == 9 || (k >= 16 && k <= 22) ? 4 : k == 2 ? 2 : k <= 23 ? 1 : 0;
            EXPECT_EQ(r.ObjectKindLimits[k], want) << k;
        }
        EXPECT_FALSE(ObjectKindBelowLimit(slot, 24));
        EXPECT_FALSE(ObjectKindBelowLimit(slot, 127));
        // His three clips and the four common ones fill his side's bank only at those slots.
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 2 || s >= fsJump) << s;
        }
    }
}

// Three quotes: the first two of two lines, the last of three; seven different plain lines.
TEST_F(ObelSetup, EveryQuoteHasItsLinesAndNoneRepeats) {
    const TFighterRecord& r = Own();
    ASSERT_EQ(r.VictoryQuoteCount, 3);
    std::set<std::string_view> seen;
    for (int32_t c = 0; c < 9; ++c) {
        const std::string_view line = ShortStringView(r.VictoryQuotes[c]);
        EXPECT_EQ(line.empty(), c == 2 || c == 5) << c;
        for (char ch : line) EXPECT_TRUE(ch >= ' ' && ch <= '~') << c;
        if (!line.empty()) {
            EXPECT_TRUE(seen.insert(line).second) << line;
        }
    }
    EXPECT_EQ(seen.size(), 7u);
}

// The numbers that share a routine run one handler; the jab's serves 1317 and every number past 1356.
TEST_F(ObelSetup, SharedNumbersRunOneHandler) {
    const TFighterRecord& r = Own();
    const struct {
        int32_t A, B;
    } same[] = {{actLandLong, oblLongLanding},
                {actBackStep, oblBackStep},
                {actLandRecover, actKnockdownRecover},
                {actAirNeutral, actAirForward},
                {actAirNeutral, actAirBack},
                {actAirNeutral, 71},
                {oblJab, oblNoMove},
                {oblJab, 1357},
                {oblJab, actLastAction}};
    for (const auto& s : same) EXPECT_EQ(r.ActionHandlers[s.A], r.ActionHandlers[s.B]) << s.A << " " << s.B;
    EXPECT_EQ(r.GroundReader, ObelGroundReader);
    EXPECT_EQ(r.CrouchReader, ObelGroundReader);
    EXPECT_EQ(r.AirReader, ObelAirReader);
    EXPECT_EQ(r.CpuThink, ObelCpuThink);
    EXPECT_EQ(r.GaugeHook, ObelGaugeHook);
    EXPECT_EQ(r.ActionHandlers[actBackStep], ObelBackStep);
    EXPECT_EQ(r.ActionHandlers[oblHop], ObelHop);
    EXPECT_EQ(r.ActionHandlers[actLandRecover], ObelRecovery);
    // A common action outside his overrides keeps the engine's handler.
    EXPECT_NE(r.ActionHandlers[actGuardPoseStand], r.ActionHandlers[oblJab]);
    // Kinds 0 and 40..127 run the default, 34 and 35 one routine.
    const kit::FighterDef& def = ObelDef();
    for (int32_t k : {0, 40, 127}) EXPECT_EQ(r.ObjectKindHandlers[k], def.DefaultKind.Run) << k;
    EXPECT_EQ(r.ObjectKindHandlers[34], r.ObjectKindHandlers[35]);
}

}  // namespace

}  // namespace obel_setup_test
