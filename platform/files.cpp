// Data files under the two roots, with the game's backslashed, case-blind names mapped onto the folder.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/module_path.h"
#include "platform/reset.h"

namespace plat {
namespace {

// Empty means the default data folder.
std::string gRootFolders[2];

void ResetFiles() {
    gRootFolders[0].clear();
    gRootFolders[1].clear();
}
TORVE_REGISTER_RESET(ResetFiles);

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

namespace detail {

std::string DefaultDataFolderBeside(const std::string& exeFolder) {
    const std::string beside = Join(exeFolder, "data");
    if (IsFolder(beside)) return beside;
    const std::string above = std::filesystem::path(Join(exeFolder, "../data")).lexically_normal().string();
    if (IsFolder(above)) return above;
    return beside;
}

}  // namespace detail

namespace {

std::string DefaultDataFolder() { return detail::DefaultDataFolderBeside(ExecutableFolder()); }

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

// Splits a game name into components: backslashes count as slashes. Refuses absolute names, drive
// prefixes, empty, "." and ".." components and NUL bytes, so a name never leaves its root.
bool SplitName(std::string_view name, std::vector<std::string>* parts) {
    parts->clear();
    if (name.empty()) return false;
    std::string current;
    for (size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '/';
        if (c == '\0') return false;
        if (c != '/' && c != '\\') {
            current += c;
            continue;
        }
        if (current.empty() || current == "." || current == "..") return false;
        parts->push_back(std::move(current));
        current.clear();
    }
    // "C:\x" names a drive, not something under the root.
    const std::string& first = parts->front();
    if (first.size() == 2 && first[1] == ':') return false;
    return true;
}

// A loop of symbolic links is said in words of its own: the system's "too many levels" reads like a
// limit, not like a file that can never be opened.
std::string ErrnoText(int err) {
    if (err == ELOOP) return "a symbolic link loop (too many levels of symbolic links)";
    return std::strerror(err);
}

constexpr std::string_view kNotRegularFile = "not a regular file";

// Entry: any name in the folder, a symbolic link that leads nowhere too (a write goes through it).
enum class Want : uint8_t { Folder, Any, Entry };

// A symbolic link loop under the name counts as there: the read that follows reports the loop, where
// "cannot find" would send the player looking for a file that is in its place.
bool Fits(const std::string& path, Want want) {
    struct stat st;
    if (want == Want::Entry) return ::lstat(path.c_str(), &st) == 0;
    if (::stat(path.c_str(), &st) != 0) return errno == ELOOP;
    return want == Want::Any || S_ISDIR(st.st_mode);
}

// The entry of folder that name means: the exact spelling when it exists, else the bytewise smallest
// spelling equal to it without regard to ASCII case. Empty when there is none.
std::string MatchEntry(const std::string& folder, const std::string& name, Want want) {
    if (Fits(Join(folder, name), want)) return name;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate(entry->d_name);
        if (!SameIgnoringAsciiCase(candidate, name)) continue;
        if (!best.empty() && candidate >= best) continue;
        if (Fits(Join(folder, std::string(candidate)), want)) best = candidate;
    }
    ::closedir(dir);
    return best;
}

std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    quoted += name;
    quoted += '"';
    return quoted;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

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

// Every save writes ".<name>.<pid>.<n>.tmp" beside its target: hidden, and the process that made it can
// be told from the name, so the leftovers of a killed save can be found and removed.
constexpr std::string_view kTemporarySuffix = ".tmp";

// A target whose name is near the system's limit gives only the start of its name to the temporary,
// so the temporary's name fits too; it still reads as one of ours.
std::string TemporaryName(const std::string& base, pid_t pid, int attempt) {
    std::string tail = ".";
    tail += std::to_string(pid);
    tail += '.';
    tail += std::to_string(attempt);
    tail += kTemporarySuffix;
    const size_t room = NAME_MAX - 1 - tail.size();
    std::string name = ".";
    name.append(base, 0, std::min(base.size(), room));
    name += tail;
    return name;
}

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

// The process id in a temporary file's name; 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view name) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporarySuffix)) return 0;
    std::string_view rest = name.substr(0, name.size() - kTemporarySuffix.size());
    uint64_t attempt = 0;
    uint64_t pid = 0;
    if (!TakeNumberAfterLastDot(&rest, &attempt) || !TakeNumberAfterLastDot(&rest, &pid)) return 0;
    if (rest.size() < 2 || pid == 0 || pid > static_cast<uint64_t>(INT32_MAX)) return 0;
    return static_cast<pid_t>(pid);
}

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the temporary files of dead processes directly inside folder; the names of subfolders are
// collected when wanted.
int32_t RemoveStaleIn(const std::string& folder, std::vector<std::string>* subfolders) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int32_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        const std::string path = Join(folder, std::string(name));
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (subfolders) subfolders->push_back(path);
            continue;
        }
        const pid_t owner = S_ISREG(st.st_mode) ? TemporaryOwner(name) : 0;
        if (owner != 0 && owner != ::getpid() && ProcessGone(owner) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

std::string ExecutablePath() { return GetModulePath(); }

std::string ExecutableFolder() { return GetModuleFolder(); }

void SetDataFolder(const std::string& folder) {
    gRootFolders[0] = folder;
    gRootFolders[1] = folder;
}

void SetRootFolder(Root root, const std::string& folder) { gRootFolders[static_cast<int>(root)] = folder; }

std::string RootFolder(Root root) {
    const std::string& set = gRootFolders[static_cast<int>(root)];
    return set.empty() ? DefaultDataFolder() : set;
}

std::optional<std::string> Resolve(Root root, std::string_view name) {
    std::vector<std::string> parts;
    if (!SplitName(name, &parts)) return std::nullopt;
    std::string path = RootFolder(root);
    if (!IsFolder(path)) return std::nullopt;
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::string match = MatchEntry(path, parts[i], last ? Want::Any : Want::Folder);
        if (match.empty()) return std::nullopt;
        path = Join(path, match);
    }
    return path;
}

