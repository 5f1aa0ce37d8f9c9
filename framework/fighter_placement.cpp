/*
 * Sets the height of a fighter or one of its objects from the foot height of its shown cell, and
 * clamps both fighters horizontally against the camera. The floor arithmetic runs in unsigned form
 * and the bounds in 64-bit form. Extreme data values therefore wrap, and extreme camera values
 * saturate to the int32 range, instead of overflowing.
 */
#include "framework/fighter_placement.h"

#include <algorithm>

#include "framework/cell_access.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Foot heights come from data files: wrap like 32-bit arithmetic instead of overflowing.
int32_t FloorFor(const TFighterRecord& owner, int32_t sheet, int32_t cell) {
    const TSpriteRect* rect = SpriteRectAt(owner, sheet, cell);
    const uint32_t foot = rect != nullptr ? static_cast<uint32_t>(rect->FootHeight) : 0u;
    // Foot height 12 gives 20400 - 1200 = 19200, twelve pixels above the floor line.
    return static_cast<int32_t>(static_cast<uint32_t>(kFloorY) - 100u * foot);
}

// Bounds relative to the camera, computed wide so a far-off camera cannot overflow them.
int32_t ClampWide(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void SnapToGround(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Y = FloorFor(r, 0, r.Cell);
}

void SnapObjectToGround(int32_t slot, int32_t object) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(object)) return;
    TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = r.Objects[object];
    o.Y = FloorFor(r, o.Sheet, o.Cell);
}

void ClampFightersToScreen() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        if (r.Action == actHeld) continue;
        const int64_t left = CameraX;
        const int64_t posture = r.Posture;
        // Facing right, the right bound is 29804 + 2 * Posture past CameraX against 29800 when
        // facing left; the left bound is 2200 facing right, or 2196 - 2 * Posture facing left.
        if (r.FacingRight != 0) {
            r.X = std::min(r.X, ClampWide(left + 29804 + 2 * posture));
            r.X = std::max(r.X, ClampWide(left + 2200));
        } else {
            r.X = std::max(r.X, ClampWide(left + 2196 - 2 * posture));
            r.X = std::min(r.X, ClampWide(left + 29800));
        }
    }
}
