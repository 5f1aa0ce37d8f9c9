// Sprite sheets into surfaces, palette bitmaps into the palettes, colour variants.
#include "render/sheets.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "render/bmp_format.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "tests/render/asset_dir.h"

namespace {

using asset::TBmpColor;

// Stored pixel (x, y) of a test sheet: never 0, different per row.
uint8_t Stored(int x, int y) { return static_cast<uint8_t>(1 + (x + 3 * y) % 200); }

// Lays the pixels out row by row with a stride of exactly w bytes; at defaults to Stored.
std::vector<uint8_t> SheetPixels(int w, int h, const std::function<uint8_t(int, int)>& at = Stored) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // For example, Stored(5, 1) = 1 + (5 + 3) % 200 = 9. Values run from 1 to 200, never 0, so
        // the keep-zero rule never touches them.
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = at(x, y);
    }
    return pixels;
}

std::vector<uint8_t> Sheet(int w, int h, const std::function<uint8_t(int, int)>& at = Stored) {
    const auto pixels = SheetPixels(w, h, at);
    // The colour table is left all zero, because these tests look only at pixel indexes.
    const std::array<TBmpColor, 256> colors{};
    return asset::EncodeGpc(w, h, pixels.data(), w, colors);
}

// The sheet's plain bitmap, for tests that spoil a header field before scrambling.
std::vector<uint8_t> PlainSheet(int w, int h) {
    // Edited by the tests below and then passed through asset::ScrambleGpc to become a sheet file.
    const auto pixels = SheetPixels(w, h);
    const std::array<TBmpColor, 256> colors{};
    return asset::EncodeIndexedBmp(w, h, pixels.data(), w, colors);
}

class SheetTest : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        // A 320 by 16 surface filled with 77, a value the test sheets are not built from, so
        // untouched pixels can be told apart.
        surface_ = plat::CreateSurface(320, 16);
        ASSERT_TRUE(surface_);
        plat::ColorFill(surface_, plat::Rect{0, 0, 320, 16}, 77);
    }
    void TearDown() override {
        plat::ReleaseSurface(surface_);
        AssetDirTest::TearDown();
    }
    uint8_t Pixel(int x, int y) {
        plat::LockedSurface locked;
        EXPECT_TRUE(plat::Lock(surface_, &locked));
        // Indexes by pitch, not by width, because a locked row may be longer than 320 bytes.
        const uint8_t p = locked.pixels[y * locked.pitch + x];
        plat::Unlock(surface_);
        return p;
    }
    std::vector<uint8_t> Row(int y) {
        plat::LockedSurface locked;
        EXPECT_TRUE(plat::Lock(surface_, &locked));
        // Copies the first 320 bytes of row y, which are the visible pixels.
        std::vector<uint8_t> row(locked.pixels + y * locked.pitch, locked.pixels + y * locked.pitch + 320);
        plat::Unlock(surface_);
        return row;
    }
    std::vector<uint8_t> AllPixels() {
        // The 16 rows of 320 bytes each, 5120 in all, used to compare the whole surface before and
        // after a load.
        std::vector<uint8_t> all;
        for (int y = 0; y < 16; ++y) {
            const auto r = Row(y);
            all.insert(all.end(), r.begin(), r.end());
        }
        return all;
    }
    plat::Surface surface_;
};

