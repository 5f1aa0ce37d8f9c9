// The title menu: the cursor ring and its bars, who confirms, what each item opens with which sides on
// the computer and what it leaves behind, the two reloads, the 60th-frame colours, the farewell and the
// fade, and the exit request.
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input_poll.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/text.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"
#include "tests/shell/title_fixture.h"

namespace {

using screen_test::FoldedTags;
using screen_test::kHP;
using screen_test::kLP;
using screen_test::TPads;

// What the screens opened from the title saw.
std::vector<std::string> Calls;

std::string Sides() {
    return " cpu=" + std::to_string(FighterRecords[0].IsComputer) +
           std::to_string(FighterRecords[1].IsComputer) + " watch=" + std::to_string(WatchMode);
}
void RecordArcade(int32_t player) { Calls.push_back("arcade " + std::to_string(player) + Sides()); }
void RecordVersus() { Calls.push_back("versus" + Sides()); }
void RecordConfig() { Calls.push_back("config" + Sides()); }
void RecordArchive() { Calls.push_back("archive" + Sides()); }

class TitleScreen : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Calls.clear();
        ShellCalls.RunArcadeSelect = RecordArcade;
        ShellCalls.RunVersusSelect = RecordVersus;
        ShellCalls.RunConfigScreen = RecordConfig;
        ShellCalls.RunMemoryArchive = RecordArchive;
    }

    // Program-start state and a fresh start-up, for the next case of a table.
    void Restart() {
        TearDown();
        plat::ResetAllState();
        SetUp();
        Tags.clear();
    }

    // The title with these pads, one entry a frame; a frame later the loop is ended by QuitRequest, so
    // each run has the script's frames and two more. Returns the cursor after each title frame.
    std::vector<int32_t> RunTitle(const std::vector<TPads>& frames) {
        std::vector<int32_t> cursors;
        const size_t quitAt = frames.size();
        OnFrame = [&](TFrameTag tag, int32_t) {
            if (tag != TFrameTag::Title) return;
            cursors.push_back(TitleCursor);
            if (cursors.size() == quitAt) QuitRequest = 1;
        };
        Script(frames);
        RunTitleScreen();
        return cursors;
    }
};

// Frames of a pad pattern: 'u' up, 'd' down on side 0; 'U', 'D' on side 1; 'B' both up, 'W' both down;
// '.' nothing. Every letter is one frame.
std::vector<TPads> Moves(const std::string& pattern) {
    std::vector<TPads> frames;
    for (const char c : pattern) {
        TPads p;
        if (c == 'u' || c == 'B') p.Side0 = padUp;
        if (c == 'd' || c == 'W') p.Side0 = padDown;
        if (c == 'U' || c == 'B') p.Side1 = padUp;
        if (c == 'D' || c == 'W') p.Side1 = padDown;
        frames.push_back(p);
    }
    return frames;
}

struct TRingCase {
    const char* Name;
    const char* Pattern;
    std::vector<int32_t> Cursors;  // after each frame
};

TEST_F(TitleScreen, CursorRunsThroughTheRingWhateverBothSidesPress) {
    const TRingCase cases[] = {
        {"up from the start: arcade, archive, exit", "u.u.u", {-1, -1, 5, 5, 4}},
        {"down to exit, archive, then arcade", "d.d.d.d.d.d", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, -1}},
        {"both up from the start", "B", {5}},
        {"both up from arcade", "u.B", {-1, -1, 4}},
        {"both down from archive", "u.u.W", {-1, -1, 5, 5, 0}},
        {"side 1 moves too", "D.U.U", {1, 1, 0, 0, -1}},
        {"a held key moves once", "uuuu", {-1, -1, -1, -1}},
    };
    for (const TRingCase& c : cases) {
        const std::vector<int32_t> cursors = RunTitle(Moves(c.Pattern));
        ASSERT_GE(cursors.size(), c.Cursors.size()) << c.Name;
        EXPECT_EQ(std::vector<int32_t>(cursors.begin(), cursors.begin() + c.Cursors.size()), c.Cursors)
            << c.Name;
        EXPECT_TRUE(Calls.empty()) << c.Name;
        Restart();
    }
}

