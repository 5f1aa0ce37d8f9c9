// Where a save lands: a name's symbolic links followed the way the system follows them, from a folder
// held open, and the names of the temporary files a save writes beside its target.
#include "platform/save_target.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/file_text.h"

namespace plat::detail {

TFolder& TFolder::operator=(TFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

TFolder::~TFolder() {
    if (fd_ >= 0) ::close(fd_);
}

TFolder OpenFolder(const std::string& path, int at) {
    // O_PATH: a folder the user may write but not list is still one a save can write into.
    return TFolder(::openat(at < 0 ? AT_FDCWD : at, path.empty() ? "." : path.c_str(),
                            O_PATH | O_DIRECTORY | O_CLOEXEC));
}

namespace {

// The system's own limit on the links a name may pass through.
constexpr int kMostLinkHops = 40;
// How often a name that changes between two looks at it (a link one moment, a file the next) is looked
// at again before the save gives up on it.
constexpr int kMostLooks = 16;

// Links in the process file system (/proc/self/fd/1, where /dev/stdout leads) stand for a process's
// open files: nothing there is a file a save could put another in place of.
bool InProcessFileSystem(int folder) {
    struct statfs info;
    return ::fstatfs(folder, &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// A shared folder (sticky and writable by everyone, as /tmp) lets anyone plant a link under a name
// another user will write; the system follows such a link only for its owner or the folder's owner.
bool ForeignLinkInSharedFolder(int folder, const struct stat& link) {
    struct stat dir;
    if (::fstat(folder, &dir) != 0) return true;
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return shared && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid;
}

bool ReadLinkText(int folder, const std::string& name, std::string* text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            text->assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool NamesAFolder(const std::string& base) { return base.empty() || base == "." || base == ".."; }

// A link that is no longer one (EINVAL) or no longer there (ENOENT) when its text is read was changed
// since it was looked at.
bool ChangedSinceTheLook(int err) { return err == EINVAL || err == ENOENT; }

}  // namespace

std::string ShownPath(int folder, const std::string& name) {
    // A link's text that holds a whole path says where it leads by itself.
    if (!name.empty() && name.front() == '/')
        return Quoted(std::filesystem::path(name).lexically_normal().string());
    std::string folderPath;
    if (!ReadLinkText(AT_FDCWD, "/proc/self/fd/" + std::to_string(folder), &folderPath)) return Quoted(name);
    return Quoted(std::filesystem::path(Join(folderPath, name)).lexically_normal().string());
}

std::string TSaveTarget::Leads() const {
    return followed ? "it leads to " + ShownPath(folder.Fd(), base) + ", " : std::string();
}

bool FollowToSaveTarget(TFolder folder, const std::string& base, TSaveTarget* target, std::string* why) {
    std::string name = base;
    int hop = 0;
    int looksLeft = kMostLooks;
    auto leads = [&] {
        return hop == 0 ? std::string() : "it leads to " + ShownPath(folder.Fd(), name) + ", ";
    };
    for (;; ++hop) {
        if (NamesAFolder(name)) {
            *why = leads() + std::string(kNotRegularFile);
            return false;
        }
        struct stat st;
        if (::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int err = errno;
            if (err != ENOENT) {
                *why = leads() + "cannot look at it: " + ErrnoText(err);
                return false;
            }
            break;
        }
        if (S_ISREG(st.st_mode)) {
            target->exists = true;
            target->st = st;
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            *why = leads() + std::string(kNotRegularFile);
            return false;
        }
        if (InProcessFileSystem(folder.Fd())) {
            *why = leads() + "a process's open file descriptor, not a file a save can replace";
            return false;
        }
        if (ForeignLinkInSharedFolder(folder.Fd(), st)) {
            *why = leads() +
                   "a symbolic link another user owns in a shared folder (sticky and writable by all): not "
                   "followed";
            return false;
        }
        std::string link;
        if (!ReadLinkText(folder.Fd(), name, &link)) {
            const int err = errno;
            if (ChangedSinceTheLook(err) && --looksLeft > 0) {
                --hop;  // the same name once more
                continue;
            }
            *why = leads() + (ChangedSinceTheLook(err) ? std::string("it changed while it was being saved")
                                                       : "its link cannot be read: " + ErrnoText(err));
            return false;
        }
        if (hop == kMostLinkHops) {
            *why = ErrnoText(ELOOP);
            return false;
        }
        const std::string linkFolder = FolderOf(link);
        if (!linkFolder.empty()) {
            TFolder next = OpenFolder(linkFolder, folder.Fd());
            if (!next.Open()) {
                const int err = errno;
                *why = "it leads to " + ShownPath(folder.Fd(), link) +
                       ", its folder cannot be opened: " + ErrnoText(err);
                return false;
            }
            folder = std::move(next);
        }
        name = BaseOf(link);
    }
    target->folder = std::move(folder);
    target->base = name;
    target->followed = hop > 0;
    return true;
}

bool FindSaveTarget(const std::string& path, TSaveTarget* target, std::string* why) {
    TFolder folder = OpenFolder(FolderOf(path));
    if (!folder.Open()) {
        *why = "its folder cannot be opened: " + ErrnoText(errno);
        return false;
    }
    return FollowToSaveTarget(std::move(folder), BaseOf(path), target, why);
}

std::string RefusalOf(int folder, const std::string& name, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return std::string(kNotRegularFile);
    if ((st.st_mode & S_IWUSR) == 0) return "read-only (its owner may not write it)";
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return "not writable by the user running the game (" + ErrnoText(errno) + ")";
    return {};
}

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// Takes the decimal number after the last dot of text (which loses it and the dot); false when there is
// none.
bool TakeNumberAfterLastDot(std::string_view* text, uint64_t* number) {
    const size_t dot = text->rfind('.');
    if (dot == std::string_view::npos || dot + 1 == text->size() || text->size() - dot > 12) return false;
    uint64_t value = 0;
    for (const char c : text->substr(dot + 1)) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    *number = value;
    *text = text->substr(0, dot);
    return true;
}

constexpr std::string_view kKeptSuffix = ".kept";

// ".<base>.<pid>.<number><suffix>", the base cut short so that the whole fits the system's limit.
std::string SideName(const std::string& base, pid_t pid, int number, std::string_view suffix) {
    std::string tail = ".";
    tail += std::to_string(pid);
    tail += '.';
    tail += std::to_string(number);
    tail += suffix;
    const size_t room = NAME_MAX - 1 - tail.size();
    std::string name = ".";
    name.append(base, 0, std::min(base.size(), room));
    name += tail;
    return name;
}

}  // namespace

// Hidden, and the process that made it can be told from the name, so the leftovers of a killed save can
// be found and removed. A target whose name is near the system's limit gives only the start of its name
// to the temporary, so the temporary's name fits too; it still reads as one of ours.
std::string TemporaryName(const std::string& base, pid_t pid, int attempt) {
    return SideName(base, pid, attempt, kTemporarySuffix);
}

std::string KeptName(const std::string& base, pid_t pid, int attempt) {
    return SideName(base, pid, attempt, kKeptSuffix);
}

bool ParseTemporaryName(std::string_view name, pid_t* pid, int* attempt) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporarySuffix)) return false;
    std::string_view rest = name.substr(0, name.size() - kTemporarySuffix.size());
    uint64_t number = 0;
    uint64_t owner = 0;
    if (!TakeNumberAfterLastDot(&rest, &number) || !TakeNumberAfterLastDot(&rest, &owner)) return false;
    if (rest.size() < 2 || owner == 0 || owner > static_cast<uint64_t>(INT32_MAX) ||
        number > static_cast<uint64_t>(INT32_MAX))
        return false;
    *pid = static_cast<pid_t>(owner);
    *attempt = static_cast<int>(number);
    return true;
}

}  // namespace plat::detail
