#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/reset.h"

namespace plat {
namespace {

int gLockFd = -1;

void ResetInstanceLock() { ReleaseInstanceLock(); }
TORVE_REGISTER_RESET(ResetInstanceLock);

}  // namespace

std::string InstanceLockPath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(static_cast<unsigned long>(getuid())) + ".lock";
}

InstanceLock AcquireInstanceLock(const std::string& name, std::string* error) {
    const std::string path = InstanceLockPath(name);
    // Not inherited by programs we start; never follows a link planted in a shared /tmp.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        return InstanceLock::Unavailable;
    }
    // Locks belong to the open file, so even a second open in this process is refused while the
    // first is held. Check and take are one step: two copies starting together cannot both win.
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int cause = errno;
        close(fd);
        if (cause == EWOULDBLOCK) return InstanceLock::AlreadyRunning;
        if (error) *error = path + ": " + std::strerror(cause);
        return InstanceLock::Unavailable;
    }
    // One lock per process: taking one under another name gives up the old one.
    ReleaseInstanceLock();
    gLockFd = fd;
    return InstanceLock::Acquired;
}

void ReleaseInstanceLock() {
    if (gLockFd < 0) return;
    flock(gLockFd, LOCK_UN);
    close(gLockFd);
    gLockFd = -1;
}

bool InstanceLockHeld() { return gLockFd >= 0; }

}  // namespace plat
