// The launcher form: what its creation makes of the settings file, its hot keys before and after
// GAME > START, and the MIDI notifications it hands on.
#include "shell/launcher_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/random.h"
#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/midi.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "platform/vk.h"
#include "render/palette_effects.h"
#include "shell/launcher_model.h"
#include "shell/settings.h"
#include "tests/shell/game_run.h"

namespace {

using game_run::GameRun;

// True when any memo line equals the given one exactly, so a test need not know where the form put
// that line among the memo's lines.
bool MemoHas(std::string_view line) {
    for (int32_t i = 0; i < LauncherControls.Memo1.Text.Count; ++i) {
        if (TextLine(LauncherControls.Memo1.Text, i) == line) return true;
    }
    return false;
}

// Each CreateWith builds a default settings image, patches single bytes by offset, writes it where
// the game reads it and creates the form from program-start state, so cases in one loop carry
// nothing into each other.
class FormCreation : public GameRun {
protected:
    // FormCreate over a settings file of defaults with the given bytes changed.
    void CreateWith(const std::vector<std::pair<size_t, uint8_t>>& changes) {
        const TSaveImage image = EncodeSaveData(DefaultSaveData());
        std::vector<uint8_t> file(image.begin(), image.end());
        // The image is indexed without a bounds check, so every offset a case names must lie
        // inside the encoded image.
        for (const auto& [offset, value] : changes) file[offset] = value;
        WriteSettings(file);
        Fresh();
        FormCreate();
    }
};

TEST_F(FormCreation, LauncherBoxesAndSpeedFollowTheFile) {
    struct Case {
        const char* Name;
        std::vector<std::pair<size_t, uint8_t>> Bytes;
        uint8_t Box1, Box2, Box2Enabled, Box3;
        uint8_t Use640, CenterNoZoom, Scanlines, GameSpeed;
    };
    // Per the table, a file speed below 54 (16 by default, 53) comes out as 60 while 54 and 120
    // are taken as they are; any non-zero centre or scanline byte ticks its box, but a 640 byte of
    // 2 counts as off. CheckBox2 is only enabled with 640x480, so centre 3 alone gives a ticked
    // but disabled box.
    const Case cases[] = {
        {"defaults (speed 16 in the file)", {}, 0, 0, 0, 0, 0, 0, 0, 60},
        {"centre 3 without 640", {{5, 3}}, 0, 1, 0, 0, 0, 1, 0, 60},
        {"scanlines 5", {{10, 5}}, 0, 0, 0, 1, 0, 0, 1, 60},
        {"640 with centre and scanlines", {{3, 1}, {5, 1}, {10, 1}}, 1, 1, 1, 1, 1, 1, 1, 60},
        {"640 2 is off", {{3, 2}}, 0, 0, 0, 0, 0, 0, 0, 60},
        {"speed 53", {{1, 53}}, 0, 0, 0, 0, 0, 0, 0, 60},
        {"speed 54", {{1, 54}}, 0, 0, 0, 0, 0, 0, 0, 54},
        {"speed 120", {{1, 120}}, 0, 0, 0, 0, 0, 0, 0, 120},
    };
    FillData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CreateWith(c.Bytes);
        EXPECT_EQ(LauncherControls.CheckBox1.Checked, c.Box1);
        EXPECT_EQ(LauncherControls.CheckBox2.Checked, c.Box2);
        EXPECT_EQ(LauncherControls.CheckBox2.Enabled, c.Box2Enabled);
        EXPECT_EQ(LauncherControls.CheckBox3.Checked, c.Box3);
        EXPECT_EQ(Settings.Use640x480, c.Use640);
        EXPECT_EQ(Settings.CenterNoZoom, c.CenterNoZoom);
        EXPECT_EQ(Settings.Scanlines, c.Scanlines);
        EXPECT_EQ(Settings.GameSpeed, c.GameSpeed);
    }
}

TEST_F(FormCreation, PadCombosTrainingDamageAndStatusLines) {
    FillData();
    // Player 1's first trigger 9 (out of range), its second 7; damage 50; training on.
    CreateWith({{532 + 32, 9}, {532 + 33, 7}, {11, 50}, {12, 1}});
    // A trigger byte of 9 is past the combo's eight items, so the combo shows nothing (-1) rather
    // than a clamped item, while the 7 beside it shows as it is.
    EXPECT_EQ(LauncherControls.ComboBox1.ItemIndex, -1);
    EXPECT_EQ(LauncherControls.ComboBox2.ItemIndex, 7);
    // ComboBox17 shows item 0 when the file holds defaults.
    EXPECT_EQ(LauncherControls.ComboBox17.ItemIndex, 0);
    EXPECT_EQ(DamageRatePercent, 50);
    EXPECT_EQ(TrainingMode, 1);
    EXPECT_EQ(LauncherControls.Timer1.Enabled, 1);
    // The status lines are matched as whole memo lines, one for the load and one for each player's
    // pad.
    EXPECT_TRUE(MemoHas("コンフィグデータをロードしました"));
    EXPECT_TRUE(MemoHas("１Ｐ側のジョイスティックは無効です"));
    EXPECT_TRUE(MemoHas("２Ｐ側のジョイスティックは無効です"));
}