TEST_F(SheetTest, RowsLoadedAreBoundedByArgumentSurfaceAndImage) {
    struct Case {
        int32_t maxRows;
        int32_t startRow;
        int imageHeight;
        int32_t rows;       // rows loaded
        int firstImageRow;  // image row that lands on surface row startRow
    };
    // Rows loaded = min(maxRows, imageHeight, 16 - startRow), and they are the image's last rows.
    // For example, {10, 10, 10}: min(10, 10, 6) = 6, so image rows 4 to 9 land on surface rows 10
    // to 15.
    const Case cases[] = {
        {10, 0, 10, 10, 0},  // the whole image
        {4, 0, 10, 4, 6},    // fewer rows asked: the image's bottom rows
        {20, 0, 10, 10, 0},  // more asked than the image has
        {30, 0, 24, 16, 8},  // surface height limits, bottom rows again
        {10, 10, 10, 6, 4},  // rows below StartRow limit
        {10, 16, 10, 0, 0},  // nothing left below StartRow
        {0, 0, 10, 0, 0},    // nothing asked
    };
    for (const Case& c : cases) {
        // Refilled each case, so pixels the previous case loaded cannot pass for this case's.
        plat::ColorFill(surface_, plat::Rect{0, 0, 320, 16}, 77);
        WriteFile(plat::Root::Executable, "s.GPC", Sheet(320, c.imageHeight));
        EXPECT_EQ(DecodeGpcToSurface(surface_, 320, c.maxRows, c.startRow, "s.GPC"), c.rows)
            << c.maxRows << "/" << c.startRow << "/" << c.imageHeight;
        for (int y = 0; y < 16; ++y) {
            const bool loaded = y >= c.startRow && y < c.startRow + c.rows;
            // Surface row y shows image row firstImageRow + (y - startRow); rows outside the
            // loaded band must still be 77.
            const int imageRow = c.firstImageRow + (y - c.startRow);
            EXPECT_EQ(Pixel(5, y), loaded ? Stored(5, imageRow) : 77)
                << c.maxRows << "/" << c.startRow << "/" << c.imageHeight << " row " << y;
        }
    }
}

TEST_F(SheetTest, PaletteBaseWithAndWithoutKeepZero) {
    struct Case {
        uint8_t stored;
        uint8_t base;
        bool keepZero;
        uint8_t loaded;
    };
    // The loaded value is stored + base, wrapping at 256, except that a stored 0 stays 0 when
    // keepZero is set. For example, 200 + 64 = 264 wraps to 8, and 255 + 1 wraps to 0 even with
    // keepZero, because the stored value was not 0.
    const Case cases[] = {
        {0, 64, true, 0},    {0, 64, false, 64}, {200, 64, false, 8}, {200, 64, true, 8},
        {5, 192, true, 197}, {5, 0, false, 5},   {0, 32, false, 32},  {255, 1, true, 0},
    };
    for (const Case& c : cases) {
        WriteFile(plat::Root::Executable, "b.GPC", Sheet(320, 2, [&](int, int) { return c.stored; }));
        // The arguments ask for 2 rows from row 0 with the given base, so surface row 2 must keep
        // its 77.
        LoadGpc(surface_, 320, 2, 0, c.base, "b.GPC", c.keepZero);
        EXPECT_EQ(Pixel(100, 1), c.loaded) << int{c.stored} << "+" << int{c.base} << " keep " << c.keepZero;
        EXPECT_EQ(Pixel(100, 2), 77) << "row below the load";
    }
}

TEST_F(SheetTest, NarrowSheetClearsTheColumnsItDoesNotCover) {
    // 100 columns (stride 100): the stale 77s to the right become 0, then the base rule.
    WriteFile(plat::Root::Executable, "n.GPC", Sheet(100, 3));
    // Columns 100 to 319 are cleared to 0 before the base is applied, so with keepZero they stay
    // 0, and without it they become 0 + 64.
    LoadGpc(surface_, 320, 3, 0, 64, "n.GPC", true);
    EXPECT_EQ(Pixel(99, 0), static_cast<uint8_t>(Stored(99, 0) + 64));
    EXPECT_EQ(Pixel(100, 0), 0);
    EXPECT_EQ(Pixel(319, 2), 0);
    LoadGpc(surface_, 320, 3, 0, 64, "n.GPC", false);
    EXPECT_EQ(Pixel(319, 2), 64);
    // Only the 3 rows asked for are changed; row 3 keeps its 77.
    EXPECT_EQ(Pixel(0, 3), 77);
}

