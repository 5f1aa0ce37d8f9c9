// The memory archive driven through the pads frame by frame, with the versus flow replaced by stand-ins
// that poll the pads as the select screens and the fight would: what the list shows, how the cursor
// moves, when a choice acts, recording and playing back, damaged and vanished files, and what the
// archive puts back when it is left.
#include "shell/memory_archive.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/shift_jis.h"
#include "render/devices.h"
#include "render/text.h"
#include "shell/replay_files.h"
#include "shell/shell_calls.h"
#include "tests/framework/temp_data_folder.h"
#include "tests/support/battle_fixture.h"

namespace {

namespace fs = std::filesystem;

using TArchivePads = std::array<uint16_t, 2>;

// Menu input: each entry is held for one frame and then released for one, so every entry is a press.
std::vector<TArchivePads> Taps(const std::vector<TArchivePads>& presses) {
    std::vector<TArchivePads> frames;
    for (const TArchivePads& p : presses) {
        frames.push_back(p);
        frames.push_back({0, 0});
    }
    return frames;
}
std::vector<TArchivePads> Repeat(TArchivePads pads, int32_t n) { return std::vector<TArchivePads>(n, pads); }
std::vector<TArchivePads> operator+(std::vector<TArchivePads> a, const std::vector<TArchivePads>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr TArchivePads kTapUp{padUp, 0};
constexpr TArchivePads kTapDown{padDown, 0};
constexpr TArchivePads kTapLeft{padLeft, 0};
constexpr TArchivePads kTapRight{padRight, 0};
constexpr TArchivePads kConfirm{padButton1, 0};
// Row 0 to the exit row and out.
const std::vector<TArchivePads> kLeave = Taps(Repeat(kTapDown, 10)) + Taps({kConfirm});

constexpr int32_t kFrameLimit = 5000;

// Every glyph a different block of colours 1..200 (never the key 0, the lines' 203 or the background
// 207), so a wrong or missing text shows.
void PaintArchiveSheet() {
    plat::LockedSurface sheet;
    ASSERT_TRUE(plat::Lock(SystemSheet, &sheet));
    for (int32_t y = 0; y < sheet.height; ++y) {
        for (int32_t x = 0; x < sheet.width; ++x)
            sheet.pixels[y * sheet.pitch + x] = static_cast<uint8_t>(1 + (x * 7 + y * 13) % 200);
    }
    plat::Unlock(SystemSheet);
}

// The archive's frames: pads from the script, a look at each frame's picture, and an exit request when
// the script runs out (so a broken menu fails instead of hanging).
struct TArchiveRun {
    std::vector<TArchivePads> Script;
    std::function<void(int32_t frame)> OnFrame;
    int32_t Frames = 0;
    bool RanOut = false;
};
TArchiveRun* ActiveRun = nullptr;

void ObserveArchive(TFrameTag tag) {
    if (tag != TFrameTag::Archive || ActiveRun == nullptr) return;
    TArchiveRun& run = *ActiveRun;
    if (run.OnFrame) run.OnFrame(run.Frames);
    const int32_t next = ++run.Frames;
    if (next < static_cast<int32_t>(run.Script.size()) && next < kFrameLimit) {
        SetPad(0, run.Script[next][0]);
        SetPad(1, run.Script[next][1]);
    } else if (!run.RanOut) {
        run.RanOut = true;
        ReleasePads();
        plat::RequestExit();
    }
}

// What a versus flow saw when the archive started it.
struct TVersusCall {
    int32_t ArchiveFrames;
    int32_t Mode;
    int32_t RoundsToWin, DamageRate, Handicap0, Handicap1, DamageRatePercent;
    uint8_t Computer0, Computer1;
    uint8_t TrainingMode, GuardDisabled;
    std::vector<uint16_t> Words;  // the 16 input flags of each polled frame
};

class MemoryArchive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
        PaintArchiveSheet();
        SetDefaultPadKeys();
        ReleasePads();
        for (int32_t side = 0; side < 2; ++side) {
            FighterRecords[side].FacingRight = 1;
            FighterRecords[side].IsComputer = 0;  // the title leaves both sides human
        }
        Active = this;
        ShellCalls.RunVersusSelect = [] { Active->Versus(); };
        FrameObserver = ObserveArchive;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        ActiveRun = nullptr;
        Active = nullptr;
    }

