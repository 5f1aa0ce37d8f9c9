/*
 * Opens every manifest entry through the game's own loaders, then inspects the decoded file for
 * what those loaders leave unchecked, and collects one text line per problem. Run walks Manifest()
 * in order, Check dispatches by format, and an entry counts as opened only when its check returns
 * true and adds no line. CheckSheet keeps each decoded sheet in sheets_, and CheckRectsAndBoxes
 * and CheckStage look it up there. So a sheet that comes later in the manifest, or failed to
 * decode, leaves their blank and cut tests skipped. CheckAssets sets the data folder and creates
 * the devices the loaders need, releasing them on every path.
 */
#include "tools/assets/check.h"

#include <algorithm>
#include <map>
#include <span>

#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "framework/tunnel_table.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "render/asset_files.h"
#include "render/data_files.h"
#include "render/data_formats.h"
#include "render/devices.h"
#include "render/gpc_format.h"
#include "render/sheets.h"
#include "tools/assets/sheet_surfaces.h"

namespace assetkit {
namespace {

// The width every sheet is loaded at and must decode to; every rectangle and layer is bounded by
// it.
constexpr int32_t kSheetColumns = 320;
constexpr size_t kListedCells = 8;  // a problem line names at most this many cells

// One instance checks the whole manifest once, keeping the report and the decoded sheets across
// entries.
class TChecker {
public:
    TCheckReport Report;

    // Comparing the problem count before and after keeps out of Opened an entry whose check
    // returned true but still added lines. For example, a sheet of the wrong height is checked
    // through to the end yet not counted.
    void Run() {
        for (const TAssetEntry& e : Manifest()) {
            const size_t before = Report.Problems.size();
            const bool opened = Check(e);
            if (opened && Report.Problems.size() == before)
                ++Report.Opened[static_cast<size_t>(KindOf(e.Format))];
        }
    }

private:
    // Decoded sheets by file, for the data files that index them.
    std::map<std::string, asset::TIndexedImage> sheets_;

    // Problem lines read "name (path): reason", with the path built from the entry's root.
    void Problem(const TAssetEntry& e, const std::string& reason) {
        Report.Problems.push_back(e.Name + " (" + AssetPath(e.Root, e.Name) + "): " + reason);
    }

    // Runs one reader call; a load error becomes a problem line of the file it names.
    template <typename Call>
    bool Open(Call call) {
        try {
            call();
            return true;
        } catch (const TLoadError& error) {
            Report.Problems.push_back(error.Name() + " (" + error.Path() + "): " + error.Reason());
            return false;
        }
    }

    bool Check(const TAssetEntry& e) {
        switch (e.Format) {
            case TFormat::Gpc: return CheckSheet(e);
            case TFormat::PaletteBmp: return CheckPalette(e);
            case TFormat::Spt:
            case TFormat::Crr: return CheckRectsAndBoxes(e);
            // A fighter definition is only opened through the reader, into fighter slot 0, with no
            // further tests.
            case TFormat::Axs: return Open([&] { LoadFighterAxs(0, e.DataBase); });
            case TFormat::Dge: return CheckCommonCells(e);
            case TFormat::Bgg: return CheckStage(e);
            case TFormat::Wav: return CheckClip(e);
            case TFormat::TunnelTable: return CheckTunnelTable(e);
        }
        // Reached only for a format outside the cases above, which counts as not opened.
        return false;
    }

    // Keyed by FileNameFor, so entries naming the same file share one decoded image. Returns
    // nullptr when that sheet has not been checked yet or failed to decode.
    const asset::TIndexedImage* SheetImage(const std::string& name) {
        const auto it = sheets_.find(FileNameFor(name));
        return it == sheets_.end() ? nullptr : &it->second;
    }

    // Clamps the rectangle to the image, so parts outside are ignored and a rectangle lying wholly
    // outside counts as blank. Only value 0 counts as empty.
    static bool Blank(const asset::TIndexedImage& image, int32_t l, int32_t t, int32_t w, int32_t h) {
        for (int32_t y = std::max(0, t); y < std::min(image.Height, t + h); ++y) {
            const uint8_t* row =
                image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.Width);
            for (int32_t x = std::max(0, l); x < std::min(image.Width, l + w); ++x) {
                if (row[x] != 0) return false;
            }
        }
        return true;
    }

