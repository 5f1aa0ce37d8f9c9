#include "shell/program_entry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/frame_observer.h"
#include "framework/load_error.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "shell/frame_limit.h"
#include "shell/game_start.h"
#include "shell/launcher_form.h"
#include "shell/launcher_phase.h"
#include "shell/saved_files.h"

const char* ApplicationTitle = "";

namespace {

constexpr char kSecondInstanceCaption[] = "あきまへん";
constexpr char kSecondInstanceText[] = "だから二重起動は出来ないって言ってるだろうがこの田ゴ作がァ！！";
constexpr int64_t kMaxFrames = 1000000000000;

// Whatever observer was there before the program's own frame count.
TFrameObserver gOuterObserver = nullptr;

void CountFrameOfAnyLoop(TFrameTag tag) {
    if (gOuterObserver != nullptr) gOuterObserver(tag);
    CountProgramFrame();
}

void ResetProgramEntry() {
    ApplicationTitle = "";
    gOuterObserver = nullptr;
}
TORVE_REGISTER_RESET(ResetProgramEntry);

bool ParseFrames(const char* text, int64_t* frames) {
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v > kMaxFrames) return false;
    *frames = v;
    return true;
}

// The form's life: creation, the launcher phase, the game when started, destruction.
int RunForm(const TProgramOptions& options) {
    int status = kExitDone;
    try {
        FormCreate();
        if (RunLauncherPhase(options.Start) == TLauncherOutcome::Start) status = START1Click();
    } catch (const TLoadError& e) {
        ReportStartFailure(e.what());
        ReleaseDirectX();
        status = kExitLoadError;
    }
    FormDestroy();
    return status;
}

// A data folder is one that holds the system sheets or their palette; a folder with only some of the
// game's files gets through here, and the form's check of the start's files names what is missing.
bool HoldsGameData() {
    static constexpr const char* kMarks[] = {"SYS.GPC", "SYS_AL.GPC", "SYS_paL.bmp"};
    for (const char* mark : kMarks) {
        if (plat::Resolve(plat::Root::Executable, mark)) return true;
    }
    return false;
}

}  // namespace

bool ParseProgramOptions(int argc, char** argv, TProgramOptions* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options->Help = true;
            return true;
        }
        if (std::strcmp(arg, "--start") == 0) {
            options->Start = true;
        } else if (std::strcmp(arg, "--demo") == 0) {
            options->Demo = true;
        } else if (std::strcmp(arg, "--digest") == 0) {
            options->Digest = true;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (!ParseFrames(i + 1 < argc ? argv[i + 1] : nullptr, &options->Frames)) {
                *error = "option --frames needs a count of frames (0 or more)";
                return false;
            }
            ++i;
        } else {
            *error = std::string("unknown option: ") + arg;
            return false;
        }
    }
    return true;
}

int ProgramMain(const TProgramOptions& options) {
    // Before anything is shown or written: a wrong folder would otherwise get a welcome box and a new
    // settings file before the first missing file stopped the game.
    if (!HoldsGameData()) {
        ReportStartFailure("no game data in " + plat::RootFolder(plat::Root::Executable) +
                           ": run the README's first command, or pass --data");
        return kExitLoadError;
    }
    std::string error;
    switch (plat::AcquireInstanceLock(kInstanceLockName, &error)) {
        case plat::InstanceLock::Acquired: break;
        case plat::InstanceLock::AlreadyRunning:
            plat::ShowMessageBox(kSecondInstanceCaption, kSecondInstanceText, plat::BoxIcon::Warning);
            return kExitSecondInstance;
        case plat::InstanceLock::Unavailable:
            std::fprintf(stderr, "torve: running without the single-instance lock (%s)\n", error.c_str());
            break;
    }
    // Saves killed before their rename left hidden temporary files; the lock says no other game
    // is writing here, and a file whose process lives on (a tool's save) is kept.
    plat::RemoveStaleTemporaryFiles(GameSavedFiles());
    ApplicationTitle = kApplicationTitle;
    SetFrameLimit(options.Frames >= 0 ? options.Frames : plat::IsHeadless() ? kHeadlessFrameLimit : -1);
    gOuterObserver = FrameObserver;
    FrameObserver = CountFrameOfAnyLoop;
    plat::SetKeyHandler(FormKeyDown);
    plat::SetMidiNotifyHandler(MMMciNotify);

    const int status = RunForm(options);

    plat::SetMidiNotifyHandler(nullptr);
    plat::SetKeyHandler(nullptr);
    FrameObserver = gOuterObserver;
    gOuterObserver = nullptr;
    plat::ReleaseInstanceLock();
    return status;
}
