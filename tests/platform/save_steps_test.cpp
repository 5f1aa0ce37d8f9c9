// Saves raced and failed between two of their steps, every time: the save runs in a child stopped at each
// system call, and the test acts there as another process or a failing disk would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/platform/scratch_folders.h"
#include "tests/support/syscall_steps.h"

namespace fs = std::filesystem;

namespace {

using scratch::Bytes;
using scratch::ContentAt;
using scratch::Exchange;
using scratch::Temporaries;
using syscall_steps::TCall;
using syscall_steps::TFail;
using SteppedSave = scratch::ScratchFolders;

struct TOutcome {
    bool saved = false;
    std::string error;
};

// Saves "new 0", "new 1", ... to the file name in the data folder, count times in one child process whose
// calls onCall sees; between the saves, prepare(i) runs in the child. Returns each save's outcome; nullopt
// where calls cannot be stepped.
std::optional<std::vector<TOutcome>> RunSaves(const fs::path& log, const std::string& name, int count,
                                              const std::function<TFail(const TCall&)>& onCall,
                                              const std::function<void(int)>& prepare = {}) {
    const std::optional<int> status = syscall_steps::RunStepped(
        [&] {
            std::string lines;
            for (int i = 0; i < count; ++i) {
                if (prepare) prepare(i);
                std::string error;
                const bool saved = plat::WriteFileAtomic(plat::Root::Current, name,
                                                         Bytes("new " + std::to_string(i)), &error);
                lines += (saved ? "1" : "0") + error + "\n";
            }
            std::ofstream(log, std::ios::binary) << lines;
            return 0;
        },
        onCall);
    if (!status) return std::nullopt;
    EXPECT_EQ(*status, 0) << "the stepped child did not end as it should";
    std::vector<TOutcome> outcomes;
    std::istringstream in(ContentAt(log));
    for (std::string line; std::getline(in, line);)
        outcomes.push_back(TOutcome{line.starts_with('1'), line.substr(1)});
    fs::remove(log);
    EXPECT_EQ(outcomes.size(), static_cast<size_t>(count)) << "every save says how it went, on one line";
    return outcomes;
}

bool IsCall(const TCall& call, long number) { return call.Number == number; }
bool IsRename(const TCall& call, unsigned flags) {
    return call.Number == SYS_renameat2 && call.Args[4] == flags;
}
// A rename of the save's that puts something under the name.
bool RenamesOnto(const TCall& call, unsigned flags, const std::string& name) {
    return IsRename(call, flags) && syscall_steps::Text(call, 3) == name;
}

int32_t CleanUp(const std::string& name) {
    const plat::TSavedFile saved[] = {{plat::Root::Current, name, 0, -1, ""}};
    return plat::RemoveStaleTemporaryFiles(saved);
}

// The names in the data folder but the file saved.
std::vector<std::string> Beside(const fs::path& folder, const std::string& name) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() != name) names.push_back(e.path().filename().string());
    }
    return names;
}

#define SKIP_WITHOUT_STEPS(outcomes) \
    if (!(outcomes)) GTEST_SKIP() << "system calls cannot be stepped here (needs x86-64 and ptrace)"

TEST_F(SteppedSave, UntilItIsWholeTheTemporaryIsTheOwnersAlone) {
    // Another user who opens the temporary while it is written keeps a descriptor that reads the new
    // contents: at every step of the save before the data is whole, only the owner may open it.
    const std::string contents(64 << 10, 'n');
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Make("SD001,CFG", "old");
        fs::permissions(data() / "SD001,CFG", mode);
        int exposed = 0;
        int looked = 0;
        bool committing = false;
        const std::optional<int> status = syscall_steps::RunStepped(
            [&] {
                return plat::WriteFileAtomic(plat::Root::Current, "SD001,CFG", Bytes(contents), nullptr) ? 0
                                                                                                         : 1;
            },
            [&](const TCall& call) -> TFail {
                // From the commit on, the temporary's name may hold the old file.
                committing = committing || IsRename(call, RENAME_NOREPLACE);
                if (committing) return 0;
                for (const std::string& name : Temporaries(data())) {
                    struct stat st;
                    if (::lstat((data() / name).c_str(), &st) != 0) continue;
                    ++looked;
                    if (st.st_size < static_cast<off_t>(contents.size()) && (st.st_mode & 077) != 0)
                        ++exposed;
                }
                return 0;
            });
        if (!status) GTEST_SKIP() << "system calls cannot be stepped here (needs x86-64 and ptrace)";
        EXPECT_EQ(*status, 0);
        EXPECT_GT(looked, 0);
        EXPECT_EQ(exposed, 0) << "steps at which others could open the unfinished temporary";
        EXPECT_EQ(fs::status(data() / "SD001,CFG").permissions(), mode) << "the mode follows once whole";
        EXPECT_EQ(Content("SD001,CFG"), contents);
    }
}

// Makes calls fail with EIO after the save's first exchange of the two names: the count-th to the
// last-th call of the number (and rename flags, where given) made after it, counting from 1.
struct TFault {
    long number;
    int flags;  // -1: any
    int first;
    int last;
};

