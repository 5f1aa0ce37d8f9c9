// The asset generator and the asset check: a generated folder opens cleanly through the game's readers,
// comes out the same on every run, and a broken file is named by the check.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/record.h"
#include "platform/display.h"
#include "platform/files.h"
#include "render/asset_files.h"
#include "render/data_files.h"
#include "render/data_formats.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "render/sheets.h"
#include "tools/assets/check.h"
#include "tools/assets/contact.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/generate.h"
#include "tools/assets/layout.h"
#include "tools/assets/manifest.h"
#include "tools/assets/pose_boxes.h"

namespace {

namespace fs = std::filesystem;
using assetkit::TAssetEntry;
using assetkit::TFormat;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::vector<uint8_t>> AllFiles(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    }
    return files;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// One generated folder for the whole suite; tests that spoil a file put it back.
class AssetKit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new fs::path(fs::temp_directory_path() / ("torve-assets-" + std::to_string(::getpid())));
        fs::remove_all(*folder_);
        std::string error;
        generated_ = assetkit::GenerateAssets(folder_->string(), &error);
        generateError_ = new std::string(error);
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*folder_, ignored);
        delete folder_;
        delete generateError_;
    }
    void SetUp() override { ASSERT_TRUE(generated_) << *generateError_; }

    static const fs::path& Folder() { return *folder_; }
    static fs::path FileOf(const std::string& gameName) { return Folder() / assetkit::FileNameFor(gameName); }

private:
    static fs::path* folder_;
    static bool generated_;
    static std::string* generateError_;
};

fs::path* AssetKit::folder_ = nullptr;
bool AssetKit::generated_ = false;
std::string* AssetKit::generateError_ = nullptr;

TEST_F(AssetKit, EveryNameOpensThroughTheGameReadersWithoutAProblem) {
    const assetkit::TCheckReport report = assetkit::CheckAssets(Folder().string());
    EXPECT_TRUE(report.Problems.empty()) << Joined(report.Problems);
    int32_t opened = 0;
    for (int32_t n : report.Opened) opened += n;
    EXPECT_EQ(opened, static_cast<int32_t>(assetkit::Manifest().size()));
    for (size_t kind = 0; kind < report.Opened.size(); ++kind) EXPECT_GT(report.Opened[kind], 0) << kind;
}

TEST_F(AssetKit, TwoRunsWriteTheSameBytes) {
    const fs::path again = Folder().string() + "-again";
    fs::remove_all(again);
    std::string error;
    ASSERT_TRUE(assetkit::GenerateAssets(again.string(), &error)) << error;
    const auto first = AllFiles(Folder());
    const auto second = AllFiles(again);
    fs::remove_all(again);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
}

// The names the game spells differently are one file, and every file written is a name the game uses.
TEST_F(AssetKit, SpellingsOfOneFileShareIt) {
    plat::SetDataFolder(Folder().string());
    std::set<std::string> resolved;
    for (const TAssetEntry& e : assetkit::Manifest()) {
        const auto path = plat::Resolve(e.Root, e.Name);
        ASSERT_TRUE(path.has_value()) << e.Name;
        resolved.insert(fs::weakly_canonical(*path).string());
    }
    EXPECT_EQ(plat::Resolve(plat::Root::Current, "thessa\\thessa.DGE"),
              plat::Resolve(plat::Root::Current, "THESSA\\THESSA.DGE"));
    EXPECT_EQ(plat::Resolve(plat::Root::Current, "title_pal.bmp"),
              plat::Resolve(plat::Root::Current, "title_paL.bmp"));
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Folder()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, resolved.size());
}

struct TBreakage {
    const char* What;
    const char* Name;  // as the game spells it; every problem line must start with it
    std::function<void(const fs::path&)> Spoil;
};

