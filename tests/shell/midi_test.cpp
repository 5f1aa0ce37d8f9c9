// The MIDI player: which commands it sends for each operation, that it refuses a name that would break
// its commands, and that it loops a song on the platform's song device.
#include "shell/midi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/midi.h"
#include "platform/pump.h"
#include "tests/framework/temp_data_folder.h"

namespace {

// One command the player handed to the sender, with whether it asked for a notify report; the
// defaulted equality lets each test compare whole command sequences at once.
struct Sent {
    std::string command;
    bool notify;
    bool operator==(const Sent&) const = default;
};

// Filled by Record and emptied by Take; SetUp clears it so every test starts from no commands.
std::vector<Sent> gSent;

// Installed through SetMidiSender in SetUp, so each command the player sends is recorded here in
// order rather than reaching the platform's song device.
int32_t Record(std::string_view command, bool notify) {
    gSent.push_back(Sent{std::string(command), notify});
    return plat::kMidiErrorFileNotFound;  // results are ignored whatever they are
}

// A nonzero notify window; with window 0 the play asks for no report (see
// WithoutANotifyWindowThePlayAsksForNoReport), so this one makes plays ask for it.
constexpr TNotifyWindow kWindow = 7;

class Midi : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the sender is installed, so no earlier test's commands are left when the
        // first player of this test is built.
        gSent.clear();
        SetMidiSender(Record);
    }
    // What was sent since the last call.
    static std::vector<Sent> Take() {
        std::vector<Sent> sent;
        // Swapping leaves gSent empty, so the next Take returns only what was sent after this
        // call.
        sent.swap(gSent);
        return sent;
    }
};

using Commands = std::vector<Sent>;

TEST_F(Midi, ANewPlayerIsIdleAndSendsNothing) {
    TGameMCIMidi player(kWindow);
    EXPECT_EQ(player.NotifyWindow, kWindow);
    EXPECT_EQ(player.MediaFile, "");
    EXPECT_FALSE(player.Enabled);
    EXPECT_TRUE(player.Looping);
    EXPECT_FALSE(player.Playing);
    EXPECT_TRUE(Take().empty());
}

// The second enable and the second disable add no commands, so SetEnabled sends only when the
// state changes.
TEST_F(Midi, EnablingTwiceOpensAndPlaysOnce) {
    TGameMCIMidi player(kWindow);
    player.SetEnabled(true);
    player.SetEnabled(true);
    // As the game does it: no file yet, the empty name fails without effect but counts as playing.
    EXPECT_EQ(Take(), (Commands{{"open \"\"", false}, {"play \"\" notify", true}}));
    EXPECT_TRUE(player.Playing);

    player.SetEnabled(false);
    player.SetEnabled(false);
    EXPECT_EQ(Take(), (Commands{{"stop \"\"", false}, {"close \"\"", false}}));
    EXPECT_FALSE(player.Playing);
}

TEST_F(Midi, PlayWhileDisabledWaitsForEnabling) {
    TGameMCIMidi player(kWindow);
    player.Play("bgm\\title.mid");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(player.MediaFile, "bgm\\title.mid");
    EXPECT_FALSE(player.Playing);

    player.SetEnabled(true);
    EXPECT_EQ(Take(),
              (Commands{{"open \"bgm\\title.mid\"", false}, {"play \"bgm\\title.mid\" notify", true}}));
    EXPECT_TRUE(player.Playing);
}

// Even the empty name opened by enabling is stopped and closed before a.mid opens; the second Stop
// adds nothing.
TEST_F(Midi, PlayStopsThePreviousFileFirst) {
    TGameMCIMidi player(kWindow);
    player.SetEnabled(true);
    player.Play("a.mid");
    player.Play("b.mid");
    EXPECT_EQ(Take(), (Commands{{"open \"\"", false},
                                {"play \"\" notify", true},
                                {"stop \"\"", false},
                                {"close \"\"", false},
                                {"open \"a.mid\"", false},
                                {"play \"a.mid\" notify", true},
                                {"stop \"a.mid\"", false},
                                {"close \"a.mid\"", false},
                                {"open \"b.mid\"", false},
                                {"play \"b.mid\" notify", true}}));
    player.Stop();
    player.Stop();
    EXPECT_EQ(Take(), (Commands{{"stop \"b.mid\"", false}, {"close \"b.mid\"", false}}));
}

TEST_F(Midi, ANameWithAQuoteIsRefused) {
    TGameMCIMidi player(kWindow);
    player.Play("a.mid");
    player.SetEnabled(true);
    Take();

    // Each name holds a quote that would end the quoted name inside the command early, so both are
    // refused with nothing sent, and the current file and Playing are kept.
    player.Play("x\" notify");
    player.Play("\"");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(player.MediaFile, "a.mid");
    EXPECT_TRUE(player.Playing);
}