    // The versus flow: polls the pads for VersusFrames frames (through the recording or playback hooks)
    // with player 1 holding VersusPads[i % size] on frame i.
    void Versus() {
        TVersusCall call{run_.Frames,
                         Replay.Mode,
                         Settings.RoundsToWin,
                         Settings.DamageRate,
                         Settings.Handicap[0],
                         Settings.Handicap[1],
                         DamageRatePercent,
                         FighterRecords[0].IsComputer,
                         FighterRecords[1].IsComputer,
                         TrainingMode,
                         GuardDisabled,
                         {}};
        if (BeforeVersus) BeforeVersus();
        for (int32_t i = 0; i < VersusFrames && !plat::ExitRequested(); ++i) {
            const TArchivePads pads =
                VersusPads.empty() ? TArchivePads{0, 0} : VersusPads[i % VersusPads.size()];
            SetPad(0, pads[0]);
            SetPad(1, pads[1]);
            PollInput();
            uint16_t word = 0;
            for (int32_t f = 0; f < 16; ++f) word |= static_cast<uint16_t>((InputFlags[f] != 0) << f);
            call.Words.push_back(word);
            if (ExitAfter == i) plat::RequestExit();
        }
        ReleasePads();
        // The select screens leave the facing to the fighters.
        FighterRecords[0].FacingRight = 0;
        calls_.push_back(call);
    }

    void Run(const std::vector<TArchivePads>& script, std::function<void(int32_t)> onFrame = nullptr) {
        run_ = TArchiveRun{script, std::move(onFrame)};
        ActiveRun = &run_;
        SetPad(0, script.empty() ? 0 : script[0][0]);
        SetPad(1, script.empty() ? 0 : script[0][1]);
        RunMemoryArchive();
        ActiveRun = nullptr;
    }

    void PutReplay(int32_t slot, size_t size, int32_t frameCount, int32_t p1, int32_t p2,
                   const std::function<uint16_t(int32_t)>& word = nullptr) const {
        std::vector<uint8_t> bytes(size, 0);
        auto put = [&](size_t offset, uint32_t value, size_t width) {
            for (size_t b = 0; b < width && offset + b < size; ++b)
                bytes[offset + b] = uint8_t(value >> (8 * b));
        };
        put(0, static_cast<uint32_t>(frameCount), 4);
        put(14, 1, 1);
        put(16, static_cast<uint32_t>(p1), 4);
        put(20, static_cast<uint32_t>(p2), 4);
        for (int32_t k = 0; 24 + 2 * size_t(k) < size; ++k) put(24 + 2 * size_t(k), word ? word(k) : 0, 2);
        folder_.Write(ReplayFileName(slot), bytes);
    }

    static MemoryArchive* Active;
    std::function<void()> BeforeVersus;
    int32_t VersusFrames = 10;
    std::vector<TArchivePads> VersusPads;
    int32_t ExitAfter = -1;

    TempDataFolder folder_;
    TArchiveRun run_;
    std::vector<TVersusCall> calls_;
};
MemoryArchive* MemoryArchive::Active = nullptr;

// The shown picture holds Text at (X, Y) as the font draws it on the archive's background.
::testing::AssertionResult ShowsText(int32_t x, int32_t y, const std::string& text) {
    ClearBackBuffer(207);
    DrawBitmapText(x, y, 0, 0, text, 0);
    plat::LockedSurface want;
    if (!plat::Lock(BackBuffer, &want)) return ::testing::AssertionFailure() << "no back buffer";
    int32_t wrong = 0;
    for (int32_t row = y; row < y + 8; ++row) {
        for (int32_t col = x; col < x + 8 * static_cast<int32_t>(text.size()) && col < 320; ++col)
            wrong += plat::ShownIndex(col, row) != want.pixels[row * want.pitch + col];
    }
    plat::Unlock(BackBuffer);
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text << "\" at " << x << "," << y << ": " << wrong << " pixels differ";
}

