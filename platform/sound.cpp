// Sound buffers: a fixed pool of slots holding whole PCM clips. A mixing backend plays them; without one
// a playing buffer's position follows the clock, so code that waits for a clip to end behaves the same.
#include "platform/sound.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/reset.h"
#include "platform/sound_state.h"

namespace plat {
namespace detail {
namespace {

// Slot i holds the buffer whose handle index is i + 1; a slot's generation outlives its release,
// so an old handle to a reused slot no longer matches.
std::array<SoundBufferState, kSoundBufferSlots> gSoundBuffers;
// CreateSoundBuffer refuses while this is false, and closing the device releases every buffer
// first.
bool gSoundDeviceOpen = false;
// A ring of the most recent calls; once full, each new entry overwrites the oldest.
std::array<SoundCall, kSoundLogCapacity> gSoundLog;
int32_t gSoundLogStart = 0;  // ring index of the oldest kept entry
// Number of kept entries, never above kSoundLogCapacity.
int32_t gSoundLogCount = 0;

}  // namespace

// The whole pool in slot order, dead slots included.
std::span<SoundBufferState> SoundBufferStates() { return gSoundBuffers; }

}  // namespace detail

namespace {

using detail::SoundBufferState;

// Holds the backend's audio lock for a call that touches playing state.
class AudioLock {
public:
    // The lock is taken on the backend active at construction and released on that same backend.
    AudioLock() : backend_(detail::ActiveBackend()) { backend_.lockAudio(); }
    ~AudioLock() { backend_.unlockAudio(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    const detail::Backend& backend_;
};

// Handle indexes are 1-based and index 0 is refused: handle {3, g} maps to slot 2 and only while
// that slot is alive with generation g.
SoundBufferState* Find(SoundBuffer buffer) {
    if (buffer.index == 0 || buffer.index > static_cast<uint32_t>(detail::kSoundBufferSlots)) return nullptr;
    SoundBufferState& state = detail::gSoundBuffers[buffer.index - 1];
    if (!state.alive || state.generation != buffer.generation) return nullptr;
    return &state;
}

// Until full, the entry goes after the newest; once full it takes the oldest's place and the start
// moves on. With capacity 4, start 0 and count 4, the entry lands at 0 and start becomes 1.
void Log(SoundOp op, SoundBuffer buffer, int64_t value) {
    using detail::gSoundLog;
    using detail::gSoundLogCount;
    using detail::gSoundLogStart;
    int32_t at;
    if (gSoundLogCount < kSoundLogCapacity) {
        at = (gSoundLogStart + gSoundLogCount) % kSoundLogCapacity;
        ++gSoundLogCount;
    } else {
        at = gSoundLogStart;
        gSoundLogStart = (gSoundLogStart + 1) % kSoundLogCapacity;
    }
    gSoundLog[at] = SoundCall{op, buffer, value};
}

// Without a mixing backend, playing positions are worked out from the clock.
bool ClockDriven() { return !detail::ActiveBackend().mixesAudio; }

// Starts a new run of the clock-driven position at the current position.
void Rebase(SoundBufferState& s, uint64_t now) {
    s.startMs = now;
    s.startPosition = s.position;
}

// Brings a clock-driven playing position up to date: whole blocks at the buffer's frequency since the
// run started, counted from the start each time so nothing drifts.
void Advance(SoundBufferState& s, uint64_t now) {
    if (!s.playing) return;
    const uint64_t elapsedMs = now > s.startMs ? now - s.startMs : 0;
    // 128-bit so milliseconds times frequency times blockAlign cannot overflow. At 22050 Hz,
    // 16-bit stereo (blockAlign 4) and 100 ms: 2205 blocks, 8820 bytes past startPosition.
    const unsigned __int128 blocks = static_cast<unsigned __int128>(elapsedMs) * s.frequency / 1000;
    const unsigned __int128 reached = s.startPosition + blocks * s.format.blockAlign;
    if (reached < s.size) {
        s.position = static_cast<uint32_t>(reached);
    } else if (!s.looping) {
        s.position = s.size;
        s.playing = false;
    } else {
        // Past the end the clip runs again from byte 0, as often as the time covers.
        uint32_t wrapped = static_cast<uint32_t>((reached - s.size) % s.size);
        s.position = wrapped - wrapped % s.format.blockAlign;
    }
}

// Updates a clock-driven buffer before its playing state is read or changed; returns the time used.
uint64_t Sync(SoundBufferState& s) {
    // Returns 0 when nothing advanced; callers use the time only for a buffer that is playing
    // under the clock.
    if (!ClockDriven() || !s.playing) return 0;
    const uint64_t now = NowMs();
    Advance(s, now);
    return now;
}

// Only mono or stereo 8- or 16-bit PCM whose blockAlign matches passes, e.g. 4 for 16-bit stereo;
// this also keeps blockAlign at least 1, which Advance and SetCurrentPosition divide by.
bool PlayableFormat(const WaveFormat& f) {
    if (f.formatTag != kWaveFormatPcm) return false;
    if (f.channels < 1 || f.channels > 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
    return f.samplesPerSec >= detail::kMinSoundFrequency && f.samplesPerSec <= detail::kMaxSoundFrequency;
}

// The generation is kept so handles to this slot stay dead; the next create increments it.
void ClearSlot(SoundBufferState& s) {
    const uint32_t generation = s.generation;
    s = SoundBufferState{};
    s.generation = generation;
}

// All slots are cleared under one audio lock.
void ReleaseAll() {
    AudioLock lock;
    for (SoundBufferState& s : detail::gSoundBuffers) {
        if (s.alive) ClearSlot(s);
    }
}

// Unlike ClearSlot this zeroes generations as well, so the pool is back to its start-up state.
void ResetSound() {
    CloseSoundDevice();
    for (SoundBufferState& s : detail::gSoundBuffers) s = SoundBufferState{};
    ClearSoundLog();
}
TORVE_REGISTER_RESET(ResetSound);

}  // namespace

// Repeated calls succeed without reopening; when the backend fails to open audio the device stays
// closed.
bool OpenSoundDevice() {
    if (detail::gSoundDeviceOpen) return true;
    if (!detail::ActiveBackend().openAudio()) return false;
    detail::gSoundDeviceOpen = true;
    return true;
}

// Buffers go before the backend closes its audio.
void CloseSoundDevice() {
    if (!detail::gSoundDeviceOpen) return;
    ReleaseAll();
    detail::ActiveBackend().closeAudio();
    detail::gSoundDeviceOpen = false;
}

bool SoundDeviceOpen() { return detail::gSoundDeviceOpen; }

SoundBuffer CreateSoundBuffer(const WaveFormat& format, uint32_t size) {
    // An empty handle for a closed device, an unplayable format, a size of zero or above the
    // limit, no free slot or a failed allocation.
    if (!detail::gSoundDeviceOpen || !PlayableFormat(format)) return {};
    if (size == 0 || size > detail::kMaxSoundBufferBytes) return {};
    auto slot = std::find_if(detail::gSoundBuffers.begin(), detail::gSoundBuffers.end(),
                             [](const SoundBufferState& s) { return !s.alive; });
    if (slot == detail::gSoundBuffers.end()) return {};
    // Allocated and silenced outside the audio lock, which is held only while the slot is filled.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    if (!data) return {};
    // Silence until the clip is written: 8-bit samples are unsigned around 128.
    std::memset(data.get(), format.bitsPerSample == 8 ? 0x80 : 0, size);

    SoundBuffer handle;
    {
        AudioLock lock;
        SoundBufferState& s = *slot;
        // The generation skips 0 when it wraps: 0xFFFFFFFF becomes 1.
        const uint32_t generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
        s = SoundBufferState{};
        s.alive = true;
        s.generation = generation;
        s.data = std::move(data);
        s.size = size;
        s.format = format;
        s.frequency = format.samplesPerSec;
        handle.index = static_cast<uint32_t>(slot - detail::gSoundBuffers.begin()) + 1;
        handle.generation = generation;
    }
    Log(SoundOp::Create, handle, size);
    return handle;
}

void ReleaseSoundBuffer(SoundBuffer buffer) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        ClearSlot(*s);
    }
    Log(SoundOp::Release, buffer, 0);
}

bool SoundBufferAlive(SoundBuffer buffer) { return Find(buffer) != nullptr; }

uint32_t SoundBufferSize(SoundBuffer buffer) {
    const SoundBufferState* s = Find(buffer);
    return s ? s->size : 0;
}

bool WriteSoundData(SoundBuffer buffer, uint32_t offset, const void* data, uint32_t size) {
    SoundBufferState* s = Find(buffer);
    // Written as size > size - offset so offset + size cannot overflow; writing zero bytes at
    // offset == size is accepted.
    if (!s || offset > s->size || size > s->size - offset) return false;
    if (size > 0 && !data) return false;
    {
        AudioLock lock;
        if (size > 0) std::memcpy(s->data.get() + offset, data, size);
    }
    Log(SoundOp::Write, buffer, size);
    return true;
}

void Play(SoundBuffer buffer, bool loop) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        // Brought up to date first, so a one-shot that has already run out is seen at its end.
        Sync(*s);
        s->looping = loop;
        // A loop at the end starts over; a one-shot there has nothing left to play.
        if (s->position >= s->size && loop) s->position = 0;
        // A buffer already playing keeps its run; only a start begins a new clock run.
        if (!s->playing && s->position < s->size) {
            s->playing = true;
            if (ClockDriven()) Rebase(*s, NowMs());
        }
    }
    Log(SoundOp::Play, buffer, loop ? 1 : 0);
}

