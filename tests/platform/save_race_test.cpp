// Saves raced by other processes as they run: folders flipped, targets swapped with what a save refuses,
// links turned into files and files of others put under the name, and another user reading along. Each
// race is bounded; the environment asks for the long runs made by hand:
//   TORVE_SAVE_RACE_SAVES=1000000 build/tests/test_platform --gtest_filter='SaveRace.*'
//   TORVE_SAVE_READER_SECONDS=20 build/tests/test_platform --gtest_filter='SaveReader.*'
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "tests/platform/scratch_folders.h"
#include "tests/support/other_user.h"

namespace fs = std::filesystem;

namespace {

using scratch::Bytes;
using scratch::ContentAt;
using scratch::Exchange;
using scratch::Temporaries;

// A memory file system where there is one: saves flush their files, and these races make thousands.
fs::path RaceFolder(const std::string& what) {
    const fs::path memory = "/dev/shm";
    const bool inMemory = fs::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0;
    const fs::path base = (inMemory ? memory : fs::temp_directory_path()) /
                          ("torve_" + what + "_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    return base;
}

int64_t FromEnvironment(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && std::atoll(text) > 0 ? std::atoll(text) : fallback;
}

// Files anyone may write, which a racer puts under the name; each has a second name in a side folder, so
// that one a save drops shows in its link count. A slot whose file was dropped gets a new one.
class TWitnesses {
public:
    static constexpr int kSlots = 4;

    TWitnesses(fs::path folder, fs::path side) : folder_(std::move(folder)), side_(std::move(side)) {
        fs::create_directories(side_);
    }

    // The racer's: the name in the folder of the slot's file, made anew when its file was dropped.
    fs::path Name(int slot) {
        struct stat st;
        if (::lstat(Slot(slot).c_str(), &st) != 0 || st.st_nlink < 2) {
            std::string name = "w";
            name += std::to_string(made_++);
            const fs::path fresh = side_ / "fresh";
            std::ofstream(fresh) << name;
            fs::permissions(fresh, fs::perms::all);
            fs::create_hard_link(fresh, folder_ / name);
            fs::rename(fresh, Slot(slot));
            names_[slot] = name;
        }
        return folder_ / names_[slot];
    }

    // The saver's: the files under both their names now.
    std::array<ino_t, kSlots> Alive() const {
        std::array<ino_t, kSlots> alive{};
        for (int s = 0; s < kSlots; ++s) {
            struct stat st;
            if (::lstat(Slot(s).c_str(), &st) == 0 && st.st_nlink >= 2) alive[s] = st.st_ino;
        }
        return alive;
    }

    // How many of those alive before are dropped now (the racer only makes files: a save dropped them).
    int DroppedSince(const std::array<ino_t, kSlots>& before) const {
        int dropped = 0;
        for (int s = 0; s < kSlots; ++s) {
            struct stat st;
            if (before[s] == 0) continue;
            if (::lstat(Slot(s).c_str(), &st) != 0 || st.st_ino != before[s] || st.st_nlink < 2) ++dropped;
        }
        return dropped;
    }

private:
    fs::path Slot(int s) const { return side_ / ("slot" + std::to_string(s)); }

    fs::path folder_;
    fs::path side_;
    std::array<std::string, kSlots> names_{};
    int made_ = 0;
};

struct TTally {
    int64_t written = 0;
    int64_t refusedAtOnce = 0;       // a FIFO or a read-only file under the name as the save looked
    int64_t refusedAtTheRename = 0;  // one put there while it saved
    int64_t changed = 0;             // a name that changed at every look
    int64_t kept = 0;                // refusals that kept something aside
    int64_t unexplained = 0;         // anything else: a bare system error, a name gone short
    int64_t dropped = 0;             // writable files dropped by a save that did not replace them
};

void Count(bool saved, const std::string& error, int dropped, TTally* tally) {
    if (saved) {
        ++tally->written;
        tally->dropped += dropped > 1 ? dropped - 1 : 0;  // a save replaces one file
        return;
    }
    tally->dropped += dropped;
    if (error.find("kept beside it") != std::string::npos) ++tally->kept;
    if (error.find("while saving") != std::string::npos) {
        ++tally->refusedAtTheRename;
    } else if (error.find("changed while it was being saved") != std::string::npos) {
        ++tally->changed;
    } else if (error.find("not a regular file") != std::string::npos ||
               error.find("read-only") != std::string::npos ||
               error.find("not writable by the user running the game") != std::string::npos) {
        ++tally->refusedAtOnce;
    } else {
        if (++tally->unexplained <= 10) std::printf("unexplained: %s\n", error.c_str());
    }
    if (error.find('\n') != std::string::npos) ++tally->unexplained;
}

TEST(SaveRace, RacedSavesReplaceNothingRefusedDropNothingTheyMayNotAndSayWhy) {
    const fs::path base = RaceFolder("race");
    // a: the target swapped with a FIFO; b: with a read-only file; the save's folder flips between the two.
    const fs::path folders[2] = {base / "a", base / "b"};
    ino_t refused[2] = {};
    for (int f = 0; f < 2; ++f) {
        const fs::path& folder = folders[f];
        fs::create_directories(folder);
        std::ofstream(folder / "shot.bmp") << "first";
        if (f == 0) {
            ASSERT_EQ(::mkfifo((folder / "spare").c_str(), 0600), 0);
        } else {
            std::ofstream(folder / "spare") << "kept";
            fs::permissions(folder / "spare", fs::perms::owner_read | fs::perms::group_read);
        }
        struct stat st;
        ASSERT_EQ(::lstat((folder / "spare").c_str(), &st), 0);
        refused[f] = st.st_ino;
    }
    const fs::path flip = base / "flip";
    fs::create_symlink("a", flip);
    // c: the target swapped with a FIFO, a link and files anyone may write.
    const fs::path c = base / "c";
    fs::create_directories(c);
    std::ofstream(c / "shot.bmp") << "first";
    std::ofstream(c / "real.bmp") << "first";
    ASSERT_EQ(::mkfifo((c / "fifo").c_str(), 0600), 0);
    fs::create_symlink("real.bmp", c / "link");
    TWitnesses witnesses(c, base / "side");

    const int64_t saves = FromEnvironment("TORVE_SAVE_RACE_SAVES", 4000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(saves > 4000 ? 3600 : 20);
    std::atomic<bool> done{false};
    std::thread flipper([&] {
        for (int64_t i = 0; !done.load(); ++i) {
            const fs::path& folder = folders[i % 2];
            Exchange(folder / "shot.bmp", folder / "spare");
            std::error_code ignored;
            fs::create_symlink(i % 4 < 2 ? "a" : "b", base / "flip.next", ignored);
            fs::rename(base / "flip.next", flip, ignored);
            Exchange(folder / "shot.bmp", folder / "spare");
        }
    });
    std::thread swapper([&] {
        for (int64_t i = 0; !done.load(); ++i) {
            const fs::path spare = i % 3 == 0   ? c / "fifo"
                                   : i % 3 == 1 ? c / "link"
                                                : witnesses.Name(static_cast<int>(i / 3 % 4));
            Exchange(c / "shot.bmp", spare);
            Exchange(c / "shot.bmp", spare);
        }
    });
    TTally tally;
    int64_t n = 0;
    for (; n < saves && std::chrono::steady_clock::now() < deadline; ++n) {
        const fs::path target = n % 2 == 0 ? flip / "shot.bmp" : c / "shot.bmp";
        const std::array<ino_t, TWitnesses::kSlots> before = witnesses.Alive();
        std::string error;
        const bool saved = plat::WritePathAtomic(target.string(), Bytes("save " + std::to_string(n)), &error);
        Count(saved, error, witnesses.DroppedSince(before), &tally);
    }
    done = true;
    flipper.join();
    swapper.join();

    std::printf(
        "%lld saves: %lld written, %lld refused at once, %lld at the rename (%lld keeping something "
        "aside), %lld on a name that kept changing, %lld unexplained; %lld files dropped that were "
        "not replaced\n",
        static_cast<long long>(n), static_cast<long long>(tally.written),
        static_cast<long long>(tally.refusedAtOnce), static_cast<long long>(tally.refusedAtTheRename),
        static_cast<long long>(tally.kept), static_cast<long long>(tally.changed),
        static_cast<long long>(tally.unexplained), static_cast<long long>(tally.dropped));
    EXPECT_GT(tally.written, 0);
    EXPECT_EQ(tally.unexplained, 0);
    EXPECT_EQ(tally.dropped, 0);
    for (const fs::path& folder : {folders[0], folders[1], c})
        EXPECT_TRUE(Temporaries(folder).empty()) << folder;
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(folders[f].string());
        // Still there, under one of the two names the race swaps it between.
        bool found = false;
        for (const char* name : {"shot.bmp", "spare"}) {
            struct stat st;
            if (::lstat((folders[f] / name).c_str(), &st) != 0 || st.st_ino != refused[f]) continue;
            found = true;
            if (f == 0) {
                EXPECT_TRUE(S_ISFIFO(st.st_mode));
            } else {
                EXPECT_EQ(ContentAt(folders[f] / name), "kept");
                EXPECT_EQ(st.st_mode & 0777, 0440u);
            }
        }
        EXPECT_TRUE(found) << (f == 0 ? "the FIFO" : "the read-only file") << " was replaced by a save";
    }
    fs::remove_all(base);
}

// Reads, as another user, every temporary that shows up in folder until stop is readable; returns how
// many it could open.
int OpenTemporariesUntil(const fs::path& folder, int stop) {
    int opened = 0;
    for (;;) {
        pollfd ready{stop, POLLIN, 0};
        if (::poll(&ready, 1, 0) > 0) return opened;
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) return -1;
        while (const dirent* entry = ::readdir(dir)) {
            if (!std::string_view(entry->d_name).ends_with(".tmp")) continue;
            const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++opened;
                ::close(fd);
            }
        }
        ::closedir(dir);
    }
}

