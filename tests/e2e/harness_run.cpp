/*
 * Runs the battle harness in-process the way a fresh process would, and captures what it printed.
 * RunHarness resets program state, sets the data folder and registers the fighters, then sends the
 * harness's output and errors to temporary files and reads them back as strings. The keeping
 * variants install an AfterFrame hook that counts round frames in file-level globals and copies
 * the displayed picture for one frame or a range. Only one such run can be in progress at a time,
 * and the globals point at the caller's storage only while its run lasts. PlayerOneRoundFrames
 * builds a scripted headless match on these, and FighterPixels and ReadBmpPicture turn pictures
 * into things a test can count or compare.
 */
#include "tests/e2e/harness_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/capture.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "render/bmp_format.h"

namespace {

// Reads the whole file from its start in 4096-byte pieces and then closes it, so the caller must
// not use the file afterwards. A null file gives an empty string.
std::string ReadBack(std::FILE* f) {
    std::string text;
    if (f == nullptr) return text;
    std::rewind(f);
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// The round frame RunHarnessKeepingRoundFrame waits for, and where it keeps what it sees.
int64_t KeptRoundFrame = 0;
// Shared by both keeping hooks and reset by the run that installs one. It counts Round-tagged
// frames from 1 over the whole match.
int64_t RoundFramesSeen = 0;
// Null outside RunHarnessKeepingRoundFrame, so the hook does nothing when no such run has pointed
// it at storage.
TShownRoundFrame* KeptShown = nullptr;

// Copies row by row, top first, so pixel (x, y) sits at y*Width+x in both vectors. Clearing first
// lets a kept picture be refilled.
void KeepShownPicture(TRgbPicture* out) {
    out->Width = plat::ShownWidth();
    out->Height = plat::ShownHeight();
    out->Rgb.clear();
    out->Indices.clear();
    for (int32_t y = 0; y < out->Height; ++y) {
        for (int32_t x = 0; x < out->Width; ++x) {
            out->Rgb.push_back(plat::ShownRgb(x, y));
            out->Indices.push_back(plat::ShownIndex(x, y));
        }
    }
}

void KeepRoundFrame(TFrameTag tag) {
    if (tag != TFrameTag::Round || KeptShown == nullptr) return;
    ++RoundFramesSeen;
    // With KeptRoundFrame 5, PresentsBefore is read at the end of round frame 4 and Presents at
    // the end of frame 5, so a test can tell whether frame 5 presented. With frame 1,
    // PresentsBefore stays -1.
    if (RoundFramesSeen == KeptRoundFrame - 1) KeptShown->PresentsBefore = plat::PresentCount();
    if (RoundFramesSeen != KeptRoundFrame) return;
    KeptShown->Presents = plat::PresentCount();
    KeepShownPicture(&KeptShown->Picture);
}

// The round frames RunHarnessKeepingRoundFrames keeps, and where.
int64_t KeptFirst = 0;
int64_t KeptLast = -1;
std::vector<TRgbPicture>* KeptRange = nullptr;

void KeepRoundFrameRange(TFrameTag tag) {
    if (tag != TFrameTag::Round || KeptRange == nullptr) return;
    ++RoundFramesSeen;
    // Frames outside the range are counted but not copied. With first 300 and last 419, the vector
    // gets 120 pictures, and entry k is round frame 300+k.
    if (RoundFramesSeen < KeptFirst || RoundFramesSeen > KeptLast) return;
    KeptRange->emplace_back();
    KeepShownPicture(&KeptRange->back());
}

}  // namespace

THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder,
                          TRegisterFighters registerFighters) {
    // The reset comes first, so state left by an earlier in-process run cannot reach this one.
    plat::ResetAllState();
    plat::SetDataFolder(dataFolder);
    registerFighters();
    // These are anonymous temporary files, which ReadBack rewinds, reads and closes once the
    // harness returns.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    THarnessOutput result;
    result.Status = RunBattleHarness(options, out, err, "battle");
    result.Out = ReadBack(out);
    result.Err = ReadBack(err);
    return result;
}

