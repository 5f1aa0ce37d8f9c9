/*
 * Builds the sandbox's data folders from generated files and drives a headless fight for fighter
 * tests. Each call to WriteSandboxFiles encodes one byte image per file kind (sprite sheet, SPT,
 * CRR, AXS, DGE, WAV) and writes that image under every name the set lists for its kind.
 * SharedSandboxFolder keeps one temporary folder per key in a function-local registry whose
 * destructor deletes them all when the program ends. LoadSandboxFighters resets the slots, loads
 * both sides and starts a match. SetSandboxPad turns sandbox bits into pad bits, and
 * StepSandboxFrame runs one logic frame using the file-level freeze flag, which
 * FighterSandbox::SetUp clears.
 */
#include "tests/fighters/sandbox.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>

#include "engine/battle_globals.h"
#include "engine/fighter_loading.h"
#include "engine/frame_observer.h"
#include "engine/joykeyex2.h"
#include "engine/logic_frame.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "render/bmp_format.h"
#include "render/data_formats.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "render/present.h"
#include "tests/support/battle_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every generated sheet is this one picture, 320 pixels wide and 4 rows high; the SPT records
// below use the full 4-row height.
constexpr int32_t kSheetWidth = 320;
constexpr int32_t kSheetRows = 4;

// Every cell stands like a body: two hurt boxes and a push box around the feet.
constexpr TBox kUpperHurt{-kSandboxHurtRight, -80, kSandboxHurtRight, -40};
constexpr TBox kLowerHurt{-kSandboxHurtRight, -40, kSandboxHurtRight, 0};
constexpr TBox kBodyPush{-10, -75, 10, 0};

// Lower-cases every character and turns backslashes into '/', so "DATA\Thessa.GPC" is written to
// dir/data/thessa.gpc whatever case the setup used.
std::string GamePath(const std::string& dir, const std::string& gameName) {
    std::string relative(gameName);
    for (char& c : relative) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return (fs::path(dir) / relative).string();
}

// Parent folders are created first and any error from that is ignored; the stream state after
// close catches both a failed open and a short write, and either one returns false. The trunc flag
// replaces any earlier file of the same name.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    if (error != nullptr) *error = "cannot write " + path;
    return false;
}

// The pixels repeat the values 0 to 250 in order across the sheet, and palette entry i is the grey
// (i, i, i). The stride passed equals the width, so the rows have no padding.
std::vector<uint8_t> SheetFile() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kSheetWidth) * kSheetRows);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 251);
    std::array<asset::TBmpColor, 256> grey{};
    for (int32_t i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        grey[i] = asset::TBmpColor{v, v, v};
    }
    return asset::EncodeGpc(kSheetWidth, kSheetRows, pixels.data(), kSheetWidth, grey);
}

std::vector<uint8_t> SptFile() {
    std::array<asset::TSptRecord, asset::kSptRecordCount> records{};
    // All kSptRecordCount records get the same values, so every cell number gives the same 32 by
    // kSheetRows cell.
    for (asset::TSptRecord& r : records) r = asset::TSptRecord{0, 0, 32, kSheetRows, -16, -kSheetRows, 0};
    return asset::EncodeSpt(records);
}

std::vector<uint8_t> CrrFile() {
    std::vector<TCellBoxes> records(asset::kCrrRecordCount);
    for (TCellBoxes& b : records) {
        // Each record is value-initialised first, so every box other than the two hurt boxes and
        // the push box stays in that state.
        b = TCellBoxes{};
        b.HurtBox1 = kUpperHurt;
        b.HurtBox2 = kLowerHurt;
        b.PushBox = kBodyPush;
    }
    // The fixed-extent span needs exactly kCrrRecordCount elements, which is the size the vector
    // was built with.
    return asset::EncodeCrr(
        std::span<const TCellBoxes, asset::kCrrRecordCount>(records.data(), records.size()));
}

std::vector<uint8_t> AxsFile() {
    std::array<TCellAnchor, asset::kAxsRecordCount> records{};
    // Every anchor record stays value-initialised.
    return asset::EncodeAxs(records);
}

std::vector<uint8_t> DgeFile() {
    TCommonActionCells cells{};
    // Entry n holds cell 600 + n, so entry 0 is 600 and entry 3 is 603.
    for (int32_t n = 0; n < kCommonCellCount; ++n) cells.Entries[n] = kSandboxCommonCellBase + n;
    return asset::EncodeDge(cells);
}

std::vector<uint8_t> WavFile() {
    plat::WaveFormat f;
    // Mono, 8000 samples a second, 8 bits a sample, so one byte a block and 8000 bytes a second.
    f.channels = 1;
    f.samplesPerSec = 8000;
    f.bitsPerSample = 8;
    f.blockAlign = 1;
    f.avgBytesPerSec = 8000;
    std::vector<uint8_t> samples(64);
    // The 64 samples form a ramp of 128, 132, ..., 156 that restarts every eight samples.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(128 + (i % 8) * 4);
    return EncodeWav(f, samples);
}

// Removes the shared folders when the test program ends.
struct TFolderRegistry {
    // Maps a key to its folder path. The registry is a function-local static, so its destructor
    // runs at program exit, and remove_all errors are ignored there.
    std::map<std::string, std::string> Folders;
    ~TFolderRegistry() {
        for (const auto& [key, dir] : Folders) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }
};

TFolderRegistry& Registry() {
    static TFolderRegistry registry;
    return registry;
}

