// build/tools/battle and build/torve run as a user runs them: the picture battle's --dump writes after a
// headless fight, their help, empty names, a --dump that names a FIFO, a link or a long name, another
// user's link in a shared folder, and a FIFO in the output folder of the tools that write folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "platform/files.h"
#include "tests/e2e/harness_run.h"
#include "tests/support/other_user.h"
#include "tools/testfighter/test_fighter.h"

namespace {

namespace fs = std::filesystem;

struct TChildRun {
    int Status = -1;  // the exit status; -1 when it did not exit
    std::string Out;
    std::string Err;
};

std::string ShellQuoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class ChildProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "torve-child-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::exists(Data() / "sys.gpc")) << "build the data first";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static fs::path Data() { return fs::absolute("data"); }
    static std::string Program(const char* name) {
        return (fs::path(plat::ExecutableFolder()) / ".." / name).lexically_normal().string();
    }
    // The program with the arguments (already quoted where needed).
    TChildRun Run(const std::string& program, const std::string& arguments) const {
        return RunCommand(ShellQuoted(program) + " " + arguments);
    }
    // The command, ended after a minute at the latest so that a run that hangs fails the test instead
    // of stopping the suite (the status is then 124).
    TChildRun RunCommand(const std::string& command) const {
        const fs::path err = root_ / "stderr.txt";
        TChildRun run;
        std::FILE* pipe = ::popen(("timeout 60 " + command + " 2>" + ShellQuoted(err.string())).c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        run.Err = text.str();
        return run;
    }
    // The game with its own data folder (the build's data linked in, without what a game writes) and its
    // own runtime folder for the lock, then the arguments (already quoted).
    std::string GameCommand(const std::string& arguments) const {
        if (!fs::exists(root_ / "data")) {
            fs::create_directories(root_ / "data");
            fs::create_directories(root_ / "run");
            for (const fs::directory_entry& entry : fs::directory_iterator(Data())) {
                std::string name = entry.path().filename().string();
                if (name != "SD001,CFG" && name.rfind("SNAP", 0) != 0)
                    fs::create_symlink(entry.path(), root_ / "data" / name);
            }
        }
        return "env XDG_RUNTIME_DIR=" + ShellQuoted((root_ / "run").string()) + " " +
               ShellQuoted(Program("torve")) + " --data " + ShellQuoted((root_ / "data").string()) + " " +
               arguments;
    }
    fs::path root_;
};

// The lines of text that hold needle.
int32_t LinesHolding(const std::string& text, const std::string& needle) {
    int32_t lines = 0;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines += line.find(needle) != std::string::npos ? 1 : 0;
    return lines;
}

TEST_F(ChildProgram, AHeadlessDumpIsTheFramesPictureWithBothFighters) {
    const std::string dump = (root_ / "F.bmp").string();
    const TChildRun run =
        Run(Program("tools/battle"), "--headless --p1 6 --p2 7 --frames 300 --dump " + ShellQuoted(dump));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    TRgbPicture picture;
    std::string why;
    ASSERT_TRUE(ReadBmpPicture(dump, &picture, &why)) << why;

    // The same fight in this process, looked at as frame 300 ends.
    TBattleOptions o;
    o.Fighters[0] = 6;
    o.Fighters[1] = 7;
    o.Backend = TBackendChoice::Headless;
    o.FrameCap = 300;
    TShownRoundFrame shown;
    const THarnessOutput here = RunHarnessKeepingRoundFrame(o, Data().string(), RegisterRoster, 300, &shown);
    ASSERT_EQ(here.Status, 0) << here.Err;
    EXPECT_EQ(here.Out, run.Out);
    EXPECT_TRUE(picture.Rgb == shown.Picture.Rgb) << "the dump is not frame 300's picture";

    const std::set<uint32_t> colours(picture.Rgb.begin(), picture.Rgb.end());
    EXPECT_GE(colours.size(), 40u);
    EXPECT_GT(FighterPixels(picture, 0), 300) << "player 1's fighter";
    EXPECT_GT(FighterPixels(picture, 1), 300) << "player 2's fighter";
}

TEST_F(ChildProgram, HelpShowsTheUsageOnStdoutAndUnknownOptionsAreRefused) {
    for (const std::string name : {"battle", "torve"}) {
        const std::string program = Program(name == "battle" ? "tools/battle" : "torve");
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE(name + " " + help);
            const TChildRun run = Run(program, help);
            EXPECT_EQ(run.Status, 0);
            EXPECT_EQ(run.Out.rfind("usage: " + name + " ", 0), 0u) << run.Out;
            EXPECT_NE(run.Out.find("--dump FILE"), std::string::npos) << run.Out;
            EXPECT_EQ(run.Err, "");
        }
        const TChildRun bad = Run(program, "--bogus");
        EXPECT_EQ(bad.Status, 2);
        EXPECT_EQ(bad.Out, "");
        EXPECT_EQ(bad.Err.rfind(name + ": unknown option", 0), 0u) << bad.Err;
        EXPECT_NE(bad.Err.find("usage: " + name + " "), std::string::npos) << bad.Err;
    }
}

