// The setup applier: what goes where, the store order, what is left alone, and a failing sound.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "fighters/kit/kit.h"
#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/sound.h"
#include "tests/framework/temp_data_folder.h"

namespace kit_setup_test {

namespace {

using namespace kit;

// Distinct routines: each leaves its number in WorkVars[0] when called.
template <int N>
void Act(int32_t slot) {
    // Act<N> leaves its number in WorkVars[0], so a handler can be identified just by calling it.
    FighterRecords[slot].WorkVars[0] = N;
}
template <int N>
void KindRun(int32_t slot, int32_t) {
    // KindRun writes WorkVars[1] instead, so checking a kind handler never disturbs the action
    // mark.
    FighterRecords[slot].WorkVars[1] = N;
}
template <int N>
constexpr Routine R() {
    // All these routines share the name "act", so only the call tells them apart.
    return Routine{Act<N>, nullptr, "act"};
}
template <int N>
constexpr KindRoutine K() {
    return KindRoutine{KindRun<N>, "kind"};
}

// Override i stores Act<action>, so the test can tell where each went.
constexpr CommonOverrides kOverrides{
    .Stand = R<1>(),
    .Crouch = R<20>(),
    .StandUp = R<30>(),
    .CrouchDown = R<10>(),
    .TurnStand = R<31>(),
    .TurnCrouch = R<32>(),
    .JumpUp = R<40>(),
    .JumpForward = R<41>(),
    .JumpBack = R<42>(),
    .Land = R<80>(),
    .LandLong = R<81>(),
    .AirNeutral = R<60>(),
    .AirForward = R<50>(),
    .AirBack = R<70>(),
    .AirAfterAttack = R<71>(),
    .WakeUp = R<450>(),
    .BackStep = R<700>(),
    .WalkForward = R<480>(),
    .WalkBack = R<490>(),
    .RoundIntro = R<580>(),
    .LandRecover = R<590>(),
    .KnockdownRecover = R<600>(),
};

// The entries are ascending, as CheckFighterDef requires, and 1280 and 2560 are both ends of the
// own range. 1306 reuses R<81>, the long landing's routine, so one routine can fill two slots.
constexpr OwnAction kOwn[] = {{1280, R<1280>()}, {1306, R<81>()}, {1340, R<1340>()}, {2560, R<2560>()}};
// Kinds are ascending too, and 127 is the highest kind stored; a later test shows 128 is skipped.
constexpr KindEntry kKinds[] = {{1, K<1>()}, {2, K<2>()}, {33, K<33>()}, {127, K<127>()}};
// Twenty-four limits for kinds 1 through 24, since kDef keeps the default first limit kind.
constexpr uint8_t kLimits[] = {32, 1, 1, 1, 1, 8, 3, 3, 1, 3, 1, 3, 3, 1, 1, 4, 8, 6, 1, 1, 4, 4, 1, 1};
// Three cells per quote: quote q, line l is cell q×3+l. So (1, 0) reads cell 3 and (3, 1) reads
// cell 10, "w". Cells past the count are still stored.
constexpr std::string_view kQuotes[] = {
    "one", "two", "three", "\x82\xa0\x82\xa2", "x", "", "y", "", "", "z", "w", "",
};

// Copying EffectSheetHeight lets the test prove that Finish runs after the heights are written: a
// 4000 in WorkVars[2] means they came first.
void FinishHook(int32_t slot) {
    // Runs last: sees the heights written.
    FighterRecords[slot].WorkVars[2] = FighterRecords[slot].EffectSheetHeight;
}

// Constants are positional: the sixth value, 8, lands in RoundRecoveryBonus and the twelfth, 24,
// in GravityStart. GroundReader and CrouchReader share R<5003>.
constexpr FighterDef kDef{
    .Name = "sample",
    .CharacterId = 0,
    .DefaultOwn = R<9999>(),
    .DefaultKind = K<9999>(),
    .CpuThink = R<5001>(),
    .GaugeHook = R<5002>(),
    .Overrides = kOverrides,
    .GroundReader = R<5003>(),
    .CrouchReader = R<5003>(),
    .AirReader = R<5004>(),
    .OwnActions = kOwn,
    .Kinds = kKinds,
    .KindLimits = kLimits,
    .Constants = {100, 100, 100, 100, 100, 8, 50, 10, 5, 15000, 2, 24, 0.98, 1400, 7800, 2200},
    .Names = {.PortraitSheet = "SELECT\\SEL_SAMPLE.GPC",
              .SpriteSheet = "SAMPLE\\SAMPLE.GPC",
              .EffectSheet = "SAMPLE\\SAMPLE_eff.GPC",
              .SpriteData = "SAMPLE\\SAMPLE",
              .EffectData = "SAMPLE\\SAMPLE_EFF",
              .CommonCells = "SAMPLE\\SAMPLE.DGE",
              .Palettes = {"P0", "P1", "P1", "P1", "P1", "P1", "P1", "P1"},
              .EffectPalettes = {"E", "E", "E", "E", "E", "E", "E", "E"}},
    .QuoteCount = 4,
    .QuoteCells = kQuotes,
    .SpriteSheetHeight = 4800,
    .EffectSheetHeight = 4000,
    .Finish = KIT_HOOK(FinishHook),
};

// Which routine a handler entry holds, by calling it.
int32_t Called(TActionHandler h, int32_t slot = 0) {
    // Presetting -1 makes a handler that writes nothing show up, rather than a number left from an
    // earlier call.
    FighterRecords[slot].WorkVars[0] = -1;
    h(slot);
    return FighterRecords[slot].WorkVars[0];
}
// The same check for kind handlers, always called with object index 0.
int32_t CalledKind(TObjectHandler h, int32_t slot = 0) {
    FighterRecords[slot].WorkVars[1] = -1;
    h(slot, 0);
    return FighterRecords[slot].WorkVars[1];
}

// kDef must first pass the check, which returns an empty string when it finds no fault.
TEST(KitSetup, EveryValueLandsInItsField) {
    ASSERT_EQ(CheckFighterDef(kDef), "");
    ApplyFighterDef(1, kDef);
    TFighterRecord& r = FighterRecords[1];
    // The push references must point into side 1's own record, not into another side's.
    EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
    EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);
    // Each override slot must hold the Act whose number is that slot's action, as kOverrides was
    // built.
    for (int32_t i = 0; i < kOverrideCount; ++i) {
        EXPECT_EQ(Called(r.ActionHandlers[OverrideAction(i)], 1), OverrideAction(i)) << i;
    }
    EXPECT_EQ(Called(r.ActionHandlers[1280], 1), 1280);
    EXPECT_EQ(Called(r.ActionHandlers[1306], 1), 81);  // the long landing's handler again
    // 1281 and 2559 have no own entry, so the default own routine fills every gap in the range.
    EXPECT_EQ(Called(r.ActionHandlers[1281], 1), 9999);
    EXPECT_EQ(Called(r.ActionHandlers[2559], 1), 9999);
    EXPECT_EQ(Called(r.ActionHandlers[2560], 1), 2560);
    // Kinds 0 and 34 are unlisted and get the default kind routine.
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[0], 1), 9999);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[33], 1), 33);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[34], 1), 9999);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[127], 1), 127);
    EXPECT_EQ(Called(r.CpuThink, 1), 5001);
    EXPECT_EQ(Called(r.GaugeHook, 1), 5002);
    EXPECT_EQ(Called(r.GroundReader, 1), 5003);
    EXPECT_EQ(Called(r.CrouchReader, 1), 5003);
    EXPECT_EQ(Called(r.AirReader, 1), 5004);
    // Limit k-1 goes to kind k; kind 0 is left alone.
    for (int32_t k = 1; k <= 24; ++k) EXPECT_EQ(r.ObjectKindLimits[k], kLimits[k - 1]) << k;
    EXPECT_EQ(r.RoundRecoveryBonus, 8);
    EXPECT_EQ(r.GravityStart, 24);
    EXPECT_EQ(r.GravityGrowth, 0.98);
    EXPECT_EQ(r.ImpactDamage, 1400);
    EXPECT_EQ(r.CpuRange, 7800);
    EXPECT_EQ(r.CpuDashMargin, 2200);
    EXPECT_EQ(ShortStringView(r.PortraitSheetName), "SELECT\\SEL_SAMPLE.GPC");
    EXPECT_EQ(ShortStringView(r.EffectDataName), "SAMPLE\\SAMPLE_EFF");
    EXPECT_EQ(ShortStringView(r.PaletteNames[7]), "P1");
    EXPECT_EQ(ShortStringView(r.EffectPaletteNames[7]), "E");
    EXPECT_EQ(r.VictoryQuoteCount, 4);
    EXPECT_EQ(VictoryQuoteLine(r, 1, 0), "\x82\xa0\x82\xa2");
    EXPECT_EQ(VictoryQuoteLine(r, 3, 1), "w");
    EXPECT_EQ(r.SpriteSheetHeight, 4800);
    EXPECT_EQ(r.WorkVars[2], 4000);                                 // the finish hook ran after the heights
    // Applying to side 1 must leave side 0's handlers and heights as they were.
    EXPECT_NE(FighterRecords[0].ActionHandlers[1280], &Act<1280>);  // the other side is untouched
    EXPECT_EQ(FighterRecords[0].SpriteSheetHeight, 0);
}

