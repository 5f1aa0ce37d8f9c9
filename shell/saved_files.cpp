#include "shell/saved_files.h"

#include <string>

#include "fighters/roster.h"
#include "framework/fighter_setups.h"
#include "framework/tunnel_table.h"
#include "render/bmp_save.h"
#include "shell/replay_files.h"
#include "shell/settings.h"
#include "shell/stand_in_fighters.h"

std::vector<plat::TSavedFile> GameSavedFiles() {
    using plat::Root;
    std::vector<plat::TSavedFile> saved = {
        {Root::Current, kSettingsFileName, 0, -1, ""},
        {Root::Executable, kReplayFileLead, 0, kReplaySlotCount - 1, kReplayFileTail},
        {Root::Current, kScreenshotPrefix, 1, kSaveNumberLimit, kSavedPictureTail},
        // Made again when it is missing or damaged.
        {Root::Executable, kTunnelTableFile, 0, -1, ""},
    };
    // Fighters without a unit of their own are played, and edited, as thessa.
    for (int32_t id = 0; id < kRosterSize; ++id) {
        const kit::FighterDef* def = FindFighterDef(kCharacterNames[id]);
        if (def == nullptr) continue;
        saved.push_back({Root::Current, std::string(def->Names.SpriteData) + kPaletteFileMark, 1,
                         kSaveNumberLimit, kSavedPictureTail});
    }
    return saved;
}