std::optional<std::string> ResolveForWrite(Root root, std::string_view name) {
    std::vector<std::string> parts;
    if (!SplitName(name, &parts)) return std::nullopt;
    std::string path = RootFolder(root);
    bool existing = IsFolder(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string match;
        // The same match a read would find, so what is written is what is read back. Below a missing
        // folder nothing exists, so the rest keeps the name's own spelling.
        if (existing) match = MatchEntry(path, parts[i], last ? Want::Entry : Want::Folder);
        if (match.empty()) {
            existing = false;
            match = parts[i];
        }
        path = Join(path, match);
    }
    return path;
}

bool FileExists(Root root, std::string_view name) {
    const std::optional<std::string> path = Resolve(root, name);
    if (!path) return false;
    struct stat st;
    return ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Opens path for reading without waiting: a FIFO or a device named like a data file would otherwise
// block the open (or the first read) forever. The type is checked on the open descriptor, so nothing
// can swap the file between the check and the read. -1 with an error naming the file when it is not a
// regular file.
int OpenRegularFile(const std::string& path, std::string_view shown, uint64_t* size, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open file " + Quoted(shown) + " (" + path + "): " + ErrnoText(errno));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error, "file " + Quoted(shown) + " (" + path + ") is " + std::string(kNotRegularFile));
        return -1;
    }
    *size = static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
    return fd;
}