    // Whether anything is drawn on the rectangle's outer rows or columns: a picture that reaches its edge
    // has been cut there (a head, a foot) and shows the cut on screen.
    static bool TouchesEdge(const asset::TIndexedImage& image, int32_t l, int32_t t, int32_t w, int32_t h) {
        // Reads pixels without clamping; its one caller passes only rectangles that passed the
        // bounds test. A one-row rectangle tests the same row twice.
        auto at = [&](int32_t x, int32_t y) {
            return image
                .Pixels[static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)];
        };
        for (int32_t x = l; x < l + w; ++x) {
            if (at(x, t) != 0 || at(x, t + h - 1) != 0) return true;
        }
        for (int32_t y = t; y < t + h; ++y) {
            if (at(l, y) != 0 || at(l + w - 1, y) != 0) return true;
        }
        return false;
    }

    // With ten cells this gives the first eight, then ", ..." and " (10 in all)"; with exactly
    // eight no ellipsis is added.
    static std::string Cells(const std::vector<int32_t>& cells) {
        std::string text;
        for (size_t i = 0; i < cells.size() && i < kListedCells; ++i)
            text += (i ? ", " : "") + std::to_string(cells[i]);
        if (cells.size() > kListedCells) text += ", ...";
        return text + " (" + std::to_string(cells.size()) + " in all)";
    }

    // The game's loader runs first and a load error ends the check. The raw file is then decoded
    // again on its own so its pixels can be inspected.
    bool CheckSheet(const TAssetEntry& e) {
        if (!Open([&] {
                LoadGpc(SurfaceFor(e.Surface), kSheetColumns, e.Rows, 0, static_cast<uint8_t>(e.Base), e.Name,
                        e.KeepZero);
            })) {
            return false;
        }
        asset::TIndexedImage image;
        std::string reason;
        if (!asset::DecodeGpc(ReadAssetFile(e.Root, e.Name), &image, &reason)) {
            Problem(e, reason);
            return false;
        }
        // Size mismatches are reported but do not stop the check, so the entry still returns true
        // and is still kept for the data checks.
        if (image.Width != kSheetColumns) {
            Problem(e, "is " + std::to_string(image.Width) + " pixels wide; sheets are 320");
        }
        if (image.Height != e.Rows) {
            Problem(e, "holds " + std::to_string(image.Height) + " rows; the game loads " +
                           std::to_string(e.Rows));
        }
        // Zero pixels are never counted. first holds the flat index of the first offender, turned
        // into x = index % width and y = index / width; index 650 in a 320-wide sheet is (10, 2).
        size_t outside = 0;
        size_t first = 0;
        for (size_t i = 0; i < image.Pixels.size(); ++i) {
            const int32_t v = image.Pixels[i];
            if (v != 0 && (v < e.MinValue || v > e.MaxValue)) {
                if (outside++ == 0) first = i;
            }
        }
        if (outside > 0) {
            const int32_t w = std::max(1, image.Width);
            Problem(e, std::to_string(outside) + " pixels hold values outside " + std::to_string(e.MinValue) +
                           ".." + std::to_string(e.MaxValue) + " (the first " +
                           std::to_string(image.Pixels[first]) + " at " +
                           std::to_string(static_cast<int32_t>(first) % w) + ", " +
                           std::to_string(static_cast<int32_t>(first) / w) + ")");
        }
        for (const TNamedRect& r : e.Rects) {
            const std::string where = r.Label + " (" + std::to_string(r.Left) + ", " + std::to_string(r.Top) +
                                      ") " + std::to_string(r.Width) + "x" + std::to_string(r.Height);
            // Bounds use the rows the game loads (e.Rows), not the decoded height. An entry
            // flagged MayBeBlank skips only the blank test.
            if (r.Left < 0 || r.Top < 0 || r.Width <= 0 || r.Height <= 0 ||
                r.Left + r.Width > kSheetColumns || r.Top + r.Height > e.Rows) {
                Problem(e, "rectangle " + where + " lies outside the sheet's " + std::to_string(e.Rows) +
                               " rows");
            } else if (!r.MayBeBlank && Blank(image, r.Left, r.Top, r.Width, r.Height)) {
                Problem(e, "rectangle " + where + " shows nothing");
            }
        }
        // Stored after every test, even when the size tests failed, under the same key SheetImage
        // uses.
        sheets_[FileNameFor(e.Name)] = std::move(image);
        return true;
    }

