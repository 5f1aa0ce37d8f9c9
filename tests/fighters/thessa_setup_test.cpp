// Thessa's setup: what it stores, that it stores nothing else, that every id that loads her gives the
// same record, that a missing clip stops the load by name, and her place in the roster.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/record_bytes.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_setup_test {

namespace {

// Records are filled with this byte before setup, so any byte setup does not write still reads
// 0xA5 afterwards.
constexpr unsigned char kPattern = 0xA5;

// Byte images of records, in static storage (a record is far too large for the stack).
unsigned char gFirst[sizeof(TFighterRecord)];

// Overwrites the whole record of the slot, including fields that setup does not touch.
void Fill(int32_t slot) {
    std::memset(static_cast<void*>(&FighterRecords[slot]), kPattern, sizeof(TFighterRecord));
}
const unsigned char* Bytes(int32_t slot) {
    return reinterpret_cast<const unsigned char*>(&FighterRecords[slot]);
}

// Each test gets the shared sandbox folder with her files and a registered roster, so LoadFighter
// can resolve her ids.
class ThessaSetup : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("thessa", ThessaSandboxFiles()));
        RegisterRoster();
    }
};

TEST_F(ThessaSetup, StoresHerTable) {
    // Loading into slot 1 checks that the self-pointers point into slot 1's own record.
    LoadFighter(1, kThessaId);
    const TFighterRecord& r = FighterRecords[1];
    const kit::FighterDef& def = ThessaDef();
    EXPECT_EQ(r.CharacterId, 0);
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);

    // Base actions and movement numbers that get one of her own handlers; several air actions
    // share ThessaAirborne.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } overrides[] = {
        {actStand, ThessaStand},
        {actCrouchDown, ThessaCrouchDown},
        {actCrouch, ThessaCrouch},
        {actStandUp, ThessaStandUp},
        {actTurnStand, ThessaTurnStand},
        {actTurnCrouch, ThessaTurnCrouch},
        {actJumpUp, ThessaJumpUp},
        {actJumpForward, ThessaJumpForward},
        {actJumpBack, ThessaJumpBack},
        {actAirForward, ThessaAirborne},
        {actAirNeutral, ThessaAirborne},
        {actAirBack, ThessaAirborne},
        {actAirAfterAttack, ThessaAirborne},
        {actWalkForward, ThessaWalkForward},
        {actWalkBack, ThessaWalkBack},
        {actLandRecover, ThessaRecovery},
        {actKnockdownRecover, ThessaRecovery},
        {actBackStep, ThessaBackDash},
        {thsBackDash, ThessaBackDash},
        {thsDash, ThessaDash},
        {thsDashAttackGround, ThessaDashAttack},
    };
    for (const auto& o : overrides) EXPECT_EQ(r.ActionHandlers[o.Action], o.Handler) << o.Action;
    // The landings are tables: 81 and 1306 share one.
    EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[thsLongLanding]);
    EXPECT_NE(r.ActionHandlers[actLand], r.ActionHandlers[actLandLong]);
    // Each of these actions runs the routine her def lists for it, and that routine must carry a
    // definition.
    for (int32_t a : {actLand, actLandLong, actWakeUp, actRoundIntro, thsShortLanding, thsAirSpecialLanding,
                      thsDashAttackLanding}) {
        const kit::Routine* routine = kit::RoutineAt(def, a);
        ASSERT_NE(routine, nullptr) << a;
        EXPECT_NE(routine->Def, nullptr) << a;
        EXPECT_EQ(r.ActionHandlers[a], routine->Run) << a;
    }
    // Everything still to come is the stand-in; every own number past her moves runs the jab.
    const kit::Routine* jab = kit::FindOwnAction(def, thsStandLP);
    ASSERT_NE(jab, nullptr);
    // Own numbers past thsLastOwn must run the jab; supers must run their own def routine; every
    // other own number must fall into one of the listed groups, so an unlisted number fails here.
    // Those groups' handlers are not compared in this loop.
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) {
        const bool movement = a == thsDash || a == thsLongLanding || a == thsBackDash ||
                              a == thsShortLanding || a == thsAirSpecialLanding || a == thsDashAttackGround ||
                              a == thsDashAttackLanding;
        const bool normal = (a >= thsStandLP && a <= thsCloseHP) || (a >= thsFarHP && a <= thsLungeHP) ||
                            (a >= thsTopSuperFinish && a <= thsSweep) ||
                            (a >= thsLungeFollowUp && a <= thsAirLPSecond) || a == thsBackLP;
        const bool special = a == thsDownDownLP || a == thsDownDownHP || a == thsQuarterBackLK ||
                             a == thsQuarterBackHK || a == thsDashHP || a == thsDashHK ||
                             a == thsAirQuarterBackLK || a == thsAirQuarterBackHK || a == thsShotLP ||
                             a == thsShotHP || a == thsDashLP || a == thsHalfCircleLP ||
                             a == thsHalfCircleHP || a == thsGrabLunge || a == thsGrabFollowUp;
        const bool gauge = a == thsDownDownEx || a == thsQuarterBackKickEx || a == thsAirQuarterBackEx ||
                           a == thsBlastEx || a == thsHalfCircleEx ||
                           (a >= thsChainFirst && a <= thsChainThird);
        const bool super = a == thsTopSuperLP || a == thsTopSuperHP || (a >= thsThrow && a <= thsThrowSlam) ||
                           a == thsAirSuperLP || a == thsAirSuperHP ||
                           (a >= thsSuper && a <= thsSuperHidden) || a == thsGrabSuper;
        if (a > thsLastOwn) {
            EXPECT_EQ(r.ActionHandlers[a], jab->Run) << a;
        } else if (super) {
            const kit::Routine* routine = kit::FindOwnAction(def, a);
            ASSERT_NE(routine, nullptr) << a;
            EXPECT_NE(routine->Def, nullptr) << a;
            EXPECT_EQ(r.ActionHandlers[a], routine->Run) << a;
        } else {
            EXPECT_TRUE(movement || normal || special || gauge) << a;
        }
    }
    // 33 kinds with 32 handlers of their own (31 and 33 share one); every other entry runs kind 1's.
    std::set<TObjectHandler> own;
    for (int32_t k = 1; k <= 33; ++k) {
        EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << k;
        own.insert(r.ObjectKindHandlers[k]);
    }
    EXPECT_EQ(own.size(), 32u);
    EXPECT_EQ(r.ObjectKindHandlers[31], r.ObjectKindHandlers[33]);
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        if (k == 0 || k > 33) {
            EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << k;
        }
    }

    EXPECT_EQ(r.CpuThink, ThessaCpuThink);
    EXPECT_EQ(r.GaugeHook, ThessaGaugeHook);
    EXPECT_EQ(r.GroundReader, ThessaGroundReader);
    // The crouch reader is the ground reader itself.
    EXPECT_EQ(r.CrouchReader, ThessaGroundReader);
    EXPECT_EQ(r.AirReader, ThessaAirReader);

    // Expected limits of kinds 1 to 24 in order; every other kind, kind 0 included, must be 0.
    const uint8_t limits[] = {32, 1, 1, 1, 1, 8, 3, 3, 1, 3, 1, 3, 3, 1, 1, 4, 8, 6, 1, 1, 4, 4, 1, 1};
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_EQ(r.ObjectKindLimits[k], k >= 1 && k <= 24 ? limits[k - 1] : 0) << k;
    }
    EXPECT_EQ(r.AirDrag, 100);
    EXPECT_EQ(r.GroundFriction, 100);
    EXPECT_EQ(r.SpeedPercent, 100);
    EXPECT_EQ(r.DamageDealtPercent, 100);
    EXPECT_EQ(r.DamageTakenPercent, 100);
    EXPECT_EQ(r.RoundRecoveryBonus, 8);
    EXPECT_EQ(r.RoundMinimumLife, 50);
    EXPECT_EQ(r.SwingRate, 10);
    EXPECT_EQ(r.SwingAmount, 5);
    EXPECT_EQ(r.GuardMaxGainOnCrush, 15000);
    EXPECT_EQ(r.StockDamageBonus, 2);
    EXPECT_EQ(r.GravityStart, 24);
    // GravityGrowth is compared with ==, so the stored double must equal the literal 0.98 exactly.
    EXPECT_EQ(r.GravityGrowth, 0.98);
    EXPECT_EQ(r.ImpactDamage, 1400);
    EXPECT_EQ(r.CpuRange, 7800);
    EXPECT_EQ(r.CpuDashMargin, 2200);

    EXPECT_EQ(ShortStringView(r.PortraitSheetName), "SELECT\\SEL_THESSA.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteSheetName), "THESSA\\THESSA.GPC");
    EXPECT_EQ(ShortStringView(r.EffectSheetName), "THESSA\\THESSA_eff.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteDataName), "THESSA\\THESSA");
    EXPECT_EQ(ShortStringView(r.EffectDataName), "THESSA\\THESSA_EFF");
    EXPECT_EQ(ShortStringView(r.CommonCellsName), "THESSA\\THESSA.DGE");
    // Palette slot 0 uses PA1 and every later slot PA2; every effect palette slot has the same
    // name.
    EXPECT_EQ(ShortStringView(r.PaletteNames[0]), "THESSA\\THESSA_PA1.BMP");
    for (int32_t i = 1; i < kAssetNameSlots; ++i)
        EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "THESSA\\THESSA_PA2.BMP");
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "THESSA\\THESSA_eff.BMP");
    }
    EXPECT_EQ(r.SpriteSheetHeight, 4800);
    EXPECT_EQ(r.EffectSheetHeight, 4000);

    // Each of the four quotes has 3, 2, 1 and 2 lines; a line reads as empty exactly when its
    // index is at or past that count.
    EXPECT_EQ(r.VictoryQuoteCount, 4);
    const int32_t linesPerQuote[] = {3, 2, 1, 2};
    for (int32_t q = 0; q < 4; ++q) {
        for (int32_t l = 0; l < 3; ++l) {
            EXPECT_EQ(VictoryQuoteLine(r, q, l).empty(), l >= linesPerQuote[q]) << q << " " << l;
        }
    }
    // Her clips fill her side's bank (bank 2 for slot 1) at the listed slots only.
    for (int32_t s = 0; s < kSoundSlots; ++s) {
        const bool listed = s <= 5 || s >= fsJump;
        EXPECT_EQ(static_cast<bool>(SoundBanks[2][s]), listed) << s;
        EXPECT_FALSE(static_cast<bool>(SoundBanks[1][s])) << s;
    }
}