TEST_F(SheetTest, WideSheetKeepsItsLeftColumns) {
    WriteFile(plat::Root::Executable, "w.GPC", Sheet(400, 2));
    // A 400-wide sheet gives only its left 320 columns, and its two rows fill surface rows 0 and
    // 1.
    LoadGpc(surface_, 320, 2, 0, 0, "w.GPC", true);
    EXPECT_EQ(Pixel(319, 0), Stored(319, 0));
    EXPECT_EQ(Pixel(0, 1), Stored(0, 1));
    EXPECT_EQ(Pixel(0, 2), 77);
}

TEST_F(SheetTest, SheetsAreFoundUnderTheExecutableRootWhateverTheCase) {
    WriteFile(plat::Root::Executable, "sys/Sys.gpc", Sheet(320, 1, [](int, int) { return 3; }));
    // "SYS\\SYS.GPC" finds "sys/Sys.gpc" under the executable root whatever the case, and 3 + base
    // 192 gives 195.
    LoadGpc(surface_, 320, 1, 0, 192, "SYS\\SYS.GPC", true);
    EXPECT_EQ(Pixel(7, 0), 195);
    // The current folder is not where sheets live.
    WriteFile(plat::Root::Current, "only_here.GPC", Sheet(320, 1));
    try {
        // A sheet placed only under the current root is not found, and the error's path must
        // contain "exe", where the loader looked.
        LoadGpc(surface_, 320, 1, 0, 0, "only_here.GPC", true);
        FAIL() << "expected a load error";
    } catch (const TLoadError& e) {
        EXPECT_EQ(e.Name(), "only_here.GPC");
        EXPECT_NE(e.Path().find("exe"), std::string::npos) << e.Path();
    }
}

TEST_F(SheetTest, BadSheetsRaiseALoadErrorAndLeaveTheSurfaceAlone) {
    const auto good = Sheet(320, 4);
    struct Case {
        std::string what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    // The cuts fall on an empty file, inside and at the end of the headers, one byte short of and
    // at the end of the colour table, after one pixel row, and one byte before the end.
    for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, size_t{14}, size_t{53}, size_t{54}, size_t{1077},
                       size_t{1078}, size_t{1078 + 320}, good.size() - 1}) {
        cases.push_back(
            {"cut at " + std::to_string(cut), std::vector<uint8_t>(good.begin(), good.begin() + cut)});
    }
    {
        auto other = PlainSheet(320, 4);
        // Every byte is XORed with 0xA5; the load must refuse this file.
        for (auto& b : other) b ^= 0xA5;
        cases.push_back({"another key", other});
    }
    {
        auto past = PlainSheet(320, 4);
        // Bytes 10 and 11 are the low half of the pixel-offset field, so 0xFFFF points far beyond
        // this 320 by 4 file's 2358 bytes.
        past[10] = 0xFF;
        past[11] = 0xFF;  // pixel offset far past the end
        asset::ScrambleGpc(past);
        cases.push_back({"pixel offset past the end", past});
    }
    {
        auto topDown = PlainSheet(320, 4);
        // Bytes 22 to 25 hold the height; FC FF FF FF read little-endian is -4, a top-down bitmap,
        // which is refused.
        topDown[22] = 0xFC;
        topDown[23] = topDown[24] = topDown[25] = 0xFF;  // height -4
        asset::ScrambleGpc(topDown);
        cases.push_back({"top-down", topDown});
    }
    {
        auto garbage = std::vector<uint8_t>(5000, 0x42);
        cases.push_back({"garbage", garbage});
    }
    const auto before = AllPixels();
    // Every bad file must throw a TLoadError that carries the name and path, with a non-empty
    // reason, and must leave the surface exactly as it was before.
    for (const Case& c : cases) {
        WriteFile(plat::Root::Executable, "bad.GPC", c.file);
        try {
            LoadGpc(surface_, 320, 4, 0, 64, "bad.GPC", false);
            ADD_FAILURE() << c.what << ": no load error";
        } catch (const TLoadError& e) {
            EXPECT_EQ(e.Name(), "bad.GPC") << c.what;
            EXPECT_NE(e.Path().find("bad.GPC"), std::string::npos) << c.what;
            EXPECT_FALSE(e.Reason().empty()) << c.what;
        }
        EXPECT_EQ(AllPixels(), before) << c.what;
    }
}

