// The start's clean-up after saves that were killed between their temporary file and its rename: the
// temporaries of processes that are gone, wherever a save of a name under the data folder writes them.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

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

// A save's temporary is a regular file its owner may write (a save refuses a target without that bit);
// anything else under such a name was put there by someone else, or kept there by a refused save.
bool LeftBySave(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) != 0; }

bool SameFolder(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// A folder outside the game's own, where saves through links write beside the files the links lead to;
// only those files' temporaries are its business there.
struct TLinkedFolder {
    TFolder folder;
    struct stat st {};
    std::set<std::string> bases;
};

class TCleanUp {
public:
    int32_t Removed() const { return removed_; }

    // Every stale temporary directly in folder goes; the subfolders (real ones, or reached through a link)
    // are handed back when wanted, and the files its links lead to are noted.
    void Sweep(const TFolder& folder, std::vector<TFolder>* subfolders) {
        struct stat self;
        if (::fstat(folder.Fd(), &self) != 0) return;
        swept_.push_back(self);
        ForEachEntry(folder.Fd(), [&](const std::string& name) {
            struct stat st;
            if (::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
            pid_t owner = 0;
            int attempt = 0;
            if (S_ISREG(st.st_mode)) {
                if (LeftBySave(st) && StaleTemporary(name, &owner, &attempt)) Remove(folder.Fd(), name);
                return;
            }
            struct stat followed;
            const bool isFolder =
                S_ISDIR(st.st_mode) ||
                (S_ISLNK(st.st_mode) && ::fstatat(folder.Fd(), name.c_str(), &followed, 0) == 0 &&
                 S_ISDIR(followed.st_mode));
            if (isFolder) {
                if (subfolders) {
                    TFolder sub = detail::OpenFolder(name, folder.Fd());
                    if (sub.Open()) subfolders->push_back(std::move(sub));
                }
                return;
            }
            if (S_ISLNK(st.st_mode)) NoteLinkTarget(folder, name);
        });
    }

    // The temporaries of the noted files, beside them, in folders not swept whole.
    void SweepLinkedFolders() {
        for (TLinkedFolder& linked : linked_) {
            if (Swept(linked.st)) continue;
            ForEachEntry(linked.folder.Fd(), [&](const std::string& name) {
                pid_t owner = 0;
                int attempt = 0;
                if (!StaleTemporary(name, &owner, &attempt)) return;
                bool named = false;
                for (const std::string& base : linked.bases)
                    named = named || detail::TemporaryName(base, owner, attempt) == name;
                struct stat st;
                if (named && ::fstatat(linked.folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    LeftBySave(st))
                    Remove(linked.folder.Fd(), name);
            });
        }
    }

private:
    void Remove(int folder, const std::string& name) {
        if (::unlinkat(folder, name.c_str(), 0) == 0) ++removed_;
    }

    bool Swept(const struct stat& folder) const {
        for (const struct stat& st : swept_) {
            if (SameFolder(st, folder)) return true;
        }
        return false;
    }

    // Where a save through the link writes: beside the file at its end, followed as a save follows it.
    void NoteLinkTarget(const TFolder& folder, const std::string& name) {
        detail::TSaveTarget target;
        std::string why;
        if (!detail::FollowToSaveTarget(detail::OpenFolder(".", folder.Fd()), name, name, &target, &why))
            return;
        struct stat st;
        if (::fstat(target.folder.Fd(), &st) != 0) return;
        for (TLinkedFolder& linked : linked_) {
            if (SameFolder(linked.st, st)) {
                linked.bases.insert(target.base);
                return;
            }
        }
        linked_.push_back(TLinkedFolder{std::move(target.folder), st, {target.base}});
    }

    int32_t removed_ = 0;
    std::vector<struct stat> swept_;
    std::vector<TLinkedFolder> linked_;
};

}  // namespace

int32_t RemoveStaleTemporaryFiles(Root root) {
    const TFolder top = detail::OpenFolder(RootFolder(root));
    if (!top.Open()) return 0;
    TCleanUp cleanUp;
    std::vector<TFolder> subfolders;
    cleanUp.Sweep(top, &subfolders);
    // Saves write at most one folder down (a fighter's folder): no deeper.
    for (const TFolder& sub : subfolders) cleanUp.Sweep(sub, nullptr);
    cleanUp.SweepLinkedFolders();
    return cleanUp.Removed();
}

}  // namespace plat
