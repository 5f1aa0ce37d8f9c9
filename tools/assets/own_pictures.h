#pragma once
// Where a fighter's own cells (0..425) find their pictures on her main sheet. Cells that show the same
// thing (one pose against one attack box) share a picture. Each picture is 80 rows high, with the anchor
// kFloorGap rows above its bottom edge, and as wide as its figure with a clear column on either side, so a
// strike that lunges far has the room it needs and a standing figure takes little; they are packed left to
// right in rows of 80 from the top of the sheet. The common cells keep their block below.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/data_records.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"
#include "tools/assets/layout.h"

namespace assetkit {

inline constexpr int32_t kOwnPictureHeight = 80;
// The rows of pictures that fit above the common cells.
inline constexpr int32_t kOwnPictureRows = kCommonCellTop / kOwnPictureHeight;

struct TOwnPicture {
    TPoseSpec Pose;
    TBox Strike;          // the attack box the strike reaches (the burst's place on an Effect cell)
    TCellRect Rect{};     // its place on the sheet
    int32_t AnchorX = 0;  // the anchor's column from the rect's left edge
};
// The burst's outer radius.
inline constexpr int32_t kOwnBurstRadius = 15;

struct TOwnPictureSheet {
    std::vector<TOwnPicture> Pictures;
    std::array<int16_t, kFigureCells> PictureOf{};  // by cell
};

// Computed once per fighter and kept. A fighter with more pictures than fit is a fault of the generator:
// it stops with a message.
const TOwnPictureSheet& OwnPictureSheet(const TFighterArt& art);

// Where the own cells point before their pictures are known (the census plays on these): one standing
// room at the sheet's top left.
inline constexpr TCellRect kProvisionalRect{0, 0, 80, kOwnPictureHeight};
inline constexpr int32_t kProvisionalAnchorX = 30;

// The box a main-sheet cell's strike reaches: the fighter's own attack box, else kFreeStrike (the limb goes
// where the move takes it, and the cell's attack box follows the picture).
TBox MainCellAttackBox(const TFighterArt& art, int32_t cell);
// Where a main-sheet cell's picture lies on the sheet: an own cell's shared picture, a common cell's own.
TCellRect MainSheetRect(const TFighterArt& art, int32_t cell);

}  // namespace assetkit