// The bar of the item under the cursor: the title picture but for the rows the bar covers.
TEST_F(TitleScreen, DrawsTheBarOfTheItemAndNoneForTheArchive) {
    struct TShown {
        int32_t Cursor;
        std::vector<uint8_t> Column;  // column 100 of the shown picture, rows 0..239
    };
    std::vector<TShown> shown;
    OnFrame = [&](TFrameTag tag, int32_t index) {
        if (tag != TFrameTag::Title || index < 100) return;  // the wipe-in has ended by then
        TShown s{TitleCursor, {}};
        for (int32_t y = 0; y < 240; ++y) s.Column.push_back(plat::ShownIndex(100, y));
        shown.push_back(s);
        if (TitleCursor == tmArchive) QuitRequest = 1;
    };
    // 100 frames at versus-cpu (the wipe-in is over), then arcade, then archive.
    std::vector<TPads> frames(100);
    for (const TPads& p : Moves("u.u.")) frames.push_back(p);
    Script(frames);
    RunTitleScreen();
    ASSERT_GE(shown.size(), 3u);
    const std::vector<uint8_t>& atVersus = shown.front().Column;
    const std::vector<uint8_t>& atArchive = shown.back().Column;
    EXPECT_EQ(shown.back().Cursor, tmArchive);
    std::vector<uint8_t> atArcade;
    for (const TShown& s : shown) {
        if (s.Cursor == tmArcade) atArcade = s.Column;
    }
    ASSERT_FALSE(atArcade.empty());
    // Rows outside both bars (y 32..47 for arcade, 56..71 for versus-cpu) show the same picture.
    for (int32_t y = 0; y < 240; ++y) {
        const bool inArcadeBar = y >= 32 && y < 48;
        const bool inVersusBar = y >= 56 && y < 72;
        if (!inArcadeBar && !inVersusBar) {
            EXPECT_EQ(atArcade[y], atVersus[y]) << "row " << y;
            EXPECT_EQ(atArchive[y], atVersus[y]) << "row " << y;
        }
    }
    // The archive shows no bar at all: at versus-cpu's bar rows it shows what the arcade cursor shows.
    bool barDiffers = false;
    for (int32_t y = 32; y < 48; ++y) barDiffers = barDiffers || atArcade[y] != atVersus[y];
    EXPECT_TRUE(barDiffers) << "the arcade bar should change rows 32..47";
    for (int32_t y = 56; y < 72; ++y) EXPECT_EQ(atArchive[y], atArcade[y]) << "row " << y;
    for (int32_t y = 32; y < 48; ++y) EXPECT_EQ(atArchive[y], atVersus[y]) << "row " << y;
}

struct TItemCase {
    const char* Name;
    const char* Moves;  // before the confirming frame
    TPads Confirm;      // the confirming frame's pads (directions included)
    const char* Call;   // what was opened, "" for none
};

TEST_F(TitleScreen, ConfirmedItemOpensItsScreenWithTheSidesSetAndClearedAfter) {
    const TItemCase cases[] = {
        {"versus cpu by side 0", "", {kLP, 0}, "versus cpu=01 watch=0"},
        {"versus cpu by side 1 with heavy punch", "", {0, kHP}, "versus cpu=10 watch=0"},
        {"side 1 wins a same-frame confirm", "", {kLP, kLP}, "versus cpu=10 watch=0"},
        {"versus human", "d.", {kHP, 0}, "versus cpu=00 watch=0"},
        {"watch", "d.d.", {kLP, 0}, "versus cpu=00 watch=1"},
        {"config", "d.d.d.", {kLP, 0}, "config cpu=00 watch=0"},
        {"archive", "u.u.", {0, kLP}, "archive cpu=00 watch=0"},
        {"arcade by side 0", "u.", {kLP, 0}, "arcade 0 cpu=01 watch=0"},
        {"arcade by side 1", "u.", {0, kHP}, "arcade 1 cpu=10 watch=0"},
        {"a move and a confirm act on the moved cursor", "", {padUp | kLP, 0}, "arcade 0 cpu=01 watch=0"},
        {"down from exit and confirm: archive", "d.d.d.d.", {padDown | kLP, 0}, "archive cpu=00 watch=0"},
    };
    for (const TItemCase& c : cases) {
        Restart();
        std::vector<TPads> frames = Moves(c.Moves);
        frames.push_back(c.Confirm);
        frames.push_back({});
        std::string after;
        int32_t title = 0;
        OnFrame = [&](TFrameTag tag, int32_t) {
            if (tag != TFrameTag::Title) return;
            if (++title == static_cast<int32_t>(frames.size())) {
                after = Sides();
                QuitRequest = 1;
            }
        };
        Script(frames);
        RunTitleScreen();
        ASSERT_EQ(Calls.size(), 1u) << c.Name;
        EXPECT_EQ(Calls[0], c.Call) << c.Name;
        EXPECT_EQ(after, " cpu=00 watch=0") << c.Name;
    }
}

