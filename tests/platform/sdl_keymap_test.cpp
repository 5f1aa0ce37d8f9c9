// The keyboard map: exactly the codes the game's key maps use, by physical key.
#include "platform/sdl/sdl_keymap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/vk.h"

namespace {

using plat::detail::ScancodeForVk;
using plat::detail::VkForScancode;

// Builds the table the keymap must match. The named keys are listed by hand, and the 26 letters
// are added after them, keyed by their uppercase ASCII codes.
std::map<uint8_t, SDL_Scancode> ExpectedMap() {
    std::map<uint8_t, SDL_Scancode> m = {
        {plat::vk::Left, SDL_SCANCODE_LEFT},     {plat::vk::Up, SDL_SCANCODE_UP},
        {plat::vk::Right, SDL_SCANCODE_RIGHT},   {plat::vk::Down, SDL_SCANCODE_DOWN},
        {plat::vk::Numpad1, SDL_SCANCODE_KP_1},  {plat::vk::Numpad2, SDL_SCANCODE_KP_2},
        {plat::vk::Numpad3, SDL_SCANCODE_KP_3},  {plat::vk::Numpad4, SDL_SCANCODE_KP_4},
        {plat::vk::Numpad5, SDL_SCANCODE_KP_5},  {plat::vk::Numpad6, SDL_SCANCODE_KP_6},
        {plat::vk::Numpad7, SDL_SCANCODE_KP_7},  {plat::vk::Numpad8, SDL_SCANCODE_KP_8},
        {plat::vk::Escape, SDL_SCANCODE_ESCAPE}, {plat::vk::Pause, SDL_SCANCODE_PAUSE},
        {plat::vk::Space, SDL_SCANCODE_SPACE},   {plat::vk::F1, SDL_SCANCODE_F1},
        {plat::vk::F2, SDL_SCANCODE_F2},         {plat::vk::F3, SDL_SCANCODE_F3},
        {plat::vk::F4, SDL_SCANCODE_F4},         {plat::vk::F7, SDL_SCANCODE_F7},
        {plat::vk::F9, SDL_SCANCODE_F9},         {plat::vk::F10, SDL_SCANCODE_F10},
    };
    // Letters by the key's place on the board.
    for (int c = 'A'; c <= 'Z'; ++c) {
        // The letter codes and SDL's A..Z scancodes both run in order, so an offset maps one onto
        // the other: 'C' is 67, 67 - 'A' is 2, and SDL_SCANCODE_A + 2 is SDL's C.
        m.emplace(static_cast<uint8_t>(c), static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A')));
    }
    return m;
}

// Walks all 256 possible codes, so any code left out of the table must give SDL_SCANCODE_UNKNOWN;
// this catches keymap entries that the table does not list.
TEST(SdlKeyMap, ExactlyTheGamesCodesMapBothWays) {
    const std::map<uint8_t, SDL_Scancode> expected = ExpectedMap();
    for (int code = 0; code < 256; ++code) {
        const auto vk = static_cast<uint8_t>(code);
        const auto it = expected.find(vk);
        const SDL_Scancode want = it == expected.end() ? SDL_SCANCODE_UNKNOWN : it->second;
        EXPECT_EQ(ScancodeForVk(vk), want) << "vk 0x" << std::hex << code;
        // Only mapped codes are checked in reverse, because UNKNOWN has no single code to map back
        // to.
        if (want != SDL_SCANCODE_UNKNOWN) {
            EXPECT_EQ(VkForScancode(want), vk) << "vk 0x" << std::hex << code;
        }
    }
    // Every table entry is found both ways above, so an equal count shows KeyBindings holds
    // nothing beyond the table.
    EXPECT_EQ(plat::detail::KeyBindings().size(), expected.size());
}

// Keys beside mapped ones (keypad 0 and 9, F5, F8, F12, the digit row, both Enters, shift) and
// UNKNOWN itself must all read back as code 0.
TEST(SdlKeyMap, KeysOutsideTheMapAreNoCode) {
    for (SDL_Scancode s : {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_9, SDL_SCANCODE_F5,
                           SDL_SCANCODE_F8, SDL_SCANCODE_F12, SDL_SCANCODE_1, SDL_SCANCODE_RETURN,
                           SDL_SCANCODE_LSHIFT, SDL_SCANCODE_KP_ENTER}) {
        EXPECT_EQ(VkForScancode(s), 0) << SDL_GetScancodeName(s);
    }
}

}  // namespace
