// Caldre's setup: her table passes the kit's checks and fills either side as listed; it writes nothing
// outside her fields; her kind limits admit what they should; the roster knows her by name and puts her
// into the game at id 2.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/caldre/landings.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/caldre_sandbox.h"

namespace caldre_setup_test {

namespace {

using fighter_test::Own;

// Byte the whole record is filled with before the setup runs; any field that still holds it
// afterwards (one byte, or 0xA5A5A5A5 across an int32) was not written by the setup.
constexpr unsigned char kPattern = 0xA5;

// Runs with her on both sides, so both records have been through her setup before each test
// starts.
class CaldreSetup : public CaldreSandbox {
protected:
    // Makes a live object of the given kind on side 0 at frame 0 and sets nothing else; that is
    // enough for the kind-limit count, which looks only at live objects and their kinds.
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        return o;
    }
};

// Checks the definition table on its own, before any record: the kit's check must come back empty,
// and the sizes of its lists must match the listed counts.
TEST_F(CaldreSetup, HerTableKeepsToTheKitsRangesWithTheListedCounts) {
    const kit::FighterDef& def = CaldreDef();
    EXPECT_EQ(kit::CheckFighterDef(def), "");
    EXPECT_EQ(def.OwnActions.size(), 80u);
    EXPECT_EQ(def.Kinds.size(), 36u);
    EXPECT_EQ(def.FirstLimitKind, 1);
    EXPECT_EQ(def.KindLimits.size(), 32u);
    EXPECT_EQ(def.Sounds.size(), 9u);
    EXPECT_EQ(def.QuoteCells.size(), 12u);
    // Every number of 1280..1365 has an entry except the six that fall back to the default.
    std::set<int32_t> listed;
    for (const kit::OwnAction& a : def.OwnActions) listed.insert(a.Action);
    // Worked count: 1280..1365 is 86 numbers; less the six below, that leaves 80. This equals the
    // 80 entries counted above, so the action entries are distinct and none falls outside this
    // range.
    for (int32_t a = 1280; a <= 1365; ++a) {
        const bool unlisted = a == 1301 || a == 1316 || a == 1317 || a == 1322 || a == 1348 || a == 1349;
        EXPECT_EQ(listed.count(a), unlisted ? 0u : 1u) << a;
    }
    // This bounds each kind entry to 1..36 but does not prove the 36 entries are distinct.
    for (const kit::KindEntry& k : def.Kinds) EXPECT_TRUE(k.Kind >= 1 && k.Kind <= 36) << k.Kind;
}

// Both sides are checked because the sandbox runs the setup for side 0 and for side 1, and each
// must come out the same.
TEST_F(CaldreSetup, FillsEitherSideWithHerValues) {
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 2);
        EXPECT_EQ(r.CpuThink, CaldreCpuThink);
        EXPECT_EQ(r.GaugeHook, CaldreGaugeHook);
        EXPECT_EQ(r.GroundReader, CaldreGroundReader);
        // Crouching reads input through the same routine as standing; there is no separate crouch
        // reader.
        EXPECT_EQ(r.CrouchReader, CaldreGroundReader);
        EXPECT_EQ(r.AirReader, CaldreAirReader);
        // Her movement overrides the common table; her built attacks run their tables; every number
        // without a move of its own runs the standing light punch; the round-start pose and the moves
        // still to come run the stand-in; a common action she does not override keeps the engine's
        // handler.
        const struct {
            // Action number, used as the index into the record's handler table.
            int32_t Action;
            // Expected handler, compared as a pointer: a row fails if the slot holds any other
            // routine, even one that behaves the same.
            TActionHandler Handler;
        } movement[] = {
            {actStand, CaldreStand},
            {actCrouch, CaldreCrouch},
            {actStandUp, CaldreStandUp},
            {actCrouchDown, CaldreCrouchDown},
            {actTurnStand, CaldreTurnStand},
            {actTurnCrouch, CaldreTurnCrouch},
            {actJumpUp, CaldreJumpUp},
            {actJumpForward, CaldreJumpForward},
            {actJumpBack, CaldreJumpBack},
            {actLand, kit::DefHandler<kCaldreLand>},
            {actLandLong, kit::DefHandler<kCaldreLongLanding>},
            {actAirNeutral, CaldreAirborne},
            {actAirForward, CaldreAirborne},
            {actAirBack, CaldreAirborne},
            {actAirAfterAttack, CaldreAirborne},
            {actWakeUp, kit::DefHandler<kCaldreWakeUp>},
            {actBackStep, CaldreBackDash},
            {actWalkForward, CaldreWalkForward},
            {actWalkBack, CaldreWalkBack},
            {actRoundIntro, kit::DefHandler<kCaldreRoundIntro>},
            {actLandRecover, CaldreRecoveryRoll},
            {actKnockdownRecover, CaldreRecoveryRoll},
            {cldDash, CaldreDash},
            {cldLongLanding, kit::DefHandler<kCaldreLongLanding>},
            {cldDarkDash, CaldreDarkDash},
            {cldCounterDash, CaldreCounterDash},
            {cldCounterBurst, kit::DefHandler<kCaldreCounterBurst>},
            {cldBackDash, CaldreBackDash},
            // her normals, dives, dash attacks, forward normals and low-parry strike
            {cldStandLP, kit::DefHandler<kCaldreStandLP>},
            {cldStandLK, kit::DefHandler<kCaldreStandLK>},
            {cldFarHK, kit::DefHandler<kCaldreFarHK>},
            {cldNearHP, kit::DefHandler<kCaldreNearHP>},
            {cldFarHP, kit::DefHandler<kCaldreFarHP>},
            {cldStraightDive, kit::DefHandler<kCaldreStraightDive>},
            {cldForwardDive, kit::DefHandler<kCaldreForwardDive>},
            {cldTurningDive, kit::DefHandler<kCaldreTurningDive>},
            {cldDiveLanding, kit::DefHandler<kCaldreDiveLanding>},
            {cldDiveLandingFar, kit::DefHandler<kCaldreDiveLandingFar>},
            {cldCrouchLP, kit::DefHandler<kCaldreCrouchLP>},
            {cldCrouchForwardLK, kit::DefHandler<kCaldreCrouchForwardLK>},
            {cldCrouchLK, kit::DefHandler<kCaldreCrouchLK>},
            {cldCrouchHP, kit::DefHandler<kCaldreCrouchHP>},
            {cldCrouchHK, kit::DefHandler<kCaldreCrouchHK>},
            {cldNearHK, kit::DefHandler<kCaldreNearHK>},
            {cldRisingAirLP, kit::DefHandler<kCaldreRisingAirLP>},
            {cldAirHP, kit::DefHandler<kCaldreAirHP>},
            {cldAirLK, kit::DefHandler<kCaldreAirLK>},
            {cldAirHK, kit::DefHandler<kCaldreAirHK>},
            {cldFallingAirLP, kit::DefHandler<kCaldreFallingAirLP>},
            {cldDashHP, kit::DefHandler<kCaldreDashHP>},
            {cldDashHK, kit::DefHandler<kCaldreDashHK>},
            {cldDashLP, kit::DefHandler<kCaldreDashLP>},
            {cldDashLK, kit::DefHandler<kCaldreDashLK>},
            {cldLowParryStrike, kit::DefHandler<kCaldreLowParryStrike>},
            {cldForwardLP, kit::DefHandler<kCaldreForwardLP>},
            {cldForwardLK, kit::DefHandler<kCaldreForwardLK>},
            {cldLowThrust, kit::DefHandler<kCaldreLowThrust>},
            {cldHeavyLowThrust, kit::DefHandler<kCaldreHeavyLowThrust>},
            {cldDoubleLowThrust, kit::DefHandler<kCaldreDoubleLowThrust>},
            {cldAdvancingBurst, kit::DefHandler<kCaldreAdvancingBurst>},
            {cldReturningBurst, kit::DefHandler<kCaldreReturningBurst>},
            {cldSkyStrikeBehind, kit::DefHandler<kCaldreSkyStrikeBehind>},
            {cldSkyStrikeAhead, kit::DefHandler<kCaldreSkyStrikeAhead>},
            {cldTripleBurst, kit::DefHandler<kCaldreTripleBurst>},
            {cldScatterBurst, kit::DefHandler<kCaldreScatterBurst>},
            {cldAdvancingBurst2, kit::DefHandler<kCaldreAdvancingBurst2>},
            {cldAdvancingBurst3, kit::DefHandler<kCaldreAdvancingBurst3>},
            {cldShortBurst3, kit::DefHandler<kCaldreShortBurst3>},
            {cldReturningBurst2, kit::DefHandler<kCaldreReturningBurst2>},
            {cldReturningBurst3, kit::DefHandler<kCaldreReturningBurst3>},
            {cldRearBurst3, kit::DefHandler<kCaldreRearBurst3>},
            {cldAirShot, kit::DefHandler<kCaldreAirShot>},
            {cldAirHeavyShot, kit::DefHandler<kCaldreAirHeavyShot>},
            {cldAirGaugeShot, kit::DefHandler<kCaldreAirGaugeShot>},
            {cldAirBarrage, kit::DefHandler<kCaldreAirBarrage>},
            {cldAirHeavyBarrage, kit::DefHandler<kCaldreAirHeavyBarrage>},
            {cldAirRush, kit::DefHandler<kCaldreAirRush>},
            {cldAirHeavyRush, kit::DefHandler<kCaldreAirHeavyRush>},
            {cldAirGaugeRush, kit::DefHandler<kCaldreAirGaugeRush>},
            {cldRushFlurry, kit::DefHandler<kCaldreRushFlurry>},
            {cldRushFinisher, kit::DefHandler<kCaldreRushFinisher>},
            {cldThrow, kit::DefHandler<kCaldreThrow>},
            {cldThrowHold, kit::DefHandler<kCaldreThrowHold>},
            {cldThrowSecond, kit::DefHandler<kCaldreLungingStrike>},
            {cldThrowSecondStart, kit::DefHandler<kCaldreLungingThrow>},
            {cldSeize, kit::DefHandler<kCaldreSeize>},
            {cldSeizeHold, kit::DefHandler<kCaldreSeizeHold>},
            {cldSeizeFinish, kit::DefHandler<kCaldreSeizeRelease>},
            {cldSatellites, kit::DefHandler<kCaldreSatellites>},
            {cldQuakeFirst, kit::DefHandler<kCaldreSingleQuake>},
            {cldQuakeSecond, kit::DefHandler<kCaldreRapidQuake>},
            {cldGaugeCharge, kit::DefHandler<kCaldreGaugeCharge>},
            {cldFirstGrabSuper, kit::DefHandler<kCaldreDragGrab>},
            {cldDrag, kit::DefHandler<kCaldreDrag>},
            {cldDragLift, kit::DefHandler<kCaldreDragLift>},
            {cldDragFinish, kit::DefHandler<kCaldreDragFinish>},
            {cldRecoilHop, kit::DefHandler<kCaldreRecoilHop>},
            {cldCommandGrab, kit::DefHandler<kCaldreCommandGrab>},
            {cldCommandLift, kit::DefHandler<kCaldreCommandLift>},
            {cldCommandSlam, kit::DefHandler<kCaldreCommandSlam>},
            {cldCommandRecoil, kit::DefHandler<kCaldreRecoilHop>},
            {cldQuakeThird, kit::DefHandler<kCaldreBurstQuake>},
        };
        // Collects every action the table names, so the sweep below can skip them.
        std::set<int32_t> moves;
        for (const auto& m : movement) {
            EXPECT_EQ(r.ActionHandlers[m.Action], m.Handler) << m.Action;
            moves.insert(m.Action);
        }
        const std::set<int32_t> unlisted(std::begin(kCaldreUnlisted), std::end(kCaldreUnlisted));
        // Any action in actOwnBase..actLastAction that the table does not name must lie outside
        // her own range or be one of her unlisted numbers, and must run the standing light punch.
        // A new move added to her definition but not to the table therefore fails here, through
        // both checks.
        for (int32_t a = actOwnBase; a <= actLastAction; ++a) {
            if (moves.count(a) != 0) continue;
            // Ownless means she has no entry for the number: it falls outside
            // cldFirstOwn..cldLastOwn, or it is in kCaldreUnlisted.
            const bool ownless = a < cldFirstOwn || a > cldLastOwn || unlisted.count(a) != 0;
            EXPECT_TRUE(ownless) << a;
            EXPECT_EQ(r.ActionHandlers[a], kit::DefHandler<kCaldreStandLP>) << a;
        }
        // Kinds 1..36 the routines her table names; every other kind runs kind 1's.
        for (const kit::KindEntry& e : CaldreDef().Kinds)
            EXPECT_EQ(r.ObjectKindHandlers[e.Kind], e.Handler.Run) << e.Kind;
        // Kind 0 and every kind past cdkLastKind must hold the same routine as kind 1, so a stray
        // object kind still runs a routine of hers.
        for (int32_t k = 0; k < kObjectKinds; ++k) {
            if (k < cdkFirstKind || k > cdkLastKind) {
                EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << k;
            }
        }

