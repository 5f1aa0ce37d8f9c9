// The palette test pattern: the 256 palette cells under a colour ramp, presented once, then the palette
// rotated without redrawing. In a window the rotation runs for three seconds (Esc or closing the window
// ends it sooner) while a tone plays on the left and then on the right.
#include "shell/palette_demo.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/process.h"
#include "platform/pump.h"
#include "platform/sound.h"
#include "platform/vk.h"

namespace {

constexpr int kCellsPerRow = 16;
constexpr int kCellWidth = 320 / kCellsPerRow;   // 20
constexpr int kCellHeight = 240 / kCellsPerRow;  // 15

void FillRampPalette(plat::PaletteEntry* entries, int rotation) {
    for (int i = 0; i < 256; ++i) {
        const int c = (i + rotation) & 255;
        entries[i] =
            plat::PaletteEntry{static_cast<uint8_t>((c & 15) * 17), static_cast<uint8_t>((c >> 4) * 17),
                               static_cast<uint8_t>(255 - c), 0};
    }
}

constexpr uint64_t kShowMs = 3000;
constexpr uint64_t kToneSwitchMs = 1500;
constexpr uint64_t kFrameMs = 16;

// A 440 Hz tone, 16-bit mono, with short fades so it starts and stops without a click.
plat::SoundBuffer MakeTone() {
    plat::WaveFormat format;
    format.samplesPerSec = 22050;
    format.avgBytesPerSec = 44100;
    const int frames = 22050 * 6 / 5;  // 1.2 s
    const int fade = 22050 / 50;
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double edge = std::min(1.0, std::min(i, frames - 1 - i) / static_cast<double>(fade));
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(8000.0 * edge * std::sin(2.0 * M_PI * 440.0 * i / format.samplesPerSec));
    }
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const plat::SoundBuffer tone = plat::CreateSoundBuffer(format, bytes);
    plat::WriteSoundData(tone, 0, samples.data(), bytes);
    return tone;
}

void EscapeEndsTheShow(uint8_t vk) {
    if (vk == plat::vk::Escape) plat::RequestExit();
}

// Rotates the palette once a frame without drawing: the window recolours at each pump.
void RunWindowedShow(plat::Palette palette, plat::PaletteEntry* entries) {
    plat::SetKeyHandler(EscapeEndsTheShow);
    plat::ShowCursor(false);
    const bool sound = plat::OpenSoundDevice();
    const plat::SoundBuffer tone = sound ? MakeTone() : plat::SoundBuffer{};
    plat::SetPan(tone, -10000);
    plat::Play(tone, false);
    bool toneOnRight = false;
    const uint64_t start = plat::NowMs();
    for (uint64_t frame = 1; !plat::PumpMessages(); ++frame) {
        const uint64_t elapsed = plat::NowMs() - start;
        if (elapsed >= kShowMs) break;
        if (!toneOnRight && elapsed >= kToneSwitchMs) {
            plat::Stop(tone);
            plat::SetPan(tone, 10000);
            plat::SetCurrentPosition(tone, 0);
            plat::Play(tone, false);
            toneOnRight = true;
        }
        FillRampPalette(entries, static_cast<int>(frame));
        plat::SetEntries(palette, 0, 256, entries);
        plat::WaitUntil(start + frame * kFrameMs);
    }
    plat::ReleaseSoundBuffer(tone);
    if (sound) plat::CloseSoundDevice();
    plat::ShowCursor(true);
    plat::SetKeyHandler(nullptr);
}

}  // namespace

int RunPaletteDemo(const plat::PlatformOptions& options) {
    plat::Surface primary, back;
    if (!plat::CreateDisplay(plat::DisplayConfig{}, &primary, &back)) {
        std::fprintf(stderr, "torve: cannot create the display\n");
        return 1;
    }
    plat::PaletteEntry entries[256];
    FillRampPalette(entries, 0);
    plat::Palette palette = plat::CreatePalette(entries);
    plat::AttachPalette(primary, palette);

    for (int cell = 0; cell < 256; ++cell) {
        const int x = (cell % kCellsPerRow) * kCellWidth;
        const int y = (cell / kCellsPerRow) * kCellHeight;
        plat::ColorFill(back, plat::Rect{x, y, x + kCellWidth, y + kCellHeight}, static_cast<uint8_t>(cell));
    }
    plat::Flip(true);
    const uint64_t firstHash = plat::ShownHash();

    // An 8-bit display recolours what it shows as soon as the palette changes.
    if (plat::IsHeadless()) {
        FillRampPalette(entries, 1);
        plat::SetEntries(palette, 0, 256, entries);
        plat::PumpMessages();
    } else {
        RunWindowedShow(palette, entries);
    }

    std::printf("torve demo: %s display %dx%d, %" PRId64 " present(s), hash %016" PRIx64 " -> %016" PRIx64
                "\n",
                plat::BackendName(), plat::ShownWidth(), plat::ShownHeight(), plat::PresentCount(), firstHash,
                plat::ShownHash());

    int status = 0;
    if (!options.dumpPath.empty()) {
        std::string error;
        if (!plat::DumpShownBmp(options.dumpPath, &error)) {
            std::fprintf(stderr, "torve: %s\n", error.c_str());
            status = 1;
        }
    }
    plat::ReleasePalette(palette);
    plat::ReleaseDisplay();
    return status;
}
