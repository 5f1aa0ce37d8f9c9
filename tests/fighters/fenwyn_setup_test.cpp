// Fenwyn's setup: her table keeps to the kit's ranges, loads into either side with the values she is
// tuned with, and every number and slot not built yet runs a harmless stand-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_setup_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Own;

using FenwynSetup = FenwynSandbox;

// The size counts pin Fenwyn's table, so adding or dropping an action, kind, limit, sound or quote
// cell fails here first. The roster lookup finds her under "fenwyn" and "FenWyn" alike, returning
// the same definition object. The prefix "fenwy" finds nothing, so a match needs the whole name.
TEST_F(FenwynSetup, HerTableKeepsToTheKitsRangesAndTheRosterNamesHer) {
    const kit::FighterDef& def = FenwynDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 59u);
    EXPECT_EQ(def.Kinds.size(), 60u);
    EXPECT_EQ(def.FirstLimitKind, 0);
    EXPECT_EQ(def.KindLimits.size(), 64u);
    EXPECT_EQ(def.Sounds.size(), 9u);
    EXPECT_EQ(def.QuoteCount, 2);
    EXPECT_EQ(def.QuoteCells.size(), 6u);
    EXPECT_EQ(FindFighterDef("fenwyn"), &def);
    EXPECT_EQ(FindFighterDef("FenWyn"), &def);
    EXPECT_EQ(FindFighterDef("fenwy"), nullptr);
}

// Both sides are loaded before either is checked, so loading side 1 must leave side 0's values
// untouched.
TEST_F(FenwynSetup, StoresHerValuesIntoEitherSide) {
    for (int32_t slot = 0; slot < 2; ++slot) LoadFighter(slot, kFenwynId);
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 5);
        // The push references point back into the same record, so each side pushes with its own
        // velocity and strength rather than with shared variables.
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
        // The entries pair up by position with the fields listed above. For example, index 5 is
        // RoundRecoveryBonus at -5 and index 9 is GuardMaxGainOnCrush at 16000. A failure prints
        // the index to show which field broke.
        const int32_t expected[] = {98, 472, 102, 100, 120, -5, 44, 16, 15, 16000, 0, 24, 4200, 4000, 800};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        EXPECT_EQ(r.GravityGrowth, 0.8);
        EXPECT_EQ(r.SpriteSheetHeight, 4096);
        EXPECT_EQ(r.EffectSheetHeight, 3200);

        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "fenwyn\\fenwyn.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "fenwyn\\fenwyn_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "fenwyn\\fenwyn");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "fenwyn\\fenwyn_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "fenwyn\\fenwyn.DGE");
        EXPECT_EQ(ShortStringView(r.PaletteNames[0]), "fenwyn\\fenwyn_PA1.BMP");
        // Palette slot 0 has its own file; every later slot up to kAssetNameSlots repeats the
        // second file.
        for (int32_t i = 1; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "fenwyn\\fenwyn_PA2.BMP") << i;
        }
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "fenwyn\\fenwyn_eff.BMP") << i;
        }

        // Quote 0 fills three lines, quote 1 one line and two empty ones; all her own plain text.
        EXPECT_EQ(r.VictoryQuoteCount, 2);
        // Two quotes fill six cells, three lines each. So cells 0-3 must hold text and cells 4 and
        // 5 must be empty. Every character must lie between space and tilde, the printable ASCII
        // range.
        for (int32_t c = 0; c < 6; ++c) {
            const std::string line(ShortStringView(r.VictoryQuotes[c]));
            EXPECT_EQ(line.empty(), c >= 4) << c;
            for (char ch : line) EXPECT_TRUE(ch >= ' ' && ch <= '~') << c;
        }

        // Limits of kinds 0..63 as she is tuned; 64..127 stay as the load cleared them.
        for (int32_t k = 0; k < kObjectKinds; ++k) {
            // The order of the chain matters because the narrow cases are tested before the k < 64
            // catch-all. Traced: k=17 gives 2, k=45 gives 4, k=42 gives 1, k=61 gives 6, k=63
            // gives 8, and k=100 gives 0.
            const uint8_t want = k == 17                                        ? 2
                                 : (k >= 40 && k <= 41) || (k >= 44 && k <= 47) ? 4
                                 : k >= 60 && k <= 62                           ? 6
                                 : k == 63                                      ? 8
                                 : k < 64                                       ? 1
                                                                                : 0;
            EXPECT_EQ(r.ObjectKindLimits[k], want) << k;
        }
        // Her five clips and the four common ones fill her side's bank only at those slots.
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            // Sound banks are indexed by side plus one, so side 0 fills bank 1 and side 1 fills
            // bank 2. Slots 0-4 and every slot from fsJump on must hold a clip. Any slot between
            // those must stay empty.
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 4 || s >= fsJump) << s;
        }
    }
}

