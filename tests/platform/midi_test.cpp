// The MIDI player's command strings on the headless song device: the accepted forms, the device state
// and the notifications the message pump delivers.
#include "platform/midi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/pump.h"

namespace fs = std::filesystem;

namespace {

// Notification codes in the order the pump delivers them; SetUp clears this list and installs
// Record as the handler.
std::vector<int32_t> gReports;
void Record(int32_t code) { gReports.push_back(code); }

// The player the game builds on these commands: on a successful end it rewinds and plays again.
void LoopAgain(int32_t code) {
    // Every code is recorded first. Only a successful end seeks back and plays again with notify,
    // so each later end reports once more.
    gReports.push_back(code);
    if (code != plat::kMidiNotifySuccessful) return;
    plat::MciSendString("seek \"bgm\\title.mid\" to start");
    plat::MciSendString("play \"bgm\\title.mid\" notify", true);
}

class MidiTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder per process and test name holds BGM/Title.mid in mixed case while commands say
        // bgm\title.mid, so every test also exercises name matching that ignores case and
        // separator.
        base_ = fs::path("/tmp") / ("torve_midi_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(base_);
        fs::create_directories(base_ / "BGM");
        std::ofstream(base_ / "BGM" / "Title.mid", std::ios::binary) << "MThd";
        plat::SetDataFolder(base_.string());
        gReports.clear();
        plat::SetMidiNotifyHandler(Record);
    }
    void TearDown() override { fs::remove_all(base_); }

    // Delivers what the player posted.
    static std::vector<int32_t> Reports() {
        // Pumps first, because the player only posts its notifications and the pump is what hands
        // them to the handler.
        plat::PumpMessages();
        return gReports;
    }

    static void OpenAndPlay() {
        ASSERT_EQ(plat::MciSendString("open \"bgm\\title.mid\""), plat::kMidiOk);
        // The true argument leaves a notification pending; with false, as
        // NotifyWithoutAListenerReportsNothing shows, none is.
        ASSERT_EQ(plat::MciSendString("play \"bgm\\title.mid\" notify", true), plat::kMidiOk);
    }

    fs::path base_;
};

TEST_F(MidiTest, OpenResolvesTheNameLikeAnAsset) {
    EXPECT_EQ(plat::MciSendString("open \"BGM/TITLE.MID\""), plat::kMidiOk);
    const plat::MidiStatus s = plat::GetMidiStatus();
    EXPECT_TRUE(s.open);
    // The status keeps the name exactly as the open command spelled it.
    EXPECT_EQ(s.name, "BGM/TITLE.MID");
    EXPECT_FALSE(s.playing);
    // Commands name the device the way asset names are matched.
    EXPECT_EQ(plat::MciSendString("play \"bgm\\title.mid\""), plat::kMidiOk);
    EXPECT_TRUE(plat::GetMidiStatus().playing);
}