// Nothing but the background in the 8 rows from (X, Y), Width pixels wide.
bool ShowsNothing(int32_t x, int32_t y, int32_t width) {
    for (int32_t row = y; row < y + 8; ++row) {
        for (int32_t col = x; col < x + width; ++col) {
            if (plat::ShownIndex(col, row) != 207) return false;
        }
    }
    return true;
}

TEST_F(MemoryArchive, AFreshFolderShowsSlotZerosOwnLabelAndEmptySlotsOnEveryPage) {
    // Row 0 to the exit line (so the row box leaves the list), then every page in turn.
    std::vector<int32_t> checked;
    const std::vector<TArchivePads> script = Taps(Repeat(kTapDown, 10)) + Repeat({0, 0}, 8) +
                                             Taps(Repeat(kTapRight, 8)) + Repeat({0, 0}, 2) +
                                             Taps({kConfirm});
    Run(script, [&](int32_t frame) {
        // Once the box has settled on the exit line, and on each page after its move.
        const int32_t settled = 2 * 10 + 7;
        if (frame < settled || (frame - settled) % 2 != 0 || frame > settled + 16) return;
        const int32_t page = (frame - settled) / 2;
        checked.push_back(page);
        EXPECT_TRUE(ShowsText(24, 40, "PAGE " + std::to_string(page + 1) + " OF 9"));
        EXPECT_TRUE(ShowsText(40, 64,
                              page == 0   ? "          NEXT )"
                              : page == 8 ? "( PREV          "
                                          : "( PREV    NEXT )"));
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t slot = page * 10 + i;
            EXPECT_TRUE(ShowsText(32, 72 + 8 * i, "FLAG_" + std::to_string(slot)));
            EXPECT_TRUE(ShowsText(96, 72 + 8 * i, slot == 0 ? " THE RAVENSLOFT " : " STILL NOT EXIST "));
        }
        EXPECT_TRUE(ShowsText(16, 24, "FRAGILY BIBLIOTHEQUE"));
        EXPECT_TRUE(ShowsText(32, 32, "H  O  B  E  T  H"));
    });
    EXPECT_EQ(checked, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(run_.RanOut);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MemoryArchive, SlotsShowSecondsAndFighterLabelsFromTheirHeaders) {
    PutReplay(0, 72024, 600, 0, 16);  // 10 seconds whatever the game speed
    PutReplay(1, 72024, 659, 10, 99);
    PutReplay(2, 100, 600, 8, 2);  // holds 38 words: "0S"
    PutReplay(3, 0, 0, 0, 0);      // empty: present, nothing in it
    PutReplay(4, 72024, 6000, 1, 7);
    folder_.Write(ReplayFileName(5), std::vector<uint8_t>(72024, 0));  // byte 14 = 0: empty
    Settings.GameSpeed = 120;
    bool seen = false;
    Run(Taps(Repeat(kTapDown, 10)) + Repeat({0, 0}, 8) + Taps({kConfirm}), [&](int32_t frame) {
        if (frame != 27) return;
        seen = true;
        EXPECT_TRUE(ShowsText(96, 72, "10S"));
        EXPECT_TRUE(ShowsText(152, 72, "THESSA"));
        EXPECT_TRUE(ShowsText(232, 72, "------"));
        EXPECT_TRUE(ShowsText(96, 80, "10S"));
        EXPECT_TRUE(ShowsText(152, 80, "WESLA"));
        EXPECT_TRUE(ShowsNothing(232, 80, 64)) << "no label for an unknown fighter";
        EXPECT_TRUE(ShowsText(96, 88, "0S"));
        EXPECT_TRUE(ShowsText(152, 88, "DOR-VAN"));
        EXPECT_TRUE(ShowsText(232, 88, "CALDRE"));
        EXPECT_TRUE(ShowsText(96, 96, "0S"));
        EXPECT_TRUE(ShowsText(96, 104, "100S"));
        EXPECT_TRUE(ShowsText(152, 104, " UQA "));
        EXPECT_TRUE(ShowsText(232, 104, " QOR "));
        EXPECT_TRUE(ShowsText(96, 112, " STILL NOT EXIST "));
    });
    EXPECT_TRUE(seen);
}

