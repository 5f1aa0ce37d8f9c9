// The asset generator makes every file dorvan's setup has loaded, and he loads from them into either
// side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/dorvan/dorvan.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/tools/fighter_tool_runs.h"

namespace {

namespace fs = std::filesystem;

TEST(DorvanAssets, TheGeneratorMakesEveryFileHeLoads) {
    const fs::path dir = fs::temp_directory_path() / ("torve-dorvan-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string missing = tool_test::GenerateFilesOf(dir, DorvanDef());
    ASSERT_EQ(missing, "") << missing << " is not generated";
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    // Dorvan is not in the game's roster yet: his setup goes in at his id for this load only.
    const TFighterSetup previous = RegisterFighterSetup(kDorvanId, SetupDorvan);
    ASSERT_NO_THROW(LoadFighter(0, kDorvanId));
    ASSERT_NO_THROW(LoadFighter(1, kDorvanId));
    RegisterFighterSetup(kDorvanId, previous);
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, kDorvanId);
        // His idle, walking, take-off and landing cells have a picture and a body to hit.
        for (int32_t cell : {0, 4, 50, 57, 113, 117, 208}) {
            EXPECT_GT(r.SpriteRects[0][cell].Right, r.SpriteRects[0][cell].Left) << slot << " " << cell;
            EXPECT_NE(r.CellBoxes[0][cell].HurtBox1.X2, 0) << slot << " " << cell;
        }
        for (int32_t entry = 59; entry <= 67; ++entry) EXPECT_NE(r.CommonCells.At(entry), 0) << entry;
        for (const kit::SoundEntry& s : DorvanDef().Sounds) {
            EXPECT_TRUE(static_cast<bool>(SoundBanks[slot + 1][s.Slot])) << slot << " " << s.Path;
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
