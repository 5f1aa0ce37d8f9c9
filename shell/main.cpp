// Program entry: the platform and the game's options, the roster, the leak counter around the whole game.
#include <cstdio>
#include <string>

#include "fighters/roster.h"
#include "platform/capture.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/reset.h"
#include "platform/text.h"
#include "shell/game_digest.h"
#include "shell/launcher_view/launcher_sdl.h"
#include "shell/leak_counter.h"
#include "shell/palette_demo.h"
#include "shell/program_entry.h"
#include "shell/stand_in_fighters.h"

namespace {

void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: torve [--start] [--frames N] [--demo] [--digest] [--headless] [--data DIR]\n"
        "             [--script FILE] [--dump FILE] [--scale N] [--fullscreen] [--no-vsync]\n"
        "             [--no-dialogs]\n"
        "       torve --help\n"
        "Starts the launcher, then the game (at once with --start or without a window). Exit status: 0 "
        "done,\n"
        "1 another copy is running, 2 no game data, a missing or broken file, bad options or a failed "
        "dump.\n",
        to);
}

int Usage(const std::string& why) {
    std::fprintf(stderr, "torve: %s\n", why.c_str());
    PrintUsage(stderr);
    return kExitLoadError;
}

}  // namespace

int main(int argc, char** argv) {
    // Every global starts from its registered start-up state (handler tables included).
    plat::ResetAllState();
    RegisterRoster();
    RegisterStandInFighters(stderr);
    InstallLauncherView();
    plat::PlatformOptions platformOptions;
    TProgramOptions options;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &platformOptions, &error) ||
        !ParseProgramOptions(argc, argv, &options, &error)) {
        return Usage(error);
    }
    if (options.Help) {
        PrintUsage(stdout);
        return kExitDone;
    }
    if (!plat::InitPlatform(platformOptions, &error)) {
        std::fprintf(stderr, "torve: %s\n", error.c_str());
        return kExitLoadError;
    }
    if (options.Demo) {
        const int status = RunPaletteDemo(platformOptions);
        plat::ShutdownPlatform();
        return status;
    }
    // Counted from here: what the options and the platform hold was made before and lives on after.
    if (options.Digest) StartGameDigest(stdout);
    InstallLeakCounter();
    int status = ProgramMain(options);
    plat::ForgetMessageBoxes();
    plat::ForgetTextRuns();
    RemoveLeakCounter();
    // The last picture the game showed, as the option promises, whatever ended the run.
    if (!platformOptions.dumpPath.empty()) {
        if (!plat::DumpShownBmp(platformOptions.dumpPath, &error)) {
            std::fprintf(stderr, "torve: %s\n", error.c_str());
            if (status == 0) status = kExitLoadError;
        }
    }
    if (options.Digest) EndGameDigest(stdout, status);
    plat::ShutdownPlatform();
    return status;
}
