// Fighter and stage record files into the fighter records and the stage layout.
#include "render/data_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/load_error.h"
#include "framework/record.h"
#include "render/data_formats.h"
#include "tests/render/asset_dir.h"

namespace {

// Encodes a full SPT file of kSptRecordCount records, with record i supplied by the callback.
std::vector<uint8_t> SptFile(const std::function<asset::TSptRecord(size_t)>& at) {
    std::array<asset::TSptRecord, asset::kSptRecordCount> records{};
    for (size_t i = 0; i < records.size(); ++i) records[i] = at(i);
    return asset::EncodeSpt(records);
}

// Every CRR record i gets HurtBox2.Y2 = i and LandingCell = landingBase + i, so a record read from
// the wrong index or slot fails the checks.
std::vector<uint8_t> CrrFile(int32_t landingBase) {
    auto records = std::make_unique<std::array<TCellBoxes, asset::kCrrRecordCount>>();
    for (size_t i = 0; i < records->size(); ++i) {
        (*records)[i] = TCellBoxes{};
        (*records)[i].HurtBox2 = TBox{-10, -80, 10, static_cast<int32_t>(i)};
        (*records)[i].LandingCell = landingBase + static_cast<int32_t>(i);
    }
    return asset::EncodeCrr(*records);
}

// Anchor record i is (i, -i), so CellAnchors[9].Y is -9.
std::vector<uint8_t> AxsFile() {
    std::array<TCellAnchor, asset::kAxsRecordCount> records{};
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = {static_cast<int32_t>(i), -static_cast<int32_t>(i)};
    return asset::EncodeAxs(records);
}

// Common cell n holds base + n, e.g. entry 85 of DgeFile(500) is 585.
std::vector<uint8_t> DgeFile(int32_t base) {
    TCommonActionCells cells{};
    for (int32_t n = 0; n < kCommonCellCount; ++n) cells.Entries[n] = base + n;
    return asset::EncodeDge(cells);
}

// Layer i is built from i, and the count byte is passed separately from the layers. Layer 3 is {3,
// 4, 320, 240, -3, 120, 3, 3, 997}, and layer 63 ends with 1000 - 63 = 937.
std::vector<uint8_t> BggFile(uint8_t count) {
    std::array<TStageLayer, asset::kBggLayerCount> layers{};
    for (size_t i = 0; i < layers.size(); ++i) {
        const int32_t v = static_cast<int32_t>(i);
        layers[i] = TStageLayer{v, v + 1, 320, 240, -v, 120, v % 4, v % 5, 1000 - v};
    }
    return asset::EncodeBgg(layers, count);
}

// Rectangle record i holds left i, top 2i, width 40, height 50, offsets -i and -2i, and foot
// height i % 7. Record 511 therefore loads as right 551 and bottom 1072.
asset::TSptRecord Plain(size_t i) {
    const int32_t v = static_cast<int32_t>(i);
    return asset::TSptRecord{v, 2 * v, 40, 50, -v, -2 * v, v % 7};
}

class DataFileTest : public AssetDirTest {};

// The loader turns stored width and height into Right = Left + width and Bottom = Top + height: 10
// + 40 = 50 and 20 + 50 = 70. The uppercase backslash path finds the lowercase files, and only
// slot 1, sheet 0 is filled: sheet 1 and slot 0 stay zero.
TEST_F(DataFileTest, RectanglesGetRightAndBottomAndBoxesLandAsStored) {
    WriteFile(plat::Root::Current, "thessa/thessa.SPT", SptFile([](size_t i) {
                  return i == 0 ? asset::TSptRecord{10, 20, 40, 50, -7, -9, 3} : Plain(i);
              }));
    WriteFile(plat::Root::Current, "thessa/thessa.CRR", CrrFile(1000));
    LoadSpriteRectsAndBoxes(1, 0, "THESSA\\THESSA");
    const TSpriteRect& r0 = FighterRecords[1].SpriteRects[0][0];
    EXPECT_EQ(r0.Left, 10);
    EXPECT_EQ(r0.Top, 20);
    EXPECT_EQ(r0.Right, 50);
    EXPECT_EQ(r0.Bottom, 70);
    EXPECT_EQ(r0.OffsetX, -7);
    EXPECT_EQ(r0.OffsetY, -9);
    EXPECT_EQ(r0.FootHeight, 3);
    const TSpriteRect& r511 = FighterRecords[1].SpriteRects[0][511];
    EXPECT_EQ(r511.Right, 511 + 40);
    EXPECT_EQ(r511.Bottom, 1022 + 50);
    EXPECT_EQ(FighterRecords[1].CellBoxes[0][1023].LandingCell, 2023);
    EXPECT_EQ(FighterRecords[1].CellBoxes[0][7].HurtBox2.Y2, 7);
    EXPECT_EQ(FighterRecords[1].CellBoxes[1][7].LandingCell, 0);
    EXPECT_EQ(FighterRecords[0].SpriteRects[0][0].Right, 0);
}

// Sums wrap in two's complement: 0x7FFFFFF0 + 0x20 gives 0x80000010, and -0x7FFFFFF0 - 0x20 gives
// 0x7FFFFFF0.
TEST_F(DataFileTest, RightAndBottomWrapAroundInsteadOfOverflowing) {
    WriteFile(plat::Root::Current, "w.SPT", SptFile([](size_t i) {
                  return i == 0 ? asset::TSptRecord{0x7FFFFFF0, -0x7FFFFFF0, 0x20, -0x20, 0, 0, 0} : Plain(i);
              }));
    WriteFile(plat::Root::Current, "w.CRR", CrrFile(0));
    LoadSpriteRectsAndBoxes(0, 0, "w");
    EXPECT_EQ(FighterRecords[0].SpriteRects[0][0].Right, static_cast<int32_t>(0x80000010u));
    EXPECT_EQ(FighterRecords[0].SpriteRects[0][0].Bottom, static_cast<int32_t>(0x7FFFFFF0u));
}

TEST_F(DataFileTest, SlotAndSheetAreClamped) {
    struct Case {
        uint8_t slot;
        uint8_t sheet;
        int32_t slotUsed;
        int32_t sheetUsed;
    };
    // Slots above 3 land in slot 3 and sheets above 1 in sheet 1, e.g. slot 255 with sheet 9 fills
    // slot 3, sheet 1.
    const Case cases[] = {{7, 0, 3, 0}, {255, 9, 3, 1}, {2, 1, 2, 1}, {0, 200, 0, 1}};
    WriteFile(plat::Root::Current, "a.SPT", SptFile(Plain));
    WriteFile(plat::Root::Current, "a.CRR", CrrFile(5));
    WriteFile(plat::Root::Current, "a.axs", AxsFile());
    for (const Case& c : cases) {
        // Clearing the target first keeps a value left by an earlier case from passing this one.
        FighterRecords[c.slotUsed].SpriteRects[c.sheetUsed][3] = TSpriteRect{};
        FighterRecords[c.slotUsed].CellAnchors[9] = TCellAnchor{};
        LoadSpriteRectsAndBoxes(c.slot, c.sheet, "a");
        LoadFighterAxs(c.slot, "a");
        // Record 3 gives 3 + 40 = 43, and CRR record 3 gives 5 + 3 = 8.
        EXPECT_EQ(FighterRecords[c.slotUsed].SpriteRects[c.sheetUsed][3].Right, 43) << int{c.slot};
        EXPECT_EQ(FighterRecords[c.slotUsed].CellBoxes[c.sheetUsed][3].LandingCell, 8) << int{c.slot};
        EXPECT_EQ(FighterRecords[c.slotUsed].CellAnchors[9].Y, -9) << int{c.slot};
    }
}

TEST_F(DataFileTest, CommonCellsSlotStaysInsideTheRecords) {
    struct Case {
        int32_t slot;
        int32_t slotUsed;
    };
    // Negative slots go to 0 and slots past 3 go to 3, including the largest int32.
    const Case cases[] = {{-1, 0}, {-100000, 0}, {0, 0}, {1, 1}, {3, 3}, {9, 3}, {0x7FFFFFFF, 3}};
    WriteFile(plat::Root::Current, "uqa/uqa.DGE", DgeFile(500));
    for (const Case& c : cases) {
        FighterRecords[c.slotUsed].CommonCells.Entries[85] = 0;
        LoadFighterDge(c.slot, "UQA\\uqa.DGE");
        EXPECT_EQ(FighterRecords[c.slotUsed].CommonCells.Entries[85], 585) << c.slot;
        EXPECT_EQ(FighterRecords[c.slotUsed].CommonCells.Entries[0], 500) << c.slot;
    }
}

// The count is one byte, so 255 must read back as 255. The lowercase file is found under
// differently cased names.
TEST_F(DataFileTest, StageLayoutSetsOnlyTheLowByteOfTheCount) {
    WriteFile(plat::Root::Current, "nazo.BGG", BggFile(2));
    LoadStageBgg("NAZO.bgg");
    EXPECT_EQ(StageLayerCount, 2);
    EXPECT_EQ(StageLayers[3], (TStageLayer{3, 4, 320, 240, -3, 120, 3, 3, 997}));
    EXPECT_EQ(StageLayers[63].Parallax, 937);
    WriteFile(plat::Root::Current, "nazo.BGG", BggFile(255));
    LoadStageBgg("nazo.BGG");
    EXPECT_EQ(StageLayerCount, 255);
}

// Trailing bytes past the records are ignored rather than rejected; sheet 1's record 511 still
// reads foot height 511 % 7.
TEST_F(DataFileTest, LongerFilesAreReadAsFarAsNeeded) {
    auto spt = SptFile(Plain);
    spt.resize(spt.size() + 100, 0xEE);
    auto bgg = BggFile(4);
    bgg.resize(bgg.size() + 7, 0xEE);
    WriteFile(plat::Root::Current, "l.SPT", spt);
    WriteFile(plat::Root::Current, "l.CRR", CrrFile(0));
    WriteFile(plat::Root::Current, "l.BGG", bgg);
    LoadSpriteRectsAndBoxes(0, 1, "l");
    LoadStageBgg("l.BGG");
    EXPECT_EQ(FighterRecords[0].SpriteRects[1][511].FootHeight, 511 % 7);
    EXPECT_EQ(StageLayerCount, 4);
}

// Every reader, with its file one byte short, cut to a few sizes, or missing: a load error naming the
// file, and nothing changed.
TEST_F(DataFileTest, ShortOrMissingFilesRaiseALoadErrorAndChangeNothing) {
    // One row per reader gives the file to cut, the size its load error must name, how to write
    // all its files good, how to load, and a check that the target records are still zero.
    struct Reader {
        const char* what;
        const char* badName;  // the file that is cut short
        size_t fullSize;
        std::function<void()> writeGood;  // writes every file of the reader, good
        std::function<void()> load;
        std::function<bool()> untouched;
    };
    const Reader readers[] = {
        {"spt", "r.SPT", asset::kSptFileSize,
         [&] {
             WriteFile(plat::Root::Current, "r.SPT", SptFile(Plain));
             WriteFile(plat::Root::Current, "r.CRR", CrrFile(1));
         },
         [] { LoadSpriteRectsAndBoxes(1, 0, "r"); },
         [] {
             return FighterRecords[1].SpriteRects[0][0].Right == 0 &&
                    FighterRecords[1].CellBoxes[0][0].LandingCell == 0;
         }},
        {"crr", "r.CRR", asset::kCrrFileSize,
         [&] {
             WriteFile(plat::Root::Current, "r.SPT", SptFile(Plain));
             WriteFile(plat::Root::Current, "r.CRR", CrrFile(1));
         },
         [] { LoadSpriteRectsAndBoxes(1, 0, "r"); },
         [] {
             return FighterRecords[1].SpriteRects[0][0].Right == 0 &&
                    FighterRecords[1].CellBoxes[0][0].LandingCell == 0;
         }},
        {"axs", "r.axs", asset::kAxsFileSize, [&] { WriteFile(plat::Root::Current, "r.axs", AxsFile()); },
         [] { LoadFighterAxs(1, "r"); }, [] { return FighterRecords[1].CellAnchors[5].X == 0; }},
        {"dge", "r.DGE", asset::kDgeFileSize, [&] { WriteFile(plat::Root::Current, "r.DGE", DgeFile(9)); },
         [] { LoadFighterDge(1, "r.DGE"); }, [] { return FighterRecords[1].CommonCells.Entries[0] == 0; }},
        {"bgg", "r.BGG", asset::kBggFileSize, [&] { WriteFile(plat::Root::Current, "r.BGG", BggFile(3)); },
         [] { LoadStageBgg("r.BGG"); }, [] { return StageLayerCount == 0 && StageLayers[1].SrcX == 0; }},
    };
    for (const Reader& r : readers) {
        ResetState();
        // Empty, tiny, half and one-byte-short files; every cut is below the full size.
        std::vector<size_t> cuts = {0, 1, 4, r.fullSize / 2, r.fullSize - 1};
        for (size_t cut : cuts) {
            // Rewriting the good files each round leaves only badName short. For SPT and CRR the
            // partner file is therefore valid, and it must still not be applied.
            r.writeGood();
            std::vector<uint8_t> bytes(cut, 0x5A);
            WriteFile(plat::Root::Current, r.badName, bytes);
            try {
                r.load();
                ADD_FAILURE() << r.what << " cut at " << cut << ": no load error";
            } catch (const TLoadError& e) {
                EXPECT_EQ(e.Name(), r.badName) << r.what << " cut at " << cut;
                // The reason must include the full size the reader expected.
                EXPECT_NE(e.Reason().find(std::to_string(r.fullSize)), std::string::npos) << e.what();
            }
            EXPECT_TRUE(r.untouched()) << r.what << " cut at " << cut;
        }
        // Files written under Root::Current sit in the fixture's cur folder; removing the bad one
        // tests the missing-file path.
        std::filesystem::remove(dir_ / "cur" / r.badName);
        EXPECT_THROW(r.load(), TLoadError) << r.what << " missing";
        EXPECT_TRUE(r.untouched()) << r.what << " missing";
        r.writeGood();
        r.load();
        // A good load must change the records, so the untouched checks above are able to fail at
        // all.
        EXPECT_FALSE(r.untouched()) << r.what << " good";
    }
}

// A file present only under the executable root is not found, so the load raises TLoadError.
TEST_F(DataFileTest, DataFilesAreNotLookedForUnderTheExecutableRoot) {
    WriteFile(plat::Root::Executable, "x.DGE", DgeFile(1));
    EXPECT_THROW(LoadFighterDge(0, "x.DGE"), TLoadError);
}

}  // namespace
