// Saves: the new file is written to a temporary beside its target and put in the target's place in one
// step, in a folder found once and held open, so nothing another process does to the names meanwhile
// makes the save write elsewhere, leave its temporary behind or replace what it refuses.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/file_text.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "platform/save_target.h"

namespace plat {
namespace {

using detail::ErrnoText;
using detail::Quoted;

// Every save of the process takes the next number for its temporary, so a name that a refused save had
// to keep something under is never asked for again.
std::atomic<uint32_t> gNextTemporary{0};

void ResetTemporaryNumbers() { gNextTemporary = 0; }
TORVE_REGISTER_RESET(ResetTemporaryNumbers);

int NextTemporaryNumber() { return static_cast<int>(gNextTemporary.fetch_add(1) & INT32_MAX); }

// How many numbers a save tries for its temporary: names taken already were left by an earlier process
// of the same id.
constexpr int kTemporaryTries = 100;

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
bool TakeOverAccess(int fd, const struct stat& now, const struct stat& old) {
    const bool sameOwner = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    return ::fchmod(fd, old.st_mode & 07777 & ~(S_ISUID | S_ISGID)) == 0;
}

enum class TCommit : uint8_t { Done, Refused, Failed };

// How often a commit tries again when another process empties the name between its two steps.
constexpr int kCommitRounds = 64;

// The last step of a save, in the folder held: the temporary (the new file) goes under the name. What
// lies under the name at that moment is taken out in the same step (an exchange of the two names), so it
// is looked at where nothing can swap it: a file the save may replace is then dropped; anything else goes
// back under the name, and the save is refused. Nothing but the new file and what it replaces is ever
// dropped: what the save may not drop is kept beside the name, and the message says where.
class TCommitter {
public:
    TCommitter(int folder, const std::string& base, const std::string& temp, int number,
               const struct stat& ours, std::string* why)
        : folder_(folder), base_(base), temp_(temp), number_(number), ours_(ours), why_(why) {}

    TCommit Run() {
        for (int round = 0; round < kCommitRounds; ++round) {
            if (::renameat2(folder_, temp_.c_str(), folder_, base_.c_str(), RENAME_NOREPLACE) == 0)
                return TCommit::Done;
            int err = errno;
            if (err == EEXIST) {
                if (Exchange()) return JudgeTakenOut(round);
                err = errno;
                if (err == ENOENT) continue;  // the name was emptied meanwhile
            }
            if (err == EINVAL || err == ENOSYS) return CheckAndRename();
            *why_ = "rename failed: " + ErrnoText(err);
            ::unlinkat(folder_, temp_.c_str(), 0);
            return TCommit::Failed;
        }
        *why_ = "the name kept changing while saving";
        ::unlinkat(folder_, temp_.c_str(), 0);
        return TCommit::Refused;
    }

private:
    bool Exchange() const {
        return ::renameat2(folder_, temp_.c_str(), folder_, base_.c_str(), RENAME_EXCHANGE) == 0;
    }

