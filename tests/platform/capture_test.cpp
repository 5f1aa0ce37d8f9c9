// The shown picture: what presents keep, how the attached palette colours it, its hash and the BMP dump.
#include "platform/capture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/display_state.h"
#include "platform/reset.h"
#include "tests/support/file_size_limit.h"

namespace {

using plat::Palette;
using plat::PaletteEntry;
using plat::Surface;

// Packs an entry as 0xRRGGBB, the form ShownRgb returns; Ramp(5) gives 0x05FA23.
uint32_t Rgb(const PaletteEntry& e) { return (e.red << 16) | (e.green << 8) | e.blue; }

// A distinct colour for each index: red i, green 255 - i, blue i * 7 truncated to a byte.
PaletteEntry Ramp(int i) {
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0};
}

class CaptureShown : public ::testing::Test {
protected:
    // Creates the display at the given size and attaches a palette of Ramp colours to the primary.
    // The primary's palette is the one that colours the shown picture.
    void Open(int width, int height) {
        plat::DisplayConfig config;
        config.width = width;
        config.height = height;
        ASSERT_TRUE(plat::CreateDisplay(config, &primary, &back));
        PaletteEntry ramp[256];
        for (int i = 0; i < 256; ++i) ramp[i] = Ramp(i);
        palette = plat::CreatePalette(ramp);
        plat::AttachPalette(primary, palette);
    }
    // Cells of index (x + y) & 255 on the back buffer, then a flip.
    void DrawAndFlip() {
        // Writes through pitch, which may be wider than the picture, so rows are addressed as y *
        // pitch + x.
        plat::LockedSurface l;
        ASSERT_TRUE(plat::Lock(back, &l));
        for (int y = 0; y < l.height; ++y)
            for (int x = 0; x < l.width; ++x) l.pixels[y * l.pitch + x] = static_cast<uint8_t>(x + y);
        plat::Unlock(back);
        // This flip is the one present the later checks count.
        plat::Flip(true);
    }
    Surface primary, back;
    Palette palette;
};

TEST_F(CaptureShown, NothingBeforeTheFirstPresent) {
    Open(320, 240);
    // No present has happened yet, so every query reads as empty, and a dump has no picture to
    // write; its error names the path.
    EXPECT_EQ(plat::PresentCount(), 0);
    EXPECT_EQ(plat::LastPresentKind(), plat::PresentKind::None);
    EXPECT_EQ(plat::ShownWidth(), 0);
    EXPECT_EQ(plat::ShownHeight(), 0);
    EXPECT_EQ(plat::ShownRgb(0, 0), 0u);
    std::string error;
    EXPECT_FALSE(plat::DumpShownBmp(::testing::TempDir() + "never.bmp", &error));
    EXPECT_NE(error.find("never.bmp"), std::string::npos);
}

TEST_F(CaptureShown, APaletteChangeAloneChangesTheShownPicture) {
    Open(320, 240);
    DrawAndFlip();
    ASSERT_EQ(plat::ShownWidth(), 320);
    ASSERT_EQ(plat::ShownHeight(), 240);
    // Index (5 + 0) & 255 = 5, shown in the colour of Ramp(5).
    EXPECT_EQ(plat::ShownIndex(5, 0), 5);
    EXPECT_EQ(plat::ShownRgb(5, 0), Rgb(Ramp(5)));
    const uint64_t before = plat::ShownHash();

    const PaletteEntry red = {255, 0, 0, 0};
    // Entry 5 changes without another present. The count stays 1, yet the shown colour changes, so
    // the shown colours follow the attached palette at once. (4, 1) also has index 5.
    plat::SetEntries(palette, 5, 1, &red);
    EXPECT_EQ(plat::PresentCount(), 1);
    EXPECT_EQ(plat::ShownIndex(5, 0), 5);
    EXPECT_EQ(plat::ShownRgb(5, 0), 0xFF0000u);
    EXPECT_EQ(plat::ShownRgb(4, 1), 0xFF0000u);
    EXPECT_NE(plat::ShownHash(), before);

    const PaletteEntry old = Ramp(5);
    // Putting the old colour back gives the old hash again, so the hash depends on what is shown
    // now.
    plat::SetEntries(palette, 5, 1, &old);
    EXPECT_EQ(plat::ShownHash(), before);
}

