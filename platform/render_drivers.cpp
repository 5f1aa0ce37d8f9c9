/*
 * Lists display drivers from SDL or, in a headless run, from a fixed table that tests fill through
 * SetHeadlessRenderDrivers. A registered reset routine empties that table, so a headless run lists
 * none until a test sets some.
 */
#include "platform/render_drivers.h"

#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/reset.h"

namespace plat {

namespace {

RenderDriverInfo headlessDrivers[kHeadlessRenderDriverCapacity];
int32_t headlessDriverCount;

void ResetRenderDrivers() {
    for (RenderDriverInfo& d : headlessDrivers) d = RenderDriverInfo{};
    headlessDriverCount = 0;
}

TORVE_REGISTER_RESET(ResetRenderDrivers);

int32_t ListHeadless(RenderDriverInfo* drivers, int32_t capacity) {
    int32_t count = 0;
    // Stops at whichever is smaller, the stored count or the caller's capacity: with 3 stored and
    // capacity 2, it returns 2.
    for (; count < headlessDriverCount && count < capacity; ++count) drivers[count] = headlessDrivers[count];
    return count;
}

}  // namespace

void SetHeadlessRenderDrivers(const RenderDriverInfo* drivers, int32_t count) {
    // Clearing first means a null array or a negative count leaves an empty list, not the previous
    // one; a count of 10 is cut to 8.
    ResetRenderDrivers();
    if (drivers == nullptr || count < 0) return;
    if (count > kHeadlessRenderDriverCapacity) count = kHeadlessRenderDriverCapacity;
    for (int32_t i = 0; i < count; ++i) {
        headlessDrivers[i] = drivers[i];
        // Texts always end inside their cells.
        headlessDrivers[i].description[kRenderDriverTextBytes - 1] = '\0';
        headlessDrivers[i].name[kRenderDriverTextBytes - 1] = '\0';
    }
    headlessDriverCount = count;
}

int32_t ListRenderDrivers(RenderDriverInfo* drivers, int32_t capacity) {
    if (drivers == nullptr || capacity <= 0) return 0;
    if (IsHeadless()) return ListHeadless(drivers, capacity);
    const int total = SDL_GetNumRenderDrivers();
    int32_t count = 0;
    for (int i = 0; i < total && count < capacity; ++i) {
        SDL_RendererInfo info;
        // A driver whose info cannot be read takes no slot, so the count returned may be below
        // SDL's total.
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        RenderDriverInfo& out = drivers[count++];
        const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        std::snprintf(out.description, sizeof out.description, "%s",
                      software ? "software" : "hardware accelerated");
        std::snprintf(out.name, sizeof out.name, "%s", info.name != nullptr ? info.name : "");
    }
    return count;
}

}  // namespace plat
