/*
 * Fills the call table with the real engine and screen routines and keeps a second, writable copy
 * that every caller goes through, so a test can swap one slot; a registered reset copies the
 * defaults back over it, undoing any slot a test replaced.
 */
#include "shell/shell_calls.h"

#include "engine/fighter_loading.h"
#include "engine/match_ladder.h"
#include "engine/match_screens.h"
#include "platform/reset.h"
#include "shell/color_select.h"
#include "shell/config_screen.h"
#include "shell/effect_test.h"
#include "shell/fighter_select.h"
#include "shell/memory_archive.h"
#include "shell/palette_editor.h"

const TShellCalls kDefaultShellCalls = {
    .LoadFighter = LoadFighter,
    .RunArcadeLadder = RunArcadeLadder,
    .RunMatch = RunMatch,
    .RunWinScreen = RunWinScreen,
    .RunArcadeSelect = RunArcadeSelect,
    .RunVersusSelect = RunVersusSelect,
    .RunColorSelect = RunColorSelect,
    .RunConfigScreen = RunConfigScreen,
    .RunPaletteEditor = RunPaletteEditor,
    .RunEffectTest = RunEffectTest,
    .RunMemoryArchive = RunMemoryArchive,
};

// A value copy of the defaults, so writing a slot here never changes kDefaultShellCalls, which
// stays the source the reset restores from.
TShellCalls ShellCalls = kDefaultShellCalls;

namespace {

void ResetShellCalls() { ShellCalls = kDefaultShellCalls; }

}  // namespace

TORVE_REGISTER_RESET(ResetShellCalls);