TEST(SaveReader, AnotherUserNeverReadsAPrivateFileWhileItIsSaved) {
    const std::optional<other_user::TUser> other = other_user::SecondUser();
    if (!other) GTEST_SKIP() << "no second user to read along (needs root and a user nobody)";
    const fs::path base = RaceFolder("reader");
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    const fs::path secret = base / "secret.bin";
    std::ofstream(secret) << "secret";
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);

    int stop[2];
    int result[2];
    ASSERT_EQ(::pipe(stop), 0);
    ASSERT_EQ(::pipe(result), 0);
    std::fflush(stdout);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ::close(stop[1]);
        ::close(result[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(other->Gid, other->Gid, other->Gid) != 0 ||
            ::setresuid(other->Uid, other->Uid, other->Uid) != 0)
            ::_exit(1);
        const int opened = OpenTemporariesUntil(base, stop[0]);
        ::_exit(::write(result[1], &opened, sizeof opened) == sizeof opened ? 0 : 1);
    }
    ::close(stop[0]);
    ::close(result[1]);
    const int64_t seconds = FromEnvironment("TORVE_SAVE_READER_SECONDS", 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int64_t saves = 0;
    bool allSaved = true;
    while (std::chrono::steady_clock::now() < end) {
        std::string error;
        allSaved = plat::WritePathAtomic(secret.string(), Bytes(std::string(4096, 's')), &error) && allSaved;
        ++saves;
    }
    ::close(stop[1]);
    int opened = -1;
    const bool told = ::read(result[0], &opened, sizeof opened) == sizeof opened;
    ::close(result[0]);
    int status = 0;
    ::waitpid(reader, &status, 0);
    std::printf("%lld saves of a private file; another user opened %d of their temporaries\n",
                static_cast<long long>(saves), opened);
    ASSERT_TRUE(told && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader did not report";
    EXPECT_TRUE(allSaved);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove_all(base);
}

}  // namespace
