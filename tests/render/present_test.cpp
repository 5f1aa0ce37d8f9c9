// The end of a frame: frame skip, pacing on the virtual clock, the 640 x 480 enlargers, the centred
// picture, scanlines and the three present forms.
#include "render/present.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/primitives.h"
#include "tests/render/canvas.h"
#include "tests/render/display_modes.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;

// ---- Frame skip ----

TEST(Present, IsDrawFrameByFrameSkip) {
    struct TCase {
        uint8_t skip;
        int32_t counter;
        bool drawn;
    };
    // Skip 0 and 1 draw every frame. For skip n ≥ 2 a frame is drawn when the counter is a
    // multiple of n. So with skip 2, 65999 is skipped and −2 drawn; with skip 3, 3 and 6 are drawn
    // and 4 and 5 skipped; and 255 is drawn under skip 255.
    const TCase cases[] = {
        {0, 0, true},  {0, 1, true},  {0, 7, true},   {1, 0, true},      {1, 1, true},     {1, 29999, true},
        {2, 0, true},  {2, 1, false}, {2, 2, true},   {2, 65999, false}, {3, 3, true},     {3, 4, false},
        {3, 5, false}, {3, 6, true},  {2, -1, false}, {2, -2, true},     {255, 255, true}, {255, 254, false},
    };
    for (const TCase& c : cases) {
        Settings.FrameSkip = c.skip;
        FrameCounter = c.counter;
        EXPECT_EQ(IsDrawFrame(), c.drawn) << "skip " << int{c.skip} << " counter " << c.counter;
    }
}

TEST(Present, SkippedFramesAreNotPresented) {
    struct TCase {
        uint8_t skip;
        std::vector<int64_t> presentsAfterEachFrame;
    };
    // Counts are cumulative. Skip 2 presents on frames 0, 2 and 4, giving 1, 1, 2, 2, 3, 3. Skip 3
    // presents on frames 0 and 3.
    const TCase cases[] = {
        {2, {1, 1, 2, 2, 3, 3}},
        {1, {1, 2, 3, 4, 5, 6}},
        {0, {1, 2, 3, 4, 5, 6}},
        {3, {1, 1, 1, 2, 2, 2}},
    };
    for (const TCase& c : cases) {
        modes::InMode(0, [&] {
            Settings.FrameSkip = c.skip;
            const int64_t before = plat::PresentCount();
            for (int32_t frame = 0; frame < 6; ++frame) {
                FrameCounter = frame;
                // PresentDrawnFrame reads DrawThisFrame, not the counter, so the flag is set from
                // IsDrawFrame for each frame.
                DrawThisFrame = IsDrawFrame() ? 1 : 0;
                PresentDrawnFrame(TPresentForm::Flip);
                EXPECT_EQ(plat::PresentCount() - before, c.presentsAfterEachFrame[frame])
                    << "skip " << int{c.skip} << " frame " << frame;
            }
        });
    }
}

// ---- Pacing ----

TEST(Present, PaceWaitEndsAtTheFirstMillisecondOfTheSlot) {
    struct TCase {
        uint8_t speed;
        int32_t index;
        uint64_t endsAt;  // ms after the second's start
    };
    // The wait ends at ceil(1000 × index / speed). For example 60, 1 → 16.7 → 17; 60, 59 → 983.3 →
    // 984; 120, 1 → 8.3 → 9; 54, 1 → 18.5 → 19; 90, 89 → 988.9 → 989.
    const TCase cases[] = {
        {60, 0, 0},  {60, 1, 17}, {60, 30, 500}, {60, 59, 984}, {120, 60, 500},
        {120, 1, 9}, {54, 1, 19}, {100, 7, 70},  {75, 3, 40},   {90, 89, 989},
    };
    for (const TCase& c : cases) {
        Settings.GameSpeed = c.speed;
        // RestartPacing sets PaceSecondStart to the current virtual time, which the next line
        // checks.
        RestartPacing();
        const uint64_t start = plat::NowMs();
        EXPECT_EQ(PaceSecondStart, start);
        PaceFrameIndex = c.index;
        PaceFrame();
        EXPECT_EQ(plat::NowMs() - start, c.endsAt) << "speed " << int{c.speed} << " index " << c.index;
    }
}

