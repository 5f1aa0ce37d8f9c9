// The per-frame poll: pads through the button assignment into press flags, hold counters and histories.
#include "engine/input_poll.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/joykeyex2.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/reset.h"
#include "platform/vk.h"

namespace {

namespace vk = plat::vk;

// Each test starts with both pads set up, the default keys, side 0 facing right and side 1 facing
// left; facing is what turns screen left and right into forward and back.
class InputPoll : public ::testing::Test {
protected:
    void SetUp() override {
        JOY.Setup(1);
        JOY2.Setup(0);
        SetDefaultPadKeys();
        FighterRecords[0].FacingRight = 1;
        FighterRecords[1].FacingRight = 0;
    }
    // Sets each listed key down, or up when down is false.
    static void Hold(std::initializer_list<uint8_t> keys, bool down = true) {
        for (uint8_t k : keys) plat::SetKeyState(k, down);
    }
    static TFighterRecord& Side(int32_t s) { return FighterRecords[s]; }
};

// Three empty polls write inpNeutral into entries 0..2 of both histories of both sides, a computer
// side included; entry 3 still being 0 shows one entry per poll.
TEST_F(InputPoll, NothingHeldWritesNeutralIntoBothHistoriesOfBothSides) {
    FighterRecords[1].IsComputer = 1;
    for (int frame = 0; frame < 3; ++frame) PollInput();
    for (int32_t s = 0; s < 2; ++s) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Side(s).InputHistory[i], inpNeutral) << s << " " << i;
            EXPECT_EQ(Side(s).ShortHistory[i], inpNeutral) << s << " " << i;
        }
        EXPECT_EQ(Side(s).InputHistory[3], 0);
    }
}

struct WordCase {
    const char* what;
    bool facingRight;
    std::initializer_list<uint8_t> keys;  // player 1's keys, held for two frames
    int32_t first, firstShort;            // the frame they go down
    int32_t second, secondShort;          // the frame after
};

// InputHistory is in facing terms and ShortHistory in screen terms: Left while facing left is
// forward in the first and left in the second. The first frame adds press bits the second lacks,
// e.g. 0x210008 - 0x200008 = 0x10000 for Left.
TEST_F(InputPoll, HistoryWordsByFacing) {
    const WordCase cases[] = {
        {"left, facing right: back", true, {vk::Left}, 0x210008, 0x210008, 0x200008, 0x200008},
        {"left, facing left: forward", false, {vk::Left}, 0x81002, 0x210008, 0x80002, 0x200008},
        {"right, facing left: back", false, {vk::Right}, 0x210008, 0x81002, 0x200008, 0x80002},
        {"up alone", true, {vk::Up}, 0x40201, 0x40200, 0x40001, 0x40000},
        {"down alone", true, {vk::Down}, 0x104004, 0x104004, 0x100004, 0x100004},
        {"up and forward", true, {vk::Up, vk::Right}, 0x1203, 0x1202, 0x3, 0x2},
        {"down and back, facing left", false, {vk::Down, vk::Right}, 0x1400C, 0x5006, 0xC, 0x6},
        {"left and right together: each also alone",
         true,
         {vk::Left, vk::Right},
         0x29100A,
         0x29100A,
         0x28000A,
         0x28000A},
        {"light punch", true, {vk::Numpad1}, inpLP, inpLP, inpNeutral, inpNeutral},
        {"down and light punch", true, {vk::Down, vk::Numpad1}, 0x104014, 0x104014, 0x100004, 0x100004},
    };
    // Platform state and the fixture are reset per case so no earlier key or history entry leaks
    // in.
    for (const WordCase& c : cases) {
        plat::ResetAllState();
        SetUp();
        Side(0).FacingRight = c.facingRight ? 1 : 0;
        Hold(c.keys);
        PollInput();
        // Entry 0 is the newest frame; after the second poll the first frame's words sit in entry
        // 1.
        EXPECT_EQ(Side(0).InputHistory[0], c.first) << c.what;
        EXPECT_EQ(Side(0).ShortHistory[0], c.firstShort) << c.what;
        PollInput();
        EXPECT_EQ(Side(0).InputHistory[0], c.second) << c.what;
        EXPECT_EQ(Side(0).ShortHistory[0], c.secondShort) << c.what;
        EXPECT_EQ(Side(0).InputHistory[1], c.first) << c.what;
        EXPECT_EQ(Side(0).ShortHistory[1], c.firstShort) << c.what;
        Hold(c.keys, false);
    }
}

