#pragma once
// Where a fighter's own cells (0..425) find their pictures on her main sheet. Cells that show the same
// thing (one pose against one attack box) share a picture; the pictures are 80 x 80, four to a row from
// the top of the sheet, with the anchor 30 px from their left edge and kFloorGap rows above their bottom
// edge, so a heavy strike has room in front and a raised fist room above. The common cells keep their
// block below.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/data_records.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"
#include "tools/assets/layout.h"

namespace assetkit {

inline constexpr int32_t kOwnPictureWidth = 80;
inline constexpr int32_t kOwnPictureHeight = 80;
inline constexpr int32_t kOwnPictureAnchorX = 30;
inline constexpr int32_t kOwnPicturesPerRow = 4;
// As many as fit above the common cells.
inline constexpr int32_t kOwnPictureLimit = kOwnPicturesPerRow * (kCommonCellTop / kOwnPictureHeight);

struct TOwnPicture {
    TPoseSpec Pose;
    TBox Strike;  // the attack box the strike reaches (the burst's place on an Effect cell)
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
TCellRect OwnPictureRect(int32_t picture);

// The box a main-sheet cell's strike reaches: the fighter's own attack box, else kFreeStrike (the limb goes
// where the move takes it, and the cell's attack box follows the picture).
TBox MainCellAttackBox(const TFighterArt& art, int32_t cell);
// Where a main-sheet cell's picture lies on the sheet: an own cell's shared picture, a common cell's own.
TCellRect MainSheetRect(const TFighterArt& art, int32_t cell);

}  // namespace assetkit