TEST(Present, PacingLaysEachSecondOverTheClockWithoutCarryingLateness) {
    Settings.GameSpeed = 60;
    RestartPacing();
    const uint64_t start = plat::NowMs();
    // A whole second on time: frame k may begin at ceil(1000 k / 60).
    for (int32_t k = 0; k < 60; ++k) {
        EXPECT_EQ(PaceFrameIndex, k);
        PaceFrame();
        EXPECT_EQ(plat::NowMs() - start, static_cast<uint64_t>((1000 * k + 59) / 60)) << "frame " << k;
    }
    // The last slot starts the next second where it ended.
    EXPECT_EQ(PaceFrameIndex, 0);
    EXPECT_EQ(PaceSecondStart, start + 984);

    // Late frames do not wait; the second that follows starts when the late one ended.
    plat::WaitUntil(PaceSecondStart + 700);
    PaceFrameIndex = 30;
    PaceFrame();
    EXPECT_EQ(plat::NowMs(), start + 984 + 700);
    EXPECT_EQ(PaceFrameIndex, 31);
    // Slot 59 is reached 2500 ms after the second began, and the next second starts at that late
    // time. Slot 0 of it needs no wait, and slot 1 waits its 17 ms.
    plat::WaitUntil(start + 984 + 2500);
    PaceFrameIndex = 59;
    PaceFrame();
    EXPECT_EQ(PaceFrameIndex, 0);
    EXPECT_EQ(PaceSecondStart, start + 984 + 2500);
    PaceFrame();
    PaceFrame();
    EXPECT_EQ(plat::NowMs(), start + 984 + 2500 + 17);
}

TEST(Present, ExitRequestEndsThePacingWait) {
    // Asked for directly, or by closing the window, which the wait's message servicing sees.
    for (const char* script : {"", "0 close\n"}) {
        plat::ResetAllState();
        Settings.GameSpeed = 60;
        RestartPacing();
        // An empty script requests the exit directly; the other entry loads a scripted input that
        // closes the window, seen by the wait's message servicing.
        if (script[0] == '\0') {
            plat::RequestExit();
        } else {
            std::string error;
            ASSERT_TRUE(plat::LoadInputScriptText(script, "exit", &error)) << error;
        }
        const uint64_t start = plat::NowMs();
        PaceFrameIndex = 30;
        PaceFrame();
        // Slot 30 would wait 500 ms, yet no virtual time passes, while the index still advances to
        // 31.
        EXPECT_EQ(plat::NowMs(), start) << script;
        EXPECT_EQ(PaceFrameIndex, 31);
        EXPECT_TRUE(plat::ExitRequested());
    }
}

TEST(Present, SpeedZeroNeverWaits) {
    Settings.GameSpeed = 0;
    RestartPacing();
    const uint64_t start = plat::NowMs();
    PaceFrameIndex = 5;
    PaceFrame();
    EXPECT_EQ(plat::NowMs(), start);
    // With speed 0 the index goes back to 0 instead of advancing to 6.
    EXPECT_EQ(PaceFrameIndex, 0);
}

// ---- Scanlines ----

TEST(Present, FillScanlinesRowsByStep) {
    struct TCase {
        uint8_t use640;
        uint8_t step;
        int32_t every;  // filled rows are 0, every, 2 every, ... below height div every x every
    };
    // Step 0 fills like step 1. Only rows below (height / every) × every are filled. With height
    // 240 and step 7, rows = 34, so row 231 is filled but row 238 is not. With height 480 and step
    // 255 only row 0 is.
    const TCase cases[] = {{1, 0, 1}, {1, 1, 1},     {1, 2, 2}, {1, 3, 3},
                           {1, 7, 7}, {1, 255, 255}, {0, 2, 2}, {0, 0, 1}};
    for (const TCase& c : cases) {
        modes::InMode(c.use640, [&] {
            SCOPED_TRACE("step " + std::to_string(c.step));
            // A busy picture under the scanlines makes any changed pixel in an unfilled row show.
            const TImage before = canvas::Busy(ScreenWidth, ScreenHeight, 4);
            canvas::Write(BackBuffer, before);
            DrawThisFrame = 1;
            FillScanlines(c.step, 239);
            const TImage got = canvas::Read(BackBuffer);
            const int32_t rows = ScreenHeight / c.every;
            int32_t wrong = 0;
            for (int32_t y = 0; y < ScreenHeight; ++y) {
                const bool filled = y % c.every == 0 && y / c.every < rows;
                for (int32_t x = 0; x < ScreenWidth; ++x)
                    wrong += got.At(x, y) != (filled ? 239 : before.At(x, y));
            }
            EXPECT_EQ(wrong, 0);
        });
    }
}