// Pad bits of the battle fixture for each sandbox bit, with the default button assignment (light punch
// on button 1, heavy punch on 2, light kick on 3, heavy kick on 4).
struct TPadBit {
    uint32_t Bit;
    uint16_t PadBit;
};
// The four button entries are padButton1 shifted left by 0 to 3 places.
constexpr TPadBit kPadBits[] = {
    {padkUp, padUp},
    {padkDown, padDown},
    {padkLeft, padLeft},
    {padkRight, padRight},
    {padkLP, padButton1},
    {padkHP, static_cast<uint16_t>(padButton1 << 1)},
    {padkLK, static_cast<uint16_t>(padButton1 << 2)},
    {padkHK, static_cast<uint16_t>(padButton1 << 3)},
};

// Read by StepSandboxFrame, set by SetSandboxFreezes and reset to false by every
// FighterSandbox::SetUp.
bool FreezesOn = false;

}  // namespace

bool WriteSandboxFiles(const std::string& dir, const TSandboxFiles& files, const std::string& skip,
                       std::string* error) {
    struct TFile {
        std::string Name;
        const std::vector<uint8_t>* Bytes;
    };
    // Each image is encoded once per call and shared by pointer among every file name of its kind.
    const std::vector<uint8_t> sheet = SheetFile();
    const std::vector<uint8_t> spt = SptFile();
    const std::vector<uint8_t> crr = CrrFile();
    const std::vector<uint8_t> axs = AxsFile();
    const std::vector<uint8_t> dge = DgeFile();
    const std::vector<uint8_t> wav = WavFile();
    std::vector<TFile> all;
    for (const std::string& n : files.Sheets) all.push_back({n, &sheet});
    for (const std::string& n : files.DataNames) {
        // The suffix is added here, so skip has to match the full name, for example a data base
        // name plus ".CRR".
        all.push_back({n + ".SPT", &spt});
        all.push_back({n + ".CRR", &crr});
    }
    for (const std::string& n : files.AnchorData) all.push_back({n + ".axs", &axs});
    for (const std::string& n : files.CommonCells) all.push_back({n, &dge});
    for (const std::string& n : files.Sounds) all.push_back({n, &wav});
    for (const TFile& f : all) {
        if (f.Name == skip) continue;
        // Stops at the first failed write and leaves the files already written in place.
        if (!WriteBytes(GamePath(dir, f.Name), *f.Bytes, error)) return false;
    }
    return true;
}

// A known key returns the stored path without writing anything. The reference points into a
// std::map node, so it stays valid while later keys are added.
const std::string& SharedSandboxFolder(const std::string& key, const TSandboxFiles& files) {
    TFolderRegistry& registry = Registry();
    auto found = registry.Folders.find(key);
    if (found != registry.Folders.end()) return found->second;
    static int counter = 0;
    // The process id keeps separate test programs apart, and the counter gives each new key its
    // own folder within one program.
    const std::string dir = (fs::temp_directory_path() / ("torve-sandbox-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(counter++)))
                                .string();
    // This overload throws std::filesystem::filesystem_error if removal fails. It clears any
    // leftover folder that has the same name.
    fs::remove_all(dir);
    std::string error;
    // A write failure is only recorded as a test failure; the folder is still registered, so later
    // calls with the same key get the incomplete folder.
    if (!WriteSandboxFiles(dir, files, {}, &error)) ADD_FAILURE() << error;
    return registry.Folders.emplace(key, dir).first->second;
}

void SetSandboxPad(int32_t slot, uint32_t bits) {
    // Any slot other than 0 and 1 is ignored without a report.
    if (slot != 0 && slot != 1) return;
    uint16_t pad = 0;
    // For example, bits padkLP | padkRight (16 | 8) give padButton1 | padRight.
    for (const TPadBit& b : kPadBits) {
        if ((bits & b.Bit) != 0) pad = static_cast<uint16_t>(pad | b.PadBit);
    }
    SetPad(slot, pad);
}

// The pad bits are screen directions, so forward is right only while the side faces right.
uint32_t ForwardBit(int32_t slot) { return FighterRecords[slot].FacingRight != 0 ? padkRight : padkLeft; }
uint32_t BackBit(int32_t slot) { return FighterRecords[slot].FacingRight != 0 ? padkLeft : padkRight; }

void LoadSandboxFighters(int32_t character0, int32_t character1) {
    ResetFighterSlots();
    LoadFighter(0, character0);
    LoadFighter(1, character1);
    TBattleStart start;
    start.FirstRound = false;
    StartTestMatch(start);
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        // After StartTestMatch, each side's palette flash is cleared and StandStill is applied
        // before its pixel position is derived.
        r.PaletteFlashFrames = 0;
        r.PaletteFlashRed = r.PaletteFlashGreen = r.PaletteFlashBlue = 0;
        StandStill(slot);
        // Pixel position is the record position divided by 100, so X 26000 becomes pixel 260.
        FighterPixelPos[slot] = TPoint{r.X / 100, r.Y / 100};
    }
}

void StepSandboxFrame() {
    // The frame observer is notified only after the whole logic frame has run.
    StepLogicFrame(FreezesOn);
    NotifyFrameEnd(TFrameTag::Round);
}

void StepSandboxFrames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) StepSandboxFrame();
}

void SetSandboxFreezes(bool on) { FreezesOn = on; }

void FighterSandbox::SetUp() {
    // The flag is cleared before the device check, so even a test that stops on the assertion
    // leaves freezes off.
    FreezesOn = false;
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
}

// Sets the folder that later loads read from, so it must come before LoadSandboxFighters.
void FighterSandbox::UseFolder(const std::string& dir) { plat::SetDataFolder(dir); }
