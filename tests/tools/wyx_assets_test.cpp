// The asset generator makes every file wyx's setup has loaded, and she loads from them into either
// side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/wyx/wyx.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tools/assets/generate.h"
#include "tools/assets/manifest.h"

namespace {

namespace fs = std::filesystem;

// Every file her load opens, as her table spells it.
std::vector<std::string> WyxFiles() {
    const kit::FighterDef& def = WyxDef();
    const kit::FighterNames& n = def.Names;
    std::vector<std::string> files = {
        std::string(n.SpriteSheet),         std::string(n.EffectSheet),
        std::string(n.CommonCells),         std::string(n.Palettes[0]),
        std::string(n.EffectPalettes[0]),   std::string(n.SpriteData) + ".SPT",
        std::string(n.SpriteData) + ".CRR", std::string(n.SpriteData) + ".axs",
        std::string(n.EffectData) + ".SPT", std::string(n.EffectData) + ".CRR",
    };
    for (const kit::SoundEntry& s : def.Sounds) files.emplace_back(s.Path);
    return files;
}

const assetkit::TAssetEntry* EntryFor(const std::string& name) {
    for (const assetkit::TAssetEntry& e : assetkit::Manifest()) {
        if (assetkit::FileNameFor(e.Name) == assetkit::FileNameFor(name)) return &e;
    }
    return nullptr;
}

TEST(WyxAssets, TheGeneratorMakesEveryFileSheLoads) {
    const fs::path dir = fs::temp_directory_path() / ("torve-wyx-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    for (const std::string& name : WyxFiles()) {
        const assetkit::TAssetEntry* entry = EntryFor(name);
        ASSERT_NE(entry, nullptr) << name << " is not generated";
        const fs::path file = dir / assetkit::FileNameFor(entry->Name);
        fs::create_directories(file.parent_path());
        const std::vector<uint8_t> bytes = assetkit::BuildFile(*entry);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    // The game does not load her yet: she is registered for this test only.
    const TFighterSetup previous = RegisterFighterSetup(kWyxId, SetupWyx);
    EXPECT_NO_THROW(LoadFighter(0, kWyxId));
    EXPECT_NO_THROW(LoadFighter(1, kWyxId));
    RegisterFighterSetup(kWyxId, previous);
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, 6);
        // Her first standing cell has a picture and a body to hit.
        EXPECT_GT(r.SpriteRects[0][0].Right, r.SpriteRects[0][0].Left) << slot;
        EXPECT_NE(r.CellBoxes[0][0].HurtBox1.X2, 0) << slot;
        EXPECT_NE(r.CommonCells.At(59), 0) << slot;
        for (const kit::SoundEntry& s : WyxDef().Sounds) {
            EXPECT_TRUE(static_cast<bool>(SoundBanks[slot + 1][s.Slot])) << slot << " " << s.Path;
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