TEST_F(AssetKit, TheCheckNamesABrokenFile) {
    const TBreakage cases[] = {
        {"a deleted sheet", "SYS.GPC", [](const fs::path& p) { fs::remove(p); }},
        {"a truncated clip", "COMONSE\\HIT02.wav",
         [](const fs::path& p) {
             std::vector<uint8_t> bytes = ReadBytes(p);
             bytes.resize(bytes.size() - 1000);
             WriteBytes(p, bytes);
         }},
        {"a cut rectangle table", "THESSA\\THESSA.SPT",
         [](const fs::path& p) {
             std::vector<uint8_t> bytes = ReadBytes(p);
             bytes.resize(bytes.size() / 2);
             WriteBytes(p, bytes);
         }},
        {"a rectangle that cuts its figure's head off", "THESSA\\THESSA.SPT",
         [](const fs::path& p) {
             std::array<asset::TSptRecord, asset::kSptRecordCount> rects{};
             std::string reason;
             ASSERT_TRUE(asset::DecodeSpt(ReadBytes(p), rects, &reason)) << reason;
             // The lower half of a high hit's picture only, the figure left where it stood.
             asset::TSptRecord& hit = rects[assetkit::kCommonCellBase];
             const int32_t cut = hit.Height / 2;
             hit.Top += cut;
             hit.Height -= cut;
             hit.OffsetY += cut;
             WriteBytes(p, asset::EncodeSpt(rects));
         }},
        {"a sheet with a value outside its block", "icon.GPC",
         [](const fs::path& p) {
             std::vector<uint8_t> bytes = ReadBytes(p);
             bytes.back() = static_cast<uint8_t>(200 ^ asset::kGpcKey);  // rows go bottom first: top right
             WriteBytes(p, bytes);
         }},
    };
    for (const TBreakage& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path file = FileOf(c.Name);
        const std::vector<uint8_t> original = ReadBytes(file);
        c.Spoil(file);
        const assetkit::TCheckReport report = assetkit::CheckAssets(Folder().string());
        WriteBytes(file, original);
        ASSERT_FALSE(report.Problems.empty());
        for (const std::string& line : report.Problems) EXPECT_EQ(line.rfind(c.Name, 0), 0u) << line;
    }
    EXPECT_TRUE(assetkit::CheckAssets(Folder().string()).Problems.empty());
}

// The maintainer's command: exit 0 and the counts on a good folder, 1 and the file's name on a bad one.
TEST_F(AssetKit, CheckToolExitCodeAndLines) {
    const fs::path tool = fs::path(plat::ExecutableFolder()) / ".." / "tools" / "asset_check";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    auto run = [&](std::string* output) {
        std::string command = "'";
        command += tool.string() + "' --data '" + Folder().string() + "' 2>&1";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        size_t n;
        while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output->append(buffer, n);
        const int status = pipe ? ::pclose(pipe) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string good;
    EXPECT_EQ(run(&good), 0) << good;
    EXPECT_NE(good.find("opened 37 sheets, 31 palette bitmaps"), std::string::npos) << good;
    const fs::path clip = FileOf("bgm\\qor_22.wav");
    const std::vector<uint8_t> original = ReadBytes(clip);
    fs::remove(clip);
    std::string bad;
    const int code = run(&bad);
    WriteBytes(clip, original);
    EXPECT_EQ(code, 1) << bad;
    EXPECT_NE(bad.find("bgm\\qor_22.wav"), std::string::npos) << bad;
}

// Loaded for player 2, a fighter's sheets move into its block: main pixels 33..47, effect pixels 48..63.
TEST_F(AssetKit, FighterSheetsFitPlayerTwoBlock) {
    plat::SetDataFolder(Folder().string());
    ASSERT_TRUE(CreateDirectX());
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        SCOPED_TRACE(art.Title);
        LoadGpc(FighterSheetP2, 320, art.MainRows, 0, 32, art.MainSheet, true);
        LoadGpc(FighterEffSheetP2, 320, art.EffectRows, 0, 32, art.EffectSheet, true);
        for (auto [surface, low, high] :
             {std::tuple{FighterSheetP2, 33, 47}, std::tuple{FighterEffSheetP2, 48, 63}}) {
            plat::LockedSurface locked;
            ASSERT_TRUE(plat::Lock(surface, &locked));
            int32_t lowest = 255, highest = 0;
            for (int32_t y = 0; y < locked.height; ++y) {
                for (int32_t x = 0; x < locked.width; ++x) {
                    const uint8_t v = locked.pixels[y * locked.pitch + x];
                    if (v == 0) continue;
                    lowest = std::min<int32_t>(lowest, v);
                    highest = std::max<int32_t>(highest, v);
                }
            }
            plat::Unlock(surface);
            EXPECT_GE(lowest, low);
            EXPECT_LE(highest, high);
        }
    }
    ReleaseDirectX();
}

