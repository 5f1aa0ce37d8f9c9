#pragma once
// Static sound buffers on one sound device. Each buffer holds a whole PCM clip, plays one instance at a
// time, once or looping, with pan, volume and frequency. Headless nothing is mixed: a playing buffer's
// position advances with the clock at its frequency (one-shot stops at the end, looping wraps to 0).
#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace plat {

constexpr uint16_t kWaveFormatPcm = 1;

struct WaveFormat {
    uint16_t formatTag = kWaveFormatPcm;
    uint16_t channels = 1;
    uint32_t samplesPerSec = 22050;
    uint32_t avgBytesPerSec = 44100;
    uint16_t blockAlign = 2;
    uint16_t bitsPerSample = 16;
};

bool OpenSoundDevice();
void CloseSoundDevice();  // releases every buffer
bool SoundDeviceOpen();

// Refuses (empty handle) without a device, for a non-PCM tag, channels other than 1..2, bits other than
// 8 or 16, a block align other than channels * bits / 8, a rate outside 100..200000, size 0, a size
// above 256 MiB, and when all buffers are in use.
SoundBuffer CreateSoundBuffer(const WaveFormat& format, uint32_t size);
void ReleaseSoundBuffer(SoundBuffer buffer);
bool SoundBufferAlive(SoundBuffer buffer);
uint32_t SoundBufferSize(SoundBuffer buffer);
// Copies size bytes at offset into the buffer; false when it does not fit or the handle is stale.
bool WriteSoundData(SoundBuffer buffer, uint32_t offset, const void* data, uint32_t size);

void Play(SoundBuffer buffer, bool loop);
void Stop(SoundBuffer buffer);
bool IsPlaying(SoundBuffer buffer);
// Position in bytes: rounded down to whole blocks and clamped to the size.
void SetCurrentPosition(SoundBuffer buffer, uint32_t position);
uint32_t GetCurrentPosition(SoundBuffer buffer);
void SetPan(SoundBuffer buffer, int32_t pan);           // clamped to -10000..10000
void SetVolume(SoundBuffer buffer, int32_t volume);     // hundredths of dB, clamped to -10000..0
void SetFrequency(SoundBuffer buffer, uint32_t hertz);  // 0 restores the clip's own rate; else 100..200000
int32_t GetPan(SoundBuffer buffer);
int32_t GetVolume(SoundBuffer buffer);
uint32_t GetFrequency(SoundBuffer buffer);
// Buffers are never lost here; kept for callers that restore after a lost lock. True for live buffers.
bool Restore(SoundBuffer buffer);

// Bounded log of sound calls, newest last, for tests: successful creations and calls that reached a
// live buffer (calls through an empty or stale handle do nothing and are not logged).
enum class SoundOp : uint8_t {
    Create,
    Release,
    Write,
    Play,
    Stop,
    SetPosition,
    SetPan,
    SetVolume,
    SetFrequency
};
struct SoundCall {
    SoundOp op;
    SoundBuffer buffer;
    int64_t value;  // the call's argument (loop flag, position, pan, volume, frequency, size)
};
constexpr int kSoundLogCapacity = 256;
int32_t SoundLogCount();                    // entries kept (at most the capacity)
const SoundCall& SoundLogEntry(int32_t i);  // 0 = oldest kept
void ClearSoundLog();

}  // namespace plat
