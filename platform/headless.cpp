// The headless backend: a virtual clock that only waits move, no window, silent sound, boxes on stderr.
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/reset.h"

namespace plat::detail {
namespace {

// A loop that reads the clock this often without waiting would spin forever on a virtual clock.
constexpr uint64_t kMaxReadsWithoutTimeMoving = 1000000;

// Moves only through HeadlessWaitUntil, so a run's timing does not depend on the real clock.
uint64_t gVirtualNowMs = 0;
uint64_t gReadsSinceTimeMoved = 0;

// Registered reset: the clock goes back to zero and the read count is cleared.
void ResetHeadlessClock() {
    gVirtualNowMs = 0;
    gReadsSinceTimeMoved = 0;
}
TORVE_REGISTER_RESET(ResetHeadlessClock);

uint64_t HeadlessNowMs() {
    // Each wait clears the count. So the 1,000,001st read in a row with no wait between prints the
    // message and exits with status 3.
    if (++gReadsSinceTimeMoved > kMaxReadsWithoutTimeMoving) {
        std::fprintf(stderr,
                     "torve: the clock was read %llu times without any wait; a loop is spinning on the "
                     "headless clock instead of waiting\n",
                     static_cast<unsigned long long>(kMaxReadsWithoutTimeMoving));
        std::exit(3);
    }
    return gVirtualNowMs;
}

void HeadlessWaitUntil(uint64_t deadlineMs) {
    // The clock never goes back: at 500, a wait until 300 leaves it at 500 but still clears the
    // read count.
    if (deadlineMs > gVirtualNowMs) gVirtualNowMs = deadlineMs;
    gReadsSinceTimeMoved = 0;
}

bool HeadlessOpenDisplay(const DisplayConfig&) { return true; }
void HeadlessCloseDisplay() {}
void HeadlessPresent(const uint8_t*, int32_t, int32_t, int32_t, const PaletteEntry*, PresentKind) {}
void HeadlessWaitForVerticalBlank() {}
void HeadlessPollEvents() {}
bool HeadlessOpenAudio() { return true; }
// A no-op for each audio entry that takes no arguments and returns nothing.
void HeadlessNoAudio() {}

// BoxIcon::None and any value outside the enum both print as "message".
const char* IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Information: return "info";
        case BoxIcon::Warning: return "warning";
        case BoxIcon::Error: return "error";
        case BoxIcon::None: break;
    }
    return "message";
}

void HeadlessMessageBox(const std::string& caption, const std::string& text, BoxIcon icon) {
    std::fprintf(stderr, "torve [%s] %s: %s\n", IconName(icon), caption.c_str(), text.c_str());
}

bool HeadlessNoJoystickCaps(int, JoystickCaps*) { return false; }
bool HeadlessNoJoystickPos(int, JoystickPos*) { return false; }
bool HeadlessTodayLocal(LocalDate*) { return false; }

}  // namespace

// Initialised by position, so the entries must follow the order of Backend's members. The three
// HeadlessNoAudio entries after HeadlessOpenAudio fill the close, lock and unlock audio slots.
const Backend kHeadlessBackend = {
    "headless",
    true,
    HeadlessNowMs,
    HeadlessWaitUntil,
    HeadlessOpenDisplay,
    HeadlessCloseDisplay,
    HeadlessPresent,
    HeadlessWaitForVerticalBlank,
    HeadlessPollEvents,
    false,
    HeadlessOpenAudio,
    HeadlessNoAudio,
    HeadlessNoAudio,
    HeadlessNoAudio,
    HeadlessMessageBox,
    HeadlessNoJoystickCaps,
    HeadlessNoJoystickPos,
    HeadlessTodayLocal,
};

}  // namespace plat::detail
