// The start's clean-up after saves that were killed between their temporary file and its rename: the
// temporaries of processes that are gone, of the files the game saves, where a save of each writes them.
// Anything else that looks like one is somebody else's: a folder the data folder links to may be shared.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_text.h"
#include "platform/files.h"
#include "platform/save_target.h"

namespace plat {
namespace {

using detail::TFolder;

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A temporary left by a process that is gone; never this process's own (a save under way).
bool StaleTemporary(std::string_view name, pid_t* owner, int* attempt) {
    return detail::ParseTemporaryName(name, owner, attempt) && *owner != ::getpid() && ProcessGone(*owner);
}

// A save's temporary is a regular file its owner may write (a save refuses a target without that bit),
// and the running user's: only such a file can be this user's own killed save. Owning it, the user may
// also remove it from a shared folder (sticky and writable by all), where the system refuses everyone
// but the owners of the file and the folder.
bool LeftByOwnSave(const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) != 0 && st.st_uid == ::geteuid();
}

// The entries of a folder held by an O_PATH descriptor; calls visit(name) for each but "." and "..".
template <class Visit>
void ForEachEntry(int folder, Visit&& visit) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") visit(std::string(name));
    }
    ::closedir(dir);
}

// Where a game name's last component starts: after its last slash or backslash.
size_t LastComponent(std::string_view name) {
    const size_t separator = name.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// The names a kind of saved file takes in its folder.
std::vector<std::string> NamesOf(const TSavedFile& kind) {
    const std::string lead = kind.lead.substr(LastComponent(kind.lead));
    if (kind.last < kind.first) return {lead + kind.tail};
    std::vector<std::string> names;
    for (int32_t n = kind.first; n <= kind.last; ++n) names.push_back(lead + std::to_string(n) + kind.tail);
    return names;
}

bool Listed(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& listed : names) {
        if (detail::SameIgnoringAsciiCase(listed, name)) return true;
    }
    return false;
}

// A folder a save writes into, and the names of the files saved there.
struct TSavedFolder {
    TFolder folder;
    struct stat st {};
    std::vector<std::string> names;
};

class TCleanUp {
public:
    int32_t Removed() const { return removed_; }

    // The folder each kind is saved in, found as a save finds it (its links followed).
    void AddSaved(const TSavedFile& kind) {
        const size_t folderEnd = LastComponent(kind.lead);
        std::optional<std::string> folder = RootFolder(kind.root);
        if (folderEnd > 0) folder = Resolve(kind.root, std::string_view(kind.lead).substr(0, folderEnd - 1));
        if (!folder) return;
        TFolder opened = detail::OpenFolder(*folder);
        if (opened.Open()) Add(std::move(opened), NamesOf(kind));
    }

    // A symbolic link under a saved name in a folder the game saves into makes a save write beside the
    // file at its end: that file's name is saved in that folder too.
    void FollowLinks() {
        const size_t gameFolders = folders_.size();
        for (size_t i = 0; i < gameFolders; ++i) {
            const int fd = folders_[i].folder.Fd();
            ForEachEntry(fd, [&](const std::string& name) {
                struct stat st;
                if (!Listed(folders_[i].names, name) ||
                    ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
                    return;
                detail::TSaveTarget target;
                std::string why;
                if (detail::FollowToSaveTarget(detail::OpenFolder(".", fd), name, &target, &why))
                    Add(std::move(target.folder), {target.base});
            });
        }
    }

    void Sweep() {
        for (const TSavedFolder& saved : folders_) {
            const int fd = saved.folder.Fd();
            ForEachEntry(fd, [&](const std::string& name) {
                pid_t owner = 0;
                int attempt = 0;
                struct stat st;
                if (StaleTemporary(name, &owner, &attempt) &&
                    OfASavedFile(saved.names, name, owner, attempt) &&
                    ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && LeftByOwnSave(st) &&
                    ::unlinkat(fd, name.c_str(), 0) == 0)
                    ++removed_;
            });
        }
    }

private:
    // The temporary's name is one a save of a listed name gives it (cut short alike when it is long).
    static bool OfASavedFile(const std::vector<std::string>& names, std::string_view temporary, pid_t owner,
                             int attempt) {
        for (const std::string& name : names) {
            if (detail::SameIgnoringAsciiCase(detail::TemporaryName(name, owner, attempt), temporary))
                return true;
        }
        return false;
    }

    // One record a folder, however many ways lead to it.
    void Add(TFolder folder, std::vector<std::string> names) {
        struct stat st;
        if (::fstat(folder.Fd(), &st) != 0) return;
        for (TSavedFolder& known : folders_) {
            if (!detail::SameObject(known.st, st)) continue;
            known.names.insert(known.names.end(), names.begin(), names.end());
            return;
        }
        folders_.push_back(TSavedFolder{std::move(folder), st, std::move(names)});
    }

    int32_t removed_ = 0;
    // A deque: records found through links are added while the game's own are walked.
    std::deque<TSavedFolder> folders_;
};

}  // namespace

int32_t RemoveStaleTemporaryFiles(std::span<const TSavedFile> saved) {
    TCleanUp cleanUp;
    for (const TSavedFile& kind : saved) cleanUp.AddSaved(kind);
    cleanUp.FollowLinks();
    cleanUp.Sweep();
    return cleanUp.Removed();
}

}  // namespace plat
