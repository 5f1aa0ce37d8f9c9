/*
 * Draws contact sheets: for each distinct .GPC file in the manifest, a BMP of pages on which every
 * rectangle the game reads from that sheet is framed and labelled in the game's font.
 * WriteContactSheets reloads the system sheet and palette before each file, then loads the sheet
 * and its own palette. Draw then picks the rectangles: the manifest's named rectangles for a sheet
 * with no fighter, otherwise the sprite table loaded into FighterRecords[0], plus, for sheet 0,
 * the cells of the fighter's .DGE. TPager packs items left to right and top to bottom, and stacks
 * finished pages into one pixel buffer that WriteBmp saves with MasterPalette.
 */
#include "tools/assets/contact.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include "framework/load_error.h"
#include "framework/record.h"
#include "platform/display.h"
#include "platform/files.h"
#include "render/blitter.h"
#include "render/bmp_format.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/sheets.h"
#include "tools/assets/layout.h"
#include "tools/assets/manifest.h"
#include "tools/assets/sheet_surfaces.h"

namespace assetkit {
namespace {

constexpr uint8_t kPageColour = 239;   // the game's black
constexpr uint8_t kFrameColour = 203;  // white
constexpr int32_t kLabelHeight = 9;    // an 8-pixel line of the game's font and a gap
// Pixels between boxes in a row and between rows.
constexpr int32_t kGap = 2;

// Rect is left, top, right, bottom with right and bottom exclusive; width is Right - Left.
struct TItem {
    std::string Label;
    TRect Rect;
};

// Lays items out on 320 x 240 pages, row by row, and keeps the finished pages.
class TPager {
public:
    // The sheet surface is borrowed and never released; the page surface is owned and released by
    // the destructor, so copying is deleted.
    explicit TPager(plat::Surface sheet)
        : sheet_(sheet), page_(plat::CreateSurface(kContactPageWidth, kContactPageHeight)) {
        Clear();
    }
    ~TPager() { plat::ReleaseSurface(page_); }
    TPager(const TPager&) = delete;
    TPager& operator=(const TPager&) = delete;

    void Place(const TItem& item) {
        const int32_t w = item.Rect.Right - item.Rect.Left;
        const int32_t h = item.Rect.Bottom - item.Rect.Top;
        // Pictures taller than a page go in slices, one under the other.
        const int32_t room = kContactPageHeight - kLabelHeight - 2;
        if (h > room) {
            for (int32_t top = item.Rect.Top; top < item.Rect.Bottom; top += room) {
                TRect slice = item.Rect;
                slice.Top = top;
                slice.Bottom = std::min(item.Rect.Bottom, top + room);
                Place(TItem{item.Label + "+" + std::to_string(top - item.Rect.Top), slice});
            }
            return;
        }
        // A box is the picture plus two frame columns, capped at the page width, but never
        // narrower than the label's 8 pixels a character.
        const int32_t boxW =
            std::max(std::min(w + 2, kContactPageWidth), 8 * static_cast<int32_t>(item.Label.size()));
        const int32_t boxH = kLabelHeight + h + 2;
        // A row or page is ended only when it already holds something, so a box too big for an
        // empty row or page is still placed there rather than looping.
        if (x_ > 0 && x_ + boxW > kContactPageWidth) NewRow();
        if (y_ > 0 && y_ + boxH > kContactPageHeight) NewPage();
        Draw(item, x_, y_, w, h);
        used_ = true;
        x_ += boxW + kGap;
        rowHeight_ = std::max(rowHeight_, boxH);
    }

    // Starts the next items on a fresh page (when the current one holds anything).
    void NewPage() {
        // An empty page is neither kept nor cleared, so no blank pages appear between groups.
        if (!used_) return;
        Keep();
        Clear();
    }

    // All pages, top row first, 320 pixels a row.
    std::vector<uint8_t> Finish() {
        // Keeps the last page when it holds anything, or when none was kept, so even a sheet with
        // no items gives one blank page. pages_ is moved out, so the pager is spent afterwards.
        if (used_ || pages_.empty()) Keep();
        return std::move(pages_);
    }

private:
    void NewRow() {
        x_ = 0;
        y_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }

    void Clear() {
        plat::ColorFill(page_, plat::Rect{0, 0, kContactPageWidth, kContactPageHeight}, kPageColour);
        x_ = 0;
        y_ = 0;
        rowHeight_ = 0;
        used_ = false;
    }