TEST_F(MidiTest, OpenFailuresLeaveTheDeviceClosed) {
    struct Case {
        const char* command;
        int32_t error;
    };
    // An empty name has its own error; a missing file, a path climbing out through .. and an
    // absolute path all count as not found.
    const Case cases[] = {
        {"open \"\"", plat::kMidiErrorMissingName},
        {"open \"bgm\\missing.mid\"", plat::kMidiErrorFileNotFound},
        {"open \"..\\bgm\\title.mid\"", plat::kMidiErrorFileNotFound},
        {"open \"/etc/passwd\"", plat::kMidiErrorFileNotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::MciSendString(c.command), c.error) << c.command;
        EXPECT_FALSE(plat::GetMidiStatus().open) << c.command;
    }
    // The game's first play names no file: it fails and reports nothing, ever.
    EXPECT_EQ(plat::MciSendString("play \"\" notify", true), plat::kMidiErrorWrongDevice);
    EXPECT_FALSE(plat::EndMidiSong());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MidiTest, OnlyTheExactFormsAreAccepted) {
    OpenAndPlay();
    // Each command differs from an accepted one by one detail. All are sent with a song playing
    // and a notification pending, and none may change that state.
    const char* const rejected[] = {
        "stop bgm\\title.mid",          // no quotes
        "stop \"bgm\\title.mid",        // no closing quote
        "stop \"bgm\\title.mid\" now",  // an extra word
        "stop \"bgm\\title.mid\" ",     // trailing blank
        "halt \"bgm\\title.mid\"",      // unknown verb
        "stopp \"bgm\\title.mid\"",
        " stop \"bgm\\title.mid\"",
        "stop  \"bgm\\title.mid\"",
        "stop\"bgm\\title.mid\"",
        "stop \"bgm\\other.mid\"",  // not the open device
        "seek \"bgm\\title.mid\"",  // seek needs "to start"
        "seek \"bgm\\title.mid\" to end",
        "close \"bgm\\title.mid\" notify",  // only play takes notify
        "play \"bgm\\title.mid\" notify notify",
        "open \"bgm\\title.mid\"",             // already open
        "stop \"bgm\\title.mid\"\" to start",  // the name ends at the second quote
        "",
    };
    for (const char* command : rejected) {
        EXPECT_NE(plat::MciSendString(command, true), plat::kMidiOk) << command;
        const plat::MidiStatus s = plat::GetMidiStatus();
        EXPECT_TRUE(s.open && s.playing && s.notifyPending) << command;
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MidiTest, NameInsideTheQuotesNeverChangesTheCommand) {
    // A file whose name reads like the seek keywords: the quoted text is only a name, so the seek
    // below still lacks its "to start" and is refused.
    std::ofstream(base_ / "BGM" / "to start") << "x";
    ASSERT_EQ(plat::MciSendString("open \"bgm/to start\""), plat::kMidiOk);
    ASSERT_EQ(plat::MciSendString("play \"bgm/to start\" notify", true), plat::kMidiOk);
    EXPECT_TRUE(plat::GetMidiStatus().playing);
    EXPECT_EQ(plat::MciSendString("seek \"bgm/to start\""), plat::kMidiErrorUnknownCommand);
    EXPECT_TRUE(plat::GetMidiStatus().playing);
}

struct NotifyCase {
    const char* name;
    std::vector<const char*> afterPlay;  // commands sent after open + play notify
    std::vector<int32_t> reports;        // delivered after those commands and an attempted song end
};

TEST_F(MidiTest, NotificationsForEachWayASongEnds) {
    const NotifyCase cases[] = {
        {"plays to its end", {}, {plat::kMidiNotifySuccessful}},
        {"stop", {"stop \"bgm\\title.mid\""}, {plat::kMidiNotifyAborted}},
        {"seek", {"seek \"bgm\\title.mid\" to start"}, {plat::kMidiNotifyAborted}},
        {"close", {"close \"bgm\\title.mid\""}, {plat::kMidiNotifyAborted}},
        {"newer play with notify",
         {"play \"bgm\\title.mid\" notify"},
         {plat::kMidiNotifySuperseded, plat::kMidiNotifySuccessful}},
        {"newer play without notify", {"play \"bgm\\title.mid\""}, {plat::kMidiNotifyAborted}},
        {"stop twice", {"stop \"bgm\\title.mid\"", "stop \"bgm\\title.mid\""}, {plat::kMidiNotifyAborted}},
        {"stop then play on without notify",
         {"stop \"bgm\\title.mid\"", "play \"bgm\\title.mid\""},
         {plat::kMidiNotifyAborted}},
    };
    for (const NotifyCase& c : cases) {
        // Returns the device to closed between cases, so the open in OpenAndPlay succeeds again
        // and gReports starts empty.
        plat::ShutdownMidi();
        gReports.clear();
        OpenAndPlay();
        for (const char* command : c.afterPlay)
            EXPECT_EQ(plat::MciSendString(command, true), plat::kMidiOk) << c.name;
        // The song is ended after the commands; where they stopped it, nothing plays on. With a
        // newer notify play, the first request is reported superseded and the second ends
        // successfully here.
        plat::EndMidiSong();
        EXPECT_EQ(Reports(), c.reports) << c.name;
    }
}

TEST_F(MidiTest, StopDuringPlayIsNeverReportedSuccessful) {
    OpenAndPlay();
    // Nothing has ended yet, so this pump delivers nothing.
    plat::PumpMessages();
    EXPECT_EQ(plat::MciSendString("stop \"bgm\\title.mid\""), plat::kMidiOk);
    EXPECT_FALSE(plat::EndMidiSong());  // a stopped song does not play on to an end
    // Closing the stopped song adds no second report: the list holds the single abort.
    EXPECT_EQ(plat::MciSendString("close \"bgm\\title.mid\""), plat::kMidiOk);
    EXPECT_FALSE(plat::GetMidiStatus().open);
    EXPECT_EQ(Reports(), std::vector<int32_t>{plat::kMidiNotifyAborted});
}

TEST_F(MidiTest, RewindAndPlayOnEachEndLoopsTheSong) {
    plat::SetMidiNotifyHandler(LoopAgain);
    OpenAndPlay();
    // Each round, EndMidiSong posts success and the pump runs LoopAgain, which seeks and plays
    // again, so the song is playing once more.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(plat::EndMidiSong()) << round;
        plat::PumpMessages();
        EXPECT_TRUE(plat::GetMidiStatus().playing) << round;
    }
    EXPECT_EQ(gReports, std::vector<int32_t>(3, plat::kMidiNotifySuccessful));
}