        // Expected limits indexed by kind, 0 through 32. Kinds 20 and 21, the two satellite kinds
        // the satellite test uses, allow 2. The next test shows the setup leaves kind 0 and the
        // kinds above 32 alone. So the zeros expected here for them come from the record as it
        // stood before her setup.
        const uint8_t limits[33] = {0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1,
                                    4, 1, 1, 2, 2, 1, 1, 4, 1, 1, 1, 1, 2, 1, 1, 8};
        for (int32_t k = 0; k < kObjectKinds; ++k) {
            // The k <= 32 guard keeps the read inside the 33-entry array.
            EXPECT_EQ(r.ObjectKindLimits[k], k <= 32 ? limits[k] : 0) << k;
        }
        // Read in the same order as the expected values below; on a mismatch the position is
        // printed, not the field name.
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
        // Must stay position for position with the list above; inserting a field in one list and
        // not the other shifts every later comparison.
        const int32_t expected[] = {97, 100, 100, 100, 97, 12, 50, 6, 4, 20000, 1, 24, 560, 6000, 10000};
        for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
        // Compared exactly, with no tolerance, so the value must match what the setup stores bit
        // for bit.
        EXPECT_EQ(r.GravityGrowth, 0.64);

        // ShortStringView gives the stored short string as a view, so each name is compared by its
        // content.
        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
        EXPECT_EQ(ShortStringView(r.SpriteSheetName), "CALDRE\\CALDRE.GPC");
        EXPECT_EQ(ShortStringView(r.EffectSheetName), "CALDRE\\CALDRE_eff.GPC");
        EXPECT_EQ(ShortStringView(r.SpriteDataName), "CALDRE\\CALDRE");
        EXPECT_EQ(ShortStringView(r.EffectDataName), "CALDRE\\CALDRE_EFF");
        EXPECT_EQ(ShortStringView(r.CommonCellsName), "CALDRE\\CALDRE.DGE");
        // Palette slot 0 gets the first palette file and every other slot the second; the effect
        // palette is the same in every slot.
        for (int32_t i = 0; i < kAssetNameSlots; ++i) {
            EXPECT_EQ(ShortStringView(r.PaletteNames[i]),
                      i == 0 ? "CALDRE\\CALDRE_PA1.BMP" : "CALDRE\\CALDRE_PA2.BMP")
                << i;
            EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "CALDRE\\CALDRE_eff.BMP") << i;
        }
        EXPECT_EQ(r.SpriteSheetHeight, 4096);
        EXPECT_EQ(r.EffectSheetHeight, 2048);

        // Four quotes: the first of two lines (cell 2 empty), the others of three; plain ASCII, all
        // different.
        EXPECT_EQ(r.VictoryQuoteCount, 4);
        // Holds each non-empty line seen so far; a second copy of any line fails the check.
        std::set<std::string_view> seen;
        // Twelve cells are four quotes of three cells each. Cells 0 to 2 belong to the first
        // quote, so the empty cell 2 is its missing third line.
        for (int32_t c = 0; c < 12; ++c) {
            const std::string_view line = ShortStringView(r.VictoryQuotes[c]);
            EXPECT_EQ(line.empty(), c == 2) << c;
            // Printable ASCII only. Where char is signed, a byte of 0x80 or above reads as
            // negative and fails the lower bound too.
            for (char ch : line) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << c;
            if (!line.empty()) {
                // insert reports false in .second when the line is already in the set.
                EXPECT_TRUE(seen.insert(line).second) << line;
            }
        }
        // Her clips fill her side's bank at the listed slots only.
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            // Side 0 fills bank 1 and side 1 fills bank 2, hence slot + 1. A slot counts as filled
            // when its entry converts to true. Slots 0 to 4 and fsJump onward must be filled, and
            // the slots between them must stay empty.
            EXPECT_EQ(static_cast<bool>(SoundBanks[slot + 1][s]), s <= 4 || s >= fsJump) << s;
        }
    }
}

