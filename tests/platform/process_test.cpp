/*
 * Tests three process-wide controls: cursor visibility as a single on/off flag, the mapping of
 * priority classes to Linux nice values with unknown classes refused, and whether a priority class
 * reaches a thread that is already running. The last test runs in a forked child, because a
 * lowered nice value cannot be raised again without privilege and would otherwise stay on the test
 * process.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

TEST(Cursor, OneCallUndoesAnyNumberOfEarlierOnes) {
    EXPECT_TRUE(plat::CursorShown());
    plat::ShowCursor(false);
    plat::ShowCursor(false);
    plat::ShowCursor(true);
    EXPECT_TRUE(plat::CursorShown());  // a flag: not two hides to undo
    plat::ShowCursor(false);
    EXPECT_FALSE(plat::CursorShown());
}

TEST(ProcessPriority, ClassesMapToNiceValuesAndUnknownOnesAreRefused) {
    struct Case {
        int32_t priorityClass;
        bool known;
        int nice;
    };
    const Case cases[] = {
        {plat::kIdlePriorityClass, true, 19},
        {plat::kBelowNormalPriorityClass, true, 10},
        {plat::kNormalPriorityClass, true, 0},
        {plat::kAboveNormalPriorityClass, true, -5},
        {plat::kHighPriorityClass, true, -10},
        {plat::kRealtimePriorityClass, true, -20},
        {0, false, 0},
        {0x81, false, 0},
    };
    for (const Case& c : cases) {
        // 12345 is no valid nice value, so a lookup that reported a known class without writing
        // would fail the check.
        int nice = 12345;
        EXPECT_EQ(plat::NiceValueForPriorityClass(c.priorityClass, &nice), c.known) << c.priorityClass;
        if (c.known) {
            EXPECT_EQ(nice, c.nice) << c.priorityClass;
        }
    }
    // SetProcessPriority refuses the same unknown class that the lookup refuses.
    EXPECT_FALSE(plat::SetProcessPriority(0x81));
}

// Linux keeps a nice value per thread: a thread already running (the audio thread) must follow too.
TEST(ProcessPriority, ReachesThreadsThatAreAlreadyRunning) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The worker publishes its kernel thread id so the child's main thread can read that
        // thread's own nice value.
        std::atomic<pid_t> workerTid{0};
        std::atomic<bool> stop{false};
        std::thread worker([&] {
            workerTid = static_cast<pid_t>(syscall(SYS_gettid));
            while (!stop) usleep(1000);
        });
        while (workerTid == 0) usleep(1000);
        // Lowering the priority is always allowed, so this works without privileges.
        const bool set = plat::SetProcessPriority(plat::kIdlePriorityClass);
        const int own = getpriority(PRIO_PROCESS, 0);
        // On Linux getpriority with PRIO_PROCESS and a thread id reads the nice value of that one
        // thread.
        const int other = getpriority(PRIO_PROCESS, static_cast<id_t>(workerTid.load()));
        stop = true;
        worker.join();
        // _exit skips atexit handlers and static destructors in the child; the result reaches the
        // parent only as the exit status.
        _exit(set && own == 19 && other == 19 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