// Sheet files are read one after another through the same memory: a file cut short after a whole one was
// loaded must still be refused, and a smaller sheet brings only its own rows, never the larger one's.
TEST_F(SheetTest, ASheetReadAfterALargerOneGetsNothingOfIt) {
    WriteFile(plat::Root::Executable, "big.GPC", Sheet(320, 16));
    LoadGpc(surface_, 320, 16, 0, 0, "big.GPC", true);
    const auto big = AllPixels();
    // Values from 201 to 250 never occur in Stored's 1 to 200, so each pixel shows which sheet it
    // came from.
    const auto other = [](int x, int y) { return static_cast<uint8_t>(201 + (x + y) % 50); };
    const auto whole = Sheet(320, 16, other);
    // The cuts fall one byte short, after 8 of the 16 rows, at the first pixel byte, and inside
    // the colour table. Each must be refused, even though the full big sheet was read into the
    // same memory just before.
    for (size_t cut : {whole.size() - 1, size_t{1078 + 320 * 8}, size_t{1078}, size_t{60}}) {
        WriteFile(plat::Root::Executable, "cut.GPC",
                  std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        EXPECT_THROW(LoadGpc(surface_, 320, 16, 0, 0, "cut.GPC", true), TLoadError) << "cut at " << cut;
        EXPECT_EQ(AllPixels(), big) << "cut at " << cut;
    }
    WriteFile(plat::Root::Executable, "small.GPC", Sheet(320, 4, other));
    // Returns 4: min(16 asked, 4 in the image, 16 below row 0), so rows 0 to 3 come from the small
    // sheet and rows 4 to 15 must keep the big one's pixels.
    EXPECT_EQ(DecodeGpcToSurface(surface_, 320, 16, 0, "small.GPC"), 4);
    for (int y = 0; y < 16; ++y) {
        const auto row = Row(y);
        for (int x : {0, 5, 319}) {
            EXPECT_EQ(row[static_cast<size_t>(x)],
                      y < 4 ? other(x, y) : big[static_cast<size_t>(y * 320 + x)])
                << x << "," << y;
        }
    }
}

TEST_F(SheetTest, MissingSheetNamesTheFileAndWhereItWasLookedFor) {
    try {
        LoadGpc(surface_, 320, 4, 0, 0, "GONE\\Missing.GPC", true);
        FAIL() << "expected a load error";
    } catch (const TLoadError& e) {
        // The name is kept as given with its backslash, while the path uses '/'; what() must also
        // contain the name as given.
        EXPECT_EQ(e.Name(), "GONE\\Missing.GPC");
        EXPECT_NE(e.Path().find("GONE/Missing.GPC"), std::string::npos) << e.Path();
        EXPECT_NE(std::string(e.what()).find("GONE\\Missing.GPC"), std::string::npos) << e.what();
    }
}

TEST_F(SheetTest, SurfaceThatCannotBeLockedIsALoadError) {
    WriteFile(plat::Root::Executable, "s.GPC", Sheet(320, 2));
    // Makes only the next lock fail; Pixel's own lock afterwards succeeds, and it shows that the
    // 77 was never overwritten.
    plat::FailNextLock();
    EXPECT_THROW(LoadGpc(surface_, 320, 2, 0, 0, "s.GPC", true), TLoadError);
    EXPECT_EQ(Pixel(0, 0), 77);
}

// Palette files -------------------------------------------------------------------------------------

std::vector<uint8_t> PaletteFile(const std::vector<TBmpColor>& colors) {
    // The pixel data is a single 0; only the colour table matters to the palette loaders.
    const uint8_t pixel = 0;
    return asset::EncodeIndexedBmp(1, 1, &pixel, 1, colors);
}

std::vector<TBmpColor> Colors(int count, const std::function<TBmpColor(int)>& at) {
    std::vector<TBmpColor> colors;
    for (int i = 0; i < count; ++i) colors.push_back(at(i));
    return colors;
}

TBmpColor Numbered(int i) {
    // For example, Numbered(50) is red 50, green 25, blue 16, so each channel names the file entry
    // it came from.
    return TBmpColor{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), static_cast<uint8_t>(i / 3)};
}

