#pragma once
// The palette test pattern (--demo): checks the display, the palette and the sound of a machine.
#include "platform/platform.h"

// Shows the pattern and prints what was shown; 0, or 1 when the display cannot be made or the --dump
// picture cannot be written.
int RunPaletteDemo(const plat::PlatformOptions& options);