TEST_F(MemoryArchive, TheCaptionIsTheGamesShiftJisText) {
    EXPECT_EQ(plat::ShiftJisToUtf8(kArchiveCaption), "上下で選択　左右でページ　パンチで決定");
    int32_t drawn = -1;
    Run(kLeave, [&](int32_t frame) {
        if (frame != 0) return;
        drawn = 0;
        for (int32_t y = 196; y < 220; ++y) {
            for (int32_t x = 16; x < 300; ++x) drawn += plat::ShownIndex(x, y) != 207;
        }
    });
    EXPECT_GT(drawn, 0);
}

TEST_F(MemoryArchive, TheRowBoxEasesHalfwayThenSnaps) {
    // From y 0 toward row 0 at 72, then down to row 1 at 80.
    const std::vector<int32_t> expected = {36, 54, 63, 67, 69, 70, 72, 72, 76, 78, 80};
    std::vector<int32_t> tops;
    Run(Repeat({0, 0}, 8) + Taps({kTapDown}) + Repeat({0, 0}, 3) + kLeave, [&](int32_t frame) {
        if (frame >= static_cast<int32_t>(expected.size())) return;
        // Right of every text: the top line, the bottom line eight rows below, the right edge down to
        // the bottom line and no further.
        int32_t top = -1;
        for (int32_t y = 0; y < 240 && top < 0; ++y) {
            if (plat::ShownIndex(300, y) == 203) top = y;
        }
        tops.push_back(top);
        const int32_t y = expected[frame];
        EXPECT_EQ(plat::ShownIndex(300, y + 8), 203) << "frame " << frame;
        for (int32_t row = y + 1; row < y + 8; ++row) {
            EXPECT_EQ(plat::ShownIndex(300, row), 207);
            EXPECT_EQ(plat::ShownIndex(319, row), 203);
        }
        EXPECT_EQ(plat::ShownIndex(319, y + 8), 203);
        EXPECT_EQ(plat::ShownIndex(319, y + 9), 207);
    });
    EXPECT_EQ(tops, expected);
}

TEST_F(MemoryArchive, MovesClampAtTheEdgesAndDownFromRowNineReachesTheExit) {
    // Left on page 0 and up on row 0 move nothing; right nine times stays on page 9; down nine times is
    // row 9 (slot 89), one more the exit line, where one press leaves.
    const std::vector<TArchivePads> toSubmenu = Taps({kTapLeft, kTapUp, kTapUp}) +
                                                Taps(Repeat(kTapRight, 9)) + Taps(Repeat(kTapDown, 9)) +
                                                Taps({kConfirm});
    const std::vector<TArchivePads> script = toSubmenu + Taps({kConfirm, kTapDown, kConfirm});
    bool submenuSeen = false;
    Run(script, [&](int32_t frame) {
        if (frame == 5) {
            EXPECT_TRUE(ShowsText(24, 40, "PAGE 1 OF 9"));
        }
        if (frame == 5 + 18) {
            EXPECT_TRUE(ShowsText(24, 40, "PAGE 9 OF 9"));
        }
        if (frame == static_cast<int32_t>(toSubmenu.size()) - 1) {
            submenuSeen = true;
            EXPECT_TRUE(ShowsText(88, 168, "CURRENT_FLAGMENT : FLAG_89"));
        }
    });
    EXPECT_TRUE(submenuSeen);
    EXPECT_FALSE(run_.RanOut);
    EXPECT_TRUE(calls_.empty());
    // The exit acts in the frame of its press.
    EXPECT_EQ(run_.Frames, static_cast<int32_t>(script.size()) - 1);
}