// Reads fd from its start into out until the end or until out holds limit bytes. A file larger than
// limit fails when whole is set (the file may grow while it is read); otherwise the first limit bytes are
// kept. Once the size the file had when it was opened is read, a small probe looks for more before the
// buffer grows: a whole sheet must not cost twice its size in fresh memory only to learn it has ended.
bool ReadOpenFile(int fd, const std::string& path, std::string_view shown, uint64_t statSize, size_t limit,
                  bool whole, std::vector<uint8_t>* out, std::string* error) {
    out->resize(static_cast<size_t>(std::min<uint64_t>(statSize, limit)));
    size_t done = 0;
    const auto failed = [&](const std::string& why) {
        out->clear();
        SetError(error, why);
        return false;
    };
    const auto readError = [&](int err) {
        return failed("cannot read file " + Quoted(shown) + " (" + path + "): " + ErrnoText(err));
    };
    for (;;) {
        if (done == out->size()) {
            if (done >= limit && !whole) break;
            uint8_t probe[4096];
            const size_t room = whole ? sizeof probe : std::min(sizeof probe, limit - done);
            const ssize_t n = ::read(fd, probe, room);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) return readError(errno);
            if (n == 0) break;
            const auto got = static_cast<size_t>(n);
            if (got > limit - done) {
                return failed("file " + Quoted(shown) + " (" + path + ") grew past the " +
                              std::to_string(limit) + " bytes allowed");
            }
            out->resize(std::min(limit, std::max({done * 2, done + sizeof probe, done + got})));
            std::memcpy(out->data() + done, probe, got);
            done += got;
            continue;
        }
        const ssize_t n = ::read(fd, out->data() + done, out->size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return readError(errno);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    out->resize(done);
    return true;
}

bool ReadPath(const std::string& path, std::string_view shown, size_t limit, bool whole,
              std::vector<uint8_t>* out, uint64_t* fileSize, std::string* error) {
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, shown, &size, error);
    if (fd < 0) return false;
    if (whole && size > limit) {
        ::close(fd);
        SetError(error, "file " + Quoted(shown) + " (" + path + ") is " + std::to_string(size) +
                            " bytes, more than the " + std::to_string(limit) + " allowed");
        return false;
    }
    const bool ok = ReadOpenFile(fd, path, shown, size, limit, whole, out, error);
    ::close(fd);
    if (fileSize) *fileSize = std::max<uint64_t>(size, out->size());
    return ok;
}

}  // namespace

