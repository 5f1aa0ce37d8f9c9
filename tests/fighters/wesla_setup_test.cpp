// Wesla's setup: her table passes the kit's checks and fills either side as listed, with lintra's own
// routines where she shares them; it writes nothing outside her fields (limits of kinds 1, 3 and 6 only);
// the roster knows her by name and registers her at 10.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>

#include "fighters/kit/fighter_def.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/roster.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_setup_test {

namespace {

using fighter_test::Own;

constexpr unsigned char kPattern = 0xA5;

class WeslaSetup : public WeslaSandbox {
protected:
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        return o;
    }
};

uint8_t ExpectedLimit(int32_t kind) { return kind == 1 ? 5 : (kind == 3 || kind == 6 ? 1 : 0); }

TEST_F(WeslaSetup, HerTableKeepsToTheKitsRangesWithTheListedCounts) {
    const kit::FighterDef& def = WeslaDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 69u);
    EXPECT_EQ(def.Kinds.size(), 10u);
    EXPECT_TRUE(def.KindLimits.empty());
    EXPECT_EQ(def.LimitPairs.size(), 3u);
    EXPECT_EQ(def.Sounds.size(), 6u);
    EXPECT_EQ(def.QuoteCells.size(), 24u);
    const std::set<int32_t> unlisted{1286, 1289, 1295, 1296, 1302, 1339};
    int32_t previous = 0;
    for (const kit::OwnAction& a : def.OwnActions) {
        EXPECT_GT(a.Action, previous);
        previous = a.Action;
        EXPECT_EQ(unlisted.count(a.Action), 0u) << a.Action;
        EXPECT_TRUE(a.Action >= 1280 && a.Action <= 1354) << a.Action;
    }
}

// What she shares with lintra is lintra's routine itself, the same handler, at every number it sits on.
TEST_F(WeslaSetup, SharedEntriesAreLintrasOwnRoutines) {
    const struct {
        int32_t Action;
        kit::Routine Lintra;
    } shared[] = {
        {actTurnStand, kLintraTurnStand},
        {actTurnCrouch, kLintraTurnCrouch},
        {actWakeUp, kLintraWakeUp},
        {actLandRecover, kLintraRecovery},
        {actKnockdownRecover, kLintraRecovery},
        {wsBackDash, kLintraBackDash},
        {wsBackDashLanding, kLintraBackDashLanding},
        {wsForwardLP, kLintraForwardLP},
        {wsOverhead, kLintraOverhead},
        {wsCrouchUnused, kLintraCrouchUnused},
        {wsRush, kLintraRush},
        {wsLunge, kLintraLunge},
        {wsSlide, kLintraSlide},
        {wsStepStrike, kLintraStepStrike},
        {actRoundIntro, kLintraRoundIntro},
    };
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        for (const auto& s : shared)
            EXPECT_EQ(r.ActionHandlers[s.Action], s.Lintra.Run) << slot << " " << s.Action;
        EXPECT_EQ(r.GaugeHook, LintraGaugeHook);
        for (int32_t k : {0, 11, 127})
            EXPECT_EQ(r.ObjectKindHandlers[k], kit::KindHandler<kLintraDefaultKind>) << k;
    }
}

TEST_F(WeslaSetup, FillsEitherSideWithHerValues) {
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 10);
        EXPECT_EQ(r.CpuThink, WeslaCpuThink);
        EXPECT_EQ(r.GroundReader, WeslaGroundReader);
        EXPECT_EQ(r.CrouchReader, WeslaGroundReader);
        EXPECT_EQ(r.AirReader, WeslaAirReader);
        // The back step runs the high rush; shared handlers sit at every number that shares them.
        EXPECT_EQ(r.ActionHandlers[actBackStep], r.ActionHandlers[wsHighRush]);
        EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[wsLongLanding]);
        EXPECT_EQ(r.ActionHandlers[wsAirHK], r.ActionHandlers[wsAirHKNeutral]);
        EXPECT_EQ(r.ActionHandlers[wsThrow], r.ActionHandlers[wsThrowSecond]);
        for (int32_t a : {actAirForward, actAirBack, actAirAfterAttack}) {
            EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[actAirNeutral]) << a;
        }
        for (int32_t a : {1286, 1289, 1295, 1296, 1302, 1339, 1355, 2000, actLastAction}) {
            EXPECT_EQ(r.ActionHandlers[a], kit::DefHandler<kWeslaStandLP>) << a;
        }
        for (const kit::KindEntry& e : WeslaDef().Kinds)
            EXPECT_EQ(r.ObjectKindHandlers[e.Kind], e.Handler.Run);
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
        const int32_t expected[] = {100, 100, 100, 90, 106, 3, 60, 4, 1, 30000, 0, 28, 3600, 6200, 4400};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        EXPECT_EQ(r.GravityGrowth, 0.6);

        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "SELECT\\SEL_wesla.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "wesla\\wesla.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "wesla\\wesla_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "wesla\\wesla");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "wesla\\wesla_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "wesla\\wesla.DGE");
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]),
                      i == 0 ? "wesla\\wesla_PA1.BMP" : "wesla\\wesla_PA2.BMP")
                << i;
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "wesla\\wesla_eff.BMP") << i;
        }
        EXPECT_EQ(r.SpriteSheetHeight, 4800);
        EXPECT_EQ(r.EffectSheetHeight, 5360);

        // Two quotes (22 + 22 bytes with cell 2 empty; 10, 20, 22); cells 6-23 written, 11 and 14 empty,
        // 9, 18 and 21 alike.
        EXPECT_EQ(r.VictoryQuoteCount, 2);
        const size_t lengths[] = {22, 22, 0, 10, 20, 22};
        for (int32_t c = 0; c < 6; ++c)
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]).size(), lengths[c]) << c;
        for (int32_t c = 6; c < 24; ++c) {
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]).empty(), c == 11 || c == 14) << c;
        }
        for (int32_t c : {18, 21}) {
            EXPECT_EQ(ShortStringView(r.VictoryQuotes[c]), ShortStringView(r.VictoryQuotes[9])) << c;
        }
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 1 || s >= fsJump) << s;
        }
    }
}