// Her movement, readers, computer player and gauge hook are stored where the table says, shared where it
// shares them; her normals, throw and pose are tables; every move and kind still to come runs a stand-in.
TEST_F(FenwynSetup, StoresHerRoutinesAndSharesThemAsHerTableSays) {
    // Own() is side 0's record as the sandbox fixture loaded it.
    const TFighterRecord& r = Own();
    // Each entry pairs an action number with the handler her table must store there. Several
    // handlers repeat to show shared routines: the airborne one, recovery, back step, long
    // landing, and the standing heavy kick and punch.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } stored[] = {
        {actStand, FenwynStand},
        {actCrouchDown, FenwynCrouchDown},
        {actCrouch, FenwynCrouch},
        {actStandUp, FenwynStandUp},
        {actTurnStand, FenwynTurnStand},
        {actTurnCrouch, FenwynTurnCrouch},
        {actJumpUp, FenwynJumpUp},
        {actJumpForward, FenwynJumpForward},
        {actJumpBack, FenwynJumpBack},
        {actAirForward, FenwynAirborne},
        {actAirNeutral, FenwynAirborne},
        {actAirBack, FenwynAirborne},
        {actAirAfterAttack, FenwynAirborne},
        {actLand, kit::DefHandler<kFenwynLand>},
        {actLandLong, kit::DefHandler<kFenwynLongLanding>},
        {fwnLongLanding, kit::DefHandler<kFenwynLongLanding>},
        {actWakeUp, kit::DefHandler<kFenwynWakeUp>},
        {actWalkForward, FenwynWalkForward},
        {actWalkBack, FenwynWalkBack},
        {actLandRecover, FenwynRecovery},
        {actKnockdownRecover, FenwynRecovery},
        {actBackStep, FenwynBackStep},
        {fwnBackStep, FenwynBackStep},
        {fwnAirJumpUp, FenwynAirJumpUp},
        {fwnAirJumpForward, FenwynAirJumpForward},
        {fwnAirJumpBack, FenwynAirJumpBack},
        {fwnHop, FenwynHop},
        {fwnFarLP, kit::DefHandler<kFenwynFarLP>},
        {fwnCloseLP, kit::DefHandler<kFenwynCloseLP>},
        {fwnStandLK, kit::DefHandler<kFenwynStandLK>},
        {fwnFarHK, kit::DefHandler<kFenwynStandHK>},
        {fwnCloseHK, kit::DefHandler<kFenwynStandHK>},
        {fwnStandHP, kit::DefHandler<kFenwynStandHP>},
        {fwnChainedHP, kit::DefHandler<kFenwynStandHP>},
        {fwnCrouchLP, kit::DefHandler<kFenwynCrouchLP>},
        {fwnForwardCrouchLP, kit::DefHandler<kFenwynForwardCrouchLP>},
        {fwnCrouchLK, kit::DefHandler<kFenwynCrouchLK>},
        {fwnCrouchHP, kit::DefHandler<kFenwynCrouchHP>},
        {fwnCrouchHK, kit::DefHandler<kFenwynSweep>},
        {fwnForwardCrouchHP, kit::DefHandler<kFenwynForwardCrouchHP>},
        {fwnAirLP, kit::DefHandler<kFenwynAirLP>},
        {fwnAirHP, kit::DefHandler<kFenwynAirHP>},
        {fwnAirLK, kit::DefHandler<kFenwynAirLK>},
        {fwnAirHK, kit::DefHandler<kFenwynAirHK>},
        {fwnLeap, kit::DefHandler<kFenwynLeap>},
        {fwnLeapLanding, kit::DefHandler<kFenwynLeapLanding>},
        {fwnThrow, kit::DefHandler<kFenwynThrow>},
        {fwnThrowHit, kit::DefHandler<kFenwynThrowHold>},
        {fwnThrowFinish, kit::DefHandler<kFenwynThrowFinish>},
        {actRoundIntro, kit::DefHandler<kFenwynRoundIntro>},
        {fwnQuarterForwardLP, kit::DefHandler<kFenwynLightThrow>},
        {fwnQuarterForwardHP, kit::DefHandler<kFenwynHeavyThrow>},
        {fwnQuarterForwardEx, kit::DefHandler<kFenwynExThrow>},
        {fwnQuarterBackLP, kit::DefHandler<kFenwynLightRush>},
        {fwnQuarterBackHP, kit::DefHandler<kFenwynHeavyRush>},
        {fwnQuarterBackEx, kit::DefHandler<kFenwynExRush>},
        {fwnDownDownLP, kit::DefHandler<kFenwynLightSpin>},
        {fwnDownDownHP, kit::DefHandler<kFenwynHeavySpin>},
        {fwnDownDownEx, kit::DefHandler<kFenwynExSpin>},
        {fwnAirQuarterBackLP, kit::DefHandler<kFenwynLightHover>},
        {fwnAirQuarterBackHP, kit::DefHandler<kFenwynHeavyHover>},
        {fwnAirQuarterBackEx, kit::DefHandler<kFenwynExHover>},
        {fwnSpareA, kit::DefHandler<kFenwynSpareA>},
        {fwnSpareB, kit::DefHandler<kFenwynSpareB>},
        {fwnSpareC, kit::DefHandler<kFenwynSpareC>},
        {fwnSpareD, kit::DefHandler<kFenwynSpareD>},
        {fwnDownDownSuper, kit::DefHandler<kFenwynConjure>},
        {fwnDownDownSuperSecond, kit::DefHandler<kFenwynConjureRelease>},
        {fwnTurretLP, kit::DefHandler<kFenwynTurretAhead>},
        {fwnTurretHP, kit::DefHandler<kFenwynTurretNear>},
        {fwnTurretHK, kit::DefHandler<kFenwynTurretFar>},
        {fwnTurretLK, kit::DefHandler<kFenwynTurretFarAhead>},
        {fwnAirSuperKick, kit::DefHandler<kFenwynAirDive>},
        {fwnAirSuperLanding, kit::DefHandler<kFenwynGroundBlow>},
        {fwnAirSuperLandingSecond, kit::DefHandler<kFenwynBackHop>},
        {fwnAirSuperLP, kit::DefHandler<kFenwynStreamAhead>},
        {fwnAirSuperHP, kit::DefHandler<kFenwynStreamAround>},
        {fwnAirMaxSuper, kit::DefHandler<kFenwynSpiral>},
        {fwnPowerUp, kit::DefHandler<kFenwynPowerUp>},
        {fwnPowerUpEndLanding, kit::DefHandler<kFenwynExhausted>},
        {fwnPowerUpEnd, kit::DefHandler<kFenwynForcedFlight>},
    };
    // Handlers are compared as function pointers. DefHandler with the same argument is the same
    // instantiation, so two actions sharing a move compare equal.
    for (const auto& s : stored) EXPECT_EQ(r.ActionHandlers[s.Action], s.Handler) << s.Action;
    // Every own number outside her table (1304, 1317, 1331-1333, 1340, 1345-2560) plays the far jab.
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) {
        bool built = false;
        for (const auto& s : stored) built = built || s.Action == a;
        if (built) continue;
        // Her range is fwnFirstOwn to fwnLastOwn minus the listed holes. For example, a=1332 is a
        // hole, so it falls to the else branch and must play the far jab.
        const bool hers = a >= fwnFirstOwn && a <= fwnLastOwn && a != 1304 && a != 1317 &&
                          !(a >= 1331 && a <= 1333) && a != 1340;
        if (hers) {
            ADD_FAILURE() << a << " is hers but not in the list above";
        } else {
            EXPECT_EQ(r.ActionHandlers[a], kit::DefHandler<kFenwynFarLP>) << a;
        }
    }
    // A common action outside her overrides keeps the engine's handler.
    EXPECT_NE(r.ActionHandlers[actGuardPoseStand], kit::DefHandler<kFenwynFarLP>);
    // The two power-up kinds run their own timer and end routines instead of the default.
    EXPECT_EQ(r.ObjectKindHandlers[fwkPowerUp], kit::KindHandler<kFenwynPowerUpTimer>);
    EXPECT_EQ(r.ObjectKindHandlers[fwkPowerUpEnd], kit::KindHandler<kFenwynPowerUpEnd>);
    // Her listed kinds run routines of their own (the stand-in for those still to come), every other kind
    // the default.
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        // Listed kinds are only checked to differ from the default routine; which routine each
        // runs is not pinned here.
        bool listed = false;
        for (const int32_t own : kFenwynKinds) listed = listed || own == k;
        if (listed) {
            EXPECT_NE(r.ObjectKindHandlers[k], kit::KindHandler<kFenwynObjectDefaultKind>) << k;
        } else {
            EXPECT_EQ(r.ObjectKindHandlers[k], kit::KindHandler<kFenwynObjectDefaultKind>) << k;
        }
    }
    // One reader serves standing and crouching.
    EXPECT_EQ(r.GroundReader, FenwynGroundReader);
    EXPECT_EQ(r.CrouchReader, FenwynGroundReader);
    EXPECT_EQ(r.AirReader, FenwynAirReader);
    EXPECT_EQ(r.CpuThink, FenwynCpuThink);
    EXPECT_EQ(r.GaugeHook, FenwynGaugeHook);
}

// The sample spans low and high kinds, including 127, the last one. Whatever handler each kind has
// stored, calling it must leave the object dead.
TEST_F(FenwynSetup, TheDefaultKindFreesItsObject) {
    for (int32_t kind : {0, 1, 6, 7, 23, 25, 27, 54, 68, 127}) {
        SCOPED_TRACE(kind);
        // Object 3 is reused each pass and set live again first, so a previous pass cannot satisfy
        // the check.
        TFighterObject& o = Own().Objects[3];
        o.Live = 1;
        o.Kind = kind;
        // The handler is called with 0 and 3; 3 is the index of the object prepared above.
        Own().ObjectKindHandlers[kind](0, 3);
        EXPECT_EQ(o.Live, 0);
    }
}

}  // namespace

// A plain test with no sandbox fixture. The setup at kFenwynId is cleared to nullptr first, so the
// final check proves RegisterRoster itself stored SetupFenwyn there.
TEST(FenwynRoster, TheRosterRegistersHerAtFive) {
    // Without this reset, a registration left by an earlier test could make the check pass on its
    // own.
    RegisterFighterSetup(kFenwynId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kFenwynId), &SetupFenwyn);
}

}  // namespace fenwyn_setup_test