TEST(Present, FillScanlinesOnlyOnDrawnFrames) {
    modes::InMode(1, [&] {
        const TImage before = canvas::Busy(640, 480, 4);
        canvas::Write(BackBuffer, before);
        DrawThisFrame = 0;
        FillScanlines(2, 239);
        EXPECT_SAME_PICTURE(before, canvas::Read(BackBuffer));
    });
}

// ---- Enlargers ----

TImage Doubled(const TImage& picture) {
    // Plain nearest-neighbour doubling: each output pixel takes the source pixel at half its
    // coordinates.
    TImage out = canvas::Blank(640, 480);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) out.At(x, y) = picture.At(x / 2, y / 2);
    return out;
}

// The edge-enhancing enlargement by its four rules as stated, neighbours outside the picture counting as
// the pixel itself.
TImage Scale2xReference(const TImage& picture) {
    TImage out = canvas::Blank(640, 480);
    // E is the centre and B, D, F, H are the pixels above, left, right and below. Each quarter
    // takes the neighbour shared by its two adjacent sides when they are equal and the opposite
    // pairs differ; otherwise it takes E.
    auto p = [&](int32_t x, int32_t y, uint8_t e) {
        return x < 0 || x >= 320 || y < 0 || y >= 240 ? e : picture.At(x, y);
    };
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 320; ++x) {
            const uint8_t e = picture.At(x, y);
            const uint8_t b = p(x, y - 1, e), d = p(x - 1, y, e), f = p(x + 1, y, e), h = p(x, y + 1, e);
            out.At(2 * x, 2 * y) = b == d && b != f && h != d ? d : e;
            out.At(2 * x + 1, 2 * y) = b == f && b != d && h != f ? f : e;
            out.At(2 * x, 2 * y + 1) = h == d && b != d && h != f ? d : e;
            out.At(2 * x + 1, 2 * y + 1) = h == f && h != d && b != f ? f : e;
        }
    }
    return out;
}

// A picture in the top-left corner of a 640 x 480 back buffer whose other pixels, and the work surfaces,
// hold outside, so reading past the picture shows.
TImage PutPicture(const TImage& picture, uint8_t outside) {
    // The rest of the back buffer and both work surfaces hold the outside colour, so an enlarger
    // reading past 320 × 240 puts that colour into its result.
    TImage back = canvas::Blank(640, 480, outside);
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) back.At(x, y) = picture.At(x, y);
    canvas::Write(BackBuffer, back);
    canvas::Write(Scale2xSurface, canvas::Blank(640, 480, outside));
    canvas::Write(ZoomSurface, canvas::Blank(320, 240, outside));
    return back;
}

TImage FewColours(uint32_t seed, const std::vector<uint8_t>& colours) {
    TImage image = canvas::Blank(320, 240);
    // Each pixel takes one linear congruential step. Its top 8 bits, modulo the number of colours,
    // pick the colour, so each seed gives the same image every run.
    uint32_t r = seed;
    for (uint8_t& p : image.Pixels) {
        r = r * 1664525u + 1013904223u;
        p = colours[(r >> 24) % colours.size()];
    }
    return image;
}

TEST(Present, PixelDoubleCopiesEachPixelToATwoByTwoBlock) {
    modes::InMode(1, [&] {
        const TImage picture = canvas::Busy(320, 240, 8);
        PutPicture(picture, 7);
        PresentPixelDouble();
        EXPECT_SAME_PICTURE(Doubled(picture), canvas::Read(BackBuffer));
    });
}

TEST(Present, Scale2xFollowsItsFourRulesUpToTheBorders) {
    struct TCase {
        uint32_t seed;
        std::vector<uint8_t> colours;
    };
    // Few colours make equal neighbours common; 7 is also what lies outside the picture.
    const TCase cases[] = {{1, {0, 5, 7}}, {2, {3, 7}}, {3, {0, 5}}, {4, {1, 2, 3, 4, 5, 6}}};
    modes::InMode(1, [&] {
        for (const TCase& c : cases) {
            SCOPED_TRACE("seed " + std::to_string(c.seed));
            const TImage picture = FewColours(c.seed, c.colours);
            PutPicture(picture, 7);
            PresentScale2x();
            EXPECT_SAME_PICTURE(Scale2xReference(picture), canvas::Read(BackBuffer));
        }
    });
}

