// Qev's setup: what it stores, the numbers that share a handler, the limits a load leaves, a missing clip
// named by the load, and his place in the roster.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_setup_test {

namespace {

using fighter_test::Own;

// Adds nothing to the sandbox: each test loads into side 0 with both fighters' setups registered
// at their ids.
class QevSetup : public QevSandbox {};

TEST_F(QevSetup, StoresHisTable) {
    LoadFighter(0, kQevId);
    const TFighterRecord& r = Own();
    EXPECT_EQ(r.CharacterId, kQevId);
    // Both push references point into the loaded record's own fields, not into another record.
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
    // The airborne actions share one handler, and both recoveries share another.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } code[] = {
        {actStand, QevStand},
        {actCrouchDown, QevCrouchDown},
        {actCrouch, QevCrouch},
        {actStandUp, QevStandUp},
        {actTurnStand, QevTurnStand},
        {actTurnCrouch, QevTurnCrouch},
        {actJumpUp, QevJumpUp},
        {actJumpForward, QevJumpForward},
        {actJumpBack, QevJumpBack},
        {actAirForward, QevAirborne},
        {actAirNeutral, QevAirborne},
        {actAirBack, QevAirborne},
        {actAirAfterAttack, QevAirborne},
        {actWalkForward, QevWalkForward},
        {actWalkBack, QevWalkBack},
        {actLandRecover, QevRecovery},
        {actKnockdownRecover, QevRecovery},
        {qevSecondJumpUp, QevSecondJumpUp},
        {qevSecondJumpForward, QevSecondJumpForward},
        {qevSecondJumpBack, QevSecondJumpBack},
        {qevDash, QevDash},
    };
    for (const auto& c : code) EXPECT_EQ(r.ActionHandlers[c.Action], c.Handler) << c.Action;
    EXPECT_EQ(r.CpuThink, QevCpuThink);
    EXPECT_EQ(r.GaugeHook, QevGaugeHook);
    EXPECT_EQ(r.GroundReader, QevGroundReader);
    // The crouch reader is the ground reader, which is why the reader tests drive the crouch
    // posture through QevGroundReader.
    EXPECT_EQ(r.CrouchReader, QevGroundReader);
    EXPECT_EQ(r.AirReader, QevAirReader);

    // Shared handlers, and the numbers that keep the 1280 handler.
    EXPECT_EQ(r.ActionHandlers[1295], r.ActionHandlers[1282]);
    EXPECT_EQ(r.ActionHandlers[qevLongLanding], r.ActionHandlers[actLandLong]);
    EXPECT_EQ(r.ActionHandlers[actBackStep], r.ActionHandlers[qevBackStep]);
    // The back step's handler is not the stand LP's, so the equality above is not both numbers
    // falling to that common handler.
    EXPECT_NE(r.ActionHandlers[actBackStep], r.ActionHandlers[qevStandLP]);
    // These numbers, including the last action, all resolve to the stand LP's handler.
    for (int32_t a : {1291, 1304, 1315, 1320, 1323, 1357, actLastAction}) {
        EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[qevStandLP]) << a;
    }
    // Kinds 2..36 their own tables, every other the default; the limits allow one of kinds 0..29 and
    // none above.
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        if (k < qvkFirstKind || k > qvkLastKind) {
            EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[0]) << k;
        } else {
            EXPECT_NE(r.ObjectKindHandlers[k], r.ObjectKindHandlers[0]) << k;
        }
        EXPECT_EQ(r.ObjectKindLimits[k], k <= 29 ? 1 : 0) << k;
    }

    EXPECT_EQ(r.GuardMaxGainOnCrush, 11000);
    EXPECT_EQ(r.StockDamageBonus, 2);
    EXPECT_EQ(r.GravityStart, 24);
    // The double is compared exactly, so the stored value must be the same double as the literal
    // 1.12.
    EXPECT_EQ(r.GravityGrowth, 1.12);
    EXPECT_EQ(r.RoundRecoveryBonus, 5);
    EXPECT_EQ(r.RoundMinimumLife, 44);
    EXPECT_EQ(r.SwingRate, 14);
    EXPECT_EQ(r.SwingAmount, 9);
    EXPECT_EQ(r.ImpactDamage, 2200);
    EXPECT_EQ(r.DamageDealtPercent, 100);
    EXPECT_EQ(r.DamageTakenPercent, 108);
    EXPECT_EQ(r.AirDrag, 92);
    EXPECT_EQ(r.GroundFriction, 68);
    EXPECT_EQ(r.SpeedPercent, 107);
    EXPECT_EQ(r.CpuRange, 3600);
    EXPECT_EQ(r.CpuDashMargin, 800);
    EXPECT_EQ(r.SpriteSheetHeight, 4096);
    EXPECT_EQ(r.EffectSheetHeight, 2048);

    // Each doubled backslash in these literals is a single backslash in the stored name.
    EXPECT_EQ(ShortStringView(r.SpriteSheetName), "QEV\\QEV.GPC");
    EXPECT_EQ(ShortStringView(r.EffectSheetName), "QEV\\QEV_eff.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteDataName), "QEV\\QEV");
    EXPECT_EQ(ShortStringView(r.EffectDataName), "QEV\\QEV_EFF");
    EXPECT_EQ(ShortStringView(r.CommonCellsName), "QEV\\QEV.DGE");
    EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
    EXPECT_EQ(ShortStringView(r.PaletteNames[0]), "QEV\\QEV_PA1.BMP");
    // Slot 0 holds the first palette; every other slot holds the second.
    for (int32_t i = 1; i < kAssetNameSlots; ++i)
        EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "QEV\\QEV_PA2.BMP");
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "QEV\\QEV_eff.BMP");
    }

    // Both quotes: the same first line, an empty second, different third lines.
    EXPECT_EQ(r.VictoryQuoteCount, 2);
    EXPECT_FALSE(VictoryQuoteLine(r, 0, 0).empty());
    EXPECT_EQ(VictoryQuoteLine(r, 0, 0), VictoryQuoteLine(r, 1, 0));
    EXPECT_TRUE(VictoryQuoteLine(r, 0, 1).empty());
    EXPECT_TRUE(VictoryQuoteLine(r, 1, 1).empty());
    EXPECT_FALSE(VictoryQuoteLine(r, 0, 2).empty());
    EXPECT_NE(VictoryQuoteLine(r, 0, 2), VictoryQuoteLine(r, 1, 2));

    // His twelve clips in his side's bank at the listed slots only.
    for (int32_t s = 0; s < kSoundSlots; ++s) {
        // A slot is filled exactly when its index is at most 7 or at least fsJump.
        EXPECT_EQ(static_cast<bool>(SoundBanks[1][s]), s <= 7 || s >= fsJump) << s;
    }
}

