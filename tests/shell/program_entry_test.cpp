// Whole runs of the program in-process: a new settings file and the next start, load errors that name
// the file and leave the settings alone, the second copy, the frame limit, a fight from the title and the
// hot keys of a running game.
#include "shell/program_entry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame_observer.h"
#include "engine/match_screens.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "shell/frame_limit.h"
#include "shell/launcher_form.h"
#include "shell/leak_counter.h"
#include "shell/midi.h"
#include "shell/settings.h"
#include "tests/shell/game_run.h"
#include "tests/shell/settings_layout.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/other_user.h"

namespace {

using game_run::GameRun;
using game_run::Int32At;
namespace fs = std::filesystem;

// Runs the whole program in-process through the fixture's Run, or through ProgramMain after Fresh,
// against a data folder that FillData fills, minus any names it is given, and a settings file that
// WriteSettings puts in place. Each run is judged by its exit status, the settings bytes left
// afterwards, and the message boxes, display, cursor and instance lock that the platform fakes
// record. Tests that watch frames set FrameObserver to a recorder before the run and clear it
// after, so later runs record nothing. Byte 1 of the settings image holds the game speed, which
// other cases also write as before[1].
constexpr size_t kGameSpeedOffset = 1;

// Shared by every test that records frames: each test clears it before its run, and RecordTag
// appends one tag for each frame that FrameObserver reports.
std::vector<TFrameTag> Seen;
void RecordTag(TFrameTag tag) { Seen.push_back(tag); }

// Counts the matching tags with a linear pass over Seen; an empty Seen gives 0.
int32_t Count(TFrameTag tag) {
    int32_t n = 0;
    for (TFrameTag t : Seen) n += t == tag ? 1 : 0;
    return n;
}

// Searches every box recorded since the fakes were last reset, so one hit anywhere is enough.
// Callers wrap file names in double quotes, so a match needs the name exactly as the box quotes
// it.
bool AnyBoxContains(const std::string& text) {
    for (int32_t i = 0; i < plat::MessageBoxCount(); ++i) {
        if (plat::MessageBoxAt(i).text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Sets only Start and Frames and leaves every other option at its default. A Frames of -1 means no
// limit was given, and the headless test shows such a run stops at kHeadlessFrameLimit.
TProgramOptions Started(int64_t frames) {
    TProgramOptions o;
    o.Start = true;
    o.Frames = frames;
    return o;
}

using ProgramRun = GameRun;

// No settings file exists before the first run, so that run creates one of kSaveDataSize bytes,
// shows the welcome box and counts launch 1. It must also release the lock, drop the display and
// show the cursor again on the way out.
TEST_F(ProgramRun, FirstRunWritesTheNewFileAndEachGameCountsOneLaunch) {
    FillData();
    ASSERT_EQ(Run(Started(600)), kExitDone);
    std::vector<uint8_t> file = SettingsBytes();
    ASSERT_EQ(file.size(), kSaveDataSize);
    EXPECT_EQ(file[kGameSpeedOffset], 60);
    EXPECT_EQ(Int32At(file, kLaunchCountOffset), 1);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "*** W E L C O M E ***");
    EXPECT_EQ(ProgramFramesCounted(), 600);
    EXPECT_FALSE(plat::InstanceLockHeld());
    EXPECT_FALSE(plat::DisplayExists());
    EXPECT_TRUE(plat::CursorShown());

    // The second run finds the file, so it counts launch 2 and shows no welcome box. The expected
    // box count of 0 relies on each Run starting with no recorded boxes.
    ASSERT_EQ(Run(Started(600)), kExitDone);
    file = SettingsBytes();
    EXPECT_EQ(Int32At(file, kLaunchCountOffset), 2);
    EXPECT_EQ(plat::MessageBoxCount(), 0);
}

TEST_F(ProgramRun, HeadlessRunEndsByItselfAfterTheDefaultFrames) {
    FillData();
    // With -1 frames the headless run ends by itself after exactly kHeadlessFrameLimit frames and
    // still saves the launch.
    ASSERT_EQ(Run(Started(-1)), kExitDone);
    EXPECT_EQ(ProgramFramesCounted(), kHeadlessFrameLimit);
    EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 1);
}

TEST_F(ProgramRun, LaunchCountGrowsUpToItsLimitAndTheLoadingScreenRunsOnTheNewCount) {
    struct Case {
        int32_t Before;
        int32_t After;
    };
    // A count outside 0..65536 is damage: brought into range on load, then counted.
    const Case cases[] = {{65535, 65536}, {65536, 65536}, {-3, 1}, {70000, 65536}};
    // Traced: 65535 becomes 65536, and 65536 stays at the limit. -3 is brought to 0 and then
    // counted as 1, and 70000 is brought down to 65536 and stays there.
    FillData();
    for (const Case& c : cases) {
        // Each case starts again from the encoded defaults, so only the launch count differs
        // between cases.
        const TSaveImage image = EncodeSaveData(DefaultSaveData());
        std::vector<uint8_t> file(image.begin(), image.end());
        // Writes Before little-endian into the four count bytes; -3 shifts down to FD FF FF FF.
        for (size_t b = 0; b < 4; ++b)
            file[kLaunchCountOffset + b] = static_cast<uint8_t>(c.Before >> (8 * b));
        WriteSettings(file);
        ASSERT_EQ(Run(Started(10)), kExitDone);
        EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), c.After) << c.Before;
    }
}

