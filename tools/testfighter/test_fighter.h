#pragma once
// A small fighter for tests and tools, never linked into the game. It writes its side's record the way a
// real setup does, with handlers simple enough that a test can predict every frame: each of the 22
// common overrides shows a cell of its own, and the round-start pose, wake-up, landing recovery and back
// step return to standing. Its data files are stood in for by one table (ApplyTestFighterData) until the
// real files are written.
#include <cstdint>

#include "framework/fighter_setups.h"

// WorkVars the controller routines count their calls in.
inline constexpr int32_t kTestCpuThinkCalls = 0;
inline constexpr int32_t kTestGroundReaderCalls = 1;
inline constexpr int32_t kTestCrouchReaderCalls = 2;
inline constexpr int32_t kTestAirReaderCalls = 3;

// Frames the returning overrides (450, 580, 590, 700) show their cell before asking for actStand.
inline constexpr int32_t kTestReturnFrames = 4;

// CommonCells entry n holds cell kTestCommonCellBase + n.
inline constexpr int32_t kTestCommonCellBase = 100;

// The setup, run through the setup table at kTestFighterId.
void SetupTestFighter(int32_t slot);

// Stand-in for the fighter's data files: CommonCells and the sheet-0 foot heights.
void ApplyTestFighterData(int32_t slot);

// The data table: foot height of a sheet-0 cell (cells outside the table: 0).
int32_t TestFighterFootHeight(int32_t cell);

// The cell an override handler shows, or -1 for an action the fighter does not override.
int32_t TestFighterOverrideCell(int32_t action);
