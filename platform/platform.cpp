/*
 * Reads the platform's own command-line options and chooses and tears down the backend.
 * ParsePlatformOptions fills PlatformOptions and compacts argv in place. InitPlatform then picks
 * the backend: the windowed factory when not headless, falling back to headless when the factory
 * gives null. It then sets the data folder and loads the input script. The active backend and the
 * factory pointer are globals that a registered reset puts back to headless and the SDL factory.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/midi.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound.h"

namespace plat {
namespace detail {
namespace {
// Starting headless makes ActiveBackend usable before InitPlatform runs.
const Backend* gActiveBackend = &kHeadlessBackend;
}  // namespace

const Backend& ActiveBackend() { return *gActiveBackend; }
void SetActiveBackend(const Backend* backend) {
    // Null selects headless; any other backend goes through GuardForeignBackend first.
    gActiveBackend = backend ? GuardForeignBackend(backend) : &kHeadlessBackend;
}

// Named here, not registered from the backend's unit: a static library drops a unit nothing refers to.
const Backend* (*gWindowedBackendFactory)() = CreateSdlBackend;

namespace {
void ResetBackendChoice() {
    gActiveBackend = &kHeadlessBackend;
    gWindowedBackendFactory = CreateSdlBackend;
}
TORVE_REGISTER_RESET(ResetBackendChoice);

// A whole number 1..16; anything else is refused.
bool ParseScale(const std::string& text, int32_t* scale) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol skips leading spaces, so " 4" is accepted; "12x" stops at 'x' and is refused, as are
    // "0", "17" and out-of-range text.
    if (text.empty() || *end != '\0' || value < 1 || value > 16) return false;
    *scale = static_cast<int32_t>(value);
    return true;
}
}  // namespace

}  // namespace detail

bool ParsePlatformOptions(int* argc, char** argv, PlatformOptions* options, std::string* error) {
    // Slot 0 (the program name) always stays. Unrecognised arguments move down in order: "game
    // --headless lvl" leaves argv "game lvl" with argc 2.
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const char* arg = argv[i];
        auto takeValue = [&](std::string* into) {
            if (i + 1 >= *argc) {
                if (error) *error = std::string("option ") + arg + " needs a value";
                return false;
            }
            *into = argv[++i];
            return true;
        };
        // An empty name would read as the option's absence: refused like a missing one.
        auto takeName = [&](std::string* into, const char* what) {
            if (!takeValue(into)) return false;
            if (into->empty()) {
                if (error) *error = std::string("option ") + arg + " needs " + what + ", not an empty name";
                return false;
            }
            return true;
        };
        if (std::strcmp(arg, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(arg, "--data") == 0) {
            if (!takeName(&options->dataFolder, "a folder")) return false;
        } else if (std::strcmp(arg, "--script") == 0) {
            if (!takeName(&options->scriptPath, "a file")) return false;
        } else if (std::strcmp(arg, "--dump") == 0) {
            if (!takeName(&options->dumpPath, "a file")) return false;
        } else if (std::strcmp(arg, "--scale") == 0) {
            std::string text;
            if (!takeValue(&text)) return false;
            if (!detail::ParseScale(text, &options->scale)) {
                if (error) *error = "option --scale needs a whole number from 1 to 16, not \"" + text + "\"";
                return false;
            }
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            options->fullscreen = true;
        } else if (std::strcmp(arg, "--no-vsync") == 0) {
            options->vsync = false;
        } else if (std::strcmp(arg, "--no-dialogs") == 0) {
            options->dialogs = false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    // kept never exceeds the original argc, so this slot exists and ends the list as argv[argc]
    // does.
    argv[kept] = nullptr;
    return true;
}

bool InitPlatform(const PlatformOptions& options, std::string* error) {
    const detail::Backend* backend = &detail::kHeadlessBackend;
    detail::SetWindowOptions(
        detail::WindowOptions{options.scale, options.fullscreen, options.vsync, options.dialogs});
    // A factory that returns null, for example when no display opens, leaves the headless backend
    // chosen.
    if (!options.headless && detail::gWindowedBackendFactory) {
        if (const detail::Backend* windowed = detail::gWindowedBackendFactory()) backend = windowed;
    }
    detail::SetActiveBackend(backend);
    if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
    if (!options.scriptPath.empty()) {
        // On failure the backend and data folder stay set; nothing is undone.
        if (!LoadInputScript(options.scriptPath, error)) return false;
    }
    return true;
}

void ShutdownPlatform() {
    // The SDL backend shuts down only after MIDI, sound and display have closed. The headless
    // backend is active afterwards, so IsHeadless reports true.
    ShutdownMidi();
    CloseSoundDevice();
    ReleaseDisplay();
    detail::ShutdownSdlBackend();
    detail::SetActiveBackend(&detail::kHeadlessBackend);
}

bool IsHeadless() { return detail::ActiveBackend().headless; }
const char* BackendName() { return detail::ActiveBackend().name; }

void UseHeadlessBackendForTests() { detail::SetActiveBackend(&detail::kHeadlessBackend); }

}  // namespace plat
