#pragma once
// A cell's boxes measured on the figure its picture draws, so that a fight happens where the bodies are:
// the hurt boxes cover the drawn body (head and torso, then the legs; the arms and a kicking foot are
// left out), the attack boxes lie on the end of the part that strikes and stop a couple of pixels past
// it, the push box spans the feet on the floor and the body's width. Sizes count the outline drawn round
// every part, and pixels as the canvas fills them. Boxes are anchor-relative, y down, their right and
// bottom edges just past the last pixel they cover.
#include <array>
#include <cstdint>

#include "framework/data_records.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"
#include "tools/assets/layout.h"

namespace assetkit {

// How far past the drawn end of the striking part its attack box reaches.
inline constexpr int32_t kAttackReach = 2;

// The boxes of the figure DrawFigure draws with the same arguments (LandingCell 0).
TCellBoxes PoseBoxes(const TBuild& build, const TPoseSpec& pose, int32_t breath, const TBox* strikeBox);

// The boxes of every main-sheet cell as its picture draws it: an own cell's shared picture, a common cell's
// pose, a burst's square; then the fighter's own numbered boxes over them.
std::array<TCellBoxes, kSpriteCells> DrawnMainBoxes(const TFighterArt& art);

}  // namespace assetkit
