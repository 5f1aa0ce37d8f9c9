#pragma once
// Internal to platform/: where a save of a path lands, found once and held by a folder descriptor, and
// the names of a save's temporary files. The save itself and the start-up clean-up share these.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace plat::detail {

// An open folder (O_PATH): every later step of a save names its files relative to it, so the folder
// cannot change under the save between its steps.
class TFolder {
public:
    TFolder() = default;
    explicit TFolder(int fd) : fd_(fd) {}
    TFolder(TFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFolder& operator=(TFolder&& other) noexcept;
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;
    ~TFolder();

    int Fd() const { return fd_; }
    bool Open() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens a folder by path (relative to at, or to the current folder); a closed TFolder on failure, with
// errno set.
TFolder OpenFolder(const std::string& path, int at = -1);

// The end of a name's symbolic links: the folder it lies in and its name there.
struct TSaveTarget {
    TFolder folder;
    std::string base;
    bool followed = false;  // reached through links
    bool exists = false;
    struct stat st {};
    // "it leads to "PATH", " when links were followed, else "".
    std::string Leads() const;
};

// The path of the entry name in folder as messages show it: quoted, on one line, with the folder's own
// path (no "sub/.." left from a link's text).
std::string ShownPath(int folder, const std::string& name);

// Follows the links of the entry base in folder, as the system would for a plain open of it: not a link
// another user owns in a shared folder (sticky and writable by all), unless the folder is that user's.
// True when the end is a regular file or a free name; else false with the reason (a device, a FIFO, a
// folder, a process's descriptor, a loop, another user's link in a shared folder, a name that kept
// changing while it was looked at).
bool FollowToSaveTarget(TFolder folder, const std::string& base, TSaveTarget* target, std::string* why);
// The same from a path.
bool FindSaveTarget(const std::string& path, TSaveTarget* target, std::string* why);

// Why a save must not replace the file st describes, the entry name in folder ("" when it may): not a
// regular file, read-only by its owner's write bit (for root too), or not writable by the user running
// the game as the system decides an open for writing.
std::string RefusalOf(int folder, const std::string& name, const struct stat& st);

// Whether two looks saw the same file system object (a file, a folder).
inline bool SameObject(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// ".<base>.<pid>.<attempt>.tmp", the base cut short when the whole would pass the system's 255 bytes.
std::string TemporaryName(const std::string& base, pid_t pid, int attempt);
// ".<base>.<pid>.<attempt>.kept": where a save puts aside what it took out of the name and may not drop.
// The start's clean-up never takes it.
std::string KeptName(const std::string& base, pid_t pid, int attempt);
// The process and attempt in a temporary's name; false when the name is not one of ours.
bool ParseTemporaryName(std::string_view name, pid_t* pid, int* attempt);

}  // namespace plat::detail