TEST_F(ProgramRun, MissingFileIsNamedAndLeavesTheSettingsAlone) {
    struct Case {
        const char* LeftOut;
        const char* Named;
    };
    // LeftOut is the lowercase path on disk. Named is how the box must spell it, with backslashes
    // and mixed case that differ from file to file.
    const Case cases[] = {
        {"sys.gpc", "SYS.GPC"},
        {"comonse/grd03.wav", "COMONSE\\GRD03.wav"},
        {"uqa/uqa.dge", "uqa\\uqa.DGE"},
        {"title.gpc", "title.GPC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LeftOut);
        // A new data folder for each case, so the file left out by one case is back for the next.
        std::filesystem::remove_all(Data());
        std::filesystem::create_directory(Data());
        FillData({c.LeftOut});
        // A settings image of zeros apart from bytes 1 and 4. The load error must leave it byte
        // for byte as written, because the run stops before any save.
        std::vector<uint8_t> before(kSaveDataSize, 0);
        before[1] = 77;
        before[4] = 3;
        WriteSettings(before);
        EXPECT_EQ(Run(Started(600)), kExitLoadError);
        EXPECT_TRUE(AnyBoxContains(std::string("\"") + c.Named + "\"")) << "no box names " << c.Named;
        EXPECT_EQ(SettingsBytes(), before);
        EXPECT_FALSE(plat::DisplayExists());
        EXPECT_TRUE(plat::CursorShown());
        EXPECT_EQ(MidiPlayer, nullptr);
        // Taking the lock succeeds only if the failed run released it. It is released again so the
        // next case's run can take it.
        EXPECT_EQ(plat::AcquireInstanceLock(kInstanceLockName), plat::InstanceLock::Acquired);
        plat::ReleaseInstanceLock();
    }
}

// How a data file is broken: gone, cut short, or something other than a file under its name.
enum class Breakage { Missing, CutTo4Bytes, Fifo, Folder };

// Puts the broken file in place of a name the data folder was filled without.
void Break(const fs::path& file, Breakage how, const fs::path& original) {
    // Every breakage puts the damage under the name that FillData left out. Missing needs no step
    // because the name is already absent.
    switch (how) {
        case Breakage::Missing: break;
        case Breakage::CutTo4Bytes: {
            // The first four bytes of the real file: a start that looks right and stops.
            std::ifstream in(original, std::ios::binary);
            // A shorter original leaves the rest of head zeroed, so the broken file is always
            // exactly four bytes.
            char head[4] = {};
            in.read(head, sizeof head);
            std::ofstream(file, std::ios::binary).write(head, sizeof head);
            break;
        }
        case Breakage::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        // The name becomes a folder holding a subfolder, so it is not empty and cannot be mistaken
        // for a file.
        case Breakage::Folder: fs::create_directories(file / "inside"); break;
    }
}

TEST_F(ProgramRun, ABrokenFileOfTheStartLeavesTheSettingsAsTheyWere) {
    // The settings as the start finds them: none (a first start would create them), in range, or out of
    // range (the start would bring them into range and write them back).
    enum class Found { None, InRange, OutOfRange };
    struct Case {
        const char* File;  // under the data folder, as the build writes it
        const char* Named;
        Breakage How;
        Found Settings;
    };
    const Case cases[] = {
        {"sys.gpc", "SYS.GPC", Breakage::CutTo4Bytes, Found::None},
        {"sys.gpc", "SYS.GPC", Breakage::CutTo4Bytes, Found::OutOfRange},
        {"uqa/uqa.dge", "uqa\\uqa.DGE", Breakage::CutTo4Bytes, Found::None},
        {"comonse/grd03.wav", "COMONSE\\GRD03.wav", Breakage::Fifo, Found::OutOfRange},
        {"sys_pal.bmp", "SYS_paL.bmp", Breakage::CutTo4Bytes, Found::None},
        {"config.gpc", "CONFIG.GPC", Breakage::Folder, Found::OutOfRange},
        {"title.gpc", "title.GPC", Breakage::Missing, Found::OutOfRange},
        {"title_pal.bmp", "title_paL.bmp", Breakage::Fifo, Found::InRange},
        {"counter.gpc", "counter.GPC", Breakage::Folder, Found::None},
    };
    for (const Case& c : cases) {
        // The trace shows the settings state as its enum number: 0 none, 1 in range, 2 out of
        // range.
        SCOPED_TRACE(std::string(c.File) + ", settings " + std::to_string(static_cast<int>(c.Settings)));
        fs::remove_all(Data());
        fs::create_directory(Data());
        FillData({c.File});
        // The four bytes for a cut file come from the build's own copy of the data, so the start
        // looks like the real file.
        Break(Data() / c.File, c.How, game_run::BuildDataFolder() / c.File);
        const TSaveImage image = EncodeSaveData(DefaultSaveData());
        std::vector<uint8_t> before(image.begin(), image.end());
        if (c.Settings == Found::OutOfRange) {
            before[0] = 0;   // frame skip
            before[1] = 61;  // game speed off the step
            before[4] = 9;   // rounds
        }
        // With Found::None no file is written, so the check after the run can prove that the start
        // did not create one.
        if (c.Settings != Found::None) WriteSettings(before);

        ::testing::internal::CaptureStderr();
        const int status = Run(Started(600));
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(status, kExitLoadError);
        EXPECT_TRUE(AnyBoxContains(std::string("\"") + c.Named + "\"")) << err;
        // A single box proves the load error stopped the start before a first start's welcome and
        // before the out-of-range settings message.
        EXPECT_EQ(plat::MessageBoxCount(), 1)
            << "the failure alone, no welcome and no settings message: " << err;
        if (c.Settings == Found::None) {
            EXPECT_FALSE(fs::exists(SettingsPath())) << "no settings file made";
        } else {
            EXPECT_EQ(SettingsBytes(), before) << "the settings file byte for byte";
        }
        EXPECT_FALSE(plat::DisplayExists());
        // The lock must be free again after every failed start.
        EXPECT_EQ(plat::AcquireInstanceLock(kInstanceLockName), plat::InstanceLock::Acquired);
        plat::ReleaseInstanceLock();
    }
}

TEST_F(ProgramRun, OnlyTheSystemSheetTheSettingsPickIsNeeded) {
    // A cut translucent sheet stops a start with translucency on and is no matter with it off.
    struct Case {
        uint8_t Translucency;
        int Status;
    };
    // Translucency 1 makes the start load the translucent sheet, so the cut copy ends it with a
    // load error naming SYS_AL.GPC. With 0 that sheet is never read, and 30 frames run to the end.
    for (const Case& c : {Case{1, kExitLoadError}, Case{0, kExitDone}}) {
        SCOPED_TRACE(static_cast<int>(c.Translucency));
        fs::remove_all(Data());
        fs::create_directory(Data());
        FillData({"sys_al.gpc"});
        Break(Data() / "sys_al.gpc", Breakage::CutTo4Bytes, game_run::BuildDataFolder() / "sys_al.gpc");
        const TSaveImage image = EncodeSaveData(DefaultSaveData());
        std::vector<uint8_t> file(image.begin(), image.end());
        // Byte 8 of the settings image is the translucency switch.
        file[8] = c.Translucency;
        WriteSettings(file);
        EXPECT_EQ(Run(Started(30)), c.Status);
        // The box naming the sheet appears exactly when the run failed.
        EXPECT_EQ(AnyBoxContains("\"SYS_AL.GPC\""), c.Status == kExitLoadError);
    }
}

TEST_F(ProgramRun, SettingsFileThroughAWholeGame) {
    struct Case {
        const char* Name;
        std::vector<std::pair<size_t, uint8_t>> InFile;
        const char* LeftOut;
        std::vector<std::pair<size_t, uint8_t>> Saved;
    };
    // InFile patches the default image before the run, LeftOut names a data file the run must not
    // need, and Saved lists the bytes expected after the save. Any nonzero translucency is saved
    // as 1. Rounds 0 becomes 1, speed 16 goes back to 60 while 54 is kept, and the spare bytes at
    // 2, 532, 600 and 915 pass through unchanged.
    const Case cases[] = {
        {"translucency 7 plays with the translucent sheet", {{8, 7}}, "sys.gpc", {{8, 1}}},
        {"no translucency needs only the plain sheet", {{8, 0}}, "sys_al.gpc", {{8, 0}}},
        {"rounds 0 played and saved as 1", {{4, 0}}, "", {{4, 1}}},
        {"speed 16 saved as 60", {{1, 16}}, "", {{1, 60}}},
        {"speed 54 kept", {{1, 54}}, "", {{1, 54}}},
        {"spare and reserved bytes kept",
         {{2, 99}, {532, 5}, {600, 6}, {915, 7}},
         "",
         {{2, 99}, {532, 5}, {600, 6}, {915, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(Data());
        std::filesystem::create_directory(Data());
        // Cases with an empty LeftOut expect the full data to be there.
        FillData({c.LeftOut});
        const TSaveImage image = EncodeSaveData(DefaultSaveData());
        std::vector<uint8_t> file(image.begin(), image.end());
        for (const auto& [offset, value] : c.InFile) file[offset] = value;
        WriteSettings(file);
        // Every case must play to the end, because the checks need the file the end of the run
        // saves.
        ASSERT_EQ(Run(Started(30)), kExitDone);
        const std::vector<uint8_t> saved = SettingsBytes();
        ASSERT_EQ(saved.size(), kSaveDataSize);
        for (const auto& [offset, value] : c.Saved) EXPECT_EQ(saved[offset], value) << "offset " << offset;
    }
}

TEST_F(ProgramRun, NoGameDataIsOneMessageNamingTheFolderBeforeAnythingIsShownOrWritten) {
    // Four folders without game data: one that does not exist, a plain file, an empty folder, and
    // a folder holding only an unrelated file.
    const fs::path file = root_ / "a_file";
    std::ofstream(file) << "x";
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "other");
    std::ofstream(root_ / "other" / "notes.txt") << "x";
    for (const fs::path& folder : {root_ / "missing", file, root_ / "empty", root_ / "other"}) {
        SCOPED_TRACE(folder.string());
        // The fakes are reset and the data folder is pointed at directly, so ProgramMain runs
        // without the fixture's own folder.
        Fresh();
        plat::SetDataFolder(folder.string());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ProgramMain(Started(60)), kExitLoadError);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(plat::MessageBoxCount(), 1) << "no welcome box";
        // The whole box text is fixed. It quotes the folder exactly as the path string prints, and
        // there is no welcome box before it.
        EXPECT_EQ(plat::MessageBoxAt(0).text,
                  "no game data in " + folder.string() + ": run the README's first command, or pass --data");
        // Stderr gets the same failure as exactly one line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(fs::exists(folder / kSettingsFileName)) << "no settings file written";
        EXPECT_EQ(plat::AcquireInstanceLock(kInstanceLockName), plat::InstanceLock::Acquired);
        plat::ReleaseInstanceLock();
    }
}

TEST_F(ProgramRun, AFifoUnderTheSystemSheetsNameStopsTheGameNamingIt) {
    FillData({"sys.gpc"});
    // The FIFO takes the sheet's name. The box must name the file and say it is not a regular
    // file.
    ASSERT_EQ(::mkfifo((Data() / "sys.gpc").c_str(), 0600), 0);
    EXPECT_EQ(Run(Started(60)), kExitLoadError);
    EXPECT_TRUE(AnyBoxContains("\"SYS.GPC\"")) << "the box names the file";
    EXPECT_TRUE(AnyBoxContains("not a regular file"));
}

TEST_F(ProgramRun, ASymbolicLinkLoopUnderTheSystemSheetsNameIsToldAsOne) {
    FillData({"sys.gpc"});
    // The relative link points at its own name, so resolving it loops. The box must report the
    // loop and must not report a missing file.
    fs::create_symlink("sys.gpc", Data() / "sys.gpc");
    EXPECT_EQ(Run(Started(60)), kExitLoadError);
    EXPECT_TRUE(AnyBoxContains("\"SYS.GPC\"")) << "the box names the file";
    EXPECT_TRUE(AnyBoxContains("a symbolic link loop"));
    EXPECT_FALSE(AnyBoxContains("not found"));
}

TEST_F(ProgramRun, TemporariesOfKilledSavesGoAtTheNextStartAndLiveOnesStay) {
    FillData({"thessa/none"});  // thessa's folder a real one, its files linked
    // The child exits at once and is reaped, so its pid names a process that had ended when the
    // run starts.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    // Each kind of file the game saves, beside it.
    const std::vector<std::string> stale = {".SD001,CFG." + dead + ".0.tmp",
                                            ".tunneltable.tbl." + dead + ".1.tmp",
                                            ".VEK2#3.FLG." + dead + ".0.tmp", ".SNAP4.bmp." + dead + ".0.tmp",
                                            "thessa/.THESSA_EPA2.bmp." + dead + ".0.tmp"};
    // Kept: a pid that is alive, a temporary for a file the game does not save, and a snapshot
    // temporary in a folder where snapshots are not saved.
    const std::vector<std::string> kept = {
        ".SD001,CFG.1.0.tmp",  // process 1 runs as long as the machine does
        ".notes.txt." + dead + ".0.tmp",
        "thessa/.SNAP4.bmp." + dead + ".0.tmp",
    };
    for (const std::string& name : stale) std::ofstream(Data() / name) << "half";
    for (const std::string& name : kept) std::ofstream(Data() / name) << "half";
    ASSERT_EQ(Run(Started(10)), kExitDone);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(Data() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(Data() / name)) << name;
}

TEST_F(ProgramRun, SettingsThatCannotBeSavedAtTheEndAreToldOnceAndTheOldFileStays) {
    FillData();
    const TSaveImage image = EncodeSaveData(DefaultSaveData());
    const std::vector<uint8_t> before(image.begin(), image.end());
    WriteSettings(before);
    int status = 0;
    {
        // A disk that is full (works for root too, unlike a read-only folder).
        const TFileSizeLimit diskFull(100);
        ASSERT_TRUE(diskFull.Active());
        status = Run(Started(30));
    }
    // A failed final save does not change the exit status.
    EXPECT_EQ(status, kExitDone);
    int32_t told = 0;
    for (int32_t i = 0; i < plat::MessageBoxCount(); ++i) {
        const std::string& text = plat::MessageBoxAt(i).text;
        if (text.find("the settings were not saved") == std::string::npos) continue;
        ++told;
        // The one box about the failed save must name the settings file.
        EXPECT_NE(text.find(kSettingsFileName), std::string::npos) << text;
    }
    EXPECT_EQ(told, 1);
    // The failed write leaves the old file whole rather than cutting it short.
    EXPECT_EQ(SettingsBytes(), before);
}

// How many boxes say that the settings were not saved.
int32_t FailedSettingsSaves() {
    int32_t told = 0;
    for (int32_t i = 0; i < plat::MessageBoxCount(); ++i)
        told += plat::MessageBoxAt(i).text.find("the settings were not saved") != std::string::npos ? 1 : 0;
    return told;
}

TEST_F(ProgramRun, AReadOnlyDataFolderTellsTheFailedSettingsSaveOnceAndWelcomesNobody) {
    if (::geteuid() == 0)
        GTEST_SKIP()
            << "root writes into a read-only folder; the full-disk and read-only file tests cover this";
    FillData();
    const TSaveImage image = EncodeSaveData(DefaultSaveData());
    const std::vector<uint8_t> before(image.begin(), image.end());
    // Runs once with an existing settings file and once without one.
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "a settings file" : "no settings file");
        fs::remove(SettingsPath());
        if (withFile) WriteSettings(before);
        // Owner write is taken off the data folder only for the run and put back before the
        // checks, so later steps can write there again.
        fs::permissions(Data(), fs::perms::owner_write, fs::perm_options::remove);
        const int status = Run(Started(30));
        fs::permissions(Data(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(status, kExitDone);
        EXPECT_EQ(FailedSettingsSaves(), 1);
        // The quoted text must not appear because no file was made, as the failure message says.
        EXPECT_FALSE(AnyBoxContains("新規作成")) << "no file was made";
        if (withFile) {
            EXPECT_EQ(SettingsBytes(), before);
        } else {
            EXPECT_FALSE(fs::exists(SettingsPath()));
        }
    }
}

TEST_F(ProgramRun, ANewSettingsFileThatCannotBeWrittenIsToldOnceWithoutAWelcome) {
    // A full disk stops root as well as anyone: the first start cannot make the file.
    FillData();
    int status = 0;
    {
        // The first start cannot create the file while the size limit holds, so the one box is the
        // failed save and the welcome never appears.
        const TFileSizeLimit diskFull(100);
        ASSERT_TRUE(diskFull.Active());
        status = Run(Started(30));
    }
    EXPECT_EQ(status, kExitDone);
    ASSERT_EQ(plat::MessageBoxCount(), 1) << "the failed save alone";
    EXPECT_EQ(FailedSettingsSaves(), 1);
    EXPECT_NE(plat::MessageBoxAt(0).caption, "*** W E L C O M E ***");
    EXPECT_FALSE(fs::exists(SettingsPath()));
}

TEST_F(ProgramRun, ASettingsFileMadeReadOnlyStaysAsItIsAndItsFailedSaveIsToldOnce) {
    FillData();
    const TSaveImage image = EncodeSaveData(DefaultSaveData());
    // Rounds 2 is in range. Rounds 9 also makes the start report the range, which gives a second
    // box.
    for (const uint8_t rounds : {uint8_t{2}, uint8_t{9}}) {
        // Rounds 9 is out of range: the start would write the file back as well as the end.
        SCOPED_TRACE(static_cast<int>(rounds));
        fs::remove(SettingsPath());
        std::vector<uint8_t> before(image.begin(), image.end());
        before[4] = rounds;
        WriteSettings(before);
        // The file becomes read-only for owner and group. The run must leave both its bytes and
        // these bits as they were.
        const fs::perms bits = fs::perms::owner_read | fs::perms::group_read;
        fs::permissions(SettingsPath(), bits);
        EXPECT_EQ(Run(Started(30)), kExitDone);
        EXPECT_EQ(FailedSettingsSaves(), 1);
        EXPECT_TRUE(AnyBoxContains("read-only"));
        EXPECT_EQ(plat::MessageBoxCount(), rounds == 9 ? 2 : 1) << "and the range, when it was out of it";
        EXPECT_EQ(SettingsBytes(), before);
        EXPECT_EQ(fs::status(SettingsPath()).permissions(), bits);
        // Owner write is put back after the checks so later steps can work with the file again.
        fs::permissions(SettingsPath(), fs::perms::owner_write, fs::perm_options::add);
    }
}

// How many boxes name the settings file.
int32_t SettingsMessages() {
    int32_t told = 0;
    for (int32_t i = 0; i < plat::MessageBoxCount(); ++i)
        told += plat::MessageBoxAt(i).text.find(kSettingsFileName) != std::string::npos ? 1 : 0;
    return told;
}

TEST_F(ProgramRun, ASettingsFileThatCannotBeReadIsLeftAsItWasByAWholeRun) {
    // The player's settings, keys and launch count are in the file; a run that could not read it plays
    // on the defaults and must not write them over it at the end.
    CopyData();
    const TSaveImage image = EncodeSaveData(DefaultSaveData());
    std::vector<uint8_t> before(image.begin(), image.end());
    // Values unlike the defaults, so a run that wrote its defaults over the file would change
    // these bytes.
    before[kGameSpeedOffset] = 93;
    before[0] = 3;  // FrameSkip
    before[kLaunchCountOffset] = 41;
    WriteSettings(before);

    // A disk that fails to read it.
    Fresh();
    plat::InjectReadError(kSettingsFileName, EIO);
    EXPECT_EQ(ProgramMain(Started(60)), kExitDone);
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(SettingsMessages(), 1);
    EXPECT_TRUE(AnyBoxContains("this run does not save them"));

    // A file its owner may only write, read by that owner (root would read it): made in a child process
    // as an ordinary user, who owns the folders the game writes into.
    fs::permissions(SettingsPath(), fs::perms::owner_write);
    fs::permissions(root_, fs::perms::others_exec, fs::perm_options::add);
    // When a second user exists, the data folder, the runtime folder, the settings file and
    // everything in the runtime folder, the lock among them, are handed to that user.
    if (const std::optional<other_user::TUser> user = other_user::SecondUser()) {
        std::vector<fs::path> theirs = {Data(), Runtime(), SettingsPath()};
        for (const auto& entry : fs::directory_iterator(Runtime()))
            theirs.push_back(entry.path());  // the lock
        for (const fs::path& path : theirs) ASSERT_EQ(::chown(path.c_str(), user->Uid, user->Gid), 0) << path;
    }
    // 0 as it should be; else what went wrong.
    const int result = other_user::RunAsOrdinaryUser([this] {
        if (Run(Started(60)) != kExitDone) return 1;
        if (plat::MessageBoxCount() != 1 || SettingsMessages() != 1) return 2;
        return AnyBoxContains("Permission denied") && AnyBoxContains("this run does not save them") ? 0 : 3;
    });
    ASSERT_NE(result, -1) << "could not run as an ordinary user";
    EXPECT_EQ(result, 0) << "1 the run failed, 2 not told once, 3 told something else";
    // Owner read and write are put back so the test can read the bytes itself.
    fs::permissions(SettingsPath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SettingsBytes(), before);
    // A save that was refused must not leave a temporary behind.
    for (const auto& entry : fs::directory_iterator(Data()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

TEST_F(ProgramRun, ALinkedSettingsFileIsUpdatedWhereItLies) {
    FillData();
    const fs::path real = root_ / "kept" / "settings.bin";
    fs::create_directories(real.parent_path());
    const TSaveImage image = EncodeSaveData(DefaultSaveData());
    std::ofstream(real, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // The settings path is a link to a 0600 file outside the data folder.
    fs::create_symlink(real, SettingsPath());
    // After each of the two runs the path must still be a link, the real file must hold the new
    // launch count, and its 0600 bits must be kept. Because a file already existed, there is never
    // a welcome box.
    for (const int32_t launches : {1, 2}) {
        ASSERT_EQ(Run(Started(30)), kExitDone);
        EXPECT_TRUE(fs::is_symlink(SettingsPath()));
        EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), launches);
        EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(plat::MessageBoxCount(), 0);
}

TEST_F(ProgramRun, SecondCopyIsWarnedAwayAndTouchesNothing) {
    FillData();
    const std::string lockPath = plat::InstanceLockPath(kInstanceLockName);
    // The test takes the same exclusive flock the program uses, and holds it until Run returns.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const int status = Run(Started(600));
    close(fd);
    // The second copy gets exactly one warning box with these exact texts, and creates no settings
    // file.
    EXPECT_EQ(status, kExitSecondInstance);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "あきまへん");
    EXPECT_EQ(plat::MessageBoxAt(0).text, "だから二重起動は出来ないって言ってるだろうがこの田ゴ作がァ！！");
    EXPECT_EQ(plat::MessageBoxAt(0).icon, plat::BoxIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(ProgramRun, LightPunchAtTheTitleFightsTheComputerAndComesBack) {
    FillData();
    // Player 1's light punch is numeric keypad 1, heavy punch keypad 2: light punch on the title's first
    // item, then heavy punch decides both sides on the fighter select and on the colour select.
    const std::string script =
        "500 key 0x61 down\n550 key 0x61 up\n"
        "1500 key 0x62 down\n1550 key 0x62 up\n"
        "3000 key 0x62 down\n3050 key 0x62 up\n";
    // Seen is cleared and the fakes are reset before the script is loaded. The observer is set
    // only for this run and cleared afterwards.
    Seen.clear();
    Fresh();
    std::string error;
    ASSERT_TRUE(plat::LoadInputScriptText(script, "script", &error)) << error;
    FrameObserver = RecordTag;
    ASSERT_EQ(ProgramMain(Started(40000)), kExitDone);
    FrameObserver = nullptr;
    EXPECT_GT(Count(TFrameTag::Round), 0);
    // GAME > START's seven loading pictures, then the title.
    ASSERT_GT(Seen.size(), 7u);
    // The first seven recorded frames must all be Loading, then the title at index 7, and the run
    // must end back on the title.
    EXPECT_EQ(std::count(Seen.begin(), Seen.begin() + 7, TFrameTag::Loading), 7);
    EXPECT_EQ(Seen[7], TFrameTag::Title);
    EXPECT_EQ(Seen.back(), TFrameTag::Title);
    EXPECT_EQ(FighterRecords[0].IsComputer, 0);
    EXPECT_EQ(FighterRecords[1].IsComputer, 0);
    EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 1);
}

TEST_F(ProgramRun, ExitItemAtTheTitleLeavesAndSaves) {
    FillData();
    // Down four times to the exit item (arrow down 0x28), then light punch.
    std::string script;
    // Arrow down is pressed at frames 500, 600, 700 and 800 and held for 50 frames each. Light
    // punch follows at 1000 and is never released.
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t at = 500 + 100 * i;
        script += std::to_string(at) + " key 0x28 down\n" + std::to_string(at + 50) + " key 0x28 up\n";
    }
    script += "1000 key 0x61 down\n";
    Seen.clear();
    Fresh();
    std::string error;
    ASSERT_TRUE(plat::LoadInputScriptText(script, "script", &error)) << error;
    FrameObserver = RecordTag;
    ASSERT_EQ(ProgramMain(Started(100000)), kExitDone);
    FrameObserver = nullptr;
    // Choosing exit ends the run well before the 100000-frame limit, after exactly 60 farewell
    // frames and 120 fade frames. It does not raise the platform's exit request, and the launch is
    // still saved.
    EXPECT_LT(ProgramFramesCounted(), 400);
    EXPECT_EQ(Count(TFrameTag::Farewell), 60);
    EXPECT_EQ(Count(TFrameTag::Fade), 120);
    EXPECT_FALSE(plat::ExitRequested());
    EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 1);
}

TEST_F(ProgramRun, HotKeysOfTheRunningGame) {
    FillData();
    // F10 then F4 (0x79, 0x73).
    ASSERT_EQ(Run(Started(100000), "300 key 0x79 down\n310 key 0x79 up\n500 key 0x73 down\n"), kExitDone);
    // The run ends early, leaves exactly one file whose name starts with SNAP in the data folder,
    // and saves the launch.
    EXPECT_LT(ProgramFramesCounted(), 100);
    int32_t shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
        shots += entry.path().filename().string().rfind("SNAP", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 1);
}

// Records every command the song player sends, in order. RecordMidi answers 0 to each one and
// ignores the flag.
std::vector<std::string> MidiSent;
int32_t RecordMidi(std::string_view command, bool) {
    MidiSent.emplace_back(command);
    return 0;
}
// Set when any title frame sees StopMidiPlayer installed as the player's stop hook.
bool PlayerStopHookedDuringTitle = false;
void NoteStopHook(TFrameTag tag) {
    if (tag == TFrameTag::Title && MidiPlayerStop == StopMidiPlayer) PlayerStopHookedDuringTitle = true;
}

TEST_F(ProgramRun, SongPlayerLivesFromTheDevicesToTheEndOfTheTitle) {
    FillData();
    Fresh();
    MidiSent.clear();
    PlayerStopHookedDuringTitle = false;
    // Commands go to the recorder for this run only, and the real sender is restored afterwards.
    SetMidiSender(RecordMidi);
    FrameObserver = NoteStopHook;
    ASSERT_EQ(ProgramMain(Started(60)), kExitDone);
    FrameObserver = nullptr;
    SetMidiSender(nullptr);
    // Exactly four commands, from open to close. The player and its stop hook are both cleared by
    // the end of the run.
    const std::vector<std::string> expected = {"open \"\"", "play \"\" notify", "stop \"\"", "close \"\""};
    EXPECT_EQ(MidiSent, expected);
    EXPECT_TRUE(PlayerStopHookedDuringTitle);
    EXPECT_EQ(MidiPlayer, nullptr);
    EXPECT_EQ(MidiPlayerStop, nullptr);
}

TEST_F(ProgramRun, WholeGameFreesWhatItMade) {
    // Skipped in builds where operator new does not go through the leak counter.
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "operator new is not counted in this build";
    FillData();
    Fresh();
    // The counter is installed after the data and fakes are set up, so only the run's own
    // allocations are counted.
    InstallLeakCounter();
    const int status = ProgramMain(Started(600));
    // The recorded boxes are dropped before the count is taken, so what the fake keeps for them is
    // not counted.
    plat::ForgetMessageBoxes();
    const int32_t leaks = RemoveLeakCounter();
    EXPECT_EQ(status, kExitDone);
    EXPECT_EQ(leaks, 0);
}

TEST(ProgramOptions, ParsesTheGameOptionsAndRefusesTheRest) {
    struct Case {
        std::vector<const char*> Args;
        bool Ok;
        bool Start;
        int64_t Frames;
        bool Demo;
    };
    // Frames accepts 0 and refuses a missing value, a negative number, trailing text, and a value
    // that overflows. Help ends the parse, so options after it are not checked, but an unknown
    // option before it still fails.
    const Case cases[] = {
        {{}, true, false, -1, false},
        {{"--start"}, true, true, -1, false},
        {{"--frames", "600", "--start"}, true, true, 600, false},
        {{"--frames", "0"}, true, false, 0, false},
        {{"--demo"}, true, false, -1, true},
        {{"--frames"}, false, false, -1, false},
        {{"--frames", "-1"}, false, false, -1, false},
        {{"--frames", "12x"}, false, false, -1, false},
        {{"--frames", "99999999999999999999"}, false, false, -1, false},
        {{"--begin"}, false, false, -1, false},
        {{"--help"}, true, false, -1, false},
        {{"-h"}, true, false, -1, false},
        {{"--start", "--help", "--begin"}, true, true, -1, false},  // the help ends the parse
        {{"--begin", "--help"}, false, false, -1, false},
    };
    for (const Case& c : cases) {
        // argv carries a program name first and a trailing null, and argc leaves the null out.
        std::vector<char*> argv = {const_cast<char*>("torve")};
        for (const char* a : c.Args) argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        TProgramOptions o;
        std::string error;
        const bool ok = ParseProgramOptions(static_cast<int>(argv.size() - 1), argv.data(), &o, &error);
        const std::string what = c.Args.empty() ? "(none)" : c.Args[0];
        EXPECT_EQ(ok, c.Ok) << what;
        // A refused parse only has to give a reason. The option fields are not checked in that
        // case.
        if (!ok) {
            EXPECT_FALSE(error.empty()) << what;
            continue;
        }
        EXPECT_EQ(o.Start, c.Start) << what;
        EXPECT_EQ(o.Frames, c.Frames) << what;
        EXPECT_EQ(o.Demo, c.Demo) << what;
        // Help is expected exactly when --help or -h appears anywhere in the arguments.
        const bool help = std::any_of(c.Args.begin(), c.Args.end(), [](const char* a) {
            return std::string(a) == "--help" || std::string(a) == "-h";
        });
        EXPECT_EQ(o.Help, help) << what;
    }
}

}  // namespace