TEST_F(MemoryArchive, AnEmptySlotRefusesReadAndDeleteAndRecordsOnWrite) {
    // Slot 5: open, read (refused), delete (refused), then write, which acts one frame after its press.
    const std::vector<TArchivePads> toWrite =
        Taps(Repeat(kTapDown, 5)) +
        Taps({kConfirm, kTapDown, kConfirm, kTapDown, kTapDown, kConfirm, kTapUp});
    const std::vector<TArchivePads> script = toWrite + Taps({kConfirm}) + kLeave;
    FighterRecords[1].IsComputer = 1;  // left from a match against the computer
    bool submenuShown = false;
    Run(script, [&](int32_t frame) {
        if (frame != static_cast<int32_t>(toWrite.size()) - 1) return;
        submenuShown = true;
        EXPECT_TRUE(ShowsText(88, 168, "CURRENT_FLAGMENT : FLAG_5"));
        EXPECT_TRUE(ShowsText(88, 184, "RETURN TO ARCHIVE"));
        EXPECT_TRUE(ShowsText(88, 192, "( E M P T Y )"));
        EXPECT_TRUE(ShowsText(88, 200, "WRITE MEMORY"));
        EXPECT_TRUE(ShowsText(88, 208, "( E M P T Y )"));
    });
    EXPECT_TRUE(submenuShown);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].Mode, rmRecord);
    // Pressed in frame toWrite.size(), acted on at the end of the frame after it.
    EXPECT_EQ(calls_[0].ArchiveFrames, static_cast<int32_t>(toWrite.size()) + 2);
    EXPECT_EQ(fs::file_size(folder_.Path() / "VEK2#5.FLG"), 72024u);
    EXPECT_EQ(calls_[0].Computer0, 0);
    EXPECT_EQ(calls_[0].Computer1, 0);
}

TEST_F(MemoryArchive, ARecordingPlaysBackWordForWordWithItsOwnSwitches) {
    // Player 1 walks right and punches; player 2 holds heavy kick on every third frame.
    VersusFrames = 600;
    VersusPads = {{padRight, padButton1 << 3}, {padRight | padButton1, 0}, {0, 0}};
    TrainingMode = 1;
    GuardDisabled = 1;
    const std::vector<TArchivePads> write = Taps({kConfirm, kTapDown, kTapDown, kConfirm});
    const std::vector<TArchivePads> read = Taps({kConfirm, kTapDown, kConfirm});
    Run(write + Repeat({0, 0}, 2) + kLeave);
    ASSERT_EQ(calls_.size(), 1u);

    const std::vector<uint8_t> file = folder_.Read("VEK2#0.FLG");
    ASSERT_EQ(file.size(), 72024u);
    EXPECT_EQ(file[0] | file[1] << 8, 600);
    EXPECT_EQ(file[12], 1);
    EXPECT_EQ(file[13], 1);
    // Word 0: player 1 right (bit 3), player 2 heavy kick (bit 15).
    EXPECT_EQ(file[24] | file[25] << 8, (1 << pfRight) | (1 << (kPlayerFlagStride + pfHK)));
    EXPECT_EQ(file[26] | file[27] << 8, (1 << pfRight) | (1 << pfLP));

    // The second run plays back: other switches in force now, other pads held.
    TrainingMode = 0;
    GuardDisabled = 0;
    const std::vector<uint16_t> recorded = calls_[0].Words;
    calls_.clear();
    VersusFrames = 610;
    VersusPads = {{padUp, 0}};
    // Then, in the same visit, a recording into slot 1 takes the player's own switches again.
    const std::vector<TArchivePads> writeSlot1 = Taps({kTapDown, kConfirm, kTapDown, kTapDown, kConfirm});
    Run(Repeat({0, 0}, 1) + read + Repeat({0, 0}, 2) + writeSlot1 + Repeat({0, 0}, 2) + kLeave);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].Mode, rmPlay);
    EXPECT_EQ(calls_[1].Mode, rmRecord);
    EXPECT_EQ(calls_[1].TrainingMode, 0) << "the player's own switches for the next recording";
    EXPECT_EQ(calls_[1].GuardDisabled, 0);
    EXPECT_EQ(calls_[0].TrainingMode, 1) << "the recording's training and guard switches";
    EXPECT_EQ(calls_[0].GuardDisabled, 1);
    const std::vector<uint16_t>& played = calls_[0].Words;
    ASSERT_EQ(played.size(), 610u);
    EXPECT_EQ(std::vector<uint16_t>(played.begin(), played.begin() + 600), recorded);
    // Then the pads again.
    for (size_t i = 600; i < played.size(); ++i) EXPECT_EQ(played[i], 1 << pfUp) << "frame " << i;
    const std::vector<uint8_t> second = folder_.Read("VEK2#1.FLG");
    ASSERT_EQ(second.size(), 72024u);
    EXPECT_EQ(second[12], 0);
    EXPECT_EQ(second[13], 0);
    EXPECT_EQ(TrainingMode, 0) << "back to the player's own switches";
    EXPECT_EQ(GuardDisabled, 0);
}

