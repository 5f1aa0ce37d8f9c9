// Wyx's setup: what it stores, that it stores nothing else, that a missing clip stops the load by name,
// and that the roster knows her by name without putting her into the game yet.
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
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/landings.h"
#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_setup_test {

namespace {

// Fill byte written over the whole record before setup runs. Any byte still equal to it afterwards
// was not written.
constexpr unsigned char kPattern = 0xA5;

// Loads from a shared sandbox folder built from her def's file list. The fixture registers
// SetupWyx under kWyxId and puts back whatever was registered before once the test ends.
class WyxSetup : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("wyx", fighter_test::SandboxFilesOf(WyxDef())));
        // RegisterFighterSetup returns the previous entry, which TearDown restores.
        previous_ = RegisterFighterSetup(kWyxId, SetupWyx);
    }
    void TearDown() override { RegisterFighterSetup(kWyxId, previous_); }

private:
    TFighterSetup previous_ = nullptr;
};

TEST_F(WyxSetup, StoresHerTable) {
    // Loading into slot 1 means her sounds go to bank 2, while bank 1 must stay empty.
    LoadFighter(1, kWyxId);
    const TFighterRecord& r = FighterRecords[1];
    // 6 is also the slot that the roster test expects her setup to occupy.
    EXPECT_EQ(r.CharacterId, 6);
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);

    // Common actions she replaces. Several share one handler: the four airborne actions, both
    // recoveries, and the back step with her own back dash.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } overrides[] = {
        {actStand, WyxStand},
        {actCrouchDown, WyxCrouchDown},
        {actCrouch, WyxCrouch},
        {actStandUp, WyxStandUp},
        {actTurnStand, WyxTurnStand},
        {actTurnCrouch, WyxTurnCrouch},
        {actJumpUp, WyxJumpUp},
        {actJumpForward, WyxJumpForward},
        {actJumpBack, WyxJumpBack},
        {actAirForward, WyxAirborne},
        {actAirNeutral, WyxAirborne},
        {actAirBack, WyxAirborne},
        {actAirAfterAttack, WyxAirborne},
        {actWalkForward, WyxWalkForward},
        {actWalkBack, WyxWalkBack},
        {actLandRecover, WyxRecovery},
        {actKnockdownRecover, WyxRecovery},
        {actBackStep, WyxBackDash},
        {wyxBackDash, WyxBackDash},
        {wyxDash, WyxDash},
        {actLand, kit::DefHandler<kWyxLand>},
        {actLandLong, kit::DefHandler<kWyxLongLanding>},
        {wyxLongLanding, kit::DefHandler<kWyxLongLanding>},
        {actWakeUp, kit::DefHandler<kWyxWakeUp>},
    };
    for (const auto& o : overrides) EXPECT_EQ(r.ActionHandlers[o.Action], o.Handler) << o.Action;
    // The round intro runs the pose def that the pose test steps through.
    EXPECT_EQ(r.ActionHandlers[actRoundIntro], kit::DefHandler<kWyxRoundIntro>);
    // A common action outside the overrides keeps the engine's handler; every own number without a move
    // of its own runs the far jab.
    EXPECT_NE(r.ActionHandlers[actGuardPoseStand], kit::DefHandler<kWyxFarLP>);
    // Every own action number that has a move, with the def handler it must run. The two air super
    // kicks share one def.
    const struct {
        int32_t Action;
        TActionHandler Handler;
    } moves[] = {
        {wyxStandLK, kit::DefHandler<kWyxStandLK>},
        {wyxStandHK, kit::DefHandler<kWyxStandHK>},
        {wyxCloseHP, kit::DefHandler<kWyxCloseHP>},
        {wyxFarHP, kit::DefHandler<kWyxFarHP>},
        {wyxCrouchLP, kit::DefHandler<kWyxCrouchLP>},
        {wyxCrouchSpare, kit::DefHandler<kWyxCrouchSpare>},
        {wyxCrouchLK, kit::DefHandler<kWyxCrouchLK>},
        {wyxCrouchHP, kit::DefHandler<kWyxCrouchHP>},
        {wyxSweep, kit::DefHandler<kWyxSweep>},
        {wyxAirLP, kit::DefHandler<kWyxAirLP>},
        {wyxAirHP, kit::DefHandler<kWyxAirHP>},
        {wyxAirLKNeutral, kit::DefHandler<kWyxAirLKNeutral>},
        {wyxAirHK, kit::DefHandler<kWyxAirHK>},
        {wyxAirLK, kit::DefHandler<kWyxAirLK>},
        {wyxDashGrab, kit::DefHandler<kWyxDashGrab>},
        {wyxJumpKick, kit::DefHandler<kWyxJumpKick>},
        {wyxThrow, kit::DefHandler<kWyxThrow>},
        {wyxThrowCarry, kit::DefHandler<kWyxThrowCarry>},
        {wyxThrowSlam, kit::DefHandler<kWyxThrowSlam>},
        {wyxDashFlipForward, kit::DefHandler<kWyxFlipForward>},
        {wyxDashFlipBack, kit::DefHandler<kWyxFlipBack>},
        {wyxNearLP, kit::DefHandler<kWyxNearLP>},
        {wyxDiveKick, kit::DefHandler<kWyxDiveKick>},
        {wyxDashGrabHold, kit::DefHandler<kWyxDashGrabHold>},
        {wyxDashGrabFinish, kit::DefHandler<kWyxDashGrabFinish>},
        {wyxRushLP, kit::DefHandler<kWyxFireballLight>},
        {wyxRushHP, kit::DefHandler<kWyxFireballHeavy>},
        {wyxAirRush, kit::DefHandler<kWyxAirFireball>},
        {wyxDownDownLP, kit::DefHandler<kWyxRisingLight>},
        {wyxDownDownHP, kit::DefHandler<kWyxRisingHeavy>},
        {wyxDownDownEx, kit::DefHandler<kWyxRisingEx>},
        {wyxQuarterBackLK, kit::DefHandler<kWyxDiveLight>},
        {wyxQuarterBackHK, kit::DefHandler<kWyxDiveHeavy>},
        {wyxQuarterBackKickEx, kit::DefHandler<kWyxDiveEx>},
        {wyxQuarterBackLP, kit::DefHandler<kWyxLungeLight>},
        {wyxQuarterBackHP, kit::DefHandler<kWyxLungeHeavy>},
        {wyxQuarterBackPunchEx, kit::DefHandler<kWyxLungeEx>},
        {wyxAirSuperLK, kit::DefHandler<kWyxAirDive>},
        {wyxAirSuperHK, kit::DefHandler<kWyxAirDive>},
        {wyxAirSuperFollowUp, kit::DefHandler<kWyxCarry>},
        {wyxSuper, kit::DefHandler<kWyxRushLunge>},
        {wyxSuperSecond, kit::DefHandler<kWyxRushBlows>},
        {wyxSuperThird, kit::DefHandler<kWyxRushStrikes>},
        {wyxSuperFourth, kit::DefHandler<kWyxRushUppercut>},
        {wyxSuperFifth, kit::DefHandler<kWyxRushRise>},
        {wyxGuardCancelLK, kit::DefHandler<kWyxTeleportShort>},
        {wyxGuardCancelHK, kit::DefHandler<kWyxTeleportLong>},
        {wyxTopSuper, kit::DefHandler<kWyxCounterStance>},
        {wyxTopSuperFollowUp, kit::DefHandler<kWyxBlast>},
        {wyxDownDownKick, kit::DefHandler<kWyxSpinFirst>},
        {wyxAirDownDownKick, kit::DefHandler<kWyxSpinSecond>},
        {wyxAirDownDownFollowUp, kit::DefHandler<kWyxSpinThird>},
        {wyxDownDownKickEx, kit::DefHandler<kWyxRisingSpinFirst>},
        {wyxKickExSecond, kit::DefHandler<kWyxRisingSpinSecond>},
        {wyxKickExThird, kit::DefHandler<kWyxRisingSpinThird>},
    };
    for (const auto& m : moves) EXPECT_EQ(r.ActionHandlers[m.Action], m.Handler) << m.Action;
    // Own numbers counted as set elsewhere: those in the moves table, plus the dash, back dash and
    // long landing that the overrides table covers.
    const auto listed = [&](int32_t a) {
        for (const auto& m : moves) {
            if (m.Action == a) return true;
        }
        return a == wyxDash || a == wyxBackDash || a == wyxLongLanding;
    };
    // Every remaining number from actOwnBase to actLastAction must fall back to the far jab def.
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) {
        if (listed(a)) continue;
        EXPECT_EQ(r.ActionHandlers[a], kit::DefHandler<kWyxFarLP>) << a;
    }
    // Kinds 1..11 their own tables; every other kind runs the decoration's, as kind 1 does.
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        const bool own = k >= wykFirstKind && k <= wykLastKind;
        // A kind's handler must equal kind 1's exactly when it lies outside her own range or is
        // kind 1 itself. For example, kind 0 is equal and kind 5 is not.
        EXPECT_EQ(r.ObjectKindHandlers[k] == r.ObjectKindHandlers[1], !own || k == 1) << k;
    }

    EXPECT_EQ(r.CpuThink, WyxCpuThink);
    EXPECT_EQ(r.GaugeHook, WyxGaugeHook);
    EXPECT_EQ(r.GroundReader, WyxGroundReader);
    // Crouching uses the same reader as standing.
    EXPECT_EQ(r.CrouchReader, WyxGroundReader);
    EXPECT_EQ(r.AirReader, WyxAirReader);

    // Only kinds 1 to 7 get limits: kind 1 allows 32, the rest 1 each. Kinds outside that range
    // keep whatever was there, as the byte test checks.
    const uint8_t limits[] = {32, 1, 1, 1, 1, 1, 1};
    for (int32_t k = 1; k <= 7; ++k) EXPECT_EQ(r.ObjectKindLimits[k], limits[k - 1]) << k;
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
    const int32_t expected[] = {130, 130, 90, 100, 102, 7, 53, 7, 4, 9000, 1, 40, 2100, 5200, 6500};
    // The index in a failure message points to the entry in both arrays, which are listed in the
    // same order.
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(constants[i], expected[i]) << i;
    // Compared exactly, so the stored value must be the same double that the literal 0.08 gives.
    EXPECT_EQ(r.GravityGrowth, 0.08);

    EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
    EXPECT_EQ(ShortStringView(r.SpriteSheetName), "wyx\\wyx.GPC");
    EXPECT_EQ(ShortStringView(r.EffectSheetName), "wyx\\wyx_eff.GPC");
    EXPECT_EQ(ShortStringView(r.SpriteDataName), "wyx\\wyx");
    EXPECT_EQ(ShortStringView(r.EffectDataName), "wyx\\wyx_EFF");
    EXPECT_EQ(ShortStringView(r.CommonCellsName), "wyx\\wyx.DGE");
    // Every palette slot gets the same two names.
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        EXPECT_EQ(ShortStringView(r.PaletteNames[i]), "wyx\\wyx_PA1.BMP");
        EXPECT_EQ(ShortStringView(r.EffectPaletteNames[i]), "wyx\\wyx_eff.BMP");
    }
    EXPECT_EQ(r.SpriteSheetHeight, 4800);
    EXPECT_EQ(r.EffectSheetHeight, 2480);

    // Seven quotes of two or three lines, every written line its own.
    EXPECT_EQ(r.VictoryQuoteCount, 7);
    // 21 cells, three per quote. A 0 marks an unused third line, so quotes 2, 3, 4 and 6 have two
    // lines and the 17 non-empty cells are counted below.
    const size_t lengths[] = {12, 25, 35, 22, 32, 0, 12, 18, 0, 10, 32, 0, 18, 30, 30, 34, 22, 0, 26, 20, 34};
    std::vector<std::string> seen;
    for (int32_t c = 0; c < 21; ++c) {
        const std::string line(ShortStringView(r.VictoryQuotes[c]));
        EXPECT_EQ(line.size(), lengths[c]) << c;
        if (line.empty()) continue;
        // Each non-empty line must differ from every earlier one.
        for (const std::string& s : seen) EXPECT_NE(s, line) << c;
        seen.push_back(line);
    }
    EXPECT_EQ(seen.size(), 17u);
    // Line index 1 is each quote's second line, which every quote has.
    for (int32_t q = 0; q < 7; ++q) EXPECT_FALSE(VictoryQuoteLine(r, q, 1).empty()) << q;
    // Her clips fill her side's bank (bank 2 for slot 1) at the listed slots only.
    for (int32_t s = 0; s < kSoundSlots; ++s) {
        // Bank 2 holds clips only at slots 0 to 4 and from fsJump upward. The missing-clip test
        // shows slot 0 filling bank 1, so the bank is the slot plus one.
        EXPECT_EQ(static_cast<bool>(SoundBanks[2][s]), s <= 4 || s >= fsJump) << s;
        EXPECT_FALSE(static_cast<bool>(SoundBanks[1][s])) << s;
    }
}

