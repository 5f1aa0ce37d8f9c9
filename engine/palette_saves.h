#pragma once
// Colours 64..191 of the freeze pictures and of the stage, kept aside when a match loads them so the
// super and finishing freezes can swap them into the master palette and back.
#include "platform/types.h"

inline constexpr int kPaletteSaveCount = 128;

extern plat::PaletteEntry SenzaiPaletteSave[kPaletteSaveCount];
extern plat::PaletteEntry AkebonoPaletteSave[kPaletteSaveCount];
extern plat::PaletteEntry StagePaletteSave[kPaletteSaveCount];