class TFaults {
public:
    explicit TFaults(std::vector<TFault> faults) : faults_(std::move(faults)), seen_(faults_.size(), 0) {}

    TFail operator()(const TCall& call) {
        if (!call.Entry) {
            if (IsRename(call, RENAME_EXCHANGE) && call.Result == 0) exchanged_ = true;
            return 0;
        }
        if (!exchanged_) return 0;
        for (size_t i = 0; i < faults_.size(); ++i) {
            const TFault& f = faults_[i];
            if (call.Number != f.number || (f.flags >= 0 && call.Args[4] != static_cast<uint64_t>(f.flags)))
                continue;
            ++seen_[i];
            if (seen_[i] >= f.first && seen_[i] <= f.last) return EIO;
        }
        return 0;
    }

private:
    std::vector<TFault> faults_;
    std::vector<int> seen_;
    bool exchanged_ = false;
};

TEST_F(SteppedSave, AFaultAfterTheNewFileWentInIsToldAndLeavesNothingTheNextStartCannotClean) {
    constexpr int kAll = 1 << 20;
    struct Case {
        const char* what;
        std::vector<TFault> faults;
        const char* told;
        const char* after;  // what the name holds when the save has ended
        const char* left;   // what a file left beside it holds; null: nothing is left
    };
    const Case cases[] = {
        {"the replaced file cannot be removed once",
         {{SYS_unlinkat, -1, 1, 1}},
         "the file it replaces could not be removed (Input/output error); left as it was",
         "old",
         nullptr},
        {"the replaced file cannot be looked at once",
         {{SYS_newfstatat, -1, 1, 1}},
         "what it replaces could not be looked at (Input/output error); left as it was",
         "old",
         nullptr},
        {"nothing can be removed",
         {{SYS_unlinkat, -1, 1, kAll}},
         "left as it was (the new file could not be removed (Input/output error): it is left beside it as",
         "old",
         "new 0"},
        {"nothing can be removed nor put back",
         {{SYS_unlinkat, -1, 1, kAll}, {SYS_renameat2, RENAME_EXCHANGE, 1, kAll}},
         "and it could not be put back (Input/output error): the new file is in its place, the old one "
         "beside it as",
         "new 0",
         "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make("shot.bmp", "old");
        const auto outcomes = RunSaves(base_ / "log", "shot.bmp", 1, TFaults(c.faults));
        SKIP_WITHOUT_STEPS(outcomes);
        ASSERT_EQ(outcomes->size(), 1u);
        EXPECT_FALSE((*outcomes)[0].saved);
        EXPECT_NE((*outcomes)[0].error.find(c.told), std::string::npos) << (*outcomes)[0].error;
        EXPECT_EQ(Content("shot.bmp"), c.after);
        const std::vector<std::string> left = Beside(data(), "shot.bmp");
        ASSERT_EQ(left.size(), c.left ? 1u : 0u);
        if (c.left) {
            EXPECT_EQ(Content(left[0]), c.left);
            EXPECT_NE((*outcomes)[0].error.find(left[0]), std::string::npos) << "the message says where";
        }
        // The next start.
        EXPECT_EQ(CleanUp("shot.bmp"), c.left ? 1 : 0);
        EXPECT_TRUE(Beside(data(), "shot.bmp").empty());
        EXPECT_EQ(Content("shot.bmp"), c.after);
    }
}

// A FIFO is put under the name as the save's new file goes in; as the save puts the FIFO back, another
// process has put something else under the name (the new file gone with it).
TEST_F(SteppedSave, PuttingBackWhatItRefusedTheSaveDropsNothingButItsOwnNewFile) {
    struct Case {
        const char* what;
        const char* meanwhile;  // what is put under the name while the FIFO goes back; null: nothing
        bool fifo;
    };
    const Case cases[] = {
        {"nothing: the new file comes out, and goes", nullptr, false},
        {"a file anyone may write", "theirs", false},
        {"another FIFO", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data());
        Make("shot.bmp", "old");
        ASSERT_EQ(::mkfifo((base_ / "fifo").c_str(), 0600), 0);
        if (c.fifo) {
            ASSERT_EQ(::mkfifo((base_ / "meanwhile").c_str(), 0600), 0);
        } else if (c.meanwhile) {
            std::ofstream(base_ / "meanwhile") << c.meanwhile;
            fs::permissions(base_ / "meanwhile", fs::perms::all);
        }
        const fs::path shot = data() / "shot.bmp";
        int noReplace = 0;
        const auto outcomes = RunSaves(base_ / "log", "shot.bmp", 1, [&](const TCall& call) -> TFail {
            if (!call.Entry || !RenamesOnto(call, RENAME_NOREPLACE, "shot.bmp")) return 0;
            ++noReplace;
            if (noReplace == 1) {
                EXPECT_TRUE(Exchange(shot, base_ / "fifo"));
            }
            if (noReplace == 2 && fs::exists(fs::symlink_status(base_ / "meanwhile")))
                fs::rename(base_ / "meanwhile", shot);
            return 0;
        });
        SKIP_WITHOUT_STEPS(outcomes);
        ASSERT_EQ(outcomes->size(), 1u);
        const TOutcome& outcome = (*outcomes)[0];
        EXPECT_FALSE(outcome.saved);
        EXPECT_NE(
            outcome.error.find("what was put under its name while saving is not a regular file; left as it "
                               "was"),
            std::string::npos)
            << outcome.error;
        EXPECT_TRUE(fs::is_fifo(shot)) << "the FIFO is back";
        EXPECT_EQ(ContentAt(base_ / "fifo"), "old");
        EXPECT_TRUE(Temporaries(data()).empty());
        const std::vector<std::string> kept = Beside(data(), "shot.bmp");
        const bool anything = c.meanwhile || c.fifo;
        ASSERT_EQ(kept.size(), anything ? 1u : 0u);
        if (anything) {
            EXPECT_NE(outcome.error.find("is kept beside it as \"" + kept[0] + "\""), std::string::npos)
                << outcome.error;
            if (c.fifo) {
                EXPECT_TRUE(fs::is_fifo(data() / kept[0]));
            } else {
                EXPECT_EQ(Content(kept[0]), c.meanwhile);
            }
            EXPECT_EQ(CleanUp("shot.bmp"), 0) << "what was kept stays";
            EXPECT_TRUE(fs::exists(fs::symlink_status(data() / kept[0])));
        }
        fs::remove(base_ / "fifo");
    }
}

TEST_F(SteppedSave, ASaveAfterAnyNumberOfRefusalsThatKeptSomethingStillWorks) {
    // Each of the first refusals keeps a second FIFO, put under the name while the first went back.
    constexpr int kRefusals = 120;
    Make("shot.bmp", "old");
    const fs::path shot = data() / "shot.bmp";
    int noReplace = 0;
    const auto outcomes = RunSaves(
        base_ / "log", "shot.bmp", kRefusals + 1,
        [&](const TCall& call) -> TFail {
            if (!call.Entry || !RenamesOnto(call, RENAME_NOREPLACE, "shot.bmp") || noReplace >= 2 * kRefusals)
                return 0;
            ++noReplace;
            if (noReplace % 2 == 1) {
                Exchange(shot, base_ / "fifo");
            } else {
                fs::rename(base_ / "fifo2", shot);
            }
            return 0;
        },
        [&](int i) {
            // The file back under the name, and two new FIFOs to race the save with.
            if (i > 0) fs::rename(base_ / "fifo", shot);
            if (i < kRefusals) {
                ::mkfifo((base_ / "fifo").c_str(), 0600);
                ::mkfifo((base_ / "fifo2").c_str(), 0600);
            }
        });
    SKIP_WITHOUT_STEPS(outcomes);
    ASSERT_EQ(outcomes->size(), static_cast<size_t>(kRefusals + 1));
    for (int i = 0; i < kRefusals; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE((*outcomes)[i].saved);
        EXPECT_NE((*outcomes)[i].error.find("is kept beside it as"), std::string::npos)
            << (*outcomes)[i].error;
    }
    EXPECT_TRUE(outcomes->back().saved) << outcomes->back().error;
    EXPECT_EQ(Content("shot.bmp"), "new " + std::to_string(kRefusals));
    EXPECT_TRUE(Temporaries(data()).empty());
    EXPECT_EQ(Beside(data(), "shot.bmp").size(), static_cast<size_t>(kRefusals)) << "every FIFO kept";
}

TEST_F(SteppedSave, ALinkThatBecomesAFileBetweenTwoLooksIsLookedAtAgain) {
    struct Case {
        const char* what;
        bool always;  // every time the save reads the link; else once
        bool saved;
    };
    for (const Case c : {Case{"once", false, true}, Case{"every time", true, false}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data());
        Make("real.bmp", "real");
        const fs::path shot = data() / "shot.bmp";
        fs::create_symlink("real.bmp", shot);
        int reads = 0;
        const auto outcomes = RunSaves(base_ / "log", "shot.bmp", 1, [&](const TCall& call) -> TFail {
            if (!IsCall(call, SYS_readlinkat) || (!c.always && reads > 0 && call.Entry)) return 0;
            const fs::path next = base_ / "next";
            if (call.Entry) {
                ++reads;
                std::ofstream(next) << "plain";
            } else if (c.always) {
                fs::create_symlink("real.bmp", next);
            } else {
                return 0;
            }
            fs::rename(next, shot);
            return 0;
        });
        SKIP_WITHOUT_STEPS(outcomes);
        ASSERT_EQ(outcomes->size(), 1u);
        const TOutcome& outcome = (*outcomes)[0];
        EXPECT_EQ(outcome.saved, c.saved) << outcome.error;
        if (c.saved) {
            EXPECT_FALSE(fs::is_symlink(shot));
            EXPECT_EQ(Content("shot.bmp"), "new 0");
        } else {
            EXPECT_NE(outcome.error.find("it changed while it was being saved"), std::string::npos)
                << outcome.error;
        }
        EXPECT_EQ(Content("real.bmp"), "real");
        EXPECT_TRUE(Temporaries(data()).empty());
    }
}

}  // namespace
