/*
 * Defines the three 128-entry palette save buffers, all zeroed at start, and registers a reset
 * that clears every entry of all three again.
 */
#include "engine/palette_saves.h"

#include "platform/reset.h"

plat::PaletteEntry SenzaiPaletteSave[kPaletteSaveCount] = {};
plat::PaletteEntry AkebonoPaletteSave[kPaletteSaveCount] = {};
plat::PaletteEntry StagePaletteSave[kPaletteSaveCount] = {};

namespace {

void ResetPaletteSaves() {
    for (int i = 0; i < kPaletteSaveCount; ++i) {
        SenzaiPaletteSave[i] = {};
        AkebonoPaletteSave[i] = {};
        StagePaletteSave[i] = {};
    }
}

}  // namespace

TORVE_REGISTER_RESET(ResetPaletteSaves);
