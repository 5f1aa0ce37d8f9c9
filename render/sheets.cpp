#include "render/sheets.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "render/asset_files.h"
#include "render/bmp_format.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "render/vector_types.h"

namespace {

constexpr int32_t kFighterColors = 16;
constexpr int32_t kFighterVariants = 16;
constexpr int32_t kBackgroundFirst = 64;
constexpr int32_t kBackgroundLast = 191;

struct TBaseRule {
    bool apply;
    uint8_t base;
    bool keepZero;
};

using pixel_vectors::TBytes16;

// Adds the palette base to a row (wrapping), leaving index 0 alone when the rule keeps it; 16 pixels
// at a time, so a sheet of a few hundred kilobytes is shifted in a few thousand steps.
void ShiftRow(uint8_t* row, size_t width, const TBaseRule& rule) {
    const TBytes16 base = TBytes16{} + rule.base;
    const uint8_t keep = rule.keepZero ? 0xFF : 0;
    const TBytes16 keepZero = TBytes16{} + keep;
    size_t x = 0;
    for (; x + 16 <= width; x += 16) {
        TBytes16 v;
        std::memcpy(&v, row + x, sizeof v);
        const TBytes16 zero = reinterpret_cast<TBytes16>(v == TBytes16{});
        v += base & ~(zero & keepZero);
        std::memcpy(row + x, &v, sizeof v);
    }
    for (; x < width; ++x) {
        if (row[x] == 0 && rule.keepZero) continue;
        row[x] = static_cast<uint8_t>(row[x] + rule.base);
    }
}

// Every sheet loaded into a surface is read into this one buffer, kept from load to load with room for
// the largest file a read allows: a new block for each sheet would come as fresh pages, and faulting in a
// megabyte and a half of new pages costs more than the whole decode. It only ever holds the file being
// loaded, and it is given back with the devices (ReleaseSheetBuffer), so that the game's leak count at
// the end does not take it for a leak.
std::vector<uint8_t> SheetBuffer;

TORVE_REGISTER_RESET(ReleaseSheetBuffer);

// Reads the sheet into file, unscrambled, and finds its layout; throws TLoadError for a missing or
// unusable file.
void ReadSheet(std::string_view name, asset::TBmpLayout* layout, std::vector<uint8_t>* file) {
    if (!ReadAssetFileIfPresent(plat::Root::Executable, name, file)) {
        ThrowLoadError(plat::Root::Executable, name, "file not found");
    }
    asset::ScrambleGpc(*file);
    std::string reason;
    if (!asset::ParseIndexedBmp(*file, layout, &reason)) {
        ThrowLoadError(plat::Root::Executable, name, "not a usable sheet: " + reason);
    }
}

int32_t LoadSheet(plat::Surface surface, int32_t maxRows, int32_t startRow, std::string_view name,
                  TBaseRule rule) {
    asset::TBmpLayout layout;
    SheetBuffer.reserve(plat::kDefaultMaxFileBytes);
    ReadSheet(name, &layout, &SheetBuffer);
    const std::vector<uint8_t>& file = SheetBuffer;
    plat::LockedSurface locked;
    if (!plat::Lock(surface, &locked)) {
        ThrowLoadError(plat::Root::Executable, name, "its surface could not be locked");
    }
    const int32_t rows = std::max(0, std::min({maxRows, locked.height - startRow, layout.Height}));
    const size_t copied = std::min<size_t>(layout.Stride, static_cast<size_t>(locked.pitch));
    const size_t width = static_cast<size_t>(locked.width);
    for (int32_t stored = 0; stored < rows; ++stored) {
        const int32_t target = startRow + rows - 1 - stored;
        if (target < 0) continue;
        uint8_t* row = locked.pixels + static_cast<ptrdiff_t>(target) * locked.pitch;
        const auto source = asset::BmpStoredRow(file, layout, stored);
        std::memcpy(row, source.data(), copied);
        // Columns the sheet does not reach would keep an older sheet's pixels.
        if (copied < width) std::memset(row + copied, 0, width - copied);
        if (rule.apply) ShiftRow(row, width, rule);
    }
    plat::Unlock(surface);
    return rows;
}

uint8_t AddGamma(uint8_t channel, int32_t gamma) {
    return static_cast<uint8_t>(std::clamp<int64_t>(int64_t{channel} + gamma, 0, 255));
}

plat::PaletteEntry WithGamma(const asset::TBmpColor& c, int32_t gamma) {
    return plat::PaletteEntry{AddGamma(c.Red, gamma), AddGamma(c.Green, gamma), AddGamma(c.Blue, gamma),
                              kPaletteNoCollapse};
}

// The palette table of an existing bitmap; false when there is no such file.
bool ReadColorTable(std::string_view name, asset::TBmpColorTable* table) {
    std::vector<uint8_t> file;
    if (!ReadAssetFileIfPresent(plat::Root::Current, name, &file)) return false;
    std::string reason;
    if (!asset::ParseBmpColorTable(file, table, &reason)) {
        ThrowLoadError(plat::Root::Current, name, "not a usable palette bitmap: " + reason);
    }
    return true;
}

// Slots 0..3 exist; palette blocks of slots beyond 1 are never shown but stay inside the palette.
int32_t ClampSlot(uint8_t slot) { return std::min<int32_t>(slot, kFighterSlots - 1); }

}  // namespace

