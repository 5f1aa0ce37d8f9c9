// The sound mixer's arithmetic (see mixer.h).
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat::mix {
namespace {

constexpr int32_t kSilence = -10000;  // hundredths of dB
constexpr float kPhaseScale = 1.0f / 4294967296.0f;

float GainOf(int32_t attenuation) {
    if (attenuation <= kSilence) return 0.0f;
    return static_cast<float>(std::pow(10.0, attenuation / 2000.0));
}

struct Frame {
    float left;
    float right;
};

float SampleAt(const uint8_t* p, uint16_t bits) {
    if (bits == 8) return static_cast<float>((static_cast<int32_t>(p[0]) - 128) * 256);
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))));
}

Frame FrameAt(const Clip& clip, uint32_t block, uint64_t index) {
    const uint8_t* p = clip.data + index * block;
    const float left = SampleAt(p, clip.bitsPerSample);
    if (clip.channels == 1) return {left, left};
    return {left, SampleAt(p + clip.bitsPerSample / 8, clip.bitsPerSample)};
}

void StopAtEnd(const Clip& clip, Voice* voice) {
    voice->playing = false;
    voice->position = clip.size;
    voice->phase = 0;
}

}  // namespace

Gains GainsFor(int32_t volume, int32_t pan) {
    volume = std::clamp(volume, kSilence, 0);
    pan = std::clamp(pan, -10000, 10000);
    // A pan to the right lowers the left side, and the other way round.
    const int32_t leftDrop = pan > 0 ? pan : 0;
    const int32_t rightDrop = pan < 0 ? -pan : 0;
    return {GainOf(volume - leftDrop), GainOf(volume - rightDrop)};
}

void MixVoice(const Clip& clip, Voice* voice, float* mix, int32_t frames, uint32_t deviceRate) {
    if (!voice->playing || voice->frequency == 0 || deviceRate == 0 || frames <= 0) return;
    const bool validFormat =
        (clip.channels == 1 || clip.channels == 2) && (clip.bitsPerSample == 8 || clip.bitsPerSample == 16);
    const uint32_t block = validFormat ? clip.channels * clip.bitsPerSample / 8u : 0;
    const uint64_t frameCount = block != 0 && clip.data != nullptr ? clip.size / block : 0;
    if (frameCount == 0) {
        StopAtEnd(clip, voice);
        return;
    }
    uint64_t index = voice->position / block;
    uint32_t phase = voice->phase;
    if (index >= frameCount) {
        // Started at or past the end (a clip shorter than its start offset): a one-shot has nothing
        // to play, a loop goes on from the start.
        if (!voice->looping) {
            StopAtEnd(clip, voice);
            return;
        }
        index = 0;
        phase = 0;
    }

    // Playback position in frames as 32.32 fixed point; step is clip frames per device frame.
    const uint64_t end = frameCount << 32;
    const uint64_t step = (static_cast<uint64_t>(voice->frequency) << 32) / deviceRate;
    uint64_t pos = (index << 32) | phase;
    const Gains gains = GainsFor(voice->volume, voice->pan);
    const bool audible = gains.left > 0.0f || gains.right > 0.0f;

    for (int32_t i = 0; i < frames; ++i) {
        if (audible) {
            const uint64_t at = pos >> 32;
            const Frame a = FrameAt(clip, block, at);
            // The frame after the last is the first again for a loop; a one-shot holds its last frame.
            const uint64_t nextIndex = at + 1 < frameCount ? at + 1 : (voice->looping ? 0 : at);
            const Frame b = FrameAt(clip, block, nextIndex);
            const float t = static_cast<float>(static_cast<uint32_t>(pos)) * kPhaseScale;
            mix[2 * i] += (a.left + (b.left - a.left) * t) * gains.left;
            mix[2 * i + 1] += (a.right + (b.right - a.right) * t) * gains.right;
        }
        pos += step;
        if (pos >= end) {
            if (!voice->looping) {
                StopAtEnd(clip, voice);
                return;
            }
            pos %= end;  // back to byte 0, however short the clip
        }
    }
    voice->position = static_cast<uint32_t>((pos >> 32) * block);
    voice->phase = static_cast<uint32_t>(pos);
}

void FinishMix(const float* mix, int16_t* out, int32_t samples) {
    for (int32_t i = 0; i < samples; ++i) {
        const float v = std::nearbyint(mix[i]);
        out[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

void MixSoundBuffers(std::span<detail::SoundBufferState> buffers, std::span<SlotTrack> tracks, int16_t* out,
                     int32_t frames, uint32_t deviceRate) {
    constexpr int32_t kChunkFrames = 512;
    std::array<float, 2 * kChunkFrames> sums;
    const size_t slots = std::min(buffers.size(), tracks.size());
    for (int32_t done = 0; done < frames;) {
        const int32_t n = std::min(kChunkFrames, frames - done);
        std::fill_n(sums.begin(), 2 * n, 0.0f);
        for (size_t s = 0; s < slots; ++s) {
            detail::SoundBufferState& b = buffers[s];
            if (!b.alive || !b.playing) continue;
            SlotTrack& track = tracks[s];
            // The phase only belongs to the position the mixer left behind in this same buffer.
            if (track.generation != b.generation || track.position != b.position) track.phase = 0;
            const Clip clip{b.data.get(), b.size, b.format.channels, b.format.bitsPerSample};
            Voice voice{b.position, track.phase, b.frequency, b.volume, b.pan, b.playing, b.looping};
            MixVoice(clip, &voice, sums.data(), n, deviceRate);
            b.position = voice.position;
            b.playing = voice.playing;
            track = SlotTrack{b.generation, voice.position, voice.phase};
        }
        FinishMix(sums.data(), out + 2 * done, 2 * n);
        done += n;
    }
}

}  // namespace plat::mix
