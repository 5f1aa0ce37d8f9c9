// The asset generator makes every file thessa's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/tools/fighter_tool_runs.h"

namespace {

namespace fs = std::filesystem;

TEST(ThessaAssets, TheGeneratorMakesEveryFileSheLoads) {
    const fs::path dir = fs::temp_directory_path() / ("torve-thessa-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string missing = tool_test::GenerateFilesOf(dir, ThessaDef());
    ASSERT_EQ(missing, "") << missing << " is not generated";
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    RegisterRoster();
    ASSERT_NO_THROW(LoadFighter(0, kThessaId));
    ASSERT_NO_THROW(LoadFighter(1, 14));
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 0);
        // Her standing cell has a picture and a body to hit.
        EXPECT_GT(r.SpriteRects[0][4].Right, r.SpriteRects[0][4].Left) << slot;
        EXPECT_NE(r.CellBoxes[0][4].HurtBox1.X2, 0) << slot;
        EXPECT_NE(r.CommonCells.At(59), 0) << slot;
        for (const kit::SoundEntry& s : ThessaDef().Sounds) {
            EXPECT_TRUE(static_cast<bool>(SoundBanks[slot + 1][s.Slot])) << slot << " " << s.Path;
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
