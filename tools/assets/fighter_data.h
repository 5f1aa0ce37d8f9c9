#pragma once
// A fighter's record files as our generator makes them: sprite rectangles and boxes of both sheets,
// anchors, and the common-action cells. Standing figures stand on their anchor (feet at the bottom
// centre); effect bursts are centred on it and rest on the floor when landed.
#include <array>

#include "framework/data_records.h"
#include "render/data_formats.h"
#include "tools/assets/fighter_art.h"

namespace assetkit {

struct TFighterData {
    std::array<asset::TSptRecord, asset::kSptRecordCount> MainRects{};
    std::array<asset::TSptRecord, asset::kSptRecordCount> EffectRects{};
    std::array<TCellBoxes, asset::kCrrRecordCount> MainBoxes{};
    std::array<TCellBoxes, asset::kCrrRecordCount> EffectBoxes{};
    std::array<TCellAnchor, asset::kAxsRecordCount> Anchors{};
    TCommonActionCells CommonCells{};
};

// Every cell's boxes measured on its picture (tools/assets/pose_boxes.h), the fighter's own numbered boxes
// kept.
TFighterData BuildFighterData(const TFighterArt& art);
// What a fight needs for playing the fighter's moves before her pictures are known: the anchors and foot
// heights, boxes measured on poses that do not depend on the pictures (own cells stand, every attack has
// the arm's reach) with her numbered boxes over them, and the own cells' pictures not yet placed (they
// all point at the first).
TFighterData BuildFighterBoxes(const TFighterArt& art);

// The pose a main-sheet cell's boxes are measured on (overrides included): own cells stand.
TPoseSpec MainCellPose(const TFighterArt& art, int32_t cell);
// The pose a main-sheet cell's picture shows (overrides included): own cells show what the fighter does
// in them.
TPoseSpec MainCellPicture(const TFighterArt& art, int32_t cell);

// How a main-sheet cell's figure is drawn: its pose, its breath, the box its strike reaches or its burst
// sits on (when Aimed), and the picture's room with its anchor AnchorX columns in and kFloorGap rows up
// from the bottom.
struct TCellDrawing {
    TPoseSpec Pose;
    int32_t Breath = 0;
    TBox Against{};
    bool Aimed = false;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t AnchorX = 0;
};
TCellDrawing MainCellDrawing(const TFighterArt& art, int32_t cell);
// The columns a picture of the fighter's own covers, from its anchor: the leftmost and the rightmost.
struct TColumns {
    int32_t Left = 0;
    int32_t Right = 0;
};
TColumns OwnPictureColumns(const TFighterArt& art, const TPoseSpec& pose, const TBox& strike);
// How many rows a cell's figure is lifted in its picture so that nothing of it hangs below the floor.
int32_t MainCellLift(const TFighterArt& art, int32_t cell);
// A cell's picture as the sheet holds it, on a canvas of its own room, drawn with `accent` for the
// fighter's mark (lifted as the picture with her own mark is).
TCanvas PaintMainCell(const TFighterArt& art, int32_t cell, TAccent accent);

}  // namespace assetkit