// Every byte is filled with a pattern, applied, and then any changed byte outside the def's own
// fields is counted.
TEST(KitSetup, PatternFilledRecordChangesNoByteOutsideTheDefsFields) {
    static unsigned char before[sizeof(TFighterRecord)];
    TFighterRecord& r = FighterRecords[0];
    // Filling every byte, pointers included, makes any write anywhere in the record visible as a
    // changed byte.
    std::memset(static_cast<void*>(&r), 0x5A, sizeof(TFighterRecord));
    std::memcpy(before, static_cast<const void*>(&r), sizeof before);
    FighterDef def = kDef;
    // Finish is cleared because FinishHook writes WorkVars[2], which lies outside the allowed
    // spans.
    def.Finish = {};
    ApplyFighterDef(0, def);

    struct Span {
        size_t at, size;
    };
#define KIT_FIELD(f) \
    Span { offsetof(TFighterRecord, f), sizeof(r.f) }
    // Two spans are narrower than their fields. The limits span starts at kind 1 and covers only
    // the 24 bytes kDef gives, and the quotes span covers only the 12 cells kQuotes has.
    const Span allowed[] = {
        KIT_FIELD(CharacterId),
        KIT_FIELD(PushVelocityRef),
        KIT_FIELD(PushStrengthRef),
        KIT_FIELD(ActionHandlers),
        KIT_FIELD(ObjectKindHandlers),
        Span{offsetof(TFighterRecord, ObjectKindLimits) + 1, 24},
        KIT_FIELD(GroundReader),
        KIT_FIELD(CrouchReader),
        KIT_FIELD(AirReader),
        KIT_FIELD(CpuThink),
        KIT_FIELD(GaugeHook),
        KIT_FIELD(AirDrag),
        KIT_FIELD(GroundFriction),
        KIT_FIELD(SpeedPercent),
        KIT_FIELD(DamageDealtPercent),
        KIT_FIELD(DamageTakenPercent),
        KIT_FIELD(RoundRecoveryBonus),
        KIT_FIELD(RoundMinimumLife),
        KIT_FIELD(SwingRate),
        KIT_FIELD(SwingAmount),
        KIT_FIELD(GuardMaxGainOnCrush),
        KIT_FIELD(StockDamageBonus),
        KIT_FIELD(GravityStart),
        KIT_FIELD(GravityGrowth),
        KIT_FIELD(ImpactDamage),
        KIT_FIELD(CpuRange),
        KIT_FIELD(CpuDashMargin),
        KIT_FIELD(SpriteSheetName),
        KIT_FIELD(EffectSheetName),
        KIT_FIELD(SpriteDataName),
        KIT_FIELD(EffectDataName),
        KIT_FIELD(CommonCellsName),
        KIT_FIELD(PortraitSheetName),
        KIT_FIELD(PaletteNames),
        KIT_FIELD(EffectPaletteNames),
        Span{offsetof(TFighterRecord, VictoryQuotes), 12 * sizeof(TShortString)},
        KIT_FIELD(VictoryQuoteCount),
        KIT_FIELD(SpriteSheetHeight),
        KIT_FIELD(EffectSheetHeight),
    };
#undef KIT_FIELD
    // The record is read back byte by byte against the copy taken before the apply.
    const auto* after = reinterpret_cast<const unsigned char*>(&r);
    int32_t strays = 0;
    for (size_t i = 0; i < sizeof before; ++i) {
        if (before[i] == after[i]) continue;
        bool inside = false;
        for (const Span& s : allowed) inside = inside || (i >= s.at && i < s.at + s.size);
        // Only the first four strays are reported, but all of them are counted.
        if (!inside && ++strays < 5) ADD_FAILURE() << "byte " << i << " changed";
    }
    EXPECT_EQ(strays, 0);
    // The neighbours the table leaves: limits 0 and 25.., quote cells 12.., the extra gauge label.
    EXPECT_EQ(r.ObjectKindLimits[0], 0x5A);
    EXPECT_EQ(r.ObjectKindLimits[25], 0x5A);
    EXPECT_EQ(r.ObjectKindLimits[127], 0x5A);
    EXPECT_EQ(r.VictoryQuotes[12].Length, 0x5A);
    EXPECT_EQ(r.ExtraGaugeLabel[0], 0x5A5A5A5A);
}