int32_t DecodeGpcToSurface(plat::Surface Surface, int32_t /*Width*/, int32_t MaxRows, int32_t StartRow,
                           std::string_view Path) {
    return LoadSheet(Surface, MaxRows, StartRow, Path, TBaseRule{false, 0, false});
}

void LoadGpc(plat::Surface Surface, int32_t /*Width*/, int32_t Height, int32_t StartRow, uint8_t PaletteBase,
             std::string_view FileName, bool KeepZero) {
    LoadSheet(Surface, Height, StartRow, FileName, TBaseRule{true, PaletteBase, KeepZero});
}

void CheckGpc(std::string_view FileName) {
    asset::TBmpLayout layout;
    std::vector<uint8_t> file;
    ReadSheet(FileName, &layout, &file);
}

void ReleaseSheetBuffer() { std::vector<uint8_t>().swap(SheetBuffer); }

void CheckPaletteBmp(std::string_view FileName) {
    asset::TBmpColorTable table;
    ReadColorTable(FileName, &table);
}

void LoadPaletteBmp(uint8_t First, uint8_t Last, uint8_t Base, std::string_view FileName) {
    if (Last < First) return;
    asset::TBmpColorTable table;
    if (!ReadColorTable(FileName, &table)) return;
    const int32_t gamma = LauncherControls.SpinEdit1;
    const int32_t backgroundGamma = LauncherControls.SpinEdit2;
    for (int32_t i = First; i <= Last && i < table.Count; ++i) {
        const int32_t target = Base + i - First;
        if (target >= kPaletteSize) break;
        const bool background = target >= kBackgroundFirst && target <= kBackgroundLast;
        MasterPalette[target] = WithGamma(table.Colors[i], background ? backgroundGamma : gamma);
    }
    const int32_t end = std::min<int32_t>(Base + Last - First, kPaletteSize - 1);
    for (int32_t t = Base; t <= end; ++t) {
        ReferencePalette[t] = MasterPalette[t];
        WorkingPalette[t] = MasterPalette[t];
    }
    HandPaletteToDisplay(ReferencePalette);
}

void LoadFighterPalettes(uint8_t Slot, std::string_view FileName) {
    asset::TBmpColorTable table;
    if (!ReadColorTable(FileName, &table)) return;
    if (table.Count < kFighterVariants * kFighterColors) {
        ThrowLoadError(
            plat::Root::Current, FileName,
            "a colour-variant table needs 256 colours, the bitmap has " + std::to_string(table.Count));
    }
    TFighterRecord& record = FighterRecords[ClampSlot(Slot)];
    const int32_t gamma = LauncherControls.SpinEdit1;
    for (int32_t v = 0; v < kFighterVariants; ++v) {
        for (int32_t c = 0; c < kFighterColors; ++c) {
            const plat::PaletteEntry e = WithGamma(table.Colors[kFighterColors * v + c], gamma);
            record.ColorVariants[v][c] = TColorEntry{e.red, e.green, e.blue, e.flags};
        }
    }
    plat::AttachPalette(PrimarySurface, DDPalette);
}

void ApplyPlayerColor(uint8_t Slot, uint8_t Variant) {
    const int32_t slot = ClampSlot(Slot);
    const TColorEntry* colors =
        FighterRecords[slot].ColorVariants[std::min<int32_t>(Variant, kFighterVariants - 1)];
    for (int32_t c = 0; c < kFighterColors; ++c) {
        const plat::PaletteEntry e{colors[c].Red, colors[c].Green, colors[c].Blue, colors[c].Flags};
        const int32_t t = 32 * slot + c;
        ReferencePalette[t] = e;
        WorkingPalette[t] = e;
        MasterPalette[t] = e;
    }
    HandPaletteToDisplay(ReferencePalette);
}