TEST_F(MemoryArchive, DamagedAndVanishedFilesPlayOnlyWhatTheyHold) {
    const struct {
        const char* what;
        size_t size;  // 0 with vanish: the file is deleted after the list was read
        int32_t claimed;
        bool vanish;
        size_t played;  // words taken from the file before the pads drive again; 0: nothing to play
    } cases[] = {
        {"100 bytes claiming 600 words", 100, 600, false, 38},
        {"0 bytes", 0, 0, false, 0},
        {"only the header", 24, 600, false, 0},
        {"a negative count", 72024, -1, false, 0},
        {"80,000 bytes claiming 36,000 words", 80000, 36000, false, 35999},
        {"vanished before the read", 72024, 600, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls_.clear();
        const int32_t boxesBefore = plat::MessageBoxCount();
        PutReplay(7, c.size, c.claimed, 0, 1,
                  [](int32_t k) { return uint16_t(k % 2 == 0 ? 1 << pfDown : 1 << pfLP); });
        VersusFrames = static_cast<int32_t>(c.played) + 3;
        VersusPads = {{padUp, 0}};
        const std::vector<TArchivePads> script =
            Taps(Repeat(kTapDown, 7)) + Taps({kConfirm, kTapDown, kConfirm}) + kLeave;
        const int32_t openFrame = 14;
        Run(script, [&](int32_t frame) {
            if (c.vanish && frame == openFrame) fs::remove(folder_.Path() / "VEK2#7.FLG");
        });
        if (c.played == 0) {
            // Nothing to play: no select waiting on the live pads, one word, and the archive goes on
            // (the script's way out still leaves it).
            EXPECT_TRUE(calls_.empty());
            ASSERT_EQ(plat::MessageBoxCount(), boxesBefore + 1);
            EXPECT_EQ(plat::MessageBoxAt(boxesBefore).text, "\"VEK2#7.FLG\" holds no recording");
            EXPECT_FALSE(run_.RanOut) << "the menu took the way out: the archive was still open";
            continue;
        }
        EXPECT_EQ(plat::MessageBoxCount(), boxesBefore);
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0].Mode, rmPlay);
        const std::vector<uint16_t>& words = calls_[0].Words;
        for (size_t i = 0; i < words.size(); ++i) {
            const uint16_t want = i < c.played ? (i % 2 == 0 ? 1 << pfDown : 1 << pfLP) : 1 << pfUp;
            if (words[i] != want) {
                ADD_FAILURE() << "frame " << i << ": " << words[i] << ", want " << want;
                break;
            }
        }
    }
}