TEST_F(MidiTest, SongAtItsEndPlaysAgainOnlyAfterRewinding) {
    OpenAndPlay();
    ASSERT_TRUE(plat::EndMidiSong());
    EXPECT_TRUE(plat::GetMidiStatus().atEnd);
    // Played again where it stands, it is over at once.
    EXPECT_EQ(plat::MciSendString("play \"bgm\\title.mid\" notify", true), plat::kMidiOk);
    EXPECT_FALSE(plat::GetMidiStatus().playing);
    EXPECT_EQ(Reports(), std::vector<int32_t>(2, plat::kMidiNotifySuccessful));
    EXPECT_EQ(plat::MciSendString("seek \"bgm\\title.mid\" to start"), plat::kMidiOk);
    // After the seek, a play without notify runs normally.
    EXPECT_EQ(plat::MciSendString("play \"bgm\\title.mid\""), plat::kMidiOk);
    EXPECT_TRUE(plat::GetMidiStatus().playing);
}

TEST_F(MidiTest, NotifyWithoutAListenerReportsNothing) {
    ASSERT_EQ(plat::MciSendString("open \"bgm\\title.mid\""), plat::kMidiOk);
    // Play asks for notify, but with false no notification is pending, so the song's end below
    // reports nothing.
    ASSERT_EQ(plat::MciSendString("play \"bgm\\title.mid\" notify", false), plat::kMidiOk);
    EXPECT_FALSE(plat::GetMidiStatus().notifyPending);
    EXPECT_TRUE(plat::EndMidiSong());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MidiTest, CloseThenOpenAgain) {
    OpenAndPlay();
    // Close accepts the name in other case. After it, stop finds no device, and a fresh open
    // starts with every flag cleared.
    EXPECT_EQ(plat::MciSendString("close \"BGM\\TITLE.MID\""), plat::kMidiOk);
    EXPECT_EQ(plat::MciSendString("stop \"bgm\\title.mid\""), plat::kMidiErrorWrongDevice);
    EXPECT_EQ(plat::MciSendString("open \"bgm\\title.mid\""), plat::kMidiOk);
    const plat::MidiStatus s = plat::GetMidiStatus();
    EXPECT_TRUE(s.open);
    EXPECT_FALSE(s.playing || s.atEnd || s.notifyPending);
}

}  // namespace