TEST(KitSetup, LaterStoresReplaceTheDefaults) {
    // Own entries and kinds come after their defaults; a null routine never replaces anything.
    constexpr OwnAction own[] = {{1400, R<1400>()}, {1401, Routine{}}};
    // An explicit kind 0 entry replaces the default kind routine, while kind 5's null routine
    // leaves the default in place.
    constexpr KindEntry kinds[] = {{0, K<0>()}, {5, KindRoutine{}}};
    FighterDef def = kDef;
    def.OwnActions = own;
    def.Kinds = kinds;
    // With Land null, the Act<-80> set just below must survive the apply.
    def.Overrides.Land = Routine{};
    FighterRecords[0].ActionHandlers[actLand] = Act<-80>;
    ApplyFighterDef(0, def);
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(Called(r.ActionHandlers[1400]), 1400);
    EXPECT_EQ(Called(r.ActionHandlers[1401]), 9999);
    EXPECT_EQ(Called(r.ActionHandlers[actLand]), -80);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[0]), 0);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[5]), 9999);
}

TEST(KitSetup, ReachOfTheLargerFightersAndEntriesOutsideTheTablesAreSkipped) {
    // Three more cells than the record can hold, so writing them would run past the quote table.
    static std::string lines[kVictoryQuotes * kVictoryQuoteLines + 3];
    static std::string_view cells[kVictoryQuotes * kVictoryQuoteLines + 3];
    for (size_t i = 0; i < std::size(lines); ++i) {
        lines[i] = "line " + std::to_string(i);
        cells[i] = lines[i];
    }
    // 1279, 2561 and -5 fall outside 1280..2560 and are skipped; only 2000 is stored.
    constexpr OwnAction own[] = {{1279, R<1279>()}, {2561, R<2561>()}, {-5, R<5>()}, {2000, R<2000>()}};
    // -1 and 128 are outside the kind table and skipped; 95 is stored.
    constexpr KindEntry kinds[] = {{-1, K<3>()}, {128, K<4>()}, {95, K<95>()}};
    constexpr uint8_t limits[] = {7, 7, 7, 7};
    FighterDef def = kDef;
    def.OwnActions = own;
    def.Kinds = kinds;
    def.FirstLimitKind = 125;  // kinds 125..128: the last one is outside
    def.KindLimits = limits;
    // A count of 40 is stored as 32, and the extra cells are dropped.
    def.QuoteCount = 40;
    def.QuoteCells = std::span<const std::string_view>(cells, std::size(cells));
    FighterRecords[0].ActionHandlers[1279] = Act<-1279>;
    ApplyFighterDef(0, def);
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(Called(r.ActionHandlers[1279]), -1279);  // common actions are not own actions
    EXPECT_EQ(Called(r.ActionHandlers[2000]), 2000);
    EXPECT_EQ(CalledKind(r.ObjectKindHandlers[95]), 95);
    // Limits for kinds 125 through 127 are written, and the fourth limit, for kind 128, is
    // dropped.
    EXPECT_EQ(r.ObjectKindLimits[125], 7);
    EXPECT_EQ(r.ObjectKindLimits[127], 7);
    EXPECT_EQ(r.VictoryQuoteCount, 32);
    EXPECT_EQ(VictoryQuoteLine(r, 31, 2), "line 95");
    // Apply skips what does not fit, but the check still reports the def as faulty.
    EXPECT_NE(CheckFighterDef(def), "");
}

