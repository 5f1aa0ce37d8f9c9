#pragma once
// The asset check: opens every name of the manifest from a data folder through the game's own readers,
// with the arguments the game passes, and then checks what those readers do not: a sheet's height equals
// the rows loaded and its values stay inside its palette block, every rectangle the drawing code reads
// lies inside the sheet and shows something, sprite and stage rectangles lie inside their sheets,
// common-action cells name existing cells, clips are whole and open with 24 bytes of silence, and the
// tunnel table is the one the game would compute.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/manifest.h"

namespace assetkit {

struct TCheckReport {
    std::vector<std::string> Problems;  // one line each, naming the file
    std::array<int32_t, 5> Opened{};    // names opened without a problem, by TKind
};

// Needs the display and sound devices: creates them (headless when no window backend is active) and
// releases them again. Both roots point at folder afterwards.
TCheckReport CheckAssets(const std::string& folder);

}  // namespace assetkit
