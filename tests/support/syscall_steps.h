#pragma once
// Runs part of a test in a child process that stops at every system call it makes, so that the test can
// act between two of its steps as a racing process would, or make one of them fail as a failing disk
// would: a race or a fault that happens every time, where a real one happens once in thousands of runs.
// Needs x86-64 and a system that lets a process trace its own child; elsewhere RunStepped says so.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace syscall_steps {

struct TCall {
    pid_t Process;
    long Number;  // SYS_...
    uint64_t Args[6];
    bool Entry;      // about to run; else it has run and Result holds its value (-errno on failure)
    int64_t Result;  // at the exit
};

// The text (a path) argument arg of the call points at, read a page at a time: the text may end just
// before memory the child cannot read.
inline std::string Text(const TCall& call, int arg) {
    constexpr uint64_t kPage = 4096;
    std::string text;
    uint64_t at = call.Args[arg];
    while (text.size() < 4 * kPage) {
        char buffer[kPage];
        const iovec local{buffer, kPage - at % kPage};
        const iovec remote{reinterpret_cast<void*>(at), local.iov_len};
        const ssize_t n = ::process_vm_readv(call.Process, &local, 1, &remote, 1, 0);
        if (n <= 0) break;
        const size_t length = ::strnlen(buffer, static_cast<size_t>(n));
        text.append(buffer, length);
        if (length < static_cast<size_t>(n)) break;
        at += static_cast<uint64_t>(n);
    }
    return text;
}

// What the test wants of a call at its entry: 0 run it, else skip it and have it fail with this errno.
using TFail = int;

// The body's exit status when the child could not be traced.
inline constexpr int kUntraceable = 254;

// Runs body (returning 0..253) in a child process; onCall(call) runs in this process at each entry to and
// exit from a system call of the child, the child waiting meanwhile. Returns what body returned, -1 when
// the child did not end by itself, nullopt when calls cannot be stepped here. The child must not start
// threads.
template <class Body, class OnCall>
std::optional<int> RunStepped(Body body, OnCall onCall) {
#if defined(__x86_64__)
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kUntraceable);
        ::raise(SIGSTOP);
        const int result = body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == kUntraceable) return std::nullopt;
        return WEXITSTATUS(status);
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool inCall = false;
    TFail pending = 0;
    int passOn = 0;  // a signal the child got, delivered as it goes on
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, passOn) != 0) break;
        passOn = 0;
        if (::waitpid(child, &status, 0) != child) break;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return -1;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            passOn = WSTOPSIG(status);
            continue;
        }
        user_regs_struct regs;
        if (::ptrace(PTRACE_GETREGS, child, nullptr, &regs) != 0) break;
        inCall = !inCall;
        const TCall call{child,
                         static_cast<long>(regs.orig_rax),
                         {regs.rdi, regs.rsi, regs.rdx, regs.r10, regs.r8, regs.r9},
                         inCall,
                         static_cast<int64_t>(regs.rax)};
        if (inCall) {
            pending = onCall(call);
            if (pending != 0) {
                regs.orig_rax = static_cast<uint64_t>(-1);  // not run at all
                ::ptrace(PTRACE_SETREGS, child, nullptr, &regs);
            }
        } else if (pending != 0) {
            regs.rax = static_cast<uint64_t>(-static_cast<int64_t>(pending));
            ::ptrace(PTRACE_SETREGS, child, nullptr, &regs);
            pending = 0;
        } else {
            onCall(call);
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
#else
    (void)body;
    (void)onCall;
    return std::nullopt;
#endif
}

}  // namespace syscall_steps
