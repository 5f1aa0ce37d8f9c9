/*
 * Builds, at compile time, one table pairing the game's virtual-key codes with SDL scancodes, and
 * answers lookups in both directions by a linear scan over it. The fixed keys fill the front of
 * the table and the 26 letters fill the rest by position. In either direction the first matching
 * entry wins, and a code or key outside the table answers SDL_SCANCODE_UNKNOWN or 0.
 */
#include "platform/sdl/sdl_keymap.h"

#include <array>

#include "platform/vk.h"

namespace plat::detail {
namespace {

constexpr int kLetterCount = 26;
// Counts the entries listed in MakeBindings: 4 arrows, 8 keypad digits, Escape, Pause and Space,
// and 7 function keys, so the letters start at index 22.
constexpr int kFixedCount = 4 + 8 + 3 + 7;

using BindingTable = std::array<KeyBinding, kFixedCount + kLetterCount>;

constexpr BindingTable MakeBindings() {
    BindingTable table{{
        {vk::Left, SDL_SCANCODE_LEFT},     {vk::Up, SDL_SCANCODE_UP},        {vk::Right, SDL_SCANCODE_RIGHT},
        {vk::Down, SDL_SCANCODE_DOWN},     {vk::Numpad1, SDL_SCANCODE_KP_1}, {vk::Numpad2, SDL_SCANCODE_KP_2},
        {vk::Numpad3, SDL_SCANCODE_KP_3},  {vk::Numpad4, SDL_SCANCODE_KP_4}, {vk::Numpad5, SDL_SCANCODE_KP_5},
        {vk::Numpad6, SDL_SCANCODE_KP_6},  {vk::Numpad7, SDL_SCANCODE_KP_7}, {vk::Numpad8, SDL_SCANCODE_KP_8},
        {vk::Escape, SDL_SCANCODE_ESCAPE}, {vk::Pause, SDL_SCANCODE_PAUSE},  {vk::Space, SDL_SCANCODE_SPACE},
        {vk::F1, SDL_SCANCODE_F1},         {vk::F2, SDL_SCANCODE_F2},        {vk::F3, SDL_SCANCODE_F3},
        {vk::F4, SDL_SCANCODE_F4},         {vk::F7, SDL_SCANCODE_F7},        {vk::F9, SDL_SCANCODE_F9},
        {vk::F10, SDL_SCANCODE_F10},
    }};
    // 'A'..'Z' by the key's place: SDL numbers the letter scancodes A..Z in a row.
    for (int i = 0; i < kLetterCount; ++i) {
        // For example, i = 2 stores 'C' at index 24 with the scancode SDL_SCANCODE_A + 2, which is
        // SDL_SCANCODE_C.
        table[kFixedCount + i] =
            KeyBinding{static_cast<uint8_t>('A' + i), static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)};
    }
    return table;
}

constexpr BindingTable kBindings = MakeBindings();

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

SDL_Scancode ScancodeForVk(uint8_t code) {
    for (const KeyBinding& b : kBindings) {
        if (b.vk == code) return b.scancode;
    }
    return SDL_SCANCODE_UNKNOWN;
}

uint8_t VkForScancode(SDL_Scancode scancode) {
    // An unknown scancode answers 0 at once, before the table is scanned.
    if (scancode == SDL_SCANCODE_UNKNOWN) return 0;
    for (const KeyBinding& b : kBindings) {
        if (b.scancode == scancode) return b.vk;
    }
    return 0;
}

}  // namespace plat::detail