TEST_F(Midi, OnlyASuccessfulEndRestartsTheSong) {
    struct Case {
        const char* what;
        bool enabled;
        bool looping;
        int32_t code;
        Commands sent;
    };
    // Only a successful end, while looping and enabled, seeks back and replays; a successful end
    // without looping stops and closes, and an aborted or superseded end sends nothing.
    const Case cases[] = {
        {"successful",
         true,
         true,
         plat::kMidiNotifySuccessful,
         {{"seek \"a.mid\" to start", false}, {"play \"a.mid\" notify", true}}},
        {"aborted", true, true, plat::kMidiNotifyAborted, {}},
        {"superseded", true, true, plat::kMidiNotifySuperseded, {}},
        {"successful, not looping",
         true,
         false,
         plat::kMidiNotifySuccessful,
         {{"stop \"a.mid\"", false}, {"close \"a.mid\"", false}}},
        {"successful, disabled", false, true, plat::kMidiNotifySuccessful, {}},
    };
    for (const Case& c : cases) {
        TGameMCIMidi player(kWindow);
        player.Looping = c.looping;
        player.SetEnabled(true);
        player.Play("a.mid");
        if (!c.enabled) {
            // Disabling stops; play again as if it still sounded, to see that only Enabled decides.
            player.SetEnabled(false);
            player.Playing = true;
        }
        Take();
        player.MCINotify(c.code);
        EXPECT_EQ(Take(), c.sent) << c.what;
        // Cleared before the player goes out of scope, since destroying a playing player sends
        // stop and close (see DestroyingThePlayerStopsIt).
        player.Playing = false;
    }
}

TEST_F(Midi, WithoutANotifyWindowThePlayAsksForNoReport) {
    TGameMCIMidi player(0);
    player.SetEnabled(true);
    // The play command still ends in notify, but with window 0 the sender is told not to ask for a
    // report.
    EXPECT_EQ(Take(), (Commands{{"open \"\"", false}, {"play \"\" notify", false}}));
}

TEST_F(Midi, DestroyingThePlayerStopsIt) {
    {
        // Destroyed through a TMCIMidi pointer, the player still stops and closes its file; an
        // idle player sends nothing when destroyed.
        std::unique_ptr<TMCIMidi> player = std::make_unique<TGameMCIMidi>(kWindow);
        player->SetEnabled(true);
        player->Play("a.mid");
        Take();
    }
    EXPECT_EQ(Take(), (Commands{{"stop \"a.mid\"", false}, {"close \"a.mid\"", false}}));

    { TGameMCIMidi idle(kWindow); }
    EXPECT_TRUE(Take().empty());
}

// Play is the one virtual operation: enabling goes through an override.
class CountingMidi : public TGameMCIMidi {
public:
    using TGameMCIMidi::TGameMCIMidi;
    void Play(const std::string& fileName) override {
        ++plays;
        TGameMCIMidi::Play(fileName);
    }
    int plays = 0;
};

// SetEnabled reaches Play through the override exactly once, so a subclass sees every start.
TEST_F(Midi, EnablingPlaysThroughTheVirtualPlay) {
    CountingMidi player(kWindow);
    player.SetEnabled(true);
    EXPECT_EQ(player.plays, 1);
    EXPECT_TRUE(player.Playing);
}

// The player the platform's notify handler forwards to; cleared after the player is destroyed so
// the stop's late report is delivered to nobody.
TGameMCIMidi* gListening = nullptr;
void ForwardToPlayer(int32_t code) {
    if (gListening && gListening->Enabled) gListening->MCINotify(code);
}

TEST_F(Midi, LoopsASongOnThePlatformsSongDevice) {
    // With no sender installed, commands reach the platform's song device, whose status the test
    // then reads.
    SetMidiSender(nullptr);
    TempDataFolder folder;
    folder.Write("BGM/Title.mid", {'M', 'T', 'h', 'd'});
    plat::SetMidiNotifyHandler(ForwardToPlayer);
    auto player = std::make_unique<TGameMCIMidi>(kWindow);
    gListening = player.get();

    player->SetEnabled(true);  // the empty name: nothing opens
    EXPECT_FALSE(plat::GetMidiStatus().open);
    // The file is written as BGM/Title.mid but played as bgm\title.mid, so the status reads
    // playing only if the device finds it despite the different case and separator.
    player->Play("bgm\\title.mid");
    ASSERT_TRUE(plat::GetMidiStatus().playing);

    // Each lap ends the song, then pumping delivers the successful report; MCINotify then seeks
    // and plays again and asks for another report.
    for (int lap = 0; lap < 3; ++lap) {
        ASSERT_TRUE(plat::EndMidiSong());
        EXPECT_FALSE(plat::GetMidiStatus().playing);
        plat::PumpMessages();
        EXPECT_TRUE(plat::GetMidiStatus().playing) << "lap " << lap;
        EXPECT_TRUE(plat::GetMidiStatus().notifyPending);
    }

    player.reset();
    gListening = nullptr;
    plat::PumpMessages();  // the stop's report reaches nobody
    EXPECT_FALSE(plat::GetMidiStatus().open);
}

}  // namespace