// Each case changes one field of kDef, and the message only has to contain the expected words.
TEST(KitSetup, CheckFindsTheFirstFaultOfATable) {
    static constexpr OwnAction descending[] = {{1300, R<1>()}, {1290, R<2>()}};
    static constexpr OwnAction outside[] = {{2561, R<1>()}};
    static constexpr KindEntry kindTwice[] = {{4, K<1>()}, {4, K<2>()}};
    // 128 limits starting at kind 1 would reach past kind 127.
    static constexpr uint8_t tooManyLimits[128] = {};
    static constexpr SoundEntry badSound[] = {{32, "a.wav"}};
    // Two cells cannot hold four quotes.
    static constexpr std::string_view twoCells[] = {"a", "b"};
    const struct {
        const char* what;
        void (*change)(FighterDef&);
        const char* expect;
    } cases[] = {
        {"own actions out of order", [](FighterDef& d) { d.OwnActions = descending; }, "not ascending"},
        {"own action above 2560", [](FighterDef& d) { d.OwnActions = outside; }, "outside 1280..2560"},
        {"a kind twice", [](FighterDef& d) { d.Kinds = kindTwice; }, "not ascending"},
        {"limits past kind 127", [](FighterDef& d) { d.KindLimits = tooManyLimits; }, "kind limits"},
        {"sound slot 32", [](FighterDef& d) { d.Sounds = badSound; }, "sound slot 32"},
        {"quote count without cells", [](FighterDef& d) { d.QuoteCells = twoCells; }, "fewer quote cells"},
        {"no default own handler", [](FighterDef& d) { d.DefaultOwn = {}; }, "default own"},
        {"an override missing", [](FighterDef& d) { d.Overrides.WakeUp = {}; }, "common action 450"},
        {"a reader missing", [](FighterDef& d) { d.AirReader = {}; }, "controller"},
    };
    for (const auto& c : cases) {
        FighterDef def = kDef;
        c.change(def);
        // The check runs a second time only to put its message in the failure output.
        EXPECT_NE(CheckFighterDef(def).find(c.expect), std::string::npos)
            << c.what << ": " << CheckFighterDef(def);
    }
}

