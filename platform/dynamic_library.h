#pragma once
// Entries of a library opened at run time (dlopen), for the optional ones the game loads only when first
// needed: the music mixer and the outline-font renderer.
#include <dlfcn.h>

namespace plat {

// Looks the entry up in the opened library; false (and *entry null) when it has no such entry.
template <class F>
bool FindSymbol(void* library, const char* name, F* entry) {
    *entry = reinterpret_cast<F>(dlsym(library, name));
    return *entry != nullptr;
}

}  // namespace plat
