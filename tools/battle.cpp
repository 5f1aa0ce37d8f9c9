// battle: plays one match and prints how it went.
//   battle [--p1 F] [--p2 F] [--cpu both|1|2|none] [--script1 FILE] [--script2 FILE] [--headless|--window]
//          [--frames N] [--digest] [--screens] [--frame-skip N] [--speed N] [--rounds N] [--handicap A,B]
//          [--translucency] [--training] [--seed N] [--expect FILE] [--write-expect FILE] [--data DIR]
//          [--dump FILE]
//   battle --write-test-fighter DIR   writes the test fighter's files into DIR
//   battle --help (or -h)             shows the usage on stdout
// F is a character id or "test" (the test fighter, id 16); a side that names none fights as thessa (0). A
// side that is neither the computer nor scripted plays the keyboard (arrows, numpad 1-8, Esc pauses; player
// 2: D X Z C, V B N M H J K L). A run with a keyboard side opens a window when a display is there; any other
// run is headless, at full speed. The summary (result, rounds lost, frames per loop, checkpoints, chained
// digest) always ends the output; --digest adds a line per frame. In a window F4 or closing the window ends
// the run (with the summary, status 0), also from the pause, which is the game's own pause screen there.
// --dump FILE writes the fight's last picture as an 8-bit BMP at the end: the frame --frames ends on (with
// --frame-skip the last one drawn), in its colours, not the closing wipe after it. Exit status: 0 played,
// 1 summary differs from --expect, 2 bad options, a missing file or a dump that could not be written.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "framework/fighter_setups.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "platform/vk.h"
#include "shell/pause_screens.h"
#include "tools/testfighter/test_fighter.h"
#include "tools/testfighter/test_fighter_moves.h"

namespace {

void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: battle [--p1 F] [--p2 F] [--cpu both|1|2|none] [--script1 FILE] [--script2 FILE]\n"
        "              [--headless|--window] [--frames N] [--digest] [--screens] [--frame-skip N]\n"
        "              [--speed 54..120] [--rounds 1..5] [--handicap A,B] [--translucency] [--training]\n"
        "              [--seed N] [--expect FILE] [--write-expect FILE] [--data DIR] [--dump FILE]\n"
        "       battle --write-test-fighter DIR\n"
        "       battle --help\n"
        "Plays one match and prints how it went. F is a character id 0..16 or test. Exit status: 0 played,\n"
        "1 the summary differs from --expect, 2 bad options, a missing or broken file, or a failed dump.\n",
        to);
}

int Usage(const std::string& why) {
    std::fprintf(stderr, "battle: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

// Every fighter this program can field: the roster, and the test fighter with its moves at its own id.
void RegisterFighters() {
    RegisterRoster();
    RegisterFighterSetup(kTestFighterId, SetupFightingTestFighter);
}

// The game hears F4 through its launcher's key handler; this program has none, so it listens itself.
void EndOnF4(uint8_t vk) {
    if (vk == plat::vk::F4) plat::RequestExit();
}

// The same command with --expect FILE turned into --write-expect FILE.
std::string RewriteCommand(int argc, char** argv) {
    std::string command;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) command += ' ';
        command += std::strcmp(argv[i], "--expect") == 0 ? "--write-expect" : argv[i];
    }
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    plat::ResetAllState();
    if (argc == 3 && std::strcmp(argv[1], "--write-test-fighter") == 0) {
        std::string error;
        if (!WriteTestFighterFiles(argv[2], &error)) {
            std::fprintf(stderr, "battle: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }
    const std::string rewrite = RewriteCommand(argc, argv);

    plat::PlatformOptions platformOptions;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &platformOptions, &error)) return Usage(error);
    TBattleOptions options;
    if (!ParseBattleOptions(argc, argv, &options, &error)) return Usage(error);
    if (options.Help) {
        PrintUsage(stdout);
        return 0;
    }
    if (platformOptions.headless) {
        if (options.Backend == TBackendChoice::Window) return Usage("--window and --headless together");
        options.Backend = TBackendChoice::Headless;
    }
    // Without a keyboard side nobody needs a window: run at full speed.
    const bool chooseWindow =
        options.Backend == TBackendChoice::Window ||
        (options.Backend == TBackendChoice::Auto && (options.ComputerSides < 0 || HasKeyboardSide(options)));
    platformOptions.headless = !chooseWindow;
    if (!plat::InitPlatform(platformOptions, &error)) return Usage(error);
    if (options.Backend == TBackendChoice::Window && plat::IsHeadless()) {
        std::fprintf(stderr, "battle: no display; running headless\n");
    }

    RegisterFighters();
    // A player at a window pauses into the game's pause screens (they draw from the system sheet, which
    // the harness loads before the match); headless runs keep the engine's built-in pause.
    if (!plat::IsHeadless()) InstallGamePauseScreens();
    plat::SetKeyHandler(EndOnF4);
    options.DumpPath = platformOptions.dumpPath;
    const int status = RunBattleHarness(options, stdout, stderr, rewrite);
    plat::SetKeyHandler(nullptr);
    plat::ShutdownPlatform();
    return status;
}