TEST(Present, Scale2xRoundsCornersOfTouchingPixels) {
    modes::InMode(1, [&] {
        TImage picture = canvas::Blank(320, 240);
        // At (5, 4), F and H are both 1 while B and D are 0, so the lower-right quarter (11, 9)
        // takes 1. At (6, 5), B and D are 1, so the upper-left quarter (12, 10) does. Everything
        // else is plain doubling.
        picture.At(6, 4) = 1;
        picture.At(5, 5) = 1;
        PutPicture(picture, 0);
        PresentScale2x();
        TImage want = canvas::Blank(640, 480);
        for (int32_t j = 0; j < 2; ++j)
            for (int32_t i = 0; i < 2; ++i) {
                want.At(12 + i, 8 + j) = 1;
                want.At(10 + i, 10 + j) = 1;
            }
        want.At(11, 9) = 1;
        want.At(12, 10) = 1;
        EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer));
    });
}

TEST(Present, Scale2xWithoutEqualNeighboursIsPixelDoubling) {
    modes::InMode(1, [&] {
        TImage picture = canvas::Blank(320, 240);
        // Across neighbours differ by 1 and down by 2 (mod 5): no two of B, D, F, H are equal.
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) picture.At(x, y) = static_cast<uint8_t>(1 + (x + 2 * y) % 5);
        // The outside colour 9 lies outside the picture's colours 1..5, so a read past the picture
        // would show.
        PutPicture(picture, 9);
        PresentScale2x();
        EXPECT_SAME_PICTURE(Doubled(picture), canvas::Read(BackBuffer));
    });
}

TEST(Present, CopyToZoomSurfaceKeepsToThePictureAndWholeWords) {
    struct TCase {
        const char* name;
        int32_t x, y;
        TRect rect;
        bool copies;
        int32_t dstX = 0, dstY = 0, srcX = 0, srcY = 0, w = 0, h = 0;  // what lands where when it copies
    };
    // Rects read as left, top, right, bottom. Copies happen only for widths that are a multiple of
    // 4 after cutting: widths 8 and 4 copy, widths 6 and 10 copy nothing. A destination past the
    // edge is cut; a source outside the 320 × 240 picture copies nothing.
    const TCase cases[] = {
        {"whole picture", 0, 0, {0, 0, 320, 240}, true, 0, 0, 0, 0, 320, 240},
        {"small block", 10, 20, {4, 8, 12, 16}, true, 10, 20, 4, 8, 8, 8},
        {"width 6", 0, 0, {0, 0, 6, 10}, false},
        {"empty", 0, 0, {0, 0, 0, 10}, false},
        {"cut at the left to 8", -4, 0, {0, 0, 12, 4}, true, 0, 0, 4, 0, 8, 4},
        {"cut at the left to 10", -2, 0, {0, 0, 12, 4}, false},
        {"cut at the right to 4", 316, 0, {0, 0, 8, 4}, true, 316, 0, 0, 0, 4, 4},
        {"cut at the bottom", 0, 236, {0, 0, 4, 8}, true, 0, 236, 0, 0, 4, 4},
        {"source past column 320", 0, 0, {316, 0, 324, 4}, false},
        {"source above row 0", 0, 0, {0, -4, 4, 4}, false},
        {"source past its last row", 0, 0, {0, 236, 4, 244}, false},
        {"wholly outside", 400, 0, {0, 0, 8, 8}, false},
    };
    modes::InMode(0, [&] {
        const TImage source = canvas::Busy(320, 240, 12);
        // The picture is copied from its own surface, released after all cases.
        const plat::Surface src = canvas::Make(source);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.name);
            canvas::Write(ZoomSurface, canvas::Blank(320, 240));
            CopyToZoomSurface(ZoomSurface, c.x, c.y, c.rect, src);
            TImage want = canvas::Blank(320, 240);
            if (c.copies) {
                for (int32_t j = 0; j < c.h; ++j)
                    for (int32_t i = 0; i < c.w; ++i)
                        want.At(c.dstX + i, c.dstY + j) = source.At(c.srcX + i, c.srcY + j);
            }
            EXPECT_SAME_PICTURE(want, canvas::Read(ZoomSurface));
        }
        plat::ReleaseSurface(src);
    });
}

// ---- PresentScaled ----