// Over a record another fighter filled, the setup leaves what is not hers: quote cells past her twelve,
// the limits of kinds 0 and 33 up, common actions she does not override, the extra gauge.
TEST_F(CaldreSetup, WritesNothingOutsideHerFields) {
    // Fills every byte of side 0's record, pointers and names included, so any write the setup
    // makes shows as a byte other than the pattern.
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    // Only side 0 is set up again; side 1 keeps what the fixture gave it.
    SetupCaldre(0);
    const TFighterRecord& r = FighterRecords[0];
    // Cells from 12 up to the full capacity of quotes times lines hold no quote of hers, so their
    // lengths must keep the pattern byte.
    for (int32_t c = 12; c < kVictoryQuotes * kVictoryQuoteLines; ++c) {
        EXPECT_EQ(r.VictoryQuotes[c].Length, kPattern) << c;
    }
    EXPECT_EQ(r.ObjectKindLimits[0], kPattern);
    for (int32_t k = 33; k < kObjectKinds; ++k) EXPECT_EQ(r.ObjectKindLimits[k], kPattern) << k;
    // A handler whose bytes are all the pattern. It is compared with memcmp because only the raw
    // bytes matter, not the handler as a callable value.
    TActionHandler pattern;
    std::memset(static_cast<void*>(&pattern), kPattern, sizeof(pattern));
    // A sample of numbers below her range, up to 1279, the number just before her first own action
    // at 1280. None of them may be written.
    for (int32_t a : {actGuardPoseStand, 2, 100, 451, 599, 1279}) {
        EXPECT_EQ(std::memcmp(&r.ActionHandlers[a], &pattern, sizeof(pattern)), 0) << a;
    }
    // The extra-gauge maximum keeps the pattern in all four bytes, so her setup does not size the
    // gauge.
    EXPECT_EQ(r.ExtraGaugeMax, static_cast<int32_t>(0xA5A5A5A5u));
    // Fields she does write are overwritten despite the fill, which shows the setup actually ran
    // over the pattern.
    EXPECT_EQ(r.CharacterId, 2);
    EXPECT_EQ(r.VictoryQuoteCount, 4);
    // The push references name her own fields (the match start links them to the opponent later).
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
}