// Every 5 x 7 read of the HUD's small font takes the next glyph's first column, so that column stays
// empty all along the font row.
TEST_F(AssetKit, SmallFontReadsShowNoPieceOfTheNextGlyph) {
    asset::TIndexedImage sheet;
    std::string reason;
    ASSERT_TRUE(asset::DecodeGpc(ReadBytes(FileOf("SYS.GPC")), &sheet, &reason)) << reason;
    for (int32_t g = 0; g <= 38; ++g) {
        for (int32_t y = 1752; y < 1759; ++y) {
            EXPECT_EQ(sheet.Pixels[static_cast<size_t>(y) * 320 + static_cast<size_t>(4 * g)], 0)
                << "glyph " << g << " row " << y;
        }
    }
}

// Boxes a fight can use, read back through the game's readers: every box of a figure's cell lies on its
// picture placed on the anchor, and so does the anchor (a fighter's own numbered attack box and its anchor
// may lie anywhere), the push box within the hurt boxes' width; and effect cells hit and are hit where
// they are drawn.
TEST_F(AssetKit, FighterCellsHaveSensibleBoxes) {
    plat::SetDataFolder(Folder().string());
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        SCOPED_TRACE(art.Title);
        LoadSpriteRectsAndBoxes(0, 0, art.SpriteData);
        LoadSpriteRectsAndBoxes(0, 1, art.EffectData);
        LoadFighterAxs(0, art.SpriteData);
        LoadFighterDge(0, art.CommonCells);
        const TFighterRecord& r = FighterRecords[0];
        for (int32_t cell = 0; cell < 512; ++cell) {
            const TSpriteRect& pic = r.SpriteRects[0][cell];
            const TCellBoxes& b = r.CellBoxes[0][cell];
            const TCellAnchor& a = r.CellAnchors[cell];
            const int32_t left = pic.OffsetX;
            const int32_t top = pic.OffsetY;
            const int32_t right = left + (pic.Right - pic.Left);
            const int32_t bottom = top + (pic.Bottom - pic.Top);
            auto onPicture = [&](const TBox& box, int32_t reach) {
                return box.X1 < box.X2 && box.Y1 < box.Y2 && box.X1 >= left - reach &&
                       box.X2 <= right + reach && box.Y1 >= top - reach && box.Y2 <= bottom + reach;
            };
            const bool retuned = std::any_of(art.Overrides.begin(), art.Overrides.end(), [&](const auto& o) {
                return o.Sheet == 0 && o.Cell == cell && (o.Fields & assetkit::ofAttack) != 0;
            });
            if (!retuned) {
                EXPECT_TRUE(onPicture(b.AttackBox1, assetkit::kAttackReach)) << cell;
                EXPECT_TRUE(onPicture(b.AttackBox2, assetkit::kAttackReach)) << cell;
                EXPECT_TRUE(a.X >= left && a.X < right && a.Y >= top && a.Y < bottom) << cell;
            }
            EXPECT_EQ(b.LandingCell, cell);
            EXPECT_TRUE(onPicture(b.HurtBox1, 0)) << cell;
            EXPECT_TRUE(onPicture(b.HurtBox2, 0)) << cell;
            EXPECT_TRUE(b.PushBox.X1 >= std::min(b.HurtBox1.X1, b.HurtBox2.X1) &&
                        b.PushBox.X2 <= std::max(b.HurtBox1.X2, b.HurtBox2.X2) && b.PushBox.X1 < b.PushBox.X2)
                << cell;
            EXPECT_EQ(pic.FootHeight, 0);
            EXPECT_EQ(bottom, assetkit::kFloorGap)
                << "feet on the anchor, clear rows under them, cell " << cell;
        }
        // Lying poses are flat: wider than tall.
        const TCellBoxes& lying = r.CellBoxes[0][r.CommonCells.Entries[24]];
        EXPECT_GT(
            std::max(lying.HurtBox1.X2, lying.HurtBox2.X2) - std::min(lying.HurtBox1.X1, lying.HurtBox2.X1),
            std::max(lying.HurtBox1.Y2, lying.HurtBox2.Y2) - std::min(lying.HurtBox1.Y1, lying.HurtBox2.Y1));
        for (int32_t cell = 1; cell < 512; ++cell) {
            const TSpriteRect& pic = r.SpriteRects[1][cell];
            const TCellBoxes& b = r.CellBoxes[1][cell];
            const TBox drawn{pic.OffsetX, pic.OffsetY, pic.OffsetX + (pic.Right - pic.Left),
                             pic.OffsetY + (pic.Bottom - pic.Top)};
            for (const TBox& box : {b.AttackBox1, b.HurtBox1}) {
                EXPECT_TRUE(box.X1 == drawn.X1 && box.Y1 == drawn.Y1 && box.X2 == drawn.X2 &&
                            box.Y2 == drawn.Y2)
                    << cell;
            }
            // A landed effect rests on the floor, unless its fighter puts its feet elsewhere.
            int32_t feet = drawn.Y2;
            for (const assetkit::TCellOverride& o : art.Overrides) {
                if (o.Sheet == 1 && o.Cell == cell && (o.Fields & assetkit::ofFoot) != 0) feet = o.FootHeight;
            }
            EXPECT_EQ(pic.FootHeight, feet) << cell;
        }
    }
}