TEST(Present, ScaledChoosesTheEnlargerAndScanlines) {
    struct TCase {
        uint8_t edgeBox, scanlines;
        bool scale2x;
        bool lines;
    };
    // CheckBox11 picks Scale2x over doubling. Scanlines 1 fills every even row with 239; scanlines
    // 2 adds no rows here.
    const TCase cases[] = {{0, 0, false, false},
                           {1, 0, true, false},
                           {0, 1, false, true},
                           {1, 1, true, true},
                           {0, 2, false, false}};
    modes::InMode(1, [&] {
        const TImage picture = FewColours(9, {0, 5, 7});
        for (const TCase& c : cases) {
            SCOPED_TRACE("box 11 " + std::to_string(c.edgeBox) + " scanlines " + std::to_string(c.scanlines));
            LauncherControls.CheckBox11 = c.edgeBox;
            Settings.Scanlines = c.scanlines;
            Settings.CenterNoZoom = 0;
            DrawThisFrame = 1;
            PutPicture(picture, 7);
            PresentScaled();
            TImage want = c.scale2x ? Scale2xReference(picture) : Doubled(picture);
            if (c.lines) {
                for (int32_t y = 0; y < 480; y += 2)
                    for (int32_t x = 0; x < 640; ++x) want.At(x, y) = 239;
            }
            EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer));
        }
    });
}

TEST(Present, CentredPictureBlanksOnlyItsOldPlace) {
    modes::InMode(1, [&] {
        const TImage before = canvas::Busy(640, 480, 15);
        // The picture moves to (160, 120). Of its old place, only the part the moved picture does
        // not cover (y < 120 or x < 160) is zeroed, and the rest of the buffer keeps its pixels.
        // Scanlines never apply here.
        for (uint8_t scanlines : {0, 1}) {
            Settings.CenterNoZoom = 1;
            Settings.Scanlines = scanlines;  // not for the centred picture
            DrawThisFrame = 1;
            canvas::Write(BackBuffer, before);
            PresentScaled();
            TImage want = before;
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 320; ++x) want.At(160 + x, 120 + y) = before.At(x, y);
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 320; ++x)
                    if (y < 120 || x < 160) want.At(x, y) = 0;
            EXPECT_SAME_PICTURE(want, canvas::Read(BackBuffer)) << "scanlines " << int{scanlines};
        }
    });
}

TEST(Present, ScaledDoesNothingOutsideTheLargeModeOrForOtherCentredValues) {
    modes::InMode(0, [&] {
        const TImage before = canvas::Busy(320, 240, 16);
        // In the 320 × 240 mode, PresentScaled leaves the back buffer as it was whether centred is
        // 0 or 1. In the large mode, centred value 2 leaves it too, scanlines included.
        for (uint8_t centred : {0, 1}) {
            Settings.CenterNoZoom = centred;
            LauncherControls.CheckBox11 = 1;
            canvas::Write(BackBuffer, before);
            PresentScaled();
            EXPECT_SAME_PICTURE(before, canvas::Read(BackBuffer));
        }
    });
    modes::InMode(1, [&] {
        const TImage before = canvas::Busy(640, 480, 17);
        Settings.CenterNoZoom = 2;
        Settings.Scanlines = 1;
        canvas::Write(BackBuffer, before);
        PresentScaled();
        EXPECT_SAME_PICTURE(before, canvas::Read(BackBuffer));
    });
}

// ---- Present forms ----

TEST(Present, FormsFlipOrBlit) {
    struct TCase {
        TPresentForm form;
        int32_t byBlt;
        plat::PresentKind kind;
    };
    // Only Synchronised with PresentByBlt 1 blits; Flip and FlipAndWait flip whatever PresentByBlt
    // holds. Each form presents once, and the bottom-right pixel shown must match the back
    // buffer's.
    const TCase cases[] = {
        {TPresentForm::Flip, 0, plat::PresentKind::Flip},
        {TPresentForm::Flip, 1, plat::PresentKind::Flip},
        {TPresentForm::Synchronised, 0, plat::PresentKind::Flip},
        {TPresentForm::Synchronised, 1, plat::PresentKind::Blit},
        {TPresentForm::FlipAndWait, 1, plat::PresentKind::Flip},
    };
    modes::InBothModes([&] {
        for (const TCase& c : cases) {
            PresentByBlt = c.byBlt;
            canvas::Write(BackBuffer, canvas::Busy(ScreenWidth, ScreenHeight, 18));
            const int64_t before = plat::PresentCount();
            PresentFrame(c.form);
            EXPECT_EQ(plat::PresentCount(), before + 1);
            EXPECT_EQ(plat::LastPresentKind(), c.kind) << "form " << int(c.form) << " by blit " << c.byBlt;
            EXPECT_EQ(plat::ShownIndex(ScreenWidth - 1, ScreenHeight - 1),
                      canvas::Read(BackBuffer).At(ScreenWidth - 1, ScreenHeight - 1));
        }
    });
}