    // A missing file is a problem and not opened; the read itself can also throw a load error,
    // which is turned into this entry's line.
    bool CheckPalette(const TAssetEntry& e) {
        std::vector<uint8_t> bytes;
        try {
            if (!ReadAssetFileIfPresent(e.Root, e.Name, &bytes)) {
                Problem(e, "file not found (the game would go on with the colours it had)");
                return false;
            }
        } catch (const TLoadError& error) {
            Problem(e, error.Reason());
            return false;
        }
        asset::TBmpColorTable table;
        std::string reason;
        if (!asset::ParseBmpColorTable(bytes, &table, &reason)) {
            Problem(e, "not a usable palette bitmap: " + reason);
            return false;
        }
        // Fighter palettes are read as a full 256-colour table; otherwise the entries First..Last
        // need Last + 1 colours, e.g. 64 for 0..63.
        const int32_t needed = e.Reader == TReader::LoadFighterPalettes ? 256 : e.Last + 1;
        if (table.Count < needed) {
            Problem(e, "holds " + std::to_string(table.Count) + " colours; " + std::to_string(needed) +
                           " are read");
        }
        // LoadFighterPalettes runs only after LoadPaletteBmp succeeded, inside the same call, so
        // either failure ends the check.
        const bool read = Open([&] {
            LoadPaletteBmp(static_cast<uint8_t>(e.First), static_cast<uint8_t>(e.Last),
                           static_cast<uint8_t>(e.Base), e.Name);
            if (e.Reader == TReader::LoadFighterPalettes) LoadFighterPalettes(0, e.Name);
        });
        if (!read) return false;
        if (e.Content == TContent::SystemPalette && table.Count > 63 &&
            !(table.Colors[63] == asset::TBmpColor{})) {
            Problem(e, "colour 63 (palette entry 255) is not black; the palette flashes would show it");
        }
        // The table is taken as 16 variants of 16 colours each; colour 0 of variant v is entry 16
        // * v, and Cells lists the variant numbers.
        if (e.Reader == TReader::LoadFighterPalettes && table.Count >= 256) {
            std::vector<int32_t> lit;
            for (int32_t v = 0; v < 16; ++v) {
                if (!(table.Colors[static_cast<size_t>(16 * v)] == asset::TBmpColor{})) lit.push_back(v);
            }
            if (!lit.empty()) Problem(e, "colour 0 of variants " + Cells(lit) + " is not black");
            // Only the first nine variants are compared, pairwise on colours 1..15 with colour 0
            // left out. Every equal pair gets its own line, e.g. a = 2 compares entries 33..47
            // with those of b.
            for (int32_t a = 0; a < 9; ++a) {
                for (int32_t b = a + 1; b < 9; ++b) {
                    if (std::equal(table.Colors.begin() + 16 * a + 1, table.Colors.begin() + 16 * a + 16,
                                   table.Colors.begin() + 16 * b + 1)) {
                        Problem(e, "colour variants " + std::to_string(a) + " and " + std::to_string(b) +
                                       " are the same");
                    }
                }
            }
        }
        return true;
    }