void Stop(SoundBuffer buffer) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        Sync(*s);
        // The position stays where it had reached, so a later Play carries on from there.
        s->playing = false;
    }
    Log(SoundOp::Stop, buffer, 0);
}

bool IsPlaying(SoundBuffer buffer) {
    SoundBufferState* s = Find(buffer);
    if (!s) return false;
    AudioLock lock;
    Sync(*s);
    return s->playing;
}

void SetCurrentPosition(SoundBuffer buffer, uint32_t position) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        const uint64_t now = Sync(*s);
        // Rounded down to a whole block, then capped at the size: with blockAlign 4, 1003 becomes
        // 1000. While playing, landing on the end stops a one-shot and sends a loop back to 0.
        s->position = std::min(position - position % s->format.blockAlign, s->size);
        if (s->playing) {
            if (s->position >= s->size && !s->looping) {
                s->playing = false;
            } else if (s->position >= s->size) {
                s->position = 0;
            }
            // A new clock run from the new position, so the time before does not count towards it.
            if (s->playing && ClockDriven()) Rebase(*s, now);
        }
    }
    Log(SoundOp::SetPosition, buffer, position);
}

uint32_t GetCurrentPosition(SoundBuffer buffer) {
    SoundBufferState* s = Find(buffer);
    if (!s) return 0;
    AudioLock lock;
    Sync(*s);
    return s->position;
}