namespace {

enum class ReadMode : uint8_t { Whole, Prefix };

// Reads the file at path (nullopt: the name did not resolve under root) for the routines below.
bool ReadNamed(std::optional<std::string> path, std::string_view name, Root root, size_t maxBytes,
               ReadMode mode, std::vector<uint8_t>* out, uint64_t* fileSize, std::string* error) {
    if (out) out->clear();
    if (fileSize) *fileSize = 0;
    if (!path) {
        SetError(error, "cannot find file " + Quoted(name) + " in " + RootFolder(root));
        return false;
    }
    if (!out) {
        SetError(error, "no buffer to read file " + Quoted(name) + " into");
        return false;
    }
    return ReadPath(*path, name, maxBytes, mode == ReadMode::Whole, out, fileSize, error);
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out,
                     std::string* error) {
    return ReadNamed(path, path, Root::Current, maxBytes, ReadMode::Whole, out, nullptr, error);
}

bool ReadWholeFile(Root root, std::string_view name, std::vector<uint8_t>* out, std::string* error,
                   size_t maxBytes) {
    return ReadNamed(Resolve(root, name), name, root, maxBytes, ReadMode::Whole, out, nullptr, error);
}

bool ReadFilePrefix(Root root, std::string_view name, size_t maxBytes, std::vector<uint8_t>* out,
                    uint64_t* fileSize, std::string* error) {
    return ReadNamed(Resolve(root, name), name, root, maxBytes, ReadMode::Prefix, out, fileSize, error);
}

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The system's own limit on the links a name may pass through.
constexpr int kMostLinkHops = 40;

// Links in the process file system (/proc/self/fd/1, where /dev/stdout leads) stand for a process's
// open files: nothing there is a file a save could put another in place of.
bool InProcessFileSystem(const std::string& folder) {
    struct statfs info;
    return ::statfs(folder.empty() ? "." : folder.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

bool ReadLinkText(const std::string& path, std::string* text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            text->assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Where a save of a name lands: the file at the end of its symbolic links, which is replaced while the
// links stay.
struct TSaveTarget {
    std::string path;
    bool exists = false;
    struct stat st {};
};

// Follows path's links to their end. False with the reason when the end is anything but a regular file
// or a free name (a device, a FIFO, a folder, a process's descriptor, a loop): a save must not put a
// file in its place, nor write into it.
bool FindSaveTarget(const std::string& path, TSaveTarget* target, std::string* why) {
    std::string at = path;
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        const std::string leads = hop == 0 ? std::string() : "it leads to " + at + ", ";
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                *why = leads + ErrnoText(errno);
                return false;
            }
            target->path = at;
            return true;
        }
        if (S_ISREG(st.st_mode)) {
            target->path = at;
            target->exists = true;
            target->st = st;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *why = leads + std::string(kNotRegularFile);
            return false;
        }
        if (InProcessFileSystem(FolderOf(at))) {
            *why = leads + "a process's open file descriptor, not a file a save can replace";
            return false;
        }
        std::string link;
        if (!ReadLinkText(at, &link)) {
            *why = leads + ErrnoText(errno);
            return false;
        }
        at = !link.empty() && link[0] == '/' ? link : Join(FolderOf(at), link);
    }
    *why = ErrnoText(ELOOP);
    return false;
}

// The replaced file's owner and permission bits go to its successor. Only root may give a file to
// another owner; without that the permission bits still follow.
bool TakeOverAccess(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return false;
    const bool sameOwner = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes data to the file path names through a temporary file beside it and a rename over it, so a
// failed write never leaves a half-written file behind. A symbolic link is written through and stays a
// link; a file its owner made read-only (by its permission bits, which root's writes would ignore) is
// left as it is. named is how errors name the file.
bool WriteTargetAtomic(const std::string& path, const std::string& named, std::span<const uint8_t> data,
                       std::string* error) {
    auto refuse = [&](const std::string& why) {
        SetError(error, "cannot write file " + named + ": " + why);
        return false;
    };
    auto fail = [&](const std::string& what, int err) { return refuse(what + ": " + ErrnoText(err)); };
    TSaveTarget target;
    std::string why;
    if (!FindSaveTarget(path, &target, &why)) return refuse(why);
    const std::string leads = target.path == path ? std::string() : "it leads to " + target.path + ", ";
    if (target.exists && (target.st.st_mode & S_IWUSR) == 0)
        return refuse(leads + "read-only (its owner may not write it)");
    const std::string folder = FolderOf(target.path);
    const std::string base = BaseOf(target.path);

    // A temporary in the same folder, so the rename below replaces the file in one step.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = Join(folder, TemporaryName(base, ::getpid(), attempt));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(leads + "cannot create a temporary file", errno);

    auto drop = [&](const std::string& what) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(what, err);
    };
    if (target.exists && !TakeOverAccess(fd, target.st)) return drop("cannot keep its permissions");
    if (!WriteAll(fd, data)) return drop("write failed");
    if (::fsync(fd) != 0) return drop("flush failed");
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail("close failed", err);
    }
    if (::rename(temp.c_str(), target.path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail("rename failed", err);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        SetError(error, "cannot write file " + Quoted(name) + ": not a name under " + RootFolder(root));
        return false;
    }
    return WriteTargetAtomic(*target, Quoted(name) + " (" + *target + ")", data, error);
}

bool WritePathAtomic(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    const std::string named = Quoted(path);
    if (path.empty()) {
        SetError(error, "cannot write a file without a name");
        return false;
    }
    return WriteTargetAtomic(path, named, data, error);
}

bool RemoveFile(Root root, std::string_view name, std::string* error) {
    const std::optional<std::string> path = Resolve(root, name);
    if (!path) {
        SetError(error, "cannot find file " + Quoted(name) + " in " + RootFolder(root));
        return false;
    }
    struct stat st;
    if (::lstat(path->c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
        SetError(error, "cannot delete " + Quoted(name) + " (" + *path + "): not a file");
        return false;
    }
    if (::unlink(path->c_str()) != 0) {
        SetError(error, "cannot delete file " + Quoted(name) + " (" + *path + "): " + ErrnoText(errno));
        return false;
    }
    return true;
}

int32_t RemoveStaleTemporaryFiles(Root root) {
    std::vector<std::string> subfolders;
    int32_t removed = RemoveStaleIn(RootFolder(root), &subfolders);
    for (const std::string& folder : subfolders) removed += RemoveStaleIn(folder, nullptr);
    return removed;
}

}  // namespace plat
