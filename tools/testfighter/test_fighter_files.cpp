// The test fighter's data table and its files: two small sheets, the two palette bitmaps, and the
// rectangle, box, anchor and common-cell files, written with the game's own encoders.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/files.h"
#include "render/bmp_format.h"
#include "render/data_formats.h"
#include "render/gpc_format.h"
#include "tools/testfighter/test_fighter.h"

namespace {

namespace fs = std::filesystem;

// 320 pixels wide, holding ten cells of kCellWidth in one row.
constexpr int32_t kSheetWidth = 320;
// Cells 10 to 31 are the cells the kOverrides table gives its 22 rows; the two must stay equal.
constexpr int32_t kFirstOverrideCell = 10;
constexpr int32_t kLastOverrideCell = 31;
constexpr int32_t kShotCells = 8;  // effect-sheet cells 0..7 have rectangles
constexpr int32_t kCellWidth = 32;

// Used by the rectangle and box tables, so override cells get both a rectangle and boxes.
bool IsOverrideCell(int32_t cell) { return cell >= kFirstOverrideCell && cell <= kLastOverrideCell; }
bool IsCommonCell(int32_t cell) {
    return cell >= kTestCommonCellBase && cell < kTestCommonCellBase + kCommonCellCount;
}
// In kOverrides these cells belong to the three jump actions (16-18) and the four air actions
// (21-24); only these get a landing cell.
bool IsAirCell(int32_t cell) { return (cell >= 16 && cell <= 18) || (cell >= 21 && cell <= 24); }

// A standing body: upper and lower hurt boxes and a push box, all around the feet.
constexpr TBox kUpperHurt{-12, -80, 12, -40};
// The lower box starts at -40, where the upper box ends, and is 4 px wider on each side.
constexpr TBox kLowerHurt{-14, -40, 14, 0};
constexpr TBox kBodyPush{-10, -75, 10, 0};
// The attack cell reaches forward high with box 1 and low with box 2.
constexpr TBox kHighReach{10, -60, 40, -40};
// Box 2 starts 10 px farther forward and reaches 10 px farther than box 1.
constexpr TBox kLowReach{20, -30, 50, -10};
// The shot's hurt core lies 2 px inside its attack body on every side.
constexpr TBox kShotBody{-8, -8, 8, 8};
constexpr TBox kShotCore{-6, -6, 6, 6};
constexpr int32_t kLandingCell = 19;  // actLand's cell

// Through the game's save routine: a FIFO or a device under a file's name is refused at once, never
// waited on.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
    // The error_code overload reports a failure through ec instead of throwing, so a folder that
    // cannot be made returns false with the reason.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        if (error != nullptr)
            *error = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    return plat::WritePathAtomic(path.string(), bytes, error);
}

// The sheet is stored row by row with stride kSheetWidth. The grey table maps index i to grey (i,
// i, i), so each stored pixel value shows as its own grey.
std::vector<uint8_t> SheetFile(int32_t sheet) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kSheetWidth) * kTestSheetHeight);
    for (int32_t y = 0; y < kTestSheetHeight; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x) {
            pixels[static_cast<size_t>(y) * kSheetWidth + x] = TestFighterSheetPixel(sheet, x, y);
        }
    }
    std::array<asset::TBmpColor, 256> grey{};
    for (int32_t i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        grey[i] = asset::TBmpColor{v, v, v};
    }
    return asset::EncodeGpc(kSheetWidth, kTestSheetHeight, pixels.data(), kSheetWidth, grey);
}

// A palette bitmap: a small image showing its own colour table.
std::vector<uint8_t> PaletteFile(std::span<const asset::TBmpColor> colours) {
    // The colours are laid out 16 per row: the 256 variant colours make a 16 x 16 image and the 16
    // effect colours a 16 x 1 image, with pixel i holding index i.
    const auto count = static_cast<int32_t>(colours.size());
    std::vector<uint8_t> pixels(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) pixels[i] = static_cast<uint8_t>(i);
    return asset::EncodeIndexedBmp(kTestColoursPerVariant, count / kTestColoursPerVariant, pixels.data(),
                                   kTestColoursPerVariant, colours);
}

asset::TBmpColor AsBmp(const TColorEntry& c) { return asset::TBmpColor{c.Red, c.Green, c.Blue}; }

// Rectangles are stored as Right and Bottom but encoded as width and height; for example cell 12
// on sheet 0 becomes left 64, top 0, width 32, height 8. Unused cells encode as zeros.
std::vector<uint8_t> SptFile(int32_t sheet) {
    std::array<asset::TSptRecord, asset::kSptRecordCount> records{};
    for (int32_t cell = 0; cell < static_cast<int32_t>(records.size()); ++cell) {
        const TSpriteRect r = TestFighterSpriteRect(sheet, cell);
        records[cell] = asset::TSptRecord{r.Left,    r.Top,     r.Right - r.Left, r.Bottom - r.Top,
                                          r.OffsetX, r.OffsetY, r.FootHeight};
    }
    return asset::EncodeSpt(records);
}

// The span's fixed extent requires records to hold exactly kCrrRecordCount entries, which the
// constructor above guarantees.
std::vector<uint8_t> CrrFile(int32_t sheet) {
    std::vector<TCellBoxes> records(asset::kCrrRecordCount);
    for (int32_t cell = 0; cell < static_cast<int32_t>(records.size()); ++cell) {
        records[cell] = TestFighterCellBoxes(sheet, cell);
    }
    return asset::EncodeCrr(
        std::span<const TCellBoxes, asset::kCrrRecordCount>(records.data(), records.size()));
}

