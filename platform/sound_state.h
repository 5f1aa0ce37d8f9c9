#pragma once
// Internal to platform/: the state of every sound buffer, shared by the common sound code and a backend
// that mixes. A mixing backend reads and advances the playing state of live slots only between its
// lockAudio and unlockAudio; the common code changes that state under the same lock.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound.h"

namespace plat::detail {

// 96 bank slots and 4 music channels, with room to spare for tools and tests.
constexpr int kSoundBufferSlots = 160;
// The largest clip a buffer may hold; a bigger size in a file header is garbage, not a clip.
constexpr uint32_t kMaxSoundBufferBytes = 0x0FFFFFFF;
// Playback rates a buffer accepts, in Hz.
constexpr uint32_t kMinSoundFrequency = 100;
constexpr uint32_t kMaxSoundFrequency = 200000;

struct SoundBufferState {
    bool alive = false;
    uint32_t generation = 0;          // bumped at every creation in this slot
    std::unique_ptr<uint8_t[]> data;  // allocated at creation only
    uint32_t size = 0;
    WaveFormat format;
    // Playing state: the mixer advances position (bytes, whole blocks) and clears playing at the end
    // of a one-shot; a looping buffer wraps to byte 0.
    uint32_t position = 0;
    bool playing = false;
    bool looping = false;
    int32_t pan = 0;         // -10000 (left) .. 10000 (right)
    int32_t volume = 0;      // hundredths of dB, -10000 .. 0
    uint32_t frequency = 0;  // playback rate in Hz
    // Without a mixer, position follows the clock from where and when the current run started.
    uint64_t startMs = 0;
    uint32_t startPosition = 0;
};

// All slots, indexed by handle index - 1.
std::span<SoundBufferState> SoundBufferStates();

}  // namespace plat::detail
