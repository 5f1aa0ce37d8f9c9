#pragma once
// Internal to platform/: the SDL event that carries a MIDI notification from the audio thread to the
// message pump. The pump hands event.user.code (1 successful, 2 superseded, 4 aborted) on as a MIDI
// notification.
#include <cstdint>

namespace plat::detail {

// The registered SDL user event type (registered on first call; the same value for the whole run).
uint32_t MidiFinishedEventType();

}  // namespace plat::detail
