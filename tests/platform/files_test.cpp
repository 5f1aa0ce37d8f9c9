/*
 * Tests the platform file layer against real scratch folders. They cover case-insensitive lookup
 * of names written with backslashes or slashes under the two data roots, refusal of names that
 * would leave the root, atomic replacement of saves and of command-line paths, and capped whole
 * and prefix reads. They also cover refusal of what a save must not read or replace: non-regular
 * files, link loops, process descriptors, read-only files and links another user planted in a
 * shared folder. Each test runs in the ScratchFolders fixture, whose base_ holds data(), the
 * folder both roots start at. Two tests need root and a second user and skip without them.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_folder.h"
#include "platform/reset.h"
#include "tests/platform/scratch_folders.h"
#include "tests/support/other_user.h"

namespace fs = std::filesystem;

namespace {

using scratch::Bytes;
using scratch::ContentAt;
using scratch::MakeShared;
using scratch::Temporaries;
using FilesTest = scratch::ScratchFolders;

// Each component of the name is looked up on its own, without case, and either separator is
// accepted. The same table must hold for both roots because both start at data(), as the roots
// test checks. "THESSA.DG" and "THESSA.DGE.bak" show a component must match whole, not as a
// prefix. "thessa" shows a folder resolves as well as a file.
TEST_F(FilesTest, ResolveMatchesEachComponentWithoutCase) {
    Make("thessa/thessa.dge");
    Make("title_pal.bmp");
    Make("COMONSE/CHOICE.wav");
    Make("bgm/Stage1.wav");
    struct Case {
        const char* name;
        const char* expected;  // under the data folder; null = nothing
    };
    const Case cases[] = {
        {"THESSA\\THESSA.DGE", "thessa/thessa.dge"},
        {"thessa\\thessa.DGE", "thessa/thessa.dge"},
        {"thessa/thessa.dge", "thessa/thessa.dge"},
        {"Thessa/THESSA.dge", "thessa/thessa.dge"},
        {"title_paL.bmp", "title_pal.bmp"},
        {"TITLE_PAL.BMP", "title_pal.bmp"},
        {"comonse\\choice.WAV", "COMONSE/CHOICE.wav"},
        {"BGM\\STAGE1.WAV", "bgm/Stage1.wav"},
        {"thessa", "thessa"},
        {"THESSA\\THESSA.DG", nullptr},
        {"THESSA\\THESSA.DGE.bak", nullptr},
        {"missing.bmp", nullptr},
        {"title_pal.bmp\\x", nullptr},  // a file is no folder
    };
    for (const Case& c : cases) {
        // The name is streamed after each check so a failing row says which input it was.
        EXPECT_EQ(plat::Resolve(plat::Root::Current, c.name), Expect(c.expected)) << c.name;
        EXPECT_EQ(plat::Resolve(plat::Root::Executable, c.name), Expect(c.expected)) << c.name;
    }
}

// Names with ".", "..", a leading separator, a drive, a doubled or trailing separator, an empty
// name or an embedded NUL are refused by every entry point, not normalised.
// "thessa\\..\\title_pal.bmp" would land back inside the root and is still refused, so the rule is
// about how the name is spelled, not where it leads.
TEST_F(FilesTest, NamesNeverLeaveTheRoot) {
    // Every target below exists, so only the refusal keeps them out.
    Make("thessa/thessa.dge");
    Make("title_pal.bmp");
    // base_ is the parent of data(), so "..\\x" and "../x" would reach this file if they were
    // followed.
    std::ofstream(base_ / "x") << "outside";
    // An absolute path to a file that really lies inside the data folder, refused all the same.
    const std::string absolute = (data() / "title_pal.bmp").string();
    // Built with += so the NUL stays inside the std::string; a string literal would stop at it and
    // leave a valid name.
    std::string withNul("title_pal.bmp");
    withNul += '\0';
    withNul += "x";
    // The backslash entry further down replaces the absolute path's leading '/' with '\\', giving
    // the same path in the game's own spelling.
    const std::string names[] = {
        "..\\x",
        "../x",
        "thessa\\..\\..\\x",
        "thessa\\..\\title_pal.bmp",
        ".\\title_pal.bmp",
        "thessa\\.\\thessa.dge",
        absolute,
        std::string("\\").append(absolute, 1),
        "/etc/passwd",
        "thessa\\\\thessa.dge",
        "thessa\\",
        "",
        "C:\\title_pal.bmp",
        withNul,
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Every entry point is tried for each name, so a refusal done in only one of them would
        // show here.
        EXPECT_EQ(plat::Resolve(plat::Root::Current, name), std::nullopt);
        EXPECT_EQ(plat::ResolveForWrite(plat::Root::Current, name), std::nullopt);
        EXPECT_FALSE(plat::FileExists(plat::Root::Current, name));
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(plat::ReadWholeFile(plat::Root::Current, name, &out, &error));
        EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, name, Bytes("new"), &error));
    }
    // The file still holds what Make put there and no "new" file appeared beside the data folder,
    // so no refused write reached the disk.
    EXPECT_EQ(Content("title_pal.bmp"), "x");
    EXPECT_FALSE(fs::exists(base_ / "new"));
}

// When several entries differ only in case, the one spelled exactly as asked wins; otherwise the
// bytewise smallest is taken. For "sOUND.wav" the candidates are "SOUND.wav", "Sound.wav" and
// "sound.wav"; 'S' (0x53) sorts before 's' (0x73), and 'O' (0x4F) before 'o' (0x6F), so
// "SOUND.wav" wins. For folders, "VOICE" picks "Voice" over "voice" the same way.
TEST_F(FilesTest, ExactSpellingWinsElseTheBytewiseSmallest) {
    Make("Sound.wav");
    Make("sound.wav");
    Make("SOUND.wav");
    Make("Voice/a.wav");
    Make("voice/b.wav");
    const char* cases[][2] = {
        {"sound.wav", "sound.wav"},      {"Sound.wav", "Sound.wav"},      {"SOUND.wav", "SOUND.wav"},
        {"sOUND.wav", "SOUND.wav"},      {"SOUND.WAV", "SOUND.wav"},      {"voice\\b.wav", "voice/b.wav"},
        {"Voice\\a.wav", "Voice/a.wav"}, {"VOICE\\a.wav", "Voice/a.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Resolve(plat::Root::Current, c[0]), Expect(c[1])) << c[0];
    }
}

// ResolveForWrite reuses the on-disk spelling of every component that already exists and keeps the
// caller's spelling for the rest. "NewDir\\Sub\\x.bmp" resolves even though neither folder exists,
// so resolution alone does not require the folders. The write test further down shows that
// WriteFileAtomic does.
TEST_F(FilesTest, WritesReuseExistingFoldersAndFiles) {
    Make("thessa/thessa.dge");
    Make("Title_PAL.bmp");
    Make("snap/a.bmp");
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"THESSA\\THESSA_EPA1.bmp", "thessa/THESSA_EPA1.bmp"},
        {"THESSA\\THESSA.DGE", "thessa/thessa.dge"},
        {"title_pal.BMP", "Title_PAL.bmp"},
        {"NewDir\\Sub\\x.bmp", "NewDir/Sub/x.bmp"},
        {"SNAP", "snap"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::ResolveForWrite(plat::Root::Current, c.name), Expect(c.expected)) << c.name;
    }

    std::string error;
    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "THESSA\\THESSA_EPA1.bmp", Bytes("pal"), &error))
        << error;
    EXPECT_EQ(Content("thessa/THESSA_EPA1.bmp"), "pal");
    // The listing is unchanged apart from the file inside "thessa": no second "THESSA" folder and
    // no leftover temporary.
    EXPECT_EQ(Listing(), (std::set<std::string>{"thessa", "Title_PAL.bmp", "snap"}));

    // A differently cased name replaces the existing "Title_PAL.bmp" in place instead of adding a
    // second file beside it.
    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "TITLE_pal.bmp", Bytes("new"), &error)) << error;
    EXPECT_EQ(Content("Title_PAL.bmp"), "new");
    EXPECT_EQ(Listing(), (std::set<std::string>{"thessa", "Title_PAL.bmp", "snap"}));
}

// A 916-byte file replaced by 5 bytes must end up exactly 5 bytes long, so no tail of the old
// content may survive. An empty vector must give a zero-length file.
TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    Make("SD001,CFG", std::string(916, 'o'));
    std::string error;
    const std::vector<uint8_t> next = Bytes("short");
    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "sd001,cfg", next, &error)) << error;
    EXPECT_EQ(Content("SD001,CFG"), "short");
    EXPECT_EQ(Listing(), std::set<std::string>{"SD001,CFG"});

    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "SD001,CFG", {}, &error)) << error;
    EXPECT_EQ(fs::file_size(data() / "SD001,CFG"), 0u);
    EXPECT_EQ(Listing(), std::set<std::string>{"SD001,CFG"});
}

// Each failure must leave what was there untouched and put the name, spelled as the caller gave
// it, into the error.
TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndNamesIt) {
    Make("SD001,CFG", "old settings");
    Make("SNAP0.bmp/inside");
    std::string error;

    // Into a folder that does not exist.
    EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, "NOWHERE\\SNAP1.bmp", Bytes("pic"), &error));
    // The error quotes the name with its backslash as given, not a translated path.
    EXPECT_NE(error.find("NOWHERE\\SNAP1.bmp"), std::string::npos) << error;

    // Onto a folder.
    error.clear();
    // "snap0.BMP" resolves to the folder "SNAP0.bmp"; writing onto a folder fails and the folder
    // stays.
    EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, "snap0.BMP", Bytes("pic"), &error));
    EXPECT_NE(error.find("snap0.BMP"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(data() / "SNAP0.bmp"));

    // The disk fills up half way: a file-size limit makes the write fail after 4 bytes.
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring it
    // turns the overrun into a failed write the code under test can report.
    auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    error.clear();
    const bool written =
        plat::WriteFileAtomic(plat::Root::Current, "sd001,cfg", Bytes("new settings"), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("sd001,cfg"), std::string::npos) << error;

    // The half-written replacement must not show: the old content stands and the listing shows no
    // temporary.
    EXPECT_EQ(Content("SD001,CFG"), "old settings");
    EXPECT_EQ(Listing(), (std::set<std::string>{"SD001,CFG", "SNAP0.bmp"}));
}

// The cap is inclusive. A 10-byte file reads with cap 10 and fails with cap 9, and cap 0 admits
// only an empty file. 64u << 20 is 64 MiB, far above every file here.
TEST_F(FilesTest, ReadWholeFileHonoursTheCapAndNamesTheFile) {
    Make("thessa/thessa.dge", "0123456789");
    Make("empty.bin", "");
    Make("folder/inside");
    struct Case {
        const char* name;
        size_t cap;
        const char* content;  // null = fails
    };
    const Case cases[] = {
        {"THESSA\\THESSA.DGE", 64u << 20, "0123456789"},
        {"THESSA\\THESSA.DGE", 10, "0123456789"},
        {"THESSA\\THESSA.DGE", 9, nullptr},
        {"THESSA\\THESSA.DGE", 0, nullptr},
        {"EMPTY.BIN", 0, ""},
        {"FOLDER", 64u << 20, nullptr},
        {"THESSA\\MISSING.DGE", 64u << 20, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " cap " << c.cap);
        // Filled with "stale" beforehand so a success must replace it and a failure must leave it
        // empty.
        std::vector<uint8_t> out = Bytes("stale");
        std::string error;
        // The Executable root is used here; it names the same folder as Current in this fixture.
        const bool ok = plat::ReadWholeFile(plat::Root::Executable, c.name, &out, &error, c.cap);
        EXPECT_EQ(ok, c.content != nullptr);
        if (c.content) {
            EXPECT_EQ(out, Bytes(c.content));
        } else {
            EXPECT_TRUE(out.empty());
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
    }
}

// Only a regular file counts. A folder does not, and neither does "..\\data", which names the data
// folder itself through a refused "..".
TEST_F(FilesTest, FileExistsMeansAFile) {
    Make("replay/VEK2#1.FLG");
    const std::pair<const char*, bool> cases[] = {
        {"REPLAY\\vek2#1.flg", true}, {"replay", false}, {"REPLAY\\VEK2#2.FLG", false}, {"..\\data", false}};
    for (const auto& [name, exists] : cases)
        EXPECT_EQ(plat::FileExists(plat::Root::Current, name), exists) << name;
}

// SetRootFolder moves one root and leaves the other. SetDataFolder("") puts both on the default
// beside the program. ResetAllState brings both back to that default even after SetDataFolder
// named another folder.
TEST_F(FilesTest, RootsAreSetTogetherOrApartAndResetToTheDefault) {
    const std::string otherFolder = (base_ / "other").string();
    fs::create_directories(otherFolder);
    std::ofstream(base_ / "other" / "only_here.bin") << "o";

    EXPECT_EQ(plat::RootFolder(plat::Root::Executable), data().string());
    EXPECT_EQ(plat::RootFolder(plat::Root::Current), data().string());
    plat::SetRootFolder(plat::Root::Current, otherFolder);
    EXPECT_EQ(plat::RootFolder(plat::Root::Executable), data().string());
    EXPECT_TRUE(plat::FileExists(plat::Root::Current, "ONLY_HERE.BIN"));
    EXPECT_FALSE(plat::FileExists(plat::Root::Executable, "ONLY_HERE.BIN"));

    // The expected default is computed with the same helper from the running program's folder, so
    // the test holds wherever the binary lives.
    const std::string defaults = plat::detail::DefaultDataFolderBeside(plat::ExecutableFolder());
    plat::SetDataFolder("");
    EXPECT_EQ(plat::RootFolder(plat::Root::Executable), defaults);
    EXPECT_EQ(plat::RootFolder(plat::Root::Current), defaults);

    plat::SetDataFolder(otherFolder);
    plat::ResetAllState();
    EXPECT_EQ(plat::RootFolder(plat::Root::Executable), defaults);
    EXPECT_EQ(plat::RootFolder(plat::Root::Current), defaults);
}

// The helper prefers a "data" folder inside the given folder, then one in its parent, and
// otherwise names the first even though it does not exist. Traced: with neither present it gives
// tools/data. With only build/data present it gives that for tools and for build. Once tools/data
// exists it wins again.
TEST_F(FilesTest, DefaultDataFolderIsBesideTheProgramOrOneUp) {
    // base/build/tools holds a helper program, base/build the game.
    const fs::path build = base_ / "build";
    fs::create_directories(build / "tools");
    const std::string tools = (build / "tools").string();
    EXPECT_EQ(plat::detail::DefaultDataFolderBeside(tools), tools + "/data");  // neither exists

    fs::create_directories(build / "data");
    EXPECT_EQ(plat::detail::DefaultDataFolderBeside(tools), (build / "data").string());
    EXPECT_EQ(plat::detail::DefaultDataFolderBeside(build.string()), (build / "data").string());

    fs::create_directories(build / "tools" / "data");
    EXPECT_EQ(plat::detail::DefaultDataFolderBeside(tools), tools + "/data");
}

// What lies under a data file's name when it is not a regular file; each must be refused at once,
// never waited on (a FIFO with no writer blocks a plain open forever).
void MakeNonRegular(const fs::path& path, const std::string& kind) {
    // Any kind other than "fifo" or "folder" is taken as a link target, so "/dev/zero" makes a
    // symbolic link to that device under the data file's name.
    if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "folder") {
        fs::create_directories(path / "inside");
    } else {
        fs::create_symlink(kind, path);  // a device
    }
}

// All three readers and FileExists must refuse each kind with "not a regular file". A FIFO with no
// writer or /dev/zero would otherwise block a plain open or keep a read going. Reader errors quote
// the name as the caller spelled it ("SYS.GPC"); ReadRegularFile's error quotes the path it was
// given.
TEST_F(FilesTest, NonRegularFilesAreRefusedAtOnceWithTheirName) {
    for (const std::string kind : {"fifo", "folder", "/dev/zero", "/dev/null"}) {
        SCOPED_TRACE(kind);
        // The same name is reused for each kind, so whatever the last iteration made there is
        // removed first.
        fs::remove_all(data() / "sys.gpc");
        MakeNonRegular(data() / "sys.gpc", kind);
        // The buffer and size start non-empty and non-zero so the checks can see them cleared on
        // refusal.
        std::vector<uint8_t> out{1, 2, 3};
        uint64_t size = 99;
        std::string error;
        EXPECT_FALSE(plat::ReadWholeFile(plat::Root::Executable, "SYS.GPC", &out, &error));
        EXPECT_NE(error.find("\"SYS.GPC\""), std::string::npos) << error;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_TRUE(out.empty());
        error.clear();
        EXPECT_FALSE(plat::ReadFilePrefix(plat::Root::Executable, "SYS.GPC", 100, &out, &size, &error));
        EXPECT_NE(error.find("\"SYS.GPC\""), std::string::npos) << error;
        EXPECT_EQ(size, 0u);
        error.clear();
        EXPECT_FALSE(plat::ReadRegularFile((data() / "sys.gpc").string(), 100, &out, &error));
        EXPECT_NE(error.find("sys.gpc"), std::string::npos) << error;
        EXPECT_FALSE(plat::FileExists(plat::Root::Executable, "SYS.GPC"));
    }
}

// A self-link, a two-link cycle and a folder that loops through two links must be reported as a
// symbolic link loop, not as a missing file. A link to a file that does not exist is still
// reported as missing.
TEST_F(FilesTest, ASymbolicLinkLoopIsNamedAsOneNotAsAMissingFile) {
    // The loop under the file's own name, under the folder it lies in, and a chain that ends nowhere
    // (that one is missing, as before).
    fs::create_symlink("sys.gpc", data() / "sys.gpc");
    fs::create_symlink("b", data() / "a");
    fs::create_symlink("a", data() / "b");
    fs::create_symlink("thessa_loop", data() / "thessa");
    fs::create_symlink("thessa", data() / "thessa_loop");
    fs::create_symlink("gone.wav", data() / "buzz.wav");
    struct Case {
        const char* name;
        const char* path;  // under the data folder
        bool loop;
    };
    for (const Case c :
         {Case{"SYS.GPC", "sys.gpc", true}, Case{"A", "a", true},
          Case{"THESSA\\THESSA.DGE", "thessa/THESSA.DGE", true}, Case{"BUZZ.WAV", "buzz.wav", false}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out;
        uint64_t size = 0;
        std::string whole;
        std::string prefix;
        std::string given;
        EXPECT_FALSE(plat::ReadWholeFile(plat::Root::Executable, c.name, &out, &whole));
        EXPECT_FALSE(plat::ReadFilePrefix(plat::Root::Executable, c.name, 100, &out, &size, &prefix));
        // ReadRegularFile takes the on-disk path, which for the folder loop goes through the
        // looping "thessa" link.
        EXPECT_FALSE(plat::ReadRegularFile((data() / c.path).string(), 100, &out, &given));
        EXPECT_FALSE(plat::FileExists(plat::Root::Executable, c.name));
        for (const std::string& error : {whole, prefix, given}) {
            EXPECT_EQ(error.find("symbolic link loop") != std::string::npos, c.loop) << error;
        }
        // A name under the data folder that leads nowhere is missing; a loop is not.
        for (const std::string& error : {whole, prefix}) {
            // ReadRegularFile's error is left out here; the "cannot find" wording is only checked
            // for names under the data folder.
            EXPECT_EQ(error.find("cannot find") != std::string::npos, !c.loop) << error;
        }
        EXPECT_NE(whole.find(std::string("\"") + c.name + "\""), std::string::npos) << whole;
        // Resolve gives a path exactly in the loop cases, so the looping entry is found and
        // reported as a loop instead of the name counting as absent. For the dangling link it
        // gives nothing.
        EXPECT_EQ(plat::Resolve(plat::Root::Executable, c.name).has_value(), c.loop);
    }
}

// Writes to a path given directly are refused for a FIFO, a folder, a device link and a self-loop.
// The error quotes the full path and the reason. symlink_status, which does not follow links,
// shows the entry's type unchanged. A regular file at the path is replaced whole.
TEST_F(FilesTest, APathWriteRefusesWhatIsNotARegularFileAndReplacesAFileWhole) {
    // What a read refuses, a write to a path given on the command line refuses too, and leaves as it was.
    for (const std::string kind : {"fifo", "folder", "/dev/null", "loop"}) {
        SCOPED_TRACE(kind);
        // The file name is built from the kind's last component, e.g. "/dev/null" gives
        // "dump-null.bmp".
        const fs::path path = base_ / ("dump-" + fs::path(kind).filename().string() + ".bmp");
        if (kind == "loop") {
            // The link holds only its own file name, which resolves relative to its own folder, so
            // it points at itself.
            fs::create_symlink(path.filename(), path);
        } else {
            MakeNonRegular(path, kind);
        }
        const fs::file_status before = fs::symlink_status(path);
        std::string error;
        EXPECT_FALSE(plat::WritePathAtomic(path.string(), Bytes("picture"), &error));
        EXPECT_NE(error.find("\"" + path.string() + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(kind == "loop" ? "symbolic link loop" : "not a regular file"), std::string::npos)
            << error;
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
    }
    const fs::path file = base_ / "shown.bmp";
    std::string error;
    ASSERT_TRUE(plat::WritePathAtomic(file.string(), Bytes("first"), &error)) << error;
    ASSERT_TRUE(plat::WritePathAtomic(file.string(), Bytes("second"), &error)) << error;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "second");
    // A missing parent folder is not created; the error carries the path.
    EXPECT_FALSE(plat::WritePathAtomic((base_ / "missing" / "x.bmp").string(), Bytes("x"), &error));
    EXPECT_NE(error.find("missing/x.bmp"), std::string::npos) << error;
    EXPECT_FALSE(plat::WritePathAtomic("", Bytes("x"), &error));
}

// A save through a symbolic link writes the file the link finally reaches and leaves the link
// itself as it was. This holds for relative, absolute and chained links and for a link to a file
// not yet made. The target keeps its permission bits, and no temporary is left beside the link or
// the target.
TEST_F(FilesTest, ASaveGoesThroughItsSymbolicLinksAndTheLinksStay) {
    // The real files lie outside the data folder; the saves name links to them.
    const fs::path outside = base_ / "outside";
    fs::create_directories(outside / "deeper");
    struct Case {
        const char* name;    // under the data folder: the link the save names
        const char* link;    // what the link holds
        const char* target;  // under base_: the file written
        const char* before;  // its content before; null: it does not exist yet
    };
    const Case cases[] = {
        {"SD001,CFG", "../outside/settings.bin", "outside/settings.bin", "old settings"},
        {"VEK2#1.FLG", "", "outside/deeper/replay.flg", "old replay"},  // absolute, filled in below
        {"chain.bmp", "chain2.bmp", "outside/chained.bmp", "old picture"},
        {"new.bmp", "../outside/not_yet.bmp", "outside/not_yet.bmp", nullptr},
    };
    // Made before the loop so "chain.bmp" has a second link to go through: chain.bmp -> chain2.bmp
    // -> outside/chained.bmp.
    fs::create_symlink(outside / "chained.bmp", data() / "chain2.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = base_ / c.target;
        if (c.before) {
            std::ofstream(target, std::ios::binary) << c.before;
            // 0640 differs from a freshly made file's usual mode, so keeping the bits is
            // observable.
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        // An empty link field means the link holds the target's absolute path, which is only known
        // at run time.
        const fs::path link = std::string(c.link).empty() ? target : fs::path(c.link);
        fs::create_symlink(link, data() / c.name);

        std::string error;
        ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, c.name, Bytes("new"), &error)) << error;
        EXPECT_EQ(ContentAt(target), "new");
        EXPECT_TRUE(fs::is_symlink(data() / c.name)) << "the link stays a link";
        EXPECT_EQ(fs::read_symlink(data() / c.name), link);
        if (c.before) {
            EXPECT_EQ(fs::status(target).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
                << "the file keeps its permission bits";
        }
        EXPECT_TRUE(Temporaries(data()).empty());
        EXPECT_TRUE(Temporaries(target.parent_path()).empty());
    }
    // The same through a path given as it is.
    std::string error;
    ASSERT_TRUE(plat::WritePathAtomic((data() / "chain.bmp").string(), Bytes("again"), &error)) << error;
    EXPECT_EQ(ContentAt(outside / "chained.bmp"), "again");
    EXPECT_TRUE(fs::is_symlink(data() / "chain.bmp"));
    EXPECT_TRUE(fs::is_symlink(data() / "chain2.bmp"));

    // A link whose case differs from the name, leading nowhere yet: written through, not beside it.
    fs::create_symlink("../outside/lower.cfg", data() / "lower,cfg");
    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "LOWER,CFG", Bytes("made"), &error)) << error;
    EXPECT_EQ(ContentAt(outside / "lower.cfg"), "made");
    EXPECT_FALSE(fs::exists(fs::symlink_status(data() / "LOWER,CFG")));

    // A link leading into a folder that does not exist: nothing is made.
    fs::create_symlink("../outside/gone/x.bmp", data() / "gone.bmp");
    EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, "gone.bmp", Bytes("x"), &error));
    EXPECT_NE(error.find("\"gone.bmp\""), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(outside / "gone"));
    EXPECT_TRUE(fs::is_symlink(data() / "gone.bmp"));
}

// Every target here must be refused without being touched, and with an error saying why: a device,
// a FIFO or a folder reached through a link, a process's open file reached by /proc/self/fd/N or
// /dev/fd/N directly or through a link, and a read-only file directly or through a link.
TEST_F(FilesTest, WhatASaveMustNotReplaceIsRefusedUnderALinkAndTouchedNot) {
    // A regular file open on a descriptor: /proc/self/fd/N leads to it, yet it is a process's open file.
    const fs::path open = base_ / "open.bmp";
    std::ofstream(open) << "kept";
    // The descriptor is kept open so /proc/self/fd/N leads to a real file throughout the loop; it
    // is closed only after all cases.
    const int fd = ::open(open.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    ASSERT_EQ(::mkfifo((base_ / "pipe").c_str(), 0600), 0);
    fs::create_directories(base_ / "folder");
    std::ofstream(base_ / "readonly.bmp") << "kept";
    fs::permissions(base_ / "readonly.bmp", fs::perms::owner_read | fs::perms::group_read);
    struct Case {
        const char* what;
        std::string path;  // written; a link made here when link is set
        std::string link;  // what the link holds ("" none: the path itself)
        const char* told;  // in the error
    };
    const Case cases[] = {
        {"a link to /dev/null", (base_ / "null.bmp").string(), "/dev/null", "not a regular file"},
        {"a link to a FIFO", (base_ / "fifo.bmp").string(), "pipe", "not a regular file"},
        {"a link to a folder", (base_ / "dir.bmp").string(), "folder", "not a regular file"},
        {"a process's descriptor", descriptor, "", "descriptor"},
        {"a link to a process's descriptor", (base_ / "fd.bmp").string(), descriptor, "descriptor"},
        {"a folder of descriptors behind a link", "/dev/fd/" + std::to_string(fd), "", "descriptor"},
        {"a read-only file", (base_ / "readonly.bmp").string(), "", "read-only"},
        {"a link to a read-only file", (base_ / "ro.bmp").string(), "readonly.bmp", "read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty link field means the path itself is written, with no link made.
        if (!c.link.empty()) fs::create_symlink(c.link, c.path);
        std::string error;
        EXPECT_FALSE(plat::WritePathAtomic(c.path, Bytes("picture"), &error));
        EXPECT_NE(error.find("\"" + c.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
        if (!c.link.empty()) {
            EXPECT_TRUE(fs::is_symlink(c.path)) << "the link stays";
            EXPECT_EQ(fs::read_symlink(c.path), c.link);
        }
        // A refusal must leave no temporary in base_ either.
        EXPECT_TRUE(Temporaries(base_).empty());
    }
    ::close(fd);
    // After the loop, every target still holds its old content, type and mode.
    EXPECT_EQ(ContentAt(open), "kept");
    EXPECT_TRUE(fs::is_fifo(base_ / "pipe"));
    EXPECT_TRUE(fs::is_empty(base_ / "folder"));
    EXPECT_EQ(ContentAt(base_ / "readonly.bmp"), "kept");
    EXPECT_EQ(fs::status(base_ / "readonly.bmp").permissions(),
              fs::perms::owner_read | fs::perms::group_read);

    // The game's own saves under the data folder alike: a FIFO is neither waited on nor replaced, and a
    // read-only file stays as it is (also for root, who could write it).
    ASSERT_EQ(::mkfifo((data() / "VEK2#0.FLG").c_str(), 0600), 0);
    Make("SD001,CFG", "old settings");
    fs::permissions(data() / "SD001,CFG", fs::perms::owner_read);
    for (const char* name : {"vek2#0.flg", "sd001,cfg"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, name, Bytes("new"), &error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_fifo(data() / "VEK2#0.FLG"));
    EXPECT_EQ(Content("SD001,CFG"), "old settings");
    EXPECT_EQ(fs::status(data() / "SD001,CFG").permissions(), fs::perms::owner_read);
    EXPECT_EQ(Listing(), (std::set<std::string>{"VEK2#0.FLG", "SD001,CFG"}));
}

// A refusal message stays on one line: a newline in a name is written as the two characters \n.
// When the path is a link, the message also says where it leads, normalised lexically, e.g.
// "sub/../pipe" is shown as <real>/pipe.
TEST_F(FilesTest, ARefusalIsOneLineAndShowsWhereItsLinksReallyLead) {
    // fs::canonical resolves any links in base_ itself, matching the resolved location the message
    // shows for where a link leads.
    const std::string real = fs::canonical(base_).string();
    fs::create_directories(base_ / "sub");
    for (const char* fifo : {"pipe", "odd\nname", "new\nline.bmp"})
        ASSERT_EQ(::mkfifo((base_ / fifo).c_str(), 0600), 0);
    struct Case {
        const char* what;
        const char* name;  // under base_: what is written
        const char* link;  // what a link made there holds; null: none
        std::string told;
    };
    const Case cases[] = {
        {"a FIFO with a newline in its name", "new\nline.bmp", nullptr,
         "\"" + base_.string() + "/new\\nline.bmp\": not a regular file"},
        {"a link into a folder and back out", "hop.bmp", "sub/../pipe",
         "it leads to \"" + real + "/pipe\", not a regular file"},
        {"a link to a name with a newline", "nl.bmp", "odd\nname",
         "it leads to \"" + real + "/odd\\nname\", not a regular file"},
        {"a link into a folder that is not there", "gone.bmp", "sub/../none/x.bmp",
         "it leads to \"" + real + "/none/x.bmp\", its folder cannot be opened: No such file or directory"},
        {"a link holding a whole path into a folder that is not there", "far.bmp", "/none/../none/x.bmp",
         "it leads to \"/none/x.bmp\", its folder cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.link) fs::create_symlink(c.link, base_ / c.name);
        std::string error;
        EXPECT_FALSE(plat::WritePathAtomic((base_ / c.name).string(), Bytes("picture"), &error));
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
    }
}

// A replaced file keeps its exact mode: 0600, 0744 and the write-only 0222.
TEST_F(FilesTest, AReplacedFileKeepsItsPermissionBits) {
    using P = fs::perms;
    for (const fs::perms bits :
         {P::owner_read | P::owner_write, P::owner_all | P::group_read | P::others_read,
          P::owner_write | P::group_write | P::others_write}) {
        SCOPED_TRACE(static_cast<int>(bits));
        Make("SD001,CFG", "old");
        fs::permissions(data() / "SD001,CFG", bits);
        std::string error;
        ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "SD001,CFG", Bytes("new"), &error)) << error;
        EXPECT_EQ(fs::status(data() / "SD001,CFG").permissions(), bits);
        // Read access is restored so Content can read the file back, which the 0222 case would
        // otherwise block, and so the next Make can overwrite it.
        fs::permissions(data() / "SD001,CFG", P::owner_read | P::owner_write);
        EXPECT_EQ(Content("SD001,CFG"), "new");
    }
}

// Names up to 255 bytes must be writable twice, so a second write really replaces the first. The
// temporary cannot simply extend the final name, which would push it past the name length limit,
// and none may be left behind.
TEST_F(FilesTest, ANameAsLongAsTheSystemAllowsIsWrittenThroughAShorterTemporary) {
    for (const size_t length : {size_t{200}, size_t{239}, size_t{240}, size_t{246}, size_t{255}}) {
        SCOPED_TRACE(length);
        const fs::path file = base_ / std::string(length, 'd');
        std::string error;
        ASSERT_TRUE(plat::WritePathAtomic(file.string(), Bytes("first"), &error)) << error;
        ASSERT_TRUE(plat::WritePathAtomic(file.string(), Bytes("second"), &error)) << error;
        EXPECT_EQ(ContentAt(file), "second");
        EXPECT_TRUE(Temporaries(base_).empty());
    }
}

// A prefix read gives min(max, size) bytes and always reports the full size. With max 10 it gives
// 10 of 5004, with 1 << 20 (1048576) all 5004, and with max 0 none while the size is still 5004.
TEST_F(FilesTest, APrefixReadTakesTheStartAndTellsTheWholeSize) {
    Make("slot.flg", std::string(5000, 'a') + "tail");
    struct Case {
        size_t max;
        size_t got;
    };
    for (const Case c : {Case{10, 10}, Case{5004, 5004}, Case{1 << 20, 5004}, Case{0, 0}}) {
        std::vector<uint8_t> out;
        uint64_t size = 0;
        std::string error;
        ASSERT_TRUE(plat::ReadFilePrefix(plat::Root::Executable, "SLOT.FLG", c.max, &out, &size, &error))
            << error;
        EXPECT_EQ(out.size(), c.got) << c.max;
        EXPECT_EQ(size, 5004u) << c.max;
    }
    Make("empty.flg", "");
    std::vector<uint8_t> out{7};
    uint64_t size = 1;
    // A null error pointer is accepted; an empty file clears the buffer and reports size 0.
    EXPECT_TRUE(plat::ReadFilePrefix(plat::Root::Executable, "empty.flg", 24, &out, &size, nullptr));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(size, 0u);
}

// The cap is inclusive: a 300-byte file reads with cap 300 and fails with cap 299, whose error
// names both the path and the cap. A folder and a device are refused like a missing file.
TEST_F(FilesTest, ACommandLineFileIsReadWholeWithinItsCap) {
    const fs::path file = base_ / "script.txt";
    std::ofstream(file, std::ios::binary) << std::string(300, 's');
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(plat::ReadRegularFile(file.string(), 300, &out, &error)) << error;
    EXPECT_EQ(out.size(), 300u);
    EXPECT_FALSE(plat::ReadRegularFile(file.string(), 299, &out, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("299"), std::string::npos) << error;
    EXPECT_FALSE(plat::ReadRegularFile((base_ / "missing.txt").string(), 300, &out, &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_FALSE(plat::ReadRegularFile("/tmp", 300, &out, &error));
    EXPECT_FALSE(plat::ReadRegularFile("/dev/zero", 300, &out, &error));
}

// Files of the process file system say they are empty and hold text all the same: the read goes on past
// the measured size, within the cap, however many steps that takes.
TEST_F(FilesTest, AFileLongerThanItsMeasuredSizeIsReadWholeWithinItsCap) {
    struct Case {
        const char* path;
        size_t cap;
        size_t atLeast;  // 0: the read fails
    };
    // A 1 MiB cap reads /proc/self/status whole. A 64 MiB cap must give at least 16384 bytes from
    // /proc/self/smaps, which needs several reads beyond the reported size. A 16-byte cap on
    // status must fail, naming the path and the cap.
    const Case cases[] = {
        {"/proc/self/status", 1u << 20, 64},
        {"/proc/self/smaps", 64u << 20, 16384},
        {"/proc/self/status", 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " cap " << c.cap);
        std::vector<uint8_t> out = Bytes("stale");
        std::string error;
        const bool ok = plat::ReadRegularFile(c.path, c.cap, &out, &error);
        ASSERT_EQ(ok, c.atLeast != 0) << error;
        if (ok) {
            EXPECT_GE(out.size(), c.atLeast);
            // Ending in a newline with no NUL bytes shows the buffer holds exactly what was read,
            // not a zero-padded guess at the size.
            EXPECT_EQ(out.back(), '\n');
            EXPECT_EQ(std::count(out.begin(), out.end(), 0), 0);
        } else {
            EXPECT_TRUE(out.empty());
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
            EXPECT_NE(error.find("16"), std::string::npos) << error;
        }
    }
}

// The test expects the rule Linux calls protected symlinks. In a sticky shared folder, a link
// owned by another user is not followed unless that user also owns the folder. A folder that is
// not sticky imposes no such rule. The check applies to every link on the way: our own link to a
// planted one is refused too.
TEST_F(FilesTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    const std::optional<other_user::TUser> other = other_user::SecondUser();
    // Making a second user's links needs root; without it the test cannot be set up and is
    // skipped.
    if (!other) GTEST_SKIP() << "no second user to own a planted link (needs root and a user nobody)";
    const fs::path shared = base_ / "shared";
    const fs::path theirs = base_ / "theirs";  // shared, and the other user's own
    const fs::path open = base_ / "open";      // writable by all, not sticky
    MakeShared(shared);
    MakeShared(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), other->Uid, other->Gid), 0);
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    // The file a planted link aims at; it must still hold this after every case.
    std::ofstream(base_ / "precious.bin") << "root's own";
    // Made before the loop because its case has no leadsTo. It points at "planted.bmp", which the
    // first case creates, so the order of the cases matters.
    fs::create_symlink(shared / "planted.bmp", base_ / "mine.bmp");  // a link of ours, to a planted one
    struct Case {
        const char* what;
        fs::path path;     // written; a link made here
        fs::path leadsTo;  // what the link holds
        bool planted;      // the other user owns the link, else the user running the tests
        bool followed;
        const char* target;  // under base_: what a followed link writes
    };
    const Case cases[] = {
        {"another's link to a file", shared / "planted.bmp", base_ / "precious.bin", true, false, nullptr},
        {"another's link leading nowhere", shared / "dangling.bmp", base_ / "made.bmp", true, false, nullptr},
        {"our link to another's link", base_ / "mine.bmp", {}, false, false, nullptr},
        {"our own link", shared / "own.bmp", base_ / "own.bin", false, true, "own.bin"},
        {"another's link in that user's own shared folder", theirs / "link.bmp", base_ / "t.bin", true, true,
         "t.bin"},
        {"another's link in a folder that is not sticky", open / "link.bmp", base_ / "o.bin", true, true,
         "o.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.leadsTo.empty()) {
            fs::create_symlink(c.leadsTo, c.path);
            if (c.planted) {
                // lchown changes the owner of the link itself, not of what it leads to.
                ASSERT_EQ(::lchown(c.path.c_str(), other->Uid, other->Gid), 0);
            }
        }
        std::string error;
        const bool written = plat::WritePathAtomic(c.path.string(), Bytes("picture"), &error);
        EXPECT_EQ(written, c.followed) << error;
        EXPECT_TRUE(fs::is_symlink(c.path)) << "the link stays";
        if (c.followed) {
            EXPECT_EQ(ContentAt(base_ / c.target), "picture");
        } else {
            EXPECT_NE(error.find("\"" + c.path.string() + "\""), std::string::npos) << error;
            EXPECT_NE(error.find("a symbolic link another user owns in a shared folder"), std::string::npos)
                << error;
        }
        // No case, followed or refused, may leave a temporary in any of the folders.
        for (const fs::path& folder : {base_, shared, theirs, open}) EXPECT_TRUE(Temporaries(folder).empty());
    }
    EXPECT_EQ(ContentAt(base_ / "precious.bin"), "root's own");
    // The dangling planted link must not have been followed to create its target.
    EXPECT_FALSE(fs::exists(base_ / "made.bmp"));

    // The game's own saves alike, in a data folder that is shared.
    MakeShared(data());
    fs::create_symlink(base_ / "precious.bin", data() / "SD001,CFG");
    ASSERT_EQ(::lchown((data() / "SD001,CFG").c_str(), other->Uid, other->Gid), 0);
    std::string error;
    EXPECT_FALSE(plat::WriteFileAtomic(plat::Root::Current, "SD001,CFG", Bytes("settings"), &error));
    EXPECT_NE(error.find("\"SD001,CFG\""), std::string::npos) << error;
    EXPECT_EQ(ContentAt(base_ / "precious.bin"), "root's own");
}

// A replacement drops set-user-ID and set-group-ID bits and keeps the rest: 04750 becomes 0750,
// 02600 becomes 0600 and 06700 becomes 0700. Because the save makes a new file, a hard link
// elsewhere still holds the old content.
TEST_F(FilesTest, ASaveMakesANewFileWithoutSetIdBitsAndLeavesHardLinksTheOldOne) {
    using P = fs::perms;
    struct Case {
        fs::perms before;
        fs::perms after;
    };
    for (const Case c : {Case{P::set_uid | P::owner_all | P::group_read | P::group_exec,
                              P::owner_all | P::group_read | P::group_exec},
                         Case{P::set_gid | P::owner_read | P::owner_write, P::owner_read | P::owner_write},
                         Case{P::set_uid | P::set_gid | P::owner_all, P::owner_all}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Make("tool.bin", "old");
        fs::permissions(data() / "tool.bin", c.before);
        // Confirms the set-ID bits really took, so the later check tests their removal and not a
        // mode that never had them.
        ASSERT_EQ(fs::status(data() / "tool.bin").permissions(), c.before);
        std::string error;
        ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "tool.bin", Bytes("new"), &error)) << error;
        EXPECT_EQ(fs::status(data() / "tool.bin").permissions(), c.after);
        EXPECT_EQ(Content("tool.bin"), "new");
    }
    // A second name for the file keeps what it named.
    Make("VEK2#2.FLG", "old replay");
    fs::create_hard_link(data() / "VEK2#2.FLG", base_ / "backup.flg");
    std::string error;
    ASSERT_TRUE(plat::WriteFileAtomic(plat::Root::Current, "VEK2#2.FLG", Bytes("new replay"), &error))
        << error;
    EXPECT_EQ(Content("VEK2#2.FLG"), "new replay");
    EXPECT_EQ(ContentAt(base_ / "backup.flg"), "old replay");
}

// The folder is writable by everyone, so replacing a file in it is possible even for a file the
// user may not write. A save must still refuse the root-owned 0644 file and accept the one anyone
// may write.
TEST_F(FilesTest, AFileTheRunningUserMayNotWriteIsRefused) {
    if (!other_user::SecondUser()) GTEST_SKIP() << "needs root, to make files an ordinary user may not write";
    // A folder the ordinary user may write, holding a file of root's the user may read but not write,
    // and one the user may write.
    const fs::path open = base_ / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    // Adds search permission on base_ so the ordinary user can reach "open" inside it.
    fs::permissions(base_, fs::perms::others_exec, fs::perm_options::add);
    std::ofstream(open / "roots.bmp") << "root's own";
    fs::permissions(open / "roots.bmp", fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::others_read);
    std::ofstream(open / "anyones.bmp") << "old";
    fs::permissions(open / "anyones.bmp", fs::perms::all);
    const std::string roots = (open / "roots.bmp").string();
    const std::string anyones = (open / "anyones.bmp").string();
    // 0 refused as it should be, 1 written, 2 refused for another reason.
    const int result = other_user::RunAsOrdinaryUser([&] {
        std::string error;
        if (plat::WritePathAtomic(roots, Bytes("picture"), &error)) return 1;
        if (error.find("not writable by the user running the game") == std::string::npos) return 2;
        return plat::WritePathAtomic(anyones, Bytes("picture"), &error) ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ContentAt(open / "roots.bmp"), "root's own");
    EXPECT_EQ(ContentAt(open / "anyones.bmp"), "picture");
    EXPECT_TRUE(Temporaries(open).empty());
}

// The path must name the same file as /proc/self/exe, and the executable's folder must be its
// parent directory.
TEST(ExecutablePath, NamesThisProgram) {
    const std::string path = plat::ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
    EXPECT_EQ(plat::ExecutableFolder(), fs::path(path).parent_path().string());
    EXPECT_TRUE(fs::is_directory(plat::ExecutableFolder()));
}

}  // namespace
