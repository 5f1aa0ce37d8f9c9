// The palette editor: moving between variants, colours and channels, the value limits, the file written
// on leaving (read back byte by byte) and the numbering of repeated saves.
#include "shell/palette_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/fighter_loading.h"
#include "fighters/roster.h"
#include "framework/record.h"
#include "platform/dialog.h"
#include "platform/pump.h"
#include "tests/shell/pad_keys.h"
#include "tests/shell/select_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using select_test::kHP;
using select_test::kLP;

constexpr uint16_t kHK = padButton1 << 3;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PaletteEditorFixture : public select_test::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        RegisterRoster();
        ShellCalls.LoadFighter = LoadFighter;
        // The saves land in the folder of whichever fighter the editor shows, and heavy punch and kick
        // change it: every roster fighter's folder is a copy of its own, never a link to the build's.
        namespace fs = std::filesystem;
        std::vector<fs::path> linked;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
            if (entry.is_symlink() && FindFighterDef(entry.path().filename().c_str()) != nullptr)
                linked.push_back(entry.path());
        }
        for (const fs::path& link : linked) {
            const fs::path source = fs::read_symlink(link);
            fs::remove(link);
            fs::copy(source, link, fs::copy_options::recursive);
        }
    }
    // Pads tapped two frames apart from frame 0, then LK.
    void Run(const std::vector<uint16_t>& taps) {
        for (size_t i = 0; i < taps.size(); ++i) Tap(2 * static_cast<int32_t>(i), taps[i]);
        Tap(2 * static_cast<int32_t>(taps.size()), kLK);
        BeginScript();
        RunPaletteEditor();
    }
    std::filesystem::path Folder() const { return std::filesystem::path(folder_.Path()) / "thessa"; }
    std::filesystem::path Saved(int32_t n) const {
        return Folder() / ("THESSA_EPA" + std::to_string(n) + ".bmp");
    }
    const TColorEntry& Entry(int32_t variant, int32_t index) const {
        return FighterRecords[0].ColorVariants[variant][index];
    }
};

using PaletteEditor = PaletteEditorFixture;

TEST_F(PaletteEditor, LeavingUneditedWritesTheLoadedTable) {
    Run({});
    ASSERT_EQ(::PaletteEditor.Saved, 1);
    const std::vector<uint8_t> saved = ReadFile(Saved(1));
    const std::vector<uint8_t> source = ReadFile(Folder() / "thessa_pa1.bmp");
    ASSERT_EQ(saved.size(), 1334u);
    ASSERT_GE(source.size(), 54u + 1024u);
    for (size_t i = 0; i < 1024; ++i) ASSERT_EQ(saved[54 + i], source[54 + i]) << "table byte " << i;
    EXPECT_EQ(FramesTagged(TFrameTag::PaletteEditor), 1);
}

TEST_F(PaletteEditor, ExitRequestStillWritesTheFile) {
    BeginScript();
    plat::RequestExit();
    RunPaletteEditor();
    EXPECT_EQ(::PaletteEditor.Saved, 1);
    EXPECT_EQ(ReadFile(Saved(1)).size(), 1334u);
}

TEST_F(PaletteEditor, AFailedSaveIsToldNamingTheFileAndLeavesTheFolderAsItWas) {
    for (int32_t n = 1; n <= 2; ++n) std::ofstream(Saved(n), std::ios::binary) << std::string(1334, 'Z');
    {
        // A disk that is full (a read-only folder does not stop root).
        const TFileSizeLimit diskFull(100);
        ASSERT_TRUE(diskFull.Active());
        Run({});
    }
    EXPECT_EQ(::PaletteEditor.Saved, 0);
    int32_t told = 0;
    for (int32_t i = 0; i < plat::MessageBoxCount(); ++i) {
        const std::string& text = plat::MessageBoxAt(i).text;
        if (text.find("THESSA_EPA3.bmp") == std::string::npos) continue;
        ++told;
        EXPECT_NE(text.find("File too large"), std::string::npos) << "the reason: " << text;
    }
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(std::filesystem::exists(Saved(3)));
    EXPECT_EQ(ReadFile(Saved(1)), std::vector<uint8_t>(1334, 'Z'));
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "no temporary left";
}

struct TEditCase {
    const char* Name;
    void (*Start)();  // after the fighter loads: nothing, as the editor loads it itself
    std::vector<uint16_t> Taps;
    int32_t Variant;
    int32_t Index;
    int32_t Channel;
    int32_t Value;  // of that channel in the record after leaving, -1: as loaded
};

class PaletteEdits : public PaletteEditorFixture, public ::testing::WithParamInterface<TEditCase> {};

