#pragma once
// Texture-mapping tables of the tunnel and shockwave pictures: for every pixel of the 320 x 240 screen a
// texture point (X, Y). Three tables, cached in "tunneltable.tbl" in the executable's folder: three
// blocks of 240 rows x 320 points of little-endian int32 X, Y, row 0 first, no header.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

struct TTunnelPoint {
    int32_t X;
    int32_t Y;
};

inline constexpr int32_t kTunnelWidth = 320;
inline constexpr int32_t kTunnelHeight = 240;
inline constexpr size_t kTunnelBlockBytes = size_t{kTunnelWidth} * kTunnelHeight * 8;  // 614400
inline constexpr size_t kTunnelFileBytes = 3 * kTunnelBlockBytes;                      // 1843200
inline constexpr char kTunnelTableFile[] = "tunneltable.tbl";

extern TTunnelPoint TunnelTable0[kTunnelHeight][kTunnelWidth];  // polar: angle, 2048 / distance
extern TTunnelPoint TunnelTable1[kTunnelHeight][kTunnelWidth];  // polar with rings
extern TTunnelPoint TunnelTable2[kTunnelHeight][kTunnelWidth];  // floor and ceiling plane

enum class TTunnelTableSource : uint8_t {
    Read,     // the file was whole and was used
    Written,  // the tables were computed and the file (re)written
    Unsaved,  // the tables were computed; the file could not be written
};

// Fills the three tables from their formulas.
void ComputeTunnelTables();
// The file image of the three tables.
std::vector<uint8_t> EncodeTunnelTables();
// Takes a file image into the tables; false, with the tables untouched, unless it is exactly one image.
bool DecodeTunnelTables(std::span<const uint8_t> image);
// Computes the tables and writes them as the named file under root, atomically like every save, so a
// reader never sees half a file. False with a reason when it cannot be written; the computed tables
// stay either way.
bool BuildTunnelTable(plat::Root root, std::string_view name, std::string* error = nullptr);
// Start-up: reads "tunneltable.tbl" from the executable's folder, or builds and stores it when it is
// missing, unreadable or of the wrong size.
TTunnelTableSource LoadTunnelTables();
