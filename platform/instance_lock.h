#pragma once
// One running copy of the game at a time: an exclusive lock on a file in the user's runtime folder,
// held until the process ends. The system drops the lock when the holder exits, even when killed, so a
// crash never leaves a stale lock behind.
#include <cstdint>
#include <string>

namespace plat {

enum class InstanceLock : uint8_t {
    Acquired,        // this process holds the lock now
    AlreadyRunning,  // another holder (another process, or an earlier acquire in this one)
    Unavailable,     // the lock file cannot be opened or locked: run without the lock
};

// $XDG_RUNTIME_DIR/<name>.lock when that variable names an absolute folder, else /tmp/<name>-<uid>.lock.
std::string InstanceLockPath(const std::string& name);
// Tries once, never waits. On Unavailable, error says why.
InstanceLock AcquireInstanceLock(const std::string& name, std::string* error = nullptr);
// Gives the lock up (and closes the file); nothing when not held.
void ReleaseInstanceLock();
bool InstanceLockHeld();

}  // namespace plat