TEST_F(CaptureShown, OutsideThePictureReadsZero) {
    Open(320, 240);
    DrawAndFlip();
    // One step past each edge; (319, 240) is in range across but one row too low.
    const int points[][2] = {{-1, 0}, {0, -1}, {320, 0}, {0, 240}, {319, 240}};
    for (const auto& p : points) {
        EXPECT_EQ(plat::ShownIndex(p[0], p[1]), 0) << p[0] << "," << p[1];
        EXPECT_EQ(plat::ShownRgb(p[0], p[1]), 0u) << p[0] << "," << p[1];
    }
    // The last pixel in range holds (319 + 239) & 255 = 46.
    EXPECT_EQ(plat::ShownIndex(319, 239), static_cast<uint8_t>(319 + 239));
}

TEST_F(CaptureShown, LargeModeShowsTheWholePrimary) {
    Open(640, 480);
    DrawAndFlip();
    EXPECT_EQ(plat::ShownWidth(), 640);
    EXPECT_EQ(plat::ShownHeight(), 480);
    // (639 + 479) & 255 = 94, so the whole 640 x 480 primary is captured.
    EXPECT_EQ(plat::ShownIndex(639, 479), static_cast<uint8_t>(639 + 479));
}

TEST_F(CaptureShown, HashFollowsPixelsAndSize) {
    Open(320, 240);
    DrawAndFlip();
    const uint64_t first = plat::ShownHash();
    plat::Flip(true);
    EXPECT_EQ(plat::ShownHash(), first);  // same picture, same hash
    // A one-pixel rectangle at the bottom-right corner, whose index 46 becomes 0.
    plat::ColorFill(back, {319, 239, 320, 240}, 0);
    plat::Flip(true);
    EXPECT_NE(plat::ShownHash(), first);  // one pixel changed

    // Two black pictures of different sizes differ.
    plat::ReleaseDisplay();
    // With the palette released, the displays created below have none attached, so both pictures
    // are black and only their sizes differ.
    plat::ReleasePalette(palette);
    ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back));
    plat::Flip(true);
    const uint64_t small = plat::ShownHash();
    plat::ReleaseDisplay();
    ASSERT_TRUE(plat::CreateDisplay({640, 480, 3, false}, &primary, &back));
    plat::Flip(true);
    EXPECT_NE(plat::ShownHash(), small);
}

TEST_F(CaptureShown, WithoutAPaletteThePictureIsBlack) {
    ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back));
    DrawAndFlip();
    // The index is kept, but with no palette attached every colour reads as 0.
    EXPECT_EQ(plat::ShownIndex(7, 0), 7);
    EXPECT_EQ(plat::ShownRgb(7, 0), 0u);
}

// Once nothing is attached any more, the last picture keeps the colours it was shown with.
TEST_F(CaptureShown, EndingTheAttachmentKeepsTheLastColours) {
    const char* ways[] = {"detach", "release palette", "release display"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        // Each way starts from program-start state, so the previous iteration's release does not
        // carry over.
        plat::ResetAllState();
        Open(320, 240);
        DrawAndFlip();
        const PaletteEntry green = {0, 255, 0, 0};
        plat::SetEntries(palette, 9, 1, &green);  // after the present: shown at once
        const uint64_t shown = plat::ShownHash();
        if (std::string(way) == "detach") plat::AttachPalette(primary, Palette{});
        if (std::string(way) == "release palette") plat::ReleasePalette(palette);
        if (std::string(way) == "release display") plat::ReleaseDisplay();
        // The green was set after the present and so was shown; it must survive whichever way the
        // attachment ends.
        EXPECT_EQ(plat::ShownRgb(9, 0), 0x00FF00u);
        EXPECT_EQ(plat::ShownHash(), shown);
    }
}

