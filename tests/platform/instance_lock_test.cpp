// One running copy at a time. Each test works in a runtime folder of its own, so tests running side by
// side never meet on the real lock.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The lock file name is built from this, as the path test shows: the runtime folder plus this name
// and ".lock".
constexpr char kName[] = "velmorastinhaven";

class InstanceLockTest : public ::testing::Test {
protected:
    // Records whether XDG_RUNTIME_DIR was set and its value, then points it at a fresh mkdtemp
    // folder, so each test's lock file lands where no other test looks.
    void SetUp() override {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = old, hadRuntime_ = true;
        char pattern[] = "/tmp/torve-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    // Releases the lock before deleting the folder, then restores the variable exactly: an unset
    // variable stays unset rather than becoming empty, which the path test shows also means the
    // /tmp fallback.
    void TearDown() override {
        plat::ReleaseInstanceLock();
        std::filesystem::remove_all(folder_);
        if (hadRuntime_) {
            setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }

    // Runs body in a child process; returns its exit status.
    template <typename Body>
    static int InChild(Body body) {
        // The child leaves through _exit, skipping exit handlers and the test framework's
        // shutdown. The parent gets -1 when the child ends by a signal, and only the low 8 bits of
        // a body's result survive, so bodies return small enum values.
        const pid_t pid = fork();
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder_;
    std::string savedRuntime_;
    bool hadRuntime_ = false;
};

TEST_F(InstanceLockTest, ASecondAcquireInThisProcessIsRefusedWhileTheFirstHolds) {
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::Acquired);
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::AlreadyRunning);
    // The refused attempt left the first lock in force.
    EXPECT_TRUE(plat::InstanceLockHeld());
    // A separate process is refused too, so the lock is seen across processes and not only in this
    // process's own record of it.
    EXPECT_EQ(InChild([] { return static_cast<int>(plat::AcquireInstanceLock(kName)); }),
              static_cast<int>(plat::InstanceLock::AlreadyRunning));
    plat::ReleaseInstanceLock();
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::Acquired);
}

TEST_F(InstanceLockTest, AHolderThatIsKilledLeavesTheLockFree) {
    // The holder writes one byte once its acquire has returned, and the parent blocks on that
    // read, so the refusal checked below cannot come before the holder holds the lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const char answer = plat::AcquireInstanceLock(kName) == plat::InstanceLock::Acquired ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(answer, 'y');
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::AlreadyRunning);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // Acquired again once the killed holder is reaped, although the holder never called release.
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::Acquired);
}

TEST_F(InstanceLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    // The holder starts a long-running program and exits; that program must not inherit the lock.
    pid_t helper = -1;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const int holderStatus = InChild([&] {
        if (plat::AcquireInstanceLock(kName) != plat::InstanceLock::Acquired) return 1;
        // The exec closes this pipe's write end: end of file on it means the program runs.
        int started[2];
        // With O_CLOEXEC the child's copy of the write end closes at exec (or at its _exit), and
        // the holder closes its own copy right after the fork. So read returns 0 only once the
        // child has passed exec or ended.
        if (pipe2(started, O_CLOEXEC) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(started[1]);
        char none;
        if (read(started[0], &none, 1) != 0) return 1;
        // The holder passes the sleep process's pid up through the report pipe and then exits,
        // ending its own hold while sleep keeps running.
        return write(report[1], &child, sizeof child) == sizeof child ? 0 : 1;
    });
    ASSERT_EQ(holderStatus, 0);
    ASSERT_EQ(read(report[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
    close(report[0]);
    close(report[1]);
    // Succeeds although sleep, started while the lock was held, is still alive.
    EXPECT_EQ(plat::AcquireInstanceLock(kName), plat::InstanceLock::Acquired);
    // sleep is the holder's child, not this process's, so it is killed here and not waited for.
    kill(helper, SIGKILL);
}

TEST_F(InstanceLockTest, TheLockFileLivesInTheRuntimeFolderElseInTmpPerUser) {
    const std::string perUser = "/tmp/velmorastinhaven-" + std::to_string(getuid()) + ".lock";
    struct Case {
        const char* runtime;  // null: unset
        std::string expected;
    };
    // An absolute runtime folder is used as given; unset, empty or relative values all fall back
    // to the per-user file in /tmp.
    const Case cases[] = {
        {"/run/user/1000", "/run/user/1000/velmorastinhaven.lock"},
        {nullptr, perUser},
        {"", perUser},
        {"relative/dir", perUser},  // only an absolute folder is trusted
    };
    for (const Case& c : cases) {
        if (c.runtime) {
            setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        EXPECT_EQ(plat::InstanceLockPath(kName), c.expected) << (c.runtime ? c.runtime : "(unset)");
    }
}

TEST_F(InstanceLockTest, WithoutTheRuntimeFolderTheLockFallsBackToTmp) {
    unsetenv("XDG_RUNTIME_DIR");
    // The pid in the name keeps test processes running at once apart in the shared /tmp. The file
    // is removed at the end because TearDown clears only folder_.
    const std::string name = "torve-lock-test-" + std::to_string(getpid());
    EXPECT_EQ(plat::AcquireInstanceLock(name), plat::InstanceLock::Acquired);
    EXPECT_TRUE(std::filesystem::exists(plat::InstanceLockPath(name)));
    EXPECT_EQ(InChild([&] { return static_cast<int>(plat::AcquireInstanceLock(name)); }),
              static_cast<int>(plat::InstanceLock::AlreadyRunning));
    plat::ReleaseInstanceLock();
    std::filesystem::remove(plat::InstanceLockPath(name));
}

TEST_F(InstanceLockTest, AnUnusableFolderRunsWithoutTheLockAndSaysWhy) {
    // The folder XDG_RUNTIME_DIR names does not exist: acquire reports Unavailable, puts the full
    // lock path in error and leaves no lock held.
    const std::string missing = folder_ + "/missing";
    setenv("XDG_RUNTIME_DIR", missing.c_str(), 1);
    std::string error;
    EXPECT_EQ(plat::AcquireInstanceLock(kName, &error), plat::InstanceLock::Unavailable);
    EXPECT_NE(error.find(missing + "/velmorastinhaven.lock"), std::string::npos) << error;
    EXPECT_FALSE(plat::InstanceLockHeld());
}

}  // namespace
