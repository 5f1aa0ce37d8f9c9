#pragma once
// The sound mixer: adds the playing PCM clips into one stereo 16-bit stream. Pure arithmetic, no device:
// the audio backend calls it under its lock, tests call it directly.
//
// Rules: 8-bit (unsigned) or 16-bit (signed, little-endian) samples, mono or stereo; linear resampling
// from the clip's playback rate to the device rate; volume in hundredths of dB (0 = as recorded,
// -10000 = silence); pan lowers the opposite side by |pan| hundredths of dB (+-10000 silences it); the
// sum saturates to 16 bits. Positions are whole frames; a one-shot stops at its end, a loop goes on from
// byte 0.
#include <cstdint>
#include <span>

#include "platform/sound_state.h"

namespace plat::mix {

struct Gains {
    float left = 1.0f;
    float right = 1.0f;
};

// Linear gains of each side for a volume (-10000..0) and a pan (-10000 left .. 10000 right).
Gains GainsFor(int32_t volume, int32_t pan);

// The samples of one clip.
struct Clip {
    const uint8_t* data = nullptr;
    uint32_t size = 0;            // bytes
    uint16_t channels = 1;        // 1 or 2
    uint16_t bitsPerSample = 16;  // 8 or 16
};

// The playing state of one clip. position is the byte offset of the current frame; phase is how far
// playback has moved from that frame toward the next, in 1/2^32 of a frame, so resampling stays
// smooth from one mixed block to the next.
struct Voice {
    uint32_t position = 0;
    uint32_t phase = 0;
    uint32_t frequency = 0;  // clip frames per second
    int32_t volume = 0;
    int32_t pan = 0;
    bool playing = false;
    bool looping = false;
};

// Adds `frames` stereo frames of the voice to mix (interleaved left, right running sums in 16-bit
// sample units) and advances the voice. A one-shot reaching its end stops with position = size; a
// position at or past the end plays nothing. Nothing happens for a stopped voice or a zero rate.
void MixVoice(const Clip& clip, Voice* voice, float* mix, int32_t frames, uint32_t deviceRate);

// Rounds the sums to 16-bit samples, saturating at -32768 and 32767.
void FinishMix(const float* mix, int16_t* out, int32_t samples);

// What the mixer remembers of a buffer slot between two blocks: the resampling phase belongs to the
// position it reached, and is dropped when the game moves the position or reuses the slot.
struct SlotTrack {
    uint32_t generation = 0;
    uint32_t position = 0;
    uint32_t phase = 0;
};

// Mixes every live, playing sound buffer into out (frames stereo frames) and writes the new playing
// state back into the buffers. tracks has one entry per buffer slot. Call it under the audio lock.
void MixSoundBuffers(std::span<detail::SoundBufferState> buffers, std::span<SlotTrack> tracks, int16_t* out,
                     int32_t frames, uint32_t deviceRate);

}  // namespace plat::mix
