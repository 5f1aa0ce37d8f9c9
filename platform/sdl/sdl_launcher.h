#pragma once
// Internal to platform/: the backend's event loop hands every event to the launcher's raw-event hook.
union SDL_Event;

namespace plat::detail {

void SdlFeedRawEvent(const SDL_Event& event);

}  // namespace plat::detail
