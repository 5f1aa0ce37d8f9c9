// padprobe: watches both pads frame by frame, the way the fight reads them.
//   padprobe [--frames N] [--alt] [platform options such as --headless, --script FILE]
// Each frame prints both pads' state words and held flags (L R U D, buttons 1..8, S for start; '.' when
// not held) and the newest InputHistory and ShortHistory words of sides 0 and 1, both human and facing
// right. In a window it runs until the window is closed or F4 is pressed (or N frames have passed);
// headless it runs N frames (default 120) with only the scripted input.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/fighter_loading.h"
#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "framework/record.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"

namespace {

constexpr int kHeadlessFrames = 120;
constexpr uint64_t kFramesPerSecond = 60;

int Usage() {
    std::fprintf(stderr, "usage: padprobe [--frames N] [--alt] [--headless] [--script FILE] [--data DIR]\n");
    return 2;
}

// "LRUD12345678S" with '.' for each flag not held.
void HeldFlags(const TJOYKEYEX2& pad, char* out) {
    const uint8_t held[13] = {pad.LeftHeld,      pad.RightHeld,     pad.UpHeld,        pad.DownHeld,
                              pad.ButtonHeld[0], pad.ButtonHeld[1], pad.ButtonHeld[2], pad.ButtonHeld[3],
                              pad.ButtonHeld[4], pad.ButtonHeld[5], pad.ButtonHeld[6], pad.ButtonHeld[7],
                              pad.StartHeld};
    const char* names = "LRUD12345678S";
    for (int i = 0; i < 13; ++i) out[i] = held[i] ? names[i] : '.';
    out[13] = '\0';
}

void PrintFrame(int frame) {
    char held1[14];
    char held2[14];
    HeldFlags(JOY, held1);
    HeldFlags(JOY2, held2);
    std::printf("frame %d JOY %u %s JOY2 %u %s side0 %d %d side1 %d %d\n", frame, unsigned{JOY.StateWord},
                held1, unsigned{JOY2.StateWord}, held2, FighterRecords[0].InputHistory[0],
                FighterRecords[0].ShortHistory[0], FighterRecords[1].InputHistory[0],
                FighterRecords[1].ShortHistory[0]);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    plat::ResetAllState();
    plat::PlatformOptions options;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &options, &error)) {
        std::fprintf(stderr, "padprobe: %s\n", error.c_str());
        return 2;
    }
    int frames = -1;
    bool alternative = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || n < 0 || n > 100000000) return Usage();
            frames = static_cast<int>(n);
        } else if (std::strcmp(argv[i], "--alt") == 0) {
            alternative = true;
        } else {
            return Usage();
        }
    }
    if (!plat::InitPlatform(options, &error)) {
        std::fprintf(stderr, "padprobe: %s\n", error.c_str());
        return 2;
    }
    if (frames < 0) frames = plat::IsHeadless() ? kHeadlessFrames : 0;  // 0: until closed

    // A window receives the keyboard; it shows nothing.
    plat::Surface primary, back;
    const bool display = plat::CreateDisplay(plat::DisplayConfig{}, &primary, &back);
    if (display) {
        plat::ColorFill(back, plat::Rect{0, 0, 320, 240}, 0);
        plat::Flip(false);
    }

    JOY.Setup(1);
    JOY2.Setup(0);
    if (alternative) {
        SetAlternativePadKeys();
    } else {
        SetDefaultPadKeys();
    }
    std::fprintf(stderr, "padprobe: %s backend; JOY joystick %s, JOY2 joystick %s; %s keys\n",
                 plat::BackendName(), JOY.JoystickPresent ? "found" : "absent",
                 JOY2.JoystickPresent ? "found" : "absent", alternative ? "alternative" : "default");

    ResetFighterSlots();
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecords[side].IsComputer = 0;
        FighterRecords[side].FacingRight = 1;
    }

    const uint64_t start = plat::NowMs();
    for (int frame = 1; frames == 0 || frame <= frames; ++frame) {
        if (plat::PumpMessages()) break;
        PollInput();
        PrintFrame(frame);
        plat::WaitUntil(start + static_cast<uint64_t>(frame) * 1000 / kFramesPerSecond);
    }

    if (display) plat::ReleaseDisplay();
    plat::ShutdownPlatform();
    return 0;
}
