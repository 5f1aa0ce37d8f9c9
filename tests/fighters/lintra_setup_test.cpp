// Lintra's setup: her table passes the kit's checks and fills either side as listed; it writes nothing
// outside her fields; her default kind and the stand-ins behave; her stock gauge shows WorkVars[0]; the
// roster knows her by name without putting her into the game yet.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>

#include "fighters/kit/fighter_def.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "platform/reset.h"
#include "tests/fighters/lintra_sandbox.h"

namespace lintra_setup_test {

namespace {

using fighter_test::Own;

constexpr unsigned char kPattern = 0xA5;

class LintraSetup : public LintraSandbox {
protected:
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        return o;
    }
};

constexpr int32_t kOwnListed[] = {1280, 1281, 1282, 1283, 1284, 1287, 1290, 1291, 1292, 1293, 1294, 1297,
                                  1298, 1299, 1300, 1301, 1302, 1305, 1306, 1307, 1308, 1309, 1310, 1311,
                                  1312, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328,
                                  1329, 1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1368};

TEST_F(LintraSetup, HerTableKeepsToTheKitsRangesWithTheListedCounts) {
    const kit::FighterDef& def = LintraDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 48u);
    EXPECT_EQ(def.Kinds.size(), 19u);
    EXPECT_EQ(def.FirstLimitKind, 1);
    EXPECT_EQ(def.KindLimits.size(), 1u);
    EXPECT_EQ(def.Sounds.size(), 10u);
    EXPECT_EQ(def.QuoteCells.size(), 24u);
    std::set<int32_t> listed;
    for (const kit::OwnAction& a : def.OwnActions) listed.insert(a.Action);
    EXPECT_EQ(listed, std::set<int32_t>(std::begin(kOwnListed), std::end(kOwnListed)));
}

TEST_F(LintraSetup, FillsEitherSideWithHerValues) {
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 9);
        EXPECT_EQ(r.CpuThink, LintraCpuThink);
        EXPECT_EQ(r.GaugeHook, LintraGaugeHook);
        EXPECT_EQ(r.GroundReader, LintraGroundReader);
        EXPECT_EQ(r.CrouchReader, LintraGroundReader);
        EXPECT_EQ(r.AirReader, LintraAirReader);
        // Shared handlers sit at every number that shares them.
        EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[lnLongLanding]);
        EXPECT_EQ(r.ActionHandlers[actBackStep], r.ActionHandlers[lnBackDash]);
        EXPECT_EQ(r.ActionHandlers[actLandRecover], r.ActionHandlers[actKnockdownRecover]);
        for (int32_t a : {actAirForward, actAirBack, actAirAfterAttack}) {
            EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[actAirNeutral]) << a;
        }
        EXPECT_EQ(r.ActionHandlers[lnAirHK], r.ActionHandlers[lnAirHKNeutral]);
        EXPECT_EQ(r.ActionHandlers[lnGrab], r.ActionHandlers[lnGrabSecond]);
        // The supers at their own numbers.
        EXPECT_EQ(r.ActionHandlers[lnSuper], kit::DefHandler<kLintraFlurry>);
        EXPECT_EQ(r.ActionHandlers[lnFullStockSuper], kit::DefHandler<kLintraBarrageStart>);
        EXPECT_EQ(r.ActionHandlers[lnFullStockFollow], kit::DefHandler<kLintraBarrage>);
        EXPECT_EQ(r.ActionHandlers[lnAirSuper], kit::DefHandler<kLintraAirSuper>);
        // Every own number she does not list runs the standing light punch.
        const std::set<int32_t> listed(std::begin(kOwnListed), std::end(kOwnListed));
        for (int32_t a = actOwnBase; a <= actLastAction; ++a) {
            if (listed.count(a) != 0) continue;
            EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[lnStandLP]) << a;
        }
        EXPECT_EQ(r.ActionHandlers[lnStandLP], kit::DefHandler<kLintraStandLP>);
        for (int32_t k : {0, 20, 64, 127}) {
            EXPECT_EQ(r.ObjectKindHandlers[k], kit::KindHandler<kLintraDefaultKind>) << k;
        }
        EXPECT_EQ(r.ObjectKindLimits[1], 5);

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
        const int32_t expected[] = {100, 100, 100, 100, 105, 4, 55, 4, 4, 22000, 0, 25, 3800, 6200, 4400};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        EXPECT_EQ(r.GravityGrowth, 0.72);

        // Mixed case kept as written.
        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "SELECT\\SEL_lintra.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "lintra\\lintra.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "LINTRA\\LINTRA_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "lintra\\lintra");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "lintra\\lintra_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "lintra\\lintra.DGE");
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]),
                      i == 0 ? "LINTRA\\LINTRA_PA1.BMP" : "LINTRA\\LINTRA_PA2.BMP")
                << i;
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "LINTRA\\LINTRA_eff.BMP") << i;
        }
        EXPECT_EQ(r.SpriteSheetHeight, 5600);
        EXPECT_EQ(r.EffectSheetHeight, 2480);

        // One quote of three lines (10, 18 and 34 bytes); cells 3-23 written, 11 and 14 empty, 3, 9, 18
        // and 21 alike.
        EXPECT_EQ(r.VictoryQuoteCount, 1);
        EXPECT_EQ(ShortStringView(r.VictoryQuotes[0]).size(), 10u);
        EXPECT_EQ(ShortStringView(r.VictoryQuotes[1]).size(), 18u);
        EXPECT_EQ(ShortStringView(r.VictoryQuotes[2]).size(), 34u);
        for (int32_t c = 3; c < 24; ++c) {
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]).empty(), c == 11 || c == 14) << c;
        }
        for (int32_t c : {9, 18, 21}) {
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]), ShortStringView(r.VictoryQuotes[3])) << c;
        }
        // Her clips fill her side's bank at slots 0-5 and 28-31 only.
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 5 || s >= fsJump) << s;
        }
    }
}

