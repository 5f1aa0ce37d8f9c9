#pragma once
// A small fighter for tests and tools, never linked into the game. It writes its side's record the way a
// real setup does, with handlers simple enough that a test can predict every frame: each of the 22
// common overrides shows a cell of its own, and the round-start pose, wake-up, landing recovery and back
// step return to standing. Its data lives in one table: ApplyTestFighterData puts it straight into a
// record, and WriteTestFighterFiles writes it as the sheet, palette and data files its setup names, so
// fighter loading can read it like any fighter's.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data_records.h"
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

// Own actions that hold the opponent in actHeld with offset (kTestHoldOffsetX, kTestHoldOffsetY) and cell
// kTestHeldCell: the first places the held fighter, facing the holder; the second moves the holder to the
// held fighter, facing the same way. Each counts its frames and never ends by itself.
inline constexpr int32_t kTestHoldAction = 1480;
inline constexpr int32_t kTestCarryAction = 1481;
inline constexpr int32_t kTestHoldOffsetX = 1500;
inline constexpr int32_t kTestHoldOffsetY = -1000;
inline constexpr int32_t kTestHeldCell = 50;

// Object kinds: the parent asks for a kTestChildKind child in its first frame; the child turns into
// kTestChangedKind once its frame count reaches kTestChildFrames; the changed kind just counts frames.
inline constexpr int32_t kTestParentKind = 100;
inline constexpr int32_t kTestChildKind = 101;
inline constexpr int32_t kTestChangedKind = 102;
inline constexpr int32_t kTestChildFrames = 3;
inline constexpr int32_t kTestChildOffsetX = 700;

// The setup, run through the setup table at kTestFighterId.
void SetupTestFighter(int32_t slot);

// Stand-in for the fighter's data files: CommonCells and the sheet-0 foot heights.
void ApplyTestFighterData(int32_t slot);

// The data table: foot height of a sheet-0 cell (cells outside the table: 0).
int32_t TestFighterFootHeight(int32_t cell);

// The cell an override handler shows, or -1 for an action the fighter does not override.
int32_t TestFighterOverrideCell(int32_t action);

// The files the setup names, as the game spells them. Sheets are 320 x kTestSheetHeight.
inline constexpr std::string_view kTestSpriteSheetName = "TESTFTR\\TESTFTR.GPC";
inline constexpr std::string_view kTestEffectSheetName = "TESTFTR\\TESTFTR_E.GPC";
inline constexpr std::string_view kTestSpriteDataName = "TESTFTR\\TESTFTR";    // .SPT, .CRR, .axs
inline constexpr std::string_view kTestEffectDataName = "TESTFTR\\TESTFTR_E";  // .SPT, .CRR
inline constexpr std::string_view kTestCommonCellsName = "TESTFTR\\TESTFTR.DGE";
inline constexpr std::string_view kTestPaletteName = "TESTFTR\\TESTFTR.BMP";          // 16 variants x 16
inline constexpr std::string_view kTestEffectPaletteName = "TESTFTR\\TESTFTR_E.BMP";  // 16 colours
inline constexpr int32_t kTestSheetHeight = 8;
inline constexpr int32_t kTestVariantCount = 16;
inline constexpr int32_t kTestColoursPerVariant = 16;

// Cells with boxes: an attack cell with both attack boxes, and an effect-sheet shot.
inline constexpr int32_t kTestAttackCell = 40;
inline constexpr int32_t kTestShotCell = 3;  // sheet 1

// Stored pixel (x, y) of sheet 0 (fighter) or 1 (effects); every value 0..255 occurs in row 0 of sheet 0.
uint8_t TestFighterSheetPixel(int32_t sheet, int32_t x, int32_t y);
// Sprite rectangle (Right and Bottom form) of a cell; zero outside the cells the fighter uses.
TSpriteRect TestFighterSpriteRect(int32_t sheet, int32_t cell);
// Boxes of a cell; all zero outside the cells that carry boxes.
TCellBoxes TestFighterCellBoxes(int32_t sheet, int32_t cell);
// Anchor of a sheet-0 cell.
TCellAnchor TestFighterCellAnchor(int32_t cell);
// Colour c of variant v of the fighter palette (variant 0 is the fighter's own colours), and colour c of
// the effect palette.
TColorEntry TestFighterColor(int32_t variant, int32_t colour);
TColorEntry TestFighterEffectColor(int32_t colour);

// Where WriteTestFighterFiles puts a file the game names: backslashes become slashes and the name is
// written in lower case, so loading also exercises the case-blind lookup.
std::string TestFighterFilePath(const std::string& dir, std::string_view gameName);

// Writes every file the setup names under dir (folders created), through the game's own encoders.
// False, with the reason, when a file cannot be written.
bool WriteTestFighterFiles(const std::string& dir, std::string* error = nullptr);
