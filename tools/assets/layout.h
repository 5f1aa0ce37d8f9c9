#pragma once
// Where things sit in our sheets: every rectangle the drawing code reads from the fixed sheets (the same
// numbers the drawing code uses), the stage layouts, and the grid of our fighters' cells.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/data_formats.h"
#include "render/stage_layer.h"

namespace assetkit {

struct TNamedRect {
    std::string Label;  // upper case: contact sheets write it with the game's own font
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool MayBeBlank = false;  // drawn from but meant to show nothing (the blank glyph)
};
using TRectList = std::vector<TNamedRect>;

TRectList SystemSheetRects();
TRectList ReadySheetRects();
TRectList GoSheetRects();
TRectList IconSheetRects();
TRectList ThumbSheetRects();
TRectList PortraitSheetRects();
TRectList CounterSheetRects();
TRectList ConfigSheetRects();
TRectList TitleSheetRects();
TRectList SenzaiSheetRects();
TRectList AkebonoSheetRects();
TRectList Akebono2SheetRects();

// The stage layouts: 64 layers and the count byte (drawing walks entries 0..count + 1).
struct TStageLayout {
    std::array<TStageLayer, 64> Layers{};
    uint8_t Count = 0;
};
TStageLayout NazoLayout();
TStageLayout NouseLayout();
// The pictures a layout draws, one per drawn entry.
TRectList StageRects(const TStageLayout& layout);

// Left edge of each character's 96-pixel portrait crop, as the game fills it at start-up.
inline constexpr std::array<int32_t, 11> kPortraitCropX = {128, 112, 176, 96, 128, 96, 160, 192, 176, 16, 16};
inline constexpr int32_t kPortraitBandTop = 1472;
inline constexpr int32_t kPortraitBandHeight = 240;
inline constexpr int32_t kNameBannerTop = 480;
inline constexpr int32_t kTunnelTop = 962;
inline constexpr int32_t kTunnelBottom = 1472;

// The 8 x 8 font: glyph of a character (79 for anything else), and the glyph's place.
int32_t FontGlyph(char c);
inline constexpr int32_t kBlankGlyph = 79;
inline int32_t FontGlyphLeft(int32_t g) { return (g % 40) * 8; }
inline int32_t FontGlyphTop(int32_t g) { return 24 + 8 * (g / 40); }
// The HUD's small font: glyph g at (4g, 1752), 5 x 7 read; A..Z are 0..25, 0..9 are 28..37.
inline constexpr int32_t kSmallFontTop = 1752;
inline constexpr int32_t kSmallFontGlyphs = 38;
char SmallFontChar(int32_t g);

// Fighter main sheet: the pictures of cells 0..425, the fighter's own, are packed from the top (see
// tools/assets/own_pictures.h); cell 426 + n is common cell n (0..85), an 80 x 80 pose, four to a row from
// kCommonCellTop, its anchor on the middle column. Room for the whole figure thrown back, flung or lying,
// tall hats and crests included; the block ends within the shortest main sheet the fighters load (4096
// rows).
inline constexpr int32_t kSpriteCells = 512;
inline constexpr int32_t kFigureCells = 426;
inline constexpr int32_t kPoseSize = 80;
inline constexpr int32_t kCommonCellsPerRow = 4;
inline constexpr int32_t kCommonCellBase = kFigureCells;
inline constexpr int32_t kCommonCellTop = 2320;
// Rows every figure picture keeps clear under its anchor (the floor): the outline under the feet is drawn
// and the bottom row stays empty, as do the other outer rows and columns, so nothing reaches an edge.
inline constexpr int32_t kFloorGap = 2;
// Effect sheet: cells 32 x 32, ten to a row; cell 0 stays empty.
inline constexpr int32_t kEffectSize = 32;
inline constexpr int32_t kEffectSheetWidth = 10 * kEffectSize;

struct TCellRect {
    int32_t Left, Top, Width, Height;
};
// A common cell's place (cells from kCommonCellBase); own cells are placed per fighter.
TCellRect MainCellRect(int32_t cell);
// The sprite record of a main-sheet picture at `r` whose anchor lies `anchorX` columns from its left edge,
// kFloorGap rows above its bottom edge: the figure lands on the fighter's position whatever its room.
asset::TSptRecord MainPictureSpt(const TCellRect& r, int32_t anchorX);
TCellRect EffectCellRect(int32_t cell);
// Rows the cells of a sheet need.
int32_t MainCellRows();
int32_t EffectCellRows();

}  // namespace assetkit
