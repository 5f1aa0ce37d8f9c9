#pragma once
// Start-up of the platform layer: command-line options and the choice of backend.
#include <cstdint>
#include <string>

namespace plat {

struct PlatformOptions {
    bool headless = false;    // --headless: no window, virtual clock, silent sound
    std::string dataFolder;   // --data DIR
    std::string scriptPath;   // --script FILE (headless input script)
    std::string dumpPath;     // --dump FILE (BMP of the last shown picture at exit)
    int32_t scale = 0;        // --scale N: window scale (default: the largest that fits the desktop)
    bool fullscreen = false;  // --fullscreen: desktop full screen, whole scale, black borders
    bool vsync = true;        // --no-vsync: presents do not wait for the vertical blank
    bool dialogs = true;      // --no-dialogs: message boxes print to stderr and never block
};

// Takes the platform's own options out of argv (argc is updated); the rest stay for the caller.
// Returns false with a message for a malformed option (missing argument).
bool ParsePlatformOptions(int* argc, char** argv, PlatformOptions* options, std::string* error);

// Chooses the backend (headless when asked or when no display can be opened), sets the data folder and
// loads the input script. False with a message on failure.
bool InitPlatform(const PlatformOptions& options, std::string* error);
// Closes the sound device and the display if still open, then the backend; the run is headless after.
void ShutdownPlatform();
bool IsHeadless();
const char* BackendName();

// Test mains call this once: headless backend, defaults everywhere.
void UseHeadlessBackendForTests();

}  // namespace plat
