/*
 * Exercises the headless platform layer, where time moves only through WaitUntil and SleepMs and
 * input comes either from a text script or from events pushed straight into the device queue, both
 * delivered by PumpMessages. Script lines take the forms "ms key code down|up", "ms joy index x y
 * buttons", "ms joy index off" and "ms close". Each event is dispatched once the clock has reached
 * its millisecond, in time order, and the key handler is called for each key down. PumpMessages
 * returns true once a close or RequestExit has been seen. ResetAllState returns the clock, keys,
 * joysticks, exit flag, script, boxes and date to their start, and each test expects that fresh
 * state when it begins.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "platform/vk.h"

namespace {

// WaitUntil moves the clock forward to a deadline and leaves it alone when the deadline has
// passed, while SleepMs adds to the current time: 100 plus 400 gives 500.
TEST(HeadlessClock, OnlyWaitsMoveTimeAndNeverBackwards) {
    EXPECT_EQ(plat::NowMs(), 0u);
    plat::WaitUntil(100);
    EXPECT_EQ(plat::NowMs(), 100u);
    plat::WaitUntil(40);  // a deadline already past
    EXPECT_EQ(plat::NowMs(), 100u);
    plat::SleepMs(400);
    EXPECT_EQ(plat::NowMs(), 500u);
    // Reading alone never moves it.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(plat::NowMs(), 500u);
}

// After enough reads with no wait between them (more than the 1000 the first test makes), the
// clock ends the process with exit code 3 and a message containing "without any wait". The
// threadsafe style runs the death test in a freshly started copy of the binary.
TEST(HeadlessClockDeathTest, SpinningOnTheClockStopsWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (;;) plat::NowMs();
        },
        ::testing::ExitedWithCode(3), "without any wait");
}

// Records each key down's code, then the F4 state after a nested pump as 0 for up or -1 for down,
// so one vector shows both the order of dispatch and what the nested pump did.
std::vector<int> gKeysSeen;
void RecordKey(uint8_t vk) {
    gKeysSeen.push_back(vk);
    // A pump from inside a handler must not dispatch the next event.
    plat::PumpMessages();
    gKeysSeen.push_back(-static_cast<int>(plat::KeyDown(plat::vk::F4)));
}

TEST(Pump, KeyDownsArriveInOrderAndANestedPumpDispatchesNothing) {
    gKeysSeen.clear();
    plat::SetKeyHandler(RecordKey);
    std::string error;
    // Two key downs in millisecond 0: Escape (0x1B), then 115, which is 0x73, the F4 code that the
    // expected vector and the handler's KeyDown check use.
    ASSERT_TRUE(plat::LoadInputScriptText("0 key 0x1B down\n0 key 115 down\n", "t", &error)) << error;
    // False because the script holds no close.
    EXPECT_FALSE(plat::PumpMessages());
    // Escape first; its handler's nested pump left F4 undelivered (key still up), then F4.
    EXPECT_EQ(gKeysSeen, (std::vector<int>{0x1B, 0, 0x73, -1}));
    // No key up follows, so Escape stays down after the pump.
    EXPECT_TRUE(plat::KeyDown(plat::vk::Escape));
}

TEST(Pump, ScriptEventsWaitForTheirMillisecond) {
    std::string error;
    // Comment lines, blank lines and trailing "#" remarks are skipped, and lines need not be in
    // time order: the joystick event at 10 is listed after the key at 20.
    ASSERT_TRUE(
        plat::LoadInputScriptText("# a comment line\n"
                                  "20 key 65 down   # A\n"
                                  "10 joy 0 0 65535 3\n"
                                  "\n"
                                  "30 key 65 up\n"
                                  "30 joy 0 off\n",
                                  "t", &error))
        << error;
    plat::JoystickPos pos;
    // At 0 ms nothing is due yet.
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown('A'));
    EXPECT_FALSE(plat::JoystickGetPos(0, &pos));
    // At 10 the joystick appears with the scripted axes and buttons, while the key due at 20 is
    // still pending.
    plat::WaitUntil(10);
    plat::PumpMessages();
    ASSERT_TRUE(plat::JoystickGetPos(0, &pos));
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.buttons, 3u);
    EXPECT_FALSE(plat::KeyDown('A'));
    // Waiting past 20 to 25 delivers the key down that was due at 20.
    plat::WaitUntil(25);
    plat::PumpMessages();
    EXPECT_TRUE(plat::KeyDown('A'));
    // Both events at 30 fall due together: the key goes up and "off" removes the joystick.
    plat::WaitUntil(30);
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown('A'));
    EXPECT_FALSE(plat::JoystickGetPos(0, &pos));
}

TEST(Pump, CloseIsStickyUntilReset) {
    std::string error;
    // The close is due at 5, so the pump at 0 still returns false. Once the close is seen, every
    // later pump returns true until ResetAllState, after which RequestExit sets it again.
    ASSERT_TRUE(plat::LoadInputScriptText("5 close\n", "t", &error));
    EXPECT_FALSE(plat::PumpMessages());
    plat::WaitUntil(5);
    EXPECT_TRUE(plat::PumpMessages());
    EXPECT_TRUE(plat::PumpMessages());
    EXPECT_TRUE(plat::ExitRequested());
    plat::ResetAllState();
    EXPECT_FALSE(plat::PumpMessages());
    plat::RequestExit();
    EXPECT_TRUE(plat::PumpMessages());
}

TEST(Pump, BadScriptLinesAreNamedByFileAndLine) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"0 key 65 down\n1 key 256 down\n", "s.txt:2"},
        {"x key 65 down\n", "s.txt:1"},
        {"0 key 65 sideways\n", "s.txt:1"},
        {"\n\n0 joy 2 0 0 0\n", "s.txt:3"},
        {"0 joy 0 70000 0 0\n", "s.txt:1"},
        {"0 close now\n", "s.txt:1"},
        {"0 jump\n", "s.txt:1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::LoadInputScriptText(c.text, "s.txt", &error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be opened fails too, and its error names the path.
    EXPECT_FALSE(plat::LoadInputScript("/nonexistent/input.txt", &error));
    EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

// Collects only the codes passed to the key handler, which the burst tests compare against the
// downs they scripted.
std::vector<int> gDowns;
void CountDown(uint8_t vk) { gDowns.push_back(vk); }

// A key burst far beyond one frame's worth, then close, all in the same millisecond: every key down
// arrives in order, the keys end up, and the close ends the game.
TEST(Pump, ABurstOfAnySizeLosesNoEventAndTheCloseBehindItArrives) {
    // For each size the script alternates a key down and its key up, cycling A to Z, so burst/2
    // downs are expected. Each run starts from ResetAllState, so an earlier size leaves nothing
    // behind.
    for (const int burst : {4096, 5000, 20000}) {
        SCOPED_TRACE(burst);
        plat::ResetAllState();
        gDowns.clear();
        plat::SetKeyHandler(CountDown);
        std::string script;
        for (int i = 0; i < burst; ++i) {
            // Events i and i+1 share a letter: i = 0 is A down, 1 is A up, 2 is B down, and 52
            // wraps back to A.
            const int vk = 'A' + (i / 2) % 26;  // a key down, then its key up
            script += "7 key " + std::to_string(vk) + (i % 2 == 0 ? " down\n" : " up\n");
        }
        // A second up for B, a key already up, then the close, all at 7 like the burst.
        script += "7 key 66 up\n7 close\n";
        std::string error;
        ASSERT_TRUE(plat::LoadInputScriptText(script, "burst", &error)) << error;
        plat::WaitUntil(7);
        // True shows that the close behind the burst was delivered in the same pump.
        EXPECT_TRUE(plat::PumpMessages());
        ASSERT_EQ(gDowns.size(), static_cast<size_t>(burst / 2));
        // Down number i must be letter 'A' + i % 26, so a lost or reordered event shows at its
        // index.
        for (size_t i = 0; i < gDowns.size(); ++i) ASSERT_EQ(gDowns[i], static_cast<int>('A' + i % 26)) << i;
        for (int vk = 'A'; vk <= 'Z'; ++vk) EXPECT_FALSE(plat::KeyDown(static_cast<uint8_t>(vk))) << vk;
    }
    // Clears the handler so later tests do not append to gDowns.
    plat::SetKeyHandler(nullptr);
}

// The device side: a flood pushed in one poll, ending in a key up and a close, comes through whole,
// and the queue works as before once the flood has drained.
TEST(Pump, ADeviceFloodKeepsItsKeyUpAndClose) {
    gDowns.clear();
    plat::SetKeyHandler(CountDown);
    // 6000 alternating events at time 0, starting with a down, give 3000 downs. The extra down and
    // up make 3001, and the final up leaves Q released.
    for (int i = 0; i < 6000; ++i) plat::detail::PushKeyEvent(0, 'Q', i % 2 == 0);
    plat::detail::PushKeyEvent(0, 'Q', true);
    plat::detail::PushKeyEvent(0, 'Q', false);
    plat::detail::PushCloseEvent(0);
    // One pump drains the whole flood and returns true for the close.
    EXPECT_TRUE(plat::PumpMessages());
    EXPECT_EQ(gDowns.size(), 3001u);
    EXPECT_FALSE(plat::KeyDown('Q'));
    // After the flood, a single new down is dispatched as usual.
    plat::detail::PushKeyEvent(0, 'R', true);
    plat::PumpMessages();
    EXPECT_EQ(gDowns.back(), 'R');
    plat::SetKeyHandler(nullptr);
}

TEST(Pump, ABadLineIsShownShortWithItsControlBytesEscaped) {
    // The message must read "file:line: bad input event " followed by the line in double quotes,
    // without its newline. Control bytes, double quotes, backslashes and bytes over 0x7F are
    // written as \xNN, and a longer line is cut to 60 characters plus "...", so the whole error
    // stays under 120 characters.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"0 key 65 down\x1b[2J\n", "\"0 key 65 down\\x1b[2J\""},
        {"0 jump\x07\x01\n", "\"0 jump\\x07\\x01\""},
        {"0 \"quoted\" \\ \xff\n", "\"0 \\x22quoted\\x22 \\x5c \\xff\""},
        {std::string(500, 'z') + "\n", "\"" + std::string(60, 'z') + "...\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::LoadInputScriptText(c.text, "s.txt", &error));
        EXPECT_NE(error.find("s.txt:1: bad input event " + c.shown), std::string::npos) << error;
        EXPECT_LT(error.size(), 120u) << error;
    }
}

TEST(Pump, AScriptFileMustBeARegularFileOfAFewMegabytesAtMost) {
    // The process id keeps this folder apart from other runs of the test.
    const std::string folder = "/tmp/torve_script_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string fifo = folder + "/fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = folder + "/big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "0 key 65 down\n";
        // n runs from 0 to kMaxScriptBytes / 14 inclusive, so the file holds
        // (floor(kMaxScriptBytes / 14) + 1) * 14 bytes, which is always more than kMaxScriptBytes.
        for (size_t n = 0; n <= plat::kMaxScriptBytes / line.size(); ++n) out << line;
    }
    const std::string fine = folder + "/fine.txt";
    std::ofstream(fine) << "5 close\n";
    // A named pipe, a directory, the endless /dev/zero and the oversized file must each be refused
    // with an error naming the path and saying "input script".
    for (const std::string& path : {std::string("/dev/zero"), std::string("/tmp"), fifo, big}) {
        std::string error;
        EXPECT_FALSE(plat::LoadInputScript(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("input script"), std::string::npos) << error;
    }
    std::string error;
    // A small regular file still loads.
    EXPECT_TRUE(plat::LoadInputScript(fine, &error)) << error;
    std::filesystem::remove_all(folder);
}

TEST(Joystick, AbsentUntilSetAndCapsCoverTheFullRange) {
    plat::JoystickCaps caps;
    plat::JoystickPos pos;
    // Joystick 1 is absent before SetJoystick, and index 7 is absent as well. Once set, the caps
    // span 0 to 65535 on x, and the buttons read back as given.
    EXPECT_FALSE(plat::JoystickGetCaps(1, &caps));
    EXPECT_FALSE(plat::JoystickGetPos(1, &pos));
    EXPECT_FALSE(plat::JoystickGetPos(7, &pos));
    plat::SetJoystick(1, 100, 200, 0x100);
    ASSERT_TRUE(plat::JoystickGetCaps(1, &caps));
    EXPECT_EQ(caps.xMin, 0u);
    EXPECT_EQ(caps.xMax, 65535u);
    ASSERT_TRUE(plat::JoystickGetPos(1, &pos));
    EXPECT_EQ(pos.buttons, 0x100u);
}

TEST(Dialogs, BoxesAreRecordedAndTheDateIsFixedUnlessInjected) {
    // Each box is recorded and can be read back by index with its caption and icon.
    plat::ShowMessageBox("caption", "text", plat::BoxIcon::Warning);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "caption");
    EXPECT_EQ(plat::MessageBoxAt(0).icon, plat::BoxIcon::Warning);
    // Without SetLocalDate the date is a fixed one after 2000. SetLocalDate takes year, month and
    // day and replaces it.
    const plat::LocalDate fixed = plat::TodayLocal();
    EXPECT_GT(fixed.year, 2000);
    plat::SetLocalDate({2002, 7, 11});
    EXPECT_EQ(plat::TodayLocal().day, 11);
}

TEST(Dialogs, ABoxsLongTextIsBrokenAtSpacesToItsWidth) {
    struct Case {
        const char* text;
        size_t width;
        const char* shown;
    };
    // Words are joined while they fit the width in characters, a line may fill the width exactly,
    // a word longer than the width stands alone, existing newlines are kept, and an empty text
    // stays empty. Example: width 9 fits "one two" (7) but not "one two three" (13), and "three
    // four" (10) is too long too, so "three" and "four" each get a line.
    const Case cases[] = {
        {"short", 10, "short"},
        {"", 10, ""},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two three", 7, "one two\nthree"},                                   // a line exactly full
        {"a /very/long/path/SD001,CFG b", 8, "a\n/very/long/path/SD001,CFG\nb"},  // a word alone
        {"first line\nsecond line here", 11, "first line\nsecond line\nhere"},
        {"ああ いい うう", 5, "ああ いい\nうう"},  // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(plat::WrapBoxText(c.text, c.width), c.shown) << c.text;

    // A failed save's message as a window shows it: every line within the width, no word lost.
    const std::string told =
        "the settings were not saved: cannot write file \"SD001,CFG\" (/home/player/games/torve/data/"
        "SD001,CFG): read-only (its owner may not write it)";
    // Every break replaces one space, so turning the newlines back into spaces must give the text
    // unchanged.
    const std::string shown = plat::WrapBoxText(told, 72);
    std::string joined = shown;
    for (char& ch : joined) ch = ch == '\n' ? ' ' : ch;
    EXPECT_EQ(joined, told);
    std::stringstream lines(shown);
    // The text is ASCII, so the byte length checked here equals the character count that the width
    // is measured in.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 72u) << line;
}

TEST(FreshState, ResetAllStateRestoresEveryPlatformGlobal) {
    plat::SetKeyState(plat::vk::Space, true);
    plat::SetJoystick(0, 1, 2, 3);
    plat::WaitUntil(12345);
    plat::RequestExit();
    plat::ShowMessageBox("a", "b", plat::BoxIcon::None);
    plat::SetLocalDate({1999, 1, 1});
    std::string error;
    // The scripted key down at 20000 lies ahead of the clock, so it is still pending when the
    // reset comes.
    ASSERT_TRUE(plat::LoadInputScriptText("20000 key 32 down\n", "t", &error));

    plat::ResetAllState();

    plat::JoystickPos pos;
    EXPECT_FALSE(plat::KeyDown(plat::vk::Space));
    EXPECT_FALSE(plat::JoystickGetPos(0, &pos));
    EXPECT_EQ(plat::NowMs(), 0u);
    EXPECT_FALSE(plat::ExitRequested());
    EXPECT_EQ(plat::MessageBoxCount(), 0);
    // Only checks that the injected year is gone, since the fixed date's value is not pinned.
    EXPECT_NE(plat::TodayLocal().year, 1999);
    // Waiting past 20000 would deliver the old event if the reset had left the script in place.
    plat::WaitUntil(30000);
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown(plat::vk::Space));  // the old script is gone
}

}  // namespace