// The record is filled before each load, so the memcmp covers the bytes setup leaves alone as well
// as the ones it writes. Each of ids 11 to 15 must also store CharacterId 0.
TEST_F(ThessaSetup, EveryIdThatLoadsHerGivesTheSameRecord) {
    Fill(0);
    LoadFighter(0, kThessaId);
    std::memcpy(gFirst, Bytes(0), sizeof(TFighterRecord));
    for (int32_t id = 11; id <= 15; ++id) {
        Fill(0);
        LoadFighter(0, id);
        EXPECT_EQ(FighterRecords[0].CharacterId, 0) << id;
        EXPECT_EQ(std::memcmp(gFirst, Bytes(0), sizeof(TFighterRecord)), 0) << "id " << id;
    }
}

// Calls SetupThessa directly, without the loader, so only setup's own writes are compared against
// its ranges.
TEST_F(ThessaSetup, WritesNothingOutsideItsFields) {
    Fill(0);
    static TRecordImage pattern;
    pattern.Take(FighterRecords[0]);
    SetupThessa(0);
    EXPECT_EQ(StrayBytes(pattern, FighterRecords[0], SetupRanges(24, 12)), 0u);
    // In particular: the limits of kinds 0 and 25 on, quote cells 12 on and the gauge label keep their bytes.
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(r.ObjectKindLimits[0], kPattern);
    EXPECT_EQ(r.ObjectKindLimits[25], kPattern);
    EXPECT_EQ(r.ObjectKindLimits[127], kPattern);
    EXPECT_EQ(r.VictoryQuotes[12].Length, kPattern);
    // Only the low byte of the label's first element is compared with the fill byte.
    EXPECT_EQ(static_cast<unsigned char>(r.ExtraGaugeLabel[0] & 0xFF), kPattern);
}