void Fill(plat::PaletteEntry* palette, plat::PaletteEntry e) {
    for (int i = 0; i < 256; ++i) palette[i] = e;
}

// Every palette starts at this value, so any entry a load changes shows.
constexpr plat::PaletteEntry kOld{1, 2, 3, 0};

class PaletteTest : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        // The display is created because loads also hand entries to DDPalette, which later tests
        // read back.
        ASSERT_TRUE(CreateDirectX());
        Fill(MasterPalette, kOld);
        Fill(ReferencePalette, kOld);
        Fill(WorkingPalette, kOld);
    }
    void TearDown() override {
        ReleaseDirectX();
        AssetDirTest::TearDown();
    }
};

bool Same(const plat::PaletteEntry& a, const plat::PaletteEntry& b) {
    // Flags are compared too, so a load that sets kPaletteNoCollapse is told apart from an
    // untouched entry.
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.flags == b.flags;
}

TEST_F(PaletteTest, SixteenColoursFillSixteenEntriesOfTheBlock) {
    WriteFile(plat::Root::Current, "conf_pal.bmp", PaletteFile(Colors(16, Numbered)));
    // Entries 0 to 127 are asked for at base 64 while the file has 16; "CONF_paL.bmp" finds
    // "conf_pal.bmp" whatever the case.
    LoadPaletteBmp(0, 127, 64, "CONF_paL.bmp");
    for (int t = 0; t < 256; ++t) {
        if (t >= 64 && t <= 79) {
            const TBmpColor c = Numbered(t - 64);
            EXPECT_TRUE(Same(MasterPalette[t], {c.Red, c.Green, c.Blue, kPaletteNoCollapse})) << t;
        } else {
            EXPECT_TRUE(Same(MasterPalette[t], kOld)) << t;
        }
        // The reference and working copies take the whole block 64..191 from the master palette.
        const bool copied = t >= 64 && t <= 191;
        EXPECT_TRUE(Same(ReferencePalette[t], copied ? MasterPalette[t] : kOld)) << t;
        EXPECT_TRUE(Same(WorkingPalette[t], copied ? MasterPalette[t] : kOld)) << t;
    }
}

TEST_F(PaletteTest, GammaByTargetEntry) {
    struct Case {
        uint8_t base;  // colour 0 of the file lands here
        int32_t gamma;
        int32_t backgroundGamma;
        plat::PaletteEntry expected;
    };
    // Target entries 64 to 191 take SpinEdit2 and all others take SpinEdit1; the value is added to
    // each channel and clamped to 0..255. For example, base 64 with -100 turns {200, 10, 0} into
    // {100, 0, 0}.
    const Case cases[] = {
        {0, 100, 0, {255, 110, 100, 4}}, {0, -100, 0, {100, 0, 0, 4}},   {63, 100, -100, {255, 110, 100, 4}},
        {64, 100, -100, {100, 0, 0, 4}}, {191, 0, 30, {230, 40, 30, 4}}, {192, -5, 100, {195, 5, 0, 4}},
        {254, 0, 100, {200, 10, 0, 4}},
    };
    WriteFile(plat::Root::Current, "g.bmp", PaletteFile({TBmpColor{200, 10, 0}}));
    for (const Case& c : cases) {
        LauncherControls.SpinEdit1 = c.gamma;
        LauncherControls.SpinEdit2 = c.backgroundGamma;
        LoadPaletteBmp(0, 0, c.base, "g.bmp");
        EXPECT_TRUE(Same(MasterPalette[c.base], c.expected))
            << int{c.base} << ": " << int{MasterPalette[c.base].red} << ","
            << int{MasterPalette[c.base].green} << "," << int{MasterPalette[c.base].blue};
    }
}