    bool CheckRectsAndBoxes(const TAssetEntry& e) {
        std::vector<uint8_t> bytes;
        try {
            bytes = ReadAssetFile(e.Root, e.Name);
        } catch (const TLoadError& error) {
            Problem(e, error.Reason());
            return false;
        }
        std::string reason;
        // A .CRR is only decoded and its landing cells tested; each must index one of its own
        // kCrrRecordCount records. Bad landings are reported, yet the entry still returns true.
        if (e.Format == TFormat::Crr) {
            std::vector<TCellBoxes> boxes(asset::kCrrRecordCount);
            if (!asset::DecodeCrr(bytes, std::span<TCellBoxes, asset::kCrrRecordCount>(boxes), &reason)) {
                Problem(e, reason);
                return false;
            }
            std::vector<int32_t> bad;
            for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i) {
                const int32_t landing = boxes[static_cast<size_t>(i)].LandingCell;
                if (landing < 0 || landing >= static_cast<int32_t>(asset::kCrrRecordCount)) bad.push_back(i);
            }
            if (!bad.empty()) Problem(e, "landing cells outside 0..1023 in cells " + Cells(bad));
            return true;
        }
        std::vector<asset::TSptRecord> rects(asset::kSptRecordCount);
        if (!asset::DecodeSpt(bytes, std::span<asset::TSptRecord, asset::kSptRecordCount>(rects), &reason)) {
            Problem(e, reason);
            return false;
        }
        // Both files in the game's own reader, as a fighter load does.
        bool readerOk = true;
        try {
            // The reader loads this .SPT together with its .CRR. An error naming this entry fails
            // it here. An error in the other file is left to that file's own entry: the cell tests
            // still run, but the entry is not counted as opened.
            LoadSpriteRectsAndBoxes(0, static_cast<uint8_t>(e.Sheet), e.DataBase);
        } catch (const TLoadError& error) {
            // A bad .CRR is its own entry's line.
            if (error.Name() == e.Name) {
                Problem(e, error.Reason());
                return false;
            }
            readerOk = false;
        }
        const TAssetEntry* sheet = FindEntry(e.SheetName);
        // With no manifest entry for the sheet, rows is 0 and every cell is reported outside.
        const int32_t rows = sheet ? sheet->Rows : 0;
        const asset::TIndexedImage* image = SheetImage(e.SheetName);
        std::vector<int32_t> outside;
        std::vector<int32_t> blank;
        std::vector<int32_t> cut;
        for (int32_t i = 0; i < static_cast<int32_t>(rects.size()); ++i) {
            const asset::TSptRecord& r = rects[static_cast<size_t>(i)];
            // Each cell lands in at most one list: outside, else blank, else cut. Cell 0 of sheet
            // 1 is spared only the blank test, and both picture tests need the decoded sheet.
            if (r.Left < 0 || r.Top < 0 || r.Width <= 0 || r.Height <= 0 ||
                r.Left + r.Width > kSheetColumns || r.Top + r.Height > rows) {
                outside.push_back(i);
            } else if (image && !(e.Sheet == 1 && i == 0) &&
                       Blank(*image, r.Left, r.Top, r.Width, r.Height)) {
                blank.push_back(i);
            } else if (image && TouchesEdge(*image, r.Left, r.Top, r.Width, r.Height)) {
                cut.push_back(i);
            }
        }
        if (!outside.empty()) {
            Problem(e, "cells " + Cells(outside) + " lie outside " + e.SheetName + " (" +
                           std::to_string(rows) + " rows)");
        }
        if (!blank.empty()) Problem(e, "cells " + Cells(blank) + " show nothing in " + e.SheetName);
        if (!cut.empty()) {
            Problem(e, "cells " + Cells(cut) + " draw on their picture's edge in " + e.SheetName +
                           " (cut off there)");
        }
        return readerOk;
    }

    bool CheckCommonCells(const TAssetEntry& e) {
        // The loader fills FighterRecords[0].CommonCells; each of its kCommonCellCount entries
        // must index an .SPT record.
        if (!Open([&] { LoadFighterDge(0, e.Name); })) return false;
        std::vector<int32_t> bad;
        for (int32_t n = 0; n < kCommonCellCount; ++n) {
            const int32_t cell = FighterRecords[0].CommonCells.Entries[n];
            if (cell < 0 || cell >= static_cast<int32_t>(asset::kSptRecordCount)) bad.push_back(n);
        }
        if (!bad.empty()) Problem(e, "entries " + Cells(bad) + " name no cell 0..511");
        return true;
    }

    bool CheckStage(const TAssetEntry& e) {
        if (!Open([&] { LoadStageBgg(e.Name); })) return false;
        const TAssetEntry* sheet = FindEntry(e.SheetName);
        const int32_t rows = sheet ? sheet->Rows : 0;
        const asset::TIndexedImage* image = SheetImage(e.SheetName);
        // The layers tested are the low byte of StageLayerCount plus two, capped at the layer
        // capacity; a count of 5 tests layers 0..6.
        const int32_t drawn = std::min<int32_t>(kStageLayerCapacity, (StageLayerCount & 0xFF) + 2);
        for (int32_t i = 0; i < drawn; ++i) {
            const TStageLayer& l = StageLayers[i];
            const std::string layer = "layer " + std::to_string(i);
            // Same tests as sprite cells: inside the sheet's loaded rows, else not blank when the
            // sheet was decoded.
            if (l.SrcX < 0 || l.SrcY < 0 || l.Width <= 0 || l.Height <= 0 ||
                l.SrcX + l.Width > kSheetColumns || l.SrcY + l.Height > rows) {
                Problem(e, layer + " lies outside " + e.SheetName + " (" + std::to_string(rows) + " rows)");
            } else if (image && Blank(*image, l.SrcX, l.SrcY, l.Width, l.Height)) {
                Problem(e, layer + " shows nothing");
            }
        }
        return true;
    }

    bool CheckClip(const TAssetEntry& e) {
        if (!Open([&] {
                // A music entry goes to its slot, any other clip to its bank and slot; only the
                // loader's acceptance decides whether the entry opens.
                if (e.Reader == TReader::LoadMusic) {
                    LoadMusic(e.Slot, e.Name);
                } else {
                    LoadSoundSlot(e.Bank, e.Slot, e.Name);
                }
            })) {
            return false;
        }
        // The file is read again raw for the tests the loader does not make.
        const std::vector<uint8_t> bytes = ReadAssetFile(e.Root, e.Name);
        TWavInfo info;
        std::string reason;
        // An unparsable clip still returns true because the loader accepted it, but its problem
        // line keeps it out of Opened.
        if (!ParseWav(bytes, &info, &reason)) {
            Problem(e, reason);
            return true;
        }
        if (info.DeclaredDataSize > info.DataSize) {
            Problem(e, "cut short: its samples claim " + std::to_string(info.DeclaredDataSize) + " bytes, " +
                           std::to_string(info.DataSize) + " are there");
        }
        const uint8_t* data = bytes.data() + info.DataOffset;
        // A clip whose data is shorter than kClipStartByte fails this test as well as one with any
        // nonzero byte in that span.
        if (info.DataSize < kClipStartByte ||
            std::any_of(data, data + kClipStartByte, [](uint8_t b) { return b != 0; })) {
            Problem(e, "its samples do not open with 24 bytes of silence (play starts at byte 24)");
        }
        return true;
    }

    bool CheckTunnelTable(const TAssetEntry& e) {
        std::vector<uint8_t> bytes;
        try {
            bytes = ReadAssetFile(e.Root, e.Name);
        } catch (const TLoadError& error) {
            Problem(e, error.Reason());
            return false;
        }
        // A file of the wrong size is not compared at all.
        if (bytes.size() != kTunnelFileBytes) {
            Problem(e, "holds " + std::to_string(bytes.size()) + " bytes; the table is " +
                           std::to_string(kTunnelFileBytes) + " (the game would compute it again)");
            return false;
        }
        // The tables are computed first so the file's encoding can be compared with the computed
        // one byte for byte; the result then depends on whether the file's bytes decode.
        ComputeTunnelTables();
        if (bytes != EncodeTunnelTables()) Problem(e, "differs from the tables the game computes");
        return DecodeTunnelTables(bytes);
    }
};

}  // namespace

// The data folder is set before the devices are created. On a failed creation the devices are
// still released and the report carries only that line.
TCheckReport CheckAssets(const std::string& folder) {
    plat::SetDataFolder(folder);
    TChecker checker;
    if (!CreateDirectX()) {
        checker.Report.Problems.push_back(std::string("the display could not be created: ") +
                                          DeviceStatusLine);
        ReleaseDirectX();
        return checker.Report;
    }
    checker.Run();
    ReleaseDirectX();
    return checker.Report;
}

}  // namespace assetkit