// The folder name carries the process id, so concurrent runs do not share it. The sandbox is
// written without the named clip, and the error must name it both in what() and in Name().
TEST_F(ThessaSetup, AMissingClipStopsTheLoadByName) {
    namespace fs = std::filesystem;
    const std::string dir =
        (fs::temp_directory_path() / ("torve-thessa-missing-" + std::to_string(::getpid()))).string();
    std::string error;
    ASSERT_TRUE(WriteSandboxFiles(dir, ThessaSandboxFiles(), "comonse\\kara02.wav", &error)) << error;
    UseFolder(dir);
    try {
        LoadFighter(0, kThessaId);
        ADD_FAILURE() << "the load went through";
    } catch (const TLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("kara02.wav"), std::string::npos) << e.what();
        EXPECT_EQ(e.Name(), "comonse\\kara02.wav");
    }
    // The clips before it are in; the one after it was never loaded.
    EXPECT_TRUE(static_cast<bool>(SoundBanks[1][fsSwing1]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][fsSwing2]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][fsSwing3]));
    // remove_all with an error_code reports a failed cleanup instead of throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(ThessaSetup, TheRosterPutsHerAtIdZero) {
    // The test fighter's id has no setup, and no other roster id may map to hers.
    EXPECT_EQ(FighterSetupAt(kThessaId), SetupThessa);
    EXPECT_EQ(FighterSetupAt(kTestFighterId), nullptr);
    // Every other id holds its own fighter once built (each fighter's tests check hers), nothing before:
    // never thessa's setup.
    for (int32_t id = 1; id < kRosterSize; ++id) EXPECT_NE(FighterSetupAt(id), SetupThessa) << id;
    // Name lookup ignores case but needs the full name: "thess" finds nothing. CheckFighterDef
    // returns an empty string for a def it accepts.
    EXPECT_EQ(FindFighterDef("thessa"), &ThessaDef());
    EXPECT_EQ(FindFighterDef("THESSA"), &ThessaDef());
    EXPECT_EQ(FindFighterDef("thess"), nullptr);
    EXPECT_EQ(kit::CheckFighterDef(ThessaDef()), "");
}

// Loading slot 1 with id 12, one of her ids, must leave slot 0's bytes unchanged, and slot 1's
// push velocity pointer must point into slot 1.
TEST_F(ThessaSetup, LoadingOneSideLeavesTheOther) {
    LoadFighter(0, kThessaId);
    std::memcpy(gFirst, Bytes(0), sizeof(TFighterRecord));
    LoadFighter(1, 12);
    EXPECT_EQ(std::memcmp(gFirst, Bytes(0), sizeof(TFighterRecord)), 0);
    EXPECT_EQ(FighterRecords[1].PushVelocityRef, &FighterRecords[1].VelocityX);
}

}  // namespace

}  // namespace thessa_setup_test
