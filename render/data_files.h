#pragma once
// The fighters' and stages' record files, named under the current folder: sprite rectangles and boxes,
// anchors, common-action cells and the stage layout. Each reader checks the whole file first: a missing
// or short file throws TLoadError naming it, and then nothing has changed.
#include <cstdint>
#include <span>
#include <string_view>

#include "render/data_formats.h"
#include "render/stage_layer.h"

extern TStageLayer StageLayers[kStageLayerCapacity];
extern int32_t StageLayerCount;  // the layout file sets the low byte; drawing walks entries 0..count + 1

// BaseName + ".SPT" into SpriteRects[Sheet] (each Width and Height turned into Right = Left + Width and
// Bottom = Top + Height) and BaseName + ".CRR" into CellBoxes[Sheet] of the fighter in Slot. Slot is
// clamped to 3 and Sheet to 1; nothing changes unless both files are good.
void LoadSpriteRectsAndBoxes(uint8_t Slot, uint8_t Sheet, std::string_view BaseName);
// Decoded rectangles into SpriteRects[Sheet] of the fighter in Slot, turned as the loader above turns them
// (clamped likewise): for programs that build a fighter's records in memory.
void StoreSpriteRects(uint8_t Slot, uint8_t Sheet,
                      std::span<const asset::TSptRecord, asset::kSptRecordCount> rects);
// BaseName + ".axs" into CellAnchors of the fighter in Slot (clamped to 3).
void LoadFighterAxs(uint8_t Slot, std::string_view BaseName);
// The 86 common-action cells of FileName into CommonCells of the fighter in Slot (clamped to 0..3).
void LoadFighterDge(int32_t Slot, std::string_view FileName);
// Reads and checks FileName as LoadFighterDge would, loading nothing.
void CheckFighterDge(std::string_view FileName);
// The 64 layers of FileName into StageLayers and its count byte into the low byte of StageLayerCount.
void LoadStageBgg(std::string_view FileName);