// Two satellites of a kind at most; kinds 33-36 have handlers but no limit, so none is ever admitted.
TEST_F(CaldreSetup, HerLimitsAdmitTwoSatellitesAndNoneOfTheUnlimitedKinds) {
    // With no live object of the kind, one is admitted. One live object still admits another, and
    // two refuse a third, because the limit is 2.
    EXPECT_TRUE(ObjectKindBelowLimit(0, cdkSatelliteSecond));
    Put(0, cdkSatelliteSecond);
    EXPECT_TRUE(ObjectKindBelowLimit(0, cdkSatelliteSecond));
    Put(1, cdkSatelliteSecond);
    EXPECT_FALSE(ObjectKindBelowLimit(0, cdkSatelliteSecond));
    // Side 1's count ignores side 0's two objects, since each side counts only its own.
    EXPECT_TRUE(ObjectKindBelowLimit(1, cdkSatelliteSecond));  // the other side counts its own
    // Kind 0, kinds 33 to 36 and kinds past her last all have a limit of 0, so none is admitted.
    // 127 probes far above her kinds.
    for (int32_t k : {0, 33, 34, 35, 36, 37, 127}) EXPECT_FALSE(ObjectKindBelowLimit(0, k)) << k;
}

// The lookup ignores case, and a prefix alone finds nothing.
TEST_F(CaldreSetup, TheRosterFindsHerByName) {
    EXPECT_EQ(FindFighterDef("caldre"), &CaldreDef());
    EXPECT_EQ(FindFighterDef("CALDRE"), &CaldreDef());
    EXPECT_EQ(FindFighterDef("cald"), nullptr);
}

}  // namespace

// A plain test with no sandbox. It saves whatever setup is registered at her id and clears it. So
// only RegisterRoster can put SetupCaldre back, and the final line restores the saved value for
// the tests after it.
TEST(CaldreRoster, RegisteringTheRosterPutsHerAtIdTwo) {
    const TFighterSetup before = FighterSetupAt(kCaldreId);
    RegisterFighterSetup(kCaldreId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kCaldreId), SetupCaldre);
    RegisterFighterSetup(kCaldreId, before);
}

}  // namespace caldre_setup_test