// A fight against the computer left its side's press flags as its last frame set them (nothing polls a
// computer side's pad), and was quit from the pause with down and light punch still held; back at the
// title, then through the configuration screen, player 1 goes up to arcade and confirms: the arcade is
// his, on side 0, and the leftovers confirm nothing on their own.
TEST_F(TitleScreen, AComputerSidesLeftoverPressesConfirmNothing) {
    ShellCalls.RunVersusSelect = [] {
        RecordVersus();
        FighterRecords[1].PressLP = 1;
        FighterRecords[1].PressHP = 1;
        FighterRecords[1].PressUp = 1;
        CountHeldButtonsAsHeld();
    };
    std::vector<TPads> frames = {{kLP, 0}};
    for (int32_t i = 0; i < 4; ++i) frames.push_back({static_cast<uint16_t>(padDown | kLP), 0});
    for (const TPads& p : Moves(".d.d.d.")) frames.push_back(p);
    frames.push_back({kLP, 0});
    for (const TPads& p : Moves(".u.u.u.u.")) frames.push_back(p);
    frames.push_back({kLP, 0});
    frames.push_back({});
    int32_t title = 0;
    OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Title && ++title == static_cast<int32_t>(frames.size())) QuitRequest = 1;
    };
    Script(frames);
    RunTitleScreen();
    const std::vector<std::string> expected = {"versus cpu=01 watch=0", "config cpu=00 watch=0",
                                               "arcade 0 cpu=01 watch=0"};
    EXPECT_EQ(Calls, expected);
}

TEST_F(TitleScreen, ExitItemEndsWithFarewellAndFadeThenReleasesTheDevices) {
    const std::vector<TPads> frames = Moves("d.d.d.d.");
    std::vector<TPads> all = frames;
    all.push_back({kLP, 0});
    Script(all);
    int64_t presentsAtFarewell = -1;
    int64_t presentsAtFade = -1;
    std::vector<uint32_t> fadeCentre;
    OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Farewell && presentsAtFarewell < 0)
            presentsAtFarewell = plat::PresentCount() - 1;
        if (tag == TFrameTag::Fade) {
            if (presentsAtFade < 0) presentsAtFade = plat::PresentCount();
            fadeCentre.push_back(plat::ShownRgb(160, 120));
        }
    };
    RunTitleScreen();
    EXPECT_EQ(FoldedTags(Tags), "title*9 farewell*60 fade*120");
    EXPECT_EQ(presentsAtFade - presentsAtFarewell, 60);
    EXPECT_EQ(plat::PresentCount(), presentsAtFade);
    ASSERT_EQ(fadeCentre.size(), 120u);
    EXPECT_NE(fadeCentre[63], 0u) << "still fading at the 64th frame";
    for (size_t i = 64; i < fadeCentre.size(); ++i) EXPECT_EQ(fadeCentre[i], 0u) << "fade frame " << i + 1;
    EXPECT_FALSE(DDraw);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(TitleScreen, FarewellTextFollowsTheDay) {
    struct TDayCase {
        uint8_t Day;
        const char* Text;
        const char* Other;
    };
    for (const TDayCase& c : {TDayCase{1, "SEE YOU AGAIN.", "ARE YOU AWAKEN?."},
                              TDayCase{0, "ARE YOU AWAKEN?.", "SEE YOU AGAIN."}}) {
        Restart();
        NormalDay = c.Day;
        bool same = false;
        bool sameAsOther = true;
        OnFrame = [&](TFrameTag tag, int32_t) {
            if (tag == TFrameTag::Title) QuitRequest = 1;
            if (tag != TFrameTag::Fade || ScreenEffectFrame != 4) return;
            // Nothing is presented during the fade: the shown picture is the last farewell frame.
            const auto matches = [](const char* text) {
                ClearBackBuffer(239);
                DrawBitmapText(96, 116, 0, 0, text, 0);
                plat::LockedSurface back;
                if (!plat::Lock(BackBuffer, &back)) return false;
                bool equal = true;
                for (int32_t y = 0; y < 240 && equal; ++y) {
                    for (int32_t x = 0; x < 320 && equal; ++x) {
                        equal = back.pixels[y * back.pitch + x] == plat::ShownIndex(x, y);
                    }
                }
                plat::Unlock(BackBuffer);
                return equal;
            };
            same = matches(c.Text);
            sameAsOther = matches(c.Other);
        };
        RunTitleScreen();
        EXPECT_TRUE(same) << c.Text;
        EXPECT_FALSE(sameAsOther) << c.Text;
    }
}

