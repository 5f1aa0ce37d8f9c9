// Text the game drew is cached by the platform; the program frees the cache before it takes its leak
// count, so a visit to a screen with outline text (the archive's caption) is no leak report at exit.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "render/devices.h"
#include "render/text.h"
#include "shell/leak_counter.h"
#include "shell/memory_archive.h"

namespace {

TEST(TextCacheLeak, ForgettingTheRenderedTextsLeavesNoBlockBehind) {
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "this build counts no operator new";
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    if (plat::FindFontFile("ipagp.ttf").empty()) GTEST_SKIP() << "no outline font to render with";
    InstallLeakCounter();
    DrawTextGdi(BackBuffer, 16, 202, kArchiveCaption, TextRgb(255, 255, 255), TextRgb(0, 0, 0), 12, 0);
    const int32_t held = LeakCount.load();
    plat::ForgetTextRuns();
    const int32_t left = LeakCount.load();
    RemoveLeakCounter();
    EXPECT_GT(held, 0) << "the rendered caption is cached";
    EXPECT_EQ(left, 0);
}

}  // namespace
