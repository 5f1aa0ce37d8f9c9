// Program entry. Until the game's own start-up takes over, it shows the palette test pattern: the 256
// palette cells under a colour ramp, presented once, then the palette rotated without redrawing.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "platform/capture.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/pump.h"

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
    FillRampPalette(entries, 1);
    plat::SetEntries(palette, 0, 256, entries);
    plat::PumpMessages();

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

}  // namespace

int main(int argc, char** argv) {
    plat::PlatformOptions options;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &options, &error) || !plat::InitPlatform(options, &error)) {
        std::fprintf(stderr, "torve: %s\n", error.c_str());
        return 2;
    }
    const int status = RunPaletteDemo(options);
    plat::ShutdownPlatform();
    return status;
}
