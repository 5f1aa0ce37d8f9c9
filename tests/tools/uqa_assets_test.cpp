// The asset generator makes every file uqa's setup names for her load, and she loads from them into
// either side with every clip of her bank in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/uqa/uqa.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/tools/fighter_tool_runs.h"

namespace {

namespace fs = std::filesystem;

TEST(UqaAssets, TheGeneratorMakesEveryFileSheLoads) {
    const fs::path dir = fs::temp_directory_path() / ("torve-uqa-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const kit::FighterDef& def = UqaDef();
    const std::string missing = tool_test::GenerateFilesOf(dir, def);
    ASSERT_EQ(missing, "") << missing << " is not generated";
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    const TFighterSetup previous = RegisterFighterSetup(kUqaId, SetupUqa);
    for (int32_t slot = 0; slot < 2; ++slot) {
        ASSERT_NO_THROW(LoadFighter(slot, kUqaId)) << slot;
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, kUqaId);
        // Her standing cell has a picture and a body to hit; the common cells came with her .DGE.
        EXPECT_GT(r.SpriteRects[0][0].Right, r.SpriteRects[0][0].Left) << slot;
        EXPECT_NE(r.CellBoxes[0][0].HurtBox1.X2, 0) << slot;
        EXPECT_NE(r.CommonCells.At(59), 0) << slot;
        for (const kit::SoundEntry& s : def.Sounds) {
            EXPECT_TRUE(static_cast<bool>(SoundBanks[slot + 1][s.Slot])) << slot << " " << s.Path;
        }
    }
    RegisterFighterSetup(kUqaId, previous);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
