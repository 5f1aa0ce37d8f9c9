#pragma once
// Another user for the tests of what a save does to files and links that are not the running user's,
// and a way to run part of a test as an ordinary user: where the tests run as root, a child process that
// has become the user nobody.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace other_user {

struct TUser {
    uid_t Uid;
    gid_t Gid;
};

// The user nobody, when the system has one.
inline std::optional<TUser> Nobody() {
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr || user->pw_uid == 0) return std::nullopt;
    return TUser{user->pw_uid, user->pw_gid};
}

// Another user than the one running the tests, whose files and links only root can make.
inline std::optional<TUser> SecondUser() {
    if (::geteuid() != 0) return std::nullopt;
    return Nobody();
}

// Runs body (returning 0..255) in a child process as an ordinary user: nobody where the tests run as
// root, else the user running them. Returns what body returned; -1 when the child could not become that
// user or did not end by itself. body runs in the child: it reports through its result, not through
// test assertions.
template <class Body>
int RunAsOrdinaryUser(Body body) {
    std::optional<TUser> user;
    if (::geteuid() == 0) {
        user = Nobody();
        if (!user) return -1;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (user && (::setgroups(0, nullptr) != 0 || ::setresgid(user->Gid, user->Gid, user->Gid) != 0 ||
                     ::setresuid(user->Uid, user->Uid, user->Uid) != 0))
            ::_exit(255);
        const int result = body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

}  // namespace other_user
