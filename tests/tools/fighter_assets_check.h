#pragma once
// The check every fighter's asset test makes: the generator writes every file her table names into a
// fresh folder, and she loads from it into either side (her setup put in at her id for that load only,
// since the game's roster may not hold her yet) with pictures, bodies, common cells and clips in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/tools/fighter_tool_runs.h"

namespace tool_test {

// The generator writes every file her table names into a fresh folder and she is loaded from it into
// each side in turn (her setup put in at her id for that load only); check(slot) looks at each load.
inline void ForEachLoadFromGeneratedFiles(const kit::FighterDef& def, TFighterSetup setup,
                                          const std::function<void(int32_t slot)>& check) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("torve-" + std::string(def.Name) + "-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string missing = GenerateFilesOf(dir, def);
    ASSERT_EQ(missing, "") << missing << " is not generated";
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    const TFighterSetup previous = RegisterFighterSetup(def.CharacterId, setup);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_NO_THROW(LoadFighter(slot, def.CharacterId)) << slot;
        EXPECT_EQ(FighterRecords[slot].CharacterId, def.CharacterId);
        check(slot);
    }
    RegisterFighterSetup(def.CharacterId, previous);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// cells: sprite cells that must have a picture and a body to hit; entries: common-cell entries that must be
// set by her .DGE.
inline void ExpectLoadsFromGeneratedFiles(const kit::FighterDef& def, TFighterSetup setup,
                                          std::initializer_list<int32_t> cells,
                                          std::initializer_list<int32_t> entries = {59}) {
    ForEachLoadFromGeneratedFiles(def, setup, [&](int32_t slot) {
        const TFighterRecord& r = FighterRecords[slot];
        for (int32_t cell : cells) {
            EXPECT_GT(r.SpriteRects[0][cell].Right, r.SpriteRects[0][cell].Left) << slot << " " << cell;
            EXPECT_NE(r.CellBoxes[0][cell].HurtBox1.X2, 0) << slot << " " << cell;
        }
        for (int32_t entry : entries) EXPECT_NE(r.CommonCells.At(entry), 0) << slot << " " << entry;
        for (const kit::SoundEntry& s : def.Sounds) {
            EXPECT_TRUE(static_cast<bool>(SoundBanks[slot + 1][s.Slot])) << slot << " " << s.Path;
        }
    });
}

}  // namespace tool_test