TEST_F(PaletteTest, FirstAndLastPickFileEntriesAndTargetsPastTheEndAreSkipped) {
    WriteFile(plat::Root::Current, "p.bmp", PaletteFile(Colors(256, Numbered)));
    // File entries 4 to 6 go to targets 10 to 12, so target 10 has red 4 and target 12 has red 6,
    // while 9 and 13 are untouched.
    LoadPaletteBmp(4, 6, 10, "p.bmp");
    EXPECT_TRUE(Same(MasterPalette[9], kOld));
    EXPECT_EQ(MasterPalette[10].red, 4);
    EXPECT_EQ(MasterPalette[12].red, 6);
    EXPECT_TRUE(Same(MasterPalette[13], kOld));
    // Entries 250.. and beyond: only 250..255 exist.
    LoadPaletteBmp(0, 63, 250, "p.bmp");
    // Targets 250 to 313 are asked for, but only 250 to 255 are written: 255 gets file entry 5,
    // and nothing wraps round to entry 0.
    EXPECT_EQ(MasterPalette[255].red, 5);
    EXPECT_EQ(ReferencePalette[255].red, 5);
    EXPECT_TRUE(Same(MasterPalette[0], kOld));
}

TEST_F(PaletteTest, LastBeforeFirstOrMissingFileChangesNothing) {
    WriteFile(plat::Root::Current, "p.bmp", PaletteFile(Colors(256, Numbered)));
    // The last entry comes before the first, and then the files are missing: none of these calls
    // throws, and no entry changes.
    LoadPaletteBmp(5, 4, 0, "p.bmp");
    LoadPaletteBmp(0, 255, 0, "absent.bmp");
    LoadFighterPalettes(0, "absent.bmp");
    for (int t = 0; t < 256; ++t) {
        ASSERT_TRUE(Same(MasterPalette[t], kOld)) << t;
        ASSERT_TRUE(Same(ReferencePalette[t], kOld)) << t;
    }
}

TEST_F(PaletteTest, LoadHandsEntriesUpTo254ToTheDisplay) {
    const plat::PaletteEntry effect{9, 9, 9, 0};
    // Entry 255 is set on the display alone; a load must leave it as it is.
    plat::SetEntries(DDPalette, 255, 1, &effect);
    WriteFile(plat::Root::Current, "p.bmp", PaletteFile(Colors(256, [](int) {
                  return TBmpColor{50, 60, 70};
              })));
    LauncherControls.SpinEdit1 = 0;
    LoadPaletteBmp(0, 255, 0, "p.bmp");
    plat::PaletteEntry shown[256];
    plat::GetEntries(DDPalette, 0, 256, shown);
    EXPECT_EQ(shown[0].red, 50);
    EXPECT_EQ(shown[254].blue, 70);
    // The master palette gets all 256 entries, but the display gets only 0 to 254, so entry 255
    // keeps its 9.
    EXPECT_EQ(shown[255].red, 9);
}

TEST_F(PaletteTest, BadPaletteBitmapsRaiseALoadErrorAndChangeNothing) {
    const auto good = PaletteFile(Colors(256, Numbered));
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    // The cuts fall on an empty file, inside the file header, one byte short of and at the end of
    // the headers, and one byte short of 256 colours.
    for (size_t cut : {size_t{0}, size_t{13}, size_t{53}, size_t{54}, size_t{54 + 1023}}) {
        cases.push_back(
            {"cut at " + std::to_string(cut), std::vector<uint8_t>(good.begin(), good.begin() + cut)});
    }
    auto os2 = good;
    // Byte 14 is the info-header size; 12 instead of 40 must be refused.
    os2[14] = 12;
    cases.push_back({"12-byte info header", os2});
    cases.push_back({"garbage", std::vector<uint8_t>(2000, 0x33)});
    for (const auto& [what, file] : cases) {
        WriteFile(plat::Root::Current, "bad_pal.bmp", file);
        EXPECT_THROW(LoadPaletteBmp(0, 255, 0, "bad_pal.bmp"), TLoadError) << what;
        EXPECT_THROW(LoadFighterPalettes(0, "bad_pal.bmp"), TLoadError) << what;
        for (int t = 0; t < 256; ++t) ASSERT_TRUE(Same(MasterPalette[t], kOld)) << what << " " << t;
    }
}

