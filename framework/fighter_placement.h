#pragma once
// Putting fighters and objects on the floor line and keeping both fighters inside the view.
#include <cstdint>

inline constexpr int32_t kFloorY = 20400;

// Y := 20400 - 100 * the foot height of the fighter's Cell on sheet 0, whatever CellSheet says. A cell
// outside the table has foot height 0.
void SnapToGround(int32_t slot);

// The object's Y := 20400 - 100 * the foot height of its Sheet and Cell in the owner's sprite tables
// (outside the tables: 0). An index outside 0..63 does nothing.
void SnapObjectToGround(int32_t slot, int32_t object);

// Keeps slot 0, then slot 1, inside the view whose left edge is CameraX; a held fighter (actHeld) stays
// where its holder put it. The bound on the side the fighter faces lies 4 + 2 * Posture farther out.
void ClampFightersToScreen();
