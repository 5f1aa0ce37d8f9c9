// Data files under the two roots, with the game's backslashed, case-blind names mapped onto the folder.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/file_text.h"
#include "platform/module_path.h"
#include "platform/reset.h"

namespace plat {
namespace {

// Empty means the default data folder.
std::string gRootFolders[2];
// The read error a test asked for, and the file name it hits.
std::string gFailingReadName;
int gFailingReadError = 0;

void ResetFiles() {
    gRootFolders[0].clear();
    gRootFolders[1].clear();
    gFailingReadName.clear();
    gFailingReadError = 0;
}
TORVE_REGISTER_RESET(ResetFiles);

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

namespace detail {

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xf];
        }
    }
    return line;
}

std::string Quoted(std::string_view name) { return '"' + OneLine(name) + '"'; }

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

// A loop of symbolic links is said in words of its own: the system's "too many levels" reads like a
// limit, not like a file that can never be opened.
std::string ErrnoText(int err) {
    if (err == ELOOP) return "a symbolic link loop (too many levels of symbolic links)";
    return std::strerror(err);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string DefaultDataFolderBeside(const std::string& exeFolder) {
    const std::string beside = Join(exeFolder, "data");
    if (IsFolder(beside)) return beside;
    const std::string above = std::filesystem::path(Join(exeFolder, "../data")).lexically_normal().string();
    if (IsFolder(above)) return above;
    return beside;
}

}  // namespace detail

namespace {

using detail::ErrnoText;
using detail::Join;
using detail::kNotRegularFile;
using detail::Quoted;
using detail::SameIgnoringAsciiCase;
using detail::SetError;

std::string DefaultDataFolder() { return detail::DefaultDataFolderBeside(ExecutableFolder()); }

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

void InjectReadError(std::string_view name, int err) {
    gFailingReadName = name;
    // A read that is interrupted or would wait is tried again: neither stands for a failing disk.
    gFailingReadError = err == EINTR || err == EAGAIN ? 0 : err;
}

namespace {

ssize_t ReadFrom(int fd, const std::string& path, void* buffer, size_t bytes) {
    if (gFailingReadError != 0 && SameIgnoringAsciiCase(detail::BaseOf(path), gFailingReadName)) {
        errno = gFailingReadError;
        return -1;
    }
    return ::read(fd, buffer, bytes);
}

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
            const ssize_t n = ReadFrom(fd, path, probe, room);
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
        const ssize_t n = ReadFrom(fd, path, out->data() + done, out->size() - done);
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

}  // namespace plat