// With SpinEdit1 = 10, file entry 255 (255, 127, 85) becomes red 255 after clamping, green 137 and
// blue 95 in ColorVariants[15][15].
TEST_F(PaletteTest, FighterPaletteEntrySixteenVPlusCIsVariantVColourC) {
    WriteFile(plat::Root::Current, "f.bmp", PaletteFile(Colors(256, Numbered)));
    LauncherControls.SpinEdit1 = 10;
    LauncherControls.SpinEdit2 = -100;  // never used for variants
    LoadFighterPalettes(1, "f.bmp");
    for (int v = 0; v < 16; ++v) {
        for (int c = 0; c < 16; ++c) {
            const TBmpColor in = Numbered(16 * v + c);
            const TColorEntry& got = FighterRecords[1].ColorVariants[v][c];
            ASSERT_EQ(got.Red, std::min(255, in.Red + 10)) << v << "," << c;
            ASSERT_EQ(got.Green, in.Green + 10) << v << "," << c;
            ASSERT_EQ(got.Blue, in.Blue + 10) << v << "," << c;
            ASSERT_EQ(got.Flags, kPaletteNoCollapse);
        }
    }
    // Only player 1's variants are written; player 0's and the master palette stay as they were.
    EXPECT_EQ(FighterRecords[0].ColorVariants[3][5].Red, 0);
    EXPECT_TRUE(Same(MasterPalette[32], kOld));
}

TEST_F(PaletteTest, FighterPalettesNeedAllTwoHundredFiftySixColours) {
    // A file of 255 colours must be refused before any variant is written, so [15][15] keeps its
    // 7.
    WriteFile(plat::Root::Current, "f.bmp", PaletteFile(Colors(255, Numbered)));
    FighterRecords[0].ColorVariants[15][15] = TColorEntry{7, 7, 7, 7};
    EXPECT_THROW(LoadFighterPalettes(0, "f.bmp"), TLoadError);
    EXPECT_EQ(FighterRecords[0].ColorVariants[15][15].Red, 7);
    EXPECT_EQ(FighterRecords[0].ColorVariants[0][0].Red, 0);
}

TEST_F(PaletteTest, PlayerColourChangesItsSixteenEntriesInAllThreePalettes) {
    for (int v = 0; v < 17; ++v) {
        for (int c = 0; c < 17; ++c) {
            FighterRecords[1].ColorVariants[v][c] =
                TColorEntry{static_cast<uint8_t>(v), static_cast<uint8_t>(c), 99, kPaletteNoCollapse};
        }
    }
    // Variant 3 of player 1 goes to entries 32 to 47 of all three palettes and to the display. For
    // example, entry 40 is colour 8, with green 8.
    ApplyPlayerColor(1, 3);
    for (int t = 0; t < 256; ++t) {
        const bool changed = t >= 32 && t <= 47;
        const plat::PaletteEntry want =
            changed ? plat::PaletteEntry{3, static_cast<uint8_t>(t - 32), 99, kPaletteNoCollapse} : kOld;
        ASSERT_TRUE(Same(MasterPalette[t], want)) << t;
        ASSERT_TRUE(Same(ReferencePalette[t], want)) << t;
        ASSERT_TRUE(Same(WorkingPalette[t], want)) << t;
    }
    plat::PaletteEntry shown[256];
    plat::GetEntries(DDPalette, 0, 256, shown);
    EXPECT_EQ(shown[40].green, 8);
}

TEST_F(PaletteTest, PlayerColourOutOfRangeStaysInsideTheTables) {
    FighterRecords[3].ColorVariants[15][0] = TColorEntry{42, 0, 0, 4};
    // Player 200 is taken as 3 and variant 250 as 15, so ColorVariants[15] lands on entries 96 to
    // 111, and 112 stays untouched.
    ApplyPlayerColor(200, 250);
    EXPECT_EQ(MasterPalette[96].red, 42);
    EXPECT_TRUE(Same(MasterPalette[112], kOld));
}

}  // namespace
