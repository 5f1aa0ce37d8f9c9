#pragma once
// Every kind of file the game saves under its data folder, so the start's clean-up knows the temporaries
// a killed save of each leaves, and nothing else.
#include <vector>

#include "platform/files.h"

// A screenshot's name: SNAP1.bmp .. SNAP20.bmp.
inline constexpr char kScreenshotPrefix[] = "SNAP";
// The palette editor's file follows the fighter's sprite data name: THESSA\THESSA_EPA1.bmp .. _EPA20.bmp.
inline constexpr char kPaletteFileMark[] = "_EPA";

// The settings, the replay slots, the screenshots, each roster fighter's palette files and the tunnel
// table.
std::vector<plat::TSavedFile> GameSavedFiles();