// A title sheet of our own with one pixel stored as 0: 64 after a load that raises index 0 with the
// rest, 0 after one that keeps it transparent.
TEST_F(TitleScreen, ReloadAKeepsIndexZeroWhileEntryAndReloadBRaiseIt) {
    constexpr int32_t kZeroX = 40;
    constexpr int32_t kZeroY = 20;
    std::vector<uint8_t> pixels(320 * 480, 7);
    pixels[kZeroY * 320 + kZeroX] = 0;
    const std::vector<asset::TBmpColor> colours(256);
    const std::vector<uint8_t> file = asset::EncodeGpc(320, 480, pixels.data(), 320, colours);
    std::filesystem::remove(DataPath() / "title.gpc");
    std::ofstream(DataPath() / "title.gpc", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

    std::vector<int32_t> seen;  // the pixel at each title frame
    bool copiesFollow = false;
    std::vector<TPads> frames = {{}, {kLP, 0}, {}};  // versus: reload A
    for (const TPads& p : Moves("d.d.d.")) frames.push_back(p);
    frames.push_back({kLP, 0});  // config: reload B
    frames.push_back({});
    OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag != TFrameTag::Title) return;
        plat::LockedSurface s;
        ASSERT_TRUE(plat::Lock(BackgroundSheet, &s));
        seen.push_back(s.pixels[kZeroY * s.pitch + kZeroX]);
        plat::Unlock(BackgroundSheet);
        if (seen.size() == 2) {
            const auto same = [](const plat::PaletteEntry& a, const plat::PaletteEntry& b) {
                return a.red == b.red && a.green == b.green && a.blue == b.blue;
            };
            copiesFollow =
                same(WorkingPalette[100], MasterPalette[100]) && same(SavedPalette[100], MasterPalette[100]);
        }
        if (seen.size() == frames.size()) QuitRequest = 1;
    };
    ShellCalls.RunVersusSelect = [] {
        Calls.push_back("versus");
        // A fight leaves other colours behind; reload A makes the copies the title's again.
        WorkingPalette[100] = plat::PaletteEntry{1, 2, 3, 0};
        SavedPalette[100] = plat::PaletteEntry{1, 2, 3, 0};
    };
    Script(frames);
    RunTitleScreen();
    ASSERT_GE(seen.size(), frames.size());
    EXPECT_EQ(seen[0], 64);      // entry
    EXPECT_EQ(seen[1], 0);       // after the versus flow
    EXPECT_EQ(seen.back(), 64);  // after the configuration screen
    EXPECT_TRUE(copiesFollow);
    EXPECT_EQ(Calls, (std::vector<std::string>{"versus", "config cpu=00 watch=0"}));
}

TEST_F(TitleScreen, EverySixtiethFrameHandsTheWorkingTitleColoursToTheDisplay) {
    std::vector<plat::PaletteEntry> shown;
    OnFrame = [&](TFrameTag tag, int32_t index) {
        if (tag != TFrameTag::Title) return;
        if (index == 10) WorkingPalette[100] = plat::PaletteEntry{1, 2, 3, 0};
        plat::PaletteEntry e;
        plat::GetEntries(DDPalette, 100, 1, &e);
        shown.push_back(e);
        if (index == 60) QuitRequest = 1;
    };
    RunTitleScreen();
    ASSERT_GE(shown.size(), 61u);
    const auto isNew = [](const plat::PaletteEntry& e) { return e.red == 1 && e.green == 2 && e.blue == 3; };
    EXPECT_FALSE(isNew(shown[58])) << "frame 59";
    EXPECT_TRUE(isNew(shown[59])) << "frame 60";
}

TEST_F(TitleScreen, ExitRequestEndsTitleFarewellAndFadeBeforeTheirNextFrame) {
    OnFrame = [&](TFrameTag tag, int32_t index) {
        if (tag == TFrameTag::Title && index == 4) plat::RequestExit();
    };
    RunTitleScreen();
    EXPECT_EQ(FoldedTags(Tags), "title*5");
    EXPECT_FALSE(DDraw);
}

}  // namespace