TEST(Present, BlitCopiesExactlyTheScreenSize) {
    modes::InMode(1, [&] {
        // The first flip shows all zeros. Then a 200 × 100 screen size makes the blit copy only x
        // 0..199 and y 0..99, so pixels at x 200 or y 100 keep their 0.
        canvas::Write(BackBuffer, canvas::Blank(640, 480, 0));
        PresentFrame(TPresentForm::Flip);
        canvas::Write(BackBuffer, canvas::Blank(640, 480, 9));
        PresentByBlt = 1;
        ScreenWidth = 200;
        ScreenHeight = 100;
        PresentFrame(TPresentForm::Synchronised);
        EXPECT_EQ(plat::ShownIndex(199, 99), 9);
        EXPECT_EQ(plat::ShownIndex(200, 99), 0);
        EXPECT_EQ(plat::ShownIndex(199, 100), 0);
        EXPECT_EQ(plat::ShownIndex(0, 0), 9);
    });
}

TEST(Present, DrawnFramePresentEnlargesInTheLargeMode) {
    modes::InMode(1, [&] {
        const TImage picture = canvas::Busy(320, 240, 19);
        PutPicture(picture, 0);
        // An undrawn frame neither presents nor enlarges, so the back buffer's corner still holds
        // PutPicture's outside colour 0.
        DrawThisFrame = 0;
        const int64_t before = plat::PresentCount();
        PresentDrawnFrame(TPresentForm::Synchronised);
        EXPECT_EQ(plat::PresentCount(), before);
        EXPECT_EQ(canvas::Read(BackBuffer).At(639, 479), 0);  // not enlarged either

        DrawThisFrame = 1;
        PresentDrawnFrame(TPresentForm::Synchronised);
        EXPECT_EQ(plat::PresentCount(), before + 1);
        EXPECT_EQ(plat::ShownIndex(639, 479), picture.At(319, 239));
        // Shown pixel (3, 5) comes from picture pixel (1, 2), halving each coordinate.
        EXPECT_EQ(plat::ShownIndex(3, 5), picture.At(1, 2));
    });
}

// ---- Pictures ----

void PaintShapes() {
    TImage picture = canvas::Blank(320, 240, 64);
    // A checkerboard of 20-pixel squares in colours 64 and 65. It is written through a lock row by
    // row at the surface pitch, then circles, lines and a filled rectangle are drawn over it.
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x)
            if ((x / 20 + y / 20) % 2) picture.At(x, y) = 65;
    // Around the picture, what an earlier frame left.
    canvas::Write(BackBuffer, canvas::Blank(640, 480, 150));
    plat::LockedSurface l;
    ASSERT_TRUE(plat::Lock(BackBuffer, &l));
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) l.pixels[y * l.pitch + x] = picture.At(x, y);
    plat::Unlock(BackBuffer);
    for (int32_t r = 10; r < 100; r += 13)
        DrawCircle(BackBuffer, 160, 120, r, static_cast<uint8_t>(200 + r / 13));
    for (int32_t k = 0; k < 8; ++k)
        DrawLine(BackBuffer, 10 + 30 * k, 230, 40 + 35 * k, 10, static_cast<uint8_t>(220 + k));
    FillRectClipped(BackBuffer, TRect{250, 30, 300, 80}, 100);
}

TEST(Present, GoldenEnlargedPictures) {
    struct TCase {
        const char* name;
        uint8_t centred, edgeBox, scanlines;
        uint64_t hash;
    };
    // Each case must match the named golden picture of the 640 × 480 back buffer, viewed through
    // the viewing palette, with its hash.
    const TCase cases[] = {
        {"present_pixel_double", 0, 0, 0, 0x830556fc6f180c37ull},
        {"present_scale2x_scanlines", 0, 1, 1, 0xec8d2a6bd222a2d6ull},
        {"present_centred", 1, 0, 0, 0x819f095acf6efbe1ull},
    };
    modes::InMode(1, [&] {
        plat::PaletteEntry palette[256];
        golden::ViewingPalette(palette);
        for (const TCase& c : cases) {
            PaintShapes();
            Settings.CenterNoZoom = c.centred;
            LauncherControls.CheckBox11 = c.edgeBox;
            Settings.Scanlines = c.scanlines;
            DrawThisFrame = 1;
            PresentScaled();
            EXPECT_TRUE(golden::MatchesGolden(c.name, BackBuffer, 640, 480, palette, c.hash));
        }
    });
}

}  // namespace
