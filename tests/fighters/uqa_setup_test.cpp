// uqa's setup: what it stores, that it stores nothing else over another fighter, that a missing clip stops
// the load by name, the stand-in at the kinds still to come, and her place among the roster's tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/record_bytes.h"
#include "tests/fighters/thessa_sandbox.h"
#include "tests/fighters/uqa_sandbox.h"

namespace uqa_setup_test {

namespace {

// Fill byte spread over a whole record before a setup runs, so any field the setup leaves alone
// still reads back as this byte and can be told apart from written values.
constexpr unsigned char kPattern = 0xA5;

// Snapshot of slot 0 after thessa's setup; the stray-byte check compares the record after uqa's
// setup against it.
TRecordImage gBefore;

using UqaSetup = UqaSandbox;

// Every file of both fighters in one folder.
TSandboxFiles UqaAndThessaFiles() {
    // Starts from uqa's own lists and appends thessa's to each, so one shared folder can serve
    // loads of both fighters; no duplicates are removed.
    TSandboxFiles both = UqaSandboxFiles();
    const TSandboxFiles thessa = ThessaSandboxFiles();
    const auto add = [](std::vector<std::string>& to, const std::vector<std::string>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    add(both.Sheets, thessa.Sheets);
    add(both.DataNames, thessa.DataNames);
    add(both.AnchorData, thessa.AnchorData);
    add(both.CommonCells, thessa.CommonCells);
    add(both.Sounds, thessa.Sounds);
    return both;
}

// Loading thessa first into slot 1 leaves her handlers, clips and names in place, so each check
// below also proves uqa's load overwrote them rather than inheriting them.
TEST_F(UqaSetup, StoresHerTable) {
    // Over thessa, whose clips sit at other slots.
    UseFolder(SharedSandboxFolder("uqa-and-thessa", UqaAndThessaFiles()));
    // Her setup must be registered before LoadFighter can run it; uqa's own setup is registered by
    // the fixture.
    RegisterFighterSetup(kThessaId, SetupThessa);
    LoadFighter(1, kThessaId);
    LoadFighter(1, kUqaId);
    const TFighterRecord& r = FighterRecords[1];
    const kit::FighterDef& def = UqaDef();
    EXPECT_EQ(r.CharacterId, 1);
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);

    // Actions that run plain code handlers rather than tables; several actions share one handler,
    // such as the four air actions that all run UqaAirborne.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } code[] = {
        {actStand, UqaStand},
        {actCrouchDown, UqaCrouchDown},
        {actCrouch, UqaCrouch},
        {actStandUp, UqaStandUp},
        {actTurnStand, UqaTurnStand},
        {actTurnCrouch, UqaTurnCrouch},
        {actJumpUp, UqaJumpUp},
        {actJumpForward, UqaJumpForward},
        {actJumpBack, UqaJumpBack},
        {actAirForward, UqaAirborne},
        {actAirNeutral, UqaAirborne},
        {actAirBack, UqaAirborne},
        {actAirAfterAttack, UqaAirborne},
        {actWalkForward, UqaWalkForward},
        {actWalkBack, UqaWalkBack},
        {actLandRecover, UqaRecoveryRoll},
        {actKnockdownRecover, UqaRecoveryRoll},
        {actBackStep, UqaBackDash},
        {uqaBackDash, UqaBackDash},
        {uqaSecondJump, UqaSecondJump},
        {uqaRun, UqaRun},
        {uqaAirDashForward, UqaAirDash},
        {uqaAirDashBack, UqaAirDash},
    };
    // The action number is streamed so a failing row names itself.
    for (const auto& c : code) EXPECT_EQ(r.ActionHandlers[c.Action], c.Handler) << c.Action;
    // The landings, the getting-up and the stop are tables; 81 and 1306 share one.
    for (int32_t a : {actLand, actLandLong, actWakeUp, uqaRunStop}) {
        // Table-driven actions are checked through the def: the record must hold the Run entry of
        // the routine the def lists at that action, and the routine must carry a table.
        const kit::Routine* routine = kit::RoutineAt(def, a);
        ASSERT_NE(routine, nullptr) << a;
        EXPECT_NE(routine->Def, nullptr) << a;
        EXPECT_EQ(r.ActionHandlers[a], routine->Run) << a;
    }
    // Both landing numbers must resolve to the same handler, not just to equal tables.
    EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[uqaLongLanding]);
    // 1285 and every number past 1376 run the jab; every own number and the round-start drop are tables
    // (1309's table also at 1312).
    const TActionHandler jab = r.ActionHandlers[uqaStandLP];
    EXPECT_EQ(kit::RoutineAt(def, uqaStandLP)->Def, &kUqaJab);
    EXPECT_EQ(r.ActionHandlers[1285], jab);
    // Both ends count: every number from one past uqaLastOwn through actLastAction inclusive must
    // hold the jab.
    for (int32_t a = uqaLastOwn + 1; a <= actLastAction; ++a) EXPECT_EQ(r.ActionHandlers[a], jab) << a;
    for (int32_t a :
         {uqaStandHK, uqaSweep, uqaAirDownHP, uqaForwardHK, uqaKickExLandingStrike, uqaDownDownLP, uqaThrow,
          uqaThrowBack, uqaAirTopSuper, uqaAirTopSuperHeavy, uqaSuperLunge, actRoundIntro}) {
        const kit::Routine* routine = kit::RoutineAt(def, a);
        ASSERT_NE(routine, nullptr) << a;
        EXPECT_NE(routine->Def, nullptr) << a;
        EXPECT_EQ(r.ActionHandlers[a], routine->Run) << a;
    }
    EXPECT_EQ(kit::RoutineAt(def, uqaThrowBack)->Def, &kUqaThrow);
    EXPECT_EQ(kit::RoutineAt(def, actRoundIntro)->Def, &kUqaRoundDrop);
    // Kind 1 is the default effect, which kinds 0 and 96..127 run as well.
    EXPECT_EQ(r.ObjectKindHandlers[1], kit::KindHandler<kUqaDefaultEffect>);
    EXPECT_EQ(r.ObjectKindHandlers[0], r.ObjectKindHandlers[1]);
    // Kinds from one past uqkLastKind up to kObjectKinds - 1 all fall back to kind 1's handler.
    for (int32_t k = uqkLastKind + 1; k < kObjectKinds; ++k)
        EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << k;

