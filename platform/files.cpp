// Data files under the two roots, with the game's backslashed, case-blind names mapped onto the folder.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

enum class Want : uint8_t { Folder, Any };

// A symbolic link loop under the name counts as there: the read that follows reports the loop, where
// "cannot find" would send the player looking for a file that is in its place.
bool Fits(const std::string& path, Want want) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ELOOP;
    return want == Want::Any || S_ISDIR(st.st_mode);
}

// Why path cannot be read or written as a file: empty when it is a regular file or nothing is there.
std::string NotRegularKind(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? std::string() : std::string(kNotRegularFile);
    return errno == ELOOP ? ErrnoText(ELOOP) : std::string();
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

std::string TemporaryName(const std::string& base, pid_t pid, int attempt) {
    return "." + base + "." + std::to_string(pid) + "." + std::to_string(attempt) +
           std::string(kTemporarySuffix);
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
        if (existing) match = MatchEntry(path, parts[i], last ? Want::Any : Want::Folder);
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
// limit fails when whole is set (probing one byte more, as the file may grow while it is read);
// otherwise the first limit bytes are kept.
bool ReadOpenFile(int fd, const std::string& path, std::string_view shown, uint64_t statSize, size_t limit,
                  bool whole, std::vector<uint8_t>* out, std::string* error) {
    out->resize(static_cast<size_t>(std::min<uint64_t>(statSize, limit)));
    size_t done = 0;
    for (;;) {
        if (done == out->size()) {
            if (done >= limit) {
                if (!whole) break;
                uint8_t probe;
                const ssize_t n = ::read(fd, &probe, 1);
                if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (n == 0) break;
                out->clear();
                SetError(error,
                         n < 0 ? "cannot read file " + Quoted(shown) + " (" + path + "): " + ErrnoText(errno)
                               : "file " + Quoted(shown) + " (" + path + ") grew past the " +
                                     std::to_string(limit) + " bytes allowed");
                return false;
            }
            out->resize(std::min(limit, std::max<size_t>(done * 2, done + 4096)));
        }
        const ssize_t n = ::read(fd, out->data() + done, out->size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            const int err = errno;
            out->clear();
            SetError(error, "cannot read file " + Quoted(shown) + " (" + path + "): " + ErrnoText(err));
            return false;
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

// Writes data to target through a temporary file in the same folder and a rename over the target, so a
// failed write never leaves a half-written file behind. named is how errors name the file.
bool WriteTargetAtomic(const std::string& target, const std::string& named, std::span<const uint8_t> data,
                       std::string* error) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    auto fail = [&](const std::string& what, int err) {
        SetError(error, "cannot write file " + named + ": " + what + ": " + ErrnoText(err));
        return false;
    };

    // A temporary in the same folder, so the rename below replaces the file in one step.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = Join(folder, TemporaryName(base, ::getpid(), attempt));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot create a temporary file", errno);

    if (!WriteAll(fd, data)) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("write failed", err);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("flush failed", err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail("close failed", err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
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
    // What a read refuses under a name, a write refuses too: nothing is written into a FIFO, a device
    // or a folder, and nothing waits on them.
    const std::string kind = NotRegularKind(path);
    if (!kind.empty()) {
        SetError(error, "cannot write file " + named + ": " + kind);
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
