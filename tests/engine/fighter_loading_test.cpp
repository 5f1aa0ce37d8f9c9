// Loading a fighter from the files its setup names, and the one-time slot reset.
#include "engine/fighter_loading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/lying_states.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/stand_reactions.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "render/bmp_format.h"
#include "render/data_formats.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "tests/support/fighter_kit.h"
#include "tests/support/test_fighter_files.h"
#include "tools/testfighter/test_fighter.h"

namespace {

namespace fs = std::filesystem;

class FighterLoading : public TestFighterFilesTest {
protected:
    // Maps a game file name to its path inside the base fixture's directory dir_, so every write,
    // cut or removal below hits the files LoadFighter reads.
    std::string PathOf(std::string_view gameName) const { return TestFighterFilePath(dir_, gameName); }
    // Replaces the whole file with bytes: trunc drops the old content, and binary mode keeps the
    // bytes from being translated.
    void WriteFile(std::string_view gameName, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(PathOf(gameName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Shrinks an existing file to size bytes, leaving a truncated copy of the valid content.
    void CutFile(std::string_view gameName, uintmax_t size) const { fs::resize_file(PathOf(gameName), size); }

    // Reads one 8-bit palette index at column x, row y. Rows are pitch bytes apart, and pitch can
    // be wider than the sheet, so the offset is y * pitch + x.
    static uint8_t SheetPixel(plat::Surface sheet, int32_t x, int32_t y) {
        plat::LockedSurface locked;
        EXPECT_TRUE(plat::Lock(sheet, &locked));
        const uint8_t p = locked.pixels[y * locked.pitch + x];
        plat::Unlock(sheet);
        return p;
    }

    // Compares only the three colour channels, so any other field of a PaletteEntry is ignored.
    static bool SameColour(const plat::PaletteEntry& e, const TColorEntry& c) {
        return e.red == c.Red && e.green == c.Green && e.blue == c.Blue;
    }

    ScopedTestFighter fighter_;
};

TEST_F(FighterLoading, ReadsEverythingTheSetupNames) {
    // Both loadable slots get the same fighter, so every check here must hold for slot 0 and for
    // slot 1.
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(LoadFighter(slot, kTestFighterId));
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, kTestFighterId);
        // Common actions first, then the setup's overrides.
        EXPECT_EQ(r.ActionHandlers[442], DoLyingDown);
        EXPECT_EQ(r.ActionHandlers[500], DoHitStandLight);
        // Only the setup puts its own handler on actStand. When no setup runs, actStand keeps
        // DoHitStandLight, as SetupByCharacterId checks.
        EXPECT_NE(r.ActionHandlers[actStand], DoHitStandLight);

        for (int32_t sheet = 0; sheet < 2; ++sheet) {
            // The samples include the first and last sprite cells (0 and 511). memcmp compares the
            // raw bytes of each struct rather than named fields.
            for (int32_t cell : {0, 10, 17, kTestAttackCell, 100, 185, 511}) {
                const TSpriteRect want = TestFighterSpriteRect(sheet, cell);
                EXPECT_EQ(std::memcmp(&r.SpriteRects[sheet][cell], &want, sizeof want), 0)
                    << sheet << "/" << cell;
            }
            // Cell boxes run to index 1023, twice the range of the sprite rects.
            for (int32_t cell : {3, 17, kTestAttackCell, 120, 1023}) {
                const TCellBoxes want = TestFighterCellBoxes(sheet, cell);
                EXPECT_EQ(std::memcmp(&r.CellBoxes[sheet][cell], &want, sizeof want), 0)
                    << sheet << "/" << cell;
            }
        }
        EXPECT_EQ(r.SpriteRects[0][100].FootHeight, TestFighterFootHeight(100));
        EXPECT_EQ(r.CellBoxes[1][kTestShotCell].AttackBox1.X2, 8);
        EXPECT_EQ(r.CellAnchors[kTestAttackCell].X, 25);
        EXPECT_EQ(r.CellAnchors[kTestAttackCell].Y, -60);
        for (int32_t n = 0; n < kCommonCellCount; ++n)
            EXPECT_EQ(r.CommonCells.Entries[n], kTestCommonCellBase + n);

        // The palette block of the side: its colours, its effect colours, its 16 variants.
        const int32_t base = 32 * slot;
        // Each side owns 32 reference entries: 16 fighter colours from variant 0, then 16 effect
        // colours. For slot 1, fighter colour 3 lands at 35 and effect colour 3 at 51.
        for (int32_t c = 0; c < 16; ++c) {
            EXPECT_TRUE(SameColour(ReferencePalette[base + c], TestFighterColor(0, c))) << c;
            EXPECT_TRUE(SameColour(ReferencePalette[base + 16 + c], TestFighterEffectColor(c))) << c;
        }
        // All 16 variants are kept in the record, not only the one copied into the reference
        // palette.
        for (int32_t v = 0; v < 16; ++v) {
            for (int32_t c = 0; c < 16; ++c) {
                const TColorEntry& e = r.ColorVariants[v][c];
                const TColorEntry want = TestFighterColor(v, c);
                EXPECT_TRUE(e.Red == want.Red && e.Green == want.Green && e.Blue == want.Blue)
                    << v << "/" << c;
            }
        }
    }
    // The display shows the reference palette.
    plat::PaletteEntry shown[kDisplayPaletteEntries];
    // Read after both loads, so the display must hold both sides' blocks at once.
    plat::GetEntries(DDPalette, 0, kDisplayPaletteEntries, shown);
    for (int32_t i = 0; i < kDisplayPaletteEntries; ++i) {
        EXPECT_EQ(std::memcmp(&shown[i], &ReferencePalette[i], sizeof shown[i]), 0) << i;
    }
}

TEST_F(FighterLoading, SheetsMoveIntoTheSidesPaletteBlock) {
    ASSERT_TRUE(LoadFighter(0, kTestFighterId));
    ASSERT_TRUE(LoadFighter(1, kTestFighterId));
    // The points cover sheet edges (x 0, 255, 319) and rows 0, 1 and 7 on both the fighter sheet
    // and the effect sheet.
    const struct {
        int32_t sheet, x, y;
    } pixels[] = {{0, 0, 0}, {0, 1, 0}, {0, 250, 0}, {0, 255, 0}, {0, 223, 1}, {1, 249, 0}, {1, 319, 7}};
    for (const auto& p : pixels) {
        const uint8_t stored = TestFighterSheetPixel(p.sheet, p.x, p.y);
        // The second side's copy adds 32 to every non-zero index, which moves it into slot 1's
        // block; index 0 stays 0. The uint8_t cast wraps, so 250 + 32 = 282 becomes 26.
        const uint8_t raised = stored == 0 ? 0 : static_cast<uint8_t>(stored + 32);
        const plat::Surface p1 = p.sheet == 0 ? FighterSheetP1 : FighterEffSheetP1;
        const plat::Surface p2 = p.sheet == 0 ? FighterSheetP2 : FighterEffSheetP2;
        EXPECT_EQ(SheetPixel(p1, p.x, p.y), stored) << p.sheet << " " << p.x << "," << p.y;
        EXPECT_EQ(SheetPixel(p2, p.x, p.y), raised) << p.sheet << " " << p.x << "," << p.y;
    }
    // Fixed values that do not depend on TestFighterSheetPixel, pinning the wrap-around and the
    // untouched zero.
    EXPECT_EQ(SheetPixel(FighterSheetP2, 250, 0), 26);
    EXPECT_EQ(SheetPixel(FighterSheetP2, 0, 0), 0);
}

// Bumps WorkVars[30] before delegating, so a test can count how often LoadFighter invoked the
// registered setup.
void CountingSetup(int32_t slot) {
    FighterRecords[slot].WorkVars[30] += 1;
    SetupTestFighter(slot);
}

// Setups are registered for ids 0 and 16. The table expects a setup run for 0, 11, 13, 15 and 16
// and none for the other ids, including negative and out-of-range ones.
TEST_F(FighterLoading, SetupByCharacterId) {
    const struct {
        int32_t character;
        bool setupRuns;
    } cases[] = {{16, true}, {0, true},   {11, true},  {13, true},  {15, true},
                 {1, false}, {10, false}, {20, false}, {-1, false}, {17, false}};
    ScopedFighterSetup entry0(0, CountingSetup);
    ScopedFighterSetup entry16(kTestFighterId, CountingSetup);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        // An earlier load of the test fighter, then its common-cell file changes on disk.
        ASSERT_TRUE(LoadFighter(0, kTestFighterId));
        // Value-initialised, so every entry but the first is 0 in the rewritten file.
        TCommonActionCells changed{};
        changed.Entries[0] = 77;
        WriteFile(kTestCommonCellsName, asset::EncodeDge(changed));
        TFighterRecord& r = FighterRecords[0];
        // Sentinels: a zero counter, and a CharacterId that only a setup run overwrites.
        r.WorkVars[30] = 0;
        r.CharacterId = 99;

        ASSERT_TRUE(LoadFighter(0, c.character));
        EXPECT_EQ(r.WorkVars[30], c.setupRuns ? 1 : 0);
        // Without a setup the requested id is not written, so the sentinel 99 survives.
        EXPECT_EQ(r.CharacterId, c.setupRuns ? kTestFighterId : 99);
        // With or without a setup the files the record names are read again.
        EXPECT_EQ(r.CommonCells.Entries[0], 77);
        // A zero here shows the whole file was read again, not merged with the earlier entries.
        EXPECT_EQ(r.CommonCells.Entries[1], 0);
        // The common actions are always installed again.
        EXPECT_EQ(r.ActionHandlers[actStand] == DoHitStandLight, !c.setupRuns);
        // Restores the original files, because the next case starts from a fresh load of the test
        // fighter.
        ASSERT_TRUE(WriteTestFighterFiles(dir_));
    }
}

TEST_F(FighterLoading, ColorVariantIsCappedAtEight) {
    const struct {
        int32_t before, after;
    } cases[] = {{11, 8}, {9, 8}, {8, 8}, {0, 0}, {-1, -1}, {INT32_MIN, INT32_MIN}};
    for (const auto& c : cases) {
        FighterRecords[1].ColorVariant = c.before;
        ASSERT_TRUE(LoadFighter(1, kTestFighterId));
        EXPECT_EQ(FighterRecords[1].ColorVariant, c.after) << c.before;
    }
}

// A 256-colour palette bitmap of one colour.
std::vector<uint8_t> PlainPaletteFile(uint8_t r, uint8_t g, uint8_t b) {
    // All 256 colour entries are the same, and every pixel of the 16 by 16 image is index 0 with a
    // row stride of 16.
    std::vector<asset::TBmpColor> colours(256, asset::TBmpColor{r, g, b});
    std::vector<uint8_t> pixels(256, 0);
    return asset::EncodeIndexedBmp(16, 16, pixels.data(), 16, colours);
}

TEST_F(FighterLoading, WithoutANormalDayTheSideKeepsItsColours) {
    ASSERT_TRUE(LoadFighter(1, kTestFighterId));
    plat::PaletteEntry before[64];
    std::memcpy(before, ReferencePalette, sizeof before);
    const TColorEntry variant5 = FighterRecords[1].ColorVariants[5][3];

    // New palettes and a new sheet on disk.
    WriteFile(kTestPaletteName, PlainPaletteFile(1, 2, 3));
    WriteFile(kTestEffectPaletteName, PlainPaletteFile(4, 5, 6));
    // A sheet whose every pixel is index 9, so any reread shows up as 9, or 9 + 32 on the second
    // side.
    std::vector<uint8_t> pixels(320 * kTestSheetHeight, 9);
    std::vector<asset::TBmpColor> colours(256);
    WriteFile(kTestSpriteSheetName, asset::EncodeGpc(320, kTestSheetHeight, pixels.data(), 320, colours));

    // With NormalDay 0 the palettes and variants are kept, but the sheet is still read again and
    // shifted, giving 41 at any point.
    NormalDay = 0;
    ASSERT_TRUE(LoadFighter(1, kTestFighterId));
    EXPECT_EQ(std::memcmp(before, ReferencePalette, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&FighterRecords[1].ColorVariants[5][3], &variant5, sizeof variant5), 0);
    EXPECT_EQ(SheetPixel(FighterSheetP2, 100, 3), 9 + 32);

    NormalDay = 1;
    ASSERT_TRUE(LoadFighter(1, kTestFighterId));
    // Entry 32 starts slot 1's fighter colours and entry 48 its effect colours, so they come from
    // the two new palette files respectively.
    EXPECT_EQ(ReferencePalette[32].red, 1);
    EXPECT_EQ(ReferencePalette[48].red, 4);
    // Every entry of the new palette file is (1, 2, 3), so any variant read from it has blue 3.
    EXPECT_EQ(FighterRecords[1].ColorVariants[5][3].Blue, 3);
    EXPECT_EQ(std::memcmp(before, ReferencePalette, 32 * sizeof before[0]), 0);  // slot 0's block untouched
}

TEST_F(FighterLoading, MissingPaletteBitmapsAreSkipped) {
    ASSERT_TRUE(LoadFighter(0, kTestFighterId));
    plat::PaletteEntry before[32];
    std::memcpy(before, ReferencePalette, sizeof before);
    // Removing both palette bitmaps must not fail the load, unlike a palette file that exists but
    // is damaged, tested below.
    fs::remove(PathOf(kTestPaletteName));
    fs::remove(PathOf(kTestEffectPaletteName));
    ASSERT_TRUE(LoadFighter(0, kTestFighterId));
    EXPECT_EQ(std::memcmp(before, ReferencePalette, sizeof before), 0);
}

TEST_F(FighterLoading, ABadSheetOrDataFileFailsNamingIt) {
    // Data file names are the base name plus an extension, and the thrown name must match this
    // exact spelling, case included.
    const std::string spt = std::string(kTestSpriteDataName) + ".SPT";
    const std::string crr = std::string(kTestEffectDataName) + ".CRR";
    const std::string axs = std::string(kTestSpriteDataName) + ".axs";
    const std::string effectSpt = std::string(kTestEffectDataName) + ".SPT";
    const struct {
        std::string name;
        int64_t cutTo;  // -1: the file is removed
    } cases[] = {
        {std::string(kTestSpriteSheetName), -1},
        {std::string(kTestEffectSheetName), 100},
        {std::string(kTestCommonCellsName), -1},
        {std::string(kTestCommonCellsName), 343},
        {spt, 14335},
        {effectSpt, -1},
        {crr, 86015},
        {axs, 0},
        {std::string(kTestPaletteName), 60},  // a palette bitmap that exists must be a palette bitmap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.cutTo));
        // Every case starts from a full fresh set of files, so only the one damaged file can cause
        // the failure.
        ASSERT_TRUE(WriteTestFighterFiles(dir_));
        if (c.cutTo < 0) {
            fs::remove(PathOf(c.name));
        } else {
            CutFile(c.name, static_cast<uintmax_t>(c.cutTo));
        }
        // Only TLoadError is caught; a successful load is reported by ADD_FAILURE, and any other
        // exception escapes and fails the test.
        try {
            LoadFighter(0, kTestFighterId);
            ADD_FAILURE() << "loaded";
        } catch (const TLoadError& e) {
            // The error must carry the file's game name both as Name() and inside the message
            // text.
            EXPECT_EQ(e.Name(), c.name);
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

TEST_F(FighterLoading, OtherSlotsAreRefusedUntouched) {
    ScopedFighterSetup entry16(kTestFighterId, CountingSetup);
    // Marks every record, including slots 2 and 3, so any write by a refused load would show.
    for (TFighterRecord& r : FighterRecords) {
        r.ActionHandlers[actStand] = DoNothing;
        r.ColorVariant = 12;
    }
    // Slots 2 and 3 exist in FighterRecords but are refused like -1, 4 and INT32_MIN.
    for (int32_t slot : {-1, 2, 3, 4, INT32_MIN}) EXPECT_FALSE(LoadFighter(slot, kTestFighterId)) << slot;
    for (const TFighterRecord& r : FighterRecords) {
        // A counter still at 0 shows the registered setup never ran for a refused slot.
        EXPECT_EQ(r.WorkVars[30], 0);
        EXPECT_EQ(r.ActionHandlers[actStand], DoNothing);
        EXPECT_EQ(r.ColorVariant, 12);
        EXPECT_EQ(r.CommonCells.Entries[0], 0);
    }
}

// What the setup saw of the side when it ran.
bool SetupSawEmptyBank = false;
// -1 is not a valid limit here, so a setup that never ran would show.
int32_t SetupSawLimit = -1;

void ObservingSetup(int32_t slot) {
    SetupSawEmptyBank = true;
    // The side's sounds sit at SoundBanks[slot + 1], so slot 1 uses bank 2 and bank 1 belongs to
    // slot 0. An empty buffer tests false, so the bank counts as empty only if every entry is
    // false.
    for (const plat::SoundBuffer& b : SoundBanks[slot + 1]) SetupSawEmptyBank = SetupSawEmptyBank && !b;
    SetupSawLimit = FighterRecords[slot].ObjectKindLimits[5];
    SetupTestFighter(slot);
    // Written after the setup, so a later reset would show by wiping this 2.
    FighterRecords[slot].ObjectKindLimits[1] = 2;
}

TEST_F(FighterLoading, ANewFighterForgetsTheOldOnesSoundsAndLimits) {
    ScopedFighterSetup entry16(kTestFighterId, ObservingSetup);
    plat::WaveFormat format;
    const plat::SoundBuffer own = plat::CreateSoundBuffer(format, 64);
    const plat::SoundBuffer other = plat::CreateSoundBuffer(format, 64);
    ASSERT_TRUE(own);
    SoundBanks[2][4] = own;
    SoundBanks[1][4] = other;
    // A leftover limit from the previous fighter, which must be cleared before the setup runs.
    FighterRecords[1].ObjectKindLimits[5] = 3;

    ASSERT_TRUE(LoadFighter(1, kTestFighterId));
    EXPECT_TRUE(SetupSawEmptyBank);
    EXPECT_EQ(SetupSawLimit, 0);
    // The previous fighter's clip is released, not only detached from the bank.
    EXPECT_FALSE(plat::SoundBufferAlive(own));
    EXPECT_EQ(FighterRecords[1].ObjectKindLimits[5], 0);
    EXPECT_EQ(FighterRecords[1].ObjectKindLimits[1], 2);
    // The other side's clips stay.
    EXPECT_EQ(SoundBanks[1][4], other);
    EXPECT_TRUE(plat::SoundBufferAlive(other));
}

// ---- the slot reset ----

TEST_F(FighterLoading, SlotResetPutsAllFourRecordsInPlayState) {
    // Set to a non-zero value so the reset must clear it.
    RoundTime = 5000;
    // Every field gets a value different from what the reset is expected to leave.
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        r.X = r.Y = 777;
        r.GuardGaugeLimit = r.GuardGauge = r.Life = r.LifeMax = r.Stamina = 1;
        r.PowerGauge = r.PowerGaugeMax = r.PowerGaugeLimit = 5;
        r.HitsLanded = r.Rage = r.ComboHits = r.Cell = r.Action = r.ActionFrame = 9;
        r.RoundsLost = r.Posture = r.AttackLevel = r.PushOff = r.TurnRequest = 1;
        // Each side's FacingRight is the opposite of what the reset should leave, so every slot
        // must change.
        r.FacingRight = slot % 2;
        r.NextAction = 33;
        r.ActionOnHit = r.HitStopFrames = r.Damage = r.HitStrength = r.StepX = r.VelocityY = 4;
        r.Attack.VsStanding = r.Attack.VsAirborne = r.Attack.VsCrouching = 6;
        r.FallAccel = 2.5;
        r.SpriteRects[1][511].FootHeight = 3;
        r.CharacterId = 7;
        for (TFighterObject& o : r.Objects) {
            o.Live = 1;
            o.AttackOff = o.HurtOff = o.PushOff = 0;
            o.HitsWithoutContact = 1;
        }
        for (TActionHandler& h : r.ActionHandlers) h = nullptr;
        for (TObjectHandler& h : r.ObjectKindHandlers) h = nullptr;
        r.CpuThink = nullptr;
        r.PushVelocityRef = nullptr;
    }
    // Expected afterwards: fixed starting gauges, cleared counters and motion, NextAction -1, and
    // facing 1 for slots 0 and 2 and 0 for slots 1 and 3.
    ResetFighterSlots();
    EXPECT_EQ(RoundTime, 0);
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        SCOPED_TRACE(slot);
        TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.X, 0);
        EXPECT_EQ(r.GuardGaugeLimit, 160000);
        EXPECT_EQ(r.GuardGauge, 100000);
        EXPECT_EQ(r.Life, 100000);
        EXPECT_EQ(r.Stamina, 100000);
        EXPECT_EQ(r.PowerGaugeLimit, 32000);
        EXPECT_EQ(r.PowerGaugeMax, 24000);
        EXPECT_EQ(r.PowerGauge, 0);
        EXPECT_EQ(r.HitsLanded + r.Rage + r.ComboHits + r.Cell + r.Action + r.ActionFrame, 0);
        EXPECT_EQ(r.RoundsLost + r.Posture + r.AttackLevel + r.PushOff + r.TurnRequest, 0);
        EXPECT_EQ(r.FacingRight, slot == 0 || slot == 2 ? 1 : 0);
        EXPECT_EQ(r.NextAction, -1);
        EXPECT_EQ(r.ActionOnHit + r.HitStopFrames + r.Damage + r.HitStrength + r.StepX + r.VelocityY, 0);
        EXPECT_EQ(r.Attack.VsStanding + r.Attack.VsAirborne, 0);
        EXPECT_EQ(r.Attack.VsCrouching, 6);  // not part of the reset
        EXPECT_EQ(r.FallAccel, 0.0);
        EXPECT_EQ(r.SpriteRects[1][511].FootHeight, 0);
        // The character id survives the reset.
        EXPECT_EQ(r.CharacterId, 7);
        for (const TFighterObject& o : r.Objects) {
            if (slot < 2) {
                ASSERT_EQ(o.Live, 0);
                // ASSERT stops at the first bad object, so one failure does not print once per
                // object.
                ASSERT_EQ(o.AttackOff + o.HurtOff + o.PushOff, 3);
                ASSERT_EQ(o.HitsWithoutContact, 0);
            } else {
                ASSERT_EQ(o.Live, 1);  // slots 2 and 3 never fight; their objects are left alone
            }
        }
    }
}

TEST_F(FighterLoading, SlotResetLeavesNoHandlerEmpty) {
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        // Every handler and both references start empty, so anything non-null afterwards was put
        // there by the reset.
        for (TActionHandler& h : r.ActionHandlers) h = nullptr;
        for (TObjectHandler& h : r.ObjectKindHandlers) h = nullptr;
        r.GroundReader = r.CrouchReader = r.AirReader = r.CpuThink = r.GaugeHook = nullptr;
        r.PushVelocityRef = r.PushStrengthRef = nullptr;
    }
    ResetFighterSlots();
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        SCOPED_TRACE(slot);
        TFighterRecord& r = FighterRecords[slot];
        // Actions below actOwnBase fall back to DoHitStandLight, and each own action from
        // actOwnBase through actLastAction falls back to DoReturnToStand.
        for (int32_t a = 0; a < actOwnBase; ++a) ASSERT_EQ(r.ActionHandlers[a], DoHitStandLight) << a;
        for (int32_t a = actOwnBase; a <= actLastAction; ++a)
            ASSERT_EQ(r.ActionHandlers[a], DoReturnToStand) << a;
        for (TActionHandler h : {r.GroundReader, r.CrouchReader, r.AirReader, r.CpuThink, r.GaugeHook}) {
            EXPECT_EQ(h, DoNothing);
        }
        // The push references point at the record's own fields, not at another slot's.
        EXPECT_EQ(r.PushVelocityRef, &r.VelocityX);
        EXPECT_EQ(r.PushStrengthRef, &r.PushStrength);

        // An own action asks for standing; a kind handler frees its object.
        r.ActionHandlers[1300](slot);
        EXPECT_EQ(r.NextAction, actStand);
        r.Objects[9].Live = 1;
        // A kind handler takes the slot and an object index; calling it on object 9 after setting
        // it live shows that it clears Live.
        r.ObjectKindHandlers[7](slot, 9);
        EXPECT_EQ(r.Objects[9].Live, 0);
    }
}

}  // namespace