// Over a record another fighter filled, the setup writes the limits of kinds 1, 3 and 6 only (2, 4 and 5
// keep the other fighter's), and nothing else outside her fields.
TEST_F(WeslaSetup, WritesNothingOutsideHerFields) {
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    SetupWesla(0);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        const uint8_t limit = ExpectedLimit(k);
        EXPECT_EQ(r.ObjectKindLimits[k], limit == 0 ? kPattern : limit) << k;
    }
    for (int32_t c = 24; c < kVictoryQuotes * kVictoryQuoteLines; ++c) {
        EXPECT_EQ(r.VictoryQuotes[c].Length, kPattern) << c;
    }
    TActionHandler pattern;
    std::memset(static_cast<void*>(&pattern), kPattern, sizeof(pattern));
    for (int32_t a : {actGuardPoseStand, 2, 100, 451, 599, 1279}) {
        EXPECT_EQ(std::memcmp(&r.ActionHandlers[a], &pattern, sizeof(pattern)), 0) << a;
    }
    EXPECT_EQ(r.ExtraGaugeMax, static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.CharacterId, 10);
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
}

// One kind-3 and one kind-6 object at most, five of kind 1.
TEST_F(WeslaSetup, HerLimitsAdmitOneOfKindsThreeAndSix) {
    for (int32_t kind : {3, 6}) {
        EXPECT_TRUE(ObjectKindBelowLimit(0, kind)) << kind;
        Put(kind, kind);
        EXPECT_FALSE(ObjectKindBelowLimit(0, kind)) << kind;
        EXPECT_TRUE(ObjectKindBelowLimit(1, kind)) << kind;  // the other side counts its own
    }
    for (int32_t i = 10; i < 14; ++i) Put(i, 1);
    EXPECT_TRUE(ObjectKindBelowLimit(0, 1));
    Put(14, 1);
    EXPECT_FALSE(ObjectKindBelowLimit(0, 1));
}

// An unlisted own number is the light punch from its first frame.
TEST_F(WeslaSetup, UnlistedNumbersBecomeTheLightPunch) {
    for (int32_t a : {1286, 2000}) {
        SCOPED_TRACE(a);
        Fresh();
        fighter_test::Enter(0, a);
        fighter_test::CallOnce(Own().ActionHandlers[a]);
        EXPECT_EQ(Own().Action, wsStandLP);
    }
}

// Lintra's round-start pose on her side: her own sheet's cells at lintra's numbers, her stock filled to six
// from the first frame (shown by the shared gauge), the stand at 60 with the counter running on.
TEST_F(WeslaSetup, TheSharedPoseFillsHerStock) {
    Own().WorkVars[0] = 0;
    fighter_test::Enter(0, actRoundIntro);
    StepSandboxFrame();
    EXPECT_EQ(Own().WorkVars[0], 6);
    EXPECT_EQ(Own().Cell, 171);
    EXPECT_EQ(Own().ExtraGaugeValue, 6);
    EXPECT_EQ(Own().AttackOff, 1);
    for (int32_t i = 1; i < 60 && Own().Action == actRoundIntro; ++i) {
        Own().WorkVars[0] = 2;
        StepSandboxFrame();
        EXPECT_EQ(Own().WorkVars[0], 6) << i;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 60);
}

// Kinds past her tenth are lintra's default: the object stays one frame and is gone after the second.
TEST_F(WeslaSetup, KindsPastHerTenthLingerOneFrame) {
    for (int32_t kind : {11, 64, 127}) {
        SCOPED_TRACE(kind);
        Fresh();
        const TFighterObject& o = Put(6, kind);
        StepSandboxFrame();
        EXPECT_EQ(o.Live, 1);
        StepSandboxFrame();
        EXPECT_EQ(o.Live, 0);
    }
}

TEST_F(WeslaSetup, TheRosterFindsHerByName) {
    EXPECT_EQ(FindFighterDef("wesla"), &WeslaDef());
    EXPECT_EQ(FindFighterDef("WESLA"), &WeslaDef());
    EXPECT_EQ(FindFighterDef("wes"), nullptr);
}

}  // namespace

TEST(WeslaRoster, RegisteringTheRosterPutsHerAtTen) {
    const TFighterSetup before = RegisterFighterSetup(kWeslaId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kWeslaId), SetupWesla);
    RegisterFighterSetup(kWeslaId, before);
}

// Her lunge asks for clip 3, which she never loads. Loaded over thessa, who holds a clip there, the side's
// bank is cleared first, so the lunge plays nothing rather than thessa's clip.
using WeslaOverThessa = VersusThessaOf<WeslaDef, SetupWesla>;

TEST_F(WeslaOverThessa, HerLoadLeavesNoClipOfTheFighterBefore) {
    ASSERT_TRUE(static_cast<bool>(SoundBanks[2][3]));
    LoadSandboxFighters(kWeslaId, kWeslaId);
    EXPECT_FALSE(static_cast<bool>(SoundBanks[2][3]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][3]));
    EXPECT_TRUE(static_cast<bool>(SoundBanks[2][0]));
}

}  // namespace wesla_setup_test
