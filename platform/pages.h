#pragma once
// Blocks of memory mapped for one owner, zeroed. Fresh memory reaches a program a page at a time, on its
// first touch, and on a virtual machine each such fault can cost tens of microseconds: filling a
// fighter's sheet surface of 2.6 MB one 4 KB fault at a time took longer than all the rest of her load.
// Blocks of a megabyte or more therefore lie on huge-page boundaries and ask the system for huge pages,
// one fault for 2 MB; where the system gives none they work as ordinary pages.
#include <cstddef>
#include <cstdint>

namespace plat {

struct PageBlock {
    uint8_t* data = nullptr;  // nullptr when the block could not be mapped
    size_t length = 0;        // bytes mapped, at least the bytes asked for
};

// A zeroed block of at least bytes (none for 0).
PageBlock MapZeroedPages(size_t bytes);
// Gives the block back; nothing for an empty one.
void UnmapPages(PageBlock block);

// Writes every page of [data, data + bytes) once, each byte keeping its value, so that the memory is
// resident afterwards and later writes into it fault no more.
void TouchPages(uint8_t* data, size_t bytes);

}  // namespace plat