TEST_F(CaptureShown, AttachingAnotherPaletteRecoloursAtOnce) {
    Open(320, 240);
    DrawAndFlip();
    PaletteEntry grey[256];
    for (int i = 0; i < 256; ++i)
        grey[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    const Palette other = plat::CreatePalette(grey);
    plat::AttachPalette(back, other);  // only the primary takes a palette
    EXPECT_EQ(plat::ShownRgb(3, 0), Rgb(Ramp(3)));
    plat::AttachPalette(primary, other);
    // Grey entry 3 is (3, 3, 3), and attaching to the primary recolours without a new present.
    EXPECT_EQ(plat::ShownRgb(3, 0), 0x030303u);
}

TEST(CaptureHooks, FailNextLockFailsExactlyOneLock) {
    const Surface s = plat::CreateSurface(4, 4);
    // Arms a one-shot failure: only the next Lock fails, leaving pixels null, and the one after
    // succeeds.
    plat::FailNextLock();
    plat::LockedSurface l;
    EXPECT_FALSE(plat::Lock(s, &l));
    EXPECT_EQ(l.pixels, nullptr);
    EXPECT_TRUE(plat::Lock(s, &l));
    EXPECT_NE(l.pixels, nullptr);
}

TEST(CaptureHooks, ResetRestoresProgramStart) {
    Surface primary, back;
    ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back));
    const Surface sheet = plat::CreateSurface(8, 8);
    const Palette palette = plat::CreatePalette();
    plat::AttachPalette(primary, palette);
    plat::Flip(true);
    plat::FailNextLock();

    // Drops the display, every surface, the present record and the armed lock failure. The final
    // CreateDisplay shows that a display can be made again afterwards.
    plat::ResetAllState();
    EXPECT_FALSE(plat::DisplayExists());
    EXPECT_FALSE(plat::SurfaceAlive(primary));
    EXPECT_FALSE(plat::SurfaceAlive(sheet));
    EXPECT_EQ(plat::PresentCount(), 0);
    EXPECT_EQ(plat::LastPresentKind(), plat::PresentKind::None);
    EXPECT_EQ(plat::ShownWidth(), 0);
    const Surface fresh = plat::CreateSurface(8, 8);
    plat::LockedSurface l;
    EXPECT_TRUE(plat::Lock(fresh, &l));  // the hook was disarmed
    ASSERT_TRUE(plat::CreateDisplay({}, &primary, &back));
}

// The written BMP, read back field by field.
struct Bmp {
    std::vector<uint8_t> bytes;
    // Little-endian readers over the file bytes; I32 reinterprets the width and height fields,
    // which are signed in BMP.
    uint32_t U16(size_t at) const { return bytes[at] | (bytes[at + 1] << 8); }
    uint32_t U32(size_t at) const { return U16(at) | (U16(at + 2) << 16); }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
};

Bmp ReadBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty vector, which then fails the size check in ExpectValid8BitBmp.
    return Bmp{std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})};
}

// Checks the headers and colour table, then returns the pixel at (x, y) of the top-down picture.
void ExpectValid8BitBmp(const Bmp& bmp, int32_t width, int32_t height, const PaletteEntry* colours) {
    // A 14-byte file header, a 40-byte info header and a 256-entry colour table of 4 bytes each
    // put the pixels at 54 + 1024 = 1078.
    ASSERT_GE(bmp.bytes.size(), 1078u);
    EXPECT_EQ(bmp.bytes[0], 'B');
    EXPECT_EQ(bmp.bytes[1], 'M');
    // Each stored row is rounded up to a multiple of 4 bytes: width 5 gives 8 and width 320 stays
    // 320. A 320 x 240 dump is therefore 1078 + 76800 = 77878 bytes.
    const uint32_t row = (static_cast<uint32_t>(width) + 3) / 4 * 4;
    EXPECT_EQ(bmp.U32(2), bmp.bytes.size());
    EXPECT_EQ(bmp.bytes.size(), 1078u + row * height);
    EXPECT_EQ(bmp.U32(10), 1078u);  // pixel data after the 256-colour table
    EXPECT_EQ(bmp.U32(14), 40u);
    EXPECT_EQ(bmp.I32(18), width);
    EXPECT_EQ(bmp.I32(22), height);  // positive: bottom-up rows
    // One plane, 8 bits per pixel, compression 0 (uncompressed) and 256 colours used, each at its
    // fixed info-header offset.
    EXPECT_EQ(bmp.U16(26), 1u);
    EXPECT_EQ(bmp.U16(28), 8u);
    EXPECT_EQ(bmp.U32(30), 0u);
    EXPECT_EQ(bmp.U32(46), 256u);
    for (int i = 0; i < 256; ++i) {
        const size_t at = 54 + 4 * i;
        // Colour table entries are stored blue, green, red, then a zero byte.
        EXPECT_EQ(bmp.bytes[at + 0], colours[i].blue) << i;
        EXPECT_EQ(bmp.bytes[at + 1], colours[i].green) << i;
        EXPECT_EQ(bmp.bytes[at + 2], colours[i].red) << i;
        EXPECT_EQ(bmp.bytes[at + 3], 0) << i;
    }
}

uint8_t BmpPixel(const Bmp& bmp, int32_t width, int32_t height, int32_t x, int32_t y) {
    const uint32_t row = (static_cast<uint32_t>(width) + 3) / 4 * 4;
    // Rows are stored bottom-up, so picture row y is file row height - 1 - y. For width 5 and
    // height 3, pixel (0, 0) is at 1078 + 2 * 8 = 1094.
    return bmp.bytes[1078 + (height - 1 - y) * row + x];
}

