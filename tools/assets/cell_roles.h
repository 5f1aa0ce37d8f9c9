#pragma once
// What a fighter shows in each of its own main-sheet cells (0..425), learned from what the fighter does
// while it shows them. The pictures only: a cell's boxes and anchor never follow from this.
#include <array>
#include <cstdint>

#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"
#include "tools/assets/layout.h"

namespace assetkit {

using TCellPictures = std::array<TPoseSpec, kFigureCells>;

// The pictures of one fighter's own cells; a cell the fighter never shows stands.
const TCellPictures& OwnCellPictures(const TFighterArt& art);

}  // namespace assetkit