TEST_P(PaletteEdits, EditsLandInTheChosenColour) {
    const TEditCase& c = GetParam();
    LoadFighter(0, 0);
    const TColorEntry loaded = Entry(c.Variant, c.Index);
    Run(c.Taps);
    EXPECT_EQ(::PaletteEditor.Variant, c.Variant);
    EXPECT_EQ(::PaletteEditor.Index, c.Index);
    const TColorEntry& now = Entry(c.Variant, c.Index);
    const uint8_t channels[3] = {now.Red, now.Green, now.Blue};
    const uint8_t before[3] = {loaded.Red, loaded.Green, loaded.Blue};
    for (int32_t ch = 0; ch < 3; ++ch) {
        const int32_t want = ch == c.Channel && c.Value >= 0 ? c.Value : before[ch];
        EXPECT_EQ(channels[ch], want) << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PaletteEditor, PaletteEdits,
    ::testing::Values(
        TEditCase{"LeftAtIndexOneStays", nullptr, {kLeft, kLeft}, 0, 1, 0, -1},
        TEditCase{"IndexStopsAtFifteen", nullptr, std::vector<uint16_t>(16, kRight), 0, 15, 0, -1},
        TEditCase{"VariantStopsAtEight", nullptr, std::vector<uint16_t>(10, kDown), 8, 1, 0, -1},
        // Right, down, LP, then the second channel set by hand below via its own case.
        TEditCase{
            "EditStaysInItsVariant", nullptr, {kDown, kDown, kLP, kDown, kDown, kLP, kUp}, 1, 1, 2, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Value limits: the entry set before the editor starts is what the editor loads (the fighter is loaded by
// the editor, so the change is made in its first frame through the record).
TEST_F(PaletteEditor, ValueStopsAtOneAndAt255) {
    struct TLimit {
        uint8_t Start;
        uint16_t Pad;
        uint8_t Expected;
    };
    for (const TLimit& l : {TLimit{2, kLeft, 1}, TLimit{254, kRight, 255}}) {
        plat::ResetAllState();
        SetUp();
        // Frame 0: set red of variant 0 colour 1, then LP; three steps.
        AfterFrame = [&](int32_t frame, TFrameTag) {
            if (frame == 0) FighterRecords[0].ColorVariants[0][1].Red = l.Start;
        };
        Tap(1, kLP);
        Tap(3, l.Pad);
        Tap(5, l.Pad);
        Tap(7, l.Pad);
        Tap(9, kLK);
        BeginScript();
        RunPaletteEditor();
        EXPECT_EQ(Entry(0, 1).Red, l.Expected) << int(l.Start);
        TearDown();
    }
    SetUp();
}

TEST_F(PaletteEditor, HeldRightRepeatsFromTheThirtyFirstFrame) {
    AfterFrame = [&](int32_t frame, TFrameTag) {
        if (frame == 0) FighterRecords[0].ColorVariants[0][1].Green = 100;
    };
    Tap(1, kLP);
    Tap(3, kDown);    // green
    Keys(5, kRight);  // held 40 frames: the press and frames 31 to 40
    Keys(45, 0);
    Tap(47, kLK);
    BeginScript();
    RunPaletteEditor();
    EXPECT_EQ(Entry(0, 1).Green, 111);
}

TEST_F(PaletteEditor, EditedVariantKeepsItsEditAndIsSaved) {
    LoadFighter(0, 0);
    const TColorEntry v1 = Entry(1, 2);
    const TColorEntry v2 = Entry(2, 2);
    // Variant 1, colour 2, blue: LP, down twice, right three times (or left when blue is at the top).
    const uint16_t step = v1.Blue >= 250 ? kLeft : kRight;
    const int32_t delta = step == kRight ? 3 : -3;
    Run({kDown, kRight, kLP, kDown, kDown, step, step, step, kLP, kDown});
    EXPECT_EQ(::PaletteEditor.Variant, 2);
    EXPECT_EQ(Entry(1, 2).Blue, v1.Blue + delta);
    EXPECT_EQ(Entry(2, 2).Blue, v2.Blue);
    EXPECT_EQ(FighterRecords[0].ColorVariant, 2);
    const std::vector<uint8_t> saved = ReadFile(Saved(1));
    ASSERT_EQ(saved.size(), 1334u);
    // Entry 16 + 2, blue first in the colour table.
    EXPECT_EQ(saved[54 + 4 * 18], v1.Blue + delta);
}

TEST_F(PaletteEditor, CharacterChangeReloadsAndDropsEdits) {
    LoadFighter(0, 0);
    const uint8_t red = Entry(0, 1).Red;
    const uint16_t step = red >= 250 ? kLeft : kRight;
    // Edit, HK, then HP and HK together: down and up again, with a load each.
    Run({kLP, step, step, kHK, kHP | kHK});
    EXPECT_EQ(::PaletteEditor.Character, 1);
    EXPECT_EQ(::PaletteEditor.Mode, 0);
    EXPECT_EQ(Entry(0, 1).Red, red);
}

TEST_F(PaletteEditor, CharacterStaysWithinTheRoster) {
    Run({kHP, kHK, kHK});
    EXPECT_EQ(::PaletteEditor.Character, 2);
}

TEST_F(PaletteEditor, AfterNineteenSavesTheTwentiethIsOverwritten) {
    std::filesystem::create_directories(Folder());
    for (int32_t n = 1; n <= 19; ++n) std::ofstream(Saved(n)) << "x";
    Run({});
    EXPECT_EQ(::PaletteEditor.Saved, 20);
    EXPECT_EQ(ReadFile(Saved(19)).size(), 1u);
    EXPECT_EQ(ReadFile(Saved(20)).size(), 1334u);
    plat::ResetAllState();
    SelectFixture::TearDown();
    SetUp();
    Run({});
    EXPECT_EQ(::PaletteEditor.Saved, 20);
}

}  // namespace