    EXPECT_EQ(r.CpuThink, UqaCpuThink);
    EXPECT_EQ(r.GaugeHook, UqaGaugeHook);
    EXPECT_EQ(r.GroundReader, UqaGroundReader);
    EXPECT_EQ(r.CrouchReader, UqaGroundReader);
    EXPECT_EQ(r.AirReader, UqaAirReader);

    // Rebuilds the expected limit for each kind; the ranges do not overlap, so at most one branch
    // sets a value, and kind 0 plus every kind past 81 stay 0. For example, kind 76 gives 16, kind
    // 37 gives 4 and kind 57 gives 8.
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        int32_t limit = 0;
        if (k == 1) limit = 5;
        if ((k >= 2 && k <= 36) || (k >= 38 && k <= 48) || k == 55 || k == 56 || (k >= 68 && k <= 75) ||
            (k >= 77 && k <= 81)) {
            limit = 1;
        }
        if (k == 37 || (k >= 59 && k <= 67)) limit = 4;
        if (k >= 49 && k <= 54) limit = 6;
        if (k == 57 || k == 58) limit = 8;
        if (k == 76) limit = 16;
        EXPECT_EQ(r.ObjectKindLimits[k], limit) << k;
    }
    EXPECT_EQ(r.AirDrag, 105);
    EXPECT_EQ(r.GroundFriction, 110);
    EXPECT_EQ(r.SpeedPercent, 104);
    EXPECT_EQ(r.DamageDealtPercent, 100);
    EXPECT_EQ(r.DamageTakenPercent, 98);
    EXPECT_EQ(r.RoundRecoveryBonus, 10);
    EXPECT_EQ(r.RoundMinimumLife, 42);
    EXPECT_EQ(r.SwingRate, 8);
    EXPECT_EQ(r.SwingAmount, 8);
    EXPECT_EQ(r.GuardMaxGainOnCrush, 12000);
    EXPECT_EQ(r.StockDamageBonus, 3);
    EXPECT_EQ(r.GravityStart, 23);
    // An exact comparison of doubles, which holds only if the setup stores the same 1.4 literal.
    EXPECT_EQ(r.GravityGrowth, 1.4);
    EXPECT_EQ(r.ImpactDamage, 1000);
    EXPECT_EQ(r.CpuRange, 5200);
    EXPECT_EQ(r.CpuDashMargin, 4400);

    // The names are compared with their backslashes and letter case exactly as stored.
    EXPECT_EQ(ShortStringView(r.PortraitSheetName), "SELECT\\SEL_UQA.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteSheetName), "UQA\\UQA.GPC");
    EXPECT_EQ(ShortStringView(r.EffectSheetName), "uqa\\uqa_eff.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteDataName), "UQA\\UQA");
    EXPECT_EQ(ShortStringView(r.EffectDataName), "UQA\\UQA_EFF");
    EXPECT_EQ(ShortStringView(r.CommonCellsName), "UQA\\UQA.DGE");
    EXPECT_EQ(ShortStringView(r.PaletteNames[0]), "uqa\\uqa_PA1.BMP");
    // Only palette slot 0 uses the first file; every other slot repeats the second.
    for (int32_t i = 1; i < kAssetNameSlots; ++i)
        EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "uqa\\uqa_PA2.BMP");
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "uqa\\uqa_eff.BMP");
    }
    EXPECT_EQ(r.SpriteSheetHeight, 4096);
    EXPECT_EQ(r.EffectSheetHeight, 2480);

    // Eight quotes; 0, 3 and 4 have two lines; 0, 1, 3, 6 and 7 open with the same line.
    EXPECT_EQ(r.VictoryQuoteCount, 8);
    for (int32_t q = 0; q < 8; ++q) {
        const bool twoLines = q == 0 || q == 3 || q == 4;
        for (int32_t l = 0; l < 3; ++l) EXPECT_EQ(VictoryQuoteLine(r, q, l).empty(), twoLines && l == 2) << q;
        const bool shared = q == 0 || q == 1 || q == 3 || q == 6 || q == 7;
        EXPECT_EQ(VictoryQuoteLine(r, q, 0) == VictoryQuoteLine(r, 0, 0), shared) << q;
        for (int32_t l = 0; l < 3; ++l) {
            for (char ch : VictoryQuoteLine(r, q, l)) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << q << " " << l;
        }
    }
    // Her clips fill each side's bank (bank 2 for slot 1) at slots 0-15 and 28-31 only.
    for (int32_t bank = 1; bank <= 2; ++bank) {
        for (int32_t s = 0; s < kSoundSlots; ++s) {
            // The bank for side 0 is 1 and for side 1 is 2; the slots from 16 up to fsJump - 1
            // must stay empty.
            EXPECT_EQ(static_cast<bool>(SoundBanks[bank][s]), s <= 15 || s >= fsJump) << bank << " " << s;
        }
    }
    // An empty string from CheckFighterDef means the def raised no complaint.
    EXPECT_EQ(kit::CheckFighterDef(def), "");
}