    // Copies row by row through the surface pitch into 320-byte rows; a failed lock drops the page
    // without a word.
    void Keep() {
        plat::LockedSurface locked;
        if (!plat::Lock(page_, &locked)) return;
        for (int32_t y = 0; y < kContactPageHeight; ++y) {
            const uint8_t* row = locked.pixels + static_cast<ptrdiff_t>(y) * locked.pitch;
            pages_.insert(pages_.end(), row, row + kContactPageWidth);
        }
        plat::Unlock(page_);
    }

    void Draw(const TItem& item, int32_t x, int32_t y, int32_t w, int32_t h) {
        for (size_t i = 0; i < item.Label.size(); ++i) {
            // Each label character is an 8 x 8 glyph from SystemSheet, drawn 8 pixels apart along
            // the box's top.
            const int32_t g = FontGlyph(item.Label[i]);
            const TRect glyph{FontGlyphLeft(g), FontGlyphTop(g), FontGlyphLeft(g) + 8, FontGlyphTop(g) + 8};
            BlitSprite(page_, x + 8 * static_cast<int32_t>(i), y, SystemSheet, glyph, 0, 0, bmSprite, 0, 0,
                       1);
        }
        const int32_t top = y + kLabelHeight;
        // A one-pixel frame around the picture, starting under the label; the picture is drawn
        // inside it, one pixel in from each edge.
        const plat::Rect edges[] = {{x, top, x + w + 2, top + 1},
                                    {x, top + h + 1, x + w + 2, top + h + 2},
                                    {x, top, x + 1, top + h + 2},
                                    {x + w + 1, top, x + w + 2, top + h + 2}};
        for (const plat::Rect& edge : edges) plat::ColorFill(page_, edge, kFrameColour);
        BlitSprite(page_, x + 1, top + 1, sheet_, item.Rect, 0, 0, bmSprite, 0, 0, 1);
    }

    plat::Surface sheet_;
    plat::Surface page_;
    std::vector<uint8_t> pages_;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t rowHeight_ = 0;
    bool used_ = false;
};

std::vector<TItem> FixedItems(const TAssetEntry& e) {
    std::vector<TItem> items;
    for (const TNamedRect& r : e.Rects) {
        items.push_back(TItem{r.Label, TRect{r.Left, r.Top, r.Left + r.Width, r.Top + r.Height}});
    }
    return items;
}

// Every distinct rectangle of the sheet's table, labelled with the first cell that uses it.
std::vector<TItem> CellItems(int32_t sheet) {
    std::vector<TItem> items;
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> seen;
    for (int32_t cell = 0; cell < kSpriteRectCells; ++cell) {
        const TSpriteRect& r = FighterRecords[0].SpriteRects[sheet][cell];
        // Rectangles are deduplicated on their exact four coordinates, so each distinct picture
        // appears once under the lowest cell number using it.
        if (!seen.insert({r.Left, r.Top, r.Right, r.Bottom}).second) continue;
        items.push_back(TItem{std::to_string(cell), TRect{r.Left, r.Top, r.Right, r.Bottom}});
    }
    return items;
}

std::vector<uint8_t> Draw(const TAssetEntry& e) {
    TPager pager(SurfaceFor(e.Surface));
    if (e.Format == TFormat::Gpc && e.Fighter < 0) {
        for (const TItem& item : FixedItems(e)) pager.Place(item);
        return pager.Finish();
    }
    // Fills FighterRecords[0].SpriteRects, which CellItems and the .DGE pass read.
    LoadSpriteRectsAndBoxes(0, static_cast<uint8_t>(e.Sheet), e.DataBase);
    for (const TItem& item : CellItems(e.Sheet)) pager.Place(item);
    if (e.Sheet == 0) {
        const TAssetEntry* dge = nullptr;
        // The first .DGE entry of the same fighter is used; its cells go on a fresh page, labelled
        // D and the entry number, skipping entries that index no sprite cell.
        for (const TAssetEntry& other : Manifest()) {
            if (other.Format == TFormat::Dge && other.Fighter == e.Fighter) {
                dge = &other;
                break;
            }
        }
        if (dge) {
            LoadFighterDge(0, dge->Name);
            pager.NewPage();
            for (int32_t n = 0; n < kCommonCellCount; ++n) {
                const int32_t cell = FighterRecords[0].CommonCells.At(n);
                if (cell < 0 || cell >= kSpriteRectCells) continue;
                const TSpriteRect& r = FighterRecords[0].SpriteRects[0][cell];
                // Appended, not "D" + a temporary: gcc 12 at -O3 warns falsely (-Wrestrict) on that form.
                std::string name = "D";
                name += std::to_string(n);
                pager.Place(TItem{name, TRect{r.Left, r.Top, r.Right, r.Bottom}});
            }
        }
    }
    return pager.Finish();
}

// Through the game's save routine: a FIFO or a device under the name is refused at once, never waited on.
bool WriteBmp(const std::filesystem::path& path, const std::vector<uint8_t>& pixels, std::string* error) {
    // The colours come from MasterPalette as the loads left it; the page height follows from the
    // buffer size at 320 bytes a row.
    std::vector<asset::TBmpColor> colors(kPaletteSize);
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        colors[static_cast<size_t>(i)] =
            asset::TBmpColor{MasterPalette[i].red, MasterPalette[i].green, MasterPalette[i].blue};
    }
    const int32_t height = static_cast<int32_t>(pixels.size() / kContactPageWidth);
    const std::vector<uint8_t> file =
        asset::EncodeIndexedBmp(kContactPageWidth, height, pixels.data(), kContactPageWidth, colors);
    return plat::WritePathAtomic(path.string(), file, error);
}

// An entry with no palette name loads no palette of its own.
const TAssetEntry* PaletteEntry(const std::string& name) { return name.empty() ? nullptr : FindEntry(name); }

}  // namespace