// A byte range of the record that the setup owns.
struct TField {
    size_t Offset;
    size_t Size;
};

// Byte ranges SetupWyx may write, built from offsetof and sizeof. Entries spanning several fields
// rely on those fields sitting next to each other in TFighterRecord.
std::vector<TField> SetupFields() {
    using R = TFighterRecord;
    std::vector<TField> f = {
        {offsetof(R, CharacterId), sizeof(int32_t)},
        {offsetof(R, PushVelocityRef), sizeof(int32_t*)},
        {offsetof(R, PushStrengthRef), sizeof(int32_t*)},
        {offsetof(R, ActionHandlers) + sizeof(TActionHandler) * actOwnBase,
         sizeof(TActionHandler) * actOwnCount},
        {offsetof(R, ObjectKindHandlers), sizeof(TObjectHandler) * kObjectKinds},
        {offsetof(R, ObjectKindLimits) + 1, 7},
        {offsetof(R, GroundReader), sizeof(TActionHandler) * 5},  // the five controller slots in a row
        {offsetof(R, AirDrag), sizeof(int32_t) * 3},
        {offsetof(R, DamageDealtPercent), sizeof(int32_t) * 2},
        {offsetof(R, RoundRecoveryBonus), sizeof(int32_t) * 2},
        {offsetof(R, SwingRate), sizeof(int32_t) * 2},
        {offsetof(R, GuardMaxGainOnCrush), sizeof(int32_t)},
        {offsetof(R, StockDamageBonus), sizeof(int32_t) * 2},
        {offsetof(R, GravityGrowth), sizeof(double)},
        {offsetof(R, ImpactDamage), sizeof(int32_t)},
        {offsetof(R, CpuRange), sizeof(int32_t) * 2},
        {offsetof(R, SpriteSheetHeight), sizeof(int32_t) * 2},
        {offsetof(R, VictoryQuoteCount), sizeof(uint8_t)},
    };
    // Single handler cells the setup writes among the common actions, given as raw action numbers.
    for (int32_t a :
         {1, 20, 30, 10, 31, 32, 40, 41, 42, 80, 81, 60, 50, 70, 71, 450, 700, 480, 490, 580, 590, 600}) {
        f.push_back({offsetof(R, ActionHandlers) + sizeof(TActionHandler) * static_cast<size_t>(a),
                     sizeof(TActionHandler)});
    }
    // Names and quote lines: the whole cell (the framework's string store clears a cell's tail so no
    // stale text survives behind a shorter one).
    f.push_back({offsetof(R, SpriteSheetName), sizeof(TShortString) * (6 + 2 * kAssetNameSlots)});
    // Exactly 21 quote cells. Cell 21 lies outside and is checked to keep the pattern.
    f.push_back({offsetof(R, VictoryQuotes), sizeof(TShortString) * 21});
    return f;
}

