#pragma once
// The fixed map between the game's virtual-key codes and physical keys. Scancodes name a key by its
// place on the board, so letters sit where the game's key maps expect them whatever the layout, and the
// keypad digits answer with Num Lock on or off. Codes outside the map never read as down.
#include <SDL_scancode.h>

#include <cstdint>
#include <span>

namespace plat::detail {

struct KeyBinding {
    uint8_t vk;
    SDL_Scancode scancode;
};

// Every mapped key, once each.
std::span<const KeyBinding> KeyBindings();
// SDL_SCANCODE_UNKNOWN for a code the game never reads from the keyboard.
SDL_Scancode ScancodeForVk(uint8_t vk);
// 0 for a key outside the map.
uint8_t VkForScancode(SDL_Scancode scancode);

}  // namespace plat::detail