TEST_F(CaptureShown, DumpWritesTheShownPictureAsAn8BitBmp) {
    Open(320, 240);
    DrawAndFlip();
    const PaletteEntry blue = {0, 0, 255, 0};
    plat::SetEntries(palette, 255, 1, &blue);  // the dump uses the colours shown now
    const std::string path = ::testing::TempDir() + "capture_dump.bmp";
    std::string error;
    ASSERT_TRUE(plat::DumpShownBmp(path, &error)) << error;
    const Bmp bmp = ReadBmp(path);
    PaletteEntry colours[256];
    // Reads the palette back after the change, so the expected table includes the blue at 255.
    plat::GetEntries(palette, 0, 256, colours);
    ExpectValid8BitBmp(bmp, 320, 240, colours);
    // The blue byte of colour table entry 255.
    EXPECT_EQ(bmp.bytes[54 + 4 * 255 + 0], 255);
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) wrong += BmpPixel(bmp, 320, 240, x, y) != plat::ShownIndex(x, y);
    EXPECT_EQ(wrong, 0);
    std::remove(path.c_str());
}

TEST_F(CaptureShown, ADumpOntoAFifoIsRefusedAndAFailedDumpKeepsTheFileThatWasThere) {
    Open(320, 240);
    DrawAndFlip();
    const std::string fifo = ::testing::TempDir() + "capture_dump_fifo.bmp";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // In a child with an alarm: a plain open would wait there for a reader that never comes.
    const pid_t child = ::fork();
    // Child only: alarm(20) ends it by a signal if the dump blocks, which fails the exited-with-0
    // check. _exit skips the test framework's exit handling in the child.
    if (child == 0) {
        ::alarm(20);
        std::string why;
        const bool refused = !plat::DumpShownBmp(fifo, &why) && why.find(fifo) != std::string::npos &&
                             why.find("not a regular file") != std::string::npos;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused at once, naming the FIFO";
    struct stat st;
    // The refused dump must leave the FIFO itself in place.
    EXPECT_TRUE(::stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    std::remove(fifo.c_str());

    std::string error;

    // The disk fills up half way through the picture: the old file stays whole.
    const std::string path = ::testing::TempDir() + "capture_dump_kept.bmp";
    std::ofstream(path, std::ios::binary) << "the dump before";
    bool written = true;
    {
        // The 1000-byte limit is far below the 77878-byte dump, so the write fails part way. The
        // limit lasts only for this block, so the file can be read back afterwards.
        const TFileSizeLimit diskFull(1000);
        ASSERT_TRUE(diskFull.Active());
        written = plat::DumpShownBmp(path, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "the dump before");
    std::remove(path.c_str());
}

TEST(CaptureBmp, RowsArePaddedToFourBytes) {
    // Three rows stored 8 bytes apart, with 5 pixels used in each; the trailing zeros lie outside
    // the picture.
    const uint8_t pixels[3][8] = {
        {1, 2, 3, 4, 5, 0, 0, 0}, {6, 7, 8, 9, 10, 0, 0, 0}, {11, 12, 13, 14, 15, 0, 0, 0}};
    PaletteEntry colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = Ramp(i);
    const std::string path = ::testing::TempDir() + "capture_padding.bmp";
    std::string error;
    // After the pixels come the source row stride 8, the width 5 and the height 3. The written
    // rows are also 8 bytes, (5 + 3) / 4 * 4.
    ASSERT_TRUE(plat::detail::WriteIndexedBmp(path, &pixels[0][0], 8, 5, 3, colours, &error)) << error;
    const Bmp bmp = ReadBmp(path);
    ExpectValid8BitBmp(bmp, 5, 3, colours);
    // Bottom row first, each row 5 pixels and 3 zero bytes.
    const std::vector<uint8_t> data(bmp.bytes.begin() + 1078, bmp.bytes.end());
    EXPECT_EQ(data, (std::vector<uint8_t>{11, 12, 13, 14, 15, 0, 0, 0, 6, 7, 8, 9,
                                          10, 0,  0,  0,  1,  2, 3, 4, 5, 0, 0, 0}));
    std::remove(path.c_str());
}

TEST(CaptureBmp, UnwritablePathFailsNamingIt) {
    const uint8_t pixels[4] = {};
    PaletteEntry colours[256];
    std::string error;
    const std::string path = ::testing::TempDir() + "no_such_folder/x.bmp";
    // The folder does not exist, so the file cannot be created, and the error must name the path.
    EXPECT_FALSE(plat::detail::WriteIndexedBmp(path, pixels, 4, 4, 1, colours, &error));
    EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
