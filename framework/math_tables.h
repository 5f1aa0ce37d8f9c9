#pragma once
// Integer trigonometry: angles in 1024 steps per turn, sine and cosine scaled by 1024, an integer
// arc-tangent by octant, and a table of fixed random numbers. InitMathTables fills them once at start-up,
// together with the texture-mapping tables.
#include <cstdint>

#include "framework/tunnel_table.h"

inline constexpr int32_t kAngleSteps = 1024;
inline constexpr int32_t kMathTableLength = kAngleSteps + 1;

extern int16_t SinTable[kMathTableLength];
extern int16_t CosTable[kMathTableLength];
extern int16_t SlopeAngleTable[kMathTableLength];  // angle 0..128 for the slope k / 1024
extern int16_t RandomTable[kMathTableLength];      // RandInt(10000) draws right after seeding

// Seeds RandSeed with 25, fills the tables above, then reads the tunnel tables from "tunneltable.tbl"
// in the executable's folder, building (and storing) them when the file is missing or not whole.
TTunnelTableSource InitMathTables();

int16_t FixedSin(int16_t angle);  // any angle; only its low 10 bits count
int16_t FixedCos(int16_t angle);
// Angle 0..1023 of (dx, dy), counted from +x toward +y (down the screen); 0 for (0, 0).
int16_t FixedAngle(int16_t dx, int16_t dy);
// RandomTable by the low 10 bits of index, so any index, negative ones too, stays inside the table.
int16_t RandomTableValue(int16_t index);