// Over a record another fighter filled, the setup leaves what is not hers: quote cells from 24 on, every
// limit but kind 1's, common actions she does not override, the extra gauge and the stock.
TEST_F(LintraSetup, WritesNothingOutsideHerFields) {
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    SetupLintra(0);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t c = 24; c < kVictoryQuotes * kVictoryQuoteLines; ++c) {
        EXPECT_EQ(r.VictoryQuotes[c].Length, kPattern) << c;
    }
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_EQ(r.ObjectKindLimits[k], k == 1 ? 5 : kPattern) << k;
    }
    TActionHandler pattern;
    std::memset(static_cast<void*>(&pattern), kPattern, sizeof(pattern));
    for (int32_t a : {actGuardPoseStand, 2, 100, 451, 599, 1279}) {
        EXPECT_EQ(std::memcmp(&r.ActionHandlers[a], &pattern, sizeof(pattern)), 0) << a;
    }
    EXPECT_EQ(r.ExtraGaugeMax, static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.WorkVars[kLintraStockVar], static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.CharacterId, 9);
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
}

// Five kind-1 objects at most; the other kinds keep whatever limit the side had (none after a fresh load).
TEST_F(LintraSetup, HerLimitAdmitsFiveOfKindOne) {
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(ObjectKindBelowLimit(0, lnkLimitedKind)) << i;
        Put(i, lnkLimitedKind);
    }
    EXPECT_FALSE(ObjectKindBelowLimit(0, lnkLimitedKind));
    EXPECT_TRUE(ObjectKindBelowLimit(1, lnkLimitedKind));  // the other side counts its own
}

// An own number she does not list plays the light punch, which is 1280 from its first frame.
TEST_F(LintraSetup, UnlistedNumbersBecomeTheLightPunch) {
    for (int32_t a : {1285, 2000}) {
        SCOPED_TRACE(a);
        Fresh();
        fighter_test::Enter(0, a);
        fighter_test::CallOnce(Own().ActionHandlers[a]);
        EXPECT_EQ(Own().Action, lnStandLP);
    }
}

// Every kind above 19 (and kind 0, which the engine frees before any handler): a still object without
// boxes, drawn with blend 4 from the effect sheet, gone after two frames.
TEST_F(LintraSetup, TheDefaultKindParksTheObjectForTwoFrames) {
    for (int32_t kind : {20, 64, 127}) {
        SCOPED_TRACE(kind);
        Fresh();
        TFighterObject& o = Put(6, kind);
        o.AttackOff = 0;
        o.HurtOff = 0;
        StepSandboxFrame();
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(o.BlendFlags, 4);
        EXPECT_EQ(o.AttackLevel, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, 0);
        StepSandboxFrame();
        EXPECT_EQ(o.Live, 0);
    }
}

TEST_F(LintraSetup, TheRosterFindsHerByName) {
    EXPECT_EQ(FindFighterDef("lintra"), &LintraDef());
    EXPECT_EQ(FindFighterDef("LINTRA"), &LintraDef());
    EXPECT_EQ(FindFighterDef("lin"), nullptr);
}

}  // namespace

// The stock gauge: WorkVars[0] as the value (0 when negative), out of 15, as stock dots under "AMMO"; the
// label's entries after its end are left as they were.
TEST(LintraGauge, ShowsHerStock) {
    const struct {
        int32_t Stock;
        int32_t Value;
    } cases[] = {{6, 6}, {0, 0}, {-1, 0}, {3, 3}, {40, 40}};
    for (const auto& c : cases) {
        plat::ResetAllState();
        TFighterRecord& r = FighterRecords[1];
        r.WorkVars[kLintraStockVar] = c.Stock;
        r.ExtraGaugeVisible = 0;
        for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) r.ExtraGaugeLabel[i] = 40 + i;
        LintraGaugeHook(1);
        EXPECT_EQ(r.ExtraGaugeValue, c.Value) << c.Stock;
        EXPECT_EQ(r.ExtraGaugeVisible, 1) << c.Stock;
        EXPECT_EQ(r.ExtraGaugeMax, 15) << c.Stock;
        EXPECT_EQ(r.ExtraGaugeColour, 231) << c.Stock;
        EXPECT_EQ(r.ExtraGaugeStyle, 1) << c.Stock;
        const int32_t label[] = {0, 12, 12, 14, -1};
        for (int32_t k = 0; k < kExtraGaugeLabelLength; ++k) {
            EXPECT_EQ(r.ExtraGaugeLabel[k], k < 5 ? label[k] : 40 + k) << c.Stock << " " << k;
        }
        EXPECT_EQ(FighterRecords[0].ExtraGaugeVisible, 0) << "the other side is left alone";
    }
    plat::ResetAllState();
}

TEST(LintraRoster, RegisteringTheRosterPutsHerAtNine) {
    const TFighterSetup before = RegisterFighterSetup(kLintraId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kLintraId), SetupLintra);
    RegisterFighterSetup(kLintraId, before);
}

}  // namespace lintra_setup_test
