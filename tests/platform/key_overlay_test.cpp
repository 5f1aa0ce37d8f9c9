// The real keyboard and the input script feed two layers of key state; a key reads down when either
// layer holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "platform/vk.h"

namespace {

std::vector<uint8_t> gOverlayHandled;
void RecordOverlayKey(uint8_t vk) { gOverlayHandled.push_back(vk); }

TEST(KeyOverlay, AScriptedPressStaysHeldWhateverTheRealKeyDoes) {
    std::string error;
    ASSERT_TRUE(plat::LoadInputScriptText("0 key 65 down\n10 key 65 up\n", "t", &error)) << error;
    plat::detail::PushKeyEvent(0, 'A', true);
    plat::detail::PushKeyEvent(0, 'A', false);
    plat::PumpMessages();
    EXPECT_TRUE(plat::KeyDown('A'));  // the real key went up, the scripted press holds

    plat::detail::PushKeyEvent(0, 'A', true);
    plat::WaitUntil(10);
    plat::PumpMessages();
    EXPECT_TRUE(plat::KeyDown('A'));  // the script let go, the real key holds

    plat::detail::PushKeyEvent(0, 'A', false);
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown('A'));
}

TEST(KeyOverlay, FocusLossLiftsOnlyRealKeysAndOnlyThoseBeforeIt) {
    plat::SetKeyState(plat::vk::Right, true);  // scripted
    plat::detail::PushKeyEvent(0, plat::vk::Left, true);
    plat::detail::PushKeyEvent(0, plat::vk::Space, true);
    plat::detail::PushFocusLostEvent(0);
    plat::detail::PushKeyEvent(0, plat::vk::Up, true);  // pressed after the focus came back
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown(plat::vk::Left));
    EXPECT_FALSE(plat::KeyDown(plat::vk::Space));
    EXPECT_TRUE(plat::KeyDown(plat::vk::Right));
    EXPECT_TRUE(plat::KeyDown(plat::vk::Up));
}

TEST(KeyOverlay, EveryRealKeyDownReachesTheHandlerRepeatsIncluded) {
    gOverlayHandled.clear();
    plat::SetKeyHandler(RecordOverlayKey);
    plat::detail::PushKeyEvent(0, plat::vk::F4, true);
    plat::detail::PushKeyEvent(0, plat::vk::F4, true);  // auto-repeat
    plat::detail::PushKeyEvent(0, plat::vk::F4, false);
    plat::detail::PushFocusLostEvent(0);
    plat::detail::PushKeyEvent(0, plat::vk::F7, true);
    plat::PumpMessages();
    EXPECT_EQ(gOverlayHandled, (std::vector<uint8_t>{plat::vk::F4, plat::vk::F4, plat::vk::F7}));
}

}  // namespace
