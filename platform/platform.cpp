#include "platform/platform.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/pump.h"

namespace plat {
namespace detail {
namespace {
const Backend* gActiveBackend = &kHeadlessBackend;
}  // namespace

const Backend& ActiveBackend() { return *gActiveBackend; }
void SetActiveBackend(const Backend* backend) { gActiveBackend = backend ? backend : &kHeadlessBackend; }

// Windowed backends register themselves here; none means every run is headless.
const Backend* (*gWindowedBackendFactory)() = nullptr;

}  // namespace detail

bool ParsePlatformOptions(int* argc, char** argv, PlatformOptions* options, std::string* error) {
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
        if (std::strcmp(arg, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(arg, "--data") == 0) {
            if (!takeValue(&options->dataFolder)) return false;
        } else if (std::strcmp(arg, "--script") == 0) {
            if (!takeValue(&options->scriptPath)) return false;
        } else if (std::strcmp(arg, "--dump") == 0) {
            if (!takeValue(&options->dumpPath)) return false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    return true;
}

bool InitPlatform(const PlatformOptions& options, std::string* error) {
    const detail::Backend* backend = &detail::kHeadlessBackend;
    if (!options.headless && detail::gWindowedBackendFactory) {
        if (const detail::Backend* windowed = detail::gWindowedBackendFactory()) backend = windowed;
    }
    detail::SetActiveBackend(backend);
    if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
    if (!options.scriptPath.empty()) {
        if (!LoadInputScript(options.scriptPath, error)) return false;
    }
    return true;
}

void ShutdownPlatform() { detail::SetActiveBackend(&detail::kHeadlessBackend); }

bool IsHeadless() { return detail::ActiveBackend().headless; }
const char* BackendName() { return detail::ActiveBackend().name; }

void UseHeadlessBackendForTests() { detail::SetActiveBackend(&detail::kHeadlessBackend); }

}  // namespace plat