// Distinct clips sound distinct: no two different files carry the same samples.
TEST_F(AssetKit, EveryClipFileHasItsOwnSamples) {
    std::map<std::string, std::string>
        seen;  // samples as text: gcc 12 -O3 warns falsely on byte vectors here
    std::set<std::string> files;
    for (const TAssetEntry& e : assetkit::Manifest()) {
        if (e.Format != TFormat::Wav || !files.insert(assetkit::FileNameFor(e.Name)).second) continue;
        const std::vector<uint8_t> bytes = ReadBytes(FileOf(e.Name));
        const auto [it, fresh] = seen.emplace(std::string(bytes.begin(), bytes.end()), e.Name);
        EXPECT_TRUE(fresh) << e.Name << " repeats " << it->second;
    }
}

// One contact sheet per sheet file, in pages of 320 x 240, in the game's palette: the system colours for
// frames and labels and the sheet's own block for its pictures.
TEST_F(AssetKit, ContactSheetsCoverEverySheetInTheGamePalette) {
    const fs::path out = Folder().string() + "-sheets";
    fs::remove_all(out);
    const assetkit::TContactReport report = assetkit::WriteContactSheets(Folder().string(), out.string());
    EXPECT_TRUE(report.Problems.empty()) << Joined(report.Problems);
    std::set<std::string> sheets;
    for (const TAssetEntry& e : assetkit::Manifest()) {
        if (e.Format == TFormat::Gpc) sheets.insert(assetkit::ContactFileFor(e.Name));
    }
    EXPECT_EQ(std::set<std::string>(report.Written.begin(), report.Written.end()), sheets);
    for (const std::string& file : sheets) {
        asset::TIndexedImage image;
        std::string reason;
        ASSERT_TRUE(asset::DecodeIndexedBmp(ReadBytes(out / file), &image, &reason))
            << file << ": " << reason;
        EXPECT_EQ(image.Width, assetkit::kContactPageWidth) << file;
        EXPECT_TRUE(image.Height > 0 && image.Height % assetkit::kContactPageHeight == 0) << file;
        EXPECT_EQ(image.Table.Colors[203], (asset::TBmpColor{255, 255, 255})) << file;
    }
    // thessa: its cells and then its common-action roles, in its own colours.
    asset::TIndexedImage thessa;
    std::string reason;
    ASSERT_TRUE(asset::DecodeIndexedBmp(ReadBytes(out / "thessa_thessa.bmp"), &thessa, &reason)) << reason;
    EXPECT_GT(thessa.Height / assetkit::kContactPageHeight, 2);
    asset::TBmpColorTable variants;
    ASSERT_TRUE(asset::ParseBmpColorTable(ReadBytes(FileOf("THESSA\\THESSA_PA1.BMP")), &variants, &reason));
    for (int32_t c = 1; c < 16; ++c)
        EXPECT_EQ(thessa.Table.Colors[static_cast<size_t>(c)], variants.Colors[static_cast<size_t>(c)]);
    fs::remove_all(out);
}

}  // namespace
