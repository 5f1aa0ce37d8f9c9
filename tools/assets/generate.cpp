/*
 * Builds every asset file the manifest lists and writes each one into a chosen folder.
 * GenerateAssets walks the manifest and skips names that map to a file already written. For each
 * remaining entry it either builds a tunnel table in place or takes the bytes from BuildFile and
 * writes them atomically. BuildFile picks an encoder by the entry's format and feeds it painted
 * sheets, colour tables, stage layouts, measured fighter data or tones. For the whole run the
 * executable root is pointed at the target folder, so that every platform write lands there, and
 * it is restored afterwards.
 */
#include "tools/assets/generate.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "framework/tunnel_table.h"
#include "platform/files.h"
#include "render/data_formats.h"
#include "render/gpc_format.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"
#include "tools/assets/tones.h"

namespace assetkit {
namespace {

// The entry's fighter must be a valid index into the art table; a negative fighter, which tone
// entries may carry, must not reach this lookup.
const TFighterArt& ArtOf(const TAssetEntry& e) { return FighterArts()[static_cast<size_t>(e.Fighter)]; }

TColorTable VariantColorsOf(const TAssetEntry& e) {
    // Gathers every fighter's base colours into one roster, because FighterVariantColors derives
    // this fighter's table from the whole roster and her index.
    std::array<TFighterColors, kFighterCount> roster{};
    for (size_t f = 0; f < roster.size(); ++f) roster[f] = FighterArts()[f].Colors;
    return FighterVariantColors(roster, static_cast<size_t>(e.Fighter));
}

// A fighter's rectangles, boxes, anchors and common cells, which four of her files hold: her pictures are
// measured for them once.
const TFighterData& FighterDataOf(const TAssetEntry& e) {
    // A function-local cache with one slot per fighter, filled on first use and kept for the rest
    // of the process. The array never moves, so returned references stay valid.
    static std::array<std::optional<TFighterData>, kFighterCount> known;
    std::optional<TFighterData>& data = known[static_cast<size_t>(e.Fighter)];
    if (!data) data = BuildFighterData(ArtOf(e));
    return *data;
}

// A sheet's own colour table holds its block's colours from entry 0, as its values are stored.
TColorTable SheetColors(const TAssetEntry& e) {
    switch (e.Content) {
        case TContent::PortraitSheet: return BackdropColors(TBackdrop::Portraits);
        case TContent::ConfigSheet: return BackdropColors(TBackdrop::Config);
        case TContent::TitleSheet: return BackdropColors(TBackdrop::Title);
        case TContent::NazoSheet: return BackdropColors(TBackdrop::Nazo);
        case TContent::NouseSheet: return BackdropColors(TBackdrop::Nouse);
        case TContent::SenzaiSheet: return BackdropColors(TBackdrop::Senzai);
        case TContent::AkebonoSheet: return BackdropColors(TBackdrop::Akebono);
        case TContent::FighterMainSheet: return VariantColorsOf(e);
        case TContent::FighterEffectSheet: {
            const TColorTable effect = FighterEffectColors(ArtOf(e).Colors);
            TColorTable t{};
            // The 16 effect colours go into entries 16 to 31, and all other entries stay zero.
            for (size_t i = 0; i < 16; ++i) t[16 + i] = effect[i];
            return t;
        }
        // Any sheet not listed here, Akebono2Sheet included, is stored with the system colours.
        default: return SystemColors();
    }
}

TCanvas PaintSheet(const TAssetEntry& e) {
    switch (e.Content) {
        case TContent::SystemSheet: return PaintSystemSheet(e.Rows);
        case TContent::ReadySheet: return PaintReadySheet(e.Rows);
        case TContent::GoSheet: return PaintGoSheet(e.Rows);
        case TContent::IconSheet: return PaintIconSheet(e.Rows);
        case TContent::ThumbSheet: return PaintThumbSheet(e.Rows);
        case TContent::PortraitSheet: return PaintPortraitSheet(e.Rows);
        case TContent::CounterSheet: return PaintCounterSheet(e.Rows);
        case TContent::ConfigSheet: return PaintConfigSheet(e.Rows);
        case TContent::TitleSheet: return PaintTitleSheet(e.Rows);
        case TContent::NazoSheet: return PaintNazoSheet(e.Rows);
        case TContent::NouseSheet: return PaintNouseSheet(e.Rows);
        case TContent::SenzaiSheet: return PaintSenzaiSheet(e.Rows);
        case TContent::AkebonoSheet: return PaintAkebonoSheet(e.Rows);
        case TContent::Akebono2Sheet: return PaintAkebono2Sheet(e.Rows);
        case TContent::FighterMainSheet: return PaintFighterMainSheet(ArtOf(e), e.Rows);
        case TContent::FighterEffectSheet: return PaintFighterEffectSheet(ArtOf(e), e.Rows);
        // A content with no painter still yields a blank canvas of the sheet width and the entry's
        // row count.
        default: return TCanvas(kSheetWidth, e.Rows);
    }
}

TColorTable PaletteOf(const TAssetEntry& e) {
    switch (e.Content) {
        case TContent::SystemPalette: return SystemColors();
        case TContent::ConfigPalette: return BackdropColors(TBackdrop::Config);
        case TContent::TitlePalette: return BackdropColors(TBackdrop::Title);
        case TContent::PortraitPalette: return BackdropColors(TBackdrop::Portraits);
        case TContent::NazoPalette: return BackdropColors(TBackdrop::Nazo);
        case TContent::NousePalette: return BackdropColors(TBackdrop::Nouse);
        case TContent::SenzaiPalette: return BackdropColors(TBackdrop::Senzai);
        case TContent::AkebonoPalette: return BackdropColors(TBackdrop::Akebono);
        case TContent::FighterPalette: return VariantColorsOf(e);
        case TContent::FighterEffectPalette: return FighterEffectColors(ArtOf(e).Colors);
        // A content that is not a palette gets an all-zero table.
        default: return TColorTable{};
    }
}

// A palette bitmap: the full 256-colour table, and a 16 x 16 swatch of it as the picture.
std::vector<uint8_t> PaletteFile(const TColorTable& colors) {
    uint8_t swatch[256];
    // Pixel i holds index i, so row r, column c shows colour 16 * r + c; for example, row 2,
    // column 3 shows entry 35.
    for (int32_t i = 0; i < 256; ++i) swatch[i] = static_cast<uint8_t>(i);
    return asset::EncodeIndexedBmp(16, 16, swatch, 16, colors);
}

std::vector<uint8_t> StageFile(const TStageLayout& layout) {
    return asset::EncodeBgg(layout.Layers, layout.Count);
}

}  // namespace

std::vector<uint8_t> BuildFile(const TAssetEntry& e) {
    switch (e.Format) {
        case TFormat::Gpc: {
            const TCanvas sheet = PaintSheet(e);
            const TColorTable colors = SheetColors(e);
            return asset::EncodeGpc(sheet.Width(), sheet.Height(), sheet.Pixels().data(), sheet.Width(),
                                    colors);
        }
        case TFormat::PaletteBmp: return PaletteFile(PaletteOf(e));
        // Any Bgg entry other than NazoLayout gets the Nouse layout.
        case TFormat::Bgg: return StageFile(e.Content == TContent::NazoLayout ? NazoLayout() : NouseLayout());
        case TFormat::Spt: {
            const TFighterData& d = FighterDataOf(e);
            // Sheet 0 selects the main sheet's rectangles, and any other sheet number selects the
            // effect sheet's.
            return asset::EncodeSpt(e.Sheet == 0 ? d.MainRects : d.EffectRects);
        }
        case TFormat::Crr: {
            const TFighterData& d = FighterDataOf(e);
            return asset::EncodeCrr(e.Sheet == 0 ? d.MainBoxes : d.EffectBoxes);
        }
        case TFormat::Axs: return asset::EncodeAxs(FighterDataOf(e).Anchors);
        case TFormat::Dge: return asset::EncodeDge(FighterDataOf(e).CommonCells);
        // Tones for entries with a negative fighter get a voice frequency of 0 and never read the
        // art table.
        case TFormat::Wav: return ToneFile(e.Tone, e.ToneVariant, e.Fighter >= 0 ? ArtOf(e).VoiceHz : 0);
        // Tunnel tables are not encoded here, because GenerateAssets builds them directly, so this
        // case yields no bytes.
        case TFormat::TunnelTable: return {};
    }
    // Reached only when the format holds a value outside the named cases.
    return {};
}

bool GenerateAssets(const std::string& folder, std::string* error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = folder + ": cannot create the folder: " + ec.message();
        return false;
    }
    const std::string savedRoot = plat::RootFolder(plat::Root::Executable);
    // WriteFileAtomic and BuildTunnelTable take a root plus a relative name, so redirecting the
    // executable root makes them write inside folder. Every failure after this point breaks out of
    // the loop rather than returning, so the restore below always runs.
    plat::SetRootFolder(plat::Root::Executable, folder);
    // The keys are mapped file names, not entry names, so the first entry mapping to a file
    // produces it and later ones are skipped.
    std::set<std::string> written;
    bool ok = true;
    for (const TAssetEntry& e : Manifest()) {
        const std::string file = FileNameFor(e.Name);
        if (!written.insert(file).second) continue;  // another spelling of a file already written
        const std::filesystem::path target = std::filesystem::path(folder) / file;
        // The mapped name may contain subfolders, so the file's own parent is created before it is
        // written.
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec) {
            if (error) *error = target.parent_path().string() + ": cannot create the folder: " + ec.message();
            ok = false;
            // The first failure stops the run. Files already written stay in place, and error
            // describes only this failure.
            break;
        }
        if (e.Format == TFormat::TunnelTable) {
            std::string reason;
            if (!BuildTunnelTable(plat::Root::Executable, file, &reason)) {
                if (error) *error = e.Name + ": " + reason;
                ok = false;
                break;
            }
            continue;
        }
        const std::vector<uint8_t> bytes = BuildFile(e);
        std::string reason;
        if (!plat::WriteFileAtomic(plat::Root::Executable, file, bytes, &reason)) {
            if (error) *error = e.Name + ": " + reason;
            ok = false;
            break;
        }
    }
    // The saved root is restored on both success and failure.
    plat::SetRootFolder(plat::Root::Executable, savedRoot);
    return ok;
}

}  // namespace assetkit