// An empty name would read as if the option were not there: a dump or a script silently skipped, a
// comparison with the expected summary that never happens. Refused like --data "".
TEST_F(ChildProgram, AnEmptyFileNameIsRefused) {
    struct Case {
        const char* Program;
        const char* Option;
    };
    for (const Case& c : {Case{"torve", "--dump"}, Case{"torve", "--script"}, Case{"torve", "--data"},
                          Case{"tools/battle", "--dump"}, Case{"tools/battle", "--script1"},
                          Case{"tools/battle", "--script2"}, Case{"tools/battle", "--expect"},
                          Case{"tools/battle", "--write-expect"}}) {
        SCOPED_TRACE(std::string(c.Program) + " " + c.Option);
        const TChildRun run = Run(Program(c.Program), "--headless " + std::string(c.Option) + " ''");
        EXPECT_EQ(run.Status, 2) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find(std::string(c.Option) + " needs a"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("empty name"), std::string::npos) << run.Err;
    }
}

// A FIFO under the dump's name would take a plain write forever (nobody reads it): both programs refuse
// it at once, say so in one line naming it, end with the status of a failed save and leave it as it was.
TEST_F(ChildProgram, ADumpNamingAFifoIsRefusedAtOnce) {
    const fs::path fifo = root_ / "shown.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string dump = " --dump " + ShellQuoted(fifo.string());
    struct Case {
        const char* Name;
        std::string Command;
    };
    for (const Case& c :
         {Case{"battle", ShellQuoted(Program("tools/battle")) + " --headless --frames 60" + dump},
          Case{"torve", GameCommand("--headless --start --frames 60" + dump)}}) {
        SCOPED_TRACE(c.Name);
        const TChildRun run = RunCommand(c.Command);
        EXPECT_EQ(run.Status, 2) << "124: it waited on the FIFO until the time limit\n" << run.Err;
        EXPECT_EQ(LinesHolding(run.Err, fifo.string()), 1) << run.Err;
        EXPECT_EQ(LinesHolding(run.Err, "not a regular file"), 1) << run.Err;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// A dump named by a symbolic link lands in the file the link leads to, and the link stays; a link to a
// device is refused as the device is, and stays as it was.
TEST_F(ChildProgram, ADumpGoesThroughALinkToAFileAndRefusesALinkToADevice) {
    const fs::path shots = root_ / "shots";
    fs::create_directories(shots);
    const fs::path picture = shots / "last.bmp";
    const fs::path toFile = root_ / "dump.bmp";
    const fs::path toNull = root_ / "null.bmp";
    fs::create_symlink("shots/last.bmp", toFile);
    fs::create_symlink("/dev/null", toNull);
    struct Case {
        const char* Name;
        std::string Command;  // without the dump
    };
    for (const Case& c : {Case{"battle", ShellQuoted(Program("tools/battle")) + " --headless --frames 30"},
                          Case{"torve", GameCommand("--headless --start --frames 30")}}) {
        SCOPED_TRACE(c.Name);
        std::ofstream(picture) << "an old picture";
        fs::permissions(picture, fs::perms::owner_read | fs::perms::owner_write);
        const TChildRun written = RunCommand(c.Command + " --dump " + ShellQuoted(toFile.string()));
        EXPECT_EQ(written.Status, 0) << written.Err;
        EXPECT_TRUE(fs::is_symlink(toFile)) << "the link stays a link";
        EXPECT_EQ(fs::read_symlink(toFile), "shots/last.bmp");
        TRgbPicture shown;
        std::string why;
        EXPECT_TRUE(ReadBmpPicture(picture.string(), &shown, &why)) << why;
        EXPECT_EQ(fs::status(picture).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(std::distance(fs::directory_iterator(shots), {}), 1) << "no temporary left";

        const TChildRun refused = RunCommand(c.Command + " --dump " + ShellQuoted(toNull.string()));
        EXPECT_EQ(refused.Status, 2) << refused.Err;
        EXPECT_EQ(LinesHolding(refused.Err, toNull.string()), 1) << refused.Err;
        EXPECT_NE(refused.Err.find("it leads to \"/dev/null\", not a regular file"), std::string::npos)
            << refused.Err;
        EXPECT_TRUE(fs::is_symlink(toNull));
        EXPECT_EQ(fs::read_symlink(toNull), "/dev/null");
    }
}

// The helper programs that write whole folders save through the game's routine as well: a FIFO under
// one of their files' names is refused at once, named in one line, and the program ends non-zero.
TEST_F(ChildProgram, AFifoInAToolsOutputFolderIsRefusedAtOnce) {
    const fs::path out = root_ / "out";
    struct Case {
        const char* Name;
        std::string Arguments;
        fs::path Fifo;
    };
    const Case cases[] = {
        {"tools/battle", "--write-test-fighter " + ShellQuoted(out.string()),
         TestFighterFilePath(out.string(), kTestSpriteSheetName)},
        {"tools/contact_sheet",
         "--data " + ShellQuoted(Data().string()) + " --out " + ShellQuoted(out.string()), out / "sys.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(out);
        fs::create_directories(c.Fifo.parent_path());
        ASSERT_EQ(::mkfifo(c.Fifo.c_str(), 0600), 0);
        const TChildRun run = Run(Program(c.Name), c.Arguments);
        EXPECT_NE(run.Status, 0) << run.Err;
        EXPECT_NE(run.Status, 124) << "it waited on the FIFO until the time limit";
        EXPECT_EQ(LinesHolding(run.Err, c.Fifo.string()), 1) << run.Err;
        EXPECT_EQ(LinesHolding(run.Err, "not a regular file"), 1) << run.Err;
        EXPECT_TRUE(fs::is_fifo(c.Fifo));
    }
}

// As root, a dump or a summary named in a shared folder (sticky and writable by all, as /tmp) where
// another user planted a link under the name: the link is not followed, the file it leads to stays as
// it was (or is not made), and the program says so and ends with the status of a failed save. The
// user's own link there is followed.
TEST_F(ChildProgram, AnotherUsersLinkInASharedFolderIsNotFollowedByTheProgramsSaves) {
    const std::optional<other_user::TUser> other = other_user::SecondUser();
    if (!other) GTEST_SKIP() << "no second user to own a planted link (needs root and a user nobody)";
    const fs::path shared = root_ / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path precious = root_ / "precious.txt";
    std::ofstream(precious) << "root's own";
    const fs::path planted = shared / "shot.bmp";
    const fs::path dangling = shared / "expect.txt";
    fs::create_symlink(precious, planted);
    fs::create_symlink(root_ / "made.txt", dangling);
    for (const fs::path& link : {planted, dangling})
        ASSERT_EQ(::lchown(link.c_str(), other->Uid, other->Gid), 0);
    const std::string battle = ShellQuoted(Program("tools/battle")) + " --headless --frames 30";
    struct Case {
        const char* Name;
        std::string Command;
        fs::path Link;
    };
    for (const Case& c :
         {Case{"battle --dump", battle + " --dump " + ShellQuoted(planted.string()), planted},
          Case{"battle --write-expect", battle + " --write-expect " + ShellQuoted(dangling.string()),
               dangling},
          Case{"torve --dump",
               GameCommand("--headless --start --frames 30 --dump " + ShellQuoted(planted.string())),
               planted}}) {
        SCOPED_TRACE(c.Name);
        const TChildRun run = RunCommand(c.Command);
        EXPECT_EQ(run.Status, 2) << run.Err;
        EXPECT_EQ(LinesHolding(run.Err, c.Link.string()), 1) << run.Err;
        EXPECT_EQ(LinesHolding(run.Err, "a symbolic link another user owns in a shared folder"), 1)
            << run.Err;
        EXPECT_TRUE(fs::is_symlink(c.Link));
    }
    std::ifstream in(precious);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "root's own");
    EXPECT_FALSE(fs::exists(root_ / "made.txt"));

    // The user's own link in the same folder is followed.
    fs::create_symlink(root_ / "mine.bmp", shared / "mine.bmp");
    const TChildRun own = RunCommand(battle + " --dump " + ShellQuoted((shared / "mine.bmp").string()));
    EXPECT_EQ(own.Status, 0) << own.Err;
    TRgbPicture shown;
    std::string why;
    EXPECT_TRUE(ReadBmpPicture((root_ / "mine.bmp").string(), &shown, &why)) << why;
}

// The file system takes names of up to 255 bytes, and so does a dump.
TEST_F(ChildProgram, ADumpNameOfTheLongestLengthIsWritten) {
    for (const size_t length : {size_t{246}, size_t{255}}) {
        SCOPED_TRACE(length);
        const fs::path dump = root_ / std::string(length, 'p');
        const TChildRun run =
            Run(Program("tools/battle"), "--headless --frames 10 --dump " + ShellQuoted(dump.string()));
        EXPECT_EQ(run.Status, 0) << run.Err;
        TRgbPicture shown;
        std::string why;
        EXPECT_TRUE(ReadBmpPicture(dump.string(), &shown, &why)) << why;
    }
}

}  // namespace