// 8-bit mono at 22050 Hz; one byte per frame, so block align is 1 and the byte rate equals the
// sample rate.
plat::WaveFormat ClipFormat() {
    plat::WaveFormat f{};
    f.channels = 1;
    f.samplesPerSec = 22050;
    f.bitsPerSample = 8;
    f.blockAlign = 1;
    f.avgBytesPerSec = 22050;
    return f;
}

TEST(KitSetup, SoundsLoadIntoTheSidesBankAndAFailureStopsTheSetupThere) {
    ASSERT_TRUE(plat::OpenSoundDevice());
    TempDataFolder folder;
    // 64 samples of 128, the midpoint value for unsigned 8-bit WAV data.
    const std::vector<uint8_t> samples(64, 128);
    // The files use lower case and slashes, while the entries use capitals and backslashes. The
    // bank checks below require that the entries still find them.
    folder.Write("sample/one.wav", EncodeWav(ClipFormat(), samples));
    folder.Write("comonse/jump_normal.wav", EncodeWav(ClipFormat(), samples));
    constexpr SoundEntry good[] = {{0, "SAMPLE\\ONE.wav"}, {fsJump, "comonse\\jump_normal.wav"}};
    constexpr SoundEntry broken[] = {
        {0, "SAMPLE\\ONE.wav"}, {30, "comonse\\kara02.wav"}, {31, "SAMPLE\\ONE.wav"}};

    FighterDef def = kDef;
    def.Sounds = good;
    // Side 1 loads into SoundBanks[2] and side 0 into SoundBanks[1], as these checks show; side
    // 0's bank stays empty here.
    ApplyFighterDef(1, def);
    EXPECT_TRUE(SoundBanks[2][0]);
    EXPECT_TRUE(SoundBanks[2][fsJump]);
    EXPECT_FALSE(SoundBanks[1][0]);

    def.Sounds = broken;
    TFighterRecord& r = FighterRecords[0];
    // -1 marks CpuRange, so the test can see whether the constants were reached.
    r.CpuRange = -1;
    try {
        ApplyFighterDef(0, def);
        ADD_FAILURE() << "no load error";
    } catch (const TLoadError& e) {
        EXPECT_EQ(e.Name(), "comonse\\kara02.wav");
    }
    EXPECT_TRUE(SoundBanks[1][0]);    // stored before the failing one
    EXPECT_FALSE(SoundBanks[1][31]);  // never reached
    // The limits are stored before the sounds, so kDef's first limit, 32, is already in place.
    EXPECT_EQ(r.ObjectKindLimits[1], 32);
    EXPECT_EQ(r.CpuRange, -1);  // the constants come after the sounds
    // The heights come after the sounds too, so they stay unwritten.
    EXPECT_EQ(r.SpriteSheetHeight, 0);
}

}  // namespace

}  // namespace kit_setup_test