std::vector<uint8_t> AxsFile() {
    std::array<TCellAnchor, asset::kAxsRecordCount> records{};
    for (int32_t cell = 0; cell < static_cast<int32_t>(records.size()); ++cell) {
        records[cell] = TestFighterCellAnchor(cell);
    }
    return asset::EncodeAxs(records);
}

// This writes the same cells, kTestCommonCellBase + n, that ApplyTestFighterData puts into a
// record.
std::vector<uint8_t> DgeFile() {
    TCommonActionCells cells{};
    for (int32_t n = 0; n < kCommonCellCount; ++n) cells.Entries[n] = kTestCommonCellBase + n;
    return asset::EncodeDge(cells);
}

std::string WithExtension(std::string_view base, std::string_view extension) {
    return std::string(base) + std::string(extension);
}

}  // namespace

// The uint8_t cast wraps the sum mod 256. Row 0 of sheet 0 therefore gives x itself for x 0..255,
// and sheet 1 at (10, 2) gives 10 + 64 + 7 = 81.
uint8_t TestFighterSheetPixel(int32_t sheet, int32_t x, int32_t y) {
    return static_cast<uint8_t>(x + 32 * y + 7 * sheet);
}

// Cells share columns by cell mod 10, so cells 12, 22 and 102 all start at x 64. The offsets (-16,
// -8) put the anchor at the middle of the bottom edge.
TSpriteRect TestFighterSpriteRect(int32_t sheet, int32_t cell) {
    const bool used = sheet == 0 ? IsOverrideCell(cell) || IsCommonCell(cell) || cell == kTestAttackCell
                                 : sheet == 1 && cell >= 0 && cell < kShotCells;
    if (!used) return TSpriteRect{};
    const int32_t left = (cell % 10) * kCellWidth;
    return TSpriteRect{left,
                       0,
                       left + kCellWidth,
                       kTestSheetHeight,
                       -kCellWidth / 2,
                       -kTestSheetHeight,
                       sheet == 0 ? TestFighterFootHeight(cell) : 0};
}

TCellBoxes TestFighterCellBoxes(int32_t sheet, int32_t cell) {
    TCellBoxes b{};
    // Every used sheet-0 cell gets the standing body, so override, common and attack cells can all
    // be hit and pushed.
    if (sheet == 0 && (IsOverrideCell(cell) || IsCommonCell(cell) || cell == kTestAttackCell)) {
        b.HurtBox1 = kUpperHurt;
        b.HurtBox2 = kLowerHurt;
        b.PushBox = kBodyPush;
        if (cell == kTestAttackCell) {
            b.AttackBox1 = kHighReach;
            b.AttackBox2 = kLowReach;
        }
        if (IsAirCell(cell)) b.LandingCell = kLandingCell;
    } else if (sheet == 1 && cell == kTestShotCell) {
        b.AttackBox1 = kShotBody;
        b.HurtBox1 = kShotCore;
    }
    return b;
}

// The attack cell and override cells have their own anchors; every other cell gets the
// default-constructed anchor.
TCellAnchor TestFighterCellAnchor(int32_t cell) {
    if (cell == kTestAttackCell) return TCellAnchor{25, -60};
    if (IsOverrideCell(cell)) return TCellAnchor{0, -40};
    return TCellAnchor{};
}

// For variant and colour 0..15, red is colour * 16 + variant and green is variant * 16, both at
// most 255, and blue runs from 200 down to 80.
TColorEntry TestFighterColor(int32_t variant, int32_t colour) {
    return TColorEntry{static_cast<uint8_t>(colour * 16 + variant), static_cast<uint8_t>(variant * 16),
                       static_cast<uint8_t>(200 - colour * 8), 0};
}

TColorEntry TestFighterEffectColor(int32_t colour) {
    return TColorEntry{static_cast<uint8_t>(255 - colour), static_cast<uint8_t>(colour * 3),
                       static_cast<uint8_t>(40 + colour), 0};
}

std::string TestFighterFilePath(const std::string& dir, std::string_view gameName) {
    std::string relative(gameName);
    for (char& c : relative) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return (fs::path(dir) / relative).string();
}

// Files are written in the table's order and the first failure stops the loop, so files written
// before it stay on disk.
bool WriteTestFighterFiles(const std::string& dir, std::string* error) {
    std::vector<asset::TBmpColor> variants;
    for (int32_t v = 0; v < kTestVariantCount; ++v) {
        for (int32_t c = 0; c < kTestColoursPerVariant; ++c)
            variants.push_back(AsBmp(TestFighterColor(v, c)));
    }
    std::vector<asset::TBmpColor> effects;
    for (int32_t c = 0; c < kTestColoursPerVariant; ++c) effects.push_back(AsBmp(TestFighterEffectColor(c)));

    // Each file's bytes are built before any is written, when the array is initialised.
    const struct {
        std::string Name;
        std::vector<uint8_t> Bytes;
    } files[] = {
        {std::string(kTestSpriteSheetName), SheetFile(0)},
        {std::string(kTestEffectSheetName), SheetFile(1)},
        {std::string(kTestPaletteName), PaletteFile(variants)},
        {std::string(kTestEffectPaletteName), PaletteFile(effects)},
        {WithExtension(kTestSpriteDataName, ".SPT"), SptFile(0)},
        {WithExtension(kTestSpriteDataName, ".CRR"), CrrFile(0)},
        {WithExtension(kTestSpriteDataName, ".axs"), AxsFile()},
        {WithExtension(kTestEffectDataName, ".SPT"), SptFile(1)},
        {WithExtension(kTestEffectDataName, ".CRR"), CrrFile(1)},
        {std::string(kTestCommonCellsName), DgeFile()},
    };
    for (const auto& file : files) {
        if (!WriteBytes(TestFighterFilePath(dir, file.Name), file.Bytes, error)) return false;
    }
    return true;
}
