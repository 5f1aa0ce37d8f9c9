#pragma once
// Data files. The game names files the way it always has ("THESSA\THESSA.DGE"): backslashes become
// slashes and every path component is matched without regard to ASCII case. Two roots: the
// executable's folder and the current folder; both default to the game's data folder, which is the
// first existing of data/ beside the executable and ../data beside it, and --data DIR sets it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class Root : uint8_t { Executable, Current };

// Full path of the running program ("" when unknown).
std::string ExecutablePath();
// The folder of the running program, without a trailing slash.
std::string ExecutableFolder();

// Sets both roots (the --data option). An empty folder restores the defaults.
void SetDataFolder(const std::string& folder);
void SetRootFolder(Root root, const std::string& folder);
std::string RootFolder(Root root);

// Maps a game name onto an existing file or folder under the root: exact component first, else the
// bytewise smallest case-insensitive match. Refuses (nullopt) absolute names, "..", "." and empty
// components, and names with no match. A symbolic link loop counts as a match, so that its reader
// says what is there ("a symbolic link loop") rather than that nothing is.
std::optional<std::string> Resolve(Root root, std::string_view name);
// Where a write of name goes: existing folders and a same-name entry (in any case, a link that leads
// nowhere too) are reused; missing components keep the name's own spelling. Missing folders are not created.
// Same refusals as Resolve.
std::optional<std::string> ResolveForWrite(Root root, std::string_view name);

bool FileExists(Root root, std::string_view name);
// Every read of a file from outside goes through these. The file is opened without waiting and read
// only when it is a regular file: a FIFO, a device or a folder under a data file's name is a load error
// naming it, never a hang.
inline constexpr size_t kDefaultMaxFileBytes = size_t{8} << 20;
// Reads the whole file; fails with an error naming the file when it is missing, unreadable, not a
// regular file or larger than maxBytes.
bool ReadWholeFile(Root root, std::string_view name, std::vector<uint8_t>* out, std::string* error,
                   size_t maxBytes = kDefaultMaxFileBytes);
// The same for a path given as it is (a command-line file), named by that path in errors.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out, std::string* error);
// Reads at most the first maxBytes of the file (a format whose readers ignore what lies beyond);
// fileSize gets the file's whole size. Same failures as ReadWholeFile, except for the size.
bool ReadFilePrefix(Root root, std::string_view name, size_t maxBytes, std::vector<uint8_t>* out,
                    uint64_t* fileSize, std::string* error);
// Writes through a temporary file beside the target and puts it in the target's place in one step, so a
// failed write never leaves a half-written file behind. The target is a new file: the old one's permission
// bits go over (without set-user-ID and set-group-ID) once it is whole, and its owner where root saves;
// until then only its owner may open it. Hard links to the old one keep the old one.
// A symbolic link under the name is followed and stays, as the system would follow it for a plain open:
// not a link another user owns in a shared folder (sticky and writable by all) unless the folder is
// that user's.
// The folder is found once and held open, so links swapped meanwhile do not move the save. What a save
// must not replace is refused with an error naming it, nothing written, nothing waited on, also when it
// is put under the name while the save runs: a FIFO, a device, a folder, a link loop, a process's
// descriptor (/proc/self/fd/N, /dev/stdout), a file its owner made read-only (by its permission bits,
// so root is held to them as well) and a file the running user may not write. What the save took out
// of the name and may not drop is kept beside it (".<name>.<pid>.<n>.kept"), named in the error; a
// failure after the new file went in puts the old one back where it can.
bool WriteFileAtomic(Root root, std::string_view name, std::span<const uint8_t> data, std::string* error);
// The same for a path given as it is (a command-line file).
bool WritePathAtomic(const std::string& path, std::span<const uint8_t> data, std::string* error);
// A kind of file the game saves under a root, for the start's clean-up: named lead + n + tail for n =
// first..last (lead + tail alone when last < first), without regard to ASCII case. The lead may begin
// with folders, named as the game names them (a fighter's palette file: "THESSA\\THESSA_EPA", 1, 20).
struct TSavedFile {
    Root root;
    std::string lead;
    int32_t first;
    int32_t last;
    std::string tail;
};
// Removes what saves killed before their rename left behind: hidden temporary files of a process that is
// gone, of a file listed, lying beside it (in its folder, also one reached through a symbolic link, or
// beside the file a symbolic link under a listed name leads to), regular and owned by the user running
// the game, which the system's rule for shared folders lets that user remove anyway.
// Returns how many were removed.
int32_t RemoveStaleTemporaryFiles(std::span<const TSavedFile> saved);
// Makes every read of a file of this name (its last component, without regard to case) fail with err,
// as a failing disk would, until it is called with err 0 or the state is reset. For tests.
void InjectReadError(std::string_view name, int err);
// Deletes the regular file the name resolves to (the same lookup as a read). Fails with an error naming
// the file when there is none or it cannot be deleted; folders are never deleted.
bool RemoveFile(Root root, std::string_view name, std::string* error);

}  // namespace plat
