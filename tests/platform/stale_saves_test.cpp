// The start's clean-up of what killed saves left: their temporaries go, and nothing else does, however
// the data folder's links reach into folders that are not the game's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/platform/scratch_folders.h"
#include "tests/support/other_user.h"

namespace fs = std::filesystem;

namespace {

using scratch::DeadProcessId;
using scratch::KilledSave;
using scratch::MakeShared;
using scratch::Temporaries;
using CleanUpTest = scratch::ScratchFolders;

// What the game saves, as the start tells the clean-up: the settings, the replay slots, the tunnel table
// and the palette files of three fighters, one with a name so long that its files' temporaries are cut
// short.
const std::string kLongFighter(240, 'F');
const plat::TSavedFile kSaved[] = {
    {plat::Root::Current, "SD001,CFG", 0, -1, ""},
    {plat::Root::Executable, "VEK2#", 0, 89, ".FLG"},
    {plat::Root::Executable, "tunneltable.tbl", 0, -1, ""},
    {plat::Root::Current, "THESSA\\THESSA_EPA", 1, 20, ".bmp"},
    {plat::Root::Current, "wyx\\wyx_EPA", 1, 20, ".bmp"},
    {plat::Root::Current, kLongFighter + "\\" + kLongFighter + "_EPA", 1, 20, ".bmp"},
};

int32_t CleanUp() { return plat::RemoveStaleTemporaryFiles(kSaved); }

// The name a killed save of base by process pid leaves, cut short as the save cuts it.
std::string TemporaryOf(const std::string& base, const std::string& pid, int attempt) {
    std::string tail = ".";
    tail += pid;
    tail += ".";
    tail += std::to_string(attempt);
    tail += ".tmp";
    std::string name = ".";
    name += base.substr(0, NAME_MAX - 1 - tail.size());
    return name + tail;
}

TEST_F(CleanUpTest, OnlyTheTemporariesOfTheGamesOwnFilesGoAndOnlyBesideThem) {
    const std::string dead = std::to_string(DeadProcessId());
    const std::string self = std::to_string(::getpid());
    const std::string& longFighter = kLongFighter;
    // The data folder reaches, through links: the settings and a replay kept elsewhere, a fighter's
    // folder kept elsewhere, and a folder of the user's own that no save writes into (nor would, had it a
    // fighter's name: no fighter has).
    for (const char* folder : {"kept/deeper", "fighters/wyx", "own", "data/thessa/deeper"})
        fs::create_directories(base_ / folder);
    fs::create_directories(data() / longFighter);
    fs::create_symlink("../kept/settings.bin", data() / "SD001,CFG");  // a file not made yet
    fs::create_symlink("hop", data() / "VEK2#1.FLG");                  // two links to the file
    fs::create_symlink("../kept/replay.flg", data() / "hop");
    fs::create_symlink("../fighters/wyx", data() / "wyx");
    fs::create_symlink("../own", data() / "mine");
    struct Case {
        std::string path;  // under base_
        bool removed;
    };
    const Case cases[] = {
        // Hidden, named after a file the game saves, the process and an attempt number, ending in .tmp,
        // beside the file: as every save names them.
        {"data/.SD001,CFG." + dead + ".0.tmp", true},
        {"data/.sd001,cfg." + dead + ".1.tmp", true},  // the name as it is spelt on disk
        {"data/.tunneltable.tbl." + dead + ".7.tmp", true},
        {"data/.VEK2#5.FLG." + dead + ".12.tmp", true},
        {"data/.VEK2#89.FLG." + dead + ".0.tmp", true},
        {"data/thessa/.THESSA_EPA1.bmp." + dead + ".0.tmp", true},
        {"data/thessa/.thessa_epa20.bmp." + dead + ".2.tmp", true},
        {"fighters/wyx/.WYX_EPA3.bmp." + dead + ".0.tmp", true},
        {"data/" + longFighter + "/" + TemporaryOf(longFighter + "_EPA1.bmp", dead, 3), true},
        {"kept/.settings.bin." + dead + ".0.tmp", true},
        {"kept/.replay.flg." + dead + ".3.tmp", true},
        // A save under way, here or in another process.
        {"data/.SD001,CFG.1.0.tmp", false},
        {"data/.SD001,CFG." + self + ".0.tmp", false},
        {"kept/.settings.bin." + self + ".0.tmp", false},
        // Not a temporary's name.
        {"data/SD001,CFG." + dead + ".0.tmp", false},
        {"data/." + dead + ".0.tmp", false},
        {"data/.SD001,CFG." + dead + ".x.tmp", false},
        {"data/.SD001,CFG." + dead + ".0.tmp.bak", false},
        {"data/.hidden", false},
        // What a refused save kept aside.
        {"data/.VEK2#7.FLG." + dead + ".0.kept", false},
        // No file the game saves, or not where the game saves it.
        {"data/.notes.txt." + dead + ".0.tmp", false},
        {"data/.VEK2#90.FLG." + dead + ".0.tmp", false},
        {"data/.VEK2#05.FLG." + dead + ".0.tmp", false},
        {"data/.THESSA_EPA1.bmp." + dead + ".0.tmp", false},
        {"data/thessa/.SD001,CFG." + dead + ".0.tmp", false},
        {"data/thessa/.WYX_EPA1.bmp." + dead + ".0.tmp", false},
        {"data/thessa/.THESSA_EPA21.bmp." + dead + ".0.tmp", false},
        {"data/thessa/deeper/.THESSA_EPA1.bmp." + dead + ".0.tmp", false},
        {"kept/.other.bin." + dead + ".0.tmp", false},
        {"kept/deeper/.settings.bin." + dead + ".0.tmp", false},
        {"own/.photo.jpg." + dead + ".0.tmp", false},
        {"own/.SD001,CFG." + dead + ".0.tmp", false},
        {"own/.mine." + dead + ".0.tmp", false},
        {"own/.mine_EPA1.bmp." + dead + ".0.tmp", false},
    };
    int32_t removed = 0;
    for (const Case& c : cases) {
        std::ofstream(base_ / c.path) << "half";
        removed += c.removed ? 1 : 0;
    }
    // Under a temporary's name, but no save's own: a save's temporary is a regular file its owner may
    // write.
    const std::string readOnly = "data/.VEK2#6.FLG." + dead + ".0.tmp";
    std::ofstream(base_ / readOnly) << "kept";
    fs::permissions(base_ / readOnly, fs::perms::owner_read);
    const std::string folder = "data/.VEK2#8.FLG." + dead + ".0.tmp";
    fs::create_directories(base_ / folder);
    const std::string fifo = "data/.VEK2#9.FLG." + dead + ".0.tmp";
    ASSERT_EQ(::mkfifo((base_ / fifo).c_str(), 0600), 0);

    EXPECT_EQ(CleanUp(), removed);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(base_ / c.path), !c.removed) << c.path;
    for (const std::string& kept : {readOnly, folder, fifo}) EXPECT_TRUE(fs::exists(base_ / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(data() / "SD001,CFG"));
    EXPECT_TRUE(fs::is_symlink(data() / "mine"));

    plat::SetDataFolder((base_ / "missing").string());
    EXPECT_EQ(CleanUp(), 0);
}

TEST_F(CleanUpTest, AnotherUsersFilesStayEvenWhereRootCouldRemoveThem) {
    const std::optional<other_user::TUser> other = other_user::SecondUser();
    if (!other) GTEST_SKIP() << "no second user to own files (needs root and a user nobody)";
    // A shared folder (sticky, writable by all) where a fighter's folder and the settings are kept.
    const std::string dead = std::to_string(DeadProcessId());
    const fs::path shared = base_ / "shared";
    MakeShared(shared);
    fs::create_symlink("../shared", data() / "wyx");
    fs::create_symlink("../shared/settings.bin", data() / "SD001,CFG");
    struct Case {
        fs::path path;
        bool theirs;  // owned by the other user, else by the user running the test
        bool removed;
    };
    const Case cases[] = {
        {shared / (".settings.bin." + dead + ".0.tmp"), true, false},
        {shared / (".settings.bin." + dead + ".1.tmp"), false, true},
        {shared / (".wyx_EPA1.bmp." + dead + ".0.tmp"), true, false},
        {shared / (".wyx_EPA2.bmp." + dead + ".0.tmp"), false, true},
        {shared / (".photo.jpg." + dead + ".0.tmp"), false, false},
        {data() / (".VEK2#1.FLG." + dead + ".0.tmp"), true, false},
    };
    for (const Case& c : cases) {
        std::ofstream(c.path) << "half";
        fs::permissions(c.path, fs::perms::owner_read | fs::perms::owner_write);
        if (c.theirs) {
            ASSERT_EQ(::chown(c.path.c_str(), other->Uid, other->Gid), 0);
        }
    }
    EXPECT_EQ(CleanUp(), 2);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
}

TEST_F(CleanUpTest, AKilledSaveLeavesItsTemporaryUnderTheNameTheCleanUpKnows) {
    // A save killed between its write and its rename: its temporary stays behind. Stand in for the
    // killed process with a child that stops itself in the middle of the write. A name at the system's
    // limit gives the temporary only its start, and the clean-up knows that one too.
    for (const std::string& name : {std::string("SD001,CFG"), std::string(NAME_MAX, 'L')}) {
        SCOPED_TRACE(name.size());
        pid_t child = 0;
        ASSERT_TRUE(KilledSave(name, &child));
        const std::vector<std::string> left = Temporaries(data());
        ASSERT_EQ(left.size(), 1u) << "the killed save leaves its temporary";
        EXPECT_EQ(left[0], TemporaryOf(name, std::to_string(child), 0));
        const plat::TSavedFile saved[] = {{plat::Root::Executable, name, 0, -1, ""}};
        EXPECT_EQ(plat::RemoveStaleTemporaryFiles(saved), 1);
        EXPECT_TRUE(Temporaries(data()).empty());
    }
}

TEST_F(CleanUpTest, AKilledSaveThroughALinkLeavesItsTemporaryWhereTheNextStartFindsIt) {
    // The settings kept elsewhere through a link, and a fighter folder that is a link: a save killed
    // between its temporary and its rename leaves the temporary beside the real file, outside the data
    // folder; the clean-up follows the data folder's links to it.
    fs::create_directories(base_ / "kept");
    fs::create_directories(base_ / "fighters" / "thessa");
    fs::create_symlink("../kept/settings.bin", data() / "SD001,CFG");
    fs::create_symlink("../fighters/thessa", data() / "thessa");
    fs::create_symlink("../../kept/THESSA_EPA2.bmp", base_ / "fighters" / "thessa" / "THESSA_EPA2.bmp");
    struct Case {
        const char* name;    // the save's name under the data folder
        const char* folder;  // under base_: where its temporary is left
    };
    for (const Case c : {Case{"SD001,CFG", "kept"}, Case{"THESSA\\THESSA_EPA1.bmp", "fighters/thessa"},
                         Case{"thessa\\thessa_epa2.bmp", "kept"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(KilledSave(c.name));
        ASSERT_EQ(Temporaries(base_ / c.folder).size(), 1u) << "the killed save leaves its temporary";
        EXPECT_EQ(CleanUp(), 1);
        EXPECT_TRUE(Temporaries(base_ / c.folder).empty());
    }
}

}  // namespace