TEST_F(MemoryArchive, DeletingRemovesTheSlotsFile) {
    PutReplay(3, 72024, 60, 0, 1);
    PutReplay(4, 72024, 60, 0, 1);
    bool emptyShown = false;
    const std::vector<TArchivePads> toDelete =
        Taps(Repeat(kTapDown, 3)) + Taps({kConfirm, kTapDown, kTapDown, kTapDown});
    Run(toDelete + Taps({kConfirm}) + Repeat({0, 0}, 2) + kLeave, [&](int32_t frame) {
        if (frame == static_cast<int32_t>(toDelete.size()) - 1) {
            EXPECT_TRUE(ShowsText(88, 192, "READ THIS FLAGMENT"));
            EXPECT_TRUE(ShowsText(88, 200, "REWRITE MEMORY"));
            EXPECT_TRUE(ShowsText(88, 208, "MUST BE FOGET"));
        }
        if (frame == static_cast<int32_t>(toDelete.size()) + 3) {
            emptyShown = true;
            EXPECT_TRUE(ShowsText(96, 96, " STILL NOT EXIST "));
        }
    });
    EXPECT_TRUE(emptyShown);
    EXPECT_FALSE(fs::exists(folder_.Path() / "VEK2#3.FLG"));
    EXPECT_TRUE(fs::exists(folder_.Path() / "VEK2#4.FLG"));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MemoryArchive, TheMatchRunsOnFixedSettingsThatAreRestoredAfterwards) {
    Settings.RoundsToWin = 4;
    Settings.DamageRate = 50;
    Settings.Handicap[0] = 30;
    Settings.Handicap[1] = 70;
    DamageRatePercent = 50;
    TrainingMode = 1;
    GuardDisabled = 0;
    BeforeVersus = [] { GuardDisabled = 1; };  // the pause's guard switch, used in the fight
    Run(Taps({kConfirm, kTapDown, kTapDown, kConfirm}) + Repeat({0, 0}, 2) + kLeave);
    ASSERT_EQ(calls_.size(), 1u);
    const TVersusCall& c = calls_[0];
    EXPECT_EQ(c.RoundsToWin, 2);
    EXPECT_EQ(c.DamageRate, 100);
    EXPECT_EQ(c.Handicap0, 100);
    EXPECT_EQ(c.Handicap1, 100);
    EXPECT_EQ(c.DamageRatePercent, 100);
    EXPECT_EQ(Settings.RoundsToWin, 4);
    EXPECT_EQ(Settings.DamageRate, 50);
    EXPECT_EQ(Settings.Handicap[0], 30);
    EXPECT_EQ(Settings.Handicap[1], 70);
    EXPECT_EQ(DamageRatePercent, 50);
    EXPECT_EQ(TrainingMode, 1);
    EXPECT_EQ(GuardDisabled, 0);
    EXPECT_EQ(Replay.Mode, rmOff);
    EXPECT_EQ(Replay.Position, 0);
    EXPECT_EQ(FighterRecords[0].FacingRight, 1);
}

TEST_F(MemoryArchive, RecordingStopsAtTheLastWordWhileTheFightGoesOn) {
    VersusFrames = 36005;
    VersusPads = {{padLeft, 0}};
    Run(Taps({kConfirm, kTapDown, kTapDown, kConfirm}) + Repeat({0, 0}, 2) + kLeave);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].Words.size(), 36005u);
    const std::vector<uint8_t> file = folder_.Read("VEK2#0.FLG");
    ASSERT_EQ(file.size(), 72024u);
    EXPECT_EQ(file[0] | file[1] << 8 | file[2] << 16, 35999);
    EXPECT_EQ(file[24 + 2 * 35998], 1 << pfLeft);
    EXPECT_EQ(file[24 + 2 * 35999], 0) << "the last word is never recorded";
}

TEST_F(MemoryArchive, LeavingTheGameDuringARecordingStillSavesIt) {
    Settings.DamageRate = 50;
    DamageRatePercent = 50;
    VersusFrames = 100;
    VersusPads = {{padRight, 0}};
    ExitAfter = 30;
    Run(Taps({kConfirm, kTapDown, kTapDown, kConfirm}) + Repeat({0, 0}, 50));
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_FALSE(run_.RanOut) << "the archive ended on the exit request";
    const std::vector<uint8_t> file = folder_.Read("VEK2#0.FLG");
    ASSERT_EQ(file.size(), 72024u);
    EXPECT_EQ(file[0], 31);
    EXPECT_EQ(Settings.DamageRate, 50);
    EXPECT_EQ(DamageRatePercent, 50);
}

TEST_F(MemoryArchive, LeavingTheGameInTheMenuActsOnNothing) {
    PutReplay(0, 72024, 60, 0, 1);
    const std::vector<uint8_t> before = folder_.Read("VEK2#0.FLG");
    // The exit request comes in the frame whose press chose "rewrite".
    const std::vector<TArchivePads> script = Taps({kConfirm, kTapDown, kTapDown, kConfirm});
    Run(script + Repeat({0, 0}, 5), [&](int32_t frame) {
        if (frame == static_cast<int32_t>(script.size()) - 2) plat::RequestExit();
    });
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(folder_.Read("VEK2#0.FLG"), before);
}

}  // namespace