void SetPan(SoundBuffer buffer, int32_t pan) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        s->pan = std::clamp(pan, -10000, 10000);
    }
    Log(SoundOp::SetPan, buffer, pan);
}

void SetVolume(SoundBuffer buffer, int32_t volume) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        s->volume = std::clamp(volume, -10000, 0);
    }
    Log(SoundOp::SetVolume, buffer, volume);
}

void SetFrequency(SoundBuffer buffer, uint32_t hertz) {
    SoundBufferState* s = Find(buffer);
    if (!s) return;
    {
        AudioLock lock;
        // The position so far ran at the old rate; the rest runs at the new one.
        const uint64_t now = Sync(*s);
        // Zero puts back the clip's own rate; any other value is clamped to the allowed range.
        s->frequency = hertz == 0 ? s->format.samplesPerSec
                                  : std::clamp(hertz, detail::kMinSoundFrequency, detail::kMaxSoundFrequency);
        if (s->playing && ClockDriven()) Rebase(*s, now);
    }
    Log(SoundOp::SetFrequency, buffer, hertz);
}

int32_t GetPan(SoundBuffer buffer) {
    const SoundBufferState* s = Find(buffer);
    return s ? s->pan : 0;
}

int32_t GetVolume(SoundBuffer buffer) {
    const SoundBufferState* s = Find(buffer);
    return s ? s->volume : 0;
}

uint32_t GetFrequency(SoundBuffer buffer) {
    const SoundBufferState* s = Find(buffer);
    return s ? s->frequency : 0;
}

// Reports only whether the handle is still live.
bool Restore(SoundBuffer buffer) { return Find(buffer) != nullptr; }

int32_t SoundLogCount() { return detail::gSoundLogCount; }

// i counts from the oldest kept entry; an index outside 0..count-1 gets a fixed placeholder entry.
const SoundCall& SoundLogEntry(int32_t i) {
    static const SoundCall kNone{SoundOp::Create, SoundBuffer{}, 0};
    if (i < 0 || i >= detail::gSoundLogCount) return kNone;
    return detail::gSoundLog[(detail::gSoundLogStart + i) % kSoundLogCapacity];
}

// Only the counters are reset; old entries stay until new ones overwrite them.
void ClearSoundLog() {
    detail::gSoundLogStart = 0;
    detail::gSoundLogCount = 0;
}

}  // namespace plat
