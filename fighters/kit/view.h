#pragma once
// Full-screen pictures and scenes: an object pinned to the middle of the 320 x 240 view, and a fighter
// hidden behind such a picture (drawn as cell 0 of its effect sheet, without shadow or afterimages).
//
//   kit::PinToViewCentre(o);  kit::HideFighter(FighterRecords[slot]);
//   .Hook = KIT_KIND_HOOK(kit::CoverTheScreen),  // a blackout over both fighters and the stage
#include <cstdint>

#include "framework/record.h"
#include "framework/shared_state.h"

namespace kit {

inline constexpr int32_t kViewHalfWidth = 16000;   // 1/100 pixel
inline constexpr int32_t kViewHalfHeight = 12000;  // 1/100 pixel

// X and Y at the middle of the view as the camera stands this frame.
inline void PinToViewCentre(TFighterObject& o) {
    o.X = CameraX + kViewHalfWidth;
    o.Y = CameraY + kViewHalfHeight;
}

// Both cells on the effect sheet's empty cell 0, no shadow, no afterimages.
inline void HideFighter(TFighterRecord& r) {
    r.CellSheet = 1;
    r.BackCellSheet = 1;
    r.Cell = 0;
    r.BackCell = 0;
    r.NoShadow = 1;
    r.Afterimages = 0;
}

// A full-screen picture's every frame: in the middle of the view, both fighters hidden, the owner's stage
// hidden. It runs after the action handlers, so these writes are what both fighters show while it lives.
inline void CoverTheScreen(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    HideFighter(FighterRecords[slot]);
    HideFighter(FighterRecords[OpponentSlot(slot)]);
    FighterRecords[slot].HideStage = 1;
    PinToViewCentre(FighterRecords[slot].Objects[index]);
}

}  // namespace kit