TEST_F(WyxSetup, WritesNothingOutsideItsFields) {
    // The cast to void* lets memset fill the record directly.
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    SetupWyx(0);
    std::vector<bool> owned(sizeof(TFighterRecord), false);
    for (const TField& f : SetupFields()) {
        for (size_t i = f.Offset; i < f.Offset + f.Size; ++i) owned[i] = true;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&FighterRecords[0]);
    size_t stray = 0;
    for (size_t i = 0; i < sizeof(TFighterRecord); ++i) {
        // Every stray byte is counted, but only the first eight are reported, so one wrong field
        // does not flood the output.
        if (!owned[i] && bytes[i] != kPattern && stray++ < 8) ADD_FAILURE() << "byte " << i << " changed";
    }
    EXPECT_EQ(stray, 0u);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t k : {0, 8, 11, 127}) EXPECT_EQ(r.ObjectKindLimits[k], kPattern) << k;
    EXPECT_EQ(r.VictoryQuotes[21].Length, kPattern);
    // All four bytes of an unowned int32 still hold the fill byte.
    EXPECT_EQ(r.ExtraGaugeMax, static_cast<int32_t>(0xA5A5A5A5u));
}

TEST_F(WyxSetup, AMissingClipStopsTheLoadByName) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps parallel runs from sharing it.
    const std::string dir =
        (fs::temp_directory_path() / ("torve-wyx-missing-" + std::to_string(::getpid()))).string();
    std::string error;
    // The sandbox is written without this one clip, which the setup is then expected to name.
    ASSERT_TRUE(WriteSandboxFiles(dir, fighter_test::SandboxFilesOf(WyxDef()), "comonse\\kara03.wav", &error))
        << error;
    UseFolder(dir);
    std::memset(static_cast<void*>(&FighterRecords[0]), kPattern, sizeof(TFighterRecord));
    // The setup must throw TLoadError. Returning normally is a failure.
    try {
        SetupWyx(0);
        ADD_FAILURE() << "the setup went through";
    } catch (const TLoadError& e) {
        EXPECT_EQ(e.Name(), "comonse\\kara03.wav");
    }
    // The clips before it are in; nothing after the sounds was stored.
    EXPECT_TRUE(static_cast<bool>(SoundBanks[1][fsSwing2]));
    EXPECT_FALSE(static_cast<bool>(SoundBanks[1][fsSwing3]));
    const TFighterRecord& r = FighterRecords[0];
    // Fields stored after the sounds keep the fill byte, while CharacterId was written before the
    // sounds and holds 6.
    EXPECT_EQ(r.AirDrag, static_cast<int32_t>(0xA5A5A5A5u));
    EXPECT_EQ(r.SpriteSheetName.Length, kPattern);
    EXPECT_EQ(r.VictoryQuoteCount, kPattern);
    EXPECT_EQ(r.CharacterId, 6);
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(WyxSetup, TheRosterNamesHerAndRegistersHer) {
    RegisterRoster();
    EXPECT_EQ(FindFighterDef("wyx"), &WyxDef());
    // Lookup ignores case but does not match a prefix, as "wy" gives nullptr.
    EXPECT_EQ(FindFighterDef("WYX"), &WyxDef());
    EXPECT_EQ(FindFighterDef("wy"), nullptr);
    // An empty string is the expected result of checking her def.
    EXPECT_EQ(kit::CheckFighterDef(WyxDef()), "");
}

}  // namespace

TEST(WyxRoster, RegisteringTheRosterPutsHerSetupAtSix) {
    // Clearing the slot first proves that RegisterRoster is what writes her setup there.
    RegisterFighterSetup(kWyxId, nullptr);
    RegisterRoster();
    EXPECT_EQ(FighterSetupAt(kWyxId), &SetupWyx);
}

}  // namespace wyx_setup_test
