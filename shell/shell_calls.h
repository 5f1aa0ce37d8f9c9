#pragma once
// Every call the front end makes into a match or into another screen goes through this one table, so a
// test can put its own routine in a slot and see the call without a fight being played. Each slot holds
// the real routine by default; the shell's reset puts the defaults back.
#include <cstdint>
#include <span>

#include "engine/match.h"

struct TShellCalls {
    // Into the engine.
    bool (*LoadFighter)(int32_t Slot, int32_t Character);
    void (*RunArcadeLadder)(int32_t Character, int32_t Side, int32_t Count,
                            std::span<const int32_t> Opponents);
    TMatchResult (*RunMatch)(int32_t RoundsToWin);
    void (*RunWinScreen)(int32_t Winner);
    // Front-end screens.
    void (*RunArcadeSelect)(int32_t Player);
    void (*RunVersusSelect)();
    void (*RunColorSelect)();
    void (*RunConfigScreen)();
    void (*RunPaletteEditor)();
    void (*RunEffectTest)();
    void (*RunMemoryArchive)();
};

// The defaults, as the program starts with them.
extern const TShellCalls kDefaultShellCalls;
// The table every caller goes through.
extern TShellCalls ShellCalls;