struct ButtonCase {
    const char* what;
    uint8_t triggers[kTriggerCount];
    uint8_t key;      // player 1's key
    int32_t presses;  // inpLP .. inpHK bits of the frame it goes down (inpNeutral for none)
};

// Each trigger value picks what a physical button means: 0..3 one attack, 4..7 a pair, and other
// values, such as 9 or 255, nothing.
TEST_F(InputPoll, ButtonAssignment) {
    // The identity assignment, given to player 2 so its side stays neutral.
    constexpr uint8_t kDefault[kTriggerCount] = {0, 1, 2, 3, 4, 5, 6, 7};
    const ButtonCase cases[] = {
        // Entries 0..7 belong to the physical buttons 1, 3, 2, 4, 5, 6, 7, 8.
        {"button 1", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad1, inpLP},
        {"button 2", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad2, inpHP},
        {"button 3", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad3, inpLK},
        {"button 4", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad4, inpHK},
        {"button 5: both punches", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad5, inpLP | inpHP},
        {"button 6: both kicks", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad6, inpLK | inpHK},
        {"button 7: both lights", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad7, inpLP | inpLK},
        {"button 8: both heavies", {0, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad8, inpHP | inpHK},
        {"button 1 as heavy kick", {3, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad1, inpHK},
        {"button 3 as both punches", {0, 4, 2, 3, 4, 5, 6, 7}, vk::Numpad3, inpLP | inpHP},
        {"value 9 does nothing", {9, 1, 2, 3, 4, 5, 6, 7}, vk::Numpad1, inpNeutral},
        {"value 255 does nothing", {0, 1, 2, 3, 255, 5, 6, 7}, vk::Numpad5, inpNeutral},
    };
    for (const ButtonCase& c : cases) {
        plat::ResetAllState();
        SetUp();
        // Only Player1Triggers varies per case.
        for (int k = 0; k < kTriggerCount; ++k) PadAssignment.Player1Triggers[k] = c.triggers[k];
        for (int k = 0; k < kTriggerCount; ++k) PadAssignment.Player2Triggers[k] = kDefault[k];
        Hold({c.key});
        PollInput();
        EXPECT_EQ(Side(0).InputHistory[0], c.presses) << c.what;
        EXPECT_EQ(Side(1).InputHistory[0], inpNeutral) << c.what;
        Hold({c.key}, false);
    }
}

// Player 2's button 1 is read through Player2Triggers, so btnKK gives both kicks; its flags land
// at InputFlags[8 + ...] and player 1's eight stay 0.
TEST_F(InputPoll, PlayerTwoReadsItsOwnAssignmentAndFlags) {
    PadAssignment.Player2Triggers[0] = btnKK;
    Hold({'V', 'Z'});  // player 2's button 1 and left
    PollInput();
    EXPECT_EQ(InputFlags[8 + pfLeft], 1);
    EXPECT_EQ(InputFlags[8 + pfLK], 1);
    EXPECT_EQ(InputFlags[8 + pfHK], 1);
    EXPECT_EQ(InputFlags[8 + pfLP], 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(InputFlags[i], 0) << i;
    // Side 1 faces left: screen left is its forward.
    EXPECT_EQ(Side(1).PressForward, 1);
    EXPECT_EQ(Side(1).HoldForward, 1);
    // For the same key InputHistory says forward while ShortHistory says left.
    EXPECT_EQ(Side(1).InputHistory[0], inpForward | inpLK | inpHK | inpForwardPress | inpForwardOnly);
    EXPECT_EQ(Side(1).ShortHistory[0], inpLeft | inpLK | inpHK | inpLeftPress | inpLeftOnly);
    EXPECT_EQ(Side(0).InputHistory[0], inpNeutral);
}

// Two physical buttons on one logical button: the second going down while the first is held is no
// new press, and letting go of one keeps the hold counting.
TEST_F(InputPoll, TwoButtonsOnOneLogicalButtonActAsOne) {
    PadAssignment.Player1Triggers[2] = btnLP;  // physical button 2 becomes light punch too
    Hold({vk::Numpad1});
    PollInput();
    EXPECT_EQ(Side(0).PressLP, 1);
    Hold({vk::Numpad2});
    PollInput();
    EXPECT_EQ(Side(0).PressLP, 0);
    EXPECT_EQ(Side(0).HoldLP, 2);
    // A held attack without a press adds nothing to the history word, so it is neutral here.
    EXPECT_EQ(Side(0).InputHistory[0], inpNeutral);
    Hold({vk::Numpad1}, false);
    PollInput();
    // Numpad 2 still holds light punch, so the counter reaches 3 rather than resetting.
    EXPECT_EQ(Side(0).HoldLP, 3);
}

// When facing flips under a held Left, back's counter and previous state reset and forward starts
// as a fresh press with hold 1.
TEST_F(InputPoll, TurningWhileLeftStaysHeldPressesForward) {
    Hold({vk::Left});
    for (int i = 0; i < 3; ++i) PollInput();
    EXPECT_EQ(Side(0).HoldBack, 3);
    EXPECT_EQ(Side(0).PressBack, 0);
    Side(0).FacingRight = 0;
    PollInput();
    EXPECT_EQ(Side(0).PressForward, 1);
    EXPECT_EQ(Side(0).HoldForward, 1);
    EXPECT_EQ(Side(0).HoldBack, 0);
    EXPECT_EQ(Side(0).PrevBack, 0);
    EXPECT_EQ(Side(0).InputHistory[0], inpForward | inpForwardPress | inpForwardOnly);
    // In screen terms nothing changed but the press.
    EXPECT_EQ(Side(0).ShortHistory[0], inpLeft | inpLeftPress | inpLeftOnly);
}

// 70000 polls with heavy kick held leave the counter at 65536, not higher; release clears both the
// counter and the previous state.
TEST_F(InputPoll, HoldCounterStopsAt65536) {
    Hold({vk::Numpad4});
    for (int i = 0; i < 70000; ++i) PollInput();
    EXPECT_EQ(Side(0).HoldHK, 65536);
    EXPECT_EQ(Side(0).PressHK, 0);
    Hold({vk::Numpad4}, false);
    PollInput();
    EXPECT_EQ(Side(0).HoldHK, 0);
    EXPECT_EQ(Side(0).PrevHK, 0);
}

// A computer side's pad is not polled and its record is not updated; its history is built from the
// press flags and hold counters already in it.
TEST_F(InputPoll, ComputerSideIsRecordedNotPolled) {
    TFighterRecord& cpu = Side(1);
    cpu.IsComputer = 1;
    cpu.PressDown = 1;  // a press without a hold counter is lost
    Hold({'X', 'V'});   // player 2's down and button 1 on the keyboard
    PollInput();
    EXPECT_EQ(JOY2.StateWord, 0);
    // Poll leaves the hand-set flag as it is and adds no hold count.
    EXPECT_EQ(cpu.PressDown, 1);
    EXPECT_EQ(cpu.HoldDown, 0);
    EXPECT_EQ(cpu.PressLP, 0);
    EXPECT_EQ(cpu.InputHistory[0], inpNeutral);
    EXPECT_EQ(cpu.ShortHistory[0], inpNeutral);

    // With counters set, the history shows down, back and light punch, and now the down press too,
    // since a hold counter backs it.
    cpu.HoldDown = 5;
    cpu.HoldBack = 2;
    cpu.PressLP = 1;
    PollInput();
    EXPECT_EQ(cpu.HoldDown, 5);
    EXPECT_EQ(cpu.PressLP, 1);
    EXPECT_EQ(cpu.InputHistory[0], inpDown | inpBack | inpLP | inpDownPress);
    EXPECT_EQ(cpu.ShortHistory[0], inpDown | inpRight | inpLP | inpDownPress);  // facing left: back is right
    // Entry 1 is the neutral word of the previous poll, so the shift runs for computer sides too.
    EXPECT_EQ(cpu.InputHistory[1], inpNeutral);

    // Its pad keeps what it last read; the flags still carry it.
    cpu.IsComputer = 0;
    PollInput();
    EXPECT_EQ(JOY2.StateWord, padDown | padButton1);
    cpu.IsComputer = 1;
    Hold({'X', 'V'}, false);
    PollInput();
    // The keys are up, but the unpolled pad's word and flags keep the last values read.
    EXPECT_EQ(JOY2.StateWord, padDown | padButton1);
    EXPECT_EQ(InputFlags[8 + pfDown], 1);
    EXPECT_EQ(InputFlags[8 + pfLP], 1);
}

// A light punch press of one frame walks to the last entry of each history and falls off one poll
// later.
TEST_F(InputPoll, HistoriesShiftOneEntryPerFrame) {
    Hold({vk::Numpad1});
    PollInput();
    Hold({vk::Numpad1}, false);
    for (int i = 0; i < kShortHistoryLength - 1; ++i) PollInput();
    EXPECT_EQ(Side(0).ShortHistory[kShortHistoryLength - 1], inpLP);
    PollInput();
    EXPECT_EQ(Side(0).ShortHistory[kShortHistoryLength - 1], inpNeutral);
    for (int i = kShortHistoryLength; i < kInputHistoryLength - 1; ++i) PollInput();
    EXPECT_EQ(Side(0).InputHistory[kInputHistoryLength - 1], inpLP);
    // MatchInputHistory finds the word while it is at the last entry and not after the next poll
    // pushes it out.
    EXPECT_TRUE(MatchInputHistory(0, 179, {inpLP}));
    PollInput();
    EXPECT_FALSE(MatchInputHistory(0, 179, {inpLP}));
}

// A side whose last poll is not behind its previous states takes what its pad holds as held: one the
// computer played until now (its pad went unread, its previous states are from long ago), and both after a
// pause that read the pads itself quit the match. Keys that go down after that poll are presses again.
TEST_F(InputPoll, WhatASideHoldsAfterAGapInItsPollsCountsAsHeld) {
    // Side 1 computer-played before, CountHeldButtonsAsHeld called after, or both.
    const struct {
        const char* what;
        bool computerBefore;    // side 1 played by the computer for the polls before
        bool heldAsHeldCalled;  // CountHeldButtonsAsHeld after them
    } cases[] = {
        {"computer side turns human", true, false},
        {"after a quit from the pause", false, true},
        {"computer side turns human after a quit", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::ResetAllState();
        SetUp();
        Side(1).IsComputer = c.computerBefore ? 1 : 0;
        for (int i = 0; i < 3; ++i) PollInput();
        // Down and button 1 of both pads go down behind the poll's back.
        Hold({vk::Down, vk::Numpad1, 'X', 'V'});
        // Called while the keys are down, before the poll that sees them.
        if (c.heldAsHeldCalled) CountHeldButtonsAsHeld();
        // Side 1 is human from here, so this poll reads its pad.
        Side(1).IsComputer = 0;
        PollInput();
        for (int32_t s = 0; s < 2; ++s) {
            // Player 1's side was polled all along: without the quit its keys went down since.
            const bool pressed = s == 0 && !c.heldAsHeldCalled;
            EXPECT_EQ(Side(s).PressDown, pressed ? 1 : 0) << "side " << s;
            EXPECT_EQ(Side(s).PressLP, pressed ? 1 : 0) << "side " << s;
            EXPECT_EQ(Side(s).HoldDown, 1) << "side " << s;
            EXPECT_EQ(Side(s).HoldLP, 1) << "side " << s;
            EXPECT_EQ(Side(s).InputHistory[0] & (inpDownPress | inpLP), pressed ? inpDownPress | inpLP : 0);
        }
        // The next poll counts on from the held start: no press, hold 2.
        PollInput();
        EXPECT_EQ(Side(1).PressLP, 0);
        EXPECT_EQ(Side(1).HoldLP, 2);
        // Let go and pressed again: a press on either side.
        Hold({vk::Numpad1, 'V'}, false);
        // One released poll then a pressed one gives a fresh press on both sides, so the held rule
        // covers only the first poll.
        PollInput();
        Hold({vk::Numpad1, 'V'});
        PollInput();
        EXPECT_EQ(Side(0).PressLP, 1);
        EXPECT_EQ(Side(1).PressLP, 1);
        // Releases everything before the next case.
        Hold({vk::Down, vk::Numpad1, 'X', 'V'}, false);
    }
}

// ---- the pad probe, run as a maintainer runs it ----

namespace probe {

// exitCode stays -1 if popen fails or the child does not exit normally.
struct Run {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout only
};

// Runs ../tools/padprobe from the executable's folder with stderr dropped and collects stdout
// lines. The tool path is single-quoted but arguments reach the shell as given, so callers quote
// their own paths.
Run RunPadProbe(const std::string& arguments) {
    const std::string tool =
        (std::filesystem::path(plat::ExecutableFolder()) / ".." / "tools" / "padprobe").string();
    Run run;
    std::FILE* pipe = ::popen(("'" + tool + "' " + arguments + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return run;
    // A line longer than 511 characters arrives as several entries.
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        // Strips the newline only; a final line without one is kept as is.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        run.lines.push_back(text);
    }
    const int status = ::pclose(pipe);
    // WEXITSTATUS is read only for a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// One stdout line: frame number, each pad's word and held string, and each side's two history
// words.
struct Line {
    int frame = 0;
    unsigned joy = 0, joy2 = 0;
    std::string held1, held2;
    int side0 = 0, side0Short = 0, side1 = 0, side1Short = 0;
};

// True only when all nine fields match; fields before a mismatch are still written, and each held
// string is cut to 31 characters.
bool ParseLine(const std::string& text, Line* out) {
    char held1[32] = {};
    char held2[32] = {};
    const int n = std::sscanf(text.c_str(), "frame %d JOY %u %31s JOY2 %u %31s side0 %d %d side1 %d %d",
                              &out->frame, &out->joy, held1, &out->joy2, held2, &out->side0, &out->side0Short,
                              &out->side1, &out->side1Short);
    out->held1 = held1;
    out->held2 = held2;
    return n == 9;
}

}  // namespace probe

// 120 headless frames give 120 lines, numbered from 1, with both pads at 0, thirteen dots for
// player 1's held keys and all history words neutral.
TEST_F(InputPoll, ProbeToolHeadlessShowsIdlePads) {
    const probe::Run run = probe::RunPadProbe("--headless --frames 120");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 120u);
    for (size_t i = 0; i < run.lines.size(); ++i) {
        probe::Line l;
        ASSERT_TRUE(probe::ParseLine(run.lines[i], &l)) << run.lines[i];
        EXPECT_EQ(l.frame, static_cast<int>(i) + 1);
        EXPECT_EQ(l.joy, 0u);
        EXPECT_EQ(l.joy2, 0u);
        EXPECT_EQ(l.held1, ".............");
        EXPECT_EQ(l.side0, inpNeutral);
        EXPECT_EQ(l.side0Short, inpNeutral);
        EXPECT_EQ(l.side1, inpNeutral);
        EXPECT_EQ(l.side1Short, inpNeutral);
    }
}

TEST_F(InputPoll, ProbeToolFollowsScriptedKeys) {
    // The pid in the name keeps parallel test processes from sharing one script.
    const std::string script =
        (std::filesystem::temp_directory_path() / ("torve-padprobe-" + std::to_string(::getpid()) + ".txt"))
            .string();
    {
        std::ofstream out(script);
        // Player 1 holds left and numpad 1; player 2 presses its up key on the second frame.
        out << "0 key 0x25 down\n0 key 0x61 down\n10 key 0x44 down\n";
    }
    const probe::Run run = probe::RunPadProbe("--headless --frames 3 --script '" + script + "'");
    // Removed before the asserts so a failure does not leave the file behind.
    std::filesystem::remove(script);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    probe::Line first, second;
    ASSERT_TRUE(probe::ParseLine(run.lines[0], &first)) << run.lines[0];
    ASSERT_TRUE(probe::ParseLine(run.lines[1], &second)) << run.lines[1];
    // The same 24 on both frames: the keys held from frame 0 keep player 1's word unchanged.
    EXPECT_EQ(first.joy, 24u);
    EXPECT_EQ(first.held1, "L...1........");
    // The first frame carries the back press; the second keeps only the held back and its alone
    // bit, and light punch, merely held, drops out.
    EXPECT_EQ(first.side0, inpBack | inpLP | inpBackPress | inpBackOnly);
    EXPECT_EQ(first.joy2, 0u);
    EXPECT_EQ(second.joy, 24u);
    EXPECT_EQ(second.side0, inpBack | inpBackOnly);
    // Player 2's key shows up on the second frame only, with up's press and alone bits.
    EXPECT_EQ(second.joy2, 1u);
    EXPECT_EQ(second.side1, inpUp | inpUpPress | inpUpOnly);
}

}  // namespace