// Slashes in the file name become underscores and the text after the last dot is replaced, so
// a/b.gpc gives a_b.bmp; a name with no dot simply gets .bmp appended.
std::string ContactFileFor(const std::string& sheetName) {
    std::string file = FileNameFor(sheetName);
    std::replace(file.begin(), file.end(), '/', '_');
    const size_t dot = file.rfind('.');
    return (dot == std::string::npos ? file : file.substr(0, dot)) + ".bmp";
}

TContactReport WriteContactSheets(const std::string& dataFolder, const std::string& outFolder) {
    TContactReport report;
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);
    if (ec) {
        report.Problems.push_back(outFolder + ": cannot create the folder: " + ec.message());
        return report;
    }
    plat::SetDataFolder(dataFolder);
    if (!CreateDirectX()) {
        report.Problems.push_back(std::string("the display could not be created: ") + DeviceStatusLine);
        ReleaseDirectX();
        return report;
    }
    std::set<std::string> done;
    for (const TAssetEntry& e : Manifest()) {
        // done is keyed by file, so several entries naming one sheet file give a single contact
        // sheet.
        if (e.Format != TFormat::Gpc || !done.insert(FileNameFor(e.Name)).second) continue;
        try {
            // The labels come from the system sheet; the page colours are the system block's.
            LoadGpc(SystemSheet, 320, 2480, 0, 192, "SYS.GPC", true);
            // The palette is zeroed before each file so colours left by an earlier file's palette
            // cannot show on this one.
            std::fill(std::begin(MasterPalette), std::end(MasterPalette), plat::PaletteEntry{});
            LoadPaletteBmp(0, 63, 192, "SYS_paL.bmp");
            LoadGpc(SurfaceFor(e.Surface), 320, e.Rows, 0, static_cast<uint8_t>(e.Base), e.Name, true);
            if (const TAssetEntry* palette = PaletteEntry(e.PaletteName)) {
                LoadPaletteBmp(static_cast<uint8_t>(palette->First), static_cast<uint8_t>(palette->Last),
                               static_cast<uint8_t>(palette->Base), palette->Name);
            }
            const std::vector<uint8_t> pixels = Draw(e);
            const std::string file = ContactFileFor(e.Name);
            std::string error;
            if (WriteBmp(std::filesystem::path(outFolder) / file, pixels, &error)) {
                report.Written.push_back(file);
            } else {
                report.Problems.push_back(error);
            }
        } catch (const TLoadError& error) {
            report.Problems.push_back(e.Name + ": " + error.Name() + " (" + error.Path() +
                                      "): " + error.Reason());
        }
    }
    ReleaseDirectX();
    return report;
}

}  // namespace assetkit