TEST_F(QevSetup, ALoadLeavesNoLimitOfTheRecordBefore) {
    // Every limit is first set to 5, so any limit the load fails to rewrite would still read 5.
    for (int32_t k = 0; k < kObjectKinds; ++k) Own().ObjectKindLimits[k] = 5;
    LoadFighter(0, kQevId);
    // After the load, kind 29 allows 1, and kinds 30 and 127 allow none, so no 5 is left behind.
    EXPECT_EQ(Own().ObjectKindLimits[29], 1);
    EXPECT_EQ(Own().ObjectKindLimits[30], 0);
    EXPECT_EQ(Own().ObjectKindLimits[127], 0);
}

TEST_F(QevSetup, AMissingClipStopsTheLoadByName) {
    namespace fs = std::filesystem;
    const std::string dir =
        (fs::temp_directory_path() / ("torve-qev-missing-" + std::to_string(::getpid()))).string();
    std::string error;
    // The pair's files are written without the named clip, and the load is then pointed at this
    // folder.
    ASSERT_TRUE(WriteSandboxFiles(dir, qev_test::PairFiles(), "comonse\\kara03.wav", &error)) << error;
    UseFolder(dir);
    try {
        LoadFighter(0, kQevId);
        // Reached only if the load returns; the missing clip must throw TLoadError instead.
        ADD_FAILURE() << "the load went through";
    } catch (const TLoadError& e) {
        // The error carries the exact missing path, and its message must mention the file name.
        EXPECT_EQ(e.Name(), "comonse\\kara03.wav");
        EXPECT_NE(std::string(e.what()).find("kara03.wav"), std::string::npos) << e.what();
    }
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the test.
    fs::remove_all(dir, ec);
}

TEST_F(QevSetup, TheToolsFindHisTableAndTheRosterRegistersHim) {
    // An empty string from the check means it found nothing wrong with the table.
    EXPECT_EQ(kit::CheckFighterDef(QevDef()), "");
    EXPECT_EQ(FindFighterDef("qev"), &QevDef());
    // Both spellings find the same table, so the lookup ignores case at least in the first letter.
    EXPECT_EQ(FindFighterDef("Qev"), &QevDef());
    // The entry is cleared first, so the final check passes only if RegisterRoster puts SetupQev
    // back. The sandbox restores the earlier entries after the test.
    RegisterFighterSetup(kQevId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kQevId), &SetupQev);
}

}  // namespace

}  // namespace qev_setup_test