// The pattern is laid down first, then thessa's setup writes her fields, and the snapshot is
// taken; any byte uqa's setup then changes outside the allowed ranges counts as stray.
TEST_F(UqaSetup, OverThessaWritesNothingOutsideHerFields) {
    UseFolder(SharedSandboxFolder("uqa-and-thessa", UqaAndThessaFiles()));
    // The record is cast to void* so memset can fill it byte by byte.
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    SetupThessa(0);
    gBefore.Take(FighterRecords[0]);
    SetupUqa(0);
    EXPECT_EQ(StrayBytes(gBefore, FighterRecords[0], SetupRanges(81, 24)), 0u);
    // Her 24 quote cells replace thessa's 12; the cells past them and the limits past kind 81 keep theirs.
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(r.VictoryQuotes[24].Length, kPattern);
    EXPECT_EQ(r.ObjectKindLimits[82], kPattern);
    // Kind 0's limit is not written by her setup, so it keeps the pattern.
    EXPECT_EQ(r.ObjectKindLimits[0], kPattern);
    EXPECT_EQ(r.CharacterId, kUqaId);
}

// Writes her files with one clip left out; the folder name carries the process id so concurrent
// runs do not share it.
TEST_F(UqaSetup, AMissingJumpClipStopsTheLoadByName) {
    namespace fs = std::filesystem;
    const std::string dir =
        (fs::temp_directory_path() / ("torve-uqa-missing-" + std::to_string(::getpid()))).string();
    std::string error;
    ASSERT_TRUE(WriteSandboxFiles(dir, UqaSandboxFiles(), "uqa\\uqa_07.wav", &error)) << error;
    UseFolder(dir);
    // If the load returns normally, the test fails; a TLoadError is examined below.
    try {
        LoadFighter(0, kUqaId);
        ADD_FAILURE() << "the load went through";
    } catch (const TLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("uqa_07.wav"), std::string::npos) << e.what();
        // what() need only mention the file, but Name() must give the exact backslash path from
        // the file list.
        EXPECT_EQ(e.Name(), "uqa\\uqa_07.wav");
    }
    // The clips before it are in; the swings after it were never loaded.
    EXPECT_TRUE(static_cast<bool>(SoundBanks[1][15]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][fsJump]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][fsSwing1]));
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(UqaSetup, KindsPastHerLimitsAreNeverAdmitted) {
    LoadFighter(0, kUqaId);
    // With no objects live, a kind is admitted exactly when its limit is above zero, so kinds 1 to
    // 81 pass and every kind past 81 fails; kind 0 is not checked.
    for (int32_t k = 1; k < kObjectKinds; ++k) EXPECT_EQ(ObjectKindBelowLimit(0, k), k <= 81) << k;
    // Kind 76 admits sixteen markers and no more.
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_TRUE(ObjectKindBelowLimit(0, uqkMarker)) << i;
        FighterRecords[0].Objects[i].Live = 1;
        FighterRecords[0].Objects[i].Kind = uqkMarker;
    }
    EXPECT_FALSE(ObjectKindBelowLimit(0, uqkMarker));
}

TEST_F(UqaSetup, TheToolsFindHerTableAndTheRosterRegistersHer) {
    EXPECT_EQ(kit::CheckFighterDef(UqaDef()), "");
    // Clearing her registration means only RegisterRoster can make FighterSetupAt return SetupUqa
    // again.
    RegisterFighterSetup(kUqaId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FindFighterDef("uqa"), &UqaDef());
    // Lookup ignores letter case but needs the whole name; a prefix such as "uq" finds nothing.
    EXPECT_EQ(FindFighterDef("UQA"), &UqaDef());
    EXPECT_EQ(FindFighterDef("uq"), nullptr);
    EXPECT_EQ(FighterSetupAt(kUqaId), &SetupUqa);
}

}  // namespace

}  // namespace uqa_setup_test
