#pragma once
#include <cstdint>

namespace plat {

// Surfaces, palettes and sound buffers are handles: a slot index plus the generation the slot had when
// the object was made. A stale handle (released object) reads as empty; releasing it again does nothing.
struct Handle {
    uint32_t index = 0;       // slot index + 1; 0 means "no object"
    uint32_t generation = 0;  // generation of the slot at creation
    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

struct Surface : Handle {};
struct Palette : Handle {};
struct SoundBuffer : Handle {};

// Right and bottom are exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// One palette entry as the game stores it: red, green, blue and a flags byte.
struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};

}  // namespace plat
