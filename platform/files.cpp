// Data files under the two roots, with the game's backslashed, case-blind names mapped onto the folder.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum class Want : uint8_t { Folder, Any };

bool Fits(const std::string& path, Want want) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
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

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string ErrnoText(int err) { return std::strerror(err); }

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

bool ReadWholeFile(Root root, std::string_view name, std::vector<uint8_t>* out, std::string* error,
                   size_t maxBytes) {
    if (out) out->clear();
    const std::optional<std::string> path = Resolve(root, name);
    if (!path) {
        SetError(error, "cannot find file " + Quoted(name) + " in " + RootFolder(root));
        return false;
    }
    if (!out) {
        SetError(error, "no buffer to read file " + Quoted(name) + " into");
        return false;
    }
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open file " + Quoted(name) + " (" + *path + "): " + ErrnoText(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error, "file " + Quoted(name) + " (" + *path + ") is not a regular file");
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        SetError(error, "file " + Quoted(name) + " (" + *path + ") is " + std::to_string(st.st_size) +
                            " bytes, more than the " + std::to_string(maxBytes) + " allowed");
        return false;
    }
    // Read until the end rather than trusting the size: the file may change while it is read.
    out->resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    for (;;) {
        if (done == out->size()) {
            if (done >= maxBytes) {
                // One byte more would pass the cap; find out whether there is one.
                uint8_t probe;
                const ssize_t n = ::read(fd, &probe, 1);
                if (n < 0 && errno == EINTR) continue;
                if (n == 0) break;
                ::close(fd);
                out->clear();
                SetError(error, n < 0 ? "cannot read file " + Quoted(name) + ": " + ErrnoText(errno)
                                      : "file " + Quoted(name) + " (" + *path + ") grew past the " +
                                            std::to_string(maxBytes) + " bytes allowed");
                return false;
            }
            out->resize(std::min(maxBytes, std::max<size_t>(done * 2, done + 4096)));
        }
        const ssize_t n = ::read(fd, out->data() + done, out->size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out->clear();
            SetError(error, "cannot read file " + Quoted(name) + " (" + *path + "): " + ErrnoText(err));
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    out->resize(done);
    return true;
}

bool WriteFileAtomic(Root root, std::string_view name, std::span<const uint8_t> data, std::string* error) {
    const std::optional<std::string> target = ResolveForWrite(root, name);
    if (!target) {
        SetError(error, "cannot write file " + Quoted(name) + ": not a name under " + RootFolder(root));
        return false;
    }
    const size_t slash = target->rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target->substr(0, slash);
    const std::string base = slash == std::string::npos ? *target : target->substr(slash + 1);
    auto fail = [&](const std::string& what, int err) {
        SetError(error,
                 "cannot write file " + Quoted(name) + " (" + *target + "): " + what + ": " + ErrnoText(err));
        return false;
    };

    // A temporary in the same folder, so the rename below replaces the file in one step.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = Join(folder,
                    "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp");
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
    if (::rename(temp.c_str(), target->c_str()) != 0) {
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
