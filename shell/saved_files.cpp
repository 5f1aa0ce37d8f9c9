#include "shell/saved_files.h"

#include "framework/tunnel_table.h"
#include "render/bmp_save.h"
#include "shell/replay_files.h"
#include "shell/settings.h"

namespace {

using plat::Root;

constexpr plat::TSavedFile kGameSavedFiles[] = {
    {Root::Current, kSettingsFileName, 0, -1, "", false},
    {Root::Executable, kReplayFileLead, 0, kReplaySlotCount - 1, kReplayFileTail, false},
    {Root::Current, kScreenshotPrefix, 1, kSaveNumberLimit, kSavedPictureTail, false},
    {Root::Current, kPaletteFileMark, 1, kSaveNumberLimit, kSavedPictureTail, true},
    // Made again when it is missing or damaged.
    {Root::Executable, kTunnelTableFile, 0, -1, "", false},
};

}  // namespace

std::span<const plat::TSavedFile> GameSavedFiles() { return kGameSavedFiles; }
