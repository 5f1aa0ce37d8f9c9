#include "platform/render_drivers.h"

#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"

namespace plat {

int32_t ListRenderDrivers(RenderDriverInfo* drivers, int32_t capacity) {
    if (IsHeadless() || drivers == nullptr || capacity <= 0) return 0;
    const int total = SDL_GetNumRenderDrivers();
    int32_t count = 0;
    for (int i = 0; i < total && count < capacity; ++i) {
        SDL_RendererInfo info;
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