// F10 with no picture to save (no display made): the player is told, naming the file.
TEST(FormHotKeys, AFailedScreenshotIsTold) {
    plat::ResetAllState();
    GameStarted = 1;
    const int32_t before = plat::MessageBoxCount();
    FormKeyDown(plat::vk::F10);
    ASSERT_EQ(plat::MessageBoxCount(), before + 1);
    const std::string& text = plat::MessageBoxAt(before).text;
    EXPECT_NE(text.find("the screenshot was not saved"), std::string::npos) << text;
    EXPECT_NE(text.find("SNAP1.bmp"), std::string::npos) << text;
    // Resets again at the end so GameStarted and the counted message box do not reach the next
    // test.
    plat::ResetAllState();
}

// Advances a seed by the given number of multiply-and-add steps, the sequence RandSeed is expected
// to follow; zero draws returns the seed unchanged.
uint32_t AfterDraws(uint32_t seed, int32_t draws) {
    for (int32_t i = 0; i < draws; ++i) seed = seed * 134775813u + 1u;
    return seed;
}

// Depends on GameStarted being 0, as the reset that ends the screenshot test leaves it; with the
// flag clear no hot key touches the seed, the screen effect or the exit request.
TEST(FormHotKeys, NothingBeforeTheGameStarts) {
    RandSeed = 1234;
    ScreenEffectNo = 3;
    for (uint8_t key : {plat::vk::F4, plat::vk::F7, plat::vk::F9, plat::vk::F10}) FormKeyDown(key);
    EXPECT_EQ(RandSeed, 1234u);
    EXPECT_EQ(ScreenEffectNo, 3);
    EXPECT_FALSE(plat::ExitRequested());
}

TEST(FormHotKeys, RunningGameKeys) {
    struct Case {
        uint8_t Key;
        int32_t Draws;
        int16_t Effect;
        bool Exit;
    };
    // F7 takes two random draws, F9 switches to effect 10 and restarts its frame count at 0, F4
    // asks the program to exit, and F5 changes none of these.
    const Case cases[] = {
        {plat::vk::F7, 2, 3, false},
        {plat::vk::F9, 0, 10, false},
        {plat::vk::F4, 0, 3, true},
        {plat::vk::F5, 0, 3, false},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        GameStarted = 1;
        RandSeed = 99;
        ScreenEffectNo = 3;
        ScreenEffectFrame = 40;
        FormKeyDown(c.Key);
        EXPECT_EQ(RandSeed, AfterDraws(99, c.Draws)) << int(c.Key);
        EXPECT_EQ(ScreenEffectNo, c.Effect) << int(c.Key);
        EXPECT_EQ(ScreenEffectFrame, c.Effect == 10 ? 0 : 40) << int(c.Key);
        EXPECT_EQ(plat::ExitRequested(), c.Exit) << int(c.Key);
    }
}

// Commands seen by the recording MIDI sender; each case clears it before its notify.
std::vector<std::string> gFormSent;
// Records the command text, ignores the flag and returns 0 for every command.
int32_t RecordFormCommand(std::string_view command, bool) {
    gFormSent.emplace_back(command);
    return 0;
}

TEST(FormMidiNotify, HandedToAnEnabledPlayerOnly) {
    struct Case {
        const char* Name;
        bool Player;
        bool Enabled;
        int32_t Code;
        size_t Commands;
    };
    // Only a successful notify to an enabled player sends anything, a seek to the start followed
    // by a play with notify; an abort or a disabled player sends no command.
    const Case cases[] = {
        {"no player", false, false, plat::kMidiNotifySuccessful, 0},
        {"played through", true, true, plat::kMidiNotifySuccessful, 2},
        {"aborted", true, true, plat::kMidiNotifyAborted, 0},
        {"disabled player", true, false, plat::kMidiNotifySuccessful, 0},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        SetMidiSender(RecordFormCommand);
        if (c.Player) {
            MidiPlayer = new TGameMCIMidi(kFormWindow);
            MidiPlayer->SetEnabled(c.Enabled);
        }
        gFormSent.clear();
        MMMciNotify(c.Code);
        EXPECT_EQ(gFormSent.size(), c.Commands) << c.Name;
        if (c.Commands == 2) {
            EXPECT_EQ(gFormSent[0], "seek \"\" to start");
            EXPECT_EQ(gFormSent[1], "play \"\" notify");
        }
        // Deleting a null pointer does nothing, so the case without a player needs no branch here.
        delete MidiPlayer;
        MidiPlayer = nullptr;
        // Clearing the sender keeps later tests from writing into gFormSent.
        SetMidiSender(nullptr);
    }
}

}  // namespace
