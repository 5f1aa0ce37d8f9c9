// Screenshots and the colour-variant table as 8-bit BMP files: the free number, the file layout field by
// field, the picture size by mode, folder names, and saves that must write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/vk.h"
#include "render/bmp_save.h"
#include "render/devices.h"
#include "tests/render/asset_dir.h"
#include "tests/render/canvas.h"

namespace {

using canvas::TImage;

class Screenshot : public AssetDirTest {
protected:
    // Sets the mode before CreateDirectX, so the display is built at the size that Use640x480 asks
    // for. If creation fails, the assert prints DeviceStatusLine.
    void CreateDisplay(uint8_t use640) {
        Settings.Use640x480 = use640;
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    }
    std::filesystem::path Cur(const std::string& rel) const { return dir_ / "cur" / rel; }
    // Returns the whole file as bytes. A missing file gives an empty vector, because the failed
    // stream makes the two iterators equal at once.
    std::vector<uint8_t> ReadBack(const std::string& rel) const {
        std::ifstream in(Cur(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes a placeholder of the text's bytes under the current root. The number test gives each
    // one "old " plus its name, so its size is 4 plus the name's length.
    void WriteText(const std::string& rel, const std::string& text) {
        WriteFile(plat::Root::Current, rel, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Every file under the current root, by relative name.
    std::set<std::string> Files() const {
        // Walks the folder recursively and keeps only regular files, so folders such as "thessa"
        // are not listed. The names are relative to cur, which is how the expected sets name them.
        std::set<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_ / "cur"))
            if (e.is_regular_file()) out.insert(std::filesystem::relative(e.path(), dir_ / "cur").string());
        return out;
    }
};

uint32_t U32(const std::vector<uint8_t>& f, size_t at) {
    // Little-endian read, as BMP fields are stored. For example, bytes 0x36 0x04 0x00 0x00 give
    // 1078.
    return uint32_t{f[at]} | uint32_t{f[at + 1]} << 8 | uint32_t{f[at + 2]} << 16 | uint32_t{f[at + 3]} << 24;
}
// Returns uint32_t so that two-byte and four-byte fields compare against the same TField::value
// type.
uint32_t U16(const std::vector<uint8_t>& f, size_t at) { return uint32_t{f[at]} | uint32_t{f[at + 1]} << 8; }

void FillWorkingPalette() {
    // Gives each entry distinct channels with flags 4, so a swapped or shifted colour-table entry
    // shows. For example, i = 100 gives red 100, green 155 and blue 300 wrapped to 44.
    for (int32_t i = 0; i < 256; ++i) {
        WorkingPalette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                             static_cast<uint8_t>(i * 3), 4};
    }
}

// The header fields of an 8-bit file of the given size, by offset.
void ExpectHeader(const std::vector<uint8_t>& f, uint32_t width, uint32_t height) {
    // Rounds each row up to a multiple of four bytes. 320 stays 320, while 17 becomes 20.
    const uint32_t stride = (width + 3) & ~3u;
    struct TField {
        size_t offset, size;
        uint32_t value;
    };
    // 1078 is the 14-byte file header, plus the 40-byte info header, plus 256 four-byte colours.
    // For 320 by 240 the size field is 76800 + 1078 = 77878.
    const TField fields[] = {
        {0, 2, 'B' | 'M' << 8},
        {2, 4, stride * height + 1078},
        {6, 2, 0},
        {8, 2, 0},
        {10, 4, 1078},
        {14, 4, 40},
        {18, 4, width},
        {22, 4, height},
        {26, 2, 1},
        {28, 2, 8},
        {30, 4, 0},
        {34, 4, stride * height},
        {38, 4, 0},
        {42, 4, 0},
        {46, 4, 256},
        {50, 4, 0},
    };
    // Checked first and fatal, so that U16 and U32 below never read past the end of a short file.
    ASSERT_EQ(f.size(), size_t{stride} * height + 1078);
    for (const TField& field : fields) {
        EXPECT_EQ(field.size == 2 ? U16(f, field.offset) : U32(f, field.offset), field.value)
            << "field at offset " << field.offset;
    }
}

// Rows bottom first, each the picture's row.
void ExpectRows(const std::vector<uint8_t>& f, const TImage& picture, int32_t width, int32_t height) {
    // Counts mismatches instead of expecting each pixel, so a wrong picture gives one failure, not
    // thousands.
    const int32_t stride = (width + 3) & ~3;
    int32_t wrong = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            wrong += f[1078 + (height - 1 - y) * stride + x] != picture.At(x, y);
    EXPECT_EQ(wrong, 0);
}

// The saved number is the lowest of 1 to 19 that no file takes. When all of 1 to 19 exist, 20 is
// written, even over an existing SNAP20.bmp. A differently cased "snap1.BMP" still takes 1.
TEST_F(Screenshot, NumberIsTheFirstFreeOfNineteenElseTwenty) {
    struct TCase {
        const char* name;
        std::vector<std::string> present;
        int32_t written;
    };
    std::vector<std::string> all19, all20, without19;
    // Builds the long name lists once: 1 to 19, 1 to 20, and 1 to 20 with 19 left out.
    for (int32_t n = 1; n <= 20; ++n) {
        const std::string name = "SNAP" + std::to_string(n) + ".bmp";
        if (n <= 19) all19.push_back(name);
        all20.push_back(name);
        if (n != 19) without19.push_back(name);
    }
    const TCase cases[] = {
        {"none", {}, 1},
        {"only 2", {"SNAP2.bmp"}, 1},
        {"only 1", {"SNAP1.bmp"}, 2},
        {"1 to 3", {"SNAP1.bmp", "SNAP2.bmp", "SNAP3.bmp"}, 4},
        {"1 to 19", all19, 20},
        {"1 to 20", all20, 20},
        {"all but 19", without19, 19},
        {"another case", {"snap1.BMP"}, 2},
    };
    CreateDisplay(0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, so only its own placeholders decide the number.
        std::filesystem::remove_all(dir_ / "cur");
        std::filesystem::create_directories(dir_ / "cur");
        for (const std::string& f : c.present) WriteText(f, "old " + f);
        EXPECT_EQ(SaveScreenshot("SNAP"), c.written);
        const std::string written = "SNAP" + std::to_string(c.written) + ".bmp";
        // In "1 to 20" the written name is already present, so this set check also proves that no
        // SNAP21 appears.
        std::set<std::string> want(c.present.begin(), c.present.end());
        want.insert(written);
        EXPECT_EQ(Files(), want);
        // 77878 is the size of a 320 by 240 file, because the display was made in the small mode.
        EXPECT_EQ(ReadBack(written).size(), 77878u);
        for (const std::string& f : c.present) {
            // The file that was written over now holds the screenshot, so only the others must
            // keep their "old" contents.
            if (f != written) {
                EXPECT_EQ(ReadBack(f).size(), 4 + f.size()) << f << " was changed";
            }
        }
    }
}

TEST_F(Screenshot, SmallPictureFieldByField) {
    CreateDisplay(0);
    const TImage picture = canvas::Busy(320, 240, 40);
    // The picture is presented with Flip before saving, because the save reads the picture on
    // show, as the test below proves.
    canvas::Write(BackBuffer, picture);
    plat::Flip(false);
    FillWorkingPalette();
    ASSERT_EQ(SaveScreenshot("SNAP"), 1);
    const std::vector<uint8_t> f = ReadBack("SNAP1.bmp");
    ASSERT_EQ(f.size(), 77878u);
    ExpectHeader(f, 320, 240);
    for (int32_t i = 0; i < 256; ++i) {
        // Colour-table entries are stored blue, green, red, then a zero byte, even though every
        // palette entry here has flags 4.
        EXPECT_EQ(U32(f, 54 + 4 * i), uint32_t{WorkingPalette[i].blue} | WorkingPalette[i].green << 8 |
                                          uint32_t{WorkingPalette[i].red} << 16)
            << "colour " << i;
    }
    ExpectRows(f, picture, 320, 240);
}

TEST_F(Screenshot, LargeModeSavesTheWholeEnlargedPicture) {
    CreateDisplay(1);
    const TImage picture = canvas::Busy(640, 480, 41);
    canvas::Write(BackBuffer, picture);
    plat::Flip(false);
    ASSERT_EQ(SaveScreenshot("SNAP"), 1);
    const std::vector<uint8_t> f = ReadBack("SNAP1.bmp");
    // 640 by 480 gives 307200 pixel bytes + 1078 = 308278, the whole enlarged picture rather than
    // a quarter of it.
    ASSERT_EQ(f.size(), 308278u);
    ExpectHeader(f, 640, 480);
    ExpectRows(f, picture, 640, 480);
}

// The file holds the picture on show. A screen draws its next picture into the back buffer before its
// messages (and so F10) are serviced and enlarges it only when it presents: the back buffer then holds
// the new picture small in its top-left quarter over the old one's enlargement, which no file may show.
TEST_F(Screenshot, SavesThePictureOnShowNotTheOneBeingDrawn) {
    // Runs in both modes. The folder is emptied and the display released each time, so every run
    // writes SNAP1 on a freshly created display.
    for (const uint8_t large : {0, 1}) {
        SCOPED_TRACE(int{large});
        std::filesystem::remove_all(dir_ / "cur");
        std::filesystem::create_directories(dir_ / "cur");
        CreateDisplay(large);
        const int32_t width = large ? 640 : 320;
        const int32_t height = large ? 480 : 240;
        const TImage shown = canvas::Busy(width, height, 43);
        canvas::Write(BackBuffer, shown);
        plat::Flip(false);
        // A second picture is drawn but never flipped; the file must still show the first one.
        canvas::Write(BackBuffer, canvas::Busy(width, height, 44));
        ASSERT_EQ(SaveScreenshot("SNAP"), 1);
        ExpectRows(ReadBack("SNAP1.bmp"), shown, width, height);
        ReleaseDirectX();
    }
}

TEST_F(Screenshot, LargeSettingOverASmallBackBufferWritesNothing) {
    CreateDisplay(0);
    // The setting is changed after a small display was made, so the mode and the buffers disagree;
    // the save must then return 0 and create no file.
    Settings.Use640x480 = 1;
    EXPECT_EQ(SaveScreenshot("SNAP"), 0);
    EXPECT_TRUE(Files().empty());
}

// The palette file is a 16 by 16 picture whose colour table holds player one's 256 variant
// colours: entry 16*v+c is ColorVariants[v][c]. For example, entry 53 is variant 3, colour 5.
TEST_F(Screenshot, PaletteFileHoldsPlayerOnesVariants) {
    CreateDisplay(0);
    for (int32_t v = 0; v < 16; ++v)
        for (int32_t c = 0; c < 16; ++c)
            FighterRecords[0].ColorVariants[v][c] = TColorEntry{
                static_cast<uint8_t>(v * 16), static_cast<uint8_t>(c), static_cast<uint8_t>(v + c), 4};
    FighterRecords[0].ColorVariants[3][5] = TColorEntry{10, 20, 30, 4};
    FighterRecords[1].ColorVariants[3][5] = TColorEntry{99, 99, 99, 4};  // player 2's are not used
    // No Flip is made here; the rows are expected to equal the top-left 16 by 16 of the picture
    // written to the back buffer.
    const TImage picture = canvas::Busy(320, 240, 42);
    canvas::Write(BackBuffer, picture);
    ASSERT_EQ(SaveFighterPaletteBmp("PAL"), 1);
    const std::vector<uint8_t> f = ReadBack("PAL1.bmp");
    ExpectHeader(f, 16, 16);
    EXPECT_EQ(f[54 + 4 * 53 + 0], 30);  // blue
    EXPECT_EQ(f[54 + 4 * 53 + 1], 20);  // green
    EXPECT_EQ(f[54 + 4 * 53 + 2], 10);  // red
    EXPECT_EQ(f[54 + 4 * 53 + 3], 0);
    for (int32_t v = 0; v < 16; ++v) {
        for (int32_t c = 0; c < 16; ++c) {
            if (v == 3 && c == 5) continue;
            const size_t at = 54 + 4 * (16 * v + c);
            EXPECT_EQ(U32(f, at), uint32_t(v + c) | uint32_t(c) << 8 | uint32_t(v * 16) << 16)
                << v << "," << c;
        }
    }
    ExpectRows(f, picture, 16, 16);
}

TEST_F(Screenshot, FolderOfThePrefixIsMatchedWithoutCase) {
    CreateDisplay(0);
    std::filesystem::create_directories(dir_ / "cur" / "thessa");
    // The backslash in the prefix separates a folder, "THESSA" finds the existing "thessa"
    // whatever the case, and the file name keeps the prefix's own case.
    EXPECT_EQ(SaveFighterPaletteBmp("THESSA\\THESSA_EPA"), 1);
    EXPECT_EQ(SaveFighterPaletteBmp("THESSA\\THESSA_EPA"), 2);
    EXPECT_EQ(Files(), (std::set<std::string>{"thessa/THESSA_EPA1.bmp", "thessa/THESSA_EPA2.bmp"}));
}

TEST_F(Screenshot, FailedCreateWritesNothingAndSaysWhy) {
    CreateDisplay(0);
    std::string error;
    // With a missing folder in the prefix, the save returns 0, names the file it could not create
    // in the error, and creates neither the folder nor the file.
    EXPECT_EQ(SaveScreenshot("MISSING\\SNAP", &error), 0);
    EXPECT_NE(error.find("SNAP1.bmp"), std::string::npos) << error;
    EXPECT_TRUE(Files().empty());
    // With the current root pointed at a folder that does not exist, the save fails the same way
    // and must not create that root.
    plat::SetRootFolder(plat::Root::Current, (dir_ / "no-such-folder").string());
    error.clear();
    EXPECT_EQ(SaveScreenshot("SNAP", &error), 0);
    EXPECT_NE(error.find("SNAP1.bmp"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no-such-folder"));
}

// A save dropped on the way out is no failure: nothing to tell.
TEST_F(Screenshot, ADroppedSaveReportsNoError) {
    CreateDisplay(0);
    std::string error;
    // Queues a scripted close request; the save that then runs is dropped, returns 0, and must
    // leave the error text empty.
    ASSERT_TRUE(plat::LoadInputScriptText("0 close\n", "exit", &error)) << error;
    EXPECT_EQ(SaveScreenshot("SNAP", &error), 0);
    EXPECT_TRUE(error.empty()) << error;
}

// A screenshot is dropped while the game closes; the edited colours are still written on the way out.
TEST_F(Screenshot, ExitRequestedDuringTheSearchDropsOnlyTheScreenshot) {
    CreateDisplay(0);
    std::string error;
    ASSERT_TRUE(plat::LoadInputScriptText("0 close\n", "exit", &error)) << error;
    // The queued close drops the screenshot, yet SaveFighterPaletteBmp still writes PAL1.bmp.
    EXPECT_EQ(SaveScreenshot("SNAP"), 0);
    EXPECT_EQ(SaveFighterPaletteBmp("PAL"), 1);
    EXPECT_EQ(Files(), (std::set<std::string>{"PAL1.bmp"}));
}

// A global, so that a plain key-handler function can hand back the nested save's result; -1 means
// the handler never ran a save.
int32_t NestedSaveResult = -1;
void SaveOnF10(uint8_t vk) {
    if (vk == plat::vk::F10) NestedSaveResult = SaveScreenshot("SNAP");
}

TEST_F(Screenshot, SaveAskedForDuringTheSearchIsIgnored) {
    CreateDisplay(0);
    NestedSaveResult = -1;
    plat::SetKeyHandler(SaveOnF10);
    std::string error;
    // 0x79 is the F10 virtual-key code, so the handler's test against plat::vk::F10 matches when
    // this key arrives during the outer save.
    ASSERT_TRUE(plat::LoadInputScriptText("0 key 0x79 down\n", "f10", &error)) << error;
    EXPECT_EQ(SaveScreenshot("SNAP"), 1);
    EXPECT_EQ(NestedSaveResult, 0);  // the key came while the first save looked for its name
    EXPECT_EQ(Files(), std::set<std::string>{"SNAP1.bmp"});
    EXPECT_EQ(SaveScreenshot("SNAP"), 2);  // and the next save is not blocked
    // Clears the handler so that no later test saves on F10.
    plat::SetKeyHandler(nullptr);
}

}  // namespace
