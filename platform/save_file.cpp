// Saves: the new file is written to a temporary beside its target and put in the target's place in one
// step, in a folder found once and held open, so nothing another process does to the names meanwhile
// makes the save write elsewhere, leave its temporary behind or replace what it refuses.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/file_text.h"
#include "platform/files.h"
#include "platform/save_target.h"

namespace plat {
namespace {

using detail::ErrnoText;

// Writes all of data to fd, going on after short writes and interruptions.
bool WriteAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The replaced file's owner and permission bits go to its successor, but not its set-user-ID and
// set-group-ID bits: a program rewritten by a save must not run with another's rights. Only root may give
// a file to another owner; without that the permission bits still follow.
bool TakeOverAccess(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return false;
    const bool sameOwner = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    return ::fchmod(fd, old.st_mode & 07777 & ~(S_ISUID | S_ISGID)) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class TCommit : uint8_t { Done, Refused, Failed };

// How often a commit tries again when another process empties the name between its two steps.
constexpr int kCommitRounds = 64;

// Where the file system knows no exchange of two names: the check as close to the rename as it gets.
TCommit CheckAndRename(int folder, const std::string& temp, const std::string& base, std::string* why) {
    struct stat st;
    if (::fstatat(folder, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        const std::string refusal = detail::RefusalOf(folder, base, st);
        if (!refusal.empty()) {
            *why = "what was put under its name while saving is " + refusal + "; left as it was";
            ::unlinkat(folder, temp.c_str(), 0);
            return TCommit::Refused;
        }
    }
    if (::renameat(folder, temp.c_str(), folder, base.c_str()) != 0) {
        *why = "rename failed: " + ErrnoText(errno);
        ::unlinkat(folder, temp.c_str(), 0);
        return TCommit::Failed;
    }
    return TCommit::Done;
}

// Puts the temporary (ours: the new file) under the name, both in folder, and leaves no temporary of its
// own behind. What lies under the name at that moment is taken out in the same step (an exchange of the
// two names), so it is looked at where nothing can swap it: a file the save may replace is then dropped;
// anything else goes back under the name, and the save is refused.
TCommit Commit(int folder, const std::string& temp, const std::string& base, const struct stat& ours,
               std::string* why) {
    bool holdingOurs = true;  // what the temporary's name holds: the new file, or what was taken out
    for (int round = 0; round < kCommitRounds; ++round) {
        if (::renameat2(folder, temp.c_str(), folder, base.c_str(), RENAME_NOREPLACE) == 0)
            return holdingOurs ? TCommit::Done : TCommit::Refused;
        int err = errno;
        if (err == EEXIST) {
            if (::renameat2(folder, temp.c_str(), folder, base.c_str(), RENAME_EXCHANGE) == 0) {
                struct stat taken;
                // Gone from the temporary's name already: nothing there to keep or drop.
                if (::fstatat(folder, temp.c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0)
                    return holdingOurs ? TCommit::Done : TCommit::Refused;
                const std::string refusal =
                    SameFile(taken, ours) ? std::string() : detail::RefusalOf(folder, temp, taken);
                if (refusal.empty()) {
                    // The new file back in hand, or a file the save may replace.
                    ::unlinkat(folder, temp.c_str(), 0);
                    return holdingOurs ? TCommit::Done : TCommit::Refused;
                }
                if (!holdingOurs) {
                    // A second thing the save must not replace, put under the name while the first went
                    // back: one name cannot hold both, and neither is the save's to drop.
                    *why += " (another, put under the name meanwhile, is kept as " + temp + ")";
                    return TCommit::Refused;
                }
                *why = "what was put under its name while saving is " + refusal + "; left as it was";
                holdingOurs = false;  // to be put back
                continue;
            }
            err = errno;
            if (err == ENOENT) continue;  // the name was emptied meanwhile
        }
        if ((err == EINVAL || err == ENOSYS) && holdingOurs) return CheckAndRename(folder, temp, base, why);
        if (holdingOurs) {
            *why = "rename failed: " + ErrnoText(err);
            ::unlinkat(folder, temp.c_str(), 0);
            return TCommit::Failed;
        }
        *why += " (it could not be put back, " + ErrnoText(err) + ": it is kept as " + temp + ")";
        return TCommit::Refused;
    }
    if (holdingOurs) {
        *why = "the name kept changing while saving";
        ::unlinkat(folder, temp.c_str(), 0);
    } else {
        *why += " (the name kept changing: it is kept as " + temp + ")";
    }
    return TCommit::Refused;
}

// Writes data to the file path names through a temporary file beside it and a rename over it, so a
// failed write never leaves a half-written file behind. A symbolic link is written through and stays a
// link; what a save must not replace is refused before anything is written. named is how errors name
// the file.
bool WriteTargetAtomic(const std::string& path, const std::string& named, std::span<const uint8_t> data,
                       std::string* error) {
    auto refuse = [&](const std::string& why) {
        detail::SetError(error, "cannot write file " + named + ": " + why);
        return false;
    };
    detail::TSaveTarget target;
    std::string why;
    if (!detail::FindSaveTarget(path, &target, &why)) return refuse(why);
    const std::string leads = target.Leads(path);
    const int folder = target.folder.Fd();
    if (target.exists) {
        const std::string refusal = detail::RefusalOf(folder, target.base, target.st);
        if (!refusal.empty()) return refuse(leads + refusal);
    }

    // A temporary in the same folder, so the rename below replaces the file in one step.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = detail::TemporaryName(target.base, ::getpid(), attempt);
        fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return refuse(leads + "cannot create a temporary file: " + ErrnoText(errno));

    auto drop = [&](const std::string& what) {
        const int err = errno;
        ::close(fd);
        ::unlinkat(folder, temp.c_str(), 0);
        return refuse(what + ": " + ErrnoText(err));
    };
    struct stat ours;
    if (::fstat(fd, &ours) != 0) return drop("cannot look at the temporary file");
    if (target.exists && !TakeOverAccess(fd, target.st)) return drop("cannot keep its permissions");
    if (!WriteAll(fd, data)) return drop("write failed");
    if (::fsync(fd) != 0) return drop("flush failed");
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlinkat(folder, temp.c_str(), 0);
        return refuse("close failed: " + ErrnoText(err));
    }
    if (Commit(folder, temp, target.base, ours, &why) != TCommit::Done) return refuse(leads + why);
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dirFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(Root root, std::string_view name, std::span<const uint8_t> data, std::string* error) {
    const std::optional<std::string> target = ResolveForWrite(root, name);
    if (!target) {
        detail::SetError(
            error, "cannot write file " + detail::Quoted(name) + ": not a name under " + RootFolder(root));
        return false;
    }
    return WriteTargetAtomic(*target, detail::Quoted(name) + " (" + *target + ")", data, error);
}

bool WritePathAtomic(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    if (path.empty()) {
        detail::SetError(error, "cannot write a file without a name");
        return false;
    }
    return WriteTargetAtomic(path, detail::Quoted(path), data, error);
}

}  // namespace plat
