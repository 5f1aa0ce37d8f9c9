#pragma once
// Contact sheets: for every sheet the game loads, one 8-bit BMP of 320 x 240 pages (stacked top to
// bottom) in the game's palette, on which each rectangle the drawing code reads is drawn with the game's
// own sprite blitter, framed and labelled with the game's own font. Fighter sheets show every distinct
// cell of their rectangle table and then pages of the common-action cells by role.
#include <cstdint>
#include <string>
#include <vector>

namespace assetkit {

inline constexpr int32_t kContactPageWidth = 320;
inline constexpr int32_t kContactPageHeight = 240;

struct TContactReport {
    std::vector<std::string> Written;   // files written, relative to the output folder
    std::vector<std::string> Problems;  // sheets that could not be drawn, with the reason
};

// Needs the display devices: creates them and releases them again. Both roots point at dataFolder.
TContactReport WriteContactSheets(const std::string& dataFolder, const std::string& outFolder);

// The contact sheet's file name for a sheet name ("THESSA\THESSA.GPC" -> "thessa_thessa.bmp").
std::string ContactFileFor(const std::string& sheetName);

}  // namespace assetkit