void ExpectMatchResultTheSameEveryTime(TBattleOptions o, const std::string& dataFolder,
                                       TRegisterFighters registerFighters) {
    // Forced on because the three runs are compared on their printed bytes.
    o.Digest = true;
    const THarnessOutput a = RunHarness(o, dataFolder, registerFighters);
    ASSERT_EQ(a.Status, 0) << a.Err;
    EXPECT_EQ(a.Err, "");
    const bool result = a.Out.find("\nresult: player 1 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: player 2 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: draw\n") != std::string::npos;
    EXPECT_TRUE(result) << a.Out.substr(a.Out.rfind("result:"));
    EXPECT_NE(a.Out.find("\nrounds played: "), std::string::npos);

    const THarnessOutput b = RunHarness(o, dataFolder, registerFighters);
    EXPECT_EQ(a.Out, b.Out);

    // o is a copy, so changing FrameSkip here leaves the caller's options as they were.
    o.FrameSkip = 2;
    const THarnessOutput skipping = RunHarness(o, dataFolder, registerFighters);
    EXPECT_EQ(a.Out, skipping.Out);
}

THarnessOutput RunHarnessKeepingRoundFrame(TBattleOptions options, const std::string& dataFolder,
                                           TRegisterFighters registerFighters, int64_t frame,
                                           TShownRoundFrame* shown) {
    *shown = TShownRoundFrame{};
    // This replaces any AfterFrame hook the caller had set.
    options.AfterFrame = KeepRoundFrame;
    KeptRoundFrame = frame;
    RoundFramesSeen = 0;
    KeptShown = shown;
    THarnessOutput result = RunHarness(options, dataFolder, registerFighters);
    // Unset after the run so the global never outlives the caller's storage.
    KeptShown = nullptr;
    return result;
}

THarnessOutput RunHarnessKeepingRoundFrames(TBattleOptions options, const std::string& dataFolder,
                                            TRegisterFighters registerFighters, int64_t first, int64_t last,
                                            std::vector<TRgbPicture>* shown) {
    shown->clear();
    options.AfterFrame = KeepRoundFrameRange;
    KeptFirst = first;
    KeptLast = last;
    RoundFramesSeen = 0;
    KeptRange = shown;
    THarnessOutput result = RunHarness(options, dataFolder, registerFighters);
    KeptRange = nullptr;
    return result;
}

std::vector<TRgbPicture> PlayerOneRoundFrames(int32_t fighter, const std::string& script,
                                              const std::string& dataFolder,
                                              TRegisterFighters registerFighters, int64_t first,
                                              int64_t last) {
    TBattleOptions o;
    o.Fighters[0] = fighter;
    o.Fighters[1] = kHarnessDefaultFighter;
    o.ComputerSides = 0;
    o.Scripts[0] = dataFolder + "/p1.script";
    o.Scripts[1] = dataFolder + "/p2.script";
    // Each temporary ofstream is flushed and closed at the end of its statement, so both scripts
    // are on disk before the harness reads them.
    std::ofstream(o.Scripts[0]) << script;
    std::ofstream(o.Scripts[1]) << "0 none\n";
    o.Backend = TBackendChoice::Headless;
    o.FrameCap = last + 2;
    std::vector<TRgbPicture> frames;
    const THarnessOutput r =
        RunHarnessKeepingRoundFrames(o, dataFolder, registerFighters, first, last, &frames);
    EXPECT_EQ(r.Status, 0) << r.Err;
    return frames;
}

int32_t FighterPixels(const TRgbPicture& picture, int32_t side) {
    int32_t n = 0;
    // Counts indices strictly inside the side's block of 32. For side 1 that is 33 to 63, leaving
    // out 32 and 64.
    for (const uint8_t i : picture.Indices) n += i > 32 * side && i < 32 * side + 32;
    return n;
}

bool ReadBmpPicture(const std::string& path, TRgbPicture* out, std::string* why) {
    std::vector<uint8_t> bytes;
    // The read is bounded by the platform's default size limit, and any failure leaves its reason
    // in why.
    if (!plat::ReadRegularFile(path, plat::kDefaultMaxFileBytes, &bytes, why)) return false;
    asset::TIndexedImage image;
    if (!asset::DecodeIndexedBmp(bytes, &image, why)) return false;
    out->Width = image.Width;
    out->Height = image.Height;
    out->Indices = image.Pixels;
    out->Rgb.clear();
    for (const uint8_t index : image.Pixels) {
        // Each index is looked up in the image's colour table and packed as 0xRRGGBB. For example,
        // red 0x12, green 0x34 and blue 0x56 give 0x123456.
        const asset::TBmpColor& c = image.Table.Colors[index];
        out->Rgb.push_back((uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue);
    }
    return true;
}