    // The new file is under the name; the temporary's name holds what was there.
    TCommit JudgeTakenOut(int round) {
        struct stat taken;
        if (::fstatat(folder_, temp_.c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return TCommit::Done;  // gone already: nothing to keep or drop
            return Undo("what it replaces could not be looked at (" + ErrnoText(errno) + ")");
        }
        const std::string refusal =
            detail::SameObject(taken, ours_) ? std::string() : detail::RefusalOf(folder_, temp_, taken);
        if (refusal.empty()) {
            if (::unlinkat(folder_, temp_.c_str(), 0) == 0 || errno == ENOENT) return TCommit::Done;
            return Undo("the file it replaces could not be removed (" + ErrnoText(errno) + ")");
        }
        *why_ = "what was put under its name while saving is " + refusal;
        return PutBack(round + 1);
    }

    // Something went wrong after the new file went in: what it replaced goes back, so the save leaves
    // what was on disk as it was, or says exactly where each file is.
    TCommit Undo(const std::string& fault) {
        if (!Exchange()) {
            *why_ = fault + ", and it could not be put back (" + ErrnoText(errno) +
                    "): the new file is in its place, the old one beside it as " + Quoted(temp_);
            return TCommit::Failed;
        }
        *why_ = fault + "; left as it was" + DropOursElseKeep();
        return TCommit::Failed;
    }

    // The temporary's name holds a refused thing taken out of the name; it goes back where it was.
    TCommit PutBack(int round) {
        for (; round < kCommitRounds; ++round) {
            // The new file taken away meanwhile: back in one step.
            if (::renameat2(folder_, temp_.c_str(), folder_, base_.c_str(), RENAME_NOREPLACE) == 0) {
                *why_ += "; left as it was";
                return TCommit::Refused;
            }
            int err = errno;
            if (err == EEXIST) {
                if (Exchange()) {
                    *why_ += "; left as it was" + DropOursElseKeep();
                    return TCommit::Refused;
                }
                err = errno;
                if (err == ENOENT) continue;
            }
            *why_ += "; it could not be put back (" + ErrnoText(err) + "): it is kept beside it as " +
                     KeepAside() + ", the new file in its place";
            return TCommit::Refused;
        }
        *why_ += "; the name kept changing: it is kept beside it as " + KeepAside();
        return TCommit::Refused;
    }

    // What came out of the name as it got back what it held: the save's new file is dropped, anything
    // else is kept. Returns what the message adds ("" when the new file went).
    std::string DropOursElseKeep() {
        struct stat out;
        if (::fstatat(folder_, temp_.c_str(), &out, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return {};
            return " (what came out could not be looked at (" + ErrnoText(errno) +
                   "): it is left beside it as " + Quoted(temp_) + ")";
        }
        if (!detail::SameObject(out, ours_))
            return " (another, put under the name meanwhile, is kept beside it as " + KeepAside() + ")";
        if (::unlinkat(folder_, temp_.c_str(), 0) == 0 || errno == ENOENT) return {};
        return " (the new file could not be removed (" + ErrnoText(errno) + "): it is left beside it as " +
               Quoted(temp_) + ", for the next start to remove)";
    }

    // Moves what the temporary's name holds to a name of its own, which the start's clean-up never takes;
    // returns the name it is under.
    std::string KeepAside() {
        const std::string kept = detail::KeptName(base_, ::getpid(), number_);
        if (::renameat2(folder_, temp_.c_str(), folder_, kept.c_str(), RENAME_NOREPLACE) == 0)
            return Quoted(kept);
        return Quoted(temp_);
    }

    // Where the file system knows no exchange of two names: the check as close to the rename as it gets.
    TCommit CheckAndRename() {
        struct stat st;
        if (::fstatat(folder_, base_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            const std::string refusal = detail::RefusalOf(folder_, base_, st);
            if (!refusal.empty()) {
                *why_ = "what was put under its name while saving is " + refusal + "; left as it was";
                ::unlinkat(folder_, temp_.c_str(), 0);
                return TCommit::Refused;
            }
        }
        if (::renameat(folder_, temp_.c_str(), folder_, base_.c_str()) != 0) {
            *why_ = "rename failed: " + ErrnoText(errno);
            ::unlinkat(folder_, temp_.c_str(), 0);
            return TCommit::Failed;
        }
        return TCommit::Done;
    }

    const int folder_;
    const std::string& base_;
    const std::string& temp_;
    const int number_;
    const struct stat& ours_;
    std::string* why_;
};

// Writes data to the file path names through a temporary file beside it and a rename over it, so a
// failed write never leaves a half-written file behind. A symbolic link is written through and stays a
// link; what a save must not replace is refused before anything is written. named is how errors name
// the file.
bool WriteTargetAtomic(const std::string& path, const std::string& named, std::span<const uint8_t> data,
                       std::string* error) {
    detail::TSaveTarget target;
    auto refuse = [&](const std::string& why) {
        detail::SetError(error, "cannot write file " + named + ": " + target.Leads() + why);
        return false;
    };
    std::string why;
    if (!detail::FindSaveTarget(path, &target, &why)) return refuse(why);
    const int folder = target.folder.Fd();
    if (target.exists) {
        const std::string refusal = detail::RefusalOf(folder, target.base, target.st);
        if (!refusal.empty()) return refuse(refusal);
    }

    // A temporary in the same folder, so the rename below replaces the file in one step. It stays private
    // until it is whole: another user must not read the new contents of a file only its owner may read.
    // A new file takes its lasting permission bits at once, as it will have them when done.
    const mode_t mode = target.exists ? 0600 : 0666;
    std::string temp;
    int number = 0;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryTries && fd < 0; ++attempt) {
        number = NextTemporaryNumber();
        temp = detail::TemporaryName(target.base, ::getpid(), number);
        fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return refuse("cannot create a temporary file: " + ErrnoText(errno));

    auto drop = [&](const std::string& what) {
        const int err = errno;
        ::close(fd);
        ::unlinkat(folder, temp.c_str(), 0);
        return refuse(what + ": " + ErrnoText(err));
    };
    struct stat ours;
    if (::fstat(fd, &ours) != 0) return drop("cannot look at the temporary file");
    if (!WriteAll(fd, data)) return drop("write failed");
    if (target.exists && !TakeOverAccess(fd, ours, target.st)) return drop("cannot keep its permissions");
    if (::fsync(fd) != 0) return drop("flush failed");
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlinkat(folder, temp.c_str(), 0);
        return refuse("close failed: " + ErrnoText(err));
    }
    if (TCommitter(folder, target.base, temp, number, ours, &why).Run() != TCommit::Done) return refuse(why);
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
        detail::SetError(error, "cannot write file " + Quoted(name) + ": not a name under " +
                                    detail::OneLine(RootFolder(root)));
        return false;
    }
    return WriteTargetAtomic(*target, Quoted(name) + " (" + detail::OneLine(*target) + ")", data, error);
}

bool WritePathAtomic(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    if (path.empty()) {
        detail::SetError(error, "cannot write a file without a name");
        return false;
    }
    return WriteTargetAtomic(path, Quoted(path), data, error);
}

}  // namespace plat
